// The screen-saver switches of the player's command line: "/a" (change
// password), "/p" (preview in a window), "/c" (configure), "/s" (run),
// compared without regard to case; a window handle follows the first
// three characters ("/p 4711" or "/p:4711"). The common Linux screen-saver
// daemon starts its screen savers with "-root" (draw on the screen, or in
// the window that XSCREENSAVER_WINDOW names) or "-window-id N": both are a
// screen-saver run, in that window when one is named.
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

// `saverWindow` is the value of XSCREENSAVER_WINDOW (decimal or "0x"
// hexadecimal), or null when it is not set; with an empty command line it
// alone makes a screen-saver run in that window.
SaverCommand parse_saver_switch(const std::vector<std::string>& args, const char* saverWindow = nullptr);

// The mouse during a screen-saver run: the first move hides the pointer,
// the next few are taken for the jitter of a mouse put down, and the
// sixth move ends the run.
class SaverMouse {
public:
    // One mouse move; true when it ends the run.
    bool moved();
    bool pointer_hidden() const { return hidden_; }

private:
    bool hidden_ = false;
    int count_ = 0;
};

// The message of "/a": no password routine exists on this platform.
inline constexpr const char* kPasswordLibraryMessage = "Could not load MRP.DLL";

// The message that "/c" shows, with the caption "Screen Saver".
inline constexpr const char* kConfigureMessage =
    "You can change setup value of the virtual tour\r\nonly in QL_KTX compiler";
inline constexpr const char* kConfigureCaption = "Screen Saver";

}  // namespace tour::player
