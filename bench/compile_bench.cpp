// Compiling a 200-panorama tour of about 1 GB (TOUR_BENCH_MB sets the
// size) against `cat` of the same picture files into one file: the
// compiler should stay within 1.3 x of cat's time, with a peak memory
// that does not grow with the tour.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/tour_files.h"
#include "compiler/tour_compiler.h"

namespace {

using namespace tour::compiler;
namespace fs = std::filesystem;

// Hands the compiler fixed in-memory blocks of repeated bytes, so no resource is read from disk
// during the timed compiles. Every skin name gets the same block, and installer() returns the same
// bytes as player().
class BenchResources : public CompilerResources {
public:
    std::span<const std::uint8_t> player() const override { return player_; }
    std::span<const std::uint8_t> skin(std::string_view) const override { return skin_; }
    std::span<const std::uint8_t> click_sound() const override { return click_; }
    std::span<const std::uint8_t> default_icon() const override { return icon_; }
    std::span<const std::uint8_t> installer() const override { return player_; }

private:
    // 2 << 20 is 2097152 bytes (2 MiB) of 0x90.
    std::vector<std::uint8_t> player_ = std::vector<std::uint8_t>(2 << 20, 0x90);
    std::vector<std::uint8_t> skin_ = std::vector<std::uint8_t>(150000, 0x55);
    std::vector<std::uint8_t> click_ = std::vector<std::uint8_t>(8364, 0x11);
    std::vector<std::uint8_t> icon_ = std::vector<std::uint8_t>(4286, 0x22);
};

// The function-local static makes the 200 picture files once, on first use, and both benchmarks
// share them. The shift by 20 turns the megabyte count into bytes, e.g. 1024 becomes 1073741824.
tour::bench::PanoramaFiles& files() {
    static tour::bench::PanoramaFiles f(200, tour::bench::bench_megabytes() << 20);
    return f;
}

void BM_CatPictures(benchmark::State& state) {
    std::string command = "cat";
    // Single quotes keep each path as one shell word even when it holds spaces.
    for (const auto& f : files().files) command += " '" + f.string() + "'";
    command += " > '" + (files().folder / "cat.out").string() + "'";
    for (auto _ : state) {
        // A nonzero status from the shell marks the run as an error, but the loop keeps going.
        if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
    }
    // The copy is deleted only after all three iterations, so each run overwrites the previous
    // output.
    fs::remove(files().folder / "cat.out");
}
BENCHMARK(BM_CatPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CompileTour(benchmark::State& state) {
    tour::project::TourProject project;
    for (const auto& f : files().files) project.add_panorama(f.string());
    project.soundCount = project.panoramaCount();
    // The Arg(0)/Arg(1) registration below runs the whole compile once with panoramasExternal at 0
    // and once at 1.
    project.panoramasExternal = static_cast<int>(state.range(0));
    BenchResources resources;
    CompileSettings settings;
    settings.output = files().folder / "out" / "Tour.exe";
    settings.project_folder = files().folder;
    fs::create_directories(settings.output.parent_path());
    // The baseline is taken after the project and resources are built, so rss_growth_mb shows only
    // how far the three compiles raise the process's peak above what was reached before them.
    const double rss_before = tour::bench::peak_rss_mb();
    for (auto _ : state) {
        auto outcome = compile_tour(project, settings, resources);
        // A failed compile reports its own message as the reason for the error.
        if (!outcome.ok) state.SkipWithError(outcome.message.text.c_str());
    }
    state.counters["peak_rss_mb"] = tour::bench::peak_rss_mb();
    state.counters["rss_growth_mb"] = tour::bench::peak_rss_mb() - rss_before;
    // This removes out/ and Tour.exe so the next Arg starts from an empty folder.
    fs::remove_all(settings.output.parent_path());
}
BENCHMARK(BM_CompileTour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
