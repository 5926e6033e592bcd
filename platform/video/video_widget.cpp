#include "platform/video/video_widget.h"

#include <fcntl.h>
#include <mpv/client.h>
#include <unistd.h>

#include <QMetaObject>
#include <algorithm>
#include <clocale>
#include <cmath>

namespace tour::platform {

namespace {

// libmpv is called back on a thread of its own; the events are read on
// the widget's thread.
void wake_up(void* widget) {
    auto* w = static_cast<VideoWidget*>(widget);
    QMetaObject::invokeMethod(w, [w] { w->take_events(); }, Qt::QueuedConnection);
}

// libmpv (0.35) closes descriptor 0 once whenever its OpenGL / Vulkan
// output cannot start and it falls back to plain X11 drawing (as on a
// virtual display or a machine without a graphics driver), whatever holds
// that number by then. After the first movie the number is often free, and
// the next movie's own file or X connection would get it and lose it under
// it: the X library then ends the whole program. A free descriptor 0 is
// therefore taken by /dev/null before every start, so that the stray close
// only ever hits that.
void hold_descriptor_zero() {
    if (::fcntl(0, F_GETFD) != -1) return;
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd > 0) ::close(fd);  // another thread took 0 meanwhile: it is held
}

// libmpv's volume scales the sound by (volume / 100)^3; the output gain is
// a linear factor, so it enters as its cube root.
double mpv_volume(int volume, int gain) { return volume * std::cbrt(gain / 100.0); }

}  // namespace

VideoWidget::VideoWidget(QWidget* parent, Sound sound) : QWidget(parent), sound_(sound) {
    // mpv draws into this widget's X window; Qt must give it one and must
    // not paint over it.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
}

VideoWidget::~VideoWidget() { end_player(); }

void VideoWidget::end_player() {
    if (mpv_) mpv_terminate_destroy(mpv_);
    mpv_ = nullptr;
    playing_ = false;
}

bool VideoWidget::start_player() {
    if (mpv_) return true;
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    hold_descriptor_zero();
    mpv_ = mpv_create();
    if (!mpv_) return false;
    const QByteArray window = QByteArray::number(static_cast<qint64>(winId()));
    mpv_set_option_string(mpv_, "wid", window.constData());
    mpv_set_option_string(mpv_, "config", "no");
    mpv_set_option_string(mpv_, "terminal", "no");
    mpv_set_option_string(mpv_, "input-default-bindings", "no");
    mpv_set_option_string(mpv_, "input-vo-keyboard", "no");
    mpv_set_option_string(mpv_, "input-cursor", "no");
    mpv_set_option_string(mpv_, "osc", "no");
    mpv_set_option_string(mpv_, "idle", "yes");
    mpv_set_option_string(mpv_, "hwdec", "no");
    // Video outputs that draw into a given window: OpenGL where there is a
    // real graphics driver, plain X11 drawing otherwise (mpv refuses a
    // software OpenGL renderer by itself, as on a virtual display).
    mpv_set_option_string(mpv_, "vo", "gpu,x11");
    if (sound_ == Sound::None) mpv_set_option_string(mpv_, "ao", "null");
    if (sound_ == Sound::File) {
        const QByteArray file = soundFile_.toUtf8();
        mpv_set_option_string(mpv_, "ao", "pcm");
        mpv_set_option_string(mpv_, "ao-pcm-file", file.constData());
        mpv_set_option_string(mpv_, "audio-format", "s16");
    }
    double volume = mpv_volume(volume_, gain_);
    mpv_set_option(mpv_, "volume", MPV_FORMAT_DOUBLE, &volume);
    if (mpv_initialize(mpv_) < 0) {
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        return false;
    }
    mpv_set_wakeup_callback(mpv_, wake_up, this);
    return true;
}

bool VideoWidget::play(const QString& file) {
    if (playing_ || !start_player()) return false;
    const QByteArray path = file.toUtf8();
    const char* command[] = {"loadfile", path.constData(), nullptr};
    if (mpv_command_async(mpv_, 0, command) < 0) {
        end_player();
        return false;
    }
    playing_ = true;
    return true;
}

void VideoWidget::stop() {
    if (!playing_) return;
    end_player();
    Q_EMIT finished(false);
}

void VideoWidget::set_volume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    apply_volume();
}

void VideoWidget::set_output_gain(int percent) {
    const int gain = std::clamp(percent, 0, 100);
    if (gain == gain_) return;
    gain_ = gain;
    apply_volume();
}

void VideoWidget::apply_volume() {
    if (!mpv_) return;
    double v = mpv_volume(volume_, gain_);
    mpv_set_property_async(mpv_, 0, "volume", MPV_FORMAT_DOUBLE, &v);
}

void VideoWidget::record_sound(const QString& wavFile) {
    soundFile_ = wavFile;
    sound_ = Sound::File;
}

void VideoWidget::take_events() {
    while (mpv_) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE) break;
        if (event->event_id != MPV_EVENT_END_FILE || !playing_) continue;
        const auto* end = static_cast<const mpv_event_end_file*>(event->data);
        if (end->reason == MPV_END_FILE_REASON_REDIRECT) continue;
        const bool completed = end->reason == MPV_END_FILE_REASON_EOF;
        end_player();
        Q_EMIT finished(completed);
        return;
    }
}

}  // namespace tour::platform
