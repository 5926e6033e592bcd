/*
 * Starts a Qt application, shows a DirmendWindow whose dialogs all go through DialogPrompts, and
 * returns the event loop's exit code.
 */
#include "pathutil/app/dirmend_app.h"

#include <QApplication>

#include "pathutil/app/dirmend_window.h"
#include "widgets/prompts.h"

namespace tour::pathutil {

int run_dirmend_window(int argc, char** argv) {
    QApplication app(argc, argv);
    widgets::DialogPrompts prompts;
    DirmendWindow window(prompts);
    window.show();
    return app.exec();
}

}  // namespace tour::pathutil
