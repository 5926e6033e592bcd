// JPEG pictures through libjpeg-turbo's libjpeg interface. Errors longjmp back
// here instead of ending the process; files with more than 100 scans are
// refused (a known way to make progressive decoding crawl); the decoder's own
// buffers are capped. Rows are decoded straight into the sink in its pixel
// format, a batch per step, and any bytes after the end of the picture are
// ignored.
//
// Files with several scans run in libjpeg's buffered-image mode: their input
// is taken a few coefficient rows per step, then one output pass over the
// complete coefficients gives the rows (the same pixels as a single-call
// decode, which also absorbs all scans before its only output pass).
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "imaging/picture_readers.h"

namespace tour::imaging::detail {

namespace {

constexpr int kMaxScans = 100;
constexpr JDIMENSION kRowBatch = 16;  // output rows per step
constexpr int kInputBatch = 16;       // coefficient rows taken per step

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

}  // namespace

// Nothing here owns memory that a longjmp could leak: the row pointers and
// the CMYK row come from libjpeg's pools, freed with the decompressor.
struct JpegRowReader::State {
    jpeg_decompress_struct d{};
    ErrorManager err{};
    Progress progress{};
    std::span<const std::uint8_t> bytes;
    DecodeLimits limits;
    RowSink sink;
    JSAMPARRAY rows = nullptr;  // kRowBatch row pointers, or the one CMYK row
    bool created = false;
    bool output = false;  // the output pass runs (multi-scan files: input complete)
    bool failed = false;
};

JpegRowReader::JpegRowReader(std::span<const std::uint8_t> bytes, const DecodeLimits& limits)
    : s_(std::make_unique<State>()) {
    State& s = *s_;
    s.bytes = bytes;
    s.limits = limits;
    s.d.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = on_error;
    s.err.pub.emit_message = on_message;
    s.progress.pub.progress_monitor = on_progress;
    s.progress.errors = &s.err;
}

JpegRowReader::~JpegRowReader() {
    // The rest of the data (up to EOI and anything after it) is never read.
    if (s_->created) jpeg_destroy_decompress(&s_->d);
}

ReadResult JpegRowReader::start(const PrepareSink& prepare, PictureSize& size) {
    State& s = *s_;
    jpeg_decompress_struct& d = s.d;
    if (setjmp(s.err.jump)) {
        s.failed = true;
        return ReadResult::kBad;
    }
    jpeg_create_decompress(&d);  // clears every field but the error manager
    s.created = true;
    d.progress = &s.progress.pub;
    d.mem->max_memory_to_use = static_cast<long>(s.limits.max_decoder_memory);
    jpeg_mem_src(&d, s.bytes.data(), static_cast<unsigned long>(s.bytes.size()));
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK) return ReadResult::kBad;
    size = PictureSize{static_cast<std::int32_t>(d.image_width), static_cast<std::int32_t>(d.image_height)};
    auto sink = prepare(size);
    if (!sink) return ReadResult::kStopped;
    s.sink = *sink;

    switch (d.jpeg_color_space) {
    case JCS_CMYK:
    case JCS_YCCK: d.out_color_space = JCS_CMYK; break;
    default: d.out_color_space = s.sink.bits_per_pixel == 32 ? JCS_EXT_BGRX : JCS_EXT_BGR; break;
    }
    d.buffered_image = jpeg_has_multiple_scans(&d);
    jpeg_start_decompress(&d);
    if (static_cast<std::int64_t>(d.output_width) != size.width ||
        static_cast<std::int64_t>(d.output_height) != size.height) {
        s.failed = true;
        return ReadResult::kBad;
    }
    const auto pool = reinterpret_cast<j_common_ptr>(&d);
    if (d.out_color_space == JCS_CMYK)
        s.rows = (*d.mem->alloc_sarray)(pool, JPOOL_IMAGE, d.output_width * 4, 1);
    else
        s.rows = static_cast<JSAMPARRAY>((*d.mem->alloc_small)(pool, JPOOL_IMAGE, kRowBatch * sizeof(JSAMPROW)));
    s.output = !d.buffered_image;
    return ReadResult::kMore;
}

ReadResult JpegRowReader::next() {
    State& s = *s_;
    if (s.failed || !s.rows) return ReadResult::kBad;
    if (setjmp(s.err.jump)) {
        s.failed = true;
        return ReadResult::kBad;
    }
    return s.output ? read_rows() : take_input();
}

// A few coefficient rows of a multi-scan file; once the input is complete,
// the output pass begins with every scan in.
ReadResult JpegRowReader::take_input() {
    State& s = *s_;
    for (int i = 0; i < kInputBatch; ++i) {
        const int r = jpeg_consume_input(&s.d);
        if (s.d.input_scan_number > kMaxScans) {
            s.failed = true;
            return ReadResult::kBad;
        }
        // The memory source never suspends; it ends a cut-off file with an
        // end marker of its own.
        if (r == JPEG_REACHED_EOI || r == JPEG_SUSPENDED) {
            jpeg_start_output(&s.d, s.d.input_scan_number);
            s.output = true;
            break;
        }
    }
    return ReadResult::kMore;
}

ReadResult JpegRowReader::read_rows() {
    State& s = *s_;
    jpeg_decompress_struct& d = s.d;
    const JDIMENSION end = std::min<JDIMENSION>(d.output_scanline + kRowBatch, d.output_height);
    if (d.out_color_space == JCS_CMYK) {
        while (d.output_scanline < end) {
            std::uint8_t* out = s.sink.row(d.output_scanline);
            if (jpeg_read_scanlines(&d, s.rows, 1) == 0) break;
            cmyk_to_sink_row(s.rows[0], out, d.output_width, s.sink.bits_per_pixel, d.saw_Adobe_marker);
        }
    } else {
        const JDIMENSION first = d.output_scanline;
        for (JDIMENSION y = first; y < end; ++y) s.rows[y - first] = s.sink.row(y);
        while (d.output_scanline < end) {
            const JDIMENSION done = d.output_scanline - first;
            if (jpeg_read_scanlines(&d, s.rows + done, end - d.output_scanline) == 0) break;
        }
    }
    if (d.output_scanline == d.output_height) return ReadResult::kDecoded;
    if (d.output_scanline < end) {  // libjpeg gave no more rows
        s.failed = true;
        return ReadResult::kBad;
    }
    return ReadResult::kMore;
}

ReadResult read_jpeg(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                     const PrepareSink& prepare, PictureSize& size) {
    JpegRowReader reader(bytes, limits);
    ReadResult r = reader.start(prepare, size);
    while (r == ReadResult::kMore) r = reader.next();
    return r;
}

}  // namespace tour::imaging::detail
