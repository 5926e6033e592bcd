/*
 * Checks the sample tour in three ways. The scenes are sampled by yaw and pitch and sorted by
 * colour, and the panorama list is checked for links and hot-spot placement. A tour is also
 * written to a temporary folder and read back through the project reader, field by field against
 * that list. The last test runs the sample program for its exit codes. Helpers read whole files,
 * take a JPEG's size from its frame header and name a colour's dominant channel.
 */
#include "sample/sample_tour.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include <gtest/gtest.h>

#include "project/project_file.h"
#include "project/stored_path.h"
#include "sample/sample_scenes.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;
using namespace tour::sample;
using tour::art::Rgb;

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<unsigned char> read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks the JPEG marker segments from just after the start marker. At the first frame header
// (markers C0 to C2) it returns {width, height}, where the height sits big-endian at offsets 5-6
// and the width at 7-8. Each other segment is skipped by its two-byte length, which counts itself
// but not the marker, hence the extra 2. A byte that is not 0xFF where a marker belongs, or the
// end of the data, gives {0, 0}.
std::pair<int, int> jpeg_size(const std::vector<unsigned char>& b) {
    std::size_t i = 2;
    while (i + 9 < b.size() && b[i] == 0xFF) {
        if (b[i + 1] == 0xC0 || b[i + 1] == 0xC1 || b[i + 1] == 0xC2)
            return {b[i + 7] << 8 | b[i + 8], b[i + 5] << 8 | b[i + 6]};
        i += 2 + std::size_t(b[i + 2] << 8 | b[i + 3]);
    }
    return {0, 0};
}

// Yellow is tested first, when red and green both beat blue by 0.3, because a yellow would also
// pass the red or green test. Otherwise a channel must beat both others by 0.1, and anything mixed
// or grey gives '-'.
char dominant(Rgb c) {
    if (c.r > c.b + 0.3f && c.g > c.b + 0.3f) return 'y';
    if (c.r > c.g + 0.1f && c.r > c.b + 0.1f) return 'r';
    if (c.g > c.r + 0.1f && c.g > c.b + 0.1f) return 'g';
    if (c.b > c.r + 0.1f && c.b > c.g + 0.1f) return 'b';
    return '-';
}

// What a viewer at the eye point sees in panorama `panorama` looking along the given yaw and
// pitch.
Rgb look(int panorama, float yaw, float pitch) { return scene_of(panorama)(kEye, direction(yaw, pitch)); }

// The pitch in degrees at which a point `height` up and `distance` away is seen from eye height; a
// point at eye height gives 0, a higher one a positive pitch.
float pitch_to(float distance, float height) { return std::atan2(height - kEyeHeight, distance) * 180 / kPi; }

// The number of each hall wall stands at the yaw the wall faces, in white on
// the wall's colour: red north, green east, blue south, yellow west.
TEST(SampleScenes, HallWallsFaceTheirYaws) {
    const struct {
        float yaw;
        char colour;
    } walls[] = {{0, 'r'}, {90, 'g'}, {180, 'b'}, {-180, 'b'}, {-90, 'y'}};
    for (const auto& w : walls) {
        // Beside the number: the bare wall.
        EXPECT_EQ(dominant(look(0, w.yaw + 14, pitch_to(3.5f, 1.0f))), w.colour) << w.yaw;
        // Across the number's box: some strokes are white.
        int white = 0;
        // A grid of 33 yaws by 41 pitches, 1353 samples centred on the number's box, of which more
        // than 40 must be near white.
        for (float dy = -8; dy <= 8; dy += 0.5f)
            for (float dp = -10; dp <= 10; dp += 0.5f) {
                const Rgb c = look(0, w.yaw + dy, pitch_to(3.5f, 1.55f) + dp);
                white += c.r > 0.75f && c.g > 0.75f && c.b > 0.75f;
            }
        EXPECT_GT(white, 40) << "no number at yaw " << w.yaw;
    }
    // Straight up is the lamp, straight down the floor.
    const Rgb up = look(0, 0, 89.9f), down = look(0, 0, -89.9f);
    // The lamp is bright overall while its weakest channel stays at about 1 or below.
    EXPECT_GT(up.r + up.g + up.b, 2.6f);
    EXPECT_LT(std::min({up.r, up.g, up.b}), 1.01f);
    EXPECT_NE(dominant(down), 'r');
}

TEST(SampleScenes, OutdoorBoardsStandAtTheFourDirections) {
    for (int panorama : {2, 3}) {
        for (float yaw : {0.0f, 90.0f, 180.0f, -90.0f}) {
            int dark = 0, light = 0;
            // In panoramas 2 and 3 each compass direction shows a board. A band of 29 yaws by 37
            // heights from 1.2 to 4.8 must hold dark letter samples (channel sum under 1) and many
            // light board samples (sum over 2.4).
            for (float dy = -7; dy <= 7; dy += 0.5f)
                for (float h = 1.2f; h <= 4.8f; h += 0.1f) {
                    const Rgb c = look(panorama, yaw + dy, pitch_to(kBoardDistance, h));
                    dark += c.r + c.g + c.b < 1.0f;
                    light += c.r + c.g + c.b > 2.4f;
                }
            EXPECT_GT(dark, 20) << panorama << " letter at " << yaw;
            EXPECT_GT(light, 100) << panorama << " board at " << yaw;
        }
        // Far below the horizon is ground, far above it sky.
        const Rgb ground = look(panorama, 45, -60);
        // Ground is greenish: green above both other channels.
        EXPECT_TRUE(ground.g > ground.r && ground.g > ground.b);
        EXPECT_EQ(dominant(look(panorama, 45, 60)), 'b');
    }
}

TEST(SampleTour, HotSpotsLinkEveryPanoramaAndStandOnTheFloorWithinLimits) {
    const auto& all = sample_panoramas();
    ASSERT_GE(all.size(), 3u);
    ASSERT_LE(all.size(), 5u);
    // Panoramas are numbered from 1, and hot-spot targets use those numbers. Five rounds of
    // spreading from panorama 1 are enough, since with at most five panoramas the longest chain of
    // links needs four.
    std::set<int> reached = {1};
    for (int round = 0; round < 5; ++round)
        for (std::size_t i = 0; i < all.size(); ++i)
            if (reached.count(int(i) + 1))
                for (const auto& h : all[i].hot_spots) reached.insert(h.target);
    EXPECT_EQ(reached.size(), all.size()) << "every panorama is reachable from the first";
    for (int width : {1024, 4096}) {
        const int height = width / 2;
        for (std::size_t i = 0; i < all.size(); ++i)
            for (const auto& h : all[i].hot_spots) {
                // No hot spot leads back to its own panorama.
                EXPECT_NE(h.target, int(i) + 1);
                EXPECT_EQ(h.foot.y, 0.0f) << "arrows stand on the floor";
                // At both picture widths the arrow's foot must fall past column 10 and at least
                // 150 rows from the top and bottom. At width 1024 the height is 512, so rows 150
                // to 362.
                const ScenePixel p = scene_pixel(width, h.foot);
                EXPECT_GT(p.column, 10);
                EXPECT_GE(p.row, 150);
                EXPECT_LE(p.row, height - 150) << all[i].file << " at width " << width;
            }
    }
}

TEST(SampleTour, WritesPicturesSoundsAndAProjectThatReadsBack) {
    // The process id keeps concurrent runs apart; any leftover folder is removed before the run
    // and again after it.
    const fs::path dir = fs::temp_directory_path() / ("sample_tour_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path spi = write_sample_tour(dir, 1024);
    EXPECT_EQ(spi, dir / "sample.spi");

    tour::project::TourProject project;
    const auto result = tour::project::read_project_file(spi, project);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(project.pathMode, tour::project::PathMode::Local);
    const auto& all = sample_panoramas();
    ASSERT_EQ(project.panoramaCount(), int(all.size()));
    for (int n = 1; n <= project.panoramaCount(); ++n) {
        const auto& row = project.panorama(n);
        const auto& want = all[std::size_t(n) - 1];
        const fs::path pano = tour::project::native_path(row.panoramaFile.str(), dir);
        // Panorama pictures are written under the "QLF" subfolder of the tour folder.
        EXPECT_EQ(pano, dir / "QLF" / want.file);
        EXPECT_EQ(jpeg_size(read_all(pano)), std::make_pair(1024, 512)) << want.file;
        EXPECT_EQ(row.initialYaw, want.initial_yaw);
        EXPECT_TRUE(row.mapPoint.placed());
        // A panorama without sound stores the "#empty" marker; one with a sound must point at a
        // RIFF file longer than a 44-byte header.
        if (want.sound.empty()) {
            EXPECT_EQ(row.soundFile.str(), "#empty");
        } else {
            const auto wav = read_all(tour::project::native_path(row.soundFile.str(), dir));
            ASSERT_GT(wav.size(), 44u);
            EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        }
        for (std::size_t k = 0; k < want.hot_spots.size(); ++k) {
            const auto& slot = row.hotSpots[k];
            const ScenePixel p = scene_pixel(1024, want.hot_spots[k].foot);
            EXPECT_EQ(slot.target, want.hot_spots[k].target);
            EXPECT_EQ(slot.column, p.column);
            // The project counts hot-spot rows from the bottom of the 512-row picture, so a scene
            // row of 300 is stored as 212.
            EXPECT_EQ(slot.rowFromBottom, 512 - p.row);
            EXPECT_EQ(slot.yaw, want.hot_spots[k].arrival_yaw);
        }
        // The slot after the last hot spot must be empty, so the project carries no extra links.
        EXPECT_TRUE(row.hotSpots[want.hot_spots.size()].empty());
        EXPECT_NE(row.moviePoints[0].x, 0) << "every panorama has a movie point";
    }
    // The gallery's objects: a picture, a film, a web link and a program.
    std::vector<std::string> names;
    for (const auto& row : project.panoramas())
        for (const auto& o : row.objects) {
            // Empty object slots are skipped; the others must appear in the order checked at the
            // end.
            if (o.empty()) continue;
            names.push_back(o.name.str());
            // A web link has no file to read, so only its address is compared.
            if (tour::project::is_web_link(o.file.str())) {
                EXPECT_EQ(o.file.str(), "https://example.org/");
                continue;
            }
            const fs::path file = tour::project::native_path(o.file.str(), dir);
            const auto bytes = read_all(file);
            if (o.name.str() == "Poster") {
                EXPECT_EQ(jpeg_size(bytes).first, 640);
                EXPECT_GT(o.longText.str().size(), 300u) << "the picture has a long text";
            } else if (o.name.str() == "Film") {
                EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
            } else {
                EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 2), "#!");
                // The program object must start with "#!" and carry execute permission.
                EXPECT_EQ(::access(file.c_str(), X_OK), 0) << "the program object can run";
            }
        }
    EXPECT_EQ(names, (std::vector<std::string>{"Poster", "Film", "Web page", "Program"}));
    EXPECT_EQ(jpeg_size(read_all(tour::project::native_path(project.mapImageFile.str(), dir))),
              std::make_pair(800, 600));
    // An MP3 track (lame) and a MIDI track.
    ASSERT_EQ(project.backgroundSoundCount(), 2);
    const auto mp3 = read_all(tour::project::native_path(project.backgroundSounds()[0].str(), dir));
    const auto midi = read_all(tour::project::native_path(project.backgroundSounds()[1].str(), dir));
    ASSERT_GT(mp3.size(), 10000u);
    // A MIDI file's header chunk is 14 bytes and starts with "MThd".
    ASSERT_GT(midi.size(), 14u);
    EXPECT_EQ(std::string(midi.begin(), midi.begin() + 4), "MThd");
    fs::remove_all(dir);
}

TEST(SampleTour, CommandLine) {
    using tour::testing::run_program;
    // --help exits 0, and no argument or two positional arguments exit 2. A width of 100 is
    // refused with exit 1 and an error that names the width.
    EXPECT_EQ(run_program(SAMPLETOUR, {"--help"}).exit_code, 0);
    EXPECT_EQ(run_program(SAMPLETOUR, {}).exit_code, 2);
    EXPECT_EQ(run_program(SAMPLETOUR, {"a", "b"}).exit_code, 2);
    const auto narrow = run_program(SAMPLETOUR, {(fs::temp_directory_path() / "sample_narrow").string(), "--width", "100"});
    EXPECT_EQ(narrow.exit_code, 1);
    EXPECT_NE(narrow.err.find("width"), std::string::npos);
}

}  // namespace
