/*
 * Checks parse_media_command field by field against the commands the player and the builder send,
 * and checks that malformed texts are refused. names_every_device is checked alongside.
 */
#include "platform/media/media_command.h"

#include <gtest/gtest.h>

namespace tour::platform {
namespace {

struct Case {
    const char* text;
    MediaVerb verb;
    const char* alias;
    // These defaults equal MediaCommand's own, so a row gives only the fields its command sets,
    // and the rest must come out at their defaults.
    const char* file = "";
    MediaDevice device = MediaDevice::Wave;
    int volume = 0;
    bool notify = false;
};

TEST(MediaCommand, EveryCommandThePlayerAndTheBuilderSend) {
    // The rows cover quoted paths with blanks, keywords in any case, a Type that agrees with the
    // extension, an Open without Type that takes Sequencer from ".MID", and a double blank in
    // "Stop  All".
    const Case cases[] = {
        {"Open \"/t/a b.wav\" Type waveaudio Alias WAVE", MediaVerb::Open, "WAVE", "/t/a b.wav"},
        {"Open \"/t/x.mid\" Type sequencer Alias MP3", MediaVerb::Open, "MP3", "/t/x.mid", MediaDevice::Sequencer},
        {"Open \"/t/x.mp3\" Type MpegVideo Alias MP3", MediaVerb::Open, "MP3", "/t/x.mp3", MediaDevice::Stream},
        {"Open \"mem:track\" Type Mpegvideo Alias MP3", MediaVerb::Open, "MP3", "mem:track", MediaDevice::Stream},
        {"Open \"/t/x.wav\" Type Waveaudio Alias MP3", MediaVerb::Open, "MP3", "/t/x.wav"},
        {"open /t/x.MID alias tune", MediaVerb::Open, "tune", "/t/x.MID", MediaDevice::Sequencer},
        {"Play WAVE", MediaVerb::Play, "WAVE"},
        {"Play MP3 notify", MediaVerb::Play, "MP3", "", MediaDevice::Wave, 0, true},
        {"play MP3", MediaVerb::Play, "MP3"},
        {"Stop WAVE", MediaVerb::Stop, "WAVE"},
        {"Stop  All", MediaVerb::Stop, "All"},
        {"Close All", MediaVerb::Close, "All"},
        {"Pause ALL", MediaVerb::Pause, "ALL"},
        {"resume MP3", MediaVerb::Resume, "MP3"},
        {"setaudio MP3 volume to 800", MediaVerb::SetVolume, "MP3", "", MediaDevice::Wave, 800},
        {"setaudio MP3 volume to 0", MediaVerb::SetVolume, "MP3", "", MediaDevice::Wave, 0},
        {"STATUS MP3 MODE", MediaVerb::StatusMode, "MP3"},
    };
    // ASSERT_TRUE ends the test at a refused text, before the later checks would dereference an
    // empty optional.
    for (const Case& c : cases) {
        const auto parsed = parse_media_command(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->verb, c.verb) << c.text;
        EXPECT_EQ(parsed->alias, c.alias) << c.text;
        EXPECT_EQ(parsed->file, c.file) << c.text;
        EXPECT_EQ(parsed->device, c.device) << c.text;
        EXPECT_EQ(parsed->volume, c.volume) << c.text;
        EXPECT_EQ(parsed->notify, c.notify) << c.text;
    }
    // The parsed alias keeps its case, but names_every_device ignores case.
    EXPECT_TRUE(names_every_device("All"));
    EXPECT_FALSE(names_every_device("MP3"));
}

TEST(MediaCommand, MalformedCommandsAreRefused) {
    // Each text fails a different check: empty or one-word text, an unknown verb, an unclosed
    // quote, an unknown Type, a missing alias, the alias All, an empty file name, a volume outside
    // 0..1000 or not a number, setaudio without "to", STATUS without MODE, a word other than
    // notify after Play, and an extra word after Stop MP3.
    for (const char* text : {"", "Play", "Eject MP3", "Open \"/t/x.wav Type waveaudio Alias WAVE",
                             "Open \"/t/x.wav\" Type cdaudio Alias WAVE", "Open \"/t/x.wav\" Type waveaudio",
                             "Open \"/t/x.wav\" Alias All", "Open \"\" Alias WAVE",
                             "setaudio MP3 volume to 1001", "setaudio MP3 volume to -1",
                             "setaudio MP3 volume to loud", "setaudio MP3 volume 500", "STATUS MP3",
                             "STATUS MP3 POSITION", "Play MP3 wait", "Stop MP3 now"})
        EXPECT_FALSE(parse_media_command(text)) << text;
}

}  // namespace
}  // namespace tour::platform
