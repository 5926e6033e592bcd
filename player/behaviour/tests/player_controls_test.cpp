/*
 * Checks the player's control table. Each control id gives its window tooltip, with an empty text
 * for a control without one and for unknown ids. player_controls() holds every id once,
 * find_control returns that same entry, and picture names stay consistent.
 */
#include "player/behaviour/player_controls.h"

#include <gtest/gtest.h>

#include <set>

namespace tour::player {
namespace {

TEST(PlayerControls, TooltipsAreTheWindowsOwnTexts) {
    const std::pair<int, const char*> rows[] = {
        {422, "Quality mode: Mixed"},
        {421, "Quality mode: Draft"},
        {423, "Quality mode: High"},
        {449, "Tour Map"},
        {438, "Start a Tour in automatic mode"},
        {419, "Stop panning/movie"},
        {3582, "Set volume of the background MP3 sound"},
        {441, "Sound ON/OFF"},
        {444, "Minimize viewer"},
        {445, "Full size/Restore"},
        {446, "Exit"},
        {454, "Author of the virtual tour"},
        {1427, "Show virtual tour objects ON/OFF"},
        {1428, "Show virtual tour arrow ON/OFF"},
        {439, "List of the panoramas, \"One click for choice\""},
        {451, "Help"},
        {2502, ""},   // the title strip has a picture but no tooltip
        {12345, ""},  // no such control
    };
    for (auto [id, tip] : rows) EXPECT_EQ(control_tooltip(id), tip) << id;
}

TEST(PlayerControls, EachControlOnceWithItsPictures) {
    std::set<int> ids;
    for (const PlayerControl& c : player_controls()) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        // Comparing addresses shows that find_control points into the list player_controls()
        // returns, not at a copy.
        EXPECT_EQ(find_control(c.id), &c);
        // A pressed or "off" form only comes with a picture to press.
        if (c.picture.empty()) {
            EXPECT_TRUE(c.pressedPicture.empty() && c.offPicture.empty()) << c.id;
        }
    }
    EXPECT_EQ(find_control(441)->offPicture, "sndoff");
    EXPECT_EQ(find_control(1427)->offPressedPicture, "obj22");
    // An unknown id gives nullptr, so callers must check before use.
    EXPECT_EQ(find_control(999), nullptr);
}

}  // namespace
}  // namespace tour::player
