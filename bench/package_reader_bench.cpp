// Opening a large tour (memory map + one-pass marker index) and changing
// panorama in it: the change must cost the size of one panorama, not of
// the tour.
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>

#include "bench/tour_files.h"
#include "package/package_reader.h"
#include "package/package_writer.h"

namespace {

using namespace tour::package;

// Keeps the PanoramaFiles alive for as long as the static Tour, alongside the path of the program
// written from them.
struct Tour {
    std::unique_ptr<tour::bench::PanoramaFiles> files;
    std::filesystem::path program;
};

const Tour& tour_200() {
    // The lambda runs once, on first use. It writes a 200-panorama program whose pictures come
    // from the generated files, with 100000 filler player bytes and four-byte skin and sound
    // blocks.
    static Tour tour = [] {
        Tour t;
        t.files = std::make_unique<tour::bench::PanoramaFiles>(200, tour::bench::bench_megabytes() << 20);
        std::vector<std::uint8_t> player(100000, 0x90);
        TourProgram program;
        program.player = player;
        program.skin = std::string("skin");
        for (const auto& f : t.files->files) {
            PanoramaBlocks b;
            b.picture = f;
            b.sound = std::string("RIFF");
            program.panoramas.push_back(std::move(b));
        }
        program.options.panorama_count = 200;
        t.program = t.files->folder / "tour.exe";
        FileSink sink(t.program);
        // A non-empty result from write_tour_program or a failed commit ends the process, since
        // every benchmark here needs the file.
        if (!write_tour_program(sink, program).empty() || !sink.commit()) std::abort();
        return t;
    }();
    return tour;
}

void BM_OpenTour(benchmark::State& state) {
    const auto& tour = tour_200();
    for (auto _ : state) {
        PackageReader reader;
        if (!reader.open(tour.program).empty()) state.SkipWithError("cannot open");
        // Looking up panorama 200, the last one, keeps the result of each timed open in use.
        benchmark::DoNotOptimize(reader.picture(200).size());
    }
    // Throughput is counted as the whole file size per open.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(tour.program)));
}
BENCHMARK(BM_OpenTour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChangePanorama(benchmark::State& state) {
    const auto& tour = tour_200();
    PackageReader reader;
    if (!reader.open(tour.program).empty()) state.SkipWithError("cannot open");
    std::size_t p = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Numbering starts at 1: starting from 0, p runs 1, 2, …, 200, then 200 % 200 + 1 wraps
        // back to 1.
        p = p % 200 + 1;
        auto picture = reader.picture(p);
        // Summing every byte makes the whole panorama be read, so the time follows the size of one
        // picture.
        auto sum = std::accumulate(picture.begin(), picture.end(), std::uint64_t{0});
        benchmark::DoNotOptimize(sum);
        // Only the bytes of pictures actually read are counted, which is what the reported
        // throughput is based on.
        bytes += picture.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ChangePanorama)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
