#include "builder/app/feature_hooks.h"

#include <memory>

#include "builder/app/builder_window.h"
#include "builder/app/check_dialog.h"
#include "builder/app/map_editor_dialog.h"
#include "builder/app/tour_map_dialog.h"
#include "builder/builtin_resources.h"
#include "builder/check/project_check.h"
#include "builder/editing/tour_map.h"
#include "platform/own_file.h"
#include "webexport/app/flash_export.h"
#include "webexport/export_settings.h"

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

// "Tour Map": the picture is chosen, then its points are clicked.
void open_tour_map(BuilderWindow& window) {
    TourMapPicker picker(window.model());
    TourMapDialog chooser(picker, window.prompts(), &window);
    if (window.beforeDialog) window.beforeDialog(chooser);
    if (chooser.exec() != QDialog::Accepted) return;
    window.refresh();  // the map label names the new map
    TourMapEditor editor(window.model(), picker.candidate());
    MapEditorDialog dialog(editor, &window);
    if (window.beforeDialog) window.beforeDialog(dialog);
    dialog.exec();
}

// "Export FLASH", "Export FLASH/Test", "Make FLASH as CD/DVD Image": the
// host page is chosen here, the export's own dialogs do the rest.
void export_for_web(BuilderWindow& window, webexport::FlashExport& exporter, bool open, bool cd_image) {
    BuilderModel& model = window.model();
    model.play(Cue::Name);
    if (auto refusal = model.save_refusal()) return window.prompts().show(&window, *refusal);
    auto page = window.prompts().choose_save_file(&window, QStringLiteral("Export FLASH"),
                                                  QStringLiteral("HTML page (*.html *.htm)"),
                                                  model.project_folder() / "index.html");
    if (!page) return;
    if (page->extension() != ".html" && page->extension() != ".htm") *page += ".html";
    webexport::FlashExportCommand command;
    command.project_folder = model.project_folder();
    command.target = page->parent_path();
    command.html_name = page->filename().string();
    command.open_when_done = open;
    command.cd_image = cd_image;
    command.settings_file = webexport::settings_file_for(platform::own_file());
    // The options dialog may set the panoramas' map coordinates.
    project::TourProject edited = model.project();
    exporter.ExportFlashTour(&window, edited, command);
    if (!(edited == model.project())) model.edit_project() = edited;
}

}  // namespace

void wire_features(BuilderWindow& window) {
    // One line per dialog, as in feature_hooks.h.
    window.wire(ActionId::CheckProject, [&window] { open_check(window); });
    window.wire(ActionId::TourMap, [&window] { open_tour_map(window); });
    window.wire(ActionId::RemoveMap, [&window] { remove_map(window.model()); });

    auto web = std::make_shared<webexport::FlashExport>(
        [](std::string_view name) { return BuiltinResources().web_file(name); });
    window.wire(ActionId::ExportFlash, [&window, web] { export_for_web(window, *web, false, false); });
    window.wire(ActionId::ExportFlashTest, [&window, web] { export_for_web(window, *web, true, false); });
    window.wire(ActionId::ExportFlashCd, [&window, web] { export_for_web(window, *web, false, true); });
}

}  // namespace tour::builder
