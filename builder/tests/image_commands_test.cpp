/*
 * Runs the program's "image" subcommands as child processes against a generated JPEG and checks
 * their exit codes, their printed output and the pictures they write. The fixture makes a
 * temporary folder for each process, encodes a 64 x 32 picture into it, and removes the folder
 * afterwards. size_of reads a written file back and returns its size only when the file also
 * decodes. One test runs size, encode, viewer and thumbnail in turn. The other runs a table of bad
 * inputs, expecting exit code 1 for file failures and 2 for bad arguments, each with an error
 * message.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "imaging/jpeg_encoder.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;
using tour::testing::run_program;

class ImageCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent test processes from sharing a folder.
        dir = fs::temp_directory_path() / ("image_cmd_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A 64 x 32 panorama with a white left half.
        std::vector<std::uint8_t> pixels(64 * 32 * 3);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                for (int c = 0; c < 3; ++c) pixels[(y * 64 + x) * 3 + c] = x < 32 ? 255 : static_cast<std::uint8_t>(c * 60);
        pano = dir / "pano.jpg";
        // ASSERT here stops the test before any command runs against a missing panorama.
        ASSERT_EQ(tour::imaging::JPEGMAIN(pano.c_str(), pixels.data(), 64, 32, 24, 90), 0);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::optional<tour::imaging::PictureSize> size_of(const fs::path& p) {
        std::vector<std::uint8_t> bytes;
        if (!tour::imaging::read_file_bytes(p, bytes)) return std::nullopt;
        // A file that reads but does not decode counts as absent, so the checks below need a real
        // picture, not just a file.
        if (!tour::imaging::decode_picture(bytes, {32, false})) return std::nullopt;
        return tour::imaging::picture_size(bytes);
    }
    fs::path dir, pano;
};

TEST_F(ImageCommands, SizeEncodeViewerAndThumbnail) {
    auto r = run_program(QL_KTX, {"image", "size", pano.string()});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "64 32\n");

    fs::path out = dir / "again.jpg";
    r = run_program(QL_KTX, {"image", "encode", pano.string(), out.string(), "--quality", "60"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    auto s = size_of(out);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 64);

    r = run_program(QL_KTX, {"image", "viewer", pano.string(), (dir / "web").string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(size_of(dir / "web" / "front.jpg"));
    EXPECT_TRUE(size_of(dir / "web" / "preload.jpg"));

    r = run_program(QL_KTX, {"image", "thumbnail", pano.string(), (dir / "t.jpg").string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    s = size_of(dir / "t.jpg");
    ASSERT_TRUE(s);
    // The thumbnail comes out 480 x 216 even though the source is 64 x 32.
    EXPECT_EQ(s->width, 480);
    EXPECT_EQ(s->height, 216);
}

TEST_F(ImageCommands, ErrorsAndBadUsage) {
    fs::path text = dir / "notes.txt";
    std::ofstream(text) << "not a picture\n";
    struct Case {
        std::vector<std::string> args;
        int exit_code;
    } cases[] = {
        {{"image", "size", text.string()}, 1},
        {{"image", "size", (dir / "missing.jpg").string()}, 1},
        {{"image", "encode", text.string(), (dir / "x.jpg").string()}, 1},
        {{"image", "encode", pano.string(), (dir / "no" / "x.jpg").string()}, 1},
        {{"image", "viewer", text.string(), dir.string()}, 1},
        {{"image"}, 2},
        {{"image", "resize", pano.string()}, 2},
        {{"image", "size"}, 2},
        {{"image", "encode", pano.string(), (dir / "x.jpg").string(), "--quality", "49"}, 2},
        {{"image", "encode", pano.string(), (dir / "x.jpg").string(), "--quality"}, 2},
        {{"image", "thumbnail", pano.string()}, 2},
    };
    for (const auto& c : cases) {
        auto r = run_program(QL_KTX, c.args);
        // The last argument is printed to show which case failed.
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args.back();
        EXPECT_FALSE(r.err.empty());
    }
    // --quality 49 is rejected as usage (exit code 2) while 60 passes above, and none of the
    // failing encode cases leaves x.jpg behind.
    EXPECT_FALSE(fs::exists(dir / "x.jpg"));
    EXPECT_EQ(run_program(QL_KTX, {"image", "--help"}).exit_code, 0);
}

}  // namespace
