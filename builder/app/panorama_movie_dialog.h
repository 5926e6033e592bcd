// "Add Multimedia in Hot Spot": the movies of a folder, the panorama's
// movie as it stands, a preview area, and "Preview", "Ok", "Clear",
// "Cancel". A thin shell over PanoramaMovieEditor.
#pragma once
#include <QDialog>

#include "builder/editing/panorama_movie.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tour::builder {

class BuilderPrompts;
class MoviePreview;

class PanoramaMovieDialog : public QDialog {
    Q_OBJECT
public:
    PanoramaMovieDialog(PanoramaMovieEditor& editor, BuilderPrompts& prompts, QWidget* parent = nullptr);

    // The controls, for the window tests.
    QPushButton* browse_button() const { return browse_; }
    QListWidget* file_list() const { return files_; }
    QLabel* current_movie() const { return current_; }
    MoviePreview* movie() const { return movie_; }
    QPushButton* preview_button() const { return preview_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* clear_button() const { return clear_; }
    QPushButton* cancel_button() const { return cancel_; }

private:
    void show_files();

    PanoramaMovieEditor& editor_;
    BuilderPrompts& prompts_;
    QPushButton* browse_ = nullptr;
    QLabel* folder_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* current_ = nullptr;
    MoviePreview* movie_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace tour::builder
