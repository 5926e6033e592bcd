#include "builder/app/feature_hooks.h"

#include "builder/app/builder_window.h"

namespace tour::builder {

void wire_features(BuilderWindow& window) {
    // One line per dialog, as in feature_hooks.h.
    (void)window;
}

}  // namespace tour::builder
