// The object editor's part of the builder window: "Objects..." (the object
// chooser, then the editor of the chosen slot), the slot choosers behind
// "Object On" and "Movie On", "Add Multimedia in the hot spot" and "Title
// window".
#pragma once

namespace tour::builder {

class BuilderWindow;

void wire_object_features(BuilderWindow& window);

}  // namespace tour::builder
