// The builder's main window without the window: the one tour project and
// everything the window shows besides it (the two folder lists, the
// selection, the text and yaw boxes, the sliders, the preview, the recent
// projects, the builder's own options), and every editing command. The Qt
// window only shows this state and forwards input, so every rule of the
// window is tested here without a screen.
//
// Commands return the message boxes to show, in order; they play their
// interface sounds themselves (through SoundOutput, unless muted).
//
// The model keeps a modified flag: every command that changes the project
// sets it, saving and opening clear it, and the window asks to save before
// a changed project is closed.
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builder/editing/feedback.h"
#include "builder/editing/option_lists.h"
#include "builder/editing/preview_geometry.h"
#include "compiler/tour_compiler.h"
#include "project/recent_projects.h"
#include "project/tour_project.h"

namespace tour::builder {

struct BuilderSetup {
    std::filesystem::path start_folder;  // the folder current at start-up
    std::filesystem::path recent_file;   // where the recent-project list is kept
};

// The picture the preview shows (and the hot spot tools work on).
struct PreviewPicture {
    std::string file;
    int width = 0;
    int height = 0;
    bool empty() const { return file.empty(); }
};

// Where a right click on the preview puts a new hot spot.
struct HotSpotPlacement {
    int panorama = 0;
    project::PlacedPoint at;  // pixel of the panorama picture, row from the top
    int image_width = 0;
    int image_height = 0;
};

// An accepted click for an object or a movie point: the pixel of the
// panorama picture, and the marker position on the preview.
struct PointPlacement {
    project::PlacedPoint at;
    PreviewPoint marker;
};

// What closing the project (exit, New, Open) has to ask first.
enum class CloseQuestion {
    SaveChanges,  // the project changed since it was last saved or opened
    None,
};

class BuilderModel {
public:
    BuilderModel(SoundOutput& sounds, BuilderSetup setup);

    // ---- The project -------------------------------------------------
    const project::TourProject& project() const { return project_; }
    // For editors that change the project in place: marks it modified.
    project::TourProject& edit_project();
    bool modified() const { return modified_; }
    // The file the project was last read from or written to (empty: none).
    const std::filesystem::path& project_file() const { return projectFile_; }
    // The folder relative project paths are taken in.
    std::filesystem::path project_folder() const;
    // "New Project = " + the project file, or the program's caption.
    std::string caption() const;

    // ---- Folder lists ------------------------------------------------
    const std::filesystem::path& jpeg_folder() const { return jpegFolder_; }
    const std::filesystem::path& sound_folder() const { return soundFolder_; }
    // The folder the map and object editors start browsing in.
    const std::filesystem::path& browse_folder() const { return browseFolder_; }
    void set_browse_folder(const std::filesystem::path& folder) { browseFolder_ = folder; }
    const std::vector<std::string>& jpeg_files() const { return jpegFiles_; }
    const std::vector<std::string>& sound_files() const { return soundFiles_; }
    void choose_jpeg_folder(const std::filesystem::path& folder);
    void choose_sound_folder(const std::filesystem::path& folder);
    void reload_folder_lists();
    // "Set a check of panorama": only panorama-sized pictures are listed.
    bool panorama_check() const { return panoramaCheck_; }
    void set_panorama_check(bool on);

    // ---- Lists of the project ----------------------------------------
    std::vector<std::string> panorama_names() const;   // display names
    std::vector<std::string> sound_names() const;      // "empty" or display names
    std::vector<std::string> background_names() const;
    std::string panorama_count_label() const;  // "Pano =  3"
    std::string sound_count_label() const;     // "Sound =  3"
    std::string delete_panorama_caption() const;  // "&Delete Pano[02]"
    std::string delete_sound_caption() const;     // "&Delete Sound[02]"

    // ---- Selection, boxes and sliders --------------------------------
    int selected() const { return selected_; }  // 1-based; 0 none
    // Shows panorama n: preview, text and yaw boxes, sliders, sound row.
    Messages select_panorama(int n);
    // Shows the selected panorama again after an editor changed it.
    void refresh_selection();
    int selected_sound_row() const { return selectedSound_; }
    void select_sound_row(int n);
    int selected_background() const { return selectedBackground_; }
    void select_background(int n);

    // The text box (line breaks as "\n") and the yaw box, as typed.
    const std::string& text_box() const { return textBox_; }
    const std::string& yaw_box() const { return yawBox_; }
    void set_text_box(std::string_view text) { textBox_ = text; }
    void set_yaw_box(std::string_view text) { yawBox_ = text; }
    // "<< text": the boxes into the selected panorama's text and start yaw.
    void apply_text();

    int pitch_slider() const { return pitchSlider_; }
    int compass_slider() const { return compassSlider_; }
    // Moves a slider (pitch -7..7, compass -17..17): the selected panorama
    // stores 10 x the position. Returns where the slider is now (0 when no
    // panorama is selected: the slider snaps back).
    int move_pitch_slider(int position);
    int move_compass_slider(int position);

    const PreviewPicture& preview() const { return preview_; }

    // ---- Panorama commands -------------------------------------------
    // The panorama test of a file: nothing and no message when it does not
    // exist or is not named .jpg/.jpeg; the warning when it is not a
    // panorama (or not a picture at all). A decoded picture becomes the
    // preview. Returns whether the file may become a project panorama.
    bool panorama_test(const std::filesystem::path& file, Messages& out);

    // One file of the JPEG list for "Add": false when the project is full
    // (the caller stops then). Loops with progress call this.
    bool add_one_panorama(std::string_view name, Messages& out);
    // " Add current JPEG panorama to a project ": every name, in order.
    Messages add_panoramas(std::span<const std::string> names);
    // "Add all panoramas to the project".
    Messages add_all_panoramas();
    // Finishes a run of add_one_panorama(): the counts, the boxes, the new
    // selection (the last panorama added) and the sound.
    void finish_adding(int added);
    // "Change current panorama in the project" with the one selected name.
    Messages change_panorama(std::span<const std::string> selected_names);
    // "Insert pano to a project": the selected name becomes the selected row.
    Messages insert_panorama(std::span<const std::string> selected_names);
    // " Delete current JPEG project panorama ".
    void delete_panorama();
    // "Rename pano in a project": the file on disk and the project row.
    Messages rename_panorama(std::string_view new_name);
    // A name dropped on the window: the panorama test and add, one by one.
    Messages add_dropped_files(std::span<const std::filesystem::path> files);

    // ---- Sounds --------------------------------------------------------
    // " Add current sound file to a project ": a WAV becomes the sound of
    // the selected sound row; any other sound a background sound.
    void add_sound(std::string_view name);
    // " Delete current project audio file ".
    void delete_sound();
    // The background list's "&Delete ".
    void delete_background_sound();

    // ---- Options of the project --------------------------------------
    void set_option(OptionList list, int item);
    void set_radio_option(const RadioOption& option, int item);
    void set_check_option(const CheckOption& option, bool on);
    // The window's check boxes ("Not use sound", "Show hot spot in a tour",
    // "Set OFF of a first loading dialog", "Set a compass On/Off").
    void set_flag(std::int32_t project::TourProject::*field, bool on);
    // The name fields; false when the text is refused (a line break).
    bool set_first_name(std::string_view text);
    bool set_second_name(std::string_view text);
    bool set_tour_title(std::string_view text);
    // The skin list: skin 0..33, or -1 while a custom skin is chosen.
    int skin_index() const;
    void choose_skin(int n);
    void set_custom_skin(const std::filesystem::path& file);
    void clear_custom_skin();
    void set_custom_icon(const std::filesystem::path& file);
    // "Panoramas in external file".
    void set_panoramas_external(bool on);

    // ---- The builder's own options (not saved with the project) -------
    int sound_mode() const { return soundMode_; }  // "&Options of compilation": 0, 1, 2
    void set_sound_mode(int mode);
    bool about_disabled() const { return aboutDisabled_; }
    void set_about_disabled(bool on);
    bool tooltips() const { return tooltips_; }
    void set_tooltips(bool on);
    bool sounds_muted() const { return soundsMuted_; }
    void set_sounds_muted(bool muted);
    void play(Cue cue);
    // "Stop of the sound playing": every sound stops.
    void stop_sounds() { sounds_.stop_all(); }

    // ---- Clicks on the preview ----------------------------------------
    bool object_on() const { return objectOn_; }
    bool movie_on() const { return movieOn_; }
    void set_object_on(bool on);  // clears "Movie On"
    void set_movie_on(bool on);   // clears "Object On"
    // A left click with neither box ticked: the yaw box shows the yaw of
    // the clicked column.
    void preview_left_click(int x, int y);
    // A right click: where the hot spot editor places a new hot spot, or
    // nothing when the placement rules refuse the click.
    std::optional<HotSpotPlacement> hot_spot_click(int x, int y) const;
    // A left click with "Object On" / "Movie On": the placement, or nothing
    // (a refused click; `out` receives the warning when no panorama is
    // selected). The slot chooser then names the slot to fill.
    std::optional<PointPlacement> object_click(int x, int y, Messages& out) const;
    std::optional<PointPlacement> movie_click(int x, int y) const;
    void place_object(int slot, const PointPlacement& placement);
    void place_movie_point(int slot, const PointPlacement& placement);

    // ---- Files --------------------------------------------------------
    // New Project: the cleared project.
    void clear_project();
    // The refusal of both save commands for a project without panoramas.
    std::optional<Message> save_refusal() const;
    // The warning shown before "&Save Local Project As...".
    static Message local_save_warning();
    // Writes the project in `mode`; ".SPI" is added to a name without an
    // extension. On success: recent list, caption, modified flag cleared.
    Messages save(const std::filesystem::path& file, project::PathMode mode);
    // Reads a project; a file that cannot be read leaves the current
    // project as it was. The folder lists show the project's folder (for a
    // LOCAL project its QLF and WAV folders, when they exist).
    Messages open(const std::filesystem::path& file);
    const project::RecentProjects& recent() const { return recent_; }
    // Recent project `index` (0 = most recent); a file that no longer
    // exists is reported and leaves the list.
    Messages open_recent(int index);
    // Writes the recent-project list; empty on success, otherwise the reason.
    std::string save_recent_list() const;
    // What has to be asked before the project is closed.
    CloseQuestion close_question() const;
    // How long the exit waits for its tick sound: the sound's length, at
    // most 2500 ms, and 0 while sounds are muted.
    int exit_delay_ms() const;

    // ---- Compiling ----------------------------------------------------
    // The tour program proposed in the save dialog.
    std::filesystem::path default_tour_output() const;
    // The compile of the current project into `chosen` (its extension
    // completed by the output name rule), dated today.
    compiler::CompileSettings compile_settings(const std::filesystem::path& chosen) const;

private:
    void changed() { modified_ = true; }
    void after_read_or_write(const std::filesystem::path& file);
    void show_row(int n, Messages& out);
    void set_folders(const std::filesystem::path& folder);
    void show_local_folders();
    std::string path_in(const std::filesystem::path& folder, std::string_view name) const;
    project::PanoramaItem* selected_row();
    // The selected panorama when the preview shows its picture.
    const project::PanoramaItem* shown_row() const;

    SoundOutput& sounds_;
    BuilderSetup setup_;
    project::TourProject project_;
    bool modified_ = false;
    std::filesystem::path projectFile_;
    std::filesystem::path projectFolder_;

    std::filesystem::path jpegFolder_, soundFolder_, browseFolder_;
    std::vector<std::string> jpegFiles_, soundFiles_;
    bool panoramaCheck_ = false;

    int selected_ = 0;
    int selectedSound_ = 0;
    int selectedBackground_ = 0;
    std::string textBox_, yawBox_;
    int pitchSlider_ = 0, compassSlider_ = 0;
    PreviewPicture preview_;

    project::RecentProjects recent_;
    int soundMode_ = 0;
    bool aboutDisabled_ = false;
    bool tooltips_ = true;
    bool soundsMuted_ = true;
    bool objectOn_ = false, movieOn_ = false;
};

}  // namespace tour::builder
