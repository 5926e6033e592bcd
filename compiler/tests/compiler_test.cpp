// The tour compiler end to end on a small project: what it writes, what
// the player reads back, and that a failed compile leaves nothing behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "compiler/compile_messages.h"
#include "compiler/tests/compiler_fixture.h"
#include "platform/byte_order.h"
#include "package/companion_files.h"
#include "package/fixed_text.h"
#include "package/markers.h"
#include "package/package_reader.h"
#include "player/behaviour/object_opening.h"

namespace tour::compiler {
namespace {

namespace fs = std::filesystem;
using namespace package;
using namespace testing;

// Reads the whole file and turns its bytes into a string, so text files and copied files can be
// compared with EXPECT_EQ.
std::string text_of(const fs::path& path) { return str(read_file(path)); }

// A program object copied into the tour stays runnable; media stay data.
TEST(Compiler, ARunnableProgramObjectStaysRunnable) {
    CompilerFixture f;
    write_file(f.file("notes.exe"), pseudo_random_bytes(43, 100));
    // Adds the owner execute bit to the source. copy_mode checks that bit when it sets the mode of
    // the copy.
    fs::permissions(f.file("notes.exe"), fs::perms::owner_exec, fs::perm_options::add);
    f.project.panorama(2).objects[8].file.set(f.file("notes.exe").string());
    f.project.panorama(2).objects[8].name.set("Notes");
    auto r = f.compile(0);
    ASSERT_TRUE(r.ok) << r.message.caption << ": " << r.message.text;
    struct stat st;
    // notes.exe is copied into OBJ with 0755 because its source carries owner execute.
    ASSERT_EQ(::stat((f.out / "OBJ" / "notes.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // The film's copy is expected as plain data (0644), the mode copy_mode gives when the source
    // has no owner execute bit.
    ASSERT_EQ(::stat((f.out / "OBJ" / "film.avi").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// Compiles the fixture project in sound mode 0 and opens the result with PackageReader, so every
// payload is checked after a full write and read round trip.
TEST(Compiler, EveryPayloadReadsBackFromTheWrittenTour) {
    CompilerFixture f;
    auto r = f.compile(0);
    ASSERT_TRUE(r.ok) << r.message.caption << ": " << r.message.text;
    EXPECT_EQ(r.message.text, "Successful compilation");
    EXPECT_EQ(r.message.caption, "Finish");
    const fs::path exe = f.out / "Tour.exe";
    // written lists files in the order write_plan commits them, and the program comes first.
    EXPECT_EQ(r.written.front(), exe);
    struct stat st;
    ASSERT_EQ(::stat(exe.c_str(), &st), 0);
    // The program is committed with mode 0755 whatever its source.
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    PackageReader tour;
    ASSERT_EQ(tour.open(exe), "");
    ASSERT_EQ(tour.panorama_count(), 3u);
    const auto program = read_file(exe);
    // The leading 5000 bytes are compared with the whole player resource, so this holds only while
    // the fixture's player is exactly that long.
    EXPECT_EQ(str(std::span(program).first(5000)), str(f.resources.player_));
    EXPECT_EQ(str(tour.skin()), str(f.resources.skins_["skinj07"]));
    EXPECT_EQ(str(tour.map()), str(read_file(f.file("map.jpg"))));
    EXPECT_EQ(str(tour.icon()), str(f.resources.icon_));
    for (std::size_t p = 1; p <= 3; ++p) {
        const auto picture = read_file(f.file("room" + std::to_string(p) + ".jpg"));
        // Each stored picture reads back as the source bytes followed by the four-byte tail shown
        // here.
        EXPECT_EQ(str(tour.picture(p)), str(picture) + std::string("\x07\x01\x00\x10", 4));
        EXPECT_EQ(tour.start_yaw(p), 30 * static_cast<int>(p));
        EXPECT_EQ(tour.text(p), "Room " + std::to_string(p));
        auto entry = tour.list_entry(p);
        EXPECT_EQ(entry.name, "room" + std::to_string(p));
        EXPECT_EQ(entry.x, 10 * static_cast<int>(p));
        EXPECT_EQ(entry.y, 40);
        // The LOP block holds the loop flag from Planner::sounds. Panorama 3's sound is "#empty",
        // so it gets 0 and the others get 1.
        EXPECT_EQ(platform::get_i32(tour.payload(Block::LOP, p), 0), p == 3 ? 0 : 1);
    }
    EXPECT_EQ(str(tour.sound(1)), str(read_file(f.file("sound1.wav"))));
    EXPECT_EQ(str(tour.sound(3)), "RIFF");  // "#empty" inside the program
    auto bgs = tour.background_sounds();
    ASSERT_EQ(bgs.size(), 2u);
    EXPECT_EQ(str(bgs[1]), str(read_file(f.file("music2.mp3"))));
    auto hot = tour.hot_spots(1);
    EXPECT_EQ(hot.spots[0].column, 500);
    EXPECT_EQ(hot.spots[0].name, "To room 2");
    // ways[1] is the second way of the first hot spot. Its target, panorama 3, shows the nested
    // way table survives encoding.
    EXPECT_EQ(hot.spots[0].ways[1].target, 3);
    EXPECT_EQ(hot.pitch, -20.0f);
    EXPECT_EQ(hot.compass, 120);
    EXPECT_EQ(tour.movie(2), "intro.avi");
    EXPECT_EQ(tour.movie(1), "");

    const auto& o = tour.options();
    EXPECT_EQ(o.panorama_count, 3);
    EXPECT_EQ(o.sound_mode, 0);
    EXPECT_EQ(o.MOD, 1);
    // SPD is expected as three times the project's speed.
    EXPECT_EQ(o.SPD, 3 * f.project.speed);
    EXPECT_EQ(o.ROT, 50);  // interval item 3
    EXPECT_EQ(o.ANG, 90.0f);
    EXPECT_EQ(o.VOL, 1000);
    EXPECT_EQ(o.CMP, 0);
    // The fixture's title is blank, so write_plan falls back to default_tour_title of
    // settings.today.
    EXPECT_EQ(trimmed_text(o.TIT), "Tour 12-06-2026");
    EXPECT_TRUE(tour.shows_loading_window());

    ASSERT_TRUE(tour.has_object_file());
    const auto& objects = tour.objects().panoramas[1];
    // Object paths keep only the file name part behind the "\\OBJ\\" prefix.
    EXPECT_EQ(objects.slots[0].path, "\\OBJ\\door.jpg");
    EXPECT_EQ(objects.slots[0].long_text, "The front door");
    EXPECT_EQ(str(objects.pictures[0]), str(read_file(f.file("door.jpg"))));
    EXPECT_EQ(objects.slots[3].path, "\\OBJ\\film.avi");
    // A film is copied beside the tour rather than embedded, so it has no picture in the object
    // file.
    EXPECT_TRUE(objects.pictures[3].empty());
    EXPECT_EQ(objects.slots[5].tour, 2);
    // A web link keeps its whole address behind the prefix, even though it is not a file path.
    EXPECT_EQ(objects.slots[6].path, "\\OBJ\\http://www.example.com/page.html");
    EXPECT_TRUE(objects.slots[7].empty);  // a path without a name is cleared
    EXPECT_EQ(objects.movie_points[4].x, 300);
    EXPECT_EQ(objects.movie_points[4].zoom, 1);

    // The media object is copied, the tour-link program is not.
    EXPECT_EQ(read_file(f.out / "OBJ" / "film.avi"), read_file(f.file("film.avi")));
    // next.exe is only recorded in its slot, not copied.
    EXPECT_FALSE(fs::exists(f.out / "OBJ" / "next.exe"));
    // The expected order follows Planner::plan: the program, then each panorama's movie
    // (intro.avi), then the object file Tour.spd, then the copies made while objects are planned.
    EXPECT_EQ(r.file_list, (std::vector<std::string>{"Tour.exe", "intro.avi", "Tour.spd", "OBJ\\film.avi"}));
    // No temporary file from the write-then-rename step may remain after a successful compile.
    for (const auto& e : fs::directory_iterator(f.out))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();
}

// A local web page is copied into "OBJ", where the player opens it; an
// address, whatever it ends in, is stored as it is and copies nothing.
TEST(Compiler, ALocalWebPageIsCopiedWhereThePlayerOpensIt) {
    CompilerFixture f;
    write_file(f.file("guide.htm"), {'<', 'p', '>'});
    write_file(f.file("Plan.HTML"), pseudo_random_bytes(44, 300));
    fs::create_directories(f.media / "pages");
    auto& objects = f.project.panorama(1).objects;
    // The "pages/.." detour still names guide.htm, and copy_into keeps only the file name part, so
    // the copy lands as OBJ/guide.htm.
    objects[1].file.set((f.media / "pages" / ".." / "guide.htm").string()), objects[1].name.set("Guide");
    objects[2].file.set(f.file("Plan.HTML").string()), objects[2].name.set("Plan");
    // An address ending in ".htm" is still a web link: it is stored verbatim and nothing is
    // copied.
    objects[4].file.set("https://example.org/tour/index.htm"), objects[4].name.set("Site");
    auto r = f.compile(0);
    ASSERT_TRUE(r.ok) << r.message.caption << ": " << r.message.text;

    PackageReader tour;
    ASSERT_EQ(tour.open(f.out / "Tour.exe"), "");
    const auto& slots = tour.objects().panoramas[0].slots;
    EXPECT_EQ(slots[4].path, "\\OBJ\\https://example.org/tour/index.htm");
    EXPECT_FALSE(fs::exists(f.out / "OBJ" / "index.htm"));
    for (std::size_t k : {1u, 2u}) {
        // Runs the player's own plan_object on each stored slot. This shows the path the compiler
        // wrote resolves to the file it copied.
        const player::ObjectPlan plan =
            player::plan_object({slots[k].path, slots[k].name, "", "", 0, 0}, f.out, tour.has_object_file());
        EXPECT_EQ(plan.kind, player::ObjectKind::WebPage) << slots[k].path;
        EXPECT_EQ(plan.file.parent_path(), f.out / "OBJ");
        // The copy keeps the source's letter case ("Plan.HTML") and equals the source byte for
        // byte.
        EXPECT_EQ(read_file(plan.file), read_file(f.file(plan.file.filename().string()))) << plan.file;
    }
    // The copies are listed in panorama order: panorama 1's pages come before panorama 3's film.
    EXPECT_EQ(r.file_list, (std::vector<std::string>{"Tour.exe", "intro.avi", "Tour.spd", "OBJ\\guide.htm",
                                                     "OBJ\\Plan.HTML", "OBJ\\film.avi"}));
    EXPECT_EQ(f.snapshot().size(), 6u);  // Tour.exe, Tour.spd, OBJ and its three files; nothing else
}

TEST(Compiler, SoundModesPlaceSoundsInsideOrBeside) {
    struct Case {
        int mode;
        std::string sound1;  // payload of panorama 1's sound block
        std::string sound3;  // of the "#empty" panorama
        bool background_inside;
        std::vector<std::string> listed;
    };
    CompilerFixture f;
    const std::string wav1 = str(read_file(f.file("sound1.wav")));
    // In mode 1, panorama sounds are stored as "SOUND\\" paths and copied, and a missing sound
    // gives an empty payload. In mode 2, sounds are embedded as in mode 0, and only background
    // sounds go to MP3.
    const Case cases[] = {
        {1, "SOUND\\sound1.wav", "", false,
         {"SOUND\\sound1.wav", "SOUND\\sound2.wav", "MP3\\music1.mp3", "MP3\\music2.mp3"}},
        {2, wav1, "RIFF", false, {"MP3\\music1.mp3", "MP3\\music2.mp3"}},
    };
    for (const auto& c : cases) {
        auto r = f.compile(c.mode);
        ASSERT_TRUE(r.ok) << r.message.text;
        PackageReader tour;
        ASSERT_EQ(tour.open(f.out / "Tour.exe"), "");
        EXPECT_EQ(tour.options().sound_mode, c.mode);
        EXPECT_EQ(str(tour.sound(1)), c.sound1) << c.mode;
        EXPECT_EQ(str(tour.sound(3)), c.sound3) << c.mode;
        // Background sounds are referenced by their MP3 path in both modes, never embedded.
        EXPECT_EQ(str(tour.background_sounds()[0]), "MP3\\music1.mp3");
        for (const auto& name : c.listed) {
            EXPECT_NE(std::find(r.file_list.begin(), r.file_list.end(), name), r.file_list.end()) << name;
            std::string native = name;
            std::replace(native.begin(), native.end(), '\\', '/');
            EXPECT_TRUE(fs::is_regular_file(f.out / native)) << name;
        }
        // SOUND is created whenever sound_mode is not 0, even in mode 2 where nothing is copied
        // into it.
        EXPECT_TRUE(fs::is_directory(f.out / "SOUND"));
    }
    // Mode 1 takes a vanished sound file silently: its path still goes in.
    fs::remove(f.file("sound2.wav"));
    auto r = f.compile(1);
    ASSERT_TRUE(r.ok) << r.message.text;
    PackageReader tour;
    ASSERT_EQ(tour.open(f.out / "Tour.exe"), "");
    EXPECT_EQ(str(tour.sound(2)), "SOUND\\sound2.wav");
}

TEST(Compiler, SoundSwitchedOffGivesTheClickSoundEverywhere) {
    CompilerFixture f;
    // With soundOff at 1, compile_tour skips the sound count check, and every panorama gets the
    // click sound with loop 0.
    f.project.soundOff = 1;
    for (int p = 1; p <= 3; ++p) f.project.panorama(p).soundFile.set("#empty");
    f.project.soundCount = 0;  // would be error #002 with sound on
    auto r = f.compile(0);
    ASSERT_TRUE(r.ok) << r.message.text;
    PackageReader tour;
    ASSERT_EQ(tour.open(f.out / "Tour.exe"), "");
    for (std::size_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(str(tour.sound(p)), str(f.resources.click_));
        EXPECT_EQ(platform::get_i32(tour.payload(Block::LOP, p), 0), 0);
    }
}

TEST(Compiler, ExternalPanoramaFileAndLoadingWord) {
    CompilerFixture f;
    // With external panoramas, pictures go into the companion file Tour.spe instead of the
    // program.
    f.project.panoramasExternal = 1;
    f.project.loadDialogOff = 1;
    f.project.tourTitle.set("Old town");
    auto r = f.compile(0);
    ASSERT_TRUE(r.ok) << r.message.text;
    const auto program = read_file(f.out / "Tour.exe");
    // With the loading window switched off, the program carries this word at offset 12.
    EXPECT_EQ(str(std::span(program).subspan(12, 4)), "this");
    EXPECT_EQ(PackageIndex(program).separator_count(), 0u);
    // The fixture's pictures are 3000 + 500·p bytes, so room3 at 4500 bytes sets the slot size.
    const std::uint64_t s = 3000 + 500 * 3;  // the largest picture
    // Two 16484-byte spans plus one 4500-byte slot for each of three panoramas: 32968 + 13500 =
    // 46468 bytes.
    EXPECT_EQ(fs::file_size(f.out / "Tour.spe"), 2 * 16484 + 3 * s);
    // Planner::pictures lists Tour.spe before per_panorama_records lists intro.avi.
    EXPECT_EQ(r.file_list[1], "Tour.spe");
    PackageReader tour;
    ASSERT_EQ(tour.open(f.out / "Tour.exe"), "");
    EXPECT_FALSE(tour.shows_loading_window());
    EXPECT_EQ(trimmed_text(tour.options().TIT), "Old town");
    const auto pic1 = read_file(f.file("room1.jpg"));
    // Each picture is padded with spaces up to the slot size. For room1 that is 4500 − 3500 = 1000
    // spaces.
    EXPECT_EQ(str(tour.picture(1)), str(pic1) + std::string(s - pic1.size(), ' '));
}

TEST(Compiler, FailuresNameTheirCauseAndLeaveTheOldTourIntact) {
    struct Case {
        std::string name;
        void (*spoil)(CompilerFixture&);
        std::string text;
        std::string caption;
    };
    const Case cases[] = {
        {"no panorama", [](CompilerFixture& f) { f.project.clear(); },
         "Don't selected panoramic files for project", "Error #001"},
        {"sound count", [](CompilerFixture& f) { f.project.soundCount = 2; },
         "Quantity of panoramas no equally to Sound files", "Error #002"},
        {"panorama", [](CompilerFixture& f) { fs::remove(f.file("room2.jpg")); },
         "File not found\r\n" + std::string("MEDIA/room2.jpg"), "Panorama Path Error"},
        {"sound", [](CompilerFixture& f) { fs::remove(f.file("sound1.wav")); },
         "File not found\r\nMEDIA/sound1.wav", "Wave Path Error"},
        {"background", [](CompilerFixture& f) { fs::remove(f.file("music2.mp3")); },
         "File not found\r\nMEDIA/music2.mp3", "BGSound Path Error"},
        {"object picture", [](CompilerFixture& f) { fs::remove(f.file("door.jpg")); },
         "File not found\r\nMEDIA/door.jpg", "Object Path Error"},
        {"object film", [](CompilerFixture& f) { fs::remove(f.file("film.avi")); },
         "File not found\r\nMEDIA/film.avi", "Object Path Error"},
        {"object page",
         [](CompilerFixture& f) {
             f.project.panorama(3).objects[0].file.set(f.file("gone.htm").string());
             f.project.panorama(3).objects[0].name.set("Gone");
         },
         "File not found\r\nMEDIA/gone.htm", "Object Path Error"},
    };
    for (const auto& c : cases) {
        CompilerFixture f;
        // A first good compile leaves an old tour on disk, so the snapshot can show the failed
        // compile did not touch it.
        ASSERT_TRUE(f.compile(2).ok);
        const auto before = f.snapshot();
        c.spoil(f);
        auto r = f.compile(2);
        EXPECT_FALSE(r.ok) << c.name;
        std::string expected = c.text;
        // The placeholder MEDIA becomes this fixture's media folder, because require reports the
        // full resolved path.
        if (auto at = expected.find("MEDIA"); at != std::string::npos)
            expected.replace(at, 5, f.media.string());
        EXPECT_EQ(r.message.text, expected) << c.name;
        EXPECT_EQ(r.message.caption, c.caption) << c.name;
        // Every case fails while planning, before write_plan runs, so nothing is committed.
        EXPECT_TRUE(r.written.empty());
        EXPECT_EQ(f.snapshot(), before) << c.name;  // nothing changed, nothing left over
    }
}

TEST(Compiler, AnUnwritableOutputIsARunTimeError) {
    CompilerFixture f;
    auto settings = f.settings();
    write_file(f.root / "a-file", {1, 2, 3});  // not a folder: nothing can be written below it
    // Creating OBJ below a regular file fails in write_plan. That gives the run-time caption and
    // the "EX Error: " prefix instead of a planning error.
    settings.output = f.root / "a-file" / "Tour.exe";
    auto r = compile_tour(f.project, settings, f.resources);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.caption, "Compile error");
    EXPECT_EQ(r.message.text.rfind("EX Error: ", 0), 0u) << r.message.text;
}

TEST(Compiler, NamesTitlesAndSkins) {
    struct Name {
        const char* chosen;
        int window_size;
        const char* expected;
    } names[] = {
        {"/t/tour", 1, "/t/tour.exe"},     {"/t/tour", 4, "/t/tour.scr"},
        {"/t/tour.EXE", 4, "/t/tour.EXE"}, {"/t/tour.exe", 1, "/t/tour.exe"},
        {"/t/tour.Scr", 4, "/t/tour.Scr"}, {"/t/tour.scr", 2, "/t/tour.scr.exe"},
    };
    for (const auto& n : names) EXPECT_EQ(tour_output_name(n.chosen, n.window_size), n.expected) << n.chosen;
    EXPECT_EQ(default_tour_output("/t", 1), "/t/Compiled_tour.EXE");
    EXPECT_EQ(default_tour_output("/t", 4), "/t/Compiled_tour.SCR");
    std::tm day{};
    // tm_mon counts from 0 and tm_year from 1900, so 11 prints as month 12.
    day.tm_year = 2026 - 1900, day.tm_mon = 11, day.tm_mday = 6;
    EXPECT_EQ(default_tour_title(day), "Tour 12-06-2026");

    CompilerFixture f;  // an unknown skin falls back to the first one
    for (const char* unknown : {"Skin99", "ab"}) {
        f.project.skinName.set(unknown);
        ASSERT_TRUE(f.compile().ok) << unknown;
        PackageReader tour;
        ASSERT_EQ(tour.open(f.out / "Tour.exe"), "");
        // Both unknown names produce the same skin as the fallback lookup in Planner::skin.
        EXPECT_EQ(str(tour.skin()), str(f.resources.skins_["skinj00"])) << unknown;
    }
}

TEST(Compiler, CustomSkinAndIconReplaceTheBuiltInOnes) {
    CompilerFixture f;
    const auto skin = pseudo_random_bytes(60, 2500), icon = pseudo_random_bytes(61, 766);
    write_file(f.file("frame.jpg"), skin);
    write_file(f.file("tour.ico"), icon);
    f.project.customSkinFile.set(f.file("frame.jpg").string());
    f.project.customIconFile.set(f.file("tour.ico").string());
    f.project.panoramasExternal = 1;
    // intro.avi is placed beside the output because build_cd_image reads every listed file from
    // there.
    write_file(f.out / "intro.avi", pseudo_random_bytes(62, 10));
    auto r = f.compile(0);
    ASSERT_TRUE(r.ok) << r.message.text;
    PackageReader tour;
    ASSERT_EQ(tour.open(f.out / "Tour.exe"), "");
    EXPECT_EQ(str(tour.skin()), str(skin));
    EXPECT_EQ(str(tour.icon()), str(icon));
    auto image = build_cd_image(f.project, f.settings(0), r.file_list, f.resources);
    ASSERT_TRUE(image.ok) << image.message.text;
    // The CD image takes the tour's custom icon, not the built-in one.
    EXPECT_EQ(read_file(f.out / "OutputVT" / "tour.ico"), icon);
    // In external mode, Tour.spe comes right after the program, ahead of the panorama movie.
    EXPECT_EQ(r.file_list, (std::vector<std::string>{"Tour.exe", "Tour.spe", "intro.avi", "Tour.spd",
                                                     "OBJ\\film.avi"}));
}

TEST(CdImage, AutorunHoldsExactlyTheFileListInRecords) {
    CompilerFixture f;
    // At 70000 bytes the movie needs three records (32767 + 32767 + 4466), which exercises the
    // joining below.
    write_file(f.out / "intro.avi", pseudo_random_bytes(50, 70000));  // expected beside the tour
    auto r = f.compile(1);
    ASSERT_TRUE(r.ok) << r.message.text;
    auto image = build_cd_image(f.project, f.settings(1), r.file_list, f.resources);
    ASSERT_TRUE(image.ok) << image.message.text;
    EXPECT_EQ(image.message.text, "Building CD\\DVD Image of Virtual Tour completed successfully");
    EXPECT_EQ(image.message.caption, "Virtual Tour Setup");

    const fs::path folder = f.out / "OutputVT";
    EXPECT_EQ(text_of(folder / "autorun.inf"), "[autorun]\r\nicon=tour.ico\r\nOpen=autorun.exe\r\n");
    EXPECT_EQ(read_file(folder / "tour.ico"), f.resources.icon_);
    const auto autorun = read_file(folder / "autorun.exe");
    const std::size_t head = f.resources.installer_.size();
    ASSERT_GT(autorun.size(), head + 25);
    EXPECT_EQ(str(std::span(autorun).first(head)), str(f.resources.installer_));
    // A fixed 25-byte marker follows the installer bytes and comes before the first record.
    EXPECT_EQ(str(std::span(autorun).subspan(head, 25)), std::string("Setup_0054_f349") + "_a287_f677");

    // Join the records back into files, in order.
    std::vector<std::pair<std::string, std::string>> files;
    // Each record holds a 255-byte name, a 32-bit length at 255, up to 32767 data bytes from 259,
    // and a 32-bit zero at 33026.
    const std::size_t record = 33034;
    ASSERT_EQ((autorun.size() - head - 25) % record, 0u);
    for (std::size_t at = head + 25; at < autorun.size(); at += record) {
        auto rec = std::span(autorun).subspan(at, record);
        std::string name = trimmed_text(rec.first(255));
        const auto length = static_cast<std::size_t>(platform::get_i32(rec, 255));
        ASSERT_LE(length, 32767u);
        EXPECT_EQ(platform::get_i32(rec, 33026), 0);
        // Consecutive records with the same name belong to one file and are joined in order.
        if (files.empty() || files.back().first != name) files.emplace_back(name, "");
        files.back().second += str(rec.subspan(259, length));
    }
    ASSERT_EQ(files.size(), r.file_list.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].first, r.file_list[i]);
        std::string native = r.file_list[i];
        std::replace(native.begin(), native.end(), '\\', '/');
        EXPECT_EQ(files[i].second, text_of(f.out / native)) << native;
    }
}

}  // namespace
}  // namespace tour::compiler
