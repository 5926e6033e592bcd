// Setup packages of a 200-file tour of about 256 MB: writing the package and
// installing it, against copying the same files with a plain read/write
// loop (what `cat` does). Bytes per second are the figures to compare.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

#include "setup/installer.h"
#include "setup/package_reader.h"
#include "setup/package_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace tour::setup;

// 200 files of 1,300,000 bytes make 260,000,000 bytes, the roughly 256 MB tour that set_bytes
// reports for every benchmark.
constexpr int kFiles = 200;
constexpr std::size_t kFileSize = 1'300'000;  // about a panorama JPEG

// The constructor makes a temporary folder, writes the source files and writes a reference package
// autorun.exe into it. The destructor removes the whole folder, including everything the
// benchmarks wrote there.
struct Tour {
    fs::path dir;
    std::vector<PackageEntry> entries;
    // The installer bytes given to every package write: 300,000 bytes of 0x90.
    std::vector<std::uint8_t> installer = std::vector<std::uint8_t>(300'000, 0x90);
    Tour() {
        char pattern[] = "/tmp/setup-bench-XXXXXX";
        dir = ::mkdtemp(pattern);
        std::vector<std::uint8_t> bytes(kFileSize);
        for (int i = 0; i < kFiles; ++i) {
            // Each file gets different contents: byte k of file i is (k * 31 + i) mod 256. For
            // example, byte 1 of file 2 is 33.
            for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<std::uint8_t>(k * 31 + i);
            fs::path file = dir / ("src" + std::to_string(i));
            int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // A failed open or a short write aborts the program, because every later timing
            // depends on these files.
            if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                std::abort();
            ::close(fd);
            // Entry 0 is stored as Tour.exe, and the others as OBJ\panoN.jpg with a backslash
            // separator.
            std::string name = i == 0 ? "Tour.exe" : "OBJ\\pano" + std::to_string(i) + ".jpg";
            entries.push_back({name, file});
        }
        // A non-empty result from write_setup_package counts as failure here, both now and in
        // BM_WritePackage.
        if (!write_setup_package(dir / "autorun.exe", installer, kProgramTourKind, 0, entries).empty())
            std::abort();
    }
    ~Tour() { fs::remove_all(dir); }
};

Tour& tour() {
    // A function-local static builds the material on first use by any benchmark and removes it at
    // program exit.
    static Tour t;
    return t;
}

void set_bytes(benchmark::State& state) {
    // The figure counts the source bytes, not the package or copy size, so the three benchmarks
    // compare over the same amount of data.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles * kFileSize);
}

// The reference: every file appended to one output with read/write.
void BM_CatFiles(benchmark::State& state) {
    Tour& t = tour();
    std::vector<char> buffer(1 << 17);
    for (auto _ : state) {
        // O_TRUNC starts each iteration with an empty output. The fsync before close makes the
        // timing include getting the data to disk.
        int out = ::open((t.dir / "cat.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (const auto& e : t.entries) {
            int in = ::open(e.source.c_str(), O_RDONLY);
            ssize_t n;
            while ((n = ::read(in, buffer.data(), buffer.size())) > 0)
                if (::write(out, buffer.data(), static_cast<std::size_t>(n)) != n) std::abort();
            ::close(in);
        }
        ::fsync(out);
        ::close(out);
    }
    set_bytes(state);
}

void BM_WritePackage(benchmark::State& state) {
    Tour& t = tour();
    for (auto _ : state) {
        if (!write_setup_package(t.dir / "bench.exe", t.installer, kProgramTourKind, 0, t.entries).empty())
            state.SkipWithError("write failed");
    }
    set_bytes(state);
}

void BM_InstallPackage(benchmark::State& state) {
    Tour& t = tour();
    // The package is opened once, outside the timing. Each iteration installs into the same
    // folder, and confirm_replace always answers yes.
    PackageReader package(t.dir / "autorun.exe");
    for (auto _ : state) {
        InstallRequest request;
        request.parent = t.dir / "installed";
        request.confirm_replace = [] { return true; };
        if (!install_package(package, request).complete()) state.SkipWithError("install failed");
    }
    set_bytes(state);
}

// Real time is used because most of the work is file input and output, not CPU time.
BENCHMARK(BM_CatFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WritePackage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InstallPackage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
