// The object editor without its dialog: one object slot of one panorama
// as the author edits it. The file list of a folder, the path box (a file
// chosen in the list or a typed web address), the picture a ".jpg" shows,
// the title, tooltip and main text boxes, the transition lists and the
// icon. Nothing reaches the project before "Ok"; "Cancel" leaves it as it
// was.
//
// Every button plays the click sound first; choosing a file and every
// preview first stop whatever sound plays.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/editing/builder_model.h"
#include "builder/editing/media_kinds.h"
#include "imaging/pixel_image.h"

namespace tour::builder {

inline constexpr int kObjectIcons = 15;         // "object0" .. "object14"
inline constexpr int kTransitionTours = 99;     // "TOUR01" .. "TOUR99" beside the tour's folder
inline constexpr int kSmallestObjectPicture = 100;  // pictures below 100 x 100 are refused

// What "Play" asks the window to show.
enum class PreviewKind {
    None,     // nothing to show (a picture shows itself when chosen)
    Movie,    // the movie in the editor's preview area
    WebPage,  // the page or address in the desktop's browser
    Program,  // the program started in a window of its own
};

struct PreviewRequest {
    PreviewKind kind = PreviewKind::None;
    std::string target;  // the file or the address
};

struct PlayOutcome {
    Messages messages;  // a refusal, or what a preview that cannot be shown says
    PreviewRequest request;
};

class ObjectEditor {
public:
    // Opens object `slot` (0..9) of panorama `panorama` (1-based). The
    // folder is the one the slot's file lies in when that exists, else the
    // model's browse folder.
    ObjectEditor(BuilderModel& model, int panorama, int slot);

    int panorama() const { return panorama_; }
    int slot() const { return slot_; }

    // ---- The folder and its file list ----------------------------------
    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<std::string>& files() const { return files_; }
    // "Browse": the folder's object files; it becomes the browse folder.
    void choose_folder(const std::filesystem::path& folder);
    int selected_file() const { return selected_; }  // -1: none
    // A file of the list: sounds stop, its path fills the path box and a
    // picture is decoded for the preview.
    void select_file(int index);

    // ---- The preview area ----------------------------------------------
    // The chosen picture (32 bits per pixel, top row first), or nothing.
    const imaging::PixelImage* picture() const { return picture_ ? &*picture_ : nullptr; }
    // "Object", or the refusal of a picture that is too small or broken.
    const std::string& preview_caption() const { return caption_; }

    // ---- The boxes -------------------------------------------------------
    // Texts as the boxes show them: line breaks as "\n".
    const std::string& path_box() const { return path_; }
    const std::string& name_box() const { return name_; }
    const std::string& text_box() const { return text_; }
    const std::string& main_text_box() const { return mainText_; }
    void set_path_box(std::string_view text);
    void set_name_box(std::string_view text) { name_ = text; }
    void set_text_box(std::string_view text) { text_ = text; }
    void set_main_text_box(std::string_view text) { mainText_ = text; }
    ObjectKind kind() const { return object_kind(trimmed_path()); }

    // "Add the Name": the file name without its extension becomes the title.
    void add_the_name();
    // "Add Html link": the path box becomes "http://" to be completed.
    void add_html_link();

    // ---- Transition and icon ---------------------------------------------
    // The lists, by position: "No tour", "TOUR01" .. "TOUR99"; "No
    // panorama", "Panorama 1" .. "Panorama 200".
    static std::vector<std::string> tour_entries();
    static std::vector<std::string> panorama_entries();
    int transition_tour() const { return tour_; }
    int transition_panorama() const { return panoramaLink_; }
    void set_transition_tour(int position);
    void set_transition_panorama(int position);
    // Only programs use them: what starting this object does.
    bool transition_used() const { return kind() == ObjectKind::Program; }
    std::string transition_note() const;
    int icon() const { return icon_; }
    void choose_icon(int k);  // 0..14

    // ---- Buttons -----------------------------------------------------------
    // "Play": the preview for the path box's kind.
    PlayOutcome play();
    // "Ok": the refusal to show, or nothing once the seven fields are
    // stored (the dialog then closes).
    Messages ok();
    // "Cancel".
    void cancel();

private:
    std::string trimmed_path() const;
    void show_picture(const std::filesystem::path& file);
    void click() { model_.play(Cue::Tick); }

    BuilderModel& model_;
    int panorama_;
    int slot_;
    std::filesystem::path folder_;
    std::vector<std::string> files_;
    int selected_ = -1;
    std::optional<imaging::PixelImage> picture_;
    std::string caption_;
    std::string path_, name_, text_, mainText_;
    int tour_ = 0, panoramaLink_ = 0, icon_ = 0;
};

}  // namespace tour::builder
