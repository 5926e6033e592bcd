/*
 * Plays a movie in a modal dialog whose only content is a video widget filling it edge to edge;
 * exec blocks the caller until the dialog closes.
 */
#include "player/app/title_movie.h"

#include <QDialog>
#include <QVBoxLayout>

#include "platform/video/video_widget.h"

namespace tour::player {

void play_title_movie(const QString& file) {
    QDialog window;
    window.setObjectName("titleMovie");
    window.setWindowTitle("Virtual Tour");
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* video = new platform::VideoWidget(&window);
    layout->addWidget(video);
    window.resize(568, 320);
    // The stream's end accepts the dialog, which ends exec.
    QObject::connect(video, &platform::VideoWidget::finished, &window, &QDialog::accept);
    window.show();
    video->play(file);
    window.exec();
}

}  // namespace tour::player
