// Shared by the player's window tests: the application object and where
// their screenshots are kept for a person to look at.
#pragma once
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>

namespace tour::player {

// The test program's one application, made on first use and never
// destroyed (windows held by statics may outlive main).
inline QApplication& app() {
    static int argc = 1;
    static char name[] = "player_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// Saves `shot` as player/screenshots/`name` in the build folder.
inline void keep(const QImage& shot, const char* name) {
    const QString folder = TOUR_BINARY_DIR "/player/screenshots/";
    QDir().mkpath(folder);
    shot.save(folder + name);
}

}  // namespace tour::player
