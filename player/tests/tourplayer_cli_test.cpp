#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "package/byte_sink.h"
#include "package/package_writer.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;
const std::string kPlayer = TOUR_BINARY_DIR "/bin/tourplayer";

std::vector<std::uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tour program made of the built player and a small package.
fs::path write_tour(const fs::path& dir, std::size_t cut_at_end = 0) {
    const auto player = read_all(kPlayer);
    tour::package::TourProgram program;
    program.player = player;
    for (int p = 0; p < 2; ++p) {
        tour::package::PanoramaBlocks b;
        b.picture = std::string("not a picture");
        b.name = "hall" + std::to_string(p + 1);
        b.start_yaw = 45 * p;
        b.sound = std::string("RIFF");
        program.panoramas.push_back(b);
    }
    program.options.panorama_count = 2;
    program.options.ZOM = 4;
    tour::package::MemorySink sink;
    EXPECT_EQ(tour::package::write_tour_program(sink, program), "");
    auto bytes = sink.bytes();
    bytes.resize(bytes.size() - cut_at_end);
    const fs::path path = dir / "tour.bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

struct TempDir {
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
    EXPECT_EQ(tour::testing::run_program(kPlayer, {"--info", "extra"}).exit_code, 2);
}

TEST(TourplayerCli, InfoPrintsTheTourAsJson) {
    TempDir dir;
    const auto tour = write_tour(dir.path);
    auto r = tour::testing::run_program(tour.string(), {"--info"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const char* part : {"\"N\":2", "\"name\":\"hall2\"", "\"startYaw\":45", "\"ZOM\":4",
                             "\"kind\":\"none\"", "\"hasObjectFile\":false"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(TourplayerCli, DamagedOrMissingTourIsAnError) {
    auto bare = tour::testing::run_program(kPlayer, {"--info"});
    EXPECT_EQ(bare.exit_code, 1);
    EXPECT_NE(bare.err.find("tourplayer: "), std::string::npos);

    TempDir dir;
    const auto cut = write_tour(dir.path, 3000);  // the options record is cut short
    auto r = tour::testing::run_program(cut.string(), {"--info"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.out.empty());
}

}  // namespace
