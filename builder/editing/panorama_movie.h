// The panorama movie dialog ("Add Multimedia in Hot Spot") without its
// window: the movies of a folder and the movie of the panorama selected
// in the project list, which "Ok" sets and "Clear" empties.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "builder/editing/builder_model.h"

namespace tour::builder {

class PanoramaMovieEditor {
public:
    // The dialog on the selected panorama; nothing, with the warning in
    // `out`, when no panorama is selected.
    static std::optional<PanoramaMovieEditor> open(BuilderModel& model, Messages& out);

    int panorama() const { return panorama_; }
    // The panorama's movie as it stands (empty: none).
    const std::string& current() const;

    const std::filesystem::path& folder() const { return folder_; }
    // "Multimedia files": the folder's movies, by kind (".avi" first ...).
    const std::vector<std::string>& files() const { return files_; }
    void choose_folder(const std::filesystem::path& folder);  // becomes the browse folder
    int selected() const { return selected_; }  // -1: none
    void select(int index);

    // "Preview": the selected movie, or the refusal when none is selected.
    std::optional<std::filesystem::path> preview(Messages& out);
    // "Ok": the selected movie becomes the panorama's; nothing changes
    // when none is selected.
    Messages ok();
    // "Clear": the panorama has no movie.
    void clear();
    // "Cancel".
    void cancel();

private:
    PanoramaMovieEditor(BuilderModel& model, int panorama);
    std::optional<std::filesystem::path> selected_file() const;

    BuilderModel* model_;
    int panorama_;
    std::filesystem::path folder_;
    std::vector<std::string> files_;
    int selected_ = -1;
};

}  // namespace tour::builder
