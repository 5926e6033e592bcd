#include "player/behaviour/saver_switch.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

TEST(SaverSwitch, LetterAnyCaseAndTheHandleAfterThreeCharacters) {
    struct Case { std::vector<std::string> args; SaverSwitch which; std::int64_t window; };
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

}  // namespace
}  // namespace tour::player
