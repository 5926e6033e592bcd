// A project folder with small media files, fake built-in resources, and a
// project that uses them: the ground the compiler tests stand on.
#pragma once
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "compiler/compiler_resources.h"
#include "compiler/tour_compiler.h"
#include "project/tour_project.h"

namespace tour::compiler::testing {

using Bytes = std::vector<std::uint8_t>;

Bytes read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const Bytes& bytes);
Bytes pseudo_random_bytes(unsigned seed, std::size_t size);
std::string str(std::span<const std::uint8_t> s);

class FakeResources : public CompilerResources {
public:
    FakeResources();
    std::span<const std::uint8_t> player() const override { return player_; }
    std::span<const std::uint8_t> skin(std::string_view name) const override;
    std::span<const std::uint8_t> click_sound() const override { return click_; }
    std::span<const std::uint8_t> default_icon() const override { return icon_; }
    std::span<const std::uint8_t> installer() const override { return installer_; }

    Bytes player_, click_, icon_, installer_;
    std::map<std::string, Bytes> skins_;  // lower-case names
};

// A temporary folder "project" with three panoramas, their sounds, two
// background sounds, a map, object files and an output folder "out".
class CompilerFixture {
public:
    CompilerFixture();
    ~CompilerFixture();

    std::filesystem::path root, media, out;
    project::TourProject project;
    FakeResources resources;

    std::filesystem::path file(const std::string& name) const { return media / name; }
    CompileSettings settings(int sound_mode = 0) const;
    CompileOutcome compile(int sound_mode = 0) const;
    // Every file below `out`, with its bytes.
    std::map<std::string, Bytes> snapshot() const;
};

}  // namespace tour::compiler::testing
