// The compiler's built-in data as the builder carries it: the player from
// the carried programs, the skins, click sound and icon from the artwork
// resources, and the installer embedded at build time.
#pragma once
#include "compiler/compiler_resources.h"

namespace tour::builder {

class BuiltinResources : public compiler::CompilerResources {
public:
    std::span<const std::uint8_t> player() const override;
    std::span<const std::uint8_t> skin(std::string_view resource_name) const override;
    std::span<const std::uint8_t> click_sound() const override;
    std::span<const std::uint8_t> default_icon() const override;
    std::span<const std::uint8_t> installer() const override;

    // The files the web export copies: the viewer ("viewer.js",
    // "viewer.css"), the installer ("SETUP") and the artwork by name.
    std::span<const std::uint8_t> web_file(std::string_view name) const;
};

}  // namespace tour::builder
