#include "player/behaviour/help_content.h"

#include <gtest/gtest.h>

#include "player/behaviour/player_controls.h"

namespace tour::player {
namespace {

TEST(HelpContent, KeyboardTableIsTheViewersOwn) {
    const std::pair<const char*, const char*> rows[] = {
        {" [left]", "- moving to the left"},
        {" [right]", "- moving to the right"},
        {" [Up]", "- moving to the up"},
        {" [Down]", "- moving to the down"},
        {" [Home]", "- Zoom In"},
        {" [End]", "- Zoom Out"},
        {" [PgUp]", "- Go to next panorama"},
        {" [PgDn]", "- Go to previous panorama"},
        {" [space]", "- stop the moving"},
        {" [F2]", "- run auto mode of a virtual tour"},
        {" [Alt+F4]", "- exit"},
    };
    const auto keys = help_keys();
    ASSERT_EQ(keys.size(), std::size(rows));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].key, rows[i].first) << i;
        EXPECT_EQ(keys[i].meaning, rows[i].second) << i;
    }
    EXPECT_EQ(kKeyboardHeading, " Keyboard control: (buttons):");
}

// Every picture has a text beside it: the player window's buttons their
// tooltips, the object window's two their captions.
TEST(HelpContent, EachButtonPictureCarriesItsTooltip) {
    const std::pair<const char*, const char*> rows[] = {
        {"left", "Panning Left"},
        {"dleft", "Go to previous panorama"},
        {"uleft", "Zoom Out"},
        {"right", "Panning Right"},
        {"dright", "Go to next panorama"},
        {"uright", "Zoom In"},
        {"down", "Panning Down"},
        {"stop", "Stop panning/movie"},
        {"obj11", "Show virtual tour arrow ON/OFF"},
        {"obj1", "Show virtual tour objects ON/OFF"},
        {"fish1", "Quality mode: Draft"},
        {"fish2", "Quality mode: Mixed"},
        {"fish3", "Quality mode: High"},
        {"tour", "Start a Tour in automatic mode"},
        {"sndon", "Sound ON/OFF"},
        {"objexit_e", "Exit"},
        {"objprint_e", "Print"},
    };
    const std::vector<HelpButton> buttons = help_buttons();
    ASSERT_EQ(buttons.size(), std::size(rows));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].picture, rows[i].first) << i;
        EXPECT_EQ(buttons[i].text, rows[i].second) << rows[i].first;
    }
    // The three lines under the arrows, objects and quality buttons.
    EXPECT_EQ(buttons[8].note, " Show On/Off transitions Hot Spot");
    EXPECT_EQ(buttons[9].note, " Show On/Off an objects Hot Spot");
    EXPECT_EQ(buttons[12].note, " Draft\\Mixed\\High");
}

// The prose takes its topics in order: dragging and zoom, arrows and the
// door pointer, multimedia squares and the landscape pointer, the map and
// the automatic tour, the window buttons, F1 and the tooltips.
TEST(HelpContent, ProseTakesItsTopicsInOrder) {
    const std::string_view prose = help_prose();
    std::size_t at = 0;
    for (const char* topic : {"drag", "edges", "Home", "End", "Red arrows", "open door", "right mouse button",
                              "Yellow squares", "landscape", "right mouse button", "map", "automatic", "left click",
                              "full size", "F1", "pointer rests"}) {
        const std::size_t found = prose.find(topic, at);
        ASSERT_NE(found, std::string_view::npos) << topic << " missing or out of order";
        at = found + 1;
    }
}

}  // namespace
}  // namespace tour::player
