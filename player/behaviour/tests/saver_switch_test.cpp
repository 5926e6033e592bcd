/*
 * Checks the screen-saver start parse and the saver's mouse rule. parse_saver_switch reads a slash
 * and one letter in either case, taking the window handle after a colon or from the next argument.
 * An optional second input supplies the window for the -root and -window-id switches, read as hex
 * or decimal. SaverMouse counts moves: the first hides the pointer, and the sixth ends the run.
 */
#include "player/behaviour/saver_switch.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

TEST(SaverSwitch, LetterAnyCaseAndTheHandleAfterThreeCharacters) {
    struct Case { std::vector<std::string> args; SaverSwitch which; std::int64_t window; };
    // Only s, p, c and a after a slash are switches, giving Run, Preview, Configure and Password.
    // A bare slash, another letter or no slash is an ordinary start. The overlong number is
    // expected to give fifteen nines.
    const Case cases[] = {
        {{}, SaverSwitch::None, 0},
        {{"3"}, SaverSwitch::None, 0},
        {{"/p", "4711"}, SaverSwitch::Preview, 4711},
        {{"/P", "4711"}, SaverSwitch::Preview, 4711},
        {{"/p:4711"}, SaverSwitch::Preview, 4711},
        {{"/s"}, SaverSwitch::Run, 0},
        {{"/S"}, SaverSwitch::Run, 0},
        {{"/c:12"}, SaverSwitch::Configure, 12},
        {{"/a", "99"}, SaverSwitch::Password, 99},
        {{"/x"}, SaverSwitch::None, 0},
        {{"/"}, SaverSwitch::None, 0},
        {{"s"}, SaverSwitch::None, 0},
        {{"/p", "99999999999999999999999"}, SaverSwitch::Preview, 999999999999999},
    };
    for (const Case& c : cases) {
        const SaverCommand got = parse_saver_switch(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(got.which, c.which) << shown;
        EXPECT_EQ(got.window, c.window) << shown;
    }
}

// -root, or no arguments at all, takes its window from the variable, with 0 when it is unset or
// unreadable. -window-id prefers its own argument over the variable and is no switch without one.
// A slash switch ignores the variable.
TEST(SaverSwitch, TheLinuxDaemonsSwitchesRunTheSaverInTheirWindow) {
    struct Case { std::vector<std::string> args; const char* variable; SaverSwitch which; std::int64_t window; };
    const Case cases[] = {
        {{"-root"}, nullptr, SaverSwitch::Run, 0},
        {{"-root"}, "0x1a00007", SaverSwitch::Run, 0x1a00007},
        {{"-root"}, "27262983", SaverSwitch::Run, 27262983},
        {{"-root"}, "nonsense", SaverSwitch::Run, 0},
        {{}, "0x1a00007", SaverSwitch::Run, 0x1a00007},
        {{"-window-id", "0x400001"}, nullptr, SaverSwitch::Run, 0x400001},
        {{"-window-id", "4194305"}, "0x99", SaverSwitch::Run, 4194305},
        {{"-window-id"}, nullptr, SaverSwitch::None, 0},
        {{"3"}, "0x1a00007", SaverSwitch::None, 0},  // a panorama number: an ordinary start
        {{"/p", "12"}, "0x1a00007", SaverSwitch::Preview, 12},
    };
    for (const Case& c : cases) {
        // nullptr stands for an unset variable.
        const SaverCommand got = parse_saver_switch(c.args, c.variable);
        const std::string shown = (c.args.empty() ? "(none)" : c.args.front()) + " " + (c.variable ? c.variable : "-");
        EXPECT_EQ(got.which, c.which) << shown;
        EXPECT_EQ(got.window, c.window) << shown;
    }
}

// moved() returns false for moves one to five, hiding the pointer from the first, and true on the
// sixth.
TEST(SaverMouse, TheFirstMoveHidesThePointerAndTheSixthEndsTheRun) {
    SaverMouse mouse;
    EXPECT_FALSE(mouse.pointer_hidden());
    for (int move = 1; move <= 5; ++move) {
        EXPECT_FALSE(mouse.moved()) << "move " << move;
        EXPECT_TRUE(mouse.pointer_hidden());
    }
    EXPECT_TRUE(mouse.moved());
}

}  // namespace
}  // namespace tour::player
