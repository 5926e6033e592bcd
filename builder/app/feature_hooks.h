// Where other dialogs of the builder hook into its main window.
//
// Every menu item of the builder exists from the start (builder_menus.h);
// an item whose dialog is not written yet stays disabled. To bring one to
// life, write the dialog in builder/app/ and add one line to
// wire_features() in feature_hooks.cpp, for example:
//
//     window.wire(ActionId::AddMultimedia, [&window] {
//         ObjectDialog dialog(window.model(), window.prompts(), &window);
//         dialog.exec();
//     });
//
// wire() enables the item and every button that stands for it, runs the
// function when the item is chosen, and redraws the window from the model
// afterwards. A dialog changes the project through
// window.model().edit_project() (which marks the project modified), shows
// messages through window.prompts(), plays interface sounds through
// window.model().play(), previews sounds and movies through
// window.media() (the program's one media control; null in window tests),
// and finds map and object files in window.model().browse_folder().
//
// The check boxes "Object On" and "Movie On" need the slot choosers of the
// object editor: set_slot_choosers() enables them.
#pragma once

namespace tour::builder {

class BuilderWindow;

void wire_features(BuilderWindow& window);

}  // namespace tour::builder
