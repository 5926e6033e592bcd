#include "setup/app/setup_app.h"

#include <QApplication>
#include <iostream>

#include "setup/app/setup_prompts.h"
#include "setup/app/setup_window.h"
#include "setup/package_reader.h"

namespace tour::setup {

int run_setup_window(int argc, char** argv, const std::filesystem::path& own_file) {
    QApplication app(argc, argv);
    DialogPrompts prompts;
    PackageReader package(own_file);
    if (!package.ok()) {
        std::cerr << "tourinstall: " << package.problem() << '\n';
        prompts.show_error(nullptr, QString::fromUtf8(kHeaderDamaged));
        return 1;
    }
    // "Run It" looks for the tour beside the installer, on its medium.
    SetupWindow window(package, own_file.parent_path(), prompts);
    window.exec();
    return 0;
}

}  // namespace tour::setup
