/*
 * Produces a panorama's three viewer pictures from one decode and runs many panoramas on worker
 * threads. write_panorama_images writes the thumbnail, then changes the same pixel buffer in
 * place. It mirrors the buffer before front.jpg and blurs and fades it before preload.jpg, so
 * these steps must keep their order. write_all_panorama_images hands out job indices through an
 * atomic counter and collects finished indices under a mutex. It calls `done` for them on the
 * calling thread.
 */
#include "webexport/panorama_images.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "imaging/image_ops.h"
#include "imaging/jpeg_encoder.h"

namespace tour::webexport {

namespace {

// Mirrors every row in place: with rows stored bottom first this is the
// layout MirrorForViewer produces, without a second full-size picture.
void mirror_rows(imaging::PixelImage& image) {
    const auto w = static_cast<std::size_t>(image.width);
    for (std::int64_t r = 0; r < image.height; ++r) {
        // Each row is reversed as 32-bit pixels, which depends on the 32-bit format requested from
        // decode_picture.
        auto* row = reinterpret_cast<std::uint32_t*>(image.stored_row(r));
        std::reverse(row, row + w);
    }
}

}  // namespace

imaging::ImageWrite write_panorama_images(const PanoramaJob& job) {
    using Outcome = imaging::ImageWrite::Outcome;
    imaging::PixelImage image;
    {
        // The file's bytes live only in this block, so they are freed before the pixel work
        // begins.
        std::vector<std::uint8_t> bytes;
        if (!imaging::read_file_bytes(job.source, bytes))
            return {Outcome::kCannotRead, "cannot read " + job.source.string()};
        auto decoded = imaging::decode_picture(bytes, imaging::PixelFormat{32, true});
        if (!decoded) return {Outcome::kCannotRead, "Bad format (or size) of the image\r\n" + job.source.string()};
        image = std::move(*decoded);
    }
    // The thumbnail is taken before mirror_rows, so it shows the picture as decoded.
    const imaging::PixelImage thumb = imaging::thumbnail_of(image);
    if (thumb.empty()) return {Outcome::kCannotEncode, "not enough memory for the thumbnail of " + job.source.string()};
    if (auto written = imaging::write_jpeg_file(job.thumbnail, imaging::source_of(thumb), 75); !written.ok())
        return written;

    mirror_rows(image);
    if (auto written = imaging::write_jpeg_file(job.folder / "front.jpg", imaging::source_of(image), 85); !written.ok())
        return written;
    // Both factors are widened to size_t before multiplying, so the pixel count of a large picture
    // cannot overflow.
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    imaging::blur_passes(image.pixels32(), count, static_cast<std::size_t>(image.width), 10);
    imaging::FadeToMonochrome(image.pixels32(), image.pixels32(), count);
    return imaging::write_jpeg_file(job.folder / "preload.jpg", imaging::source_of(image), 55);
}

std::string write_all_panorama_images(const std::vector<PanoramaJob>& jobs, unsigned workers,
                                      const std::function<void(std::size_t index)>& done) {
    std::mutex lock;
    std::condition_variable finished_one;
    std::deque<std::size_t> finished;
    std::string failure;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::size_t running = 0;

    const auto work = [&] {
        // Each pass claims the next unclaimed index. A worker leaves the loop once the indices run
        // out or stop is set.
        for (std::size_t i = next++; i < jobs.size() && !stop; i = next++) {
            imaging::ImageWrite written;
            try {
                written = write_panorama_images(jobs[i]);
            } catch (const std::exception& e) {
                written = {imaging::ImageWrite::Outcome::kCannotEncode, e.what()};
            }
            std::lock_guard<std::mutex> hold(lock);
            if (!written.ok()) {
                // Only the first failure's message is kept. Later failures only set stop again.
                if (failure.empty()) failure = written.message;
                stop = true;
            } else {
                finished.push_back(i);
            }
            finished_one.notify_one();
        }
        std::lock_guard<std::mutex> hold(lock);
        // Each worker lowers `running` once as it exits and wakes the caller, so the caller can
        // tell when all workers are gone.
        --running;
        finished_one.notify_one();
    };

    // Starts at least one thread and never more threads than jobs. For example, 8 workers for 3
    // jobs start 3 threads, and with no jobs one thread starts and exits at once.
    const unsigned count = std::max(1u, std::min<unsigned>(workers, static_cast<unsigned>(jobs.size())));
    std::vector<std::thread> threads;
    running = count;
    for (unsigned k = 0; k < count; ++k) threads.emplace_back(work);
    std::unique_lock<std::mutex> hold(lock);
    // The loop ends only when no worker is left and every finished index has been passed to
    // `done`.
    while (running > 0 || !finished.empty()) {
        finished_one.wait(hold, [&] { return running == 0 || !finished.empty(); });
        while (!finished.empty()) {
            const std::size_t i = finished.front();
            finished.pop_front();
            // The lock is released around `done`, so workers can record results while the callback
            // runs.
            hold.unlock();
            if (done) done(i);
            hold.lock();
        }
    }
    hold.unlock();
    for (auto& t : threads) t.join();
    return failure;
}

}  // namespace tour::webexport
