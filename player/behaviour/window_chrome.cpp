#include "player/behaviour/window_chrome.h"

#include <algorithm>
#include <cstdio>

#include "player/behaviour/player_controls.h"

namespace tour::player {

namespace {

namespace id = control_id;

constexpr int kButton = 32;       // the button pictures are 32 x 32
constexpr int kGap = 3;           // between two buttons of a row
constexpr int kGroupGap = 10;     // between two groups of a row
constexpr int kSliderLength = 90;
constexpr int kSliderThickness = 24;
constexpr int kGroup = 0;         // in a flow: the gap between two groups

// Lays items out along the longer side of `panel`, centred both ways.
// Each item is an identifier (kGroup for a wider gap); the volume slider
// is longer than a button.
class Flow {
public:
    explicit Flow(ChromeRect panel) : panel_(panel), across_(panel.w >= panel.h) {}

    void place(std::initializer_list<int> items, std::vector<ChromePlace>& out) const {
        int length = 0;
        for (int item : items) length += item == kGroup ? kGroupGap - kGap : extent(item) + kGap;
        length -= kGap;
        int at = (across_ ? panel_.x + (panel_.w - length) / 2 : panel_.y + (panel_.h - length) / 2);
        for (int item : items) {
            if (item == kGroup) {
                at += kGroupGap - kGap;
                continue;
            }
            const int along = extent(item), thick = item == id::kVolume ? kSliderThickness : kButton;
            const int side = across_ ? panel_.y + (panel_.h - thick) / 2 : panel_.x + (panel_.w - thick) / 2;
            out.push_back({item, across_ ? ChromeRect{at, side, along, thick} : ChromeRect{side, at, thick, along}});
            at += along + kGap;
        }
    }

private:
    static int extent(int item) { return item == id::kVolume ? kSliderLength : kButton; }

    ChromeRect panel_;
    bool across_;
};

// The title strip: the "video" picture at its left end, then the "ttitle"
// strip carrying the panorama's name and the tour mode.
void place_title(ChromeRect t, std::vector<ChromePlace>& out) {
    const int side = t.h - 4;
    const ChromeRect strip{t.x + side + 8, t.y + 2, t.w - side - 12, side};
    const int name = strip.w * 62 / 100;
    out.push_back({id::kVideo, {t.x + 4, t.y + 2, side, side}});
    out.push_back({id::kTitle, strip});
    // The texts keep clear of the rivets at the strip's two ends.
    out.push_back({chrome_part::kPanoramaStatus, {strip.x + 18, strip.y, name - 18, strip.h}});
    out.push_back({chrome_part::kTourStatus, {strip.x + name, strip.y, strip.w - name - 18, strip.h}});
}

// Help and author at the left end, minimise, full size and exit at the right.
void place_window_buttons(ChromeRect p, std::vector<ChromePlace>& out) {
    const int y = p.y + (p.h - kButton) / 2, pitch = kButton + kGap;
    out.push_back({id::kHelp, {p.x + 6, y, kButton, kButton}});
    out.push_back({id::kAuthor, {p.x + 6 + pitch, y, kButton, kButton}});
    const int right = p.right() - 6 - 3 * kButton - 2 * kGap;
    for (int k = 0; k < 3; ++k) out.push_back({id::kMinimise + k, {right + k * pitch, y, kButton, kButton}});
}

void place_list(ChromeRect p, std::vector<ChromePlace>& out) {
    out.push_back({id::kListLabel, {p.x + 8, p.y + 5, p.w - 16, 16}});
    out.push_back({id::kLine, {p.x + 8, p.y + 23, p.w - 16, 7}});
    out.push_back({id::kList, {p.x + 8, p.y + 33, p.w - 16, p.h - 39}});
}

void place_info(ChromeRect p, std::vector<ChromePlace>& out) {
    out.push_back({id::kAbout, {p.x + 6, p.y + 6, kButton, kButton}});
    out.push_back({id::kInfo, {p.x + 44, p.y + 5, p.w - 50, p.h - 10}});
}

void place_status(ChromeRect p, std::vector<ChromePlace>& out) {
    constexpr int kCaptions = 86;
    out.push_back({id::kStatus, {p.x + 6, p.y + 4, kCaptions, p.h - 8}});
    out.push_back({chrome_part::kStatusValues, {p.x + 6 + kCaptions, p.y + 4, p.w - 12 - kCaptions, p.h - 8}});
}

// Every control in its panel.
WindowChrome arrange(const assets::SkinLayout& L) {
    WindowChrome c{L.width, L.height, {}};
    c.places.push_back({chrome_part::kView, L.view});
    place_title(L.title, c.places);
    place_window_buttons(L.window_buttons, c.places);
    place_list(L.list, c.places);
    place_info(L.info, c.places);
    place_status(L.status, c.places);
    c.places.push_back({chrome_part::kMiniMap, {L.map.x + 6, L.map.y + 6, L.map.w - 12, L.map.h - 12}});
    Flow(L.buttons).place({id::kPrevious, id::kZoomOut, id::kLeft, id::kUp, id::kStop, id::kDown, id::kRight,
                           id::kZoomIn, id::kNext, kGroup, id::kDraft, id::kMixed, id::kHigh},
                          c.places);
    Flow(L.tools).place({id::kMap, id::kTour, id::kSound, id::kVolume, kGroup, id::kObjects, id::kArrows},
                        c.places);
    return c;
}

}  // namespace

ChromeRect WindowChrome::rect(int id) const {
    for (const ChromePlace& p : places)
        if (p.id == id) return p.rect;
    return {};
}

WindowChrome skin_chrome(int layout) {
    return arrange(assets::kSkinLayouts[layout >= 0 && layout <= 2 ? layout : 0]);
}

// The view at the left under the title strip, the two button rows below
// it, and the column of panels at its right, as tall as all of them.
WindowChrome full_size_chrome(ViewSize view, int screenWidth, int screenHeight) {
    constexpr int m = 10, title = 30, row = 40, gap = 6;
    // The column of panels takes what the screen leaves beside the view,
    // at least room for the five window buttons.
    const int side = std::clamp(screenWidth - view.width - 3 * m, 190, 260);
    const int width = view.width + side + 3 * m;
    const int height = title + view.height + 2 * row + 3 * gap + 2 * m;
    assets::SkinLayout L;
    L.width = std::max(width, screenWidth);
    L.height = std::max(height, screenHeight);
    const int x = (L.width - width) / 2 + m, y = (L.height - height) / 2 + m;
    L.outline = {0, 0, L.width, L.height};
    L.title = {x, y, view.width, title};
    L.view = {x, L.title.bottom() + gap, view.width, view.height};
    L.buttons = {x, L.view.bottom() + gap, view.width, row};
    L.tools = {x, L.buttons.bottom() + gap, view.width, row};
    const int sx = x + view.width + m, bottom = L.tools.bottom();
    L.window_buttons = {sx, y, side, 38};
    L.info = {sx, 0, side, 100};
    L.status = {sx, 0, side, 80};
    L.map = {sx, 0, side, 160};
    const int list = bottom - y - 38 - 100 - 80 - 160 - 4 * gap;
    L.list = {sx, L.window_buttons.bottom() + gap, side, std::max(list, 60)};
    L.info.y = L.list.bottom() + gap;
    L.status.y = L.info.bottom() + gap;
    L.map.y = L.status.bottom() + gap;
    L.map.h = std::max(bottom - L.map.y, 60);
    return arrange(L);
}

bool inside_window_region(int layout, double x, double y) {
    const assets::SkinLayout& L = assets::kSkinLayouts[layout >= 0 && layout <= 2 ? layout : 0];
    const ChromeRect& o = L.outline;
    if (L.oval) {
        const double rx = o.w / 2.0, ry = o.h / 2.0;
        const double dx = (x - (o.x + rx)) / rx, dy = (y - (o.y + ry)) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    const double r = L.corner / 2.0;
    const double cx = std::clamp(x, o.x + r, o.right() - r), cy = std::clamp(y, o.y + r, o.bottom() - r);
    const bool inRect = x >= o.x && x <= o.right() && y >= o.y && y <= o.bottom();
    return inRect && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

std::string window_size_text(int layout, bool fullSize, ViewSize view) {
    static constexpr std::string_view kSkinTexts[] = {" 490x370", " 620x490", " 500x400"};
    if (!fullSize) return std::string(kSkinTexts[layout >= 0 && layout <= 2 ? layout : 0]);
    char text[32];
    std::snprintf(text, sizeof text, " %dx%d", view.width, view.height);
    return text;
}

}  // namespace tour::player
