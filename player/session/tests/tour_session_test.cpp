// Reading a tour and changing panoramas, over tours written in memory.
#include "player/session/tour_session.h"

#include <gtest/gtest.h>

#include <limits>

#include "package/byte_sink.h"
#include "package/package_writer.h"
#include "player/session/tour_info.h"

namespace tour::player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Pictures are stand-ins: "PIC" and one colour byte; anything else does
// not decode.
Bytes fake_picture(std::uint8_t colour) { return {'P', 'I', 'C', colour}; }

// Only bytes that begin with "PIC" and have a fourth byte decode, into 64 x 32 pixels all equal to
// that byte; tests tell which picture is shown by its first pixel.
SourceImage fake_decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 'P' || bytes[1] != 'I' || bytes[2] != 'C') return {};
    return make_source_image(64, 32, std::vector<std::uint32_t>(64 * 32, bytes[3]));
}

// `pictures` and `player` own the bytes that the program's spans point at, so the program can be
// written only while its SampleTour lives.
struct SampleTour {
    std::vector<Bytes> pictures;
    package::TourProgram program;
    Bytes player = Bytes(512, 0x90);

    explicit SampleTour(int n) {
        // Panorama p + 1 gets colour 10 + p: panorama 1 is 10 and panorama 3 is 12, the values the
        // pixel checks expect.
        for (int p = 0; p < n; ++p) pictures.push_back(fake_picture(static_cast<std::uint8_t>(10 + p)));
        // Needs n of at least 2.
        pictures[1] = {'J', 'U', 'N', 'K'};  // panorama 2 does not decode
        program.player = player;
        for (int p = 0; p < n; ++p) {
            package::PanoramaBlocks b;
            b.picture = std::span<const std::uint8_t>(pictures[static_cast<std::size_t>(p)]);
            b.sound = std::string(p == 0 ? "RIFF" : "SOUND\\p.wav");
            b.start_yaw = 30 * p;
            b.text = "text " + std::to_string(p + 1);
            b.name = "room" + std::to_string(p + 1);
            // Panorama 1 gets map position 0, which is read back as x = -1000 (no map point);
            // panorama 3 gets map_position(20, 20).
            b.map_position = p == 0 ? 0 : package::map_position(10 * p, 20);
            package::HotSpotTable t;
            // Every panorama gets the same single hot spot, aimed at panorama 2, and the same
            // start pitch of -7.5.
            t.spots[0] = {100, 50, 12, 2, "door", 3, {}};
            t.pitch = -7.5f;
            b.hot_spots = package::encode_hot_spot_table(t);
            b.movie = p == 2 ? "m.avi" : "";
            program.panoramas.push_back(std::move(b));
        }
        program.background_sounds.push_back(std::string("MP3\\a.mp3"));
        program.options.panorama_count = n;
        program.options.MOD = 2;
        program.options.ZOM = 3;
        program.options.ANG = 90.0f;
        program.options.sound_mode = 1;
        std::fill(std::begin(program.options.TIT), std::end(program.options.TIT), ' ');
        std::copy_n("Castle", 6, program.options.TIT);
        // A title-info field of spaces only, which the info-window cases treat as no author
        // window.
        std::fill(std::begin(program.options.WTT), std::end(program.options.WTT), ' ');
    }

    Bytes bytes() const {
        package::MemorySink sink;
        // A writer message fails the test, yet the bytes are still returned.
        EXPECT_EQ(package::write_tour_program(sink, program), "");
        return sink.bytes();
    }
};

struct Session {
    TourSession s;
    Bytes bytes;
    // The session keeps its own copy of the bytes, which the read is handed a span over, with no
    // external panorama file or object file.
    explicit Session(const SampleTour& tour) : bytes(tour.bytes()) {
        s.decode = fake_decode;
        // The view size is set before the read, as in the other players' set-up.
        set_view_size(s.view.buffers, 40, 30);
        const PackageRead read = read_package_bytes(s, bytes, {}, {});
        EXPECT_TRUE(read.ok()) << read.message;
    }
};

TEST(TourSession, ReadsTheTourWideData) {
    Session t(SampleTour(3));
    const TourData& tour = t.s.tour;
    EXPECT_EQ(tour.count, 3);
    ASSERT_EQ(tour.panoramas.size(), 3u);
    EXPECT_EQ(tour.panoramas[0].name, "room1");
    EXPECT_EQ(tour.panoramas[0].x, -1000);  // no map point
    EXPECT_EQ(tour.panoramas[2].x, 20);
    EXPECT_EQ(tour.panoramas[2].y, 20);
    EXPECT_EQ(tour.title, " Castle");
}

TEST(TourSession, WindowModeRules) {
    struct Case { std::int32_t siz, mode; bool plasma, saver; };
    // SIZ of 0 or below gives window mode 1 and SIZ 2 gives mode 2; SIZ 3 adds plasma, and SIZ 4
    // adds the screen saver as well.
    for (const Case c : {Case{0, 1, false, false}, Case{-3, 1, false, false}, Case{2, 2, false, false},
                         Case{3, 2, true, false}, Case{4, 2, true, true}}) {
        SampleTour tour(3);
        tour.program.options.SIZ = c.siz;
        Session t(tour);
        EXPECT_EQ(t.s.tour.windowMode, c.mode) << c.siz;
        EXPECT_EQ(t.s.tour.plasma, c.plasma) << c.siz;
        EXPECT_EQ(t.s.tour.screenSaver, c.saver) << c.siz;
    }
}

TEST(TourSession, DamagedPackagesFailWithTheirMessage) {
    TourSession s;
    const Bytes garbage(100, 'x');
    const PackageRead none = read_package_bytes(s, garbage, {}, {});
    EXPECT_EQ(none.outcome, PackageRead::Outcome::kNoTour);
    EXPECT_FALSE(none.message.empty());

    SampleTour external(3);
    // CMP = 1 asks for an external panorama file, and the read is given none.
    external.program.options.CMP = 1;  // panoramas expected in a file that is not there
    const Bytes bytes = external.bytes();
    const PackageRead missing = read_package_bytes(s, bytes, {}, {});
    EXPECT_EQ(missing.outcome, PackageRead::Outcome::kExternalFile);
    EXPECT_STREQ(missing.message.c_str(), kExternalFileError);
}

TEST(TourSession, GoToPanoramaLoadsItsSettings) {
    Session t(SampleTour(3));
    TourSession& s = t.s;
    EXPECT_EQ(GoToPanorama(s, 1, 0), "  Panorama: room1");
    EXPECT_EQ(s.panorama.number, 1);
    EXPECT_EQ(s.panorama.text, "text 1");
    EXPECT_EQ(s.panorama.hotSpots.spots[0].name, "door");
    // MOD 2 gives high quality here because the session is on its first load.
    EXPECT_EQ(s.view.view.quality, Quality::High);  // MOD on the first load
    EXPECT_EQ(s.view.view.pitch, -7.5f);            // the hot-spot table's start pitch
    EXPECT_EQ(s.view.view.hfov, 60.0f);             // zoom item 3
    EXPECT_EQ(s.view.source.pixels[0], 10u);
    EXPECT_EQ(s.backgroundSounds, std::vector<std::string>{"MP3\\a.mp3"});
    EXPECT_TRUE(s.view.fade.active);
    EXPECT_FALSE(s.loading);

    EXPECT_EQ(GoToPanorama(s, 3, 0), "  Panorama: room3");
    // Panorama 3's start yaw is 30 * 2 = 60; a jump's own yaw of 0 does not replace it.
    EXPECT_EQ(s.view.view.yaw, 60.0f);  // stored start yaw
    EXPECT_EQ(s.panorama.movie, "m.avi");
    EXPECT_EQ(sound_kind(s.panorama.sound), "path");
    EXPECT_EQ(s.view.source.pixels[0], 12u);

    GoToPanorama(s, 1, -45);  // a hot-spot jump brings its own yaw
    EXPECT_EQ(s.view.view.yaw, -45.0f);
    EXPECT_EQ(sound_kind(s.panorama.sound), "none");

    // A number past the tour's count of 3 lands on panorama 3.
    GoToPanorama(s, 99, 0);  // clamped to the last panorama
    EXPECT_EQ(s.panorama.number, 3);
}

TEST(TourSession, PictureThatDoesNotDecodeKeepsThePreviousOne) {
    Session t(SampleTour(3));
    GoToPanorama(t.s, 3, 0);
    // Panorama 2's picture is the bytes "JUNK", which do not decode.
    GoToPanorama(t.s, 2, 0);
    EXPECT_EQ(t.s.panorama.number, 2);
    EXPECT_EQ(t.s.panorama.text, "text 2");
    EXPECT_EQ(t.s.view.source.pixels[0], 12u);  // still panorama 3's picture
}

TEST(TourSession, StartPitchThatIsNoNumberStartsLevel) {
    SampleTour tour(3);
    package::HotSpotTable t;
    t.pitch = std::numeric_limits<float>::quiet_NaN();
    // Replaces panorama 1's hot-spot table with one whose pitch is NaN.
    tour.program.panoramas[0].hot_spots = package::encode_hot_spot_table(t);
    Session session(tour);
    GoToPanorama(session.s, 1, 0);
    EXPECT_EQ(session.s.view.view.pitch, 0.0f);
}

TEST(TourSession, InfoDescribesThePackage) {
    Session t(SampleTour(3));
    const std::string json = tour_info_json(t.s.package);
    // Each part is searched for as raw text in the JSON; on a failure the whole JSON is printed.
    for (const char* part : {"\"N\":3", "\"ZOM\":3", "\"TIT\":\"Castle\"", "\"name\":\"room2\"",
                             "\"mapX\":-1000", "\"startYaw\":60", "\"startPitch\":-7.5",
                             "\"target\":2", "\"movie\":\"m.avi\"", "\"kind\":\"path\""})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

}  // namespace
}  // namespace tour::player
