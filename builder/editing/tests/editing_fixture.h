// Shared by the editing model's tests: a scratch folder with small JPEG
// pictures, and a sound output that records what was played.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "builder/editing/builder_model.h"

namespace tour::builder::testing {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A JPEG picture of the given size (a simple gradient).
void write_picture(const std::filesystem::path& file, int width, int height);
// prefix + n + suffix ("p" 3 ".jpg" gives "p3.jpg").
std::string numbered(std::string prefix, int n, const char* suffix);

void write_text(const std::filesystem::path& file, const std::string& text);
std::string read_text(const std::filesystem::path& file);

class RecordingSounds : public SoundOutput {
public:
    std::vector<Cue> played;
    std::map<Cue, int> durations;
    int stops = 0;

    void play(Cue cue) override { played.push_back(cue); }
    void stop_all() override { ++stops; }
    int duration_ms(Cue cue) const override {
        auto it = durations.find(cue);
        return it == durations.end() ? 0 : it->second;
    }
};

// A model whose folders start in `folder`, its recent list in folder/config.
struct ModelFixture {
    explicit ModelFixture(const std::filesystem::path& folder)
        : model(sounds, {folder, folder / "config" / "ql_ktx.spm"}) {}
    RecordingSounds sounds;
    BuilderModel model;
};

}  // namespace tour::builder::testing
