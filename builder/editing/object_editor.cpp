/*
 * Keeps the object editor's working copy of one object slot. The constructor loads the slot's
 * fields into the boxes, picks the folder and selects the slot's file in it. select_file,
 * set_path_box and add_html_link keep the selection, the picture and the caption in step with the
 * path box. play and ok read the trimmed path box, and only ok writes the seven fields back into
 * the project. Every button handler calls click() before anything else.
 */
#include "builder/editing/object_editor.h"

#include <algorithm>
#include <system_error>

#include "builder/editing/object_texts.h"
#include "builder/editing/texts.h"
#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "project/stored_path.h"

namespace tour::builder {

namespace fs = std::filesystem;
using project::TourObject;

namespace {

// CR LF pairs as the boxes show them.
std::string box_text(std::string_view stored) {
    // A '\r' is dropped only when a '\n' follows it, so "a\r\nb" becomes "a\nb" while a lone '\r'
    // stays.
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')) out += stored[i];
    return out;
}

Message warning(std::string_view text) { return {MessageIcon::Warning, std::string(text), std::string(texts::kWarning)}; }

// The part of a path after its last separator, without its extension.
std::string name_without_extension(std::string_view path) {
    std::string name(project::file_name_part(path));
    // The dot > 0 test keeps a name that begins with a dot whole: ".hidden" stays ".hidden", while
    // "pano.jpg" gives "pano".
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

bool is_folder(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder yield false instead of
    // throwing. An empty path is never a folder.
    return !folder.empty() && fs::is_directory(folder, ec);
}

}  // namespace

// The slot is clamped so that it always indexes a real slot: 12 becomes the last slot and -1
// becomes 0. The panorama number is used as given.
ObjectEditor::ObjectEditor(BuilderModel& model, int panorama, int slot)
    : model_(model), panorama_(panorama), slot_(std::clamp(slot, 0, project::kObjectSlots - 1)),
      caption_(texts::kPreviewCaption) {
    const TourObject& object =
        model_.project().panorama(panorama_).objects[static_cast<std::size_t>(slot_)];
    path_ = object.file.str();
    name_ = object.name.str();
    text_ = box_text(object.text.str());
    mainText_ = box_text(object.longText.str());
    tour_ = object.transitionTour;
    panoramaLink_ = object.transitionPanorama;
    icon_ = object.icon;

    // A file of the slot shows in its own folder, chosen in the list.
    const fs::path file = object.empty() || project::is_web_link(path_)
                              ? fs::path()
                              : project::native_path(path_, model_.project_folder());
    // An empty slot or a web address leaves `file` empty, and so does its parent, so the browse
    // folder is used.
    folder_ = is_folder(file.parent_path()) ? file.parent_path() : model_.browse_folder();
    files_ = list_object_files(folder_);
    // The match uses the file name alone, and a file past the capped list is not found, leaving
    // nothing selected.
    const auto listed = std::find(files_.begin(), files_.end(), file.filename().string());
    if (!file.empty() && listed != files_.end()) {
        selected_ = static_cast<int>(listed - files_.begin());
        // kind() reads path_, which was loaded from the slot above.
        if (kind() == ObjectKind::Picture) show_picture(file);
    }
}

void ObjectEditor::choose_folder(const fs::path& folder) {
    click();
    folder_ = folder;
    files_ = list_object_files(folder_);
    // The list selection is cleared, but the path box keeps its text.
    selected_ = -1;
    model_.set_browse_folder(folder);
}

void ObjectEditor::select_file(int index) {
    if (index < 0 || index >= static_cast<int>(files_.size())) return;
    model_.stop_sounds();
    selected_ = index;
    const fs::path file = folder_ / files_[static_cast<std::size_t>(index)];
    path_ = file.string();
    // The old picture and caption are cleared first, so a file that is not a picture leaves the
    // preview empty with the plain caption.
    picture_.reset();
    caption_ = texts::kPreviewCaption;
    if (kind() == ObjectKind::Picture) show_picture(file);
}

void ObjectEditor::show_picture(const fs::path& file) {
    std::vector<std::uint8_t> bytes;
    std::optional<imaging::PixelImage> decoded;
    // The file is decoded only when its bytes were read. An unreadable file leaves `decoded` empty
    // and falls into the refusal below.
    if (imaging::read_file_bytes(file, bytes)) decoded = imaging::decode_picture(bytes, {32, false});
    // Both sides must reach kSmallestObjectPicture, so 120 x 99 is refused. On refusal only the
    // caption changes, and picture_ keeps whatever it held.
    if (!decoded || decoded->width < kSmallestObjectPicture || decoded->height < kSmallestObjectPicture) {
        caption_ = texts::kBadPicture;
        return;
    }
    picture_ = std::move(decoded);
}

void ObjectEditor::set_path_box(std::string_view text) {
    path_ = text;
    // A typed path is no longer the file chosen in the list.
    if (selected_ >= 0 && (folder_ / files_[static_cast<std::size_t>(selected_)]).string() != path_) {
        selected_ = -1;
        picture_.reset();
        caption_ = texts::kPreviewCaption;
    }
}

std::string ObjectEditor::trimmed_path() const { return std::string(project::trim_text(path_)); }

void ObjectEditor::add_the_name() {
    click();
    const std::string name = name_without_extension(trimmed_path());
    // An empty result leaves the title as it was. A longer name is cut to the width of the name
    // field of a default TourObject.
    if (!name.empty()) name_ = project::cut_to_width(name, TourObject{}.name.kWidth);
}

void ObjectEditor::add_html_link() {
    click();
    selected_ = -1;
    picture_.reset();
    caption_ = texts::kPreviewCaption;
    path_ = texts::kLinkStart;
}

std::vector<std::string> ObjectEditor::tour_entries() {
    std::vector<std::string> entries{"No tour"};
    // The position in the list is the tour number: 7 gives "TOUR07", 10 gives "TOUR10", and
    // position 0 is "No tour".
    for (int n = 1; n <= kTransitionTours; ++n) entries.push_back((n < 10 ? "TOUR0" : "TOUR") + std::to_string(n));
    return entries;
}

std::vector<std::string> ObjectEditor::panorama_entries() {
    std::vector<std::string> entries{"No panorama"};
    for (int n = 1; n <= project::kMaxPanoramas; ++n) entries.push_back("Panorama " + std::to_string(n));
    return entries;
}

void ObjectEditor::set_transition_tour(int position) {
    // Position 0 means no tour. Any position outside 0..kTransitionTours is ignored, and the value
    // is kept.
    if (position >= 0 && position <= kTransitionTours) tour_ = position;
}

void ObjectEditor::set_transition_panorama(int position) {
    if (position >= 0 && position <= project::kMaxPanoramas) panoramaLink_ = position;
}

std::string ObjectEditor::transition_note() const {
    if (!transition_used()) return "Only programs (.exe) use the transition.";
    if (tour_ > 0 && panoramaLink_ > 0)
        return "Starts the program in ../" + tour_entries()[static_cast<std::size_t>(std::min(tour_, kTransitionTours))] +
               " at its panorama " + std::to_string(panoramaLink_) + ", and ends this tour.";
    if (tour_ == 0 && panoramaLink_ > 0) return "Starts the map program ../startMAP, and ends this tour.";
    // Reached when there is no panorama link, including a tour chosen alone.
    return "Starts the program and waits until it ends.";
}

void ObjectEditor::choose_icon(int k) {
    if (k >= 0 && k < kObjectIcons) icon_ = k;
}

PlayOutcome ObjectEditor::play() {
    click();
    const std::string path = trimmed_path();
    if (path.empty()) return {{warning(texts::kChooseObjectFile)}, {}};
    model_.stop_sounds();
    // A file of a project saved with local paths lies inside the project's folder.
    const std::string file = project::is_web_link(path) ? path : project::native_path(path, model_.project_folder()).string();
    // The kind comes from the trimmed box text, not from the resolved file.
    switch (object_kind(path)) {
        case ObjectKind::Flash:
            // No Flash player exists on today's systems.
            return {{{MessageIcon::Error, std::string(texts::kFlashMissing), std::string(texts::kFlashCaption)}}, {}};
        case ObjectKind::Video: return {{}, {PreviewKind::Movie, file}};
        case ObjectKind::Program: return {{}, {PreviewKind::Program, file}};
        case ObjectKind::WebPage:
        case ObjectKind::WebLink: return {{}, {PreviewKind::WebPage, file}};
        case ObjectKind::Picture:
        case ObjectKind::None: break;
    }
    // A picture or an unknown kind returns no message and no preview. A picture was already shown
    // when it was chosen.
    return {};
}

Messages ObjectEditor::ok() {
    click();
    // The checks run in this order: no panoramas, then an empty path, then an empty title. Only
    // the first failure is reported.
    if (model_.project().panoramaCount() == 0)
        return {{MessageIcon::Error, std::string(texts::kNoPanoramas), std::string(texts::kError)}};
    const std::string path = trimmed_path();
    if (path.empty()) return {warning(texts::kChooseObjectFile)};
    if (project::trim_text(name_).empty()) return {warning(texts::kAddObjectName)};

    // The slot is edited as a copy, so a refused field leaves the project untouched. The single
    // write is the assignment through edit_project below.
    TourObject object = model_.project().panorama(panorama_).objects[static_cast<std::size_t>(slot_)];
    // The project file keeps these between "|" separators.
    if (!object.file.set(path) || !object.name.set(project::trim_text(name_)))
        return {warning(project::refusal_reason(project::TextRule::Field))};
    if (!object.text.set(project::trim_text(text_)) || !object.longText.set(project::trim_text(mainText_)))
        return {warning(project::refusal_reason(project::TextRule::FieldLines))};
    object.transitionTour = tour_;
    object.transitionPanorama = panoramaLink_;
    object.icon = icon_;
    model_.edit_project().panorama(panorama_).objects[static_cast<std::size_t>(slot_)] = object;
    return {};
}

// Nothing was written before ok(), so cancelling only plays the click.
void ObjectEditor::cancel() { click(); }

}  // namespace tour::builder
