/*
 * Runs one row-splitting job at a time across the calling thread and helper threads created once
 * in the constructor. run publishes the job under m_, bumps round_ and wakes the helpers. Each
 * helper computes its own band from its index, draws it and decrements pending_, while run waits
 * on done_ until pending_ reaches zero. turn_ keeps a second run from overwriting the job while a
 * round is in flight.
 */
#include "player/render/band_pool.h"

#include <algorithm>

namespace tour::player {

namespace {
// The first row of band k of n over `rows` rows.
std::int32_t band_start(std::int32_t rows, int k, int n) {
    // The 64-bit product keeps rows * k from overflowing. With rows = 768 and n = 2, band 0 is
    // 0..383 and band 1 is 384..767.
    return static_cast<std::int32_t>(std::int64_t{rows} * k / n);
}
}  // namespace

BandPool::BandPool(int threads) : threads_(std::max(threads, 1)) {
    helpers_.reserve(static_cast<std::size_t>(threads_ - 1));
    // Helpers take indices 1..threads-1; index 0 is the caller's band.
    for (int k = 1; k < threads_; ++k) helpers_.emplace_back(&BandPool::serve, this, k);
}

BandPool::~BandPool() {
    {
        const std::lock_guard lock(m_);
        // Set under m_ so that no waiting helper can miss it before the notify.
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : helpers_) t.join();
}

void BandPool::run(std::int32_t rows, const Band& band) {
    rows = std::max(rows, 0);
    const std::lock_guard turn(turn_);
    const int n = threads();
    if (n > 1) {
        {
            const std::lock_guard lock(m_);
            band_ = &band;
            rows_ = rows;
            pending_ = n - 1;
            ++round_;
        }
        wake_.notify_all();
    }
    // With rows = 1 and n = 2, the caller's band is empty and only helper 1 draws row 0.
    if (const std::int32_t end = band_start(rows, 1, n); end > 0) band(0, end);
    if (n > 1) {
        std::unique_lock lock(m_);
        // band_ points at the caller's band argument, so run must not return before every helper
        // has finished with it.
        done_.wait(lock, [this] { return pending_ == 0; });
        band_ = nullptr;
    }
}

void BandPool::serve(int index) {
    std::uint64_t seen = 0;
    for (;;) {
        const Band* band;
        std::int32_t rows;
        {
            std::unique_lock lock(m_);
            // seen keeps a helper from redoing a round after a spurious wake-up.
            wake_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            band = band_;
            rows = rows_;
        }
        const int n = threads();
        const std::int32_t begin = band_start(rows, index, n), end = band_start(rows, index + 1, n);
        if (begin < end) (*band)(begin, end);
        {
            const std::lock_guard lock(m_);
            if (--pending_ == 0) done_.notify_one();
        }
    }
}

}  // namespace tour::player
