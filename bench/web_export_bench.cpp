// The web export of 20 panoramas of 8192 x 4096 pixels against the
// single-thread sum of the same picture work done one panorama after the
// other in memory (decode, thumbnail, mirror, encode front, ten blur passes
// and the fade, encode preload, encode thumbnail), in the same run. The
// export's goal: at most 0.6 times the sum (it works on both cores).
//   export:  export_web_tour into a fresh folder (files written, 2 workers)
//   sum:     the picture work alone, one thread, no files
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "assets/assets.h"
#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "imaging/image_ops.h"
#include "imaging/jpeg_encoder.h"
#include "webexport/viewer_files.h"
#include "webexport/web_export.h"

namespace {

namespace fs = std::filesystem;
using tour::imaging::PixelImage;

constexpr int kWidth = 8192, kHeight = 4096, kPanoramas = 20;

// A photograph-like panorama file (sky, a detailed band, ground, noise),
// written once and named 20 times in the project.
const fs::path& panorama_file() {
    static const fs::path file = [] {
        const fs::path dir = fs::temp_directory_path() / "web_export_bench";
        fs::create_directories(dir);
        const fs::path f = dir / "pano.jpg";
        PixelImage img;
        img.allocate(kWidth, kHeight, 32, false);
        std::uint32_t seed = 12345;
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(img.row(y));
            for (int x = 0; x < kWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int noise = static_cast<int>(seed >> 28) - 8;
                int r, g, b;
                if (y < kHeight * 2 / 5) {
                    r = 90 + y / 40, g = 140 + y / 50, b = 230 - y / 60;
                } else if (y < kHeight * 3 / 5) {
                    const int block = ((x / 37) * 7 + (y / 23) * 13) % 11;
                    r = 60 + block * 15 + (x % 37 < 3 ? 80 : 0), g = 50 + block * 12, b = 40 + (x * y) % 90;
                } else {
                    r = 120 - (y - kHeight * 3 / 5) / 30 + ((x / 5 + y / 7) % 9) * 6, g = 100 + ((x / 3) % 13) * 4, b = 60;
                }
                const auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
                row[x] = 0xFF000000u | c(r + noise) << 16 | c(g + noise) << 8 | c(b + noise);
            }
        }
        tour::imaging::write_jpeg_file(f, tour::imaging::source_of(img), 90);
        return f;
    }();
    return file;
}

void BM_SingleThreadPictureWork(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    tour::imaging::read_file_bytes(panorama_file(), bytes);
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        for (int i = 0; i < kPanoramas; ++i) {
            auto image = *tour::imaging::decode_picture(bytes, {32, false});
            const PixelImage thumb = tour::imaging::thumbnail_of(image);
            PixelImage front = tour::imaging::MirrorForViewer(image);
            image = PixelImage{};
            out.clear();
            tour::imaging::encode_jpeg(tour::imaging::source_of(front), 85, out);
            const std::size_t count = std::size_t(kWidth) * kHeight;
            tour::imaging::blur_passes(front.pixels32(), count, kWidth, 10);
            tour::imaging::FadeToMonochrome(front.pixels32(), front.pixels32(), count);
            out.clear();
            tour::imaging::encode_jpeg(tour::imaging::source_of(front), 55, out);
            out.clear();
            tour::imaging::encode_jpeg(tour::imaging::source_of(thumb), 75, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_SingleThreadPictureWork)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_WebExport(benchmark::State& state) {
    tour::project::TourProject project;
    const fs::path dir = panorama_file().parent_path();
    for (int i = 1; i <= kPanoramas; ++i) {
        const fs::path link = dir / ("pano" + std::to_string(i) + ".jpg");
        if (!fs::exists(link)) fs::create_hard_link(panorama_file(), link);
        project.add_panorama(link.string());
    }
    const auto resources = [](std::string_view name) -> std::span<const std::uint8_t> {
        if (auto v = tour::webexport::viewer_file(name); !v.empty()) return v;
        return tour::assets::find(name);
    };
    tour::webexport::ExportRequest request;
    request.project_folder = dir;
    request.target = dir / "web";
    request.workers = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(request.target);
        state.ResumeTiming();
        const auto result = tour::webexport::export_web_tour(project, request, resources);
        if (!result.ok()) state.SkipWithError(result.message.c_str());
    }
    fs::remove_all(request.target);
}
BENCHMARK(BM_WebExport)->Arg(2)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
