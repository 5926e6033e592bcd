// The renderers against each other (plain and AVX2 paths, one thread and
// two) and against an exact floating-point projection of the same view.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "player/render/draft_renderer.h"
#include "player/render/pixel_mapping.h"
#include "player/render/smooth_renderer.h"
#include "player/view/renderer_constants.h"

namespace tour::player {
namespace {

struct View {
    float yaw, pitch, hfov;
    std::int32_t w, h;
};

// Views that cover the front, the sides, the seam at the back, both poles,
// the narrowest field of view and widths that are not multiples of eight.
const View kViews[] = {
    {0.0f, 0.0f, 90.0f, 400, 300},      {90.0f, 10.0f, 80.0f, 333, 250},
    {180.0f, 0.0f, 60.0f, 401, 17},     {-179.9f, -85.0f, 100.0f, 64, 48},
    {37.0f, 89.9f, 120.0f, 640, 480},   {-90.0f, -30.0f, 25.0f, 128, 96},
    {-135.0f, 45.0f, 70.0f, 1, 1},      {12.3f, -90.0f, 110.0f, 250, 7},
};

SourceImage noise_picture(std::int32_t w, std::int32_t h, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (auto& p : px) p = rng();
    return make_source_image(w, h, std::move(px));
}

// Every pixel holds its own column (low 12 bits) and row (next 12 bits).
SourceImage coordinate_picture(std::int32_t w, std::int32_t h) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (std::int32_t r = 0; r < h; ++r)
        for (std::int32_t c = 0; c < w; ++c) px[static_cast<std::size_t>(r) * w + c] = c | (r << 12);
    return make_source_image(w, h, std::move(px));
}

struct Scene {
    SourceImage source;
    AngleTables tables;
    explicit Scene(SourceImage s) : source(std::move(s)) { BuildTables(tables, source.width, source.height); }
};

ViewBuffer render(const Scene& scene, const View& v, bool smooth, RenderSettings settings) {
    ViewBuffer out;
    out.width = v.w;
    out.height = v.h;
    std::fill(out.pixels.begin(), out.pixels.end(), 0xA5C3E1u);  // must stay where nothing is drawn
    ViewState state;
    state.yaw = v.yaw;
    state.pitch = v.pitch;
    state.hfov = v.hfov;
    RenderJob job{&scene.source, &scene.tables, view_matrix(state, v.w), &out};
    if (smooth) SmoothRenderer(job, settings);
    else DraftRenderer(job, settings);
    return out;
}

bool same_pixels(const ViewBuffer& a, const ViewBuffer& b) {
    const std::size_t n = static_cast<std::size_t>(a.width) * a.height;
    return std::equal(a.pixels.begin(), a.pixels.begin() + n, b.pixels.begin());
}

TEST(Renderers, VectorPathAndThreadsGiveThePlainPathsPixels) {
    if (fastest_path() != PixelPath::Avx2) GTEST_SKIP() << "no AVX2 on this processor";
    const Scene scenes[] = {Scene(noise_picture(1024, 512, 1)), Scene(noise_picture(1000, 250, 2)),
                            Scene(noise_picture(9, 3, 3))};
    const auto pool = std::make_shared<BandPool>(2);  // one pool for every frame, as the player keeps it
    for (const auto& scene : scenes)
        for (const auto& v : kViews)
            for (bool smooth : {false, true}) {
                const ViewBuffer plain = render(scene, v, smooth, {nullptr, PixelPath::Plain});
                const ViewBuffer vector = render(scene, v, smooth, {nullptr, PixelPath::Avx2});
                const ViewBuffer both = render(scene, v, smooth, {pool, PixelPath::Avx2});
                const ViewBuffer plain2 = render(scene, v, smooth, {pool, PixelPath::Plain});
                EXPECT_TRUE(same_pixels(plain, vector)) << "yaw " << v.yaw << " pitch " << v.pitch
                                                        << " smooth " << smooth << " W " << scene.source.width;
                EXPECT_TRUE(same_pixels(plain, both)) << "two threads, yaw " << v.yaw;
                EXPECT_TRUE(same_pixels(plain, plain2)) << "two plain threads, yaw " << v.yaw;
            }
}

// The exact position of view pixel (i, j) in panorama pixels, from the
// same view in double precision.
struct Exact {
    double column, row;
};
Exact exact_position(const View& v, std::int32_t i, std::int32_t j, std::int32_t w, std::int32_t h) {
    const double deg = M_PI / 180.0;
    const double f = 2.0 * std::tan(v.hfov * deg / 2.0) / v.w;
    const double dx = (first_column_x(v.w) + i) * f, dy = row_y(v.h, j) * f;
    const double cy = std::cos(v.yaw * deg), sy = std::sin(v.yaw * deg);
    const double cp = std::cos(v.pitch * deg), sp = std::sin(v.pitch * deg);
    const double x = cy * dx + sy * sp * dy + sy * cp;
    const double y = cp * dy - sp;
    const double z = -sy * dx + cy * sp * dy + cy * cp;
    const double r = w / (2.0 * M_PI);
    return {(w >> 1) + std::atan2(x, z) * r, (h >> 1) + std::atan2(y, std::hypot(x, z)) * r};
}

double column_distance(double a, double b, std::int32_t w) {
    const double d = std::fmod(std::fabs(a - b), w);
    return std::min(d, w - d);
}

// Largest distance between where a renderer samples and the exact
// position, over all pixels of the views (away from the poles, where a
// column has no meaning).
TEST(Renderers, DraftAndSmoothAgreeWithTheExactProjection) {
    const std::int32_t w = 1024, h = 512;
    const Scene scene(coordinate_picture(w, h));
    double draftWorst = 0, smoothWorst = 0;
    for (const auto& v : kViews) {
        const ViewBuffer draft = render(scene, v, false, {nullptr, PixelPath::Plain});
        ViewState state;
        state.yaw = v.yaw;
        state.pitch = v.pitch;
        state.hfov = v.hfov;
        const FixedMatrix m = view_matrix(state, v.w);
        for (std::int32_t j = 0; j < v.h; ++j) {
            const Ray start = row_start(m, v.w, v.h, j);
            for (std::int32_t i = 0; i < v.w; ++i) {
                const Exact e = exact_position(v, i, j, w, h);
                if (std::fabs(e.row - (h >> 1)) > 0.45 * w / 2) continue;  // within 9 degrees of a pole
                const std::uint32_t p = draft.row(j)[i];
                const double dc = column_distance(p & 4095, e.column, w);
                const double dr = std::fabs(double(p >> 12) - e.row);
                draftWorst = std::max({draftWorst, dc, dr});
                const FinePosition f = smooth_position(scene.tables, start.x + i * m.m00, start.y,
                                                       start.z + i * m.m20);
                const double sc = column_distance(f.g / 256.0 + (w >> 1), e.column, w);
                const double sr = std::fabs(f.e / 256.0 + (h >> 1) - e.row);
                smoothWorst = std::max({smoothWorst, sc, sr});
            }
        }
    }
    // The tables round angles with a bias of half a pixel (a +0.5 before
    // rounding), and their 4096 steps are at most W / 12868 pixels apart.
    RecordProperty("draft_worst_pixels", std::to_string(draftWorst));
    RecordProperty("smooth_worst_pixels", std::to_string(smoothWorst));
    std::printf("worst distance from the exact projection: Draft %.3f px, Smooth %.3f px\n",
                draftWorst, smoothWorst);
    EXPECT_LT(draftWorst, 1.75);
    EXPECT_LT(smoothWorst, 0.75);
}

TEST(Renderers, CentreColumnsAtYawZeroAndNinety) {
    const std::int32_t w = 1024, h = 512;
    const Scene scene(coordinate_picture(w, h));
    const std::int32_t ci = (400 - 1) / 2 - 1, cj = 300 / 2 - 1;  // the pixel with x = y = 0
    struct Case { float yaw; std::int32_t column; };
    // Straight ahead, X is 0 and the biased table entry for atan(0) is one
    // pixel: the nearest pixel left of the middle column. A quarter turn
    // has Z = 0 and takes 3W/4 exactly.
    for (const Case c : {Case{0.0f, w / 2 - 1}, Case{90.0f, 3 * (w >> 2)}, Case{-90.0f, w >> 2}}) {
        const ViewBuffer draft = render(scene, {c.yaw, 0.0f, 90.0f, 400, 300}, false, {});
        EXPECT_EQ(draft.row(cj)[ci] & 4095, static_cast<std::uint32_t>(c.column)) << c.yaw;
        EXPECT_EQ(draft.row(cj)[ci] >> 12, static_cast<std::uint32_t>(h / 2 + 1)) << c.yaw;
    }
    // The smooth renderer blends mostly the middle column: 245/255 of it.
    const ViewBuffer smooth = render(Scene(coordinate_picture(w, h)), {0.0f, 0.0f, 90.0f, 400, 300}, true, {});
    const std::uint32_t blue = smooth.row(cj)[ci] & 255;
    EXPECT_EQ(blue, blend_channel(511 & 255, 512 & 255, 511 & 255, 512 & 255, 245, 0));
}

TEST(Renderers, FullWhiteComesOutAs253) {
    std::vector<std::uint32_t> px(256 * 128, 0xFFFFFFFFu);
    const Scene scene(make_source_image(256, 128, std::move(px)));
    for (const auto path : {PixelPath::Plain, fastest_path()}) {
        const ViewBuffer out = render(scene, {20.0f, -10.0f, 90.0f, 64, 48}, true, {nullptr, path});
        for (std::int32_t k = 0; k < 64 * 48; ++k) ASSERT_EQ(out.pixels[k], 0x00FDFDFDu) << k;
        const ViewBuffer draft = render(scene, {20.0f, -10.0f, 90.0f, 64, 48}, false, {nullptr, path});
        EXPECT_EQ(draft.pixels[0], 0x00FFFFFFu);  // Draft copies the colour, the fourth byte is 0
    }
}

TEST(Renderers, SmoothWrapsTheSeamToTheFirstColumn) {
    // Column W-1 black, column 0 white, everything else mid grey; looking
    // back across the seam, no view pixel may come out darker than the
    // blend of black with white allows only when it really blends them.
    const std::int32_t w = 512, h = 256;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, 0x808080u);
    for (std::int32_t r = 0; r < h; ++r) {
        px[static_cast<std::size_t>(r) * w] = 0xFFFFFFu;
        px[static_cast<std::size_t>(r) * w + w - 1] = 0u;
    }
    const Scene scene(make_source_image(w, h, std::move(px)));
    const View v{180.0f, 0.0f, 30.0f, 200, 50};
    const ViewBuffer out = render(scene, v, true, {nullptr, PixelPath::Plain});
    ViewState state;
    state.yaw = v.yaw;
    state.hfov = v.hfov;
    const FixedMatrix m = view_matrix(state, v.w);
    int seamPixels = 0;
    for (std::int32_t i = 0; i < v.w; ++i) {
        const Ray s = row_start(m, v.w, v.h, 25);
        const FinePosition f = smooth_position(scene.tables, s.x + i * m.m00, s.y, s.z + i * m.m20);
        if ((f.g >> 8) + (w >> 1) != w - 1) continue;
        ++seamPixels;
        const std::uint32_t fx = static_cast<std::uint32_t>(f.g & 255);
        EXPECT_EQ(out.row(25)[i] & 255, blend_channel(0, 255, 0, 255, fx, static_cast<std::uint32_t>(f.e & 255)));
    }
    EXPECT_GT(seamPixels, 0);
}

TEST(Renderers, UndrawableJobsLeaveTheBufferAlone) {
    const Scene scene(noise_picture(64, 32, 4));
    ViewBuffer out;
    out.width = 10;
    out.height = 10;
    std::fill(out.pixels.begin(), out.pixels.end(), 7u);
    AngleTables stale;
    BuildTables(stale, 128, 64);  // tables of another picture
    ViewState state;
    DraftRenderer({&scene.source, &stale, view_matrix(state, 10), &out});
    SourceImage empty;
    SmoothRenderer({&empty, &scene.tables, view_matrix(state, 10), &out});
    FixedMatrix huge;
    huge.m22 = 1 << 30;
    DraftRenderer({&scene.source, &scene.tables, huge, &out});
    EXPECT_EQ(out.pixels[0], 7u);
    EXPECT_EQ(out.pixels[99], 7u);
}

}  // namespace
}  // namespace tour::player
