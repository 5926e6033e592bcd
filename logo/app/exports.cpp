/*
 * Two C-linkage entry points for other programs. LOGOCONV runs the logo window in an event loop,
 * creating a QApplication only when the host process has none. JPEGMAIN rejects a null path and
 * otherwise forwards every argument to the imaging library's writer.
 */
#include "logo/exports.h"

#include <QApplication>

#include "imaging/jpeg_encoder.h"
#include "logo/app/logo_window.h"
#include "widgets/prompts.h"

extern "C" {

int LOGOCONV(int /*reserved*/, int code) {
    if (code != LOGOCONV_RUN) return -1;
    // These are static because QApplication needs argc and argv to stay valid for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "logoconv";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> own;
    // A host's existing application is reused; one made here is destroyed when LOGOCONV returns
    // after exec().
    if (!QApplication::instance()) own = std::make_unique<QApplication>(argc, argv);
    tour::widgets::DialogPrompts prompts;
    tour::logo::LogoWindow window(prompts);
    window.show();
    return QApplication::exec();
}

int JPEGMAIN(const char* path, const void* pixels, int width, int height, int bitsPerPixel, int quality) {
    if (!path) return -1;
    return tour::imaging::JPEGMAIN(path, pixels, width, height, bitsPerPixel, quality);
}

}
