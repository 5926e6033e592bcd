// The screen-saver switches of the player's command line: "/a" (change
// password), "/p" (preview in a window), "/c" (configure), "/s" (run),
// compared without regard to case; a window handle follows the first
// three characters ("/p 4711" or "/p:4711").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tour::player {

enum class SaverSwitch { None, Password, Preview, Configure, Run };

struct SaverCommand {
    SaverSwitch which = SaverSwitch::None;
    std::int64_t window = 0;  // the handle after the switch, 0 when none
};

SaverCommand parse_saver_switch(const std::vector<std::string>& args);

// The message that "/c" shows, with the caption "Screen Saver".
inline constexpr const char* kConfigureMessage =
    "You can change setup value of the virtual tour\r\nonly in QL_KTX compiler";
inline constexpr const char* kConfigureCaption = "Screen Saver";

}  // namespace tour::player
