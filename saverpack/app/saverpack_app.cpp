/*
 * Starts the Qt application, shows the converter window with dialog-based prompts and returns the
 * event loop's exit code.
 */
#include "saverpack/app/saverpack_app.h"

#include <QApplication>

#include "saverpack/app/saverpack_window.h"
#include "widgets/prompts.h"

namespace tour::saverpack {

int run_saverpack_window(int argc, char** argv, std::span<const std::uint8_t> stub) {
    QApplication app(argc, argv);
    widgets::DialogPrompts prompts;
    SaverpackWindow window(stub, prompts);
    window.show();
    return app.exec();
}

}  // namespace tour::saverpack
