/*
 * Tests the builder model end to end on scratch folders. It covers adding, inserting, deleting,
 * changing and renaming panoramas, sounds, the text, yaw and slider boxes, and preview clicks. It
 * also covers options, saving, opening, the recent list, folder listings and compile settings.
 * Pictures are written with chosen sizes, so the panorama test and the preview scaling have known
 * numbers. ModelFixture supplies the model and a sound recorder whose played cues and durations
 * the tests read and set. The helpers set and read hot spot targets by slot numbered from 1.
 */
#include "builder/editing/builder_model.h"

#include <gtest/gtest.h>

#include <ctime>

#include "builder/editing/folder_lists.h"
#include "builder/editing/texts.h"
#include "editing_fixture.h"
#include "project/project_file.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using project::PathMode;

std::vector<std::string> names(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// A project of `count` panoramas p1.jpg .. pN.jpg (400 x 200) added through the model.
void add_panoramas(BuilderModel& model, const fs::path& folder, int count) {
    std::vector<std::string> files;
    for (int n = 1; n <= count; ++n) {
        files.push_back(numbered("p", n, ".jpg"));
        write_picture(folder / files.back(), 400, 200);
    }
    model.choose_jpeg_folder(folder);
    // An ASSERT in a void helper only returns from the helper; the calling test goes on, already
    // marked failed.
    ASSERT_TRUE(model.add_panoramas(files).empty());
    ASSERT_EQ(model.project().panoramaCount(), count);
}

void set_target(BuilderModel& model, int panorama, int slot, int target, int way_target = 0) {
    // Slots here count from 1 and hotSpots from 0; the column gets 100 + slot, and only ways[0]
    // gets a way target.
    auto& spot = model.edit_project().panorama(panorama).hotSpots[static_cast<std::size_t>(slot - 1)];
    spot.column = 100 + slot;
    spot.target = target;
    spot.ways[0].target = way_target;
}

int target_of(const BuilderModel& model, int panorama, int slot) {
    return model.project().panorama(panorama).hotSpots[static_cast<std::size_t>(slot - 1)].target;
}

int way_of(const BuilderModel& model, int panorama, int slot) {
    return model.project().panorama(panorama).hotSpots[static_cast<std::size_t>(slot - 1)].ways[0].target;
}

TEST(BuilderModelAdd, SkipsTheNonPanoramaBetweenTwoPanoramasWithAWarning) {
    ScratchFolder dir;
    write_picture(dir / "a.jpg", 400, 200);
    // The 1000 x 600 size is what fails the model's panorama test, as the expected warning names
    // only b.jpg.
    write_picture(dir / "b.jpg", 1000, 600);
    write_picture(dir / "c.jpg", 400, 200);
    ModelFixture f(dir.path());
    ASSERT_EQ(f.model.jpeg_files(), names({"a.jpg", "b.jpg", "c.jpg"}));

    Messages shown = f.model.add_panoramas(f.model.jpeg_files());

    // Names are file names without extension; adding goes on past the skipped file, so c follows
    // a.
    EXPECT_EQ(f.model.panorama_names(), names({"a", "c"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Message{MessageIcon::Warning,
                                 "Current image is not a panorama:\r\n" + (dir / "b.jpg").string(), "Warning"}));
    EXPECT_EQ(f.model.panorama_count_label(), "Pano =  2");
    // Each added panorama gets a sound row, shown as "empty" until a sound is set.
    EXPECT_EQ(f.model.sound_count_label(), "Sound =  2");
    EXPECT_EQ(f.model.sound_names(), names({"empty", "empty"}));
}

TEST(BuilderModelAdd, AFileAlreadyInTheProjectIsNotAddedAgainAndNothingIsSaid) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 1);
    // The file is named relative to the jpeg folder that add_panoramas chose.
    Messages shown = f.model.add_panoramas(names({"p1.jpg"}));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(f.model.project().panoramaCount(), 1);
}

TEST(BuilderModelAdd, MissingFilesAndOtherNamesFailSilentlyAndUndecodableFilesWarn) {
    ScratchFolder dir;
    write_text(dir / "broken.jpg", "not a picture");
    // Only its name keeps it out: its content decodes, yet no warning is expected for it.
    write_picture(dir / "photo.png", 400, 200);  // a JPEG, but not named like one
    ModelFixture f(dir.path());
    // Of the three, only broken.jpg produces a message; the missing file and the .png are skipped
    // without one.
    Messages shown = f.model.add_panoramas(names({"missing.jpg", "photo.png", "broken.jpg"}));
    EXPECT_EQ(f.model.project().panoramaCount(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Current image is not a panorama:\r\n" + (dir / "broken.jpg").string());
}

TEST(BuilderModelAdd, DroppedFilesGoThroughTheSameTest) {
    ScratchFolder dir;
    write_picture(dir / "drop" / "wide.jpeg", 400, 200);
    write_picture(dir / "drop" / "tall.jpg", 200, 400);
    ModelFixture f(dir.path());
    // wide is added; of the tall picture and the folder, only one leads to a message.
    const fs::path dropped[] = {dir / "drop" / "wide.jpeg", dir / "drop" / "tall.jpg", dir / "drop"};
    Messages shown = f.model.add_dropped_files(dropped);
    EXPECT_EQ(f.model.panorama_names(), names({"wide"}));
    EXPECT_EQ(shown.size(), 1u);
}

TEST(BuilderModelAdd, AFullProjectTakesNoFurtherPanoramaByAddOrInsert) {
    ScratchFolder dir;
    write_picture(dir / "extra.jpg", 400, 200);
    ModelFixture f(dir.path());
    // The project is filled directly through edit_project, bypassing the model's file checks, with
    // paths that need not exist.
    for (int n = 1; n <= project::kMaxPanoramas; ++n)
        ASSERT_TRUE(f.model.edit_project().add_panorama(numbered("/elsewhere/p", n, ".jpg")));
    f.model.select_panorama(1);

    // A full project makes both calls return no message and leaves the rows as they were.
    EXPECT_TRUE(f.model.add_panoramas(names({"extra.jpg"})).empty());
    EXPECT_TRUE(f.model.insert_panorama(names({"extra.jpg"})).empty());

    EXPECT_EQ(f.model.project().panoramaCount(), project::kMaxPanoramas);
    EXPECT_FALSE(f.model.project().contains_panorama((dir / "extra.jpg").string()));
    // An insert at selection 1 would have pushed p1 down, but it is still first.
    EXPECT_EQ(f.model.project().panorama(1).panoramaFile, "/elsewhere/p1.jpg");
}

TEST(BuilderModelDelete, DeletingPanorama2Of4RenumbersTheMainTargetsOnly) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 4);
    // Panorama 1 slot 1 leads to 2 with a way to 3; slots 2 and 3 lead to 3 and 4; panorama 4 slot
    // 1 leads to 2 with a way to 4.
    set_target(f.model, 1, 1, 2, 3);
    set_target(f.model, 1, 2, 3);
    set_target(f.model, 1, 3, 4);
    set_target(f.model, 4, 1, 2, 4);
    f.model.select_panorama(2);

    // Deleting 2 sets targets of 2 to 0, lowers targets above 2 by one and keeps lower targets.
    f.model.delete_panorama();

    EXPECT_EQ(f.model.panorama_names(), names({"p1", "p3", "p4"}));
    EXPECT_EQ(target_of(f.model, 1, 1), 0);  // pointed at the deleted panorama
    EXPECT_EQ(target_of(f.model, 1, 2), 2);
    EXPECT_EQ(target_of(f.model, 1, 3), 3);
    // Panorama 4's hot spot pointed at the deleted 2, so it becomes 0; way targets are not
    // renumbered, even the 4 that no longer exists.
    EXPECT_EQ(target_of(f.model, 3, 1), 0);  // the former panorama 4
    EXPECT_EQ(way_of(f.model, 1, 1), 3);     // additional ways keep their numbers
    EXPECT_EQ(way_of(f.model, 3, 1), 4);
    // The selection stays at number 2, which is now p3.
    EXPECT_EQ(f.model.selected(), 2);
    // The captions carry the selection as two digits.
    EXPECT_EQ(f.model.delete_panorama_caption(), "&Delete Pano[02]");
    EXPECT_EQ(f.model.delete_sound_caption(), "&Delete Sound[02]");
    EXPECT_EQ(f.model.panorama_count_label(), "Pano =  3");
}

TEST(BuilderModelInsert, InsertingAtPanorama2MovesTheRowsAndRaisesTheTargets) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 3);
    write_picture(dir / "new.jpg", 400, 200);
    f.model.choose_jpeg_folder(dir.path());
    // Before the insert, the targets are 1 to 2 with a way to 2, 1 to 3, and 3 to 1.
    set_target(f.model, 1, 1, 2, 2);
    set_target(f.model, 1, 2, 3);
    set_target(f.model, 3, 1, 1);
    f.model.edit_project().panorama(2).soundFile.set("/s/two.wav");
    f.model.select_panorama(2);

    // Inserting at selection 2 gives the new row number 2, and each target of 2 or more rises by
    // one, so 3 becomes 4.
    EXPECT_TRUE(f.model.insert_panorama(names({"new.jpg"})).empty());

    EXPECT_EQ(f.model.panorama_names(), names({"p1", "new", "p2", "p3"}));
    // The sound of p2 moves with its row to number 3.
    EXPECT_EQ(f.model.sound_names(), names({"empty", "empty", "two", "empty"}));
    EXPECT_EQ(target_of(f.model, 1, 1), 3);
    EXPECT_EQ(target_of(f.model, 1, 2), 4);
    // The former panorama 3 is now 4; its target 1 is below the insertion point and stays.
    EXPECT_EQ(target_of(f.model, 4, 1), 1);
    // As with deletion, way targets are not raised.
    EXPECT_EQ(way_of(f.model, 1, 1), 2);
    EXPECT_EQ(f.model.selected(), 2);

    // A file already in the project is not inserted again.
    EXPECT_TRUE(f.model.insert_panorama(names({"p3.jpg"})).empty());
    EXPECT_EQ(f.model.project().panoramaCount(), 4);
}

TEST(BuilderModelChange, AChangedRowTakesTheNewFileAndLosesItsSoundTextVideoAndYaw) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 2);
    write_picture(dir / "other.jpg", 400, 200);
    f.model.choose_jpeg_folder(dir.path());
    auto& row = f.model.edit_project().panorama(2);
    row.soundFile.set("/s/a.wav");
    row.infoText.set("text");
    row.videoFile.set("/v/a.avi");
    // Sound, text, video and yaw are all set so the test sees each one reset.
    row.initialYaw = 30;
    f.model.select_panorama(2);

    f.model.change_panorama(names({"other.jpg"}));

    const auto& changed = f.model.project().panorama(2);
    EXPECT_EQ(changed.panoramaFile, (dir / "other.jpg").string());
    // A cleared sound is stored as "#empty", not as an empty string.
    EXPECT_EQ(changed.soundFile, "#empty");
    EXPECT_TRUE(changed.infoText.empty());
    EXPECT_TRUE(changed.videoFile.empty());
    EXPECT_EQ(changed.initialYaw, 0);
    // The yaw box follows the reset row.
    EXPECT_EQ(f.model.yaw_box(), "0");
}

TEST(BuilderModelRename, RenamesTheFileAndTheRowOrRefusesAndChangesNothing) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 2);
    f.model.select_panorama(1);

    // The target exists: refused, with a message.
    Messages shown = f.model.rename_panorama("p2");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, MessageIcon::Error);
    // Messages put \r\n between the text and the path.
    EXPECT_EQ(shown[0].text, "A file of that name already exists:\r\n" + (dir / "p2.jpg").string());
    EXPECT_EQ(f.model.project().panorama(1).panoramaFile, (dir / "p1.jpg").string());
    // The refusal comes before any file is touched.
    EXPECT_TRUE(fs::exists(dir / "p1.jpg"));

    // A folder in the name: refused.
    EXPECT_EQ(f.model.rename_panorama("../p9").size(), 1u);
    EXPECT_TRUE(fs::exists(dir / "p1.jpg"));

    // A blank name does nothing.
    EXPECT_TRUE(f.model.rename_panorama("   ").empty());

    // A new name: the file and the row follow, the extension stays.
    EXPECT_TRUE(f.model.rename_panorama("  hall ").empty());
    EXPECT_FALSE(fs::exists(dir / "p1.jpg"));
    EXPECT_TRUE(fs::exists(dir / "hall.jpg"));
    EXPECT_EQ(f.model.project().panorama(1).panoramaFile, (dir / "hall.jpg").string());
    EXPECT_EQ(f.model.panorama_names(), names({"hall", "p2"}));
    // The folder list is read again after the rename.
    EXPECT_EQ(f.model.jpeg_files(), names({"hall.jpg", "p2.jpg"}));

    // The file vanished behind the builder's back: the rename fails, said so.
    fs::remove(dir / "hall.jpg");
    shown = f.model.rename_panorama("gone");
    ASSERT_EQ(shown.size(), 1u);
    // rfind from position 0 checks that the text starts with this prefix.
    EXPECT_EQ(shown[0].text.rfind("The panorama file could not be renamed:\r\n", 0), 0u);
    // When the file rename fails, the row keeps its old path.
    EXPECT_EQ(f.model.project().panorama(1).panoramaFile, (dir / "hall.jpg").string());
}

TEST(BuilderModelSounds, AWavNameIsAPanoramaSoundAndAnMp3ABackgroundSound) {
    ScratchFolder dir;
    // Minimal contents are enough for the listing; the upper-case .WAV is listed, so the extension
    // match ignores case.
    write_text(dir / "snd" / "FOUNTAIN.WAV", "RIFF");
    write_text(dir / "snd" / "music.mp3", "ID3");
    write_text(dir / "snd" / "notes.txt", "");
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 2);
    f.model.choose_sound_folder(dir / "snd");
    // notes.txt is left out of the list.
    EXPECT_EQ(f.model.sound_files(), names({"FOUNTAIN.WAV", "music.mp3"}));

    f.model.select_sound_row(0);
    f.model.add_sound("FOUNTAIN.WAV");  // no sound row selected: nothing
    EXPECT_EQ(f.model.sound_names(), names({"empty", "empty"}));

    f.model.select_sound_row(2);
    f.model.add_sound("FOUNTAIN.WAV");
    f.model.add_sound("music.mp3");
    // The .mp3 goes to the background list instead of the selected row, which keeps FOUNTAIN.
    EXPECT_EQ(f.model.sound_names(), names({"empty", "FOUNTAIN"}));
    EXPECT_EQ(f.model.project().panorama(2).soundFile, (dir / "snd" / "FOUNTAIN.WAV").string());
    EXPECT_EQ(f.model.background_names(), names({"music"}));

    // delete_sound acts on sound row 2, which is still selected.
    f.model.delete_sound();
    EXPECT_EQ(f.model.project().panorama(2).soundFile, "#empty");
    // Background rows are also numbered from 1.
    f.model.select_background(1);
    f.model.delete_background_sound();
    EXPECT_TRUE(f.model.background_names().empty());
}

TEST(BuilderModelBoxes, TextAndYawGoIntoTheSelectedPanoramaAndComeBackOnSelection) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 2);
    f.model.select_panorama(1);
    f.model.set_text_box("First line\nsecond line");
    f.model.set_yaw_box("-45");
    // apply_text stores both the text box and the yaw box.
    f.model.apply_text();
    // The box uses \n and the stored text uses \r\n; selecting the panorama converts it back.
    EXPECT_EQ(f.model.project().panorama(1).infoText, "First line\r\nsecond line");
    EXPECT_EQ(f.model.project().panorama(1).initialYaw, -45);

    f.model.select_panorama(2);
    // Panorama 2 has no text, so selecting it empties the box.
    EXPECT_EQ(f.model.text_box(), "");
    f.model.select_panorama(1);
    EXPECT_EQ(f.model.text_box(), "First line\nsecond line");
    EXPECT_EQ(f.model.yaw_box(), "-45");
}

TEST(BuilderModelBoxes, SlidersStoreTenTimesTheirPositionAndSnapBackWithoutSelection) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    // With no selected panorama, each slider returns 0 and snaps back.
    EXPECT_EQ(f.model.move_pitch_slider(5), 0);
    EXPECT_EQ(f.model.move_compass_slider(-3), 0);
    add_panoramas(f.model, dir.path(), 1);
    f.model.select_panorama(1);
    EXPECT_EQ(f.model.move_pitch_slider(-7), -7);
    EXPECT_EQ(f.model.move_compass_slider(17), 17);
    // A pitch position of 9 is held to 7 and stored as 70; compass 17 is stored as 170.
    EXPECT_EQ(f.model.move_pitch_slider(9), 7);
    EXPECT_FLOAT_EQ(f.model.project().panorama(1).pitch, 70.0f);
    EXPECT_EQ(f.model.project().panorama(1).compass, 170);
}

TEST(BuilderModelPreview, ALeftClickGivesTheYawOfTheClickedColumn) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    // The expected yaws follow round(360 * x / 840 - 180): 839 gives 179.57, which rounds to 180,
    // and 840 gives exactly 180.
    const std::pair<int, const char*> cases[] = {{0, "-180"}, {210, "-90"}, {420, "0"}, {839, "180"}, {840, "180"},
                                                 {421, "0"},  {423, "1"}};
    for (auto [x, yaw] : cases) {
        f.model.preview_left_click(x, 200);
        EXPECT_EQ(f.model.yaw_box(), yaw) << x;
    }
    f.model.set_object_on(true);
    f.model.preview_left_click(0, 200);
    // Object On blocks the left click, so the box keeps "1" from x = 423.
    EXPECT_EQ(f.model.yaw_box(), "1") << "with Object On the click places an object instead";
}

TEST(BuilderModelPreview, ARightClickOpensTheEditorOnlyWhereTheRulesAllowAHotSpot) {
    ScratchFolder dir;
    write_picture(dir / "a.jpg", 1680, 840);  // twice the preview: pixel = 2 x preview position
    ModelFixture f(dir.path());
    f.model.add_panoramas(names({"a.jpg"}));
    f.model.select_panorama(1);
    // With a single panorama, a hot spot has no other panorama to lead to, so no position is
    // allowed.
    EXPECT_FALSE(f.model.hot_spot_click(420, 210)) << "one panorama: nowhere to lead";

    write_picture(dir / "b.jpg", 800, 400);
    f.model.add_panoramas(names({"b.jpg"}));
    f.model.select_panorama(1);
    // (420, 210) maps to 420 * 1680 / 840 = 840 and 210 * 840 / 420 = 420.
    auto at = f.model.hot_spot_click(420, 210);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->panorama, 1);
    EXPECT_EQ(at->at.column, 840);
    EXPECT_EQ(at->at.row, 420);
    // image_height is that of a.jpg, the 1680 x 840 picture on the preview, not b.jpg.
    EXPECT_EQ(at->image_height, 840);

    // Rows scale by 2: y = 74 gives 148, which is refused, and y = 75 gives 150, which passes.
    EXPECT_FALSE(f.model.hot_spot_click(420, 74)) << "row 148: closer than 150 to the top";
    EXPECT_TRUE(f.model.hot_spot_click(420, 75));
    // Row 692 is 148 from the bottom of the 840-row picture.
    EXPECT_FALSE(f.model.hot_spot_click(420, 346)) << "row 692: closer than 150 to the bottom";
    EXPECT_FALSE(f.model.hot_spot_click(5, 210)) << "column 10 is not above 10";

    // 52 pixels from an existing hot spot in both directions.
    auto& spot = f.model.edit_project().panorama(1).hotSpots[0];
    spot.column = 840;
    // rowFromBottom counts up from the bottom, so 840 - 420 puts the spot at row 420, where a
    // click at (420, 210) maps.
    spot.rowFromBottom = 840 - 420;
    // (445, 235) maps to (890, 470), 50 pixels off both ways; (446, 210) maps to column 892, which
    // is 52 off and passes.
    EXPECT_FALSE(f.model.hot_spot_click(445, 235));  // 50 pixels off both ways
    EXPECT_TRUE(f.model.hot_spot_click(446, 210));   // 52 to the right
}

TEST(BuilderModelPreview, ObjectAndMoviePointClicksFollowTheirBandsAndSpacing) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    Messages shown;
    // Without a selected panorama, the object click adds a message.
    EXPECT_FALSE(f.model.object_click(100, 100, shown));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Please choose any panorama in project list.");

    write_picture(dir / "a.jpg", 1680, 840);
    f.model.add_panoramas(names({"a.jpg"}));
    f.model.select_panorama(1);
    shown.clear();
    auto object = f.model.object_click(100, 100, shown);
    ASSERT_TRUE(object);
    // The column is 100 * 1680 / 840 = 200, and the marker is offset by 5 both ways.
    EXPECT_EQ(object->at.column, 200);
    EXPECT_EQ(object->marker, (PreviewPoint{105, 105}));
    // y = 29 lies above the band's top of 30, and x = 4 lies left of the object band's start at 5.
    EXPECT_FALSE(f.model.object_click(100, 29, shown));
    EXPECT_FALSE(f.model.object_click(4, 100, shown));
    f.model.place_object(3, *object);
    EXPECT_EQ(f.model.project().panorama(1).objects[3].x, 200);
    // The object is given a file, as the object editor would, before the spacing check.
    f.model.edit_project().panorama(1).objects[3].file.set("/o/poster.jpg");  // what the object editor does
    // (110, 110) maps to (220, 220), only 20 pixels from the object at (200, 200).
    EXPECT_FALSE(f.model.object_click(110, 110, shown)) << "within 52 pixels of the object";

    // x = 1 is the movie band's left edge and y = 390 its bottom; the row is 390 * 840 / 420 =
    // 780.
    auto movie = f.model.movie_click(1, 390);
    ASSERT_TRUE(movie);
    f.model.place_movie_point(0, *movie);
    EXPECT_EQ(f.model.project().panorama(1).moviePoints[0].y, 780);
    // (10, 380) maps to (20, 760), within reach of the point at (2, 780).
    EXPECT_FALSE(f.model.movie_click(10, 380));
    // No call after the selection added a message, movie clicks included.
    EXPECT_TRUE(shown.empty());
}

TEST(BuilderModelOptions, OptionsChangeTheProjectAndTheInterfaceSoundsStartMuted) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    // The tick duration is set before the mute checks, so the zero delay can only come from
    // muting.
    f.sounds.durations[Cue::Tick] = 50;
    EXPECT_TRUE(f.model.sounds_muted());
    EXPECT_EQ(f.model.exit_delay_ms(), 0);
    // 600 is what the model stores for volume option 3; while muted, no cue plays.
    f.model.set_option(OptionList::Volume, 3);
    EXPECT_EQ(f.model.project().volume, 600);
    EXPECT_TRUE(f.sounds.played.empty());

    f.model.set_sounds_muted(false);
    // Unmuting plays the Combo cue itself.
    EXPECT_EQ(f.sounds.played, std::vector<Cue>{Cue::Combo});
    f.model.set_option(OptionList::Zoom, 2);
    f.model.set_radio_option(radio_options()[2], 3);
    f.model.set_check_option(check_options()[0], true);
    EXPECT_EQ(f.model.project().zoom, 2);
    EXPECT_EQ(f.model.project().hotSpotArrowColor, 3);
    EXPECT_EQ(f.model.project().activeVideoObject, 1);
    // List options play Combo; radio and check options play Tick.
    EXPECT_EQ(f.sounds.played, (std::vector<Cue>{Cue::Combo, Cue::Combo, Cue::Tick, Cue::Tick}));

    // The exit waits as long as the tick sound lasts, at most 2.5 s.
    EXPECT_EQ(f.model.exit_delay_ms(), 50);
    f.sounds.durations[Cue::Tick] = 4000;
    EXPECT_EQ(f.model.exit_delay_ms(), 2500);

    f.model.choose_skin(21);
    EXPECT_EQ(f.model.project().skinName, "Ovl_21");
    f.model.set_custom_skin(dir / "frame.jpg");
    // A custom skin sets the skin index to -1, and choosing a built-in skin again empties
    // customSkinFile.
    EXPECT_EQ(f.model.skin_index(), -1);
    f.model.choose_skin(3);
    EXPECT_TRUE(f.model.project().customSkinFile.empty());
}

TEST(BuilderModelFiles, TheModifiedFlagFollowsChangesSavesAndOpens) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    EXPECT_EQ(f.model.close_question(), CloseQuestion::None);
    add_panoramas(f.model, dir.path(), 2);
    // Adding panoramas marks the project modified.
    EXPECT_EQ(f.model.close_question(), CloseQuestion::SaveChanges);

    EXPECT_TRUE(f.model.save(dir / "tour", PathMode::Full).empty());
    // The default extension is appended to a name without one.
    EXPECT_TRUE(fs::exists(dir / "tour.SPI"));
    EXPECT_FALSE(f.model.modified());
    EXPECT_EQ(f.model.caption(), "New Project = " + (dir / "tour.SPI").string());

    // The new speed lives only in the model until saved; reopening brings back the saved value.
    f.model.set_option(OptionList::Speed, 5);
    EXPECT_TRUE(f.model.modified());
    EXPECT_TRUE(f.model.open(dir / "tour.SPI").empty());
    EXPECT_FALSE(f.model.modified());
    EXPECT_EQ(f.model.project().speed, 2) << "the saved speed";

    f.model.set_first_name("Castle");
    EXPECT_TRUE(f.model.modified());
    // clear_project also clears the modified flag, so closing asks no question.
    f.model.clear_project();
    EXPECT_FALSE(f.model.modified());
    EXPECT_EQ(f.model.project().panoramaCount(), 0);
}

TEST(BuilderModelFiles, ALocalSaveWritesWhatTheWriterMakesOfTheModelAndReadsBackElsewhere) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    EXPECT_EQ(f.model.save_refusal(),
              (Message{MessageIcon::Error, "Don't selected panoramic files for project", "Error"}));
    // The refused save writes no file.
    EXPECT_EQ(f.model.save(dir / "empty.spi", PathMode::Local).size(), 1u);
    EXPECT_FALSE(fs::exists(dir / "empty.spi"));

    // The panoramas sit in a QLF folder beside the project, where a local save expects them.
    add_panoramas(f.model, dir / "QLF", 2);
    ASSERT_TRUE(f.model.save(dir / "tour.spi", PathMode::Local).empty());
    const std::string saved = read_text(dir / "tour.spi");
    // The time argument only affects the first line, which the comparison skips.
    std::tm any{};
    std::string expected = project::ProjectWriter(f.model.project()).text(any);
    // The first line carries the time of writing.
    EXPECT_EQ(saved.substr(saved.find('\n')), expected.substr(expected.find('\n')));
    // A local save stores panorama paths relative to the project folder.
    EXPECT_NE(saved.find("##QL_QLF = \\QLF\\p1.jpg\r\n"), std::string::npos);

    // Moved with its folder, the project finds its panoramas in the new place.
    fs::create_directories(dir / "moved");
    fs::copy(dir / "QLF", dir / "moved" / "QLF");
    fs::copy(dir / "tour.spi", dir / "moved" / "tour.spi");
    // This fixture uses another folder, so none of the first model's folders carry over.
    ModelFixture g(dir / "elsewhere");
    EXPECT_TRUE(g.model.open(dir / "moved" / "tour.spi").empty());
    EXPECT_EQ(g.model.project().panorama(2).panoramaFile, (dir / "moved" / "QLF" / "p2.jpg").string());
    EXPECT_EQ(g.model.jpeg_folder(), dir / "moved" / "QLF");
    EXPECT_EQ(g.model.sound_folder(), dir / "moved") << "no WAV folder there";
    EXPECT_EQ(g.model.browse_folder(), dir / "moved");
    EXPECT_EQ(g.model.selected(), 1);
    // Opening shows panorama 1 on the preview.
    EXPECT_EQ(g.model.preview().file, (dir / "moved" / "QLF" / "p1.jpg").string());
}

TEST(BuilderModelFiles, AProjectThatCannotBeReadLeavesTheCurrentOneAlone) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    add_panoramas(f.model, dir.path(), 1);
    Messages shown = f.model.open(dir / "missing.spi");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(f.model.project().panoramaCount(), 1);
    // The failed open leaves the modified flag as it was.
    EXPECT_TRUE(f.model.modified());
}

TEST(BuilderModelFiles, RecentProjectsKeepTheSevenLatestMostRecentFirstAcrossRuns) {
    ScratchFolder dir;
    {
        ModelFixture f(dir.path());
        add_panoramas(f.model, dir.path(), 1);
        for (int n = 1; n <= 9; ++n)
            ASSERT_TRUE(f.model.save(dir / (numbered("t", n, ".spi")), PathMode::Full).empty());
        ASSERT_TRUE(f.model.open(dir / "t5.spi").empty());
    }
    ModelFixture g(dir.path());
    std::vector<std::string> expected;
    // Opening t5 moves it to the front, and of nine saves only seven remain, with t1 and t2
    // dropped.
    for (int n : {5, 9, 8, 7, 6, 4, 3}) expected.push_back((dir / (numbered("t", n, ".spi"))).string());
    EXPECT_EQ(g.model.recent().paths(), expected);
    EXPECT_EQ(fs::file_size(dir / "config" / "ql_ktx.spm"), 1792u);

    // The fifth entry opens; a vanished file is reported and dropped.
    EXPECT_TRUE(g.model.open_recent(4).empty());
    // Entry 4, counted from 0, is t6, which then moves to the front.
    EXPECT_EQ(g.model.project_file(), dir / "t6.spi");
    EXPECT_EQ(g.model.recent().paths().front(), (dir / "t6.spi").string());
    fs::remove(dir / "t3.spi");
    // Index 6 is t3, the last entry.
    Messages shown = g.model.open_recent(6);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The project file does not exist:\r\n" + (dir / "t3.spi").string());
    // t3 is dropped, and the project stays the one opened before.
    EXPECT_EQ(g.model.recent().paths().size(), 6u);
    EXPECT_EQ(g.model.project_file(), dir / "t6.spi");
}

TEST(BuilderModelFolders, TheCheckOfPanoramaListsOnlyPanoramaSizedPictures) {
    ScratchFolder dir;
    write_picture(dir / "big.jpg", 1000, 400);
    write_picture(dir / "small.jpg", 800, 400);
    write_picture(dir / "square.JPG", 1000, 1000);
    write_text(dir / "a.txt", "");
    ModelFixture f(dir.path());
    // square.JPG is listed, so the jpeg list ignores the case of the extension; a.txt is not
    // listed.
    EXPECT_EQ(f.model.jpeg_files(), names({"big.jpg", "small.jpg", "square.JPG"}));
    f.model.set_panorama_check(true);
    // Only the 1000 x 400 picture passes the check; 800 x 400 and the square do not.
    EXPECT_EQ(f.model.jpeg_files(), names({"big.jpg"}));
}

TEST(BuilderModelFolders, TheCustomSkinListHoldsOnlyTheTwoFrameSizes) {
    ScratchFolder dir;
    write_picture(dir / "large.jpg", 950, 650);
    write_picture(dir / "oval.jpg", 935, 625);
    write_picture(dir / "wide.jpg", 1000, 500);
    // Only the 950 x 650 and 935 x 625 sizes are listed; 1000 x 500 is not.
    EXPECT_EQ(list_custom_skins(dir.path()), names({"large.jpg", "oval.jpg"}));
}

TEST(BuilderModelCompile, TheSettingsCarryTheOutputRuleAndTheBuildersOwnOptions) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    f.model.set_sound_mode(2);
    f.model.set_about_disabled(true);
    auto settings = f.model.compile_settings(dir / "MyTour");
    // The output takes .exe for the default window size and .scr for window size option 4.
    EXPECT_EQ(settings.output, dir / "MyTour.exe");
    EXPECT_EQ(settings.sound_mode, 2);
    EXPECT_TRUE(settings.about_disabled);
    f.model.set_option(OptionList::WindowSize, 4);
    EXPECT_EQ(f.model.compile_settings(dir / "Saver").output, dir / "Saver.scr");
    // With no project saved, the default output lies in the fixture's folder.
    EXPECT_EQ(f.model.default_tour_output(), dir.path() / "Compiled_tour.SCR");
}

}  // namespace
}  // namespace tour::builder
