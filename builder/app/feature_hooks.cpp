#include "builder/app/feature_hooks.h"

#include "builder/app/builder_window.h"
#include "builder/app/check_dialog.h"
#include "builder/check/project_check.h"

namespace tour::builder {

namespace {

// "Check project": every problem of the project as it stands; a double
// click on a panorama's row selects that panorama in the window.
void open_check(BuilderWindow& window) {
    CheckDialog dialog(
        [&window] {
            check::CheckOptions options;
            options.projectFolder = window.model().project_folder();
            return check::check_project(window.model().project(), options);
        },
        &window);
    QObject::connect(&dialog, &CheckDialog::panorama_chosen, &window,
                     [&window](int panorama) { window.select_panorama(panorama); });
    dialog.exec();
}

}  // namespace

void wire_features(BuilderWindow& window) {
    // One line per dialog, as in feature_hooks.h.
    window.wire(ActionId::CheckProject, [&window] { open_check(window); });
}

}  // namespace tour::builder
