// Reading and writing project files: a full table of 200 panoramas, each
// with hot spots, ways, objects and movie points.
#include <benchmark/benchmark.h>

#include "project/project_file.h"

namespace {

using namespace tour::project;

// Builds the fixture that the benchmarks below share. It makes one panorama for each number from 1
// to kMaxPanoramas and fills every hot spot and object slot, so the reader and the writer see a
// table with no empty entries.
TourProject large_project() {
    TourProject p;
    for (int n = 1; n <= kMaxPanoramas; ++n) {
        std::string s = std::to_string(n);
        p.add_panorama("/home/me/tour/QLF/panorama" + s + ".jpg");
        // The row is looked up by the loop's 1-based number right after the panorama is added.
        PanoramaItem& row = p.panorama(n);
        row.infoText.set("Info text of panorama " + s + "\r\nwith a second line");
        for (auto& spot : row.hotSpots) {
            spot.column = 400;
            spot.rowFromBottom = 300;
            // Each hot spot targets the next panorama and wraps around, assuming the 200 panoramas
            // of the header: n = 5 gives 6, and n = 200 gives 200 % 200 + 1 = 1.
            spot.target = n % 200 + 1;
            spot.name.set("to the next room");
            spot.ways[0].name.set("panorama" + s);
            spot.ways[0].target = n;
        }
        for (auto& o : row.objects) {
            o.file.set("/home/me/tour/OBJ/picture" + s + ".jpg");
            o.name.set("A picture");
            o.text.set("Tool tip");
            // A 500-character text gives every object a large field to write and parse.
            o.longText.set(std::string(500, 'x'));
        }
        row.moviePoints[0] = {1, 2, 3, 4, 1};
    }
    return p;
}

// A fixed, all-zero time stamp is passed to every write, so each write produces the same text.
const std::tm kStamp{};

void BM_WriteProject(benchmark::State& state) {
    TourProject p = large_project();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = ProjectWriter(p).text(kStamp);
        // Every iteration writes the same text, so the last size times the iteration count gives
        // the total bytes.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State& state) {
    // The text is produced once, outside the timing. Each iteration reads it back into the same
    // project p with the same reader.
    std::string text = ProjectWriter(large_project()).text(kStamp);
    ProjectReader reader("/home/me/tour");
    TourProject p;
    for (auto _ : state) {
        reader.read_text(text, p);
        benchmark::DoNotOptimize(p.panoramaCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

void BM_ClearProject(benchmark::State& state) {
    TourProject p = large_project();
    for (auto _ : state) {
        // Only the first iteration clears a full project. Later iterations clear one that is
        // already empty.
        p.clear();
        benchmark::DoNotOptimize(p.panoramaCount());
    }
}
BENCHMARK(BM_ClearProject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
