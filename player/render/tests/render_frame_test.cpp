/*
 * Renders a 120 by 90 view of a 512 by 256 random panorama through RenderFrame and compares whole
 * frames. The tests check that mixed quality matches high quality while still and draft while
 * moving, and that a cross-fade from the old frame lasts 37 frames. They also check that fade_step
 * blends each colour byte, and that the frame result carries the view centre and zoom text. The
 * fixed seed makes every picture the same from run to run.
 */
#include "player/render/render_frame.h"

#include <gtest/gtest.h>

#include <random>

#include "player/render/draft_renderer.h"

namespace tour::player {
namespace {

SourceImage noise(std::int32_t w, std::int32_t h) {
    std::mt19937 rng(9);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    // Only the low three bytes are random; the fourth stays zero.
    for (auto& p : px) p = rng() & 0xFFFFFFu;
    return make_source_image(w, h, std::move(px));
}

PanoramaView loaded_view(Quality q) {
    PanoramaView pv;
    set_view_size(pv.buffers, 120, 90);
    FieldOfViewInput fov;
    fov.zoomItem = 4;
    fov.startYaw = 30.0f;
    set_panorama(pv, noise(512, 256), fov);
    pv.view.quality = q;
    return pv;
}

std::vector<std::uint32_t> frame(const PanoramaView& pv) {
    const auto& b = pv.buffers.current;
    // The copy holds exactly the width * height visible pixels, so frames are compared by those
    // alone.
    return {b.pixels.begin(), b.pixels.begin() + b.width * b.height};
}

TEST(RenderFrame, MixedModeDrawsDraftOnlyWhileMoving) {
    PanoramaView draft = loaded_view(Quality::Draft), high = loaded_view(Quality::High);
    RenderFrame(draft);
    RenderFrame(high);
    // Draft and high frames must differ, or the mixed-mode checks below would prove nothing.
    ASSERT_NE(frame(draft), frame(high));

    PanoramaView mixed = loaded_view(Quality::Mixed);
    RenderFrame(mixed);
    EXPECT_EQ(frame(mixed), frame(high));
    mixed.view.moving = true;  // no deltas: the view stays where it is
    RenderFrame(mixed);
    EXPECT_EQ(frame(mixed), frame(draft));
    EXPECT_EQ(quality_status_text(Quality::Mixed), " Mixeq mode");
}

TEST(RenderFrame, FadeLasts37FramesFromTheOldView) {
    PanoramaView pv = loaded_view(Quality::Draft);
    RenderFrame(pv);
    const auto old = frame(pv);
    // The fade is started before the new panorama is set, so it keeps the frame of the old view.
    start_fade(pv.fade, pv.buffers);
    FieldOfViewInput fov;
    fov.startYaw = -100.0f;
    set_panorama(pv, noise(256, 128), fov);

    FrameResult r = RenderFrame(pv);
    EXPECT_EQ(frame(pv), old);  // k = 0: only the old frame shows
    int frames = 1;
    // The cap of 100 stops the loop if the fade never reports an end.
    while (!r.fadeEnded && frames < 100) {
        r = RenderFrame(pv);
        ++frames;
    }
    EXPECT_EQ(frames, 37);
    EXPECT_FALSE(pv.fade.active);
    const auto last = frame(pv);
    RenderFrame(pv);
    EXPECT_NE(frame(pv), last);  // the 37th frame still held 3/255 of the old view
}

TEST(RenderFrame, FadeBlendsEachColourByte) {
    ViewBuffers b;
    set_view_size(b, 1, 1);
    CrossFade fade;
    // The old colour has bytes C8, 64 and 00 from the top byte down.
    b.current.pixels[0] = 0x00C86400u;
    start_fade(fade, b);
    for (int i = 0; i < 20; ++i) {
        b.current.pixels[0] = 0x000A14FFu;  // a new frame each time
        fade_step(fade, b);
    }
    // The 20th frame used k = 133: 133/255 new + 122/255 old, rounded.
    const auto expect = [](int n, int o) { return static_cast<std::uint32_t>(std::nearbyint(133.0 / 255 * n + 122.0 / 255 * o)); };
    EXPECT_EQ(b.current.pixels[0], expect(0x0A, 0xC8) << 16 | expect(0x14, 0x64) << 8 | expect(0xFF, 0x00));
}

TEST(RenderFrame, ViewCentreAndZoomTextReachTheCaller) {
    PanoramaView pv = loaded_view(Quality::Draft);
    pv.view.zoomIn = true;
    const FrameResult r = RenderFrame(pv);
    ASSERT_TRUE(r.zoomText.has_value());
    // The centre is checked against view_centre for the 512 by 256 picture loaded above.
    EXPECT_EQ(r.centre.x, view_centre(pv.view.yaw, pv.view.pitch, 512, 256).x);
}

}  // namespace
}  // namespace tour::player
