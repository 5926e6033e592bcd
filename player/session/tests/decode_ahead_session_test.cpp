// A jump with and without decoding ahead, through the controller, the
// session and the renderer as the program runs them: the frames are the
// same pixel for pixel, and a damaged panorama behaves as it always did.
#include <gtest/gtest.h>

#include <optional>

#include "imaging/jpeg_encoder.h"
#include "package/byte_sink.h"
#include "package/package_writer.h"
#include "player/session/tests/headless_player.h"

namespace tour::player {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kW = 512, kH = 256;

// A panorama of stripes and a gradient that differ per panorama.
Bytes picture(int p) {
    std::vector<std::uint32_t> px(std::size_t{kW} * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[std::size_t(y) * kW + x] = 0xFF000000u | std::uint32_t((x * p / 3) % 256) << 16 |
                                          std::uint32_t((y * 7 + p * 40) % 256) << 8 | std::uint32_t((x / (8 + p)) % 2 * 200);
    Bytes jpeg;
    EXPECT_TRUE(imaging::encode_jpeg(imaging::bottom_up_source(px.data(), kW, kH, 32), 90, jpeg));
    return jpeg;
}

// A JPEG whose header is whole but whose quantisation tables are gone: its
// size reads well, its decode fails.
Bytes without_quantisation_tables(Bytes jpeg) {
    for (std::size_t i = 2; i + 4 < jpeg.size();) {
        const std::size_t length = std::size_t(jpeg[i + 2]) << 8 | jpeg[i + 3];
        if (jpeg[i + 1] == 0xDA) break;
        if (jpeg[i + 1] == 0xDB) jpeg.erase(jpeg.begin() + std::ptrdiff_t(i), jpeg.begin() + std::ptrdiff_t(i + 2 + length));
        else i += 2 + length;
    }
    return jpeg;
}

// Three panoramas; panorama 1 has a hot spot to 2 and one to 3, whose
// picture is damaged.
const Bytes& tour_bytes() {
    static const Bytes bytes = [] {
        static std::vector<Bytes> pictures{picture(1), picture(2), without_quantisation_tables(picture(3))};
        static const Bytes player(512, 0x90);
        package::TourProgram program;
        program.player = player;
        for (int p = 1; p <= 3; ++p) {
            package::PanoramaBlocks b;
            b.picture = std::span<const std::uint8_t>(pictures[std::size_t(p - 1)]);
            b.name = "room" + std::to_string(p);
            b.text = "text " + std::to_string(p);
            package::HotSpotTable t;
            if (p == 1) {
                t.spots[0] = {100, 128, 20, 2, "door", 0, {}};
                t.spots[1] = {356, 128, 0, 3, "hatch", 1, {}};
            }
            b.hot_spots = package::encode_hot_spot_table(t);
            program.panoramas.push_back(std::move(b));
        }
        program.options.panorama_count = 3;
        program.options.MOD = 2;
        program.options.ZOM = 3;
        program.options.ANG = 90.0f;
        program.options.FLS = 1;
        program.options.DAR = 1;
        program.options.ROT = 5000;
        package::MemorySink sink;
        EXPECT_EQ(package::write_tour_program(sink, program), "");
        return sink.bytes();
    }();
    return bytes;
}

// A player over the tour, with or without decoding ahead (at normal
// priority, so that the test does not wait for an idle core).
struct Player : testing::HeadlessPlayer {
    explicit Player(bool ahead)
        : HeadlessPlayer(tour_bytes(), 320, 240,
                         ahead ? std::optional(AheadOptions{.lowestPriority = false}) : std::nullopt) {}

    // The pointer on hot spot k, after one step.
    void rest_on(int k) {
        point_at(k);
        step();
    }
    std::vector<std::uint32_t> frame() {
        step();
        return pixels();
    }
};

TEST(DecodeAheadSession, AJumpsFramesAreTheSameWithAndWithoutTheCache) {
    Player with(true), without(false);
    with.rest_on(0);
    without.rest_on(0);
    ASSERT_EQ(with.ctl->hover(), kHoverHotSpot);
    with.s.ahead->wait_until_settled();
    ASSERT_EQ(with.s.ahead->contents().cached, (std::vector<int>{2}));

    with.click();
    without.click();
    EXPECT_EQ(with.s.ahead->contents().cached, (std::vector<int>{}));  // taken by the jump
    EXPECT_EQ(with.s.panorama.number, 2);
    EXPECT_EQ(with.s.view.view.yaw, 20.0f);
    for (int k = 0; k < 45; ++k) {
        ASSERT_EQ(with.frame(), without.frame()) << "frame " << k;
        ASSERT_EQ(with.s.view.fade.active, without.s.view.fade.active) << "frame " << k;
    }
    EXPECT_FALSE(with.s.view.fade.active);
}

TEST(DecodeAheadSession, ADamagedPanoramaIsNotCachedAndTheJumpKeepsThePreviousPicture) {
    Player with(true), without(false);
    with.rest_on(1);
    without.rest_on(1);
    ASSERT_EQ(with.ctl->hover(), kHoverHotSpot + 1);
    with.s.ahead->wait_until_settled();
    EXPECT_EQ(with.s.ahead->contents().cached, (std::vector<int>{2}));  // the idle view's neighbour
    const std::uint32_t* before = with.s.view.source.pixels.data();

    with.click();
    without.click();
    EXPECT_EQ(with.s.panorama.number, 3);
    EXPECT_EQ(with.s.panorama.text, "text 3");
    EXPECT_EQ(with.s.view.source.pixels.data(), before);  // panorama 1's picture stays
    EXPECT_EQ(with.s.view.source.width, kW);
    for (int k = 0; k < 40; ++k) ASSERT_EQ(with.frame(), without.frame()) << "frame " << k;
}

}  // namespace
}  // namespace tour::player
