// The preview area a movie plays in: the panorama movie dialog's and the
// object editor's. The video fills the area; a new preview ends the one
// before, and closing the dialog ends it (and the hold on its file).
//
// `player` plays the file in the area and is the video widget of the media
// layer unless replaced (window tests without a display record instead).
#pragma once
#include <QString>
#include <QWidget>
#include <functional>

namespace tour::platform {
class VideoWidget;
}

namespace tour::builder {

class MoviePreview : public QWidget {
    Q_OBJECT
public:
    explicit MoviePreview(QWidget* parent = nullptr);
    ~MoviePreview() override;

    // Plays `file`, ending any movie that plays.
    void play(const QString& file);
    void stop();
    // The movie last asked for (empty: none).
    const QString& file() const { return file_; }

    std::function<void(MoviePreview& area, const QString& file)> player;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void play_video(const QString& file);

    QString file_;
    platform::VideoWidget* video_ = nullptr;
};

}  // namespace tour::builder
