// Decoding ahead with an injected decoder: what the thread decodes and in
// which order, dropping a decode nobody expects any more, eviction, the
// budget, failures, and a jump taking a cached picture or a decode in
// progress.
#include "player/session/decode_ahead.h"

#include <gtest/gtest.h>

#include <map>

namespace tour::player {
namespace {

using List = std::vector<int>;
constexpr std::size_t kPicture = 100;
constexpr int kSteps = 4;

// Stand-in pictures: panorama p decodes in four steps into 4 x 2 pixels of
// value p. Every job and picture holds one unit of "memory" from the
// job's start until the picture is gone; `peak` is the most ever held.
// Panorama 8 fails at its last step; panorama 9 has no usable header.
// While `hold` is set, steps on any thread but the test's own wait.
struct Lab {
    std::mutex m;
    std::condition_variable cv;
    int held = 0, peak = 0;
    List started;
    std::map<int, std::vector<std::thread::id>> steps;
    int waiting = 0;  // the panorama whose step waits at the hold
    std::thread::id freedOn;  // the thread that let the last picture go
    bool hold = false;
    const std::thread::id test = std::this_thread::get_id();

    void take_unit() {
        const std::lock_guard lock(m);
        peak = std::max(peak, ++held);
    }
    void give_unit() {
        const std::lock_guard lock(m);
        --held;
        cv.notify_all();
    }
    void set_hold(bool on) {
        const std::lock_guard lock(m);
        hold = on;
        cv.notify_all();
    }
    void wait_for_step_of(int p) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return waiting == p; });
    }
};

// A picture's pixels together with its unit.
struct Held {
    Held(std::shared_ptr<void> p, Lab& l) : pixels(std::move(p)), lab(l) {}
    ~Held() {
        lab.freedOn = std::this_thread::get_id();
        lab.give_unit();
    }
    std::shared_ptr<void> pixels;
    Lab& lab;
};

class FakeJob final : public DecodeJob {
public:
    FakeJob(Lab& lab, int p) : lab_(lab), p_(p) {
        lab_.take_unit();
        const std::lock_guard lock(lab_.m);
        lab_.started.push_back(p);
    }
    ~FakeJob() override {
        if (!handedOn_) lab_.give_unit();
    }
    bool step() override {
        std::unique_lock lock(lab_.m);
        if (std::this_thread::get_id() != lab_.test) {
            lab_.waiting = p_;
            lab_.cv.notify_all();
            lab_.cv.wait(lock, [&] { return !lab_.hold; });
            lab_.waiting = 0;
        }
        lab_.steps[p_].push_back(std::this_thread::get_id());
        return ++done_ < kSteps;
    }
    SourceImage result() override {
        if (p_ == 8 || p_ == 9) return {};
        handedOn_ = true;
        SourceImage picture = make_source_image(4, 2, std::vector<std::uint32_t>(8, static_cast<std::uint32_t>(p_)));
        picture.owner = std::make_shared<Held>(std::move(picture.owner), lab_);
        return picture;
    }

private:
    Lab& lab_;
    int p_;
    int done_ = 0;
    bool handedOn_ = false;
};

struct Fixture {
    Lab lab;
    DecodeAhead ahead;
    explicit Fixture(int panoramas = 2, std::chrono::milliseconds wait = std::chrono::seconds(30))
        : ahead(source(), {.panoramas = panoramas, .handOverWait = wait, .lowestPriority = false}) {}

    AheadSource source() {
        AheadSource s;
        s.count = 9;
        s.start = [this](int p) { return std::make_unique<FakeJob>(lab, p); };
        s.bytes = [](int p) { return p == 9 ? std::size_t{0} : kPicture; };
        return s;
    }
    List cached() const { return ahead.contents().cached; }
};

std::uint32_t first_pixel(const SourceImage& picture) { return picture.empty() ? 0 : picture.pixels[0]; }

TEST(DecodeAhead, DecodesTheExpectedPanoramasMostLikelyFirstWithinTheBudget) {
    Fixture f;
    f.ahead.expect({3, 9, 5, 6});
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.cached(), (List{3, 5}));
    EXPECT_EQ(f.lab.started, (List{3, 5}));
    EXPECT_EQ(f.ahead.contents().budget, 2 * kPicture);
    EXPECT_LE(f.lab.peak, 2);
}

TEST(DecodeAhead, DropsTheDecodeAndItsMemoryWhenThePointerMovesOn) {
    Fixture f;
    f.lab.set_hold(true);
    f.ahead.expect({4});
    f.lab.wait_for_step_of(4);
    EXPECT_EQ(f.ahead.contents().decoding, 4);
    f.ahead.expect({});
    f.lab.set_hold(false);
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.lab.steps[4].size(), 1u);  // dropped after the step it was in
    EXPECT_EQ(f.lab.held, 0);
    EXPECT_EQ(f.cached(), (List{}));
    EXPECT_EQ(f.ahead.contents().used, 0u);
}

TEST(DecodeAhead, ALikelierPanoramaTakesTheThreadAtTheNextStep) {
    Fixture f;
    f.lab.set_hold(true);
    f.ahead.expect({6});  // say, a neighbour of the idle view
    f.lab.wait_for_step_of(6);
    f.ahead.expect({2, 6});  // then the pointer rests on a hot spot to 2
    f.lab.set_hold(false);
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.lab.started, (List{6, 2, 6}));
    EXPECT_EQ(f.cached(), (List{2, 6}));
}

TEST(DecodeAhead, PicturesGiveWayAsTheForecastMovesOn) {
    Fixture f;
    f.ahead.expect({1, 2});
    f.ahead.wait_until_settled();
    f.ahead.expect({3});
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.cached(), (List{2, 3}));  // 1 and 2 no longer expected: the older goes
    f.ahead.expect({4, 3});
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.cached(), (List{3, 4}));
    f.ahead.expect({5, 4, 3});
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.cached(), (List{4, 5}));  // the least likely gives way
    EXPECT_LE(f.lab.peak, 2);
    EXPECT_LE(f.ahead.contents().peak, 2 * kPicture);
}

TEST(DecodeAhead, AJumpTakesTheCachedPictureAndEndsTheForecast) {
    Fixture f;
    f.ahead.expect({3, 5});
    f.ahead.wait_until_settled();
    const SourceImage picture = f.ahead.take(3);
    EXPECT_EQ(first_pixel(picture), 3u);
    EXPECT_EQ(f.cached(), (List{5}));
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.lab.started, (List{3, 5}));  // nothing decoded again, nothing new
}

TEST(DecodeAhead, AJumpFinishesTheDecodeInProgressOnItsOwnThread) {
    Fixture f;
    f.lab.set_hold(true);
    f.ahead.expect({5});
    f.lab.wait_for_step_of(5);
    std::thread release([&] {
        while (!f.ahead.contents().handingOver) std::this_thread::yield();
        f.lab.set_hold(false);
    });
    const SourceImage picture = f.ahead.take(5);
    release.join();
    EXPECT_EQ(first_pixel(picture), 5u);
    EXPECT_EQ(f.lab.started, (List{5}));
    const auto& threads = f.lab.steps[5];
    ASSERT_EQ(threads.size(), static_cast<std::size_t>(kSteps));
    EXPECT_NE(threads.front(), f.lab.test);
    EXPECT_EQ(threads.back(), f.lab.test);
}

TEST(DecodeAhead, AJumpDecodesItselfWhenTheThreadDoesNotComeBackInTime) {
    Fixture f(2, std::chrono::milliseconds(1));
    f.lab.set_hold(true);
    f.ahead.expect({5});
    f.lab.wait_for_step_of(5);
    const SourceImage picture = f.ahead.take(5);
    EXPECT_EQ(first_pixel(picture), 5u);
    EXPECT_EQ(f.lab.started, (List{5, 5}));
    f.lab.set_hold(false);
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.cached(), (List{}));  // the stale decode is dropped
    EXPECT_EQ(f.lab.held, 1);         // only the jump's picture is left
}

TEST(DecodeAhead, AFailedPictureIsNotCachedNorTriedAgainButAJumpDecodesIt) {
    Fixture f;
    f.ahead.expect({8, 3});
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.cached(), (List{3}));
    f.ahead.expect({3, 8});
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.lab.started, (List{8, 3}));
    EXPECT_TRUE(f.ahead.take(8).empty());
    EXPECT_EQ(f.lab.started, (List{8, 3, 8}));  // the jump tries as it always did
    EXPECT_TRUE(f.ahead.take(9).empty());
}

TEST(DecodeAhead, AJumpsOwnDecodeStaysWithinTheBudget) {
    Fixture f;
    f.ahead.expect({1, 2});
    f.ahead.wait_until_settled();
    EXPECT_EQ(first_pixel(f.ahead.take(6)), 6u);
    EXPECT_EQ(f.cached(), (List{2}));  // the oldest made room before the decode
    EXPECT_LE(f.lab.peak, 2);
    EXPECT_LE(f.ahead.contents().peak, 2 * kPicture);
}

TEST(DecodeAhead, ADiscardedPictureIsFreedOnTheThread) {
    Fixture f;
    f.ahead.expect({3});
    f.ahead.wait_until_settled();
    SourceImage picture = f.ahead.take(3);
    ASSERT_EQ(f.lab.held, 1);
    f.ahead.discard(std::move(picture));
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.lab.held, 0);
    EXPECT_NE(f.lab.freedOn, f.lab.test);
    EXPECT_EQ(f.ahead.contents().used, 0u);
}

TEST(DecodeAhead, NoBudgetDecodesNothingAhead) {
    Fixture f(0);
    f.ahead.expect({1, 2});
    f.ahead.wait_until_settled();
    EXPECT_EQ(f.lab.started, (List{}));
    EXPECT_EQ(first_pixel(f.ahead.take(1)), 1u);
}

}  // namespace
}  // namespace tour::player
