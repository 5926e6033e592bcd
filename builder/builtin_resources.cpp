/*
 * Answers each compiler resource request from embedded data: the player from the carried programs,
 * the artwork from the assets by name, and the installer only in builds that define
 * TOUR_HAS_INSTALLER.
 */
#include "builder/builtin_resources.h"

#include "assets/assets.h"
#include "builder/carried_programs.h"
#include "webexport/viewer_files.h"
#ifdef TOUR_HAS_INSTALLER
#include "builder_installer.h"
#endif

namespace tour::builder {

std::span<const std::uint8_t> BuiltinResources::player() const { return carried_program(kTourPlayer); }

std::span<const std::uint8_t> BuiltinResources::skin(std::string_view name) const {
    return assets::find(name);
}

std::span<const std::uint8_t> BuiltinResources::click_sound() const { return assets::find("MOUSE"); }

std::span<const std::uint8_t> BuiltinResources::default_icon() const { return assets::find("MICO"); }

std::span<const std::uint8_t> BuiltinResources::installer() const {
#ifdef TOUR_HAS_INSTALLER
    return builder_installer::find("SETUP");
#else
    return {};
#endif
}

std::span<const std::uint8_t> BuiltinResources::web_file(std::string_view name) const {
    // "SETUP" is answered by installer(), so it is empty when no installer is built in; other
    // names try the viewer files first, then the artwork.
    if (name == "SETUP") return installer();
    if (auto bytes = webexport::viewer_file(name); !bytes.empty()) return bytes;
    return assets::find(name);
}

}  // namespace tour::builder
