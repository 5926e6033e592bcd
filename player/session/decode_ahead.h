// Decoding ahead: the panoramas the controller expects next are decoded by
// one background thread of the lowest priority into a small cache bounded
// by a memory budget, so that a jump usually finds its picture ready and
// starts its fade on the next frame.
//
// The thread works on the most likely expected panorama that is not cached
// yet, a batch of rows per step. Between two steps it drops its decode as
// soon as that panorama is no longer the one to work on (the pointer left
// the hot spot, a likelier panorama is expected), which frees its memory at
// once. A picture that fails to decode is not cached and not tried again
// in the background. A jump (take) gets the cached picture, or finishes the
// decode in progress on its own thread, or decodes as it always did.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "player/behaviour/panorama_forecast.h"
#include "player/render/source_image.h"
#include "player/session/ahead_plan.h"
#include "player/session/panorama_decoder.h"

namespace tour::player {

// Where the pictures come from.
struct AheadSource {
    int count = 0;  // panoramas 1..count
    // Begins decoding panorama p.
    std::function<std::unique_ptr<DecodeJob>(int p)> start;
    // The memory panorama p's decoded picture takes; 0 when it will not decode.
    PanoramaBytes bytes;
};

// The default: two panoramas besides the one shown.
inline constexpr int kDefaultPanoramasAhead = 2;

struct AheadOptions {
    // The budget: this many times the largest decoded picture of the tour.
    int panoramas = kDefaultPanoramasAhead;
    // How long a jump waits for the thread to end its current step before
    // it decodes the picture itself: on a busy machine a thread of the
    // lowest priority may not run at all for a while.
    std::chrono::milliseconds handOverWait{20};
    // The thread at the lowest priority (tests of the rules run it normally).
    bool lowestPriority = true;
};

class DecodeAhead final : public PanoramaForecast {
public:
    DecodeAhead(AheadSource source, AheadOptions options = {});
    ~DecodeAhead() override;
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The controller's forecast; the thread follows it at once.
    void expect(const std::vector<int>& panoramas) override;

    // The picture of panorama p for a jump, which makes the forecast void.
    // An empty image when it does not decode.
    SourceImage take(int p);
    // Frees a picture on the thread, so that a jump does not wait for its
    // memory to go back to the system (tens of milliseconds for a large
    // panorama). It counts against the budget until it is gone.
    void discard(SourceImage picture);

    struct Contents {
        std::vector<int> cached;  // oldest first
        int decoding = 0;         // in the background; 0: none
        std::size_t used = 0;     // bytes against the budget
        std::size_t peak = 0;     // the most `used` ever was
        std::size_t budget = 0;
        bool handingOver = false; // a jump waits for the thread's current step
        // How the jumps got their pictures.
        int jumpsCached = 0, jumpsHandedOver = 0, jumpsDecoded = 0;
    };
    Contents contents() const;
    // Waits until the thread has nothing left to do (tests, measurements).
    void wait_until_settled() const;

private:
    using Lock = std::unique_lock<std::mutex>;
    void run();
    void begin_next(Lock& lock);
    void free_discarded(Lock& lock);
    void step_job(Lock& lock);
    void drop_job(Lock& lock);
    bool job_wanted() const;
    bool settled() const;
    std::vector<SourceImage> evict(const std::vector<int>& panoramas);
    void set_elsewhere(std::size_t background, std::size_t jump);
    std::size_t size_of(int p) const;
    SourceImage hand_over(Lock& lock);
    SourceImage decode_here(Lock& lock, int p);

    AheadSource source_;
    AheadOptions options_;
    std::vector<std::size_t> sizes_;  // by panorama number; [0] unused

    mutable std::mutex mutex_;
    std::condition_variable wake_;             // the thread waits for work
    mutable std::condition_variable changed_;  // others wait for the thread
    AheadState state_;
    std::map<int, SourceImage> pictures_;
    int decoding_ = 0;                // the panorama of the background decode; 0: none
    std::size_t backgroundBytes_ = 0;  // what it is counted for
    std::size_t jumpBytes_ = 0;        // a jump's own decode
    std::vector<SourceImage> discarded_;
    std::size_t discardedBytes_ = 0;
    std::unique_ptr<DecodeJob> job_;  // null while a step (or the start) runs outside the lock
    bool stepping_ = false;
    bool handOver_ = false;           // a jump waits for the decode in progress
    std::size_t peak_ = 0;
    int jumpsCached_ = 0, jumpsHandedOver_ = 0, jumpsDecoded_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace tour::player
