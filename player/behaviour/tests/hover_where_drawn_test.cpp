// The pointer hovers a hot spot exactly where its arrow shows: stamp the
// arrows, render the view with the real renderer, and find the drawn arrow
// at the projected hover point for many yaws, pitches and zooms.
#include <gtest/gtest.h>

#include "player/behaviour/tests/harness.h"
#include "player/render/render_frame.h"

namespace tour::player {
namespace {

constexpr int kW = 1024, kH = 512;

struct NoHost : TourHost {
    void go_to_panorama(int, int) override {}
    void reload_panorama() override {}
    std::optional<int> choose_way(const std::vector<WayChoice>&, Point) override { return {}; }
    void open_object(int) override {}
};

// A picture without any black pixel: the phase-0 arrows are the only black.
SourceImage scene() {
    std::vector<std::uint32_t> px(kW * kH);
    for (int r = 0; r < kH; ++r)
        for (int c = 0; c < kW; ++c)
            px[r * kW + c] = 0x00303030u + ((c & 0x7F) << 16) + ((r & 0x7F) << 8) + 0x40;
    return make_source_image(kW, kH, std::move(px));
}

TEST(HoverWhereDrawn, TheProjectedHoverPointLiesOnTheDrawnArrow) {
    PanoramaView pv;
    pv.settings.bands = nullptr;
    set_panorama(pv, scene(), {});
    HotSpotTable table;
    const int spots[][2] = {{150, 300}, {600, 200}, {900, 400}, {10, 260}};
    for (int k = 0; k < 4; ++k) {
        table.entries[k].x = spots[k][0];
        table.entries[k].rowFromBottom = spots[k][1];
        table.entries[k].target = 2;
    }
    const std::vector<Mask> arrows(21, testing::test_arrow());
    const PictureRef pic{pv.source.pixels.data(), kW, kH};
    stamp_arrows(pic, table, 2, arrows, 0xFF0000, 0);

    NoHost host;
    TourController ctl(pv.view, host, {.panoramaCount = 2}, [] { return 5.0; }, [] { return 0.5; });
    ctl.set_view_size(400, 300);
    ctl.set_display_size(800, 600);  // shown at twice the size
    PanoramaContent content;
    content.picture = pic;
    content.hotSpots = table;
    ctl.panorama_loaded(1, content);

    int checked = 0;
    for (int k = 0; k < 4; ++k) {
        const auto [col, row] = ctl.hover_point(k);
        const float yaw = static_cast<float>((col - kW / 2) * 360.0 / kW);
        const float pitch = static_cast<float>(-(row - kH / 2) * 360.0 / kW);
        for (float dyaw : {-25.0f, 0.0f, 18.0f})
            for (float dpitch : {-15.0f, 0.0f, 12.0f})
                for (float hfov : {30.0f, 70.0f, 110.0f})
                    for (Quality q : {Quality::Draft, Quality::High}) {
                        pv.view.yaw = pv.view.drawnYaw = yaw + dyaw;
                        pv.view.pitch = pv.view.drawnPitch = pitch + dpitch;
                        pv.view.hfov = hfov;
                        draw_view(pv, q);
                        const ViewPoint v = project_to_view(pv.view, ctl.geometry(), col, row);
                        if (v.x < 2 || v.x > 397 || v.y < 2 || v.y > 297) continue;
                        const std::uint32_t px = pv.buffers.current.row(299 - v.y)[v.x];
                        EXPECT_EQ(px & 0xFFFFFF, 0u)
                            << "spot " << k << " yaw " << dyaw << " pitch " << dpitch << " hfov "
                            << hfov << " at " << v.x << "," << v.y;
                        // And the pointer there, in display pixels, hovers it.
                        ctl.mouse_move({2 * v.x + 1, 2 * v.y + 1}, true);
                        ctl.step();
                        EXPECT_EQ(ctl.hover(), kHoverHotSpot + k) << "spot " << k;
                        ++checked;
                    }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace tour::player
