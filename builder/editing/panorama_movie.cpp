/*
 * Backs the panorama movie dialog without its window. open refuses when no panorama row is
 * selected; otherwise the constructor lists the movies of the model's browse folder. select,
 * choose_folder, preview, ok, clear and cancel then work on that list and on the panorama's
 * videoFile. The editor holds a pointer to the model, so the model must outlive it. choose_folder
 * also moves the model's browse folder.
 */
#include "builder/editing/panorama_movie.h"

#include "builder/editing/media_kinds.h"
#include "builder/editing/object_texts.h"
#include "builder/editing/texts.h"

namespace tour::builder {

namespace fs = std::filesystem;

std::optional<PanoramaMovieEditor> PanoramaMovieEditor::open(BuilderModel& model, Messages& out) {
    const int n = model.selected();
    // Panoramas are numbered from 1, so a selection of 0 or one past the count names no row, and
    // no editor is made.
    if (n < 1 || n > model.project().panoramaCount()) {
        out.push_back({MessageIcon::Warning, std::string(texts::kMovieNeedsPanorama), std::string(texts::kWarning)});
        return std::nullopt;
    }
    return PanoramaMovieEditor(model, n);
}

PanoramaMovieEditor::PanoramaMovieEditor(BuilderModel& model, int panorama)
    : model_(&model), panorama_(panorama), folder_(model.browse_folder()), files_(list_movie_files(folder_)) {}

const std::string& PanoramaMovieEditor::current() const {
    return model_->project().panorama(panorama_).videoFile.str();
}

void PanoramaMovieEditor::choose_folder(const fs::path& folder) {
    folder_ = folder;
    files_ = list_movie_files(folder_);
    // An old index would point into the new list, so the selection is dropped.
    selected_ = -1;
    model_->set_browse_folder(folder);
}

void PanoramaMovieEditor::select(int index) {
    // An out-of-range index is ignored and the previous selection stays.
    if (index >= 0 && index < static_cast<int>(files_.size())) selected_ = index;
}

std::optional<fs::path> PanoramaMovieEditor::selected_file() const {
    if (selected_ < 0) return std::nullopt;
    return folder_ / files_[static_cast<std::size_t>(selected_)];
}

std::optional<fs::path> PanoramaMovieEditor::preview(Messages& out) {
    auto file = selected_file();
    if (!file) {
        out.push_back({MessageIcon::Error, std::string(texts::kNoMovieSelected), std::string(texts::kError)});
        return std::nullopt;
    }
    model_->stop_sounds();
    return file;
}

Messages PanoramaMovieEditor::ok() {
    const auto file = selected_file();
    // With nothing selected, Ok returns no messages and changes nothing.
    if (!file) return {};
    project::TourProject& project = model_->edit_project();
    // When set refuses the path, the single-line rule's reason is returned as a warning and the Ok
    // cue does not play.
    if (!project.panorama(panorama_).videoFile.set(file->string()))
        return {{MessageIcon::Warning, std::string(project::refusal_reason(project::TextRule::Line)),
                 std::string(texts::kWarning)}};
    model_->play(Cue::Ok);
    return {};
}

void PanoramaMovieEditor::clear() { model_->edit_project().panorama(panorama_).videoFile.clear(); }

void PanoramaMovieEditor::cancel() { model_->play(Cue::Cancel); }

}  // namespace tour::builder
