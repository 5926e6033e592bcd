// Where a point of the panorama picture shows in the view: the inverse of
// the renderer's mapping for the yaw and pitch of the last drawn frame.
#pragma once
#include "player/view/view_state.h"

namespace tour::player {

struct ViewGeometry {
    int viewWidth = 400;
    int viewHeight = 300;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

struct ViewPoint {
    int x = 0;  // view-buffer column from the left
    int y = 0;  // view-buffer row from the top
};

// Returned as x for a point behind the viewer.
inline constexpr int kBehindViewer = 10000;

// Projects a picture point given in bottom-up picture coordinates (row 0
// is the bottom row; fractions allowed) into the view: the column and
// top-down row of the view pixel that the renderer fills from it.
ViewPoint project_to_view(const ViewState& view, const ViewGeometry& g, double column,
                          double rowFromBottom);

// The same for a picture point whose row is counted from the top.
ViewPoint project_top_down(const ViewState& view, const ViewGeometry& g, double column,
                           double rowFromTop);

}  // namespace tour::player
