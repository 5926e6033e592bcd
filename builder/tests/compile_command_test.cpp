// `ql_ktx compile` from the command line: a saved project in, a tour that
// the player's reader accepts out; errors as one line and exit status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "package/package_reader.h"
#include "project/project_file.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;
using tour::testing::run_program;

// Panorama files are filled with the first letter of their name, so a picture's bytes show which
// file it came from ('h' for hall, 'g' for garden).
void write_bytes(const fs::path& path, std::size_t size, char fill) {
    std::ofstream(path, std::ios::binary) << std::string(size, fill);
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a fresh folder holding two 5000-byte panorama files and a project sample.spi that
// uses them with skin "Skin03". TearDown removes the whole folder.
class CompileCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/compile_cli_XXXXXX";
        // `mkdtemp` replaces the XXXXXX in `name` in place and returns it, and the path copies
        // that string.
        dir = ::mkdtemp(name);
        tour::project::TourProject project;
        for (const char* pano : {"hall.jpg", "garden.jpg"}) {
            write_bytes(dir / pano, 5000, pano[0]);
            project.add_panorama((dir / pano).string());
        }
        project.skinName.set("Skin03");
        spi = dir / "sample.spi";
        ASSERT_EQ(tour::project::ProjectWriter(project).save(spi), "");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir, spi;
};

// With no output given, Compiled_tour.EXE and Compiled_tour.spd land in the project folder, and
// both paths are printed. Reading the package back shows 2 panoramas, picture 2 starting with 'g',
// the built-in skin and a 4286-byte icon, an ELF header at the front, and the loading window
// enabled.
TEST_F(CompileCommand, CompilesIntoTheProjectFolderByDefault) {
    auto r = run_program(QL_KTX, {"compile", spi.string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const fs::path exe = dir / "Compiled_tour.EXE";
    EXPECT_NE(r.out.find(exe.string()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find((dir / "Compiled_tour.spd").string()), std::string::npos);
    tour::package::PackageReader tour;
    ASSERT_EQ(tour.open(exe), "");
    EXPECT_EQ(tour.panorama_count(), 2u);
    EXPECT_EQ(tour.picture(2).first(5000).front(), 'g');
    EXPECT_GT(tour.skin().size(), 1000u);    // the built-in skin picture
    EXPECT_EQ(tour.icon().size(), 4286u);    // the built-in icon
    EXPECT_EQ(read_text(exe).substr(0, 4), "\x7f" "ELF");  // the carried player
    EXPECT_TRUE(tour.shows_loading_window());
}

// The test expects an output name without an extension to produce mytour.exe in a folder that did
// not exist before. It also expects sound mode 1 and `--no-about` to be stored in the package
// options, and a SOUND folder beside the output.
TEST_F(CompileCommand, OutputNameAndSoundMode) {
    auto r = run_program(QL_KTX, {"compile", spi.string(), (dir / "out" / "mytour").string(),
                                  "--sound-mode", "1", "--no-about"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    tour::package::PackageReader tour;
    ASSERT_EQ(tour.open(dir / "out" / "mytour.exe"), "");
    EXPECT_EQ(tour.options().sound_mode, 1);
    EXPECT_EQ(tour.options().about_disabled, 1);
    EXPECT_TRUE(fs::is_directory(dir / "out" / "SOUND"));
}

// A missing panorama gives exit 1, a "Panorama Path Error" line, and no EXE left behind. Bad usage
// exits 2: no project, sound mode 5 outside 0..2, or an unknown option.
TEST_F(CompileCommand, ErrorsAndBadUsage) {
    fs::remove(dir / "garden.jpg");
    auto r = run_program(QL_KTX, {"compile", spi.string()});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("Panorama Path Error: File not found " + (dir / "garden.jpg").string()),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "Compiled_tour.EXE"));

    for (std::vector<std::string> args : {std::vector<std::string>{"compile"},
                                          {"compile", spi.string(), "--sound-mode", "5"},
                                          {"compile", spi.string(), "--fast"}}) {
        auto bad = run_program(QL_KTX, args);
        // `args.back()` labels which case failed.
        EXPECT_EQ(bad.exit_code, 2) << args.back();
    }
    EXPECT_EQ(run_program(QL_KTX, {"compile", (dir / "none.spi").string()}).exit_code, 1);
    EXPECT_EQ(run_program(QL_KTX, {"compile", "--help"}).exit_code, 0);
}

}  // namespace

namespace {

TEST_F(CompileCommand, CdImageCarriesTheInstallerAndTheTour) {
    auto r = run_program(QL_KTX, {"compile", spi.string(), (dir / "out" / "tour").string(), "--cd"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const fs::path image = dir / "out" / "OutputVT";
    EXPECT_NE(r.out.find((image / "autorun.exe").string()), std::string::npos) << r.out;
    EXPECT_EQ(read_text(image / "autorun.inf"), "[autorun]\r\nicon=tour.ico\r\nOpen=autorun.exe\r\n");
    EXPECT_EQ(fs::file_size(image / "tour.ico"), 4286u);
    // The installer in front of the image lists exactly the compiled files.
    auto list = run_program((image / "autorun.exe").string(), {"--list"});
    ASSERT_EQ(list.exit_code, 0) << list.err;
    for (const char* name : {"tour.exe", "tour.spd"}) {
        EXPECT_NE(list.out.find(name), std::string::npos) << list.out;
        EXPECT_NE(list.out.find(std::to_string(fs::file_size(dir / "out" / name))), std::string::npos)
            << name << "\n" << list.out;
    }
}

}  // namespace
