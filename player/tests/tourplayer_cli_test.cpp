/*
 * Runs the built player and a tour program built from it as separate processes, and checks their
 * exit codes, standard output, error text and written PNG snapshots. write_tour joins the player
 * binary with a two-panorama package and writes the result as an executable file in a per-process
 * temporary folder; each test then runs that file with command-line arguments. The exit codes the
 * tests expect are 0 on success, 2 for a usage error and 1 when the tour cannot be read or a
 * snapshot cannot be made. One test renders the same view in-process with read_package_bytes and
 * render_snapshot, and compares it pixel by pixel with the PNG the program wrote.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "imaging/jpeg_encoder.h"
#include "package/byte_sink.h"
#include "package/package_writer.h"
#include "player/session/panorama_decoder.h"
#include "player/session/snapshot.h"
#include "player/tests/png_file.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;
const std::string kPlayer = TOUR_BINARY_DIR "/bin/tourplayer";

std::vector<std::uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 512 x 256 panorama in four bands of a quarter turn each: red, green,
// blue and yellow from the left edge (yaw -180) to the right edge.
std::vector<std::uint8_t> banded_panorama() {
    const std::uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    std::vector<std::uint32_t> px(512 * 256);
    // Column i % 512 picks the band by column / 128. Red is columns 0..127, green 128..255, blue
    // 256..383 and yellow 384..511, so yaw 0 falls on column 256 (blue) and yaw 90 on column 384
    // (yellow).
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = colours[(i % 512) / 128];
    std::vector<std::uint8_t> jpeg;
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function.
    EXPECT_TRUE(tour::imaging::encode_jpeg(tour::imaging::bottom_up_source(px.data(), 512, 256, 32), 95, jpeg));
    return jpeg;
}

// A tour program made of the built player and a small package.
fs::path write_tour(const fs::path& dir, std::size_t cut_at_end = 0) {
    const auto player = read_all(kPlayer);
    // Static, so the JPEG is encoded once per test process and every later write_tour reuses it.
    static const auto picture = banded_panorama();
    tour::package::TourProgram program;
    program.player = player;
    for (int p = 0; p < 2; ++p) {
        tour::package::PanoramaBlocks b;
        // Panorama 2 gets text instead of a picture, so it fails to decode;
        // SnapshotRefusesBadRequests depends on that.
        b.picture = p == 0 ? tour::package::Payload(std::span<const std::uint8_t>(picture))
                           : tour::package::Payload(std::string("not a picture"));
        b.name = "hall" + std::to_string(p + 1);
        // Start yaws of 0 and 45; the info test looks for the 45 of the second panorama.
        b.start_yaw = 45 * p;
        b.sound = std::string("RIFF");
        if (p == 0) {  // an arrow in the middle of panorama 1, leading to panorama 2
            tour::package::HotSpotTable t;
            // Point 256,128 is the centre of the 512 x 256 picture, which is where panorama 1's
            // start view looks. SnapshotPaintsArrowsOnlyWhenAsked relies on the arrow being in
            // view.
            t.spots[0] = {256, 128, 0, 2, "next", 0, {}};
            b.hot_spots = tour::package::encode_hot_spot_table(t);
        }
        program.panoramas.push_back(b);
    }
    program.options.panorama_count = 2;
    program.options.ZOM = 4;
    tour::package::MemorySink sink;
    EXPECT_EQ(tour::package::write_tour_program(sink, program), "");
    auto bytes = sink.bytes();
    // cut_at_end drops that many bytes from the end of the program, which gives a damaged tour; 0
    // leaves it whole.
    bytes.resize(bytes.size() - cut_at_end);
    const fs::path path = dir / "tour.bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    // Gives the owner execute permission, so run_program can start tour.bin as a program.
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

struct TempDir {
    // Keyed on the process id, so concurrent test processes do not share a folder. Each test
    // creates the folder and the destructor removes it with all its files.
    fs::path path = fs::temp_directory_path() / ("tourplayer_cli_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST(TourplayerCli, HelpAndBadUsage) {
    auto help = tour::testing::run_program(kPlayer, {"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("Usage: TOUR"), std::string::npos);

    auto bad = tour::testing::run_program(kPlayer, {"--no-such-option"});
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_NE(bad.err.find("--help"), std::string::npos);
    // A command followed by a stray argument is a usage error, exit 2.
    EXPECT_EQ(tour::testing::run_program(kPlayer, {"--info", "extra"}).exit_code, 2);
    // Each case is refused: a missing value, a non-number, a negative value, a value over 200 and
    // a fraction. The last case also shows that a leading positional argument does not stop the
    // check.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--ahead"}, {"--ahead", "x"}, {"--ahead", "-1"}, {"--ahead", "201"}, {"3", "--ahead", "2.5"}}) {
        auto r = tour::testing::run_program(kPlayer, args);
        EXPECT_EQ(r.exit_code, 2) << args.back();
        EXPECT_NE(r.err.find("--ahead takes a number of panoramas from 0 to 200"), std::string::npos);
    }
}

TEST(TourplayerCli, InfoPrintsTheTourAsJson) {
    TempDir dir;
    const auto tour = write_tour(dir.path);
    // The window's setting may stand before or after a command; it is not one.
    auto r = tour::testing::run_program(tour.string(), {"--ahead", "4", "--info"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The same output with --ahead 0 after the command shows that the setting's value and position
    // do not change what --info prints.
    EXPECT_EQ(tour::testing::run_program(tour.string(), {"--info", "--ahead", "0"}).out, r.out);
    for (const char* part : {"\"N\":2", "\"name\":\"hall2\"", "\"startYaw\":45", "\"ZOM\":4",
                             "\"kind\":\"none\"", "\"hasObjectFile\":false"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(TourplayerCli, DamagedOrMissingTourIsAnError) {
    // The bare player has no package appended, so --info fails with exit 1 and an error prefixed
    // with the program name.
    auto bare = tour::testing::run_program(kPlayer, {"--info"});
    EXPECT_EQ(bare.exit_code, 1);
    EXPECT_NE(bare.err.find("tourplayer: "), std::string::npos);

    TempDir dir;
    const auto cut = write_tour(dir.path, 3000);  // the options record is cut short
    auto r = tour::testing::run_program(cut.string(), {"--info"});
    EXPECT_EQ(r.exit_code, 1);
    // A load failure must leave stdout empty, not print partial JSON.
    EXPECT_TRUE(r.out.empty());
}

using tour::player::testing::Png;
using tour::player::testing::read_png;

TEST(TourplayerCli, SnapshotLooksWhereItIsTold) {
    TempDir dir;
    const auto tour = write_tour(dir.path);
    const auto png = dir.path / "view.png";
    struct Case { std::vector<std::string> view; std::uint32_t centre; };
    const Case cases[] = {
        {{}, 0x0000FF},                         // start yaw 0: the middle of the picture
        {{"--yaw", "90"}, 0xFFFF00},
        {{"--yaw", "-90", "--quality", "0"}, 0x00FF00},
        {{"--yaw", "-179", "--hfov", "30"}, 0xFF0000},  // just right of the seam
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--snapshot", png.string(), "--size", "80x60"};
        args.insert(args.end(), c.view.begin(), c.view.end());
        auto r = tour::testing::run_program(tour.string(), args);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const Png shot = read_png(png);
        ASSERT_EQ(shot.width, 80);
        ASSERT_EQ(shot.height, 60);
        // The centre pixel of the 80 x 60 shot is the view centre; each colour channel may differ
        // from the band colour by up to 12, which allows for JPEG and sampling error.
        const std::uint32_t px = shot.at(40, 30);
        for (int shift : {0, 8, 16}) {
            const int got = (px >> shift) & 255, want = (c.centre >> shift) & 255;
            EXPECT_NEAR(got, want, 12) << (c.view.empty() ? "start view" : c.view[1]);
        }
    }
}

TEST(TourplayerCli, SnapshotIsTheRenderersFrame) {
    TempDir dir;
    const auto tour = write_tour(dir.path);
    const auto png = dir.path / "view.png";
    auto r = tour::testing::run_program(tour.string(), {"--snapshot", png.string(), "--size", "97x61",
                                                        "--yaw", "37.5", "--pitch", "-20", "--quality", "2"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const Png shot = read_png(png);

    tour::player::TourSession session;
    // The in-process session decodes with the same decoder the player uses, so the two frames
    // should match exactly.
    session.decode = tour::player::decode_panorama;
    const auto bytes = read_all(tour.string());
    const tour::player::PackageRead read = tour::player::read_package_bytes(session, bytes, {}, {});
    ASSERT_TRUE(read.ok()) << read.message;
    tour::player::SnapshotRequest request;
    request.yaw = 37.5f;
    request.pitch = -20.0f;
    request.quality = 2;
    request.width = 97;
    request.height = 61;
    const tour::player::Snapshot drawn = tour::player::render_snapshot(session, request);
    ASSERT_TRUE(drawn.ok()) << drawn.message;
    const auto& view = session.view.buffers.current;
    int differing = 0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x)
            differing += shot.at(x, y) != (view.row(60 - y)[x] & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}

TEST(TourplayerCli, SnapshotPaintsArrowsOnlyWhenAsked) {
    TempDir dir;
    const auto tour = write_tour(dir.path);
    const auto plain = dir.path / "plain.png", arrows = dir.path / "arrows.png";
    const std::vector<std::string> view = {"--size", "120x90", "--hfov", "40", "--pitch", "-5"};
    // Both runs use the same view arguments, so the only difference between the two shots is the
    // --arrows flag.
    auto args = [&](const fs::path& out) {
        std::vector<std::string> a = {"--snapshot", out.string()};
        a.insert(a.end(), view.begin(), view.end());
        return a;
    };
    ASSERT_EQ(tour::testing::run_program(tour.string(), args(plain)).exit_code, 0);
    auto with = args(arrows);
    with.push_back("--arrows");
    auto r = tour::testing::run_program(tour.string(), with);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const Png a = read_png(plain), b = read_png(arrows);
    int reddish = 0, plainReddish = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            // A strong red channel with a weak blue one marks arrow pixels; the blue middle of the
            // picture never passes this test.
            reddish += (b.at(x, y) >> 16) > 200 && (b.at(x, y) & 255) < 80;  // the red arrow body
            plainReddish += (a.at(x, y) >> 16) > 200 && (a.at(x, y) & 255) < 80;
        }
    EXPECT_EQ(plainReddish, 0);  // the middle of the picture is blue
    EXPECT_GT(reddish, 50);
}

TEST(TourplayerCli, SnapshotRefusesBadRequests) {
    TempDir dir;
    const auto tour = write_tour(dir.path);
    const auto png = (dir.path / "v.png").string();
    // Each case is a usage error (exit 2): a missing path, quality 5, a zero width, a NaN yaw,
    // --panorama without a number, and an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--snapshot"}, {"--snapshot", png, "--quality", "5"}, {"--snapshot", png, "--size", "0x5"},
             {"--snapshot", png, "--yaw", "nan"}, {"--snapshot", png, "--panorama"},
             {"--snapshot", png, "--colour", "red"}})
        EXPECT_EQ(tour::testing::run_program(tour.string(), args).exit_code, 2) << args.back();
    // Panorama 2's picture does not decode; a folder that does not exist.
    EXPECT_EQ(tour::testing::run_program(tour.string(), {"--snapshot", png, "--panorama", "2"}).exit_code, 1);
    // The failed snapshot of panorama 2 must not leave a file behind.
    EXPECT_FALSE(fs::exists(png));
    EXPECT_EQ(tour::testing::run_program(tour.string(), {"--snapshot", (dir.path / "no/such/v.png").string()}).exit_code, 1);
}

}  // namespace
