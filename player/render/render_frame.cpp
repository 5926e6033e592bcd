/*
 * Connects the view state, the decoded panorama and the two renderers for one paint. set_panorama
 * installs a picture and its tables. RenderFrame advances the view, picks Draft or High drawing,
 * applies the cross-fade and reports the view centre. draw_view draws the view without advancing
 * it.
 */
#include "player/render/render_frame.h"

#include <algorithm>
#include <thread>

#include "player/render/draft_renderer.h"
#include "player/render/smooth_renderer.h"

namespace tour::player {

RenderSettings default_render_settings() {
    RenderSettings s;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 and
    // caps the count at 2.
    const auto threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 2u));
    // A pool is made only for two threads; with one thread, s.bands keeps its default.
    if (threads > 1) s.bands = std::make_shared<BandPool>(threads);
    s.path = fastest_path();
    return s;
}

void set_panorama(PanoramaView& pv, SourceImage picture, FieldOfViewInput fov) {
    if (!picture.empty()) {
        pv.source = std::move(picture);
        BuildTables(pv.tables, pv.source.width, pv.source.height);
    }
    // The field of view is set up even when the picture was empty, using the kept picture's size
    // and the current buffer size.
    fov.width = pv.source.width;
    fov.height = pv.source.height;
    fov.viewW = pv.buffers.current.width;
    fov.viewH = pv.buffers.current.height;
    set_up_field_of_view(pv.view, pv.halfV, fov);
}

void draw_view(PanoramaView& pv, Quality quality) {
    ViewBuffer& out = pv.buffers.current;
    const RenderJob job{&pv.source, &pv.tables, view_matrix(pv.view, out.width), &out};
    if (quality == Quality::Draft) DraftRenderer(job, pv.settings);
    else SmoothRenderer(job, pv.settings);
}

FrameResult RenderFrame(PanoramaView& pv) {
    FrameResult result;
    ViewBuffer& out = pv.buffers.current;
    // The view is stepped first, so the frame is drawn with this frame's yaw, pitch and zoom.
    result.zoomText = step_view(pv.view, pv.halfV, out.width, out.height);
    const bool draft = pv.view.quality == Quality::Draft ||
                       (pv.view.quality == Quality::Mixed && pv.view.moving);
    draw_view(pv, draft ? Quality::Draft : Quality::High);
    // The fade blends the freshly drawn frame; in preview it is never stepped, so it stays active.
    if (pv.fade.active && !pv.preview) result.fadeEnded = fade_step(pv.fade, pv.buffers);
    result.centre = view_centre(pv.view.yaw, pv.view.pitch, pv.source.width, pv.source.height);
    return result;
}

std::string quality_status_text(Quality quality) {
    switch (quality) {
        case Quality::Draft: return " Draft mode";
        case Quality::Mixed: return " Mixeq mode";
        case Quality::High: return " High mode";
    }
    // Reached only for a value outside the three enumerators.
    return " Draft mode";
}

}  // namespace tour::player
