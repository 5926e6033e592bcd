// The places of the window's controls in the three skins and in full
// size, the status texts and keeping the window on the screen.
#include "player/behaviour/window_chrome.h"

#include <gtest/gtest.h>

#include <set>

#include "player/behaviour/player_controls.h"

namespace tour::player {
namespace {

// Rectangles are half-open: with a.x = 0 and w = 10, right() is 10, so a rectangle starting at x =
// 10 only touches and does not overlap.
bool overlap(const ChromeRect& a, const ChromeRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Shared edges count as inside, so a status text lying flush with the title strip's edge still
// counts as on the strip.
bool contains(const ChromeRect& outer, const ChromeRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The two status texts are written on the title strip; nothing else may
// touch another place.
bool may_overlap(const ChromePlace& a, const ChromePlace& b) {
    // Tests one order only: the first argument must be a status text and the second the title
    // strip. The return line tries both orders because pairs arrive in table order.
    const auto on_strip = [](const ChromePlace& text, const ChromePlace& strip) {
        return strip.id == control_id::kTitle &&
               (text.id == chrome_part::kPanoramaStatus || text.id == chrome_part::kTourStatus) &&
               contains(strip.rect, text.rect);
    };
    return on_strip(a, b) || on_strip(b, a);
}

void expect_apart(const WindowChrome& c, const std::string& what) {
    for (std::size_t i = 0; i < c.places.size(); ++i) {
        const ChromePlace& a = c.places[i];
        // A zero-sized rectangle would pass every overlap test, so each place must also have a
        // positive width and height.
        EXPECT_GT(a.rect.w, 0) << what << " " << a.id;
        EXPECT_GT(a.rect.h, 0) << what << " " << a.id;
        for (std::size_t j = i + 1; j < c.places.size(); ++j) {
            // Each unordered pair is tested once, because j starts after i.
            if (may_overlap(a, c.places[j])) continue;
            EXPECT_FALSE(overlap(a.rect, c.places[j].rect)) << what << ": " << a.id << " and " << c.places[j].id;
        }
    }
}

// Every control of the shared table, and the parts without an identifier,
// has exactly one place.
void expect_every_control(const WindowChrome& c, const std::string& what) {
    // A multiset, so that a place listed twice shows up as a count of 2 rather than being folded
    // into one.
    std::multiset<int> ids;
    for (const ChromePlace& p : c.places) ids.insert(p.id);
    for (const PlayerControl& control : player_controls()) EXPECT_EQ(ids.count(control.id), 1u) << what << " " << control.id;
    for (int id : {chrome_part::kView, chrome_part::kMiniMap, chrome_part::kStatusValues, chrome_part::kPanoramaStatus,
                   chrome_part::kTourStatus, control_id::kListLabel, control_id::kInfo, control_id::kStatus})
        EXPECT_EQ(ids.count(id), 1u) << what << " " << id;
}

TEST(WindowChrome, EachSkinHoldsEveryControlInsideItsOutlineApartFromTheOthers) {
    struct Skin { int layout, width, height; ViewSize view; };
    // Layout number, outline size and view size for each skin. The same layout number is passed to
    // skin_chrome and to inside_window_region.
    const Skin skins[] = {{0, 800, 526, {495, 375}}, {1, 950, 650, {620, 490}}, {2, 935, 625, {500, 380}}};
    for (const Skin& s : skins) {
        const WindowChrome c = skin_chrome(s.layout);
        const std::string what = "layout " + std::to_string(s.layout);
        EXPECT_EQ(c.width, s.width);
        EXPECT_EQ(c.height, s.height);
        const ChromeRect view = c.rect(chrome_part::kView);
        EXPECT_EQ((ViewSize{view.w, view.h}), s.view) << what;
        expect_every_control(c, what);
        expect_apart(c, what);
        for (const ChromePlace& p : c.places) {
            const ChromeRect& r = p.rect;
            // All four corners are tested, including right() and bottom(), the first column and
            // row past the rectangle. So each place must lie in the window's region out to its
            // outer edge.
            for (auto [x, y] : {std::pair{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}})
                EXPECT_TRUE(inside_window_region(s.layout, x, y)) << what << ": " << p.id << " at " << x << "," << y;
        }
        // The picture buttons are drawn at their own size.
        for (const PlayerControl& control : player_controls()) {
            // A control with a picture counts as a button, except the title, line and video
            // controls, which are left out of the 32 by 32 check.
            const bool button = !control.picture.empty() && control.id != control_id::kTitle &&
                                control.id != control_id::kLine && control.id != control_id::kVideo;
            if (!button) continue;
            const ChromeRect r = c.rect(control.id);
            EXPECT_EQ(r.w, 32) << what << " " << control.id;
            EXPECT_EQ(r.h, 32) << what << " " << control.id;
        }
    }
}

TEST(WindowChrome, TheRegionIsTheRoundedRectangleOrTheEllipse) {
    struct Point { int layout; double x, y; bool inside; };
    // Points close to an edge and just past it. Layout 0 holds (400,3) but not (400,1). It rejects
    // the corner point (4,4) yet accepts (16,16), so its corners are cut away.
    const Point points[] = {
        {0, 400, 3, true},   {0, 400, 1, false},  {0, 4, 4, false},    {0, 16, 16, true},
        {0, 799, 263, true}, {0, 801, 263, false}, {1, 948, 648, false}, {1, 940, 325, true},
        {2, 468, 2, true},   {2, 40, 40, false},   {2, 934, 313, true},  {2, 900, 580, false},
    };
    for (const Point& p : points)
        EXPECT_EQ(inside_window_region(p.layout, p.x, p.y), p.inside) << p.layout << " " << p.x << "," << p.y;
}

TEST(WindowChrome, FullSizeHoldsTheViewAndEveryControlOnTheScreen) {
    struct Screen { int width, height; };
    for (const Screen s : {Screen{1920, 1080}, Screen{1280, 1024}, Screen{1024, 768}, Screen{800, 600}}) {
        // Window kind 2 of view_size. The layout tests expect 640 x 480 from it on an 800 x 600
        // screen.
        const ViewSize view = view_size(2, 0, s.width, s.height);
        const WindowChrome c = full_size_chrome(view, s.width, s.height);
        const std::string what = std::to_string(s.width) + "x" + std::to_string(s.height);
        const ChromeRect v = c.rect(chrome_part::kView);
        EXPECT_EQ((ViewSize{v.w, v.h}), view) << what;
        expect_every_control(c, what);
        expect_apart(c, what);
        for (const ChromePlace& p : c.places) EXPECT_TRUE(contains({0, 0, c.width, c.height}, p.rect)) << what << " " << p.id;
        // On a small screen the window may grow beyond the screen, but it is never smaller.
        EXPECT_GE(c.width, s.width);
        EXPECT_GE(c.height, s.height);
        // The window is the screen wherever the screen holds the view and its controls.
        if (s.width >= 1024) {
            EXPECT_EQ(c.width, s.width) << what;
            EXPECT_EQ(c.height, s.height) << what;
        }
    }
}

TEST(WindowChrome, StatusTexts) {
    EXPECT_EQ(kStatusLines[0], "  Window:");
    EXPECT_EQ(kStatusLines[1], "  Quality:");
    EXPECT_EQ(kStatusLines[2], "  Tour mode:");
    EXPECT_EQ(kStatusLines[3], "  Zoom:");
    struct Case { int layout; bool full; ViewSize view; const char* text; };
    // The expected text need not repeat the view. Layout 0 with 495 x 375 reads 490x370, and
    // layout 2 with 500 x 380 reads 500x400. Full size writes the view itself, and layout 7 is
    // expected to read like layout 0.
    const Case cases[] = {
        {0, false, {495, 375}, " 490x370"},  {1, false, {620, 490}, " 620x490"},
        {2, false, {500, 380}, " 500x400"},  {0, true, {1024, 768}, " 1024x768"},
        {2, true, {1360, 717}, " 1360x717"}, {7, false, {495, 375}, " 490x370"},
    };
    for (const Case& c : cases) EXPECT_EQ(window_size_text(c.layout, c.full, c.view), c.text) << c.layout;
}

}  // namespace
}  // namespace tour::player
