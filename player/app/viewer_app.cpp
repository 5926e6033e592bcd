/*
 * Runs the player from process start to the end of its main event loop. run_viewer uses the
 * arguments and the screen-saver switch to decide whether to exit early, which screen mode to use
 * and whether a title program or movie plays first. It then reads the tour on a worker thread
 * behind an optional loading window and checks the result and the skin's layout. Finally it hands
 * the prepared session to the main window and runs the application.
 */
#include "player/app/viewer_app.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/media/sdl_media.h"
#include "platform/own_file.h"
#include "platform/single_instance.h"
#include "player/app/foreign_window.h"
#include "player/app/loading_window.h"
#include "player/app/title_movie.h"
#include "player/app/viewer_window.h"
#include "player/behaviour/saver_switch.h"
#include "player/behaviour/window_layout.h"
#include "player/session/masks.h"
#include "player/session/panorama_decoder.h"
#include "player/session/start_up.h"
#include "player/session/tour_content.h"

namespace tour::player {

namespace {

// Message texts use CR LF; a Qt label breaks lines at LF.
QString message(const char* text) { return QString(text).replace("\r\n", "\n").replace('\r', '\n'); }

// Qt ends the process when it finds no display; say so plainly instead.
bool has_display() {
    // Any one of these set to a non-empty value counts as a display; QT_QPA_PLATFORM counts
    // because it can pick a platform plugin that needs neither of the other two.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// Compares the last four characters without regard to case, so "TOUR.SCR" matches; a name shorter
// than four characters never does.
bool is_screen_saver_name(const std::filesystem::path& program) {
    const std::string name = program.filename().string();
    return name.size() >= 4 && QString::fromStdString(name.substr(name.size() - 4)).toLower() == ".scr";
}

// "title.exe" in the current folder runs first, and the tour waits for it;
// without it "title.avi" there plays in a window of its own.
void run_title() {
    const QString program = QDir::current().absoluteFilePath("title.exe");
    const QString movie = QDir::current().absoluteFilePath("title.avi");
    // QProcess::execute blocks until the title program ends, which is how the tour waits for it;
    // title.exe wins when both files exist.
    if (QFile::exists(program)) QProcess::execute(program, {});
    else if (QFile::exists(movie)) play_title_movie(movie);
}

// Runs the preparation on a worker thread while the loading window, when
// wanted, keeps moving.
Preparation prepare_with_loading_window(TourSession& session, const std::filesystem::path& program,
                                        const std::vector<std::string>& args, bool window, QSize desktop,
                                        bool saver) {
    Preparation prep;
    std::unique_ptr<LoadingWindow> loading;
    if (window) {
        loading = std::make_unique<LoadingWindow>();
        loading->show();
    }
    QEventLoop loop;
    // prepare_tour runs off the GUI thread so that the loading window keeps painting; prep,
    // session and the other captures live in this frame, which outlasts the thread because of the
    // wait below.
    QThread* worker = QThread::create([&] { prep = prepare_tour(session, program, args, desktop.width(), desktop.height(), saver); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The local loop handles events until the worker's finished signal quits it.
    loop.exec();
    // finished is emitted before the thread has wholly stopped, so wait is needed before the
    // delete.
    worker->wait();
    delete worker;
    return prep;
}

}  // namespace

int run_viewer(int argc, char** argv, const std::vector<std::string>& args, const ViewerOptions& options) {
    std::vector<Mask> arrows = arrow_masks();
    std::vector<Mask> objectPictures = object_masks();

    // Only a start without arguments takes the lock; if another process holds it, this one returns
    // 0 at once, while a start with arguments always runs beside it.
    platform::SingleInstanceLock lock;
    if (args.empty() && lock.acquire(kInstanceName) == platform::SingleInstanceLock::Result::HeldElsewhere)
        return 0;

    const SaverCommand saver = parse_saver_switch(args, std::getenv("XSCREENSAVER_WINDOW"));
    // This check must come before QApplication is built on the next lines.
    if (!has_display()) {
        std::fprintf(stderr, "tourplayer: no display to show the tour on (DISPLAY is not set); "
                             "TOUR --snapshot renders a view without one\n");
        return 1;
    }
    QApplication app(argc, argv);
    if (saver.which == SaverSwitch::Configure) {
        QMessageBox::information(nullptr, kConfigureCaption, message(kConfigureMessage));
        return 0;
    }
    // This platform has no screen-saver password of its own to change.
    if (saver.which == SaverSwitch::Password) {
        QMessageBox::warning(nullptr, "Error", kPasswordLibraryMessage);
        return 0;
    }
    // Preview counts as a saver run, so it skips the title, the loading window and the resolution
    // check like Run, but gets its own screen mode.
    const bool saverRun = saver.which == SaverSwitch::Run || saver.which == SaverSwitch::Preview;
    const ScreenMode screen = saver.which == SaverSwitch::Preview ? ScreenMode::Preview
                              : saverRun                          ? ScreenMode::Saver
                                                                  : ScreenMode::Window;

    const std::filesystem::path program = platform::own_file();
    if (args.empty() && !saverRun && !is_screen_saver_name(program)) run_title();

    TourSession session;
    session.decode = decode_panorama;
    // Falls back to 1024 x 768 without a primary screen; a foreign window's size replaces the
    // desktop so that the tour is prepared for the area it will fill.
    QSize desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    if (saver.window) desktop = foreign_window_size(static_cast<WId>(saver.window));
    const Preparation prep = prepare_with_loading_window(
        session, program, args, !saverRun && loading_window_wanted(program), desktop, saverRun);
    if (!prep.read.ok()) {
        // An external-file outcome gets its own message; every other failure shows the reader's
        // message, and both exit with 1.
        if (prep.read.outcome == PackageRead::Outcome::kExternalFile)
            QMessageBox::warning(nullptr, kExternalFileCaption, message(kExternalFileError));
        else
            QMessageBox::warning(nullptr, "Error",
                                 QString::fromStdString("This tour cannot be shown: " + prep.read.message));
        return 1;
    }
    // A layout too big for the desktop ends the run with exit code 0 after the warning.
    if (!saverRun && !layout_fits_desktop(prep.layout, desktop.width(), desktop.height())) {
        QMessageBox::warning(nullptr, "Warning", message(kResolutionWarning));
        return 0;
    }

    // Decoding ahead starts only after every check has passed, so a run that ends early never
    // starts it.
    start_decoding_ahead(session, {.panoramas = options.ahead});
    // One sound output for the whole run; it opens with the first sound.
    platform::SdlMedia media;
    ViewerWindow window(session, tour_settings(session), std::move(arrows), std::move(objectPictures));
    // Set before enable_sound, which reads the mode to treat a preview differently, and before
    // start and show_for_mode.
    window.set_screen_mode(screen);
    window.enable_sound(media, program.parent_path());
    // A missing foreign window ends the run with 1 before the window's timers start.
    if (saver.window && !embed_in_foreign_window(window, static_cast<WId>(saver.window))) {
        std::fprintf(stderr, "tourplayer: there is no window %lld to show the tour in\n",
                     static_cast<long long>(saver.window));
        return 1;
    }
    window.start(prep.status);
    // A nonzero saver.window means the tour is embedded, so a saver run shows in place instead of
    // going full screen.
    window.show_for_mode(saver.window != 0);
    const int code = app.exec();
    // Stops the window's timers and the sound after the loop ends, while window and media still
    // exist.
    window.finish();
    return code;
}

}  // namespace tour::player
