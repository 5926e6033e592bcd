// The built-in data the tour compiler carries: the player program, the
// skin pictures, the click sound, the default icon and the installer.
// The builder serves them from its embedded resources; tests pass fakes.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace tour::compiler {

class CompilerResources {
public:
    virtual ~CompilerResources() = default;
    // The player program's bytes, copied unchanged in front of every tour.
    virtual std::span<const std::uint8_t> player() const = 0;
    // A skin picture by resource name ("Skinj07"; any case); empty if absent.
    virtual std::span<const std::uint8_t> skin(std::string_view resource_name) const = 0;
    // The 8,364-byte click sound that replaces every panorama sound of a
    // tour whose sound is switched off.
    virtual std::span<const std::uint8_t> click_sound() const = 0;
    // The 4,286-byte icon used when the project has no custom icon.
    virtual std::span<const std::uint8_t> default_icon() const = 0;
    // The installer program in front of a CD/DVD image's autorun.exe.
    virtual std::span<const std::uint8_t> installer() const = 0;
};

}  // namespace tour::compiler
