// A video player in a widget: libmpv decodes the file and draws it into
// this widget's own native window (the widget is its drawing surface), so
// the video follows the widget's size and place. The widget reports the
// end of the stream, whether the file ended, failed to open or was
// stopped. Each playback has a player of its own, ended with it, so that
// nothing of one file can reach the next.
//
// The video's sound goes to the desktop's sound output through libmpv's
// own software volume; the program's output gain (the gain that scales
// every other sound of the program) scales it too, as set_output_gain()
// is told.
//
//   auto* video = new VideoWidget(window);
//   connect(video, &VideoWidget::finished, ...);
//   video->play("/tours/a/hall.avi");
#pragma once
#include <QString>
#include <QWidget>

struct mpv_handle;

namespace tour::platform {

class VideoWidget : public QWidget {
    Q_OBJECT
public:
    // Where the video's sound goes: the desktop's sound output, nowhere
    // (screen-saver previews), or a WAV file (see record_sound).
    enum class Sound { Output, None, File };

    explicit VideoWidget(QWidget* parent = nullptr, Sound sound = Sound::Output);
    ~VideoWidget() override;

    // Starts playing `file`; false while another file plays or when the
    // player could not start at all (a file that cannot be played still
    // ends with `finished`).
    bool play(const QString& file);
    // Ends the playback; `finished` follows.
    void stop();
    bool playing() const { return playing_; }

    // The video's own volume, 0..100 on libmpv's scale (cubic: 50 is
    // about an eighth of the power).
    void set_volume(int percent);
    int volume() const { return volume_; }
    // The program's output gain, 0..100, a linear factor on the video's
    // sound as on every other sound of the program.
    void set_output_gain(int percent);
    int output_gain() const { return gain_; }

    // From the next play() on, the sound is written to `wavFile` (16-bit
    // WAV) instead of the sound output: where nothing could be heard.
    void record_sound(const QString& wavFile);

    // Reads libmpv's pending events (called on the widget's thread).
    void take_events();

Q_SIGNALS:
    // The playback ended: `completed` is true when the stream reached its
    // end, false when it failed or was stopped.
    void finished(bool completed);

private:
    bool start_player();
    void end_player();
    void apply_volume();

    mpv_handle* mpv_ = nullptr;
    Sound sound_;
    bool playing_ = false;
    int volume_ = 100;
    int gain_ = 100;
    QString soundFile_;
};

}  // namespace tour::platform
