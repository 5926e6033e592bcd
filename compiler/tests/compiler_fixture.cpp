/*
 * Provides the setup for compiler tests: file helpers, FakeResources serving fixed pseudo-random
 * bytes in place of the built-in resources, and CompilerFixture. The fixture creates a fresh
 * temporary folder, writes media files into it and fills a project that refers to them. It removes
 * the folder when destroyed. settings pins the output path, date fields and seed; compile runs
 * compile_tour on the fixture's current project; snapshot reads back everything under out.
 */
#include "compiler/tests/compiler_fixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace tour::compiler::testing {

namespace fs = std::filesystem;

// A missing file gives empty Bytes.
Bytes read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const Bytes& bytes) {
    // Parent folders are created first, which also creates the media folder on the first write.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The same seed and size always give the same bytes; each byte is the low 8 bits of one generator
// output.
Bytes pseudo_random_bytes(unsigned seed, std::size_t size) {
    std::mt19937 random(seed);
    Bytes b(size);
    for (auto& x : b) x = static_cast<std::uint8_t>(random());
    return b;
}

std::string str(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

// The click sound and icon sizes match the sizes documented on CompilerResources.
FakeResources::FakeResources()
    : player_(pseudo_random_bytes(1, 5000)),
      click_(pseudo_random_bytes(2, 8364)),
      icon_(pseudo_random_bytes(3, 4286)),
      installer_(pseudo_random_bytes(4, 3000)) {
    // The first 16 player bytes are replaced by this array and the first four click bytes by
    // "RIFF"; the rest stays pseudo-random.
    const std::uint8_t elf[] = {0x7f, 'E', 'L', 'F', 2, 1, 1, 0, 0, 0, 0, 0, 'T', 'h', 'i', 's'};
    std::copy(std::begin(elf), std::end(elf), player_.begin());
    std::copy_n("RIFF", 4, click_.begin());
    // Keys are stored in lower case because skin() lowers the name it is asked for.
    skins_["skinj00"] = pseudo_random_bytes(5, 2000);
    skins_["skinj07"] = pseudo_random_bytes(6, 2100);
    skins_["ovl_j21"] = pseudo_random_bytes(7, 2200);
}

// "Skinj07" is looked up as "skinj07"; an unknown name gives an empty span, the interface's signal
// for an absent skin.
std::span<const std::uint8_t> FakeResources::skin(std::string_view name) const {
    std::string key(name);
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = skins_.find(key);
    return it == skins_.end() ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(it->second);
}

CompilerFixture::CompilerFixture() {
    char name[] = "/tmp/compiler_test_XXXXXX";
    root = ::mkdtemp(name);
    media = root / "project";
    out = root / "out";
    fs::create_directories(out);
    // Panorama p (1 to 3) gets a picture of 3000 + 500p bytes, a sound of 900 + p bytes, yaw 30p
    // and map point (10p, 40).
    for (int p = 1; p <= 3; ++p) {
        write_file(file("room" + std::to_string(p) + ".jpg"), pseudo_random_bytes(10 + p, 3000 + 500 * p));
        write_file(file("sound" + std::to_string(p) + ".wav"), pseudo_random_bytes(20 + p, 900 + p));
        // The panorama is added before panorama(p) is used; numbering starts at 1.
        project.add_panorama(file("room" + std::to_string(p) + ".jpg").string());
        project.panorama(p).soundFile.set(file("sound" + std::to_string(p) + ".wav").string());
        project.panorama(p).initialYaw = 30 * p;
        project.panorama(p).infoText.set("Room " + std::to_string(p));
        project.panorama(p).mapPoint = project::MapPoint::at(static_cast<std::uint16_t>(10 * p), 40);
    }
    // sound3.wav is still written, but panorama 3 now refers to "#empty" instead.
    project.panorama(3).soundFile.set("#empty");
    write_file(file("music1.mp3"), pseudo_random_bytes(31, 1200));
    write_file(file("music2.mp3"), pseudo_random_bytes(32, 1300));
    project.add_background_sound(file("music1.mp3").string());
    project.add_background_sound(file("music2.mp3").string());
    write_file(file("map.jpg"), pseudo_random_bytes(33, 1700));
    project.mapImageFile.set(file("map.jpg").string());
    project.skinName.set("Skin07");

    auto& hs = project.panorama(1).hotSpots[0];
    hs.column = 500, hs.rowFromBottom = 300, hs.yaw = 15, hs.target = 2, hs.arrow = 4;
    hs.name.set("To room 2");
    hs.ways[1].name.set("room3"), hs.ways[1].target = 3, hs.ways[1].yaw = -40;
    project.panorama(1).pitch = -20.0f;
    project.panorama(1).compass = 120;
    // intro.avi is never written, so the project refers to a video that does not exist.
    project.panorama(2).videoFile.set(file("intro.avi").string());

    write_file(file("door.jpg"), pseudo_random_bytes(40, 4000));
    write_file(file("film.avi"), pseudo_random_bytes(41, 2500));
    write_file(file("next.exe"), pseudo_random_bytes(42, 100));
    auto& objects = project.panorama(2).objects;
    objects[0].file.set(file("door.jpg").string()), objects[0].name.set("Door");
    objects[0].longText.set("The front door"), objects[0].x = 100, objects[0].y = 200, objects[0].icon = 2;
    objects[3].file.set(file("film.avi").string()), objects[3].name.set("Film");
    objects[5].file.set(file("next.exe").string()), objects[5].name.set("Next tour");
    objects[5].transitionTour = 2, objects[5].transitionPanorama = 1;
    objects[6].file.set("http://www.example.com/page.html"), objects[6].name.set("Web");
    // nameless.jpg is never written either; without a name the slot is kNone and is not looked
    // for.
    objects[7].file.set(file("nameless.jpg").string());  // no name: an empty slot
    project.panorama(2).moviePoints[4] = {1, 2, 300, 400, 1};
}

CompilerFixture::~CompilerFixture() { fs::remove_all(root); }

// Fixed output path, date fields and seed keep the settings independent of the clock.
CompileSettings CompilerFixture::settings(int sound_mode) const {
    CompileSettings s;
    s.output = out / "Tour.exe";
    s.project_folder = media;
    s.sound_mode = sound_mode;
    s.today.tm_year = 2026 - 1900;
    s.today.tm_mon = 11;
    s.today.tm_mday = 6;
    s.seed = 42;
    return s;
}

// Compiles whatever `project` holds at call time, so tests change the project before calling.
CompileOutcome CompilerFixture::compile(int sound_mode) const {
    return compile_tour(project, settings(sound_mode), resources);
}

std::map<std::string, Bytes> CompilerFixture::snapshot() const {
    std::map<std::string, Bytes> files;
    // Keys are paths relative to out; folders map to empty Bytes, so they appear in the snapshot
    // too.
    for (const auto& e : fs::recursive_directory_iterator(out))
        files[fs::relative(e.path(), out).string()] = e.is_regular_file() ? read_file(e.path()) : Bytes{};
    return files;
}

}  // namespace tour::compiler::testing
