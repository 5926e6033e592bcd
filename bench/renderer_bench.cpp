// The panorama renderer: table building, Draft and Smooth frames of two
// view sizes from an 8192 x 4096 panorama on one and two threads, and, when
// OpenCV is present, cv::remap producing the same view from precomputed
// maps as the reference point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "player/render/draft_renderer.h"
#include "player/render/smooth_renderer.h"

#ifdef TOUR_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace tour::player;

constexpr std::int32_t kPanoramaW = 8192, kPanoramaH = 4096;

const SourceImage& panorama() {
    static const SourceImage image = [] {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(kPanoramaW) * kPanoramaH);
        std::mt19937 rng(1);
        for (auto& p : px) p = rng() & 0xFFFFFFu;
        return make_source_image(kPanoramaW, kPanoramaH, std::move(px));
    }();
    return image;
}

const AngleTables& tables() {
    static const AngleTables t = [] {
        AngleTables a;
        BuildTables(a, kPanoramaW, kPanoramaH);
        return a;
    }();
    return t;
}

ViewState bench_view() {
    ViewState v;
    v.yaw = 33.0f;
    v.pitch = 12.0f;
    v.hfov = 90.0f;
    return v;
}

void BM_BuildTables(benchmark::State& state) {
    AngleTables t;
    for (auto _ : state) {
        BuildTables(t, kPanoramaW, kPanoramaH);
        benchmark::DoNotOptimize(t.fine[100]);
    }
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

template <bool Smooth>
void BM_Render(benchmark::State& state) {
    ViewBuffer out;
    out.width = static_cast<std::int32_t>(state.range(0));
    out.height = static_cast<std::int32_t>(state.range(1));
    // The pool lives across frames, as the player's renderer keeps it.
    const auto threads = static_cast<int>(state.range(2));
    const RenderSettings settings{threads > 1 ? std::make_shared<BandPool>(threads) : nullptr,
                                  state.range(3) ? fastest_path() : PixelPath::Plain};
    const RenderJob job{&panorama(), &tables(), view_matrix(bench_view(), out.width), &out};
    for (auto _ : state) {
        if (Smooth) SmoothRenderer(job, settings);
        else DraftRenderer(job, settings);
        benchmark::DoNotOptimize(out.pixels[0]);
    }
}
// Arguments: view width, view height, threads, vector path (1) or plain (0).
#define VIEWS ArgsProduct({{1024}, {768}, {1, 2}, {1, 0}})->Args({1360, 717, 1, 1})->Args({1360, 717, 2, 1})
BENCHMARK(BM_Render<false>)->Name("BM_Draft")->VIEWS->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render<true>)->Name("BM_Smooth")->VIEWS->Unit(benchmark::kMillisecond);

#ifdef TOUR_BENCH_OPENCV
// cv::remap of the same view: the maps hold the exact panorama position of
// every view pixel, converted to CV_16SC2 outside the timing.
void BM_Remap(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int interpolation = state.range(2) ? cv::INTER_LINEAR : cv::INTER_NEAREST;
    cv::setNumThreads(1);
    const ViewState v = bench_view();
    const double deg = M_PI / 180, f = 2 * std::tan(v.hfov * deg / 2) / w;
    const double cy = std::cos(v.yaw * deg), sy = std::sin(v.yaw * deg);
    const double cp = std::cos(v.pitch * deg), sp = std::sin(v.pitch * deg);
    const double r = kPanoramaW / (2 * M_PI);
    cv::Mat mapX(h, w, CV_32F), mapY(h, w, CV_32F);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const double dx = (i - w / 2) * f, dy = (j - h / 2) * f;
            const double x = cy * dx + sy * sp * dy + sy * cp, y = cp * dy - sp;
            const double z = -sy * dx + cy * sp * dy + cy * cp;
            mapX.at<float>(j, i) = static_cast<float>(kPanoramaW / 2 + std::atan2(x, z) * r);
            mapY.at<float>(j, i) = static_cast<float>(kPanoramaH / 2 + std::atan2(y, std::hypot(x, z)) * r);
        }
    cv::Mat map1, map2;
    cv::convertMaps(mapX, mapY, map1, map2, CV_16SC2, interpolation == cv::INTER_NEAREST);
    const cv::Mat src(kPanoramaH, kPanoramaW, CV_8UC4, panorama().pixels.data());
    cv::Mat dst(h, w, CV_8UC4);
    for (auto _ : state) {
        cv::remap(src, dst, map1, map2, interpolation, cv::BORDER_WRAP);
        benchmark::DoNotOptimize(dst.data);
    }
}
// Arguments: view width, view height, linear (1) or nearest (0).
BENCHMARK(BM_Remap)->ArgsProduct({{1024}, {768}, {0, 1}})->Args({1360, 717, 0})->Args({1360, 717, 1})
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
