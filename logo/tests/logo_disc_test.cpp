// What the logo strip is for, end to end: a logo converted by logoconv,
// pasted along the bottom edge of a panorama, compiled into a tour by
// ql_ktx and shown by the tour's player looking straight down, appears as
// a round, unmirrored disc that matches the logo.
#include <png.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "project/project_file.h"
#include "test_logo.h"
#include "tests/run_program.h"

namespace tour::logo {
namespace {

using namespace testing;
using tour::testing::run_program;
namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;
constexpr int kPanoWidth = 6279;  // the strip's own width: it is pasted as it is
constexpr int kPanoHeight = 3140;
constexpr int kView = 600;
constexpr double kHfov = 90;
const Rgb kGround{100, 100, 100};

struct View {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    Rgb at(int x, int y) const {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

View read_png(const fs::path& file) {
    View v;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return v;
    image.format = PNG_FORMAT_RGB;
    v.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, v.rgb.data(), 0, nullptr)) {
        v.width = static_cast<int>(image.width);
        v.height = static_cast<int>(image.height);
    }
    return v;
}

// The panorama: grey ground and sky, the strip along its bottom edge.
imaging::PixelImage panorama_with(const imaging::PixelImage& strip) {
    imaging::PixelImage pano;
    pano.allocate(kPanoWidth, kPanoHeight, 32, false);
    for (int y = 0; y < kPanoHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pano.row(y));
        const int strip_row = y - (kPanoHeight - strip.height);
        if (strip_row >= 0)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(strip.row(strip_row)), kPanoWidth, row);
        else
            std::fill_n(row, kPanoWidth, 0xFF646464u);
    }
    return pano;
}

// A point of the view: its distance from the view's centre and its angle
// there, clockwise from the top. The player's optical centre is column
// (W - 1) / 2 - 1 and row H / 2 - 1 from the bottom.
struct Polar {
    double radius, angle;
};
Polar polar_of(int x, int y) {
    const double dx = x - ((kView - 1) / 2 - 1);
    const double up = (kView - 1 - y) - (kView / 2 - 1);
    return {std::hypot(dx, up), std::atan2(dx, up)};
}

// The logo distance that a view radius shows: the angle from straight down
// is the panorama's rows from its bottom edge, the strip's rows, and
// (through the strip's 500 / 654 rows and its 3.5-row offset) the logo's radius.
double logo_radius(double view_radius) {
    const double focal = (kView / 2.0) / std::tan(kHfov / 2 * kPi / 180);
    const double from_nadir = std::atan(view_radius / focal);
    const double pano_rows = from_nadir / kPi * kPanoHeight;
    return (pano_rows + 1) * 500.0 / 654.0 - 3.5;
}

// How far the view is from the logo turned by `turn` (radians) and, when
// `mirrored`, mirrored: the mean of the largest colour difference over the
// samples.
struct Sample {
    Polar where;
    Rgb seen;
};
double mismatch(const std::vector<Sample>& samples, double turn, bool mirrored) {
    double sum = 0;
    for (const auto& s : samples) {
        const double rho = logo_radius(s.where.radius);
        const double a = (mirrored ? -s.where.angle : s.where.angle) + turn;
        // Screen angle a (clockwise from the top) in the logo's frame: down is +row.
        sum += distance(s.seen, logo_colour(-std::cos(a) * rho, std::sin(a) * rho));
    }
    return sum / static_cast<double>(samples.size());
}

TEST(LogoDisc, ThePlayerShowsTheStripAsTheRoundLogoUnderfoot) {
    const fs::path dir = fs::temp_directory_path() / ("logo_disc_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        const auto bytes = jpeg_of(make_logo());
        std::ofstream(dir / "logo.jpg", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto r = run_program(LOGOCONV, {(dir / "logo.jpg").string(), (dir / "strip.jpg").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(imaging::read_file_bytes(dir / "strip.jpg", bytes));
    auto strip = imaging::decode_picture(bytes, {32, false});
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->width, kPanoWidth);
    ASSERT_TRUE(imaging::write_jpeg_file(dir / "pano.jpg", imaging::source_of(panorama_with(*strip)), 95).ok());

    project::TourProject project;
    project.add_panorama((dir / "pano.jpg").string());
    ASSERT_EQ(project::ProjectWriter(project).save(dir / "logo.spi"), "");
    r = run_program(QL_KTX, {"compile", (dir / "logo.spi").string(), (dir / "Logo.exe").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Straight down (the player counts pitch downwards).
    r = run_program((dir / "Logo.exe").string(),
                    {"--snapshot", (dir / "down.png").string(), "--pitch", "90", "--yaw", "0", "--hfov", "90",
                     "--quality", "2", "--size", "600x600"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const View view = read_png(dir / "down.png");
    fs::create_directories(fs::path(TOUR_BINARY_DIR) / "screenshots");
    fs::copy_file(dir / "down.png", fs::path(TOUR_BINARY_DIR) / "screenshots" / "logo_disc.png",
                  fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
    ASSERT_EQ(view.width, kView);

    // Round: in every direction the disc ends at the same distance, where
    // the strip's 649 rows end (37.2 degrees from straight down).
    const double focal = (kView / 2.0) / std::tan(kHfov / 2 * kPi / 180);
    const double edge = focal * std::tan(649.0 / kPanoHeight * kPi);
    for (int k = 0; k < 36; ++k) {
        const double a = k * kPi / 18;
        double first_ground = 0;
        for (double rad = 150; rad < 290; rad += 0.5) {
            const int x = static_cast<int>(std::lround((kView - 1) / 2 - 1 + rad * std::sin(a)));
            const int y = static_cast<int>(std::lround(kView - 1 - (kView / 2 - 1) - rad * std::cos(a)));
            if (distance(view.at(x, y), kGround) <= 6) {
                first_ground = rad;
                break;
            }
        }
        EXPECT_NEAR(first_ground, edge, 3.0) << "direction " << k * 10 << " degrees";
    }

    // The logo: samples on rings inside the disc compared with the logo,
    // turned as it best fits, unmirrored and mirrored.
    std::vector<Sample> samples;
    for (double rad : {12.0, 40.0, 80.0, 120.0, 160.0, 200.0})
        for (int k = 0; k < 24; ++k) {
            const double a = k * kPi / 12 + 0.1;
            const int x = static_cast<int>(std::lround((kView - 1) / 2 - 1 + rad * std::sin(a)));
            const int y = static_cast<int>(std::lround(kView - 1 - (kView / 2 - 1) - rad * std::cos(a)));
            samples.push_back({polar_of(x, y), view.at(x, y)});
        }
    double best_turn = 0, best = 1e9, best_mirrored = 1e9;
    for (int step = 0; step < 720; ++step) {
        const double turn = step * kPi / 360;
        if (double m = mismatch(samples, turn, false); m < best) best = m, best_turn = turn;
        best_mirrored = std::min(best_mirrored, mismatch(samples, turn, true));
    }
    EXPECT_LT(best, 8.0) << "turned by " << best_turn * 180 / kPi << " degrees";
    EXPECT_GT(best_mirrored, 4 * best + 20);
    // Looking down with yaw 0 the logo stands upright.
    EXPECT_LT(std::fabs(std::remainder(best_turn, 2 * kPi)), 2 * kPi / 180) << best_turn * 180 / kPi;
}

}  // namespace
}  // namespace tour::logo
