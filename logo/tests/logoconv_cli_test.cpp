// logoconv run as a program, and its library's exports called by name.
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "imaging/decode_picture.h"
#include "imaging/jpeg_encoder.h"
#include "logo/logo_transform.h"
#include "test_logo.h"
#include "tests/run_program.h"

namespace tour::logo {
namespace {

using namespace testing;
using tour::testing::run_program;
namespace fs = std::filesystem;

// Each test gets its own folder under the system temp directory, created in SetUp and removed with
// everything in it by TearDown.
class LogoconvCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of parallel test processes and of
        // separate tests apart.
        dir_ = fs::temp_directory_path() / ("logoconv_cli_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Reads a whole file as bytes, so that outputs can be compared byte for byte.
    static std::vector<std::uint8_t> slurp(const fs::path& file) {
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // The stream is a temporary, so it is closed and the file is complete before the next
    // statement runs the program.
    void put(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    fs::path dir_;
};

// A 1000x1000 logo becomes a 6279x649 strip. The target is given without an extension; the program
// adds ".jpg" and prints the path it wrote.
TEST_F(LogoconvCommand, ConvertsALogoIntoTheStrip) {
    put(dir_ / "logo.jpg", jpeg_of(make_logo()));
    auto r = run_program(LOGOCONV, {(dir_ / "logo.jpg").string(), (dir_ / "strip").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, (dir_ / "strip.jpg").string() + "\n");
    const auto size = imaging::picture_size(slurp(dir_ / "strip.jpg"));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 6279);
    EXPECT_EQ(size->height, 649);
}

// A 640x640 logo is scaled to 1000x1000 and a note goes to stdout. A 999x1000 picture is refused
// with exit code 1 and no output file. A single argument gives exit code 2, "--help" gives 0, and
// a target in a folder that does not exist gives 1.
TEST_F(LogoconvCommand, ScalesOtherSquaresAndRefusesTheRest) {
    put(dir_ / "small.jpg", jpeg_of(make_logo(640)));
    auto r = run_program(LOGOCONV, {(dir_ / "small.jpg").string(), (dir_ / "a.jpg").string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, (dir_ / "small.jpg").string() + ": Scaled from 640x640 to 1000x1000\n" +
                         (dir_ / "a.jpg").string() + "\n");

    imaging::PixelImage wide;
    // Width 999 and height 1000, matching the "999x1000" in the expected message.
    wide.allocate(999, 1000, 32, false);
    put(dir_ / "wide.jpg", jpeg_of(wide));
    r = run_program(LOGOCONV, {(dir_ / "wide.jpg").string(), (dir_ / "b.jpg").string()});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "logoconv: " + (dir_ / "wide.jpg").string() +
                         ": Inadmissible size of the image: 999x1000. Use only square images, with the size 1000x1000 pixels.\n");
    EXPECT_FALSE(fs::exists(dir_ / "b.jpg"));

    EXPECT_EQ(run_program(LOGOCONV, {"only-one.jpg"}).exit_code, 2);
    EXPECT_EQ(run_program(LOGOCONV, {"--help"}).exit_code, 0);
    r = run_program(LOGOCONV, {(dir_ / "small.jpg").string(), (dir_ / "no/folder/c.jpg").string()});
    EXPECT_EQ(r.exit_code, 1);
}

// The library's JPEGMAIN is the system's encoder: it writes the very bytes
// that the command line writes for the same strip.
TEST_F(LogoconvCommand, ExportedJpegmainWritesTheSameBytes) {
    // LOGOCONV_LIBRARY is an empty string when the library was not built, so the test is skipped.
    if (std::string(LOGOCONV_LIBRARY).empty()) GTEST_SKIP() << "built without the window library";
    // RTLD_NOW resolves every symbol at load time. RTLD_LOCAL keeps the library's symbols out of
    // the global scope, so they stay apart from the test's own imaging::JPEGMAIN.
    void* lib = dlopen(LOGOCONV_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using JpegMain = int (*)(const char*, const void*, int, int, int, int);
    using LogoConv = int (*)(int, int);
    auto jpegmain = reinterpret_cast<JpegMain>(dlsym(lib, "JPEGMAIN"));
    auto logoconv = reinterpret_cast<LogoConv>(dlsym(lib, "LOGOCONV"));
    ASSERT_NE(jpegmain, nullptr);
    ASSERT_NE(logoconv, nullptr);
    EXPECT_EQ(logoconv(0, 2571), -1);  // any other code returns at once

    const auto logo = make_logo();
    put(dir_ / "logo.jpg", jpeg_of(logo));
    // The command's output is the reference that both encoder calls must match.
    ASSERT_EQ(run_program(LOGOCONV, {(dir_ / "logo.jpg").string(), (dir_ / "cli.jpg").string()}).exit_code, 0);
    // The strip of the logo as the program decodes it.
    auto decoded = imaging::decode_picture(slurp(dir_ / "logo.jpg"), {32, false});
    ASSERT_TRUE(decoded);
    // The strip is cut from the decoded JPEG, not from make_logo(), because the program also works
    // from the lossy decode.
    const auto strip = logo_strip(*decoded);
    ASSERT_EQ(strip.width, kSavedWidth);
    // For the bytes to match cli.jpg, 32 bits and quality 80 must be the settings the program
    // encodes with.
    EXPECT_EQ(jpegmain((dir_ / "export.jpg").c_str(), strip.data(), strip.width, strip.height, 32, 80), 0);
    EXPECT_EQ(imaging::JPEGMAIN((dir_ / "own.jpg").c_str(), strip.data(), strip.width, strip.height, 32, 80), 0);
    EXPECT_EQ(slurp(dir_ / "export.jpg"), slurp(dir_ / "cli.jpg"));
    EXPECT_EQ(slurp(dir_ / "own.jpg"), slurp(dir_ / "cli.jpg"));
    // A null path gives -1.
    EXPECT_EQ(jpegmain(nullptr, strip.data(), strip.width, strip.height, 32, 80), -1);
    // Closed only after the last call made through the looked-up pointers.
    dlclose(lib);
}

}  // namespace
}  // namespace tour::logo
