// Checking a 200-panorama project whose files are on disk: 8192 x 4096
// JPEG panoramas of several MB each, a sound, three objects and seven hot
// spots per panorama, a map and background sounds. Pictures are measured
// from their headers, so the check costs file opens, not decodes.
// "Cold" first drops the files from the page cache (posix_fadvise), as
// after a reboot or for a project just copied in.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "builder/check/project_check.h"
#include "imaging/jpeg_encoder.h"
#include "project/project_file.h"

namespace {

namespace fs = std::filesystem;
using namespace tour;

// A photograph-like panorama: smooth gradients with noise, so the file has
// the size of a real one.
std::vector<std::uint8_t> panorama_jpeg(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    // A fixed seed gives the same bytes on every run. Both calls restart it, so the panorama and
    // the small picture share their noise sequence.
    std::mt19937 random(3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            // Red follows x and green follows y, plus noise of 0..5. The cast keeps the low 8
            // bits, so 254 + 5 becomes 3.
            p[0] = static_cast<std::uint8_t>(x * 255 / width + random() % 6);
            p[1] = static_cast<std::uint8_t>(y * 255 / height + random() % 6);
            p[2] = static_cast<std::uint8_t>((x + y) % 256);
        }
    std::vector<std::uint8_t> out;
    // Tightly packed 24-bit rows, width * 3 bytes apart. Without a picture the benchmark has
    // nothing to check, so a failed encode aborts.
    imaging::EncoderSource source{pixels.data(), static_cast<std::ptrdiff_t>(width) * 3, width, height, 24};
    if (!imaging::encode_jpeg(source, 85, out)) std::abort();
    return out;
}

void write(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class LargeTour {
public:
    // Builds the whole project once: one panorama encoding written for every panorama, the small
    // picture reused for the map and objects, then the saved .spi. It ends with sync so that the
    // written pages are clean and can be dropped by the cold benchmark.
    LargeTour() {
        // mkdtemp overwrites the XXXXXX in place, so the template must be a writable array.
        char name[] = "/tmp/tour_check_bench_XXXXXX";
        folder = ::mkdtemp(name);
        const auto pano = panorama_jpeg(8192, 4096);
        const auto small = panorama_jpeg(512, 256);
        const std::vector<std::uint8_t> sound(64 * 1024, 0x55);
        write(folder / "map.jpg", small);
        project::TourProject p;
        p.mapImageFile.set((folder / "map.jpg").string());
        // Panorama numbers run from 1 to kMaxPanoramas inclusive.
        for (int n = 1; n <= project::kMaxPanoramas; ++n) add_panorama(p, n, pano, small, sound);
        for (int k = 1; k <= 10; ++k) {
            const fs::path music = folder / ("music" + std::to_string(k) + ".mp3");
            write(music, sound);
            p.add_background_sound(music.string());
        }
        spi = folder / "tour.spi";
        // A non-empty result from save is treated as failure.
        if (!project::ProjectWriter(p).save(spi).empty()) std::abort();
        // Listed after saving, so the .spi file is among the files dropped from the cache.
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        bytes = pano.size() * project::kMaxPanoramas;
        ::sync();
    }
    ~LargeTour() { fs::remove_all(folder); }

    // An offset and length of 0 cover each whole file.
    void drop_from_cache() const {
        for (const auto& file : files) {
            int fd = ::open(file.c_str(), O_RDONLY);
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }

    fs::path folder, spi;
    std::vector<fs::path> files;
    std::size_t bytes = 0;

private:
    void add_panorama(project::TourProject& p, int n, std::span<const std::uint8_t> pano,
                      std::span<const std::uint8_t> small, std::span<const std::uint8_t> sound) {
        const std::string s = std::to_string(n);
        const fs::path file = folder / ("pano" + s + ".jpg");
        write(file, pano);
        p.add_panorama(file.string());
        auto& row = p.panorama(n);
        write(folder / ("sound" + s + ".wav"), sound);
        row.soundFile.set((folder / ("sound" + s + ".wav")).string());
        row.mapPoint = project::MapPoint::at(static_cast<std::uint16_t>(1 + n), 100);
        for (int i = 0; i < project::kHotSpotSlots; ++i) {
            auto& spot = row.hotSpots[static_cast<std::size_t>(i)];
            // Columns step by 1000 from 200, and the targets wrap into 1..kMaxPanoramas. Panorama
            // 200 with slot 0 targets (200 + 0) % 200 + 1 = 1.
            spot.column = 200 + 1000 * i;
            spot.rowFromBottom = 2000;
            spot.target = (n + i) % project::kMaxPanoramas + 1;
        }
        const char* kinds[] = {"jpg", "mp4", "htm"};
        for (int k = 0; k < 3; ++k) {
            const fs::path object = folder / ("object" + s + "." + kinds[k]);
            // All three object kinds get the same small JPEG bytes, whatever their extension.
            write(object, small);
            row.objects[static_cast<std::size_t>(k)].file.set(object.string());
            row.objects[static_cast<std::size_t>(k)].name.set("object");
        }
    }
};

// Built on the first call and shared by both benchmarks. The files are written once and removed at
// program exit.
const LargeTour& tour() {
    static const LargeTour t;
    return t;
}

void report(benchmark::State& state, const check::FileCheck& result) {
    // Any outcome other than kChecked, or any report entry, marks the run as failed, so timings
    // only count a project that checks clean.
    if (result.outcome != check::FileCheck::Outcome::kChecked || !result.report.entries.empty())
        state.SkipWithError("the large tour is not clean");
    state.counters["panoramas"] = project::kMaxPanoramas;
    state.counters["picture_MB"] = static_cast<double>(tour().bytes) / 1e6;
}

void BM_CheckWarm(benchmark::State& state) {
    // The first call builds the project here, outside the timed loop.
    tour();
    check::FileCheck result;
    for (auto _ : state) result = check::check_project_file(tour().spi, true);
    report(state, result);
}
BENCHMARK(BM_CheckWarm)->Unit(benchmark::kMillisecond);

void BM_CheckCold(benchmark::State& state) {
    tour();
    check::FileCheck result;
    for (auto _ : state) {
        // Dropping the cache is kept out of the measured time.
        state.PauseTiming();
        tour().drop_from_cache();
        state.ResumeTiming();
        result = check::check_project_file(tour().spi, true);
    }
    report(state, result);
}
// Real time is reported because the cold check waits on disk reads, which CPU time does not count.
BENCHMARK(BM_CheckCold)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
