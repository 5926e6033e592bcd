/*
 * Round-trip and layout tests for the project file. A fixture builds a model with every field set,
 * ProjectWriter::text renders it under a fixed stamp, and ProjectReader or read_project_file
 * parses it back inside a temporary folder for each test. The checks cover byte-identical rewrites
 * in FULL and LOCAL modes, the exact line and key layout, the limits on panoramas and sounds,
 * lenient parsing of indented or malformed lines, value fallbacks, truncated input, and saves that
 * either replace the target whole or leave it unchanged.
 */
#include "project/project_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

namespace tour::project {
namespace {

namespace fs = std::filesystem;

// A fixed stamp makes text() reproducible, so two writes of equal models compare byte for byte;
// tm_mon 2 shows up as "03" in the header line.
const std::tm kStamp = [] {
    std::tm t{};
    t.tm_year = 2025 - 1900;
    t.tm_mon = 2;  // March
    t.tm_mday = 7;
    t.tm_hour = 18;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}();

class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and tests apart; remove_all clears
        // anything left by an earlier aborted run.
        folder_ = fs::temp_directory_path() /
                  ("project_file_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Paths sit in sub-folders named like the LOCAL prefixes: in("QLF", "pano1.jpg") is
    // folder_/QLF/pano1.jpg, so a LOCAL write resolved against folder_ gives the same path back.
    std::string in(std::string_view sub, std::string_view name) const {
        return (folder_ / sub / name).string();
    }
    static std::string slurp(const fs::path& file) {
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void put(const fs::path& file, std::string_view text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    TourProject read(std::string_view text, ReadResult* result = nullptr) const {
        TourProject p;
        // The reader is bound to folder_, so LOCAL values resolve inside it.
        ReadResult r = ProjectReader(folder_).read_text(text, p);
        if (result) *result = r;
        return p;
    }

    // A project that sets every field, its paths inside the project folder
    // (so that a LOCAL copy reads back the same).
    TourProject full_project(PathMode mode) {
        // The skin and icon files must exist, because the reader empties CSK and CIK values that
        // name no file (see ValueFallbacks).
        put(folder_ / "skin.jpg", "x");
        put(folder_ / "tour.ico", "x");
        TourProject p;
        p.pathMode = mode;
        p.skinName.set("Ovl_17");
        p.customSkinFile.set((folder_ / "skin.jpg").string());
        p.customIconFile.set((folder_ / "tour.ico").string());
        p.panoramasExternal = 1;
        p.soundOff = 1;
        p.mapImageFile.set(in("MAP", "map.jpg"));
        p.firstName.set("Old town \xC3\xA4");
        p.secondName.set("Second | name");
        p.loadDialogOff = 1;
        p.viewAngle = 65;
        p.mode = 2;
        p.windowSize = 4;
        p.zoom = 6;
        p.speed = 5;
        p.volume = 200;
        p.autoRotate = 8;
        p.compassOn = 1;
        p.colorScheme = 6;
        p.titleColor = 5;
        p.objectDialogColor = 4;
        p.jpegObjectAutoRun = 1;
        p.hotSpotArrowColor = 3;
        p.rotateDirection = 2;
        p.runLineColor = 1;
        p.disableObjectPrint = 1;
        p.activeVideoObject = 1;
        p.plasmaRunLine = 1;
        p.disableAutostopPlasma = 1;
        p.disableAutoturnManual = 1;
        p.plasmaHideCursor = 1;
        p.tourTitle.set("A walk through the old town");
        p.showHotSpots = 0;
        p.titleInfo.title.set("The title");
        p.titleInfo.company.set("Company");
        p.titleInfo.designer.set("Designer");
        p.titleInfo.webPage.set("www.example.org");
        p.titleInfo.email.set("me@example.org");
        p.titleInfo.requirements.set("Any computer");
        // The pitches are chosen for the float form: -70 and 70 print without decimals, and 0.1
        // prints as "0.1".
        const float pitches[] = {-70.0f, 0.1f, 70.0f};
        for (int n = 1; n <= 3; ++n) {
            std::string s = std::to_string(n);
            EXPECT_TRUE(p.add_panorama(in("QLF", "pano" + s + ".jpg")));
            PanoramaItem& row = p.panorama(n);
            // Panorama 2 gets no sound, which the LOCAL test expects to see written as "#empty".
            if (n != 2) row.soundFile.set(in("WAV", "sound" + s + ".wav"));
            row.initialYaw = -170 + n;
            row.latitude = 48.8566 + n;
            row.longitude = -2.3522 - n;
            row.infoText.set("Line one of " + s + "\r\nline two");
            // Row 1 uses the largest uint32, which the layout test expects written as
            // "4294967295".
            row.mapPoint.value = n == 1 ? 4294967295u : MapPoint::at(120, static_cast<std::uint16_t>(n)).value;
            // Only the even slots 0, 2, 4 and 6 are filled, so the odd ones exercise the
            // empty-slot form. The target n % 3 + 1 makes rows 1, 2 and 3 point to 2, 3 and 1, and
            // slot 0 keeps an empty name.
            for (int h = 0; h < kHotSpotSlots; h += 2) {
                HotSpot& spot = row.hotSpots[static_cast<std::size_t>(h)];
                spot.column = 200 + 100 * h;
                spot.rowFromBottom = 300 + n;
                spot.yaw = -90 + h;
                spot.target = n % 3 + 1;
                spot.arrow = h;
                spot.name.set(h == 0 ? "" : "to " + std::to_string(spot.target));
                spot.ways[1].name.set("pano" + s);
                spot.ways[1].target = n;
                spot.ways[1].yaw = -45;
            }
            row.pitch = pitches[n - 1];
            row.compass = -170 + 10 * n;
            if (n == 3) row.videoFile.set(in("AVI", "film.mpg"));
            // Slot 3 carries a long text of over 4000 bytes with a line break, and slot 9 a web
            // link that LOCAL mode must keep whole.
            TourObject& o = row.objects[3];
            o.file.set(in("OBJ", "picture" + s + ".jpg"));
            o.name.set("Picture");
            o.text.set("tool\r\ntip");
            o.longText.set(std::string(4000, 'x') + "\r\nend");
            o.markerX = 40;
            o.markerY = 80;
            o.x = 1200;
            o.y = 600;
            o.icon = 2;
            o.transitionTour = 1;
            o.transitionPanorama = 3;
            row.objects[9].file.set("http://example.org/page.htm");
            row.objects[9].name.set("Web");
            row.moviePoints[0] = {10, 20, 300, 400, 1};
            row.moviePoints[9] = {11, 21, 301, 401, 0};
        }
        p.add_background_sound(in("BGSOUND", "music1.mp3"));
        p.add_background_sound(in("BGSOUND", "music2.mid"));
        return p;
    }

    fs::path folder_;
};

// Splits on CR LF only, and fails the test if the text does not end with one.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "the last line has no CR LF";
    return lines;
}

// Bars plus one, matching how Fields joins values.
std::size_t field_count(const std::string& line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), '|')) + 1; }

TEST_F(ProjectFile, FullAndLocalProjectsReadBackField_for_field) {
    for (PathMode mode : {PathMode::Full, PathMode::Local}) {
        TourProject original = full_project(mode);
        std::string text = ProjectWriter(original).text(kStamp);
        TourProject back = read(text);
        // Writing the read-back model must reproduce the text exactly; the loop over rows only
        // narrows down a failing panorama before the check of the whole model.
        EXPECT_EQ(ProjectWriter(back).text(kStamp), text);
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(back.panorama(n) == original.panorama(n)) << "row " << n;
        EXPECT_TRUE(back == original) << (mode == PathMode::Full ? "FULL" : "LOCAL");
    }
}

TEST_F(ProjectFile, LocalPathsAreStoredBehindTheirFolders) {
    std::string text = ProjectWriter(full_project(PathMode::Local)).text(kStamp);
    // An empty video path is written as the bare "\AVI\", and the empty sound of row 2 as
    // "#empty".
    for (const char* line : {"##QL_EXE = LOCAL", "##QL_MAP = \\MAP\\map.jpg", "##QL_QLF = \\QLF\\pano1.jpg",
                             "##QL_SND = \\WAV\\sound1.wav", "##QL_SND = #empty", "##QL_AVI = \\AVI\\",
                             "##QL_AVI = \\AVI\\film.mpg", "##QL_BSN = \\BGSOUND\\music2.mid"})
        EXPECT_NE(text.find(std::string(line) + "\r\n"), std::string::npos) << line;
    EXPECT_NE(text.find("##QL_OBJ3 = \\OBJ\\picture1.jpg|Picture|tool@^tip|40|80|1200|600|2|1|3|"),
              std::string::npos);
    // An untouched object slot still yields all eleven fields behind the bare "\OBJ\" prefix.
    EXPECT_NE(text.find("##QL_OBJ0 = \\OBJ\\|||1|1|0|0|0|0|0|\r\n"), std::string::npos);
    EXPECT_NE(text.find("##QL_OBJ9 = http://example.org/page.htm|Web||"), std::string::npos);
    // CSK is not a stored path, so it keeps the full path in LOCAL mode.
    EXPECT_NE(text.find("##QL_CSK = " + (folder_ / "skin.jpg").string() + "\r\n"), std::string::npos);
}

TEST_F(ProjectFile, WriterLayout) {
    TourProject p = full_project(PathMode::Full);
    std::string text = ProjectWriter(p).text(kStamp);
    // The file must start without a UTF-8 byte order mark.
    ASSERT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    auto lines = lines_of(text);
    ASSERT_GT(lines.size(), 60u);
    EXPECT_EQ(lines[0], ";QL_KTX virtual tour project 03-07-2025 18:05:09");
    EXPECT_EQ(lines[1], ";" + std::string(54, '-'));
    EXPECT_EQ(lines[2], "##QL_EXE = FULL");
    EXPECT_EQ(lines[3], lines[1]);
    std::string keys;
    // Collects each key: four characters for OBJn and MOVn, whose index is one digit, and three
    // for the rest.
    for (const auto& l : lines)
        if (l.rfind("##QL_", 0) == 0) keys += l.substr(5, l.rfind("##QL_OBJ", 0) == 0 || l.rfind("##QL_MOV", 0) == 0 ? 4 : 3) + " ";
    std::string block = "QLF SND YAW LAT LNG TXT LST HOT HSP OBJ0 OBJ1 OBJ2 OBJ3 OBJ4 OBJ5 OBJ6 OBJ7 OBJ8 OBJ9 "
                        "MOV0 MOV1 MOV2 MOV3 MOV4 MOV5 MOV6 MOV7 MOV8 MOV9 AVI ";
    // One block for each of the three rows, then one BSN for each background sound.
    EXPECT_EQ(keys,
              "EXE SKN CMP OFF MAP CSK CIK N22 N18 LDD ANG MOD SIZ ZOM SPD VOL ROT COM EBC TCL OCL OJA VAC DRV RLC "
              "DOP AVO DRL PRL DAS DAR PCO TIT FLS WTT " + block + block + block + "BSN BSN ");
    for (const char* line : {"; Title info --------------------<", "; AddWays for HotSpot---------<",
                             "; Objects --------------------<", "; Movie points----------------<",
                             "; AVI, MPG --------------------<", "; BackGround Sound --------------------<",
                             "##QL_WTT = The title|Company|Designer|www.example.org|me@example.org|Any computer",
                             "##QL_YAW = -169", "##QL_LAT = 49.856600", "##QL_LNG = -3.352200",
                             "##QL_TXT = Line one of 1|line two", "##QL_LST = 4294967295",
                             "##QL_MOV0 = 10|20|300|400|1", "##QL_N18 = Second | name"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "; TOUR ITEMS: " + std::string(68, '*') + "<"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "; 01 " + std::string(52, '-')), lines.end());
    EXPECT_EQ(lines.back(), "-------------------- end of file ----------------------");
    // Fields per line: HOT is 7 slots of 6 plus pitch and compass, HSP is 21 ways of 3, OBJ has 11
    // and MOV has 5.
    const std::pair<const char*, std::size_t> kFields[] = {
        {"##QL_HOT", 44}, {"##QL_HSP", 63}, {"##QL_OBJ", 11}, {"##QL_MOV", 5}};
    for (const auto& l : lines) {
        for (const auto& [key, count] : kFields) {
            if (l.rfind(key, 0) == 0) {
                EXPECT_EQ(field_count(l), count) << l;
            }
        }
    }
    // Row 1, slot 0: column 200, row 300 + 1, yaw -90, target 1 % 3 + 1 = 2, arrow 0 and an empty
    // name. Slot 1 is empty, so it gives zeros, and slot 2 gives 400, 301, -88, 2, 2 and "to 2".
    EXPECT_NE(text.find("##QL_HOT = 200|301|-90|2|0||0|0|0|0|0||400|301|-88|2|2|to 2|0|0|0|0|0||"),
              std::string::npos);
    // Row 1 ends with slot 6 at 800 with yaw -84, then pitch -70 and compass -170 + 10 = -160; row
    // 2 ends in pitch 0.1 and compass -150.
    EXPECT_NE(text.find("|0|0|0|0|0||800|301|-84|2|6|to 2|-70|-160\r\n"), std::string::npos);
    EXPECT_NE(text.find("|0.1|-150\r\n"), std::string::npos);
}

TEST_F(ProjectFile, TwoHundredPanoramasAndTheEntriesBeyond) {
    TourProject p;
    for (int n = 1; n <= kMaxPanoramas; ++n) {
        ASSERT_TRUE(p.add_panorama("/t/p" + std::to_string(n) + ".jpg"));
        p.panorama(n).initialYaw = n;
    }
    std::string text = ProjectWriter(p).text(kStamp);
    // kMaxPanoramas rows, which the checks below take to be 200; the "; 100" line shows the number
    // widening past two digits.
    EXPECT_NE(text.find("\r\n; 99 "), std::string::npos);
    EXPECT_NE(text.find("\r\n; 100 " + std::string(52, '-') + "\r\n"), std::string::npos);
    EXPECT_TRUE(read(text) == p);

    // Adds a 201st panorama with its own YAW and OBJ0 lines, and 201 background sounds. The
    // panorama must be dropped while row 200's file stays as it was, and the one sound past 200 is
    // counted as ignored.
    std::string extra = "##QL_QLF = /t/p201.jpg\r\n##QL_YAW = 5\r\n##QL_OBJ0 = /t/x.jpg\r\n";
    for (int n = 0; n < 201; ++n) extra += "##QL_BSN = /t/m.mp3\r\n";
    ReadResult r;
    TourProject back = read(text + extra, &r);
    EXPECT_EQ(back.panoramaCount(), 200);
    EXPECT_EQ(back.panorama(200).panoramaFile.str(), "/t/p200.jpg");
    EXPECT_EQ(back.backgroundSoundCount(), 200);
    EXPECT_EQ(r.ignoredPanoramas, 1);
    EXPECT_EQ(r.ignoredBackgroundSounds, 1);
    // Ignored entries are a warning, not an error, so ok() stays true.
    EXPECT_TRUE(r.ok());
    EXPECT_NE(r.warning().find("1 panoramas beyond the first 200"), std::string::npos);
}

TEST_F(ProjectFile, ReaderTakesIndentedLinesAndKeysInAnyOrder) {
    // Mixes LF and CR LF endings, leading blanks and tabs, spaces around "=" or none, junk lines
    // and an unknown key, all of which the reader must tolerate.
    std::string text =
        "   ##QL_EXE = LOCAL\n"
        "\t##QL_YAW = -45\r\n"
        "##QL_TXT = a|b\n"
        "  ##QL_QLF   =   \\QLF\\hall.jpg   \r\n"
        "##QL_SND = #empty\n"
        "##QL_N22=Name\n"
        "garbage line without a key\n"
        "##QL_XYZ = 5\n"
        "##QL_DRL = 7\n"
        "##ql_MOD = 2\n"
        "\n"
        "##QL_LST = 1e3\n"
        "##QL_SND = \\WAV\\\n"
        "##QL_BSN = \\BGSOUND\\\n";
    TourProject p = read(text);
    EXPECT_EQ(p.pathMode, PathMode::Local);
    ASSERT_EQ(p.panoramaCount(), 1);
    EXPECT_EQ(p.panorama(1).panoramaFile.str(), (folder_ / "QLF/hall.jpg").string());
    EXPECT_EQ(p.panorama(1).soundFile.str(), "#empty");
    EXPECT_EQ(p.soundCount, 1);  // a bare "\WAV\" names no sound
    EXPECT_EQ(p.backgroundSoundCount(), 0);
    EXPECT_EQ(p.panorama(1).initialYaw, -45);
    EXPECT_EQ(p.panorama(1).infoText.str(), "a\r\nb");
    // LST accepts any number form, so 1e3 reads as 1000.
    EXPECT_EQ(p.panorama(1).mapPoint.value, 1000u);
    EXPECT_EQ(p.firstName.str(), "Name");
    // DRL is read as 0 whatever its value.
    EXPECT_EQ(p.reservedDrl, 0);
    EXPECT_EQ(p.mode, 1);  // keys are case-sensitive
}

TEST_F(ProjectFile, ObjectAndMovieLinesCountPerSlot) {
    std::string text =
        "##QL_QLF = /t/a.jpg\n"
        "##QL_OBJ0 = /t/a0.jpg|A0\n"
        "##QL_QLF = /t/b.jpg\n"
        "##QL_OBJ3 = /t/first3.jpg|F3\n"
        "##QL_OBJ0 = /t/b0.jpg|B0\n"
        "##QL_MOV5 = 1|2|3|4|1\n"
        "##QL_OBJ3 = /t/second3.jpg|S3|tip@^two\n"
        "##QL_OBJX = /t/bad.jpg\n"
        "##QL_MOV5 = 5|6|7\n";
    // OBJn and MOVn lines go to the panorama of the latest QLF line, so OBJ0 and OBJ3 land in row
    // 1 or row 2 by their position; OBJX names no slot and is skipped.
    TourProject p = read(text);
    EXPECT_EQ(p.panorama(1).objects[0].file.str(), "/t/a0.jpg");
    EXPECT_EQ(p.panorama(2).objects[0].file.str(), "/t/b0.jpg");
    EXPECT_EQ(p.panorama(1).objects[3].file.str(), "/t/first3.jpg");
    EXPECT_EQ(p.panorama(2).objects[3].name.str(), "S3");
    EXPECT_EQ(p.panorama(2).objects[3].text.str(), "tip\r\ntwo");
    EXPECT_EQ(p.panorama(1).objects[3].markerX, 0);  // missing fields read as 0
    EXPECT_EQ(p.panorama(1).moviePoints[5], (MoviePoint{1, 2, 3, 4, 1}));
    // A MOV line with three fields fills the rest with zeros.
    EXPECT_EQ(p.panorama(2).moviePoints[5], (MoviePoint{5, 6, 7, 0, 0}));
}

TEST_F(ProjectFile, ValueFallbacks) {
    struct Case {
        const char* line;
        std::int32_t TourProject::*field;
        std::int32_t value;
    } cases[] = {
        {"##QL_VOL = 750", &TourProject::volume, 1000}, {"##QL_VOL = 600", &TourProject::volume, 600},
        {"##QL_VOL = x", &TourProject::volume, 1000},   {"##QL_ANG = 60", &TourProject::viewAngle, 90},
        {"##QL_ANG = 75", &TourProject::viewAngle, 75}, {"##QL_SPD = 4abc", &TourProject::speed, 4},
        {"##QL_ROT =", &TourProject::autoRotate, 0},
    };
    // Each case reads a single line into a fresh model and checks the one field it names. A volume
    // of 750 or an unreadable one gives 1000 while 600 stays, an angle of 60 gives 90 while 75
    // stays, and trailing junk or a missing value follow the lenient number rules.
    for (const auto& c : cases) EXPECT_EQ(read(c.line).*c.field, c.value) << c.line;
    // EXE values are case-sensitive, so a lower-case "local" is read as FULL.
    EXPECT_EQ(read("##QL_EXE = local").pathMode, PathMode::Full);
    EXPECT_EQ(read("##QL_EXE = OPTION").pathMode, PathMode::Option);
    // For skin names, "Ovl_34" falls back to "skin00", "Ovl_33" stays, and an overlong name is cut
    // to seven characters.
    EXPECT_EQ(read("##QL_SKN = Ovl_34").skinName.str(), "skin00");
    EXPECT_EQ(read("##QL_SKN = Skin16extra").skinName.str(), "Skin16e");
    EXPECT_EQ(read("##QL_SKN = Ovl_33").skinName.str(), "Ovl_33");
    EXPECT_EQ(read("##QL_N22 = " + std::string(30, 'n')).firstName.size(), 22u);
    // Custom skin and icon paths that name no existing file read as empty.
    EXPECT_TRUE(read("##QL_CSK = /no/such/skin.jpg\n##QL_CIK = /no/such.ico").customSkinFile.empty());
    EXPECT_TRUE(read("##QL_CIK = /no/such.ico").customIconFile.empty());
}

TEST_F(ProjectFile, ReaderAcceptsAFileWithoutPanoramas) {
    TourProject p = read(";QL_KTX virtual tour project\r\n##QL_EXE = FULL\r\n##QL_TIT = Empty\r\n");
    EXPECT_EQ(p.panoramaCount(), 0);
    EXPECT_EQ(p.tourTitle.str(), "Empty");
    // Empty input yields an empty project.
    EXPECT_EQ(read("").panoramaCount(), 0);
}

TEST_F(ProjectFile, TruncatedAndBinaryFilesKeepWhatWasReadable) {
    TourProject original = full_project(PathMode::Full);
    std::string text = ProjectWriter(original).text(kStamp);
    // Cuts the text 20 bytes into the HOT line of row 2, so row 1 must survive whole and row 2
    // must keep what came before the cut.
    std::string cut = text.substr(0, text.find("##QL_HOT", text.find("; 02 ")) + 20);
    TourProject p = read(cut);
    EXPECT_EQ(p.panoramaCount(), 2);
    EXPECT_TRUE(p.panorama(1) == original.panorama(1));
    EXPECT_EQ(p.panorama(2).initialYaw, original.panorama(2).initialYaw);

    std::string binary;
    // Arbitrary bytes followed by key lines must not crash the reader; the test only asks that the
    // result holds at most one panorama.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
    binary += "\n##QL_QLF = \0\xFF\n##QL_HOT = |||||||||||||||||||||||||||||||||||||||||||||||||||||||\n";
    p = read(binary);
    EXPECT_LE(p.panoramaCount(), 1);
}

TEST_F(ProjectFile, LocalProjectReadFromAnotherFolder) {
    TourProject original = full_project(PathMode::Local);
    fs::path other = folder_ / "moved";
    fs::create_directories(other);
    // The project is saved into a sub-folder, so LOCAL values must now resolve against the folder
    // of the file, not against where the originals were.
    ASSERT_EQ(ProjectWriter(original).save(other / "tour.spi"), "");
    TourProject p;
    ReadResult r = read_project_file(other / "tour.spi", p);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(p.panorama(1).panoramaFile.str(), (other / "QLF/pano1.jpg").string());
    EXPECT_EQ(p.panorama(2).soundFile.str(), "#empty");
    EXPECT_EQ(p.panorama(3).videoFile.str(), (other / "AVI/film.mpg").string());
    EXPECT_EQ(p.panorama(1).objects[3].file.str(), (other / "OBJ/picture1.jpg").string());
    EXPECT_EQ(p.panorama(1).objects[9].file.str(), "http://example.org/page.htm");
    // Slot 0 was written as a bare "\OBJ\" and reads back as empty.
    EXPECT_TRUE(p.panorama(1).objects[0].file.empty());
    EXPECT_EQ(p.backgroundSounds()[0].str(), (other / "BGSOUND/music1.mp3").string());
    EXPECT_EQ(p.mapImageFile.str(), (other / "MAP/map.jpg").string());
}

TEST_F(ProjectFile, UnreadableFilesGiveAnError) {
    TourProject p;
    p.firstName.set("kept?");
    // A failed read names the file and still clears the model, as the emptied first name shows.
    ReadResult missing = read_project_file(folder_ / "missing.spi", p);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("missing.spi"), std::string::npos);
    EXPECT_TRUE(p.firstName.empty());
    // A folder and a device file are both refused.
    EXPECT_FALSE(read_project_file(folder_, p).ok());
    EXPECT_NE(read_project_file("/dev/zero", p).error.find("not a regular file"), std::string::npos);
}

TEST_F(ProjectFile, SavingReplacesTheFileWholeOrNotAtAll) {
    TourProject p = full_project(PathMode::Full);
    fs::path file = folder_ / "tour.spi";
    put(file, "previous contents that are longer than nothing");
    ASSERT_EQ(ProjectWriter(p).save(file), "");
    std::string saved = slurp(file);
    EXPECT_EQ(saved.substr(0, 29), ";QL_KTX virtual tour project ");
    // save stamps the real time, so only the text after the first line is compared with a
    // rendering under the fixed stamp.
    EXPECT_EQ(saved.substr(saved.find("\r\n")), ProjectWriter(p).text(kStamp).substr(saved.find("\r\n")));
    TourProject back;
    ASSERT_TRUE(read_project_file(file, back).ok());
    EXPECT_TRUE(back == p);

    // A target that cannot be replaced (a folder with a file in it) stays as it was.
    fs::path blocked = folder_ / "blocked.spi";
    fs::create_directories(blocked);
    put(blocked / "inside", "keep");
    // The target is a folder with a file in it; the save must fail and leave that file untouched.
    EXPECT_NE(ProjectWriter(p).save(blocked), "");
    EXPECT_EQ(slurp(blocked / "inside"), "keep");
    // A missing parent folder also makes save fail.
    EXPECT_NE(ProjectWriter(p).save(folder_ / "no" / "such" / "folder.spi"), "");
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(folder_)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 3u);  // skin.jpg, tour.ico, tour.spi: no temporary file is left behind
}

}  // namespace
}  // namespace tour::project

namespace tour::project {
namespace {

// The sample files of the fuzz corpus are laid out exactly as the writer
// lays out a file: reading and writing them again gives the same bytes.
TEST(ProjectFileSamples, ReadAndWrittenAgainByteForByte) {
    for (const char* name : {"full.spi", "local.spi"}) {
        // TOUR_SOURCE_DIR comes from the build. The samples must match the writer byte for byte,
        // header stamp included, because the comparison uses kStamp.
        std::filesystem::path file = std::filesystem::path(TOUR_SOURCE_DIR) / "project/tests/corpus" / name;
        std::ifstream in(file, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        TourProject p;
        ASSERT_TRUE(read_project_file(file, p).ok()) << name;
        EXPECT_EQ(p.panoramaCount(), 2);
        EXPECT_EQ(p.panorama(1).hotSpots[4].target, 2);
        EXPECT_EQ(p.panorama(2).pitch, 0.1f);
        EXPECT_EQ(ProjectWriter(p).text(kStamp), text) << name;
    }
}

}  // namespace
}  // namespace tour::project
