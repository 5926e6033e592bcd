// Picture decoding, the JPEG encoder and the blur pass on an 8192 x 4096
// panorama, each beside its reference point in the same run:
//   encode: libjpeg-turbo with cjpeg's "-quality 85 -sample 1x1 -optimize
//           -dct float" settings; counters give both file sizes and PSNRs;
//   decode: libjpeg-turbo's own decode of the same file into BGRX rows;
//   blur:   ten blur_passes against ten plain copies of the same bytes.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "imaging/decode_picture.h"
#include "imaging/image_ops.h"
#include "imaging/jpeg_encoder.h"
#include "bench/synthetic_panorama.h"
#include "imaging/tests/test_pictures.h"

namespace {

using tour::imaging::PixelImage;

// At 4 bytes per pixel, one picture is 8192 * 4096 * 4 = 134217728 bytes (128 MiB), the figure
// every SetBytesProcessed call below is built on.
constexpr int kWidth = 8192, kHeight = 4096;

// The static is built on the first call, so all benchmarks read the same pixels and only the first
// one pays for making them.
const PixelImage& panorama() {
    static const PixelImage image = tour::bench::synthetic_panorama(kWidth, kHeight);
    return image;
}

// Compresses 4-byte BGRX rows through libjpeg with settings matching cjpeg's flags: quality 85
// with baseline forced (TRUE), no chroma subsampling, optimized Huffman tables and the float DCT.
std::vector<std::uint8_t> libjpeg_encode_like_cjpeg(const PixelImage& img) {
    return tour::imaging::testing::libjpeg_compress(
        img.width, img.height, 4, JCS_EXT_BGRX,
        [](jpeg_compress_struct& c) {
            jpeg_set_quality(&c, 85, TRUE);
            // Setting both factors to 1 for Y, Cb and Cr keeps chroma at full resolution, as
            // -sample 1x1 does. This runs after jpeg_set_quality, so nothing overwrites it.
            for (int i = 0; i < 3; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
            c.optimize_coding = TRUE;
            c.dct_method = JDCT_FLOAT;
        },
        [&](int y) { return img.row(y); });
}

// Decodes the JPEG and compares it byte by byte with the source. It returns 0 when decoding fails.
double psnr_against_source(const std::vector<std::uint8_t>& jpeg) {
    auto decoded = tour::imaging::decode_picture(jpeg, {32, true});
    if (!decoded) return 0;
    const PixelImage& src = panorama();
    double sum = 0;
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* a = src.row(y);
        const std::uint8_t* b = decoded->row(y);
        for (int i = 0; i < kWidth * 4; ++i) {
            // The fourth byte of each pixel is the unused X channel, so only B, G and R count.
            if (i % 4 == 3) continue;
            double d = a[i] - b[i];
            sum += d * d;
        }
    }
    // The divisor is the number of colour samples, 3 * 8192 * 4096 = 100663296. For example, an
    // MSE of 4 gives 10 * log10(65025 / 4), about 42.1 dB. An exact match gives an MSE of 0 and an
    // infinite PSNR.
    double mse = sum / (3.0 * kWidth * kHeight);
    return 10 * std::log10(255.0 * 255.0 / mse);
}

void BM_EncodeOurs(benchmark::State& state) {
    const PixelImage& img = panorama();
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        // Clearing keeps only one encoding in out. std::vector::clear keeps the capacity.
        out.clear();
        tour::imaging::encode_jpeg(tour::imaging::source_of(img), 85, out);
        benchmark::DoNotOptimize(out.data());
    }
    // Size and PSNR come from the last iteration's output and are computed after the timed loop.
    state.counters["bytes"] = static_cast<double>(out.size());
    state.counters["psnr_dB"] = psnr_against_source(out);
    state.SetBytesProcessed(state.iterations() * std::int64_t{kWidth} * kHeight * 4);
}

void BM_EncodeLibjpegCjpegSettings(benchmark::State& state) {
    const PixelImage& img = panorama();
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        out = libjpeg_encode_like_cjpeg(img);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
    state.counters["psnr_dB"] = psnr_against_source(out);
    state.SetBytesProcessed(state.iterations() * std::int64_t{kWidth} * kHeight * 4);
}

// The cjpeg program itself on the same picture as a PPM file; its run
// includes reading the PPM and writing the file, so this is wall time.
void BM_EncodeCjpegProgram(benchmark::State& state) {
    // Writes the panorama as a binary PPM (P6 header, then 3 bytes per pixel). cjpeg is then run
    // on that file once per iteration, and both files are deleted at the end.
    const PixelImage& img = panorama();
    const std::string ppm = "/tmp/imaging_bench_panorama.ppm", jpg = "/tmp/imaging_bench_cjpeg.jpg";
    {
        std::FILE* f = std::fopen(ppm.c_str(), "wb");
        if (!f) {
            state.SkipWithError("cannot write the PPM file");
            return;
        }
        std::fprintf(f, "P6\n%d %d\n255\n", kWidth, kHeight);
        std::vector<std::uint8_t> row(kWidth * 3);
        for (int y = 0; y < kHeight; ++y) {
            const std::uint8_t* p = img.row(y);
            // Reorders each BGRX pixel into PPM's RGB: byte 2 becomes red, byte 1 green, byte 0
            // blue. The X byte is dropped.
            for (int x = 0; x < kWidth; ++x) row[3 * x] = p[4 * x + 2], row[3 * x + 1] = p[4 * x + 1], row[3 * x + 2] = p[4 * x];
            std::fwrite(row.data(), 1, row.size(), f);
        }
        std::fclose(f);
    }
    const std::string command =
        "cjpeg -quality 85 -sample 1x1 -optimize -dct float -outfile " + jpg + " " + ppm;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            // This stops the loop at the first failure, but the temporary files below are still
            // removed.
            state.SkipWithError("cjpeg failed (libjpeg-turbo-progs installed?)");
            break;
        }
    }
    std::remove(ppm.c_str());
    std::remove(jpg.c_str());
}

// Encoded once with the cjpeg-like settings, so both decode benchmarks read exactly the same
// bytes.
const std::vector<std::uint8_t>& panorama_jpeg() {
    static std::vector<std::uint8_t> bytes = libjpeg_encode_like_cjpeg(panorama());
    return bytes;
}

void BM_DecodeOurs(benchmark::State& state) {
    const auto& jpeg = panorama_jpeg();
    for (auto _ : state) {
        PixelImage img;
        std::uint8_t* first = nullptr;
        std::int32_t w = 0, h = 0;
        // img is created fresh each iteration, so allocating the decoded picture is timed along
        // with the decode.
        tour::imaging::DecodePicture(jpeg, img, first, w, h, 2, tour::imaging::Caller::Player);
        benchmark::DoNotOptimize(first);
    }
}

// libjpeg-turbo's own decode into freshly allocated BGRX rows, bottom first.
void BM_DecodeLibjpeg(benchmark::State& state) {
    const auto& jpeg = panorama_jpeg();
    for (auto _ : state) {
        jpeg_decompress_struct d{};
        jpeg_error_mgr err{};
        d.err = jpeg_std_error(&err);
        jpeg_create_decompress(&d);
        jpeg_mem_src(&d, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&d, TRUE);
        d.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&d);
        // Each output row takes 4 bytes per pixel because the colour space was set to BGRX before
        // jpeg_start_decompress.
        std::size_t stride = d.output_width * 4;
        auto* block = static_cast<std::uint8_t*>(std::malloc(stride * d.output_height));
        JSAMPROW rows[16];
        while (d.output_scanline < d.output_height) {
            JDIMENSION n = std::min<JDIMENSION>(16, d.output_height - d.output_scanline);
            // Rows are stored bottom up: scanline s goes to row output_height - 1 - s. For a
            // 4096-row picture, the first call fills rows 4095 down to 4080.
            for (JDIMENSION i = 0; i < n; ++i) rows[i] = block + (d.output_height - 1 - d.output_scanline - i) * stride;
            // If fewer than n rows come back, output_scanline advances only by that many. The next
            // round recomputes the row pointers from it, so no row is skipped.
            jpeg_read_scanlines(&d, rows, n);
        }
        jpeg_finish_decompress(&d);
        jpeg_destroy_decompress(&d);
        benchmark::DoNotOptimize(block);
        std::free(block);
    }
}

void BM_BlurTenPasses(benchmark::State& state) {
    // The pixels are copied so the shared panorama stays untouched. Each iteration blurs the
    // result of the one before.
    std::vector<std::uint32_t> pixels(panorama().pixels32(), panorama().pixels32() + std::size_t{kWidth} * kHeight);
    for (auto _ : state) {
        tour::imaging::blur_passes(pixels.data(), pixels.size(), kWidth, 10);
        benchmark::DoNotOptimize(pixels.data());
    }
    // Each pass reads and writes the picture once.
    state.SetBytesProcessed(state.iterations() * 10 * std::int64_t{kWidth} * kHeight * 4 * 2);
}

void BM_BlurPassTenTimes(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(panorama().pixels32(), panorama().pixels32() + std::size_t{kWidth} * kHeight);
    for (auto _ : state) {
        // This does the same work as one blur_passes call with 10, but as ten separate calls, so
        // the two benchmarks compare the call overhead.
        for (int pass = 0; pass < 10; ++pass) tour::imaging::BlurPass(pixels.data(), pixels.size(), kWidth);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * 10 * std::int64_t{kWidth} * kHeight * 4 * 2);
}

void BM_CopyTenTimes(benchmark::State& state) {
    // Two 128 MiB buffers serve as a memory-bandwidth reference for the blur benchmarks.
    std::vector<std::uint32_t> a(std::size_t{kWidth} * kHeight, 1), b(a.size(), 2);
    for (auto _ : state) {
        // Even passes copy a into b and odd passes copy b into a, so ten full reads and writes
        // match the blur's byte count.
        for (int pass = 0; pass < 10; ++pass) std::memcpy(pass % 2 ? a.data() : b.data(), pass % 2 ? b.data() : a.data(), a.size() * 4);
        benchmark::DoNotOptimize(a.data());
    }
    state.SetBytesProcessed(state.iterations() * 10 * std::int64_t{kWidth} * kHeight * 4 * 2);
}

}  // namespace

BENCHMARK(BM_EncodeOurs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EncodeLibjpegCjpegSettings)->Unit(benchmark::kMillisecond)->Iterations(3);
// cjpeg runs as a child process, whose CPU time is not part of this process's CPU time.
BENCHMARK(BM_EncodeCjpegProgram)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DecodeOurs)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DecodeLibjpeg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BlurTenPasses)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BlurPassTenTimes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyTenTimes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
