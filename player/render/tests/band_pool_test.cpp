// The renderer's band pool: every row drawn exactly once in consecutive
// bands, run after run on the same threads, and the bands really shared out.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "player/render/band_pool.h"

namespace tour::player {
namespace {

TEST(BandPool, EveryRowOnceInConsecutiveBandsRunAfterRun) {
    struct Case {
        int threads;
        std::int32_t rows;
    };
    // The cases cover zero rows, fewer rows than threads, uneven splits and a zero thread count,
    // which the pool treats as one thread.
    const Case cases[] = {{1, 7}, {2, 0}, {2, 1}, {2, 2}, {2, 717}, {3, 2}, {3, 10}, {4, 1000}, {0, 5}};
    for (const Case& c : cases) {
        BandPool pool(c.threads);
        EXPECT_EQ(pool.threads(), std::max(c.threads, 1));
        // Fifty runs on one pool check that the same threads can be reused run after run.
        for (int run = 0; run < 50; ++run) {
            // Atomic counters, because bands of one run may increment them from several threads at
            // once.
            std::vector<std::atomic<int>> drawn(static_cast<std::size_t>(c.rows));
            std::mutex m;
            std::vector<std::pair<std::int32_t, std::int32_t>> bands;
            pool.run(c.rows, [&](std::int32_t b, std::int32_t e) {
                for (std::int32_t r = b; r < e; ++r) ++drawn[static_cast<std::size_t>(r)];
                const std::lock_guard lock(m);
                bands.emplace_back(b, e);
            });
            for (std::int32_t r = 0; r < c.rows; ++r)
                ASSERT_EQ(drawn[static_cast<std::size_t>(r)], 1) << c.threads << " threads, row " << r;
            // At most one band per thread, and no empty ones.
            EXPECT_LE(bands.size(), static_cast<std::size_t>(pool.threads()));
            for (const auto& [b, e] : bands) EXPECT_LT(b, e) << "an empty band was run";
            // For 717 rows on 2 threads, no band may be wider than 717 / 2 + 1 = 359 rows.
            const std::int32_t widest = c.rows / pool.threads() + 1;
            for (const auto& [b, e] : bands) EXPECT_LE(e - b, widest) << "bands are not even";
        }
    }
}

TEST(BandPool, HelpersDrawTheirBandsOffTheCallingThread) {
    BandPool pool(2);
    std::mutex m;
    std::set<std::thread::id> ids;
    pool.run(100, [&](std::int32_t, std::int32_t) {
        const std::lock_guard lock(m);
        ids.insert(std::this_thread::get_id());
    });
    // With 100 rows, both threads get a band, so two distinct thread ids are recorded.
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids.count(std::this_thread::get_id()), 1u) << "the first band belongs to the caller";
}

// Two threads call run on the same pool at once; the total of 2 * 200 * 64 = 25600 rows shows that
// no band was lost or run twice.
TEST(BandPool, RunsFromTwoThreadsTakeTurns) {
    BandPool pool(2);
    std::atomic<int> rows{0};
    auto draw = [&] {
        for (int k = 0; k < 200; ++k)
            pool.run(64, [&](std::int32_t b, std::int32_t e) { rows += e - b; });
    };
    std::thread other(draw);
    draw();
    other.join();
    EXPECT_EQ(rows, 2 * 200 * 64);
}

}  // namespace
}  // namespace tour::player
