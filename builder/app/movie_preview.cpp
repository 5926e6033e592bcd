/*
 * Plays one movie at a time in a black-filled area, creating a new platform::VideoWidget for each
 * play and deleting it on stop. play first stops any movie, records the file, then calls the
 * replaceable player, which by default is play_video.
 */
#include "builder/app/movie_preview.h"

#include <QPalette>

#include "platform/video/video_widget.h"

namespace tour::builder {

MoviePreview::MoviePreview(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    player = [this](MoviePreview&, const QString& file) { play_video(file); };
}

MoviePreview::~MoviePreview() { stop(); }

void MoviePreview::play(const QString& file) {
    stop();
    file_ = file;
    // file_ is set even when player is empty, so file() still reports the request.
    if (player) player(*this, file);
}

void MoviePreview::stop() {
    // Each movie gets a player of its own: the widget goes with the movie.
    delete video_;
    video_ = nullptr;
}

void MoviePreview::play_video(const QString& file) {
    video_ = new platform::VideoWidget(this);
    video_->setGeometry(rect());
    video_->show();
    video_->play(file);
}

void MoviePreview::resizeEvent(QResizeEvent*) {
    // The video keeps covering the whole area as it resizes.
    if (video_) video_->setGeometry(rect());
}

}  // namespace tour::builder
