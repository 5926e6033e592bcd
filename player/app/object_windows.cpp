/*
 * Implements ObjectActions for one object slot with Qt dialogs and platform calls. It keeps
 * references to the viewer window, the slot and the options, plus a span over the picture bytes,
 * so all of them must stay alive while it is used. The platform calls report failure as a
 * non-empty error string, which start_program and run_program turn into false.
 */
#include "player/app/object_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "platform/display_text.h"
#include "platform/process.h"
#include "platform/web_browser.h"
#include "player/app/picture_window.h"
#include "player/app/viewer_window.h"
#include "player/behaviour/picture_panel.h"

namespace tour::player {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// A text of the tour as it is shown: trimmed, in UTF-8, with plain line
// breaks.
QString shown(const std::string& s) {
    QString out = text(platform::display_text(trimmed(s)));
    // For example, "A\r\nB" becomes "A\nB".
    out.replace("\r\n", "\n");
    return out;
}

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(rgb); }

}  // namespace

ObjectWindows::ObjectWindows(ViewerWindow& window, const ObjectSlot& slot, std::span<const std::uint8_t> picture,
                             const package::TourOptions& options)
    : window_(window), slot_(slot), picture_(picture), options_(options) {}

void ObjectWindows::show_message(const std::string& caption, const std::string& message) {
    QMessageBox::warning(&window_, text(caption), text(message));
}

bool ObjectWindows::allow_program(const std::filesystem::path& program) {
    // No is the default button, so pressing Enter declines.
    const auto answer = QMessageBox::question(
        &window_, "Start a program",
        "This tour wants to start a program outside its own folder:\n" + text(program.string()) +
            "\n\nStart it only if you trust the tour. Start it?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void ObjectWindows::stop_panorama_sound() {
    if (TourSound* sound = window_.sound()) sound->stop_panorama_sound();
}

bool ObjectWindows::start_program(const std::filesystem::path& program, const std::string& parameters,
                                  const std::filesystem::path& folder) {
    // The parameter string is split by parameter_words, and the program starts detached, without
    // waiting for it.
    return platform::start_detached(program, parameter_words(parameters), folder).empty();
}

// The player ends as its "Exit" button ends it, once the click that
// opened the object has been handled.
void ObjectWindows::end_player() {
    QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

void ObjectWindows::hide_window() {
    window_.hide();
    // Processing events lets the hide take effect before the caller goes on, for example to a
    // blocking run_program.
    QApplication::processEvents();
}

bool ObjectWindows::run_program(const std::filesystem::path& program, const std::filesystem::path& folder) {
    // Blocks until the program ends; no parameters are passed.
    return platform::run_and_wait(program, {}, folder).empty();
}

void ObjectWindows::restore_window() {
    // Shows the window again in its current mode and brings it to the front with focus.
    window_.show_for_mode();
    window_.raise();
    window_.activateWindow();
}

void ObjectWindows::open_web(const std::string& target, const std::string& title) {
    const std::string error = platform::open_in_browser(target);
    // The error is shown under the title passed in by the caller.
    if (!error.empty())
        QMessageBox::warning(&window_, text(title), "The browser could not be started: " + text(error));
}

void ObjectWindows::play_video(const std::filesystem::path& file) {
    window_.play_video(file);
    QApplication::processEvents();
}

void ObjectWindows::show_picture() {
    PictureObject object;
    object.picture = decode_object_picture(picture_);
    // A picture that decodes to a null image shows no window at all.
    if (object.picture.isNull()) return;
    object.name = shown(slot_.name);
    object.tooltip = shown(slot_.tooltip);
    object.longText = shown(slot_.longText);
    object.background = colour(object_window_colour(options_.OCL));
    // Printing is allowed only when DOP is 0, and automatic motion is on only when OJA is 1; any
    // other value turns each off.
    object.printing = options_.DOP == 0;
    object.autoMotion = options_.OJA == 1;
    const QScreen* screen = window_.screen();
    // The window gets the screen's width, or 1024 without a screen. exec blocks until the picture
    // window closes.
    PictureWindow picture(object, screen ? screen->size().width() : 1024, &window_);
    picture.exec();
}

}  // namespace tour::player
