// A jump with and without decoding ahead, through the controller, the
// session and the renderer as the program runs them: the frames are the
// same pixel for pixel, and a damaged panorama behaves as it always did.
#include <gtest/gtest.h>

#include <optional>

#include "imaging/jpeg_encoder.h"
#include "package/byte_sink.h"
#include "package/package_writer.h"
#include "player/behaviour/tour_controller.h"
#include "player/session/masks.h"
#include "player/session/tour_content.h"
#include "player/session/tour_session.h"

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
Bytes tour_bytes() {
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

// The program's window without a window: the controller's jumps go to
// GoToPanorama, and every frame it asks for is drawn.
struct Player : TourHost {
    TourSession s;
    std::optional<TourController> ctl;
    const Bytes bytes = tour_bytes();

    explicit Player(bool ahead) {
        s.decode = decode_panorama;
        set_view_size(s.view.buffers, 320, 240);
        std::string error;
        EXPECT_EQ(ReadPackageBytes(s, bytes, {}, {}, error), 1) << error;
        ctl.emplace(s.view.view, *this, tour_settings(s), [] { return 100.0; }, [] { return 0.5; });
        ctl->set_masks(load_masks("arrow", 21), load_masks("object", 15));
        ctl->set_view_size(320, 240);
        ctl->set_display_size(320, 240);
        go_to_panorama(1, 0);
        if (ahead) {
            start_decoding_ahead(s, {.lowestPriority = false});
            ctl->set_forecast(s.ahead.get());
        }
        RenderFrame(s.view);
    }
    void go_to_panorama(int p, int yaw) override {
        GoToPanorama(s, p, yaw);
        ctl->panorama_loaded(s.panorama.number, panorama_content(s));
    }
    void reload_panorama() override {}
    std::optional<int> choose_way(const std::vector<WayChoice>&, Point) override { return 0; }
    void open_object(int) override {}

    // Turns to hot spot k with the pointer on it, one step and frame.
    void point_at(int k) {
        const auto [col, row] = ctl->hover_point(k);
        ViewState& v = s.view.view;
        v.yaw = static_cast<float>((col - kW / 2) * 360.0 / kW);
        v.pitch = static_cast<float>(-(row - kH / 2) * 360.0 / kW);
        RenderFrame(s.view);
        ctl->mouse_move({160, 120}, true);
        frame();
    }
    // One 20 ms step and, when asked for, a frame; the frame's pixels.
    std::vector<std::uint32_t> frame() {
        ctl->step(s.view.fade.active);
        if (ctl->take_frame_request()) RenderFrame(s.view);
        const ViewBuffer& b = s.view.buffers.current;
        return {b.pixels.begin(), b.pixels.begin() + std::ptrdiff_t{b.width} * b.height};
    }
};

TEST(DecodeAheadSession, AJumpsFramesAreTheSameWithAndWithoutTheCache) {
    Player with(true), without(false);
    with.point_at(0);
    without.point_at(0);
    ASSERT_EQ(with.ctl->hover(), kHoverHotSpot);
    with.s.ahead->wait_until_settled();
    ASSERT_EQ(with.s.ahead->contents().cached, (std::vector<int>{2}));

    with.ctl->right_down({160, 120});
    without.ctl->right_down({160, 120});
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
    with.point_at(1);
    without.point_at(1);
    ASSERT_EQ(with.ctl->hover(), kHoverHotSpot + 1);
    with.s.ahead->wait_until_settled();
    EXPECT_EQ(with.s.ahead->contents().cached, (std::vector<int>{2}));  // the idle view's neighbour
    const std::uint32_t* before = with.s.view.source.pixels.data();

    with.ctl->right_down({160, 120});
    without.ctl->right_down({160, 120});
    EXPECT_EQ(with.s.panorama.number, 3);
    EXPECT_EQ(with.s.panorama.text, "text 3");
    EXPECT_EQ(with.s.view.source.pixels.data(), before);  // panorama 1's picture stays
    EXPECT_EQ(with.s.view.source.width, kW);
    for (int k = 0; k < 40; ++k) ASSERT_EQ(with.frame(), without.frame()) << "frame " << k;
}

}  // namespace
}  // namespace tour::player
