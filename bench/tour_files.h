// Test material for the package benchmarks: a folder of N pseudo-random
// "panorama" files of a given size, written once and removed at exit.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace tour::bench {

// Total size of the material in MiB: TOUR_BENCH_MB, 1024 by default.
inline std::uint64_t bench_megabytes() {
    const char* env = std::getenv("TOUR_BENCH_MB");
    return env ? std::strtoull(env, nullptr, 10) : 1024;
}

// Peak resident memory of the process so far, in MiB.
inline double peak_rss_mb() {
    struct rusage u;
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

class PanoramaFiles {
public:
    // In TOUR_BENCH_DIR when set (kept, and reused when already there),
    // otherwise in a fresh temporary folder removed at exit. Files are
    // synced, so timings do not pay for their write-back.
    PanoramaFiles(std::size_t count, std::uint64_t total_bytes) {
        if (const char* dir = std::getenv("TOUR_BENCH_DIR")) {
            folder = dir;
            keep_ = true;
            std::filesystem::create_directories(folder);
        } else {
            char name[] = "/tmp/tour_bench_XXXXXX";
            folder = ::mkdtemp(name);
        }
        std::mt19937_64 random(7);
        std::vector<std::uint64_t> chunk(1 << 17);  // 1 MiB
        const std::uint64_t each = total_bytes / count;
        for (std::size_t i = 0; i < count; ++i) {
            auto path = folder / ("pano" + std::to_string(i + 1) + ".jpg");
            files.push_back(path);
            std::error_code ec;
            if (std::filesystem::file_size(path, ec) == each) continue;
            std::ofstream out(path, std::ios::binary);
            for (std::uint64_t left = each; left > 0;) {
                for (auto& w : chunk) w = random();
                auto n = std::min<std::uint64_t>(left, chunk.size() * 8);
                out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(n));
                left -= n;
            }
        }
        ::sync();
    }
    ~PanoramaFiles() {
        if (!keep_) std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::vector<std::filesystem::path> files;

private:
    bool keep_ = false;
};

}  // namespace tour::bench
