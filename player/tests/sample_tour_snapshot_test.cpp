// The sample tour, generated, compiled by ql_ktx and photographed with
// TOUR --snapshot: every wall number of the two rooms stands where the
// scene puts it. The expected view is cast straight from the scene's own
// geometry, without any panorama in between.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "player/tests/png_file.h"
#include "sample/sample_scenes.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;
constexpr int kViewW = 160, kViewH = 120;
constexpr float kHfov = 40.0f;

// Light grey or white: the ink of the wall numbers (the walls are coloured).
bool ink(float r, float g, float b) {
    return std::min({r, g, b}) > 0.55f && std::max({r, g, b}) - std::min({r, g, b}) < 0.12f;
}

std::vector<bool> snapshot_ink(const tour::player::testing::Png& png) {
    std::vector<bool> mask(kViewW * kViewH);
    for (int y = 0; y < kViewH; ++y)
        for (int x = 0; x < kViewW; ++x) {
            const std::uint32_t p = png.at(x, y);
            mask[y * kViewW + x] = ink(((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f);
        }
    return mask;
}

// The view at `yaw` (pitch 0) cast straight into the scene.
std::vector<bool> expected_ink(int scene, float yaw) {
    const auto cast = tour::sample::scene_of(scene);
    const double deg = M_PI / 180, f = 2 * std::tan(kHfov * deg / 2) / kViewW;
    const double cy = std::cos(yaw * deg), sy = std::sin(yaw * deg);
    std::vector<bool> mask(kViewW * kViewH);
    for (int y = 0; y < kViewH; ++y)
        for (int x = 0; x < kViewW; ++x) {
            const double dx = (x - (kViewW - 1) / 2.0) * f, dy = ((kViewH - 1) / 2.0 - y) * f;
            const tour::sample::Vec dir{static_cast<float>(cy * dx + sy), static_cast<float>(dy),
                                        static_cast<float>(-sy * dx + cy)};
            const auto c = cast(tour::sample::kEye, dir);
            mask[y * kViewW + x] = ink(c.r, c.g, c.b);
        }
    return mask;
}

double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 0.0;
}

TEST(SampleTourSnapshot, WallNumbersStandInTheirDirections) {
    const fs::path dir = fs::temp_directory_path() / ("sample_snapshot_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto made = tour::testing::run_program(SAMPLETOUR, {dir.string(), "--width", "512"});
    ASSERT_EQ(made.exit_code, 0) << made.err;
    const fs::path tour = dir / "out" / "tour.exe";
    auto compiled = tour::testing::run_program(QL_KTX, {"compile", (dir / "sample.spi").string(), tour.string()});
    ASSERT_EQ(compiled.exit_code, 0) << compiled.err;

    const float yaws[4] = {0.0f, 90.0f, 180.0f, -90.0f};
    for (int room = 0; room < 2; ++room) {  // hall: walls 1-4, gallery: walls 5-8
        std::vector<std::vector<bool>> expected;
        for (float yaw : yaws) expected.push_back(expected_ink(room, yaw));
        for (int wall = 0; wall < 4; ++wall) {
            const fs::path png = dir / "view.png";
            auto r = tour::testing::run_program(
                tour.string(), {"--snapshot", png.string(), "--panorama", std::to_string(room + 1), "--yaw",
                                std::to_string(yaws[wall]), "--pitch", "0", "--hfov", "40", "--size", "160x120"});
            ASSERT_EQ(r.exit_code, 0) << r.err;
            const auto seen = snapshot_ink(tour::player::testing::read_png(png));
            const double right = overlap(seen, expected[wall]);
            EXPECT_GT(right, 0.5) << "room " << room + 1 << " wall " << 4 * room + wall + 1;
            // Each other wall's number matches the picture less well (6 and
            // 8 share most of their strokes, so the margin is small).
            for (int other = 0; other < 4; ++other) {
                if (other == wall) continue;
                EXPECT_LT(overlap(seen, expected[other]), right - 0.04)
                    << "room " << room + 1 << " wall " << 4 * room + wall + 1 << " looks like "
                    << 4 * room + other + 1;
            }
        }
    }
    fs::remove_all(dir);
}

}  // namespace
