#include "builder/app/object_features.h"

#include <QCursor>

#include "builder/app/builder_window.h"
#include "builder/app/object_editor_dialog.h"
#include "builder/app/panorama_movie_dialog.h"
#include "builder/app/slot_chooser_dialogs.h"
#include "builder/app/title_info_dialog.h"
#include "builder/editing/texts.h"

namespace tour::builder {

namespace {

void show_all(BuilderWindow& window, const Messages& messages) {
    for (const Message& m : messages) window.prompts().show(&window, m);
}

// The object editor on slot k of the selected panorama; true once "Ok"
// stored the object.
bool edit_object(BuilderWindow& window, int k) {
    ObjectEditor editor(window.model(), window.model().selected(), k);
    ObjectEditorDialog dialog(editor, window.prompts(), PreviewLaunchers{window.startProgram}, &window);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> choose_object_slot(BuilderWindow& window, QPoint screen) {
    ObjectChooser chooser(window.model());
    ObjectChooserDialog dialog(chooser, &window);
    QObject::connect(&dialog, &SlotChooserDialog::project_changed, &window, &BuilderWindow::refresh);
    return dialog.choose_at(screen);
}

// A click with "Object On": the slot, then the object itself. The click
// places the object only once the editor stored it, so a cancelled editor
// leaves the panorama as it was.
std::optional<int> place_object(BuilderWindow& window, QPoint screen) {
    const auto k = choose_object_slot(window, screen);
    if (!k || !edit_object(window, *k)) return std::nullopt;
    return k;
}

// "Objects...": an object of the selected panorama, edited where it stands.
void add_objects(BuilderWindow& window) {
    BuilderModel& model = window.model();
    if (model.selected() < 1 || model.selected() > model.project().panoramaCount())
        return show_all(window, {{MessageIcon::Warning, std::string(texts::kChoosePanorama), std::string(texts::kWarning)}});
    if (const auto k = choose_object_slot(window, QCursor::pos())) edit_object(window, *k);
}

std::optional<int> choose_movie_slot(BuilderWindow& window, QPoint screen) {
    MovieChooser chooser(window.model());
    MovieChooserDialog dialog(chooser, &window);
    QObject::connect(&dialog, &SlotChooserDialog::project_changed, &window, &BuilderWindow::refresh);
    return dialog.choose_at(screen);
}

void edit_panorama_movie(BuilderWindow& window) {
    Messages out;
    auto editor = PanoramaMovieEditor::open(window.model(), out);
    show_all(window, out);
    if (!editor) return;
    PanoramaMovieDialog dialog(*editor, window.prompts(), &window);
    dialog.exec();
}

void edit_title_info(BuilderWindow& window) {
    TitleInfoEditor editor(window.model());
    TitleInfoDialog dialog(editor, window.prompts(), &window);
    dialog.exec();
}

}  // namespace

void wire_object_features(BuilderWindow& window) {
    window.wire(ActionId::AddObjects, [&window] { add_objects(window); });
    window.wire(ActionId::AddMultimedia, [&window] { edit_panorama_movie(window); });
    window.wire(ActionId::TitleWindow, [&window] { edit_title_info(window); });
    window.set_slot_choosers([&window](QPoint screen) { return place_object(window, screen); },
                             [&window](QPoint screen) { return choose_movie_slot(window, screen); });
}

}  // namespace tour::builder
