// screengrab: saves what an X display shows, for the demo and for people
// checking a tour under Xvfb. Usage: screengrab OUT.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2 || QString(argv[1]).startsWith("-")) {
        std::fputs("Usage: screengrab OUT.png\nSaves the whole screen of the display as a picture.\n",
                   argc == 2 && QString(argv[1]) == "--help" ? stdout : stderr);
        return argc == 2 && QString(argv[1]) == "--help" ? 0 : 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(argv[1])) {
        std::fprintf(stderr, "screengrab: cannot save the screen to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
