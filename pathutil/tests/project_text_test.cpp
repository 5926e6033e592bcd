/*
 * Tests ProjectText and loaded_text on a project written in the builder's shape: the loading tab,
 * how each kind's current folder is found, rebuild and replace moves, and that lines of other
 * kinds stay byte for byte. The last test goes through project::ProjectWriter and ProjectReader to
 * show that a rewritten file reads the same as one written with the new paths. Helpers pick lines
 * by their start or by their eight-character key.
 */
#include "pathutil/project_text.h"

#include <gtest/gtest.h>

#include <ctime>

#include "project/project_file.h"

namespace tour::pathutil {
namespace {

// A builder-written FULL project in the shape of a real one (shortened):
// panoramas in two folders, background sounds in two folders, a panorama
// without sound, an empty first object slot, a web link and an info text
// holding "=".
const std::string kProject =
    ";QL_KTX virtual tour project 03-07-2025 18:05:09\r\n"
    ";------------------------------------------------------\r\n"
    "##QL_EXE = FULL\r\n"
    ";------------------------------------------------------\r\n"
    "##QL_SKN = skin00\r\n"
    "##QL_MAP = C:\\Maps\\city.jpg\r\n"
    "##QL_WTT = Old town|Velmora|Ann|http://example.com/?a=b&c=d|ann@example.com|\r\n"
    "; 01 ----------------------------------------------------\r\n"
    "##QL_QLF = C:\\Pics\\hall.jpg\r\n"
    "##QL_SND = C:\\Sounds\\hall.wav\r\n"
    "##QL_TXT = Entry = the big hall|second line\r\n"
    "##QL_OBJ0 = ||||1|1|0|0|0|0|0|\r\n"
    "##QL_OBJ1 = C:\\Objects\\lamp.jpg|Lamp|see C:\\Objects\\lamp.jpg|10|20|30|40|1|0|0|\r\n"
    "##QL_OBJ2 = http://example.com/x?y=1|Link||1|1|0|0|0|0|0|\r\n"
    "##QL_MOV0 = 0|0|0|0|0\r\n"
    "##QL_AVI = C:\\Video\\intro.avi\r\n"
    "; 02 ----------------------------------------------------\r\n"
    "##QL_QLF = C:\\Pics2\\garden.jpg\r\n"
    "##QL_SND = #empty\r\n"
    "##QL_TXT = \r\n"
    "##QL_OBJ0 = C:\\Pics2\\sign.jpg|Sign||1|1|0|0|0|0|0|\r\n"
    "##QL_AVI = \r\n"
    "; BackGround Sound --------------------<\r\n"
    "##QL_BSN = C:\\Music\\one.mp3\r\n"
    "##QL_BSN = C:\\Music2\\two.mp3\r\n"
    "##QL_BSN = C:\\Music\\three.mp3\r\n"
    "-------------------- end of file ----------------------\r\n";

// Loads through loaded_text() first, so lines carry " \t=" as in the window and on the command
// line.
ProjectText loaded(const std::string& file = kProject) { return ProjectText(loaded_text(file)); }

// The line of `text` that starts with `start` (after the loading tab).
std::string line_starting(const ProjectText& text, std::string_view start) {
    // rfind(start, 0) == 0 is a prefix test; "(none)" makes a missing line show up in the failure
    // message.
    for (const auto& line : text.lines())
        if (line.rfind(start, 0) == 0) return line;
    return "(none)";
}

// line_key gives the first eight characters, so "##QL_OBJ" collects every object slot, OBJ0, OBJ1
// and so on.
std::vector<std::string> lines_of_kind(const ProjectText& text, std::string_view key) {
    std::vector<std::string> out;
    for (const auto& line : text.lines())
        if (line_key(line) == key) out.push_back(line);
    return out;
}

TEST(LoadedText, PutsOneTabBeforeTheFirstEqualsOfEachLineAndKeepsValues) {
    // "a=b = c" gets a tab only before its first "=", "; no value" has none and stays, and "x="
    // becomes "x\t=". The LF ending stays LF.
    EXPECT_EQ(loaded_text("##QL_SKN = skin00\r\n##QL_TXT = a=b = c\r\n; no value\r\nx=\n"),
              "##QL_SKN \t= skin00\r\n##QL_TXT \t= a=b = c\r\n; no value\r\nx\t=\n");
    // Loading a saved result again adds no second tab.
    const std::string once = loaded_text(kProject);
    // An "=" that already has a tab before it gets no second one, so loading is idempotent.
    EXPECT_EQ(loaded_text(once), once);
    // Every value survives byte for byte.
    const ProjectText text = loaded();
    EXPECT_EQ(line_starting(text, "##QL_WTT"),
              "##QL_WTT \t= Old town|Velmora|Ann|http://example.com/?a=b&c=d|ann@example.com|");
    EXPECT_EQ(line_starting(text, "##QL_TXT"), "##QL_TXT \t= Entry = the big hall|second line");
}

TEST(CurrentFolders, ComeFromTheFirstLineOfEachKindThatNamesAFolder) {
    const ProjectText text = loaded();
    // Taken from the first line of each kind: C:\Pics\hall.jpg gives C:\Pics, although panorama 2
    // lies in C:\Pics2.
    EXPECT_EQ(text.folder(PathKind::Panoramas), "C:\\Pics");
    EXPECT_EQ(text.folder(PathKind::Speech), "C:\\Sounds");
    EXPECT_EQ(text.folder(PathKind::Background), "C:\\Music");
    EXPECT_EQ(text.folder(PathKind::Map), "C:\\Maps");
    // Slot 0 of panorama 1 is empty: the first object that has a folder.
    EXPECT_EQ(text.folder(PathKind::Objects), "C:\\Objects");
    EXPECT_EQ(text.folder(PathKind::Videos), "C:\\Video");
    // A first sound of "#empty" is no folder either.
    EXPECT_EQ(ProjectText(loaded_text("##QL_SND = #empty\r\n##QL_SND = /home/a/s/x.wav\r\n"))
                  .folder(PathKind::Speech),
              "/home/a/s");
    // An empty value has no folder, so the kind's folder stays empty.
    EXPECT_EQ(ProjectText(loaded_text("##QL_BSN = \r\n")).folder(PathKind::Background), "");
}

TEST(Rebuild, PutsEveryPanoramaOfAnyFolderIntoTheNewFolder) {
    ProjectText text = loaded();
    // The trailing backslash is dropped, and both panoramas are rebuilt, from C:\Pics and from
    // C:\Pics2, so 2.
    EXPECT_EQ(text.change_folder(PathKind::Panoramas, "D:\\Tour\\Panoramas\\"), 2);
    EXPECT_EQ(lines_of_kind(text, "##QL_QLF"),
              (std::vector<std::string>{"##QL_QLF \t= D:\\Tour\\Panoramas\\hall.jpg",
                                        "##QL_QLF \t= D:\\Tour\\Panoramas\\garden.jpg"}));
    EXPECT_EQ(text.folder(PathKind::Panoramas), "D:\\Tour\\Panoramas");
    // An object in the old panorama folder is not a panorama: untouched.
    EXPECT_EQ(line_starting(text, "##QL_OBJ0 \t= C:\\Pics2"), "##QL_OBJ0 \t= C:\\Pics2\\sign.jpg|Sign||1|1|0|0|0|0|0|");
}

TEST(Rebuild, LeavesTheNoSoundMarkerAlone) {
    ProjectText text = loaded();
    // Only 1: the "#empty" line is neither rewritten nor counted.
    EXPECT_EQ(text.change_folder(PathKind::Speech, "/srv/tour/speech"), 1);
    EXPECT_EQ(lines_of_kind(text, "##QL_SND"),
              (std::vector<std::string>{"##QL_SND \t= /srv/tour/speech/hall.wav", "##QL_SND \t= #empty"}));
}

TEST(Replace, MovesOnlyThePathsInTheCurrentFolder) {
    ProjectText text = loaded();
    // The current folder is C:\Music, so one.mp3 and three.mp3 move and two.mp3 in C:\Music2
    // stays: 2 lines.
    EXPECT_EQ(text.change_folder(PathKind::Background, "E:\\Audio"), 2);
    EXPECT_EQ(lines_of_kind(text, "##QL_BSN"),
              (std::vector<std::string>{"##QL_BSN \t= E:\\Audio\\one.mp3", "##QL_BSN \t= C:\\Music2\\two.mp3",
                                        "##QL_BSN \t= E:\\Audio\\three.mp3"}));
    // The folder moved: a second change starts from the new one.
    EXPECT_EQ(text.change_folder(PathKind::Background, "F:\\Sound"), 2);
    EXPECT_EQ(lines_of_kind(text, "##QL_BSN")[0], "##QL_BSN \t= F:\\Sound\\one.mp3");
}

TEST(Replace, MatchesOnlyAWholeFolder) {
    // "C:\Pics" is also the start of "C:\Pics2\..." and of "X:C:\Pics\...".
    ProjectText text(loaded_text("##QL_AVI = C:\\Pics\\a.avi\r\n"
                                 "##QL_AVI = C:\\Pics2\\b.avi\r\n"
                                 "##QL_AVI = C:\\Pics\r\n"
                                 "##QL_AVI = X:C:\\Pics\\c.avi\r\n"));
    // Only the first line matches. In "C:\Pics2" a "2" follows instead of a separator, the bare
    // "C:\Pics" has no file name after it, and in "X:C:\Pics" a ":" stands before it, which is not
    // a blank, "=", "|" or quote.
    EXPECT_EQ(text.change_folder(PathKind::Videos, "D:\\V"), 1);
    EXPECT_EQ(lines_of_kind(text, "##QL_AVI"),
              (std::vector<std::string>{"##QL_AVI \t= D:\\V\\a.avi", "##QL_AVI \t= C:\\Pics2\\b.avi",
                                        "##QL_AVI \t= C:\\Pics", "##QL_AVI \t= X:C:\\Pics\\c.avi"}));
}

TEST(Replace, ReachesEveryObjectSlotAndEveryFieldHoldingTheFolder) {
    ProjectText text = loaded();
    // The current folder is C:\Objects. Both of its places in OBJ1, the path and the "see ..."
    // text, are replaced, but the line counts once. The new folder loses its trailing slash, while
    // the old backslash before lamp.jpg stays, which gives mixed separators.
    EXPECT_EQ(text.change_folder(PathKind::Objects, "/home/ann/objects/"), 1);
    EXPECT_EQ(line_starting(text, "##QL_OBJ1"),
              "##QL_OBJ1 \t= /home/ann/objects\\lamp.jpg|Lamp|see /home/ann/objects\\lamp.jpg|10|20|30|40|1|0|0|");
    EXPECT_EQ(line_starting(text, "##QL_OBJ2"), "##QL_OBJ2 \t= http://example.com/x?y=1|Link||1|1|0|0|0|0|0|");
}

TEST(Replace, LeavesTheEmptySlotsOfALocalProjectEmpty) {
    ProjectText text(loaded_text("##QL_OBJ0 = \\OBJ\\|||1|1|0|0|0|0|0|\r\n"
                                 "##QL_OBJ3 = \\OBJ\\picture.jpg|Picture|||||||||\r\n"));
    // OBJ0's path "\OBJ\" has no file name, so the folder comes from OBJ3.
    EXPECT_EQ(text.folder(PathKind::Objects), "\\OBJ");
    EXPECT_EQ(text.change_folder(PathKind::Objects, "/srv/objects"), 1);
    // "|" follows the separator, so whole_folder_at rejects the empty slot and it keeps "\OBJ\".
    EXPECT_EQ(text.lines()[0], "##QL_OBJ0 \t= \\OBJ\\|||1|1|0|0|0|0|0|");
    EXPECT_EQ(text.lines()[1], "##QL_OBJ3 \t= /srv/objects\\picture.jpg|Picture|||||||||");
}

TEST(Replace, NeverReplacesAnEmptyFolder) {
    // No background sound has a folder: choosing one changes no line.
    const std::string file = "##QL_BSN = \r\n##QL_BSN = tune.mp3\r\n##QL_OBJ0 = ||||1|1|0|0|0|0|0|\r\n";
    ProjectText text(loaded_text(file));
    // "" and the bare name "tune.mp3" have no folder, and neither does the empty object field, so
    // replace has no old folder and changes nothing. The new folder is still recorded, as checked
    // below.
    EXPECT_EQ(text.change_folder(PathKind::Background, "/music"), 0);
    EXPECT_EQ(text.change_folder(PathKind::Objects, "/objects"), 0);
    EXPECT_EQ(text.text(), loaded_text(file));
    EXPECT_EQ(text.folder(PathKind::Background), "/music");
}

TEST(Rewrite, TouchesNoOtherLineAndEndsEveryLineWithCrLf) {
    const std::string lf_file = "##QL_EXE = LOCAL\n##QL_QLF = \\QLF\\hall.jpg\n##QL_MAP = \\MAP\\m.jpg";
    ProjectText text(loaded_text(lf_file));
    text.change_folder(PathKind::Panoramas, "/srv/pano");
    // The input has LF endings and no end on its last line; the rebuilt text ends every line with
    // CR LF. The map line is another kind and keeps "\MAP\".
    EXPECT_EQ(text.text(),
              "##QL_EXE \t= LOCAL\r\n##QL_QLF \t= /srv/pano/hall.jpg\r\n##QL_MAP \t= \\MAP\\m.jpg\r\n");
    // Each kind leaves every line that is not of its kind as it was.
    for (const auto& k : kinds()) {
        const ProjectText before = loaded();
        ProjectText after = loaded();
        after.change_folder(k.kind, "Z:\\New");
        ASSERT_EQ(after.lines().size(), before.lines().size());
        for (std::size_t i = 0; i < before.lines().size(); ++i) {
            if (line_key(before.lines()[i]) == k.key) continue;
            EXPECT_EQ(after.lines()[i], before.lines()[i]) << k.button;
        }
    }
}

TEST(Rewrite, AnEmptyNewFolderChangesNothing) {
    ProjectText text = loaded();
    const std::string before = text.text();
    // An empty folder returns at once: 0 lines, with the text and the current folder unchanged.
    EXPECT_EQ(text.change_folder(PathKind::Panoramas, ""), 0);
    EXPECT_EQ(text.text(), before);
    EXPECT_EQ(text.folder(PathKind::Panoramas), "C:\\Pics");
}

// What the builder reads from a rewritten file equals what it reads from a
// file it wrote itself with the new paths.
TEST(Rewrite, ReadsBackLikeABuilderWrittenProject) {
    // Builds the same project from three folders. It holds panoramas in two folders, an "#empty"
    // sound, an info text and an object text containing "=", two web links, and a background sound
    // in C:\Elsewhere that no move reaches.
    auto make = [](std::string pics, std::string other, std::string music) {
        project::TourProject p;
        p.pathMode = project::PathMode::Full;
        p.add_panorama(pics + "\\hall.jpg");
        p.add_panorama(other + "\\garden.jpg");
        p.panorama(1).soundFile.set("#empty");
        p.panorama(1).infoText.set("a = b\r\nc=d");
        p.panorama(1).objects[1].file.set(pics + "\\lamp.jpg");
        p.panorama(1).objects[1].text.set("x=y");
        p.panorama(2).objects[0].file.set("https://example.com/?q=1");
        p.titleInfo.webPage.set("http://example.com/?a=b");
        p.add_background_sound(music + "\\one.mp3");
        p.add_background_sound("C:\\Elsewhere\\two.mp3");
        return p;
    };
    // The same zero-initialised stamp goes into both writes, so their header lines agree.
    const std::tm stamp{};
    ProjectText text(loaded_text(project::ProjectWriter(make("C:\\Pics", "C:\\Other", "C:\\Music")).text(stamp)));
    text.change_folder(PathKind::Panoramas, "D:\\P");
    // Objects use their own current folder, taken from the lamp at C:\Pics, not the panoramas'
    // folder.
    text.change_folder(PathKind::Objects, "D:\\P");
    // C:\Music becomes D:\M, and C:\Elsewhere\two.mp3 stays, as it does in the expected project.
    text.change_folder(PathKind::Background, "D:\\M");

    project::TourProject rewritten, expected;
    ASSERT_TRUE(project::ProjectReader("/nowhere").read_text(text.text(), rewritten).ok());
    ASSERT_TRUE(project::ProjectReader("/nowhere")
                    .read_text(project::ProjectWriter(make("D:\\P", "D:\\P", "D:\\M")).text(stamp), expected)
                    .ok());
    EXPECT_EQ(rewritten.panorama(2).panoramaFile.str(), "D:\\P\\garden.jpg");
    EXPECT_EQ(rewritten.panorama(1).objects[1].file.str(), "D:\\P\\lamp.jpg");
    EXPECT_EQ(rewritten.panorama(1).infoText.str(), "a = b\r\nc=d");
    // Full equality: apart from the moved paths, every field, including the values holding "=",
    // reads back the same.
    EXPECT_TRUE(rewritten == expected);
}

}  // namespace
}  // namespace tour::pathutil
