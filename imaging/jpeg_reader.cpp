// JPEG pictures through libjpeg-turbo's libjpeg interface. Errors longjmp back
// here instead of ending the process; a progress monitor refuses files with
// more than 100 scans (a known way to make progressive decoding crawl); the
// decoder's own buffers are capped. Rows are decoded straight into the sink
// in its pixel format, and any bytes after the end of the picture are ignored.
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "imaging/picture_readers.h"

namespace tour::imaging::detail {

namespace {

constexpr int kMaxScans = 100;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

struct Progress {
    jpeg_progress_mgr pub;
    ErrorManager* errors;
};

[[noreturn]] void on_error(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void on_message(j_common_ptr, int) {}  // warnings are not shown

void on_progress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* progress = reinterpret_cast<Progress*>(cinfo->progress);
        std::longjmp(progress->errors->jump, 1);
    }
}

// CMYK rows (Adobe files store them inverted) to blue, green, red.
void cmyk_to_sink_row(const JSAMPLE* in, std::uint8_t* out, JDIMENSION width, int bits, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        unsigned c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        put_pixel(out, bits, x, static_cast<std::uint8_t>(y * k / 255),
                  static_cast<std::uint8_t>(m * k / 255), static_cast<std::uint8_t>(c * k / 255));
    }
}

// Decodes every row into the sink. Nothing here owns memory that a longjmp
// could leak: the row pointers and the CMYK row come from libjpeg's pools.
void read_rows(j_decompress_ptr d, const RowSink& sink) {
    if (d->out_color_space == JCS_CMYK) {
        JSAMPARRAY buf = (*d->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(d), JPOOL_IMAGE,
                                                 d->output_width * 4, 1);
        bool inverted = d->saw_Adobe_marker;
        while (d->output_scanline < d->output_height) {
            std::uint8_t* out = sink.row(d->output_scanline);
            jpeg_read_scanlines(d, buf, 1);
            cmyk_to_sink_row(buf[0], out, d->output_width, sink.bits_per_pixel, inverted);
        }
        return;
    }
    constexpr JDIMENSION kBatch = 16;
    auto rows = static_cast<JSAMPARRAY>((*d->mem->alloc_small)(reinterpret_cast<j_common_ptr>(d), JPOOL_IMAGE,
                                                               kBatch * sizeof(JSAMPROW)));
    while (d->output_scanline < d->output_height) {
        JDIMENSION n = std::min<JDIMENSION>(kBatch, d->output_height - d->output_scanline);
        for (JDIMENSION i = 0; i < n; ++i) rows[i] = sink.row(d->output_scanline + i);
        if (jpeg_read_scanlines(d, rows, n) == 0) break;
    }
}

// The body that libjpeg may jump out of. Returns the result; `size` is set
// once the header is read.
ReadResult decode(jpeg_decompress_struct& d, std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                  const PrepareSink& prepare, PictureSize& size, ErrorManager& err, Progress& progress) {
    if (setjmp(err.jump)) return ReadResult::kBad;
    jpeg_create_decompress(&d);  // clears every field but the error manager
    d.progress = &progress.pub;
    d.mem->max_memory_to_use = static_cast<long>(limits.max_decoder_memory);
    jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK) return ReadResult::kBad;
    size = PictureSize{static_cast<std::int32_t>(d.image_width), static_cast<std::int32_t>(d.image_height)};
    auto sink = prepare(size);
    if (!sink) return ReadResult::kStopped;

    switch (d.jpeg_color_space) {
    case JCS_CMYK:
    case JCS_YCCK: d.out_color_space = JCS_CMYK; break;
    default: d.out_color_space = sink->bits_per_pixel == 32 ? JCS_EXT_BGRX : JCS_EXT_BGR; break;
    }
    jpeg_start_decompress(&d);
    if (static_cast<std::int64_t>(d.output_width) != size.width ||
        static_cast<std::int64_t>(d.output_height) != size.height)
        return ReadResult::kBad;
    read_rows(&d, *sink);
    return d.output_scanline == d.output_height ? ReadResult::kDecoded : ReadResult::kBad;
}

}  // namespace

ReadResult read_jpeg(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                     const PrepareSink& prepare, PictureSize& size) {
    jpeg_decompress_struct d{};
    ErrorManager err{};
    d.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = on_error;
    err.pub.emit_message = on_message;
    Progress progress{};
    progress.pub.progress_monitor = on_progress;
    progress.errors = &err;
    ReadResult r = decode(d, bytes, limits, prepare, size, err, progress);
    // The rest of the data (up to EOI and anything after it) is never read.
    jpeg_destroy_decompress(&d);
    return r;
}

}  // namespace tour::imaging::detail
