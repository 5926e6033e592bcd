/*
 * Owns the background decode thread and serves jumps from it, with all shared state under one
 * mutex. The thread loop picks work through the choose_next rules on state_ and runs each
 * DecodeJob step with the lock released, moving job_ out and setting stepping_ meanwhile. take
 * hands over a resting decode, returns a cached picture or decodes in place. Every change of
 * counted bytes goes through set_elsewhere.
 */
#include "player/session/decode_ahead.h"

#include <algorithm>

#include "platform/thread_priority.h"

namespace tour::player {

DecodeAhead::DecodeAhead(AheadSource source, AheadOptions options)
    : source_(std::move(source)), options_(options) {
    // Index 0 stays unused, so there are count + 1 entries; a negative count still gives one.
    sizes_.assign(static_cast<std::size_t>(std::max(source_.count, 0)) + 1, 0);
    std::size_t largest = 0;
    for (int p = 1; p <= source_.count; ++p) {
        sizes_[static_cast<std::size_t>(p)] = source_.bytes(p);
        largest = std::max(largest, sizes_[static_cast<std::size_t>(p)]);
    }
    // For example, panoramas = 2 with a largest picture of 24 MB gives 48 MB; a negative option
    // gives 0, so nothing ever fits.
    state_.budget = static_cast<std::size_t>(std::max(options_.panoramas, 0)) * largest;
    // The thread starts only after sizes_ and the budget are set.
    thread_ = std::thread([this] { run(); });
}

DecodeAhead::~DecodeAhead() {
    {
        const Lock lock(mutex_);
        // Set under the lock so the thread cannot miss the wakeup between checking stop_ and
        // waiting.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::size_t DecodeAhead::size_of(int p) const {
    return p >= 1 && p <= source_.count ? sizes_[static_cast<std::size_t>(p)] : 0;
}

void DecodeAhead::set_elsewhere(std::size_t background, std::size_t jump) {
    backgroundBytes_ = background;
    jumpBytes_ = jump;
    // Discarded pictures hold memory until freed, so they count here too.
    state_.elsewhere = background + jump + discardedBytes_;
    peak_ = std::max(peak_, state_.used());
}

std::vector<SourceImage> DecodeAhead::evict(const std::vector<int>& panoramas) {
    std::vector<SourceImage> dropped;
    for (int p : panoramas) {
        auto it = pictures_.find(p);
        if (it == pictures_.end()) continue;
        dropped.push_back(std::move(it->second));
        pictures_.erase(it);
        std::erase_if(state_.cached, [p](const CachedPanorama& c) { return c.panorama == p; });
    }
    return dropped;
}

void DecodeAhead::expect(const std::vector<int>& panoramas) {
    {
        const Lock lock(mutex_);
        state_.expected = panoramas;
    }
    wake_.notify_one();
}

// The background thread: start the next decode, run a step of the one in
// hand, or drop it when it is no longer the one to work on.
void DecodeAhead::run() {
    if (options_.lowestPriority) platform::lower_this_thread();
    Lock lock(mutex_);
    while (!stop_) {
        // While a jump waits to take the decode over, the thread starts no step; the loop rechecks
        // after any wakeup.
        if (handOver_) wake_.wait(lock);  // a jump takes the decode over
        else if (!discarded_.empty()) free_discarded(lock);
        else if (!job_) begin_next(lock);
        else if (job_wanted()) step_job(lock);
        else drop_job(lock);
    }
    // A job still in hand is dropped so its memory is freed before the thread ends.
    if (job_) drop_job(lock);
}

void DecodeAhead::discard(SourceImage picture) {
    if (picture.empty()) return;
    {
        const Lock lock(mutex_);
        discardedBytes_ += picture.pixels.size_bytes();
        discarded_.push_back(std::move(picture));
        set_elsewhere(backgroundBytes_, jumpBytes_);
    }
    wake_.notify_one();
}

void DecodeAhead::free_discarded(Lock& lock) {
    std::vector<SourceImage> pictures = std::move(discarded_);
    discarded_.clear();
    std::size_t bytes = 0;
    for (const SourceImage& p : pictures) bytes += p.pixels.size_bytes();
    // Memory is returned outside the lock so take and discard are not blocked; the bytes stop
    // counting only after it is gone.
    lock.unlock();
    pictures.clear();
    lock.lock();
    discardedBytes_ -= bytes;
    set_elsewhere(backgroundBytes_, jumpBytes_);
    changed_.notify_all();
}

void DecodeAhead::begin_next(Lock& lock) {
    const AheadChoice choice = choose_next(state_, [this](int p) { return size_of(p); });
    // Nothing fits or is wanted: tell waiters, then sleep until expect, discard or the destructor
    // wakes the thread.
    if (choice.panorama == 0) {
        changed_.notify_all();
        wake_.wait(lock);
        return;
    }
    std::vector<SourceImage> dropped = evict(choice.evict);
    decoding_ = choice.panorama;
    // The new decode's full size counts from the start, before its memory exists.
    set_elsewhere(size_of(decoding_), jumpBytes_);
    stepping_ = true;
    lock.unlock();
    dropped.clear();
    std::unique_ptr<DecodeJob> job = source_.start(choice.panorama);
    lock.lock();
    stepping_ = false;
    job_ = std::move(job);
    if (!job_) {
        // A null start marks the panorama failed, so the background never chooses it again.
        state_.failed.insert(decoding_);
        decoding_ = 0;
        set_elsewhere(0, jumpBytes_);
    }
    changed_.notify_all();
}

// The decode in hand goes on while its panorama is still the one the rules
// would choose, with its own memory counted as free.
bool DecodeAhead::job_wanted() const {
    AheadState others = state_;
    // Leaving out backgroundBytes_ treats the job's own memory as free, so its own size cannot
    // stop it from fitting.
    others.elsewhere = jumpBytes_ + discardedBytes_;
    return choose_next(others, [this](int p) { return size_of(p); }).panorama == decoding_;
}

void DecodeAhead::step_job(Lock& lock) {
    std::unique_ptr<DecodeJob> job = std::move(job_);
    stepping_ = true;
    lock.unlock();
    const bool more = job->step();
    SourceImage picture = more ? SourceImage{} : job->result();
    if (!more) job.reset();
    lock.lock();
    stepping_ = false;
    if (more) {
        job_ = std::move(job);
    } else {
        // A failure is not cached; it is not tried again in the background.
        if (picture.empty()) {
            state_.failed.insert(decoding_);
        } else {
            state_.cached.push_back({decoding_, size_of(decoding_)});
            pictures_[decoding_] = std::move(picture);
        }
        decoding_ = 0;
        set_elsewhere(0, jumpBytes_);
    }
    changed_.notify_all();
}

// Frees the decode's memory before it stops counting.
void DecodeAhead::drop_job(Lock& lock) {
    std::unique_ptr<DecodeJob> job = std::move(job_);
    stepping_ = true;
    lock.unlock();
    job.reset();
    lock.lock();
    stepping_ = false;
    decoding_ = 0;
    set_elsewhere(0, jumpBytes_);
    changed_.notify_all();
}

SourceImage DecodeAhead::take(int p) {
    Lock lock(mutex_);
    // An empty forecast makes job_wanted false, so any other background decode is dropped after
    // its current step.
    state_.expected.clear();
    if (decoding_ == p) {
        handOver_ = true;
        // Waits at most handOverWait; handOver_ keeps the thread from starting another step
        // meanwhile.
        changed_.wait_for(lock, options_.handOverWait, [this] { return !stepping_; });
        handOver_ = false;
        // The decode may have finished into the cache, failed, or still be mid-step; only a job
        // resting in job_ is handed over.
        if (decoding_ == p && job_ && !stepping_) return hand_over(lock);
        wake_.notify_one();  // too slow to come: the thread drops it after its step
    }
    if (auto it = pictures_.find(p); it != pictures_.end()) {
        SourceImage picture = std::move(it->second);
        pictures_.erase(it);
        std::erase_if(state_.cached, [p](const CachedPanorama& c) { return c.panorama == p; });
        set_elsewhere(backgroundBytes_, jumpBytes_);
        ++jumpsCached_;
        return picture;
    }
    return decode_here(lock, p);
}

// The decode in progress goes on here, from the step where the thread left it.
SourceImage DecodeAhead::hand_over(Lock& lock) {
    std::unique_ptr<DecodeJob> job = std::move(job_);
    decoding_ = 0;
    // Its bytes move from the background count to the jump count, so the budget still covers them.
    set_elsewhere(0, backgroundBytes_);
    ++jumpsHandedOver_;
    wake_.notify_one();
    lock.unlock();
    while (job->step()) {
    }
    SourceImage picture = job->result();
    job.reset();
    lock.lock();
    set_elsewhere(backgroundBytes_, 0);
    return picture;
}

// The jump's own decode, as without decoding ahead, after the cache has
// made room for it.
SourceImage DecodeAhead::decode_here(Lock& lock, int p) {
    const std::size_t need = size_of(p);
    // Eviction happens before the need is counted; dropped pictures are freed only after
    // unlocking.
    std::vector<SourceImage> dropped = evict(room_for(state_, need));
    set_elsewhere(backgroundBytes_, need);
    ++jumpsDecoded_;
    lock.unlock();
    dropped.clear();
    SourceImage picture;
    if (std::unique_ptr<DecodeJob> job = source_.start(p)) {
        while (job->step()) {
        }
        picture = job->result();
    }
    lock.lock();
    set_elsewhere(backgroundBytes_, 0);
    return picture;
}

bool DecodeAhead::settled() const {
    // True when nothing is starting, stepping or waiting to be freed, and the rules would choose
    // nothing new.
    return !stepping_ && !job_ && decoding_ == 0 && discarded_.empty() &&
           choose_next(state_, [this](int p) { return size_of(p); }).panorama == 0;
}

void DecodeAhead::wait_until_settled() const {
    Lock lock(mutex_);
    changed_.wait(lock, [this] { return settled(); });
}

DecodeAhead::Contents DecodeAhead::contents() const {
    const Lock lock(mutex_);
    Contents c;
    for (const CachedPanorama& e : state_.cached) c.cached.push_back(e.panorama);
    c.decoding = decoding_;
    c.used = state_.used();
    c.peak = peak_;
    c.budget = state_.budget;
    c.handingOver = handOver_;
    c.jumpsCached = jumpsCached_;
    c.jumpsHandedOver = jumpsHandedOver_;
    c.jumpsDecoded = jumpsDecoded_;
    return c;
}

}  // namespace tour::player
