/*
 * Tests how files are classed as objects, the command lists that preview a sound, the sorted movie
 * and object folder lists, and ObjectEditor, which edits one object slot of one panorama.
 * ObjectFixture builds a model with two panoramas and a browse folder of sample files. The editor
 * is opened on the model, a panorama number and a slot number. Each test drives it through its
 * setters, then calls ok(), cancel() or play(). The results are read back from the project slot,
 * from the returned messages, and from the fixture's sound stop count and cue list.
 */
#include "builder/editing/object_editor.h"

#include <gtest/gtest.h>

#include "builder/editing/object_texts.h"
#include "editing_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

TEST(ObjectKind, ComesFromTheLowerCasedEndingOrTheAddress) {
    const std::pair<const char*, ObjectKind> cases[] = {
        {"/o/hall.jpg", ObjectKind::Picture},        {"/o/HALL.JPEG", ObjectKind::Picture},
        {"/o/clip.avi", ObjectKind::Video},          {"/o/clip.MKV", ObjectKind::Video},
        {"/o/clip.mts", ObjectKind::Video},          {"/o/clip.f4v", ObjectKind::Video},
        {"/o/intro.swf", ObjectKind::Flash},         {"/o/page.htm", ObjectKind::WebPage},
        {"/o/viewer.exe", ObjectKind::Program},      {"http://example.org/", ObjectKind::WebLink},
        {"https://example.org/a.jpg", ObjectKind::WebLink}, {"HTTPS://EXAMPLE.ORG", ObjectKind::WebLink},
        {"http://", ObjectKind::WebLink},            {"/o/page.html", ObjectKind::None},
        {"/o/notes.txt", ObjectKind::None},          {"", ObjectKind::None},
        {"/o/https://x.jpg", ObjectKind::Picture},
    };
    // The path is streamed into each check, so a failing case names its input.
    for (auto [path, kind] : cases) EXPECT_EQ(object_kind(path), kind) << path;
    EXPECT_TRUE(is_object_file_name("a.Exe"));
    // A web address is not an object file name, even when it ends in ".htm".
    EXPECT_FALSE(is_object_file_name("https://example.org/a.htm"));
}

// Every list first stops and closes whatever is open. Only then is the file opened, always under
// the alias MP3, with the device type taken from the file's ending.
TEST(SoundPreview, OpensTheFileAsTheDeviceItsEndingNamesUnderTheAliasMp3) {
    using V = std::vector<std::string>;
    // An mp3 gets the Mpegvideo type and a volume command that carries the given number, 800, as
    // it stands.
    EXPECT_EQ(sound_preview_commands("/s/bg.MP3", 800),
              (V{"Stop  All", "Close All", "Open \"/s/bg.MP3\" Type Mpegvideo Alias MP3", "setaudio MP3 volume to 800",
                 "play MP3"}));
    EXPECT_EQ(sound_preview_commands("/s/hall.wav", 800),
              (V{"Stop  All", "Close All", "Open \"/s/hall.wav\" Type Waveaudio Alias MP3", "play MP3"}))
        << "a wave sound gets no volume command";
    EXPECT_EQ(sound_preview_commands("/s/tune.mid", 200),
              (V{"Stop  All", "Close All", "Open \"/s/tune.mid\" Type sequencer Alias MP3", "play MP3"}));
    // What cannot be opened only stops what plays.
    EXPECT_EQ(sound_preview_commands("/s/voice.ogg", 800), (V{"Stop  All", "Close All"}));
    // The path goes inside double quotes in the Open command. A name that holds a quote therefore
    // gets only the two stop commands, like an ending with no device.
    EXPECT_EQ(sound_preview_commands("/s/a \"quoted\" name.wav", 800), (V{"Stop  All", "Close All"}));
}

// Movies come grouped by ending in the order avi, mpg, mts, mp4, mkv, and sorted by name within
// each group. Endings match without case, so "c.AVI" follows "a.avi". The object list sorts every
// object file by name and leaves out "notes.txt" and "x.html".
TEST(FolderLists, MoviesAreListedKindByKindAndObjectsByName) {
    ScratchFolder dir;
    for (const char* name : {"b.mpg", "a.avi", "c.AVI", "z.mkv", "d.mp4", "notes.txt", "e.mts", "hall.jpg",
                             "page.htm", "tool.exe", "intro.swf", "x.html"})
        write_text(dir / name, "x");
    EXPECT_EQ(list_movie_files(dir.path()),
              (std::vector<std::string>{"a.avi", "c.AVI", "b.mpg", "e.mts", "d.mp4", "z.mkv"}));
    EXPECT_EQ(list_object_files(dir.path()),
              (std::vector<std::string>{"a.avi", "b.mpg", "c.AVI", "d.mp4", "e.mts", "hall.jpg", "intro.swf",
                                        "page.htm", "tool.exe", "z.mkv"}));
}

// A model with two panoramas, panorama 1 selected, its browse folder
// holding a picture, a small picture, a movie, a Flash movie, a page and a
// program.
struct ObjectFixture : ModelFixture {
    // The picture sizes are chosen on purpose: castle.jpg at 320 pixels wide is shown, while
    // stamp.jpg at 60 wide is refused by the preview. readme.txt is there to show that the
    // editor's list skips it.
    explicit ObjectFixture(const fs::path& folder) : ModelFixture(folder), objects(folder / "OBJ") {
        model.edit_project().add_panorama("/t/p1.jpg");
        model.edit_project().add_panorama("/t/p2.jpg");
        // The editors in these tests all work on panorama 1, the one selected here, and slot()
        // reads that same panorama.
        model.select_panorama(1);
        write_picture(objects / "castle.jpg", 320, 200);
        write_picture(objects / "stamp.jpg", 60, 200);
        for (const char* name : {"clip.avi", "intro.swf", "page.htm", "viewer.exe", "readme.txt"})
            write_text(objects / name, "x");
        model.set_browse_folder(objects);
        // Sounds are unmuted here, and the tests then count the stops and cues that follow.
        model.set_sounds_muted(false);
    }
    // Gives the position of `name` in the editor's file list. A name that is not listed gives the
    // list's size, not -1.
    int index_of(const ObjectEditor& editor, const std::string& name) const {
        const auto& files = editor.files();
        return static_cast<int>(std::find(files.begin(), files.end(), name) - files.begin());
    }
    // Reads object slot k of panorama 1 straight from the project, to check what ok() stored or
    // left untouched.
    const project::TourObject& slot(int k) const { return model.project().panorama(1).objects[std::size_t(k)]; }
    fs::path objects;
};

TEST(ObjectEditor, ListsTheObjectsOfTheBrowseFolderAndShowsAChosenPicture) {
    ScratchFolder dir;
    ObjectFixture f(dir.path());
    // Opens slot 3 of panorama 1. The slot is empty, so no file starts out selected.
    ObjectEditor editor(f.model, 1, 3);
    EXPECT_EQ(editor.files(),
              (std::vector<std::string>{"castle.jpg", "clip.avi", "intro.swf", "page.htm", "stamp.jpg", "viewer.exe"}));
    EXPECT_EQ(editor.selected_file(), -1);

    // The stop count is taken before the choice, so exactly one more stop can be seen.
    const int stops = f.sounds.stops;
    editor.select_file(f.index_of(editor, "castle.jpg"));
    EXPECT_EQ(f.sounds.stops, stops + 1) << "choosing a file stops what plays";
    // Choosing from the list fills the path box with the file's full path inside the browse
    // folder.
    EXPECT_EQ(editor.path_box(), (f.objects / "castle.jpg").string());
    ASSERT_NE(editor.picture(), nullptr);
    EXPECT_EQ(editor.picture()->width, 320);
    EXPECT_EQ(editor.picture()->height, 200);
    EXPECT_EQ(editor.preview_caption(), "Object");

    // Narrower than 100 pixels: refused in the caption.
    editor.select_file(f.index_of(editor, "stamp.jpg"));
    EXPECT_EQ(editor.picture(), nullptr);
    EXPECT_EQ(editor.preview_caption(), "Bad format (or size) of the image");
    // A movie shows no picture, and the caption is back.
    editor.select_file(f.index_of(editor, "clip.avi"));
    EXPECT_EQ(editor.picture(), nullptr);
    EXPECT_EQ(editor.preview_caption(), "Object");
    EXPECT_EQ(editor.kind(), ObjectKind::Video);

    // Another folder becomes the browse folder of the map and object editors.
    write_text(dir / "more" / "film.mov", "x");
    // choose_folder relists the files and also moves the model's browse folder, which the map
    // picker reads too.
    editor.choose_folder(dir / "more");
    EXPECT_EQ(editor.files(), std::vector<std::string>{"film.mov"});
    EXPECT_EQ(f.model.browse_folder(), dir / "more");
}

TEST(ObjectEditor, OkStoresTheSevenFieldsTrimmedAndKeepsThePlacement) {
    ScratchFolder dir;
    ObjectFixture f(dir.path());
    // markerX and x are placement fields set outside the editor, and ok() has to leave them as
    // they were.
    f.model.edit_project().panorama(1).objects[2].markerX = 300;
    f.model.edit_project().panorama(1).objects[2].x = 1234;
    ObjectEditor editor(f.model, 1, 2);
    editor.select_file(f.index_of(editor, "castle.jpg"));
    editor.set_name_box("  The castle  ");
    editor.set_text_box(" Seen from the river ");
    // The box uses "\n" between lines. The stored long text uses "\r\n" instead, and a reopened
    // editor shows "\n" again.
    editor.set_main_text_box("Built in 1310.\nRebuilt in 1620.");
    editor.set_transition_tour(3);
    editor.set_transition_panorama(7);
    editor.choose_icon(11);
    // ok() returns its refusals. An empty list means the fields were written to the slot and the
    // model was marked modified.
    EXPECT_TRUE(editor.ok().empty());

    const auto& object = f.slot(2);
    EXPECT_EQ(object.file, (f.objects / "castle.jpg").string());
    EXPECT_EQ(object.name, "The castle");
    EXPECT_EQ(object.text, "Seen from the river");
    EXPECT_EQ(object.longText, "Built in 1310.\r\nRebuilt in 1620.");
    EXPECT_EQ(object.transitionTour, 3);
    EXPECT_EQ(object.transitionPanorama, 7);
    EXPECT_EQ(object.icon, 11);
    EXPECT_EQ(object.markerX, 300);
    EXPECT_EQ(object.x, 1234);
    EXPECT_TRUE(f.model.modified());

    // Opened again, the editor shows what was stored, its file chosen in its folder.
    f.model.set_browse_folder(dir.path());
    ObjectEditor again(f.model, 1, 2);
    EXPECT_EQ(again.folder(), f.objects);
    EXPECT_EQ(again.selected_file(), f.index_of(again, "castle.jpg"));
    ASSERT_NE(again.picture(), nullptr);
    EXPECT_EQ(again.main_text_box(), "Built in 1310.\nRebuilt in 1620.");
    EXPECT_EQ(again.icon(), 11);
}

TEST(ObjectEditor, OkRefusesWhatCannotBecomeAnObject) {
    ScratchFolder dir;
    ObjectFixture f(dir.path());
    // A copy of slot 0 taken before any attempt. Every refusal and the cancel are compared against
    // it.
    const project::TourObject before = f.slot(0);
    const Message choose{MessageIcon::Warning, "Choose the name of a file in a list of objects.", "Warning"};
    const Message name{MessageIcon::Warning, "Please add object a name.", "Warning"};

    ObjectEditor editor(f.model, 1, 0);
    // With nothing chosen, the file is checked before the name, so only the file warning comes
    // back.
    EXPECT_EQ(editor.ok(), Messages{choose});
    editor.set_path_box("   ");
    editor.set_name_box("Hall");
    EXPECT_EQ(editor.ok(), Messages{choose}) << "a path of blanks is no path";
    editor.select_file(f.index_of(editor, "clip.avi"));
    editor.set_name_box("    ");
    EXPECT_EQ(editor.ok(), Messages{name}) << "a title of blanks is no title";
    // A "|" in the title, and later in the text, is refused with exactly one message; its wording
    // is not checked.
    editor.set_name_box("A|B");
    ASSERT_EQ(editor.ok().size(), 1u);
    editor.set_name_box("Film");
    editor.set_text_box("left|right");
    ASSERT_EQ(editor.ok().size(), 1u);
    EXPECT_EQ(f.slot(0), before) << "a refusal stores nothing";

    // A second model to which no panoramas are added. Even with a file and a name, ok() answers
    // with the Error about missing panoramas.
    ModelFixture empty(dir / "empty");
    empty.model.edit_project().panorama(1).objects[0].file.set("/o/x.avi");
    ObjectEditor nothing(empty.model, 1, 0);
    nothing.set_name_box("X");
    EXPECT_EQ(nothing.ok(), (Messages{{MessageIcon::Error, "Don't selected panoramic files for project", "Error"}}));

    // Cancel stores nothing either.
    ObjectEditor cancelled(f.model, 1, 0);
    // Index 0 is the first listed file, castle.jpg.
    cancelled.select_file(0);
    cancelled.set_name_box("Kept out");
    cancelled.cancel();
    EXPECT_EQ(f.slot(0), before);
}

TEST(ObjectEditor, AWebLinkStartsAsHttpAndIsAcceptedAsItStands) {
    ScratchFolder dir;
    ObjectFixture f(dir.path());
    ObjectEditor editor(f.model, 1, 4);
    editor.select_file(f.index_of(editor, "castle.jpg"));
    editor.add_html_link();
    EXPECT_EQ(editor.path_box(), "http://");
    EXPECT_EQ(editor.selected_file(), -1);
    EXPECT_EQ(editor.picture(), nullptr);
    editor.set_name_box("Home page");
    EXPECT_TRUE(editor.ok().empty());
    EXPECT_EQ(f.slot(4).file, "http://");

    // A secure address is a web link like any other.
    ObjectEditor secure(f.model, 1, 5);
    secure.set_path_box("https://example.org/tour/");
    EXPECT_EQ(secure.kind(), ObjectKind::WebLink);
    secure.set_name_box("Secure");
    EXPECT_TRUE(secure.ok().empty());
    EXPECT_EQ(f.slot(5).file, "https://example.org/tour/");
}

TEST(ObjectEditor, AddTheNameTakesTheFileNameWithoutItsExtension) {
    ScratchFolder dir;
    ObjectFixture f(dir.path());
    ObjectEditor editor(f.model, 1, 0);
    // Only the last extension is cut off, so the inner ".v2" stays in the name.
    editor.set_path_box("/o/Grand hall.v2.jpg");
    editor.add_the_name();
    EXPECT_EQ(editor.name_box(), "Grand hall.v2");
    // A 60-character stem is longer than a title may be.
    editor.set_path_box("/o/" + std::string(60, 'n') + ".avi");
    editor.add_the_name();
    EXPECT_EQ(editor.name_box(), std::string(40, 'n')) << "cut to the 40 characters of a title";
}

TEST(ObjectEditor, PlayPreviewsByKindAfterTheClickAndAStop) {
    ScratchFolder dir;
    ObjectFixture f(dir.path());
    ObjectEditor editor(f.model, 1, 0);
    // The cue list is cleared, so only the cues of this play() show.
    f.sounds.played.clear();
    const PlayOutcome none = editor.play();
    EXPECT_EQ(none.messages,
              (Messages{{MessageIcon::Warning, "Choose the name of a file in a list of objects.", "Warning"}}));
    // Even with nothing chosen, play() plays the Tick cue before the warning.
    EXPECT_EQ(f.sounds.played, std::vector<Cue>{Cue::Tick}) << "every button clicks first";

    // A picture gives the kind None with no message, yet it still stops whatever is playing.
    const std::pair<const char*, PreviewKind> cases[] = {
        {"clip.avi", PreviewKind::Movie}, {"page.htm", PreviewKind::WebPage},
        {"viewer.exe", PreviewKind::Program}, {"castle.jpg", PreviewKind::None}};
    for (auto [name, kind] : cases) {
        editor.select_file(f.index_of(editor, name));
        const int stops = f.sounds.stops;
        const PlayOutcome outcome = editor.play();
        EXPECT_TRUE(outcome.messages.empty()) << name;
        EXPECT_EQ(outcome.request.kind, kind) << name;
        if (kind != PreviewKind::None) {
            EXPECT_EQ(outcome.request.target, (f.objects / name).string());
        }
        EXPECT_EQ(f.sounds.stops, stops + 1) << "a preview stops what plays: " << name;
    }
    editor.set_path_box("https://example.org/");
    EXPECT_EQ(editor.play().request.kind, PreviewKind::WebPage);
    EXPECT_EQ(editor.play().request.target, "https://example.org/");
    // A local project's path is opened inside the project's folder.
    editor.set_path_box("OBJ\\clip.avi");
    EXPECT_EQ(editor.play().request.target, (f.model.project_folder() / "OBJ" / "clip.avi").string());

    // No Flash player exists: the message instead.
    editor.select_file(f.index_of(editor, "intro.swf"));
    // The .swf file gets an Error message and a request of kind None.
    const PlayOutcome flash = editor.play();
    EXPECT_EQ(flash.messages,
              (Messages{{MessageIcon::Error, "Please install ShockwaveFlash player", "FLASH MX Error"}}));
    EXPECT_EQ(flash.request.kind, PreviewKind::None);
}

TEST(ObjectEditor, TransitionListsAreTourAndPanoramaNumbersThatOnlyProgramsUse) {
    // Index 0 is "No tour". Every other entry is "TOUR" with a two-digit number, so tour 3 reads
    // "TOUR03".
    const auto tours = ObjectEditor::tour_entries();
    ASSERT_EQ(tours.size(), 100u);
    EXPECT_EQ(tours[0], "No tour");
    EXPECT_EQ(tours[3], "TOUR03");
    EXPECT_EQ(tours[99], "TOUR99");
    const auto panoramas = ObjectEditor::panorama_entries();
    // Entry n reads "Panorama n".
    ASSERT_EQ(panoramas.size(), 201u);
    EXPECT_EQ(panoramas[7], "Panorama 7");

    ScratchFolder dir;
    ObjectFixture f(dir.path());
    ObjectEditor editor(f.model, 1, 0);
    // Values outside the lists (tour 100, panorama -1, icon 15) are all read back as 0. Icon 11
    // was accepted in the storing test.
    editor.set_transition_tour(100);
    editor.set_transition_panorama(-1);
    editor.choose_icon(15);
    EXPECT_EQ(editor.transition_tour(), 0);
    EXPECT_EQ(editor.transition_panorama(), 0);
    EXPECT_EQ(editor.icon(), 0);
    editor.select_file(f.index_of(editor, "clip.avi"));
    // A transition counts only for a program, not for a movie.
    EXPECT_FALSE(editor.transition_used());
    editor.select_file(f.index_of(editor, "viewer.exe"));
    EXPECT_TRUE(editor.transition_used());
    editor.set_transition_tour(3);
    editor.set_transition_panorama(7);
    EXPECT_EQ(editor.transition_note(), "Starts the program in ../TOUR03 at its panorama 7, and ends this tour.");
    editor.set_transition_tour(0);
    // With tour 0, the note names ../startMAP in place of a numbered tour folder.
    EXPECT_EQ(editor.transition_note(), "Starts the map program ../startMAP, and ends this tour.");
}

}  // namespace
}  // namespace tour::builder
