// Decoding ahead against decoding at the jump, side by side in one run
// (argument "ahead" 0: the old path, every jump decodes its picture;
// 1: the player as it runs, two panoramas decoded ahead):
//
//   JumpLatency/W/ahead/rest  from the right click on a hot spot to the end
//                             of the first fade frame, panoramas W x W/2,
//                             after the pointer rested on the hot spot for
//                             0 ms, 300 ms, or one decode time (rest -1);
//   AutoTourChange/W/ahead    the step in which the automatic tour moves
//                             on, with its first fade frame;
//   FrameTimes/W              the 50th and 99th percentile of frame times
//                             (step + frame, 1360 x 717, High quality, the
//                             view turning) while a W-wide panorama decodes
//                             in the background and while nothing does;
//   AheadStart                starting decoding ahead for 200 panoramas;
//   TourWalk/ahead            peak memory of a 200-panorama tour of
//                             4096 x 2048 pictures walked for a minute
//                             (hot spots, Page Up / Page Down, pauses),
//                             counted in decoded pictures.
//
// The panoramas are made and encoded at the start (a few seconds for the
// largest). Frames are paced at 20 ms as the player's timer paces them.
// TOUR_BENCH_WALK_SECONDS shortens or lengthens the walk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/synthetic_panorama.h"
#include "imaging/jpeg_encoder.h"
#include "package/byte_sink.h"
#include "package/package_writer.h"
#include "player/session/tests/headless_player.h"

namespace {

using namespace tour::player;
using tour::player::testing::HeadlessPlayer;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int kViewW = 1360, kViewH = 717;
constexpr auto kTick = std::chrono::milliseconds(20);

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A tour of `count` copies of one synthetic panorama; panorama p has hot
// spot 0 to p + 2 and hot spot 1 to p + 7 (wrapping), never a neighbour,
// so that Page Up / Page Down and the hot spots expect different pictures.
struct BenchTour {
    Bytes picture;
    Bytes bytes;
    double decodeSeconds = 0;  // one decode of the picture on this thread, the best of three
};

BenchTour make_tour(int width, int count) {
    BenchTour t;
    {
        const tour::imaging::PixelImage image = tour::bench::synthetic_panorama(width, width / 2);
        tour::imaging::encode_jpeg(tour::imaging::source_of(image), 85, t.picture);
    }
    static const Bytes player(4096, 0x90);
    tour::package::TourProgram program;
    program.player = player;
    for (int p = 1; p <= count; ++p) {
        tour::package::PanoramaBlocks b;
        b.picture = std::span<const std::uint8_t>(t.picture);
        b.name = "pano" + std::to_string(p);
        tour::package::HotSpotTable table;
        table.spots[0] = {width / 4, width / 4, 0, (p + 1) % count + 1, "ahead", 0, {}};
        table.spots[1] = {width * 3 / 4, width / 4, 0, (p + 6) % count + 1, "further", 1, {}};
        b.hot_spots = tour::package::encode_hot_spot_table(table);
        program.panoramas.push_back(std::move(b));
    }
    tour::package::TourOptions& o = program.options;
    o.panorama_count = count;
    o.MOD = 2;
    o.ZOM = 3;
    o.SPD = 6;
    o.ANG = 90.0f;
    o.FLS = 1;
    o.DAR = 1;
    o.ROT = 30;
    tour::package::MemorySink sink;
    tour::package::write_tour_program(sink, program);
    t.bytes = sink.bytes();
    t.decodeSeconds = 1e9;
    for (int k = 0; k < 3; ++k) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(decode_panorama(t.picture));
        t.decodeSeconds = std::min(t.decodeSeconds, seconds_since(start));
    }
    return t;
}

const BenchTour& tour_of(int width, int count) {
    static std::map<std::pair<int, int>, BenchTour> tours;
    auto it = tours.find({width, count});
    if (it == tours.end()) it = tours.emplace(std::pair{width, count}, make_tour(width, count)).first;
    return it->second;
}

std::optional<AheadOptions> ahead_if(bool on) { return on ? std::optional(AheadOptions{}) : std::nullopt; }

// Steps (and draws) every 20 ms for `seconds`, as the player's timer does.
void run_for(HeadlessPlayer& player, double seconds) {
    const auto start = Clock::now();
    auto next = start;
    while (seconds_since(start) < seconds) {
        player.step();
        next += kTick;
        std::this_thread::sleep_until(next);
    }
}

// The first fade is over, and what the idle view expects is decoded.
void settle(HeadlessPlayer& player) {
    run_for(player, 0.8);
    if (player.s.ahead) player.s.ahead->wait_until_settled();
}

struct Latencies {
    std::vector<double> ms;
    void add(double seconds) { ms.push_back(seconds * 1000.0); }
    void report(benchmark::State& state) {
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["max_ms"] = ms.back();
    }
};

void count_jumps(benchmark::State& state, const HeadlessPlayer& player) {
    if (!player.s.ahead) return;
    const DecodeAhead::Contents c = player.s.ahead->contents();
    state.counters["cached"] += c.jumpsCached;
    state.counters["handed_over"] += c.jumpsHandedOver;
    state.counters["decoded_at_jump"] += c.jumpsDecoded;
}

void JumpLatency(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const bool ahead = state.range(1) != 0;
    const BenchTour& tour = tour_of(width, 10);
    const double rest = state.range(2) < 0 ? tour.decodeSeconds : static_cast<double>(state.range(2)) / 1000.0;
    Latencies latencies;
    for (auto _ : state) {
        HeadlessPlayer player(tour.bytes, kViewW, kViewH, ahead_if(ahead));
        settle(player);
        player.point_at(0);
        player.step();  // the hover begins
        run_for(player, rest);
        const auto start = Clock::now();
        player.click();
        RenderFrame(player.s.view);
        const double latency = seconds_since(start);
        state.SetIterationTime(latency);
        latencies.add(latency);
        if (player.s.panorama.number != 3) state.SkipWithError("the jump went elsewhere");
        count_jumps(state, player);
    }
    latencies.report(state);
    state.counters["rest_ms"] = rest * 1000.0;
    state.counters["decode_ms"] = tour.decodeSeconds * 1000.0;
}
BENCHMARK(JumpLatency)
    ->ArgNames({"W", "ahead", "rest"})
    ->Args({8192, 0, 0})->Args({8192, 1, 0})->Args({8192, 0, 300})->Args({8192, 1, 300})
    ->Args({16384, 0, 0})->Args({16384, 1, 0})->Args({16384, 0, -1})->Args({16384, 1, -1})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void AutoTourChange(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const bool ahead = state.range(1) != 0;
    const BenchTour& tour = tour_of(width, 10);
    Latencies latencies;
    for (auto _ : state) {
        HeadlessPlayer player(tour.bytes, kViewW, kViewH, ahead_if(ahead));
        player.ctl->start();
        // A stay lasts 30 s or more; here the view turns until the next
        // panorama is decoded ahead (as long on the old path), then the
        // tour's clock jumps to the end of the stay.
        const auto start = Clock::now();
        run_for(player, 0.1);
        if (player.s.ahead) player.s.ahead->wait_until_settled();
        run_for(player, std::max(0.1, tour.decodeSeconds + 0.1 - seconds_since(start)));
        player.now += 31.0;
        const auto jump = Clock::now();
        player.step();
        const double latency = seconds_since(jump);
        state.SetIterationTime(latency);
        latencies.add(latency);
        if (player.s.panorama.number != 2) state.SkipWithError("the tour did not move on");
        count_jumps(state, player);
    }
    latencies.report(state);
}
BENCHMARK(AutoTourChange)
    ->ArgNames({"W", "ahead"})
    ->Args({8192, 0})->Args({8192, 1})->Args({16384, 0})->Args({16384, 1})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// Frames of a turning view, alternately while the thread decodes panorama
// 5 and while it has nothing to do, the same number of each.
void FrameTimes(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const BenchTour& tour = tour_of(width, 10);
    HeadlessPlayer player(tour.bytes, kViewW, kViewH, AheadOptions{});
    settle(player);
    player.ctl->command(command_id::kTurnRight);
    player.step();  // the turning view expects nothing: the rounds below set what decodes
    std::vector<double> busy, idle;
    DecodeAhead& ahead = *player.s.ahead;
    const auto frame = [&](std::vector<double>& into) {
        const auto start = Clock::now();
        player.step();
        into.push_back(seconds_since(start) * 1000.0);
        std::this_thread::sleep_until(start + kTick);
    };
    for (auto _ : state) {
        ahead.expect({5});
        const auto cached = [&] {
            const std::vector<int> c = ahead.contents().cached;
            return std::find(c.begin(), c.end(), 5) != c.end();
        };
        while (!cached()) frame(busy);
        ahead.take(5);  // dropped at once: the next round decodes it again
        ahead.expect({});
        while (idle.size() < busy.size()) frame(idle);
    }
    state.counters["busy_p50_ms"] = percentile(busy, 0.5);
    state.counters["busy_p99_ms"] = percentile(busy, 0.99);
    state.counters["idle_p50_ms"] = percentile(idle, 0.5);
    state.counters["idle_p99_ms"] = percentile(idle, 0.99);
    state.counters["frames"] = static_cast<double>(busy.size() + idle.size());
}
BENCHMARK(FrameTimes)->ArgName("W")->Arg(8192)->Arg(16384)->Unit(benchmark::kMillisecond)->Iterations(10);

// Anonymous resident memory of the process in bytes (pixels, not the
// mapped program), from /proc.
double resident_anonymous() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "RssAnon:") {
            status >> kb;
            return kb * 1024.0;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// Watches the resident memory every 2 ms while it lives.
class PeakWatch {
public:
    PeakWatch() : thread_([this] {
        while (!stop_) {
            peak_ = std::max(peak_.load(), resident_anonymous());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }) {}
    ~PeakWatch() {
        stop_ = true;
        thread_.join();
    }
    double peak() const { return std::max(peak_.load(), resident_anonymous()); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<double> peak_{0};
    std::thread thread_;
};

double walk_seconds() {
    const char* env = std::getenv("TOUR_BENCH_WALK_SECONDS");
    return env ? std::atof(env) : 60.0;
}

// A viewer's minute: mostly hot spots (the pointer rests 0 to 800 ms),
// sometimes Page Up or Page Down after looking around, each followed by
// the fade and a moment of looking.
void TourWalk(benchmark::State& state) {
    const bool ahead = state.range(0) != 0;
    const int width = 4096;
    const BenchTour& tour = tour_of(width, 200);
    const double picture = static_cast<double>(decoded_bytes(tour.picture));
    for (auto _ : state) {
        HeadlessPlayer player(tour.bytes, kViewW, kViewH, ahead_if(ahead));
        const double base = resident_anonymous();  // the tour and the panorama shown
        std::mt19937 random(11);
        int jumps = 0;
        PeakWatch watch;
        const auto start = Clock::now();
        while (seconds_since(start) < walk_seconds()) {
            const unsigned action = random() % 10;
            if (action < 7) {
                player.point_at(static_cast<int>(random() % 2));
                player.step();
                run_for(player, static_cast<double>(random() % 800) / 1000.0);
                player.click();
            } else {
                run_for(player, 0.5);
                player.ctl->command(action < 9 ? command_id::kNext : command_id::kPrevious);
            }
            ++jumps;
            run_for(player, 0.8 + static_cast<double>(random() % 700) / 1000.0);
        }
        const double peak = watch.peak();
        state.counters["jumps"] = jumps;
        state.counters["picture_MB"] = picture / 1e6;
        state.counters["peak_above_shown_MB"] = (peak - base) / 1e6;
        // The panorama shown plus what came on top of it, in pictures.
        state.counters["peak_pictures"] = 1.0 + (peak - base) / picture;
        if (player.s.ahead) {
            const DecodeAhead::Contents c = player.s.ahead->contents();
            state.counters["budget_pictures"] = static_cast<double>(c.budget) / picture;
            state.counters["counted_peak_pictures"] = static_cast<double>(c.peak) / picture;
            count_jumps(state, player);
        }
    }
}
// What starting decoding ahead costs the window at start-up: the decoded
// size of every panorama, read from the 200 pictures' headers.
void AheadStart(benchmark::State& state) {
    const BenchTour& tour = tour_of(4096, 200);
    TourSession session;
    if (!read_package_bytes(session, tour.bytes, {}, {}).ok()) {
        state.SkipWithError("the benchmark tour does not read");
        return;
    }
    for (auto _ : state) {
        start_decoding_ahead(session);
        session.ahead.reset();
    }
}
BENCHMARK(AheadStart)->Unit(benchmark::kMillisecond);

BENCHMARK(TourWalk)->ArgName("ahead")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
