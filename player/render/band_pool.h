// The renderer's helper threads: started once and kept for the renderer's
// life, so a frame hands its row bands to waiting threads instead of
// starting and joining new ones every paint.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tour::player {

class BandPool {
public:
    using Band = std::function<void(std::int32_t begin, std::int32_t end)>;

    // `threads` in all, the calling thread included (at least 1).
    explicit BandPool(int threads);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int threads() const { return threads_; }

    // Splits rows 0..rows-1 into threads() consecutive bands and runs
    // band(begin, end) for each non-empty one, the first on the calling
    // thread; returns when every band is done. Calls from several threads
    // take turns.
    void run(std::int32_t rows, const Band& band);

private:
    void serve(int index);

    const int threads_;

    std::mutex turn_;  // one run at a time
    std::mutex m_;
    std::condition_variable wake_, done_;
    const Band* band_ = nullptr;
    std::int32_t rows_ = 0;
    std::uint64_t round_ = 0;  // counts the runs; a helper works once per round
    int pending_ = 0;          // helpers still drawing this round
    bool stop_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace tour::player
