// The renderer as the view window uses it: the current panorama with its
// tables, the view, the two buffers and the fade, and one call per paint.
#pragma once
#include <optional>
#include <string>

#include "player/render/angle_tables.h"
#include "player/render/cross_fade.h"
#include "player/render/render_job.h"
#include "player/render/source_image.h"
#include "player/render/view_buffer.h"
#include "player/view/field_of_view.h"
#include "player/view/frame_step.h"
#include "player/view/view_state.h"

namespace tour::player {

// Render settings for this machine: the vector path when available and
// the rows split over up to two threads, the helper started here and kept
// as long as the settings (the renderer that holds them) live.
RenderSettings default_render_settings();

struct PanoramaView {
    ViewState view;
    HalfVerticalFov halfV;
    SourceImage source;
    AngleTables tables;
    ViewBuffers buffers;
    CrossFade fade;
    RenderSettings settings = default_render_settings();
    bool preview = false;  // screen-saver preview: no fade
};

// Installs a newly decoded panorama: builds the tables for it and sets up
// the field of view (zoom item, pitch limit, start yaw and pitch). A
// picture that did not decode (empty) keeps the previous picture.
void set_panorama(PanoramaView& pv, SourceImage picture, FieldOfViewInput fov);

struct FrameResult {
    std::optional<std::string> zoomText;  // when the zoom changed
    PanoramaPoint centre;                 // view centre in panorama pixels
    bool fadeEnded = false;               // the pointer becomes the four-way arrow
};

// One frame: movement and zoom, clamp, render by the quality mode (Mixed
// draws Draft while moving), cross-fade, and the view-centre output. The
// caller displays buffers.current (bottom row first).
FrameResult RenderFrame(PanoramaView& pv);

// Draws the current view into buffers.current without any step or fade.
void draw_view(PanoramaView& pv, Quality quality);

// The status text of a quality mode (" Draft mode", " Mixeq mode", " High mode").
std::string quality_status_text(Quality quality);

}  // namespace tour::player
