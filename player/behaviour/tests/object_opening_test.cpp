// What a click on an object opens, read from a recording fake of the
// windows.
#include "player/behaviour/object_opening.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace tour::player {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Default tour folder. The expected paths read the other tours as its siblings: tour 3 becomes
// /tours/TOUR03, and the map program is /tours/startMAP.exe.
const fs::path kTour = "/tours/TOUR01";

// A fake of the windows that logs each call as one string in `calls`, in order, so a test compares
// the whole sequence. `allow` answers the permission question, and `starts` is returned by both
// start_program and run_program.
struct RecordingActions : ObjectActions {
    void show_message(const std::string& caption, const std::string& text) override {
        calls.push_back("message " + caption + ": " + text);
    }
    bool allow_program(const fs::path& program) override {
        calls.push_back("ask " + program.string());
        // This is the viewer's answer. When it is false, the folder tests expect nothing after the
        // ask line.
        return allow;
    }
    void stop_panorama_sound() override { calls.push_back("stop sound"); }
    bool start_program(const fs::path& program, const std::string& parameters, const fs::path& folder) override {
        calls.push_back("start " + program.string() + " [" + parameters + "] in " + folder.string());
        // The tour-link tests show that the player is ended only when this returns true.
        return starts;
    }
    void end_player() override { calls.push_back("end"); }
    void hide_window() override { calls.push_back("hide"); }
    bool run_program(const fs::path& program, const fs::path& folder) override {
        calls.push_back("run " + program.string() + " in " + folder.string());
        return starts;
    }
    void restore_window() override { calls.push_back("restore"); }
    void open_web(const std::string& target, const std::string& title) override {
        calls.push_back("web " + target + " \"" + title + "\"");
    }
    void play_video(const fs::path& file) override { calls.push_back("video " + file.string()); }
    void show_picture() override { calls.push_back("picture"); }

    Calls calls;
    // By default the viewer permits and every launch succeeds; tests flip these per case.
    bool allow = true;
    bool starts = true;
};

// Builds a slot from the stored path, the name, fixed tip texts and the tour and panorama numbers.
// Zero for both means neither a tour link nor a map start.
ObjectSlot slot(std::string path, std::string name = "Door", int tour = 0, int panorama = 0) {
    return {std::move(path), std::move(name), "tip", "long", tour, panorama};
}

// The fake is taken by value, so each call starts with an empty log and its own allow/starts. The
// result is what that one OpenObject call recorded.
Calls open(const ObjectSlot& s, RecordingActions actions = {}, const fs::path& folder = kTour,
           bool hasObjectFile = true) {
    OpenObject(s, folder, hasObjectFile, actions);
    return actions.calls;
}

TEST(OpenObject, ABlankNameOrATourWithoutObjectFileOpensNothing) {
    // The explicit length keeps the NULs, so a name made of spaces and NULs counts as blank, just
    // as trimmed() strips both.
    for (const std::string& name : {std::string(), std::string("   "), std::string("\0\0 \0", 4)})
        EXPECT_EQ(open(slot("\\OBJ\\poster.jpg", name)), Calls{}) << "name of " << name.size() << " blanks";
    // A blank name stops even a tour link.
    EXPECT_EQ(open(slot("\\OBJ\\run.exe", "  ", 3, 7)), Calls{});
    // Without an object file nothing opens, whatever the path.
    EXPECT_EQ(open(slot("\\OBJ\\poster.jpg"), {}, kTour, false), Calls{});
}

TEST(OpenObject, ATourLinkStartsTheOtherTourAtItsPanoramaAndEndsThePlayer) {
    // The trailing blank in the path is dropped. Tour 3 pads to TOUR03, and the parameters are a
    // space and then the panorama number.
    EXPECT_EQ(open(slot("\\OBJ\\Tour.exe ", "Next tour", 3, 7)),
              (Calls{"stop sound", "start /tours/TOUR03/Tour.exe [ 7] in /tours/TOUR03", "end"}));
    // Two-digit numbers fill the width, so tour 12 gives TOUR12.
    EXPECT_EQ(open(slot("\\OBJ\\Tour.exe", "Far", 12, 140)),
              (Calls{"stop sound", "start /tours/TOUR12/Tour.exe [ 140] in /tours/TOUR12", "end"}));
    // A tour that cannot be started leaves the player running.
    RecordingActions failing;
    failing.starts = false;
    EXPECT_EQ(open(slot("\\OBJ\\Tour.exe", "Next tour", 3, 7), failing),
              (Calls{"stop sound", "start /tours/TOUR03/Tour.exe [ 7] in /tours/TOUR03"}));
}

TEST(OpenObject, APanoramaNumberAloneStartsTheMapProgramBesideTheTours) {
    // With tour 0 and a panorama set, the slot's own program is ignored. startMAP.exe starts from
    // the tour folder's parent with empty parameters.
    EXPECT_EQ(open(slot("\\OBJ\\Map.exe", "Map", 0, 2)),
              (Calls{"stop sound", "start /tours/startMAP.exe [] in /tours", "end"}));
}

TEST(OpenObject, AnyOtherProgramRunsWhileTheWindowHides) {
    // The program runs between hide and restore, with the tour folder as its working folder.
    // Backslashes in the stored path become path separators.
    const Calls ran = {"stop sound", "hide", "run /tours/TOUR01/OBJ/notes.exe in /tours/TOUR01", "restore"};
    EXPECT_EQ(open(slot("\\OBJ\\notes.exe")), ran);
    // The .exe ending matches in any case and trailing blanks go, but the file name keeps its
    // case.
    EXPECT_EQ(open(slot("\\OBJ\\notes.EXE ")), (Calls{"stop sound", "hide",
                                                    "run /tours/TOUR01/OBJ/notes.EXE in /tours/TOUR01", "restore"}));
    // A tour number alone is no link: the program of the slot runs.
    EXPECT_EQ(open(slot("\\OBJ\\notes.exe", "Door", 4, 0)), ran);
    // A negative tour number with a panorama is neither a link nor a map start.
    EXPECT_EQ(open(slot("\\OBJ\\notes.exe", "Door", -1, 3)), ran);
    // One that cannot start: the window comes back, nothing is said.
    RecordingActions failing;
    failing.starts = false;
    EXPECT_EQ(open(slot("\\OBJ\\notes.exe"), failing), ran);
}

// A program outside the tour's folder runs only when the viewer allows it;
// a link keeps to the other tour's folder without a question.
TEST(OpenObject, ProgramsLeavingTheTourFolderAskFirst) {
    RecordingActions refusing;
    refusing.allow = false;
    // Two `..` steps climb from TOUR01/OBJ to /tours, so the resolved path is outside. After a
    // refusal nothing else happens, not even stopping the sound.
    EXPECT_EQ(open(slot("\\OBJ\\..\\..\\bin\\tool.exe"), refusing), (Calls{"ask /tours/bin/tool.exe"}));
    // When allowed, the ask comes first and then the usual run. The working folder stays the
    // current tour's although the program lives in TOUR02.
    EXPECT_EQ(open(slot("\\..\\TOUR02\\x.exe")),
              (Calls{"ask /tours/TOUR02/x.exe", "stop sound", "hide", "run /tours/TOUR02/x.exe in /tours/TOUR01",
                     "restore"}));
    // A link's path resolves under the other tour's folder: three `..` steps from TOUR03/OBJ reach
    // /, so the question names /bin/sh.exe and the link never starts.
    EXPECT_EQ(open(slot("\\OBJ\\..\\..\\..\\bin\\sh.exe", "Link", 3, 7), refusing),
              (Calls{"ask /bin/sh.exe"}));
    // Inside: absolute-looking stored paths stay in the tour's folder.
    EXPECT_EQ(open(slot("/usr/bin/tool.exe"))[1], "hide");
    // A `..` that comes back out of a subfolder stays inside, so no question.
    EXPECT_EQ(open(slot("\\OBJ\\sub\\..\\tool.exe"))[1], "hide");
}

TEST(OpenObject, ALinkInsideTheFolderThatLeadsOutAsksToo) {
    // The process id keeps concurrent runs from sharing the folder.
    const fs::path dir = fs::temp_directory_path() / ("object_link_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "tour" / "OBJ");
    // By name the path stays inside, but the file links to /bin/sh. The question names the link's
    // own path, not its target.
    fs::create_symlink("/bin/sh", dir / "tour" / "OBJ" / "shell.exe");
    RecordingActions refusing;
    refusing.allow = false;
    EXPECT_EQ(open(slot("\\OBJ\\shell.exe"), refusing, dir / "tour"),
              (Calls{"ask " + (dir / "tour" / "OBJ" / "shell.exe").string()}));
    fs::remove_all(dir);
}

TEST(OpenObject, DispatchByEnding) {
    struct Row {
        const char* path;
        std::string call;
    };
    const Row rows[] = {
        {"\\OBJ\\movie.swf", "message FLASH MX Error: Please install ShockwaveFlash player"},
        {"\\OBJ\\MOVIE.SWF", "message FLASH MX Error: Please install ShockwaveFlash player"},
        {"\\OBJ\\clip.mpg", "video /tours/TOUR01/OBJ/clip.mpg"},
        {"\\OBJ\\clip.avi", "video /tours/TOUR01/OBJ/clip.avi"},
        {"\\OBJ\\clip.MOV", "video /tours/TOUR01/OBJ/clip.MOV"},
        {"\\OBJ\\clip.mts", "video /tours/TOUR01/OBJ/clip.mts"},
        {"\\OBJ\\clip.mkv", "video /tours/TOUR01/OBJ/clip.mkv"},
        {"\\OBJ\\clip.mp4", "video /tours/TOUR01/OBJ/clip.mp4"},
        {"\\OBJ\\clip.flv", "video /tours/TOUR01/OBJ/clip.flv"},
        {"\\OBJ\\clip.f4v", "video /tours/TOUR01/OBJ/clip.f4v"},
        {"\\OBJ\\clip.wmv", "video /tours/TOUR01/OBJ/clip.wmv"},
        {"\\OBJ\\http://example.org/", "web http://example.org/ \"Door\""},
        {"\\OBJ\\https://example.org/tour", "web https://example.org/tour \"Door\""},
        {"\\OBJ\\HTTPS://Example.org ", "web HTTPS://Example.org \"Door\""},
        {"https://example.org/", "web https://example.org/ \"Door\""},
        // An address goes to the browser whatever it ends in.
        {"\\OBJ\\https://example.org/page.htm", "web https://example.org/page.htm \"Door\""},
        {"\\OBJ\\http://example.org/film.mp4", "web http://example.org/film.mp4 \"Door\""},
        {"\\OBJ\\https://example.org/setup.exe", "web https://example.org/setup.exe \"Door\""},
        {"\\OBJ\\poster.jpg", "picture"},
        {"\\OBJ\\poster.jpeg", "picture"},
        {"\\OBJ\\notes.txt", "picture"},
        {"\\OBJ\\", "picture"},
        {"\\OBJ\\ftp://example.org/a", "picture"},
    };
    // Each row must give exactly one call; its path is printed on failure.
    for (const Row& row : rows) EXPECT_EQ(open(slot(row.path)), Calls{row.call}) << row.path;
}

TEST(OpenObject, APageBesideTheTourOpensInTheBrowserWhenItExists) {
    const fs::path dir = fs::temp_directory_path() / ("object_page_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "OBJ");
    // Real files are written because a page opens only when it exists on disk. The second file
    // checks that the ending matches in capitals too.
    std::ofstream(dir / "OBJ" / "page.htm") << "<p>page</p>";
    std::ofstream(dir / "OBJ" / "Plan.HTML") << "<p>plan</p>";
    // The name is trimmed for the title, so " Guide " becomes Guide, and the target is the full
    // file path.
    EXPECT_EQ(open(slot("\\OBJ\\page.htm", " Guide "), {}, dir),
              Calls{"web " + (dir / "OBJ" / "page.htm").string() + " \"Guide\""});
    EXPECT_EQ(open(slot("\\OBJ\\Plan.HTML", "Plan"), {}, dir),
              Calls{"web " + (dir / "OBJ" / "Plan.HTML").string() + " \"Plan\""});
    // A missing page opens nothing, not even the picture fallback.
    EXPECT_EQ(open(slot("\\OBJ\\gone.htm"), {}, dir), Calls{});
    fs::remove_all(dir);
}

TEST(ObjectOpening, ParameterWordsAndTrimming) {
    // The leading space that a tour link puts before the panorama is dropped.
    EXPECT_EQ(parameter_words(" 7"), std::vector<std::string>{"7"});
    // Tabs split words too, and runs of blanks give no empty words.
    EXPECT_EQ(parameter_words("  a\tb  "), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(parameter_words(" ").empty());
    // NULs are stripped as well as spaces, at both ends.
    EXPECT_EQ(trimmed(std::string("\0 name \0", 8)), "name");
}

}  // namespace
}  // namespace tour::player
