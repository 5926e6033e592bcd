/*
 * Parses the screen-saver switches and counts the mouse moves that end a run. The daemon's
 * switches are tried first on the raw arguments; only when none is found are the arguments joined
 * with spaces and read as a slash switch.
 */
#include "player/behaviour/saver_switch.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace tour::player {

namespace {

// A window number in decimal or "0x" hexadecimal; 0 when it is neither.
std::int64_t window_number(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n, base);
    // Overflow, trailing text, zero, a negative value and a bare "0x" all give 0; "0x1A" gives 26.
    return ec == std::errc() && end == text.data() + text.size() && n > 0 ? n : 0;
}

// The daemon's switches: "-root", "-window-id N".
bool daemon_switch(const std::vector<std::string>& args, const char* saverWindow, SaverCommand& c) {
    const std::int64_t host = saverWindow ? window_number(saverWindow) : 0;
    if (args.empty() && host) {
        c = {SaverSwitch::Run, host};
        return true;
    }
    // The first recognised switch wins; a -window-id with no value after it is skipped.
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "-root") c = {SaverSwitch::Run, host};
        else if (args[k] == "-window-id" && k + 1 < args.size()) c = {SaverSwitch::Run, window_number(args[k + 1])};
        else continue;
        return true;
    }
    return false;
}

}  // namespace

bool SaverMouse::moved() {
    if (!hidden_) {
        hidden_ = true;
        count_ = 0;
        return false;
    }
    // Calls two to five return false, so the sixth and every later move ends the run.
    if (count_ < 4) {
        ++count_;
        return false;
    }
    return true;
}

SaverCommand parse_saver_switch(const std::vector<std::string>& args, const char* saverWindow) {
    SaverCommand daemon;
    if (daemon_switch(args, saverWindow, daemon)) return daemon;
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
    SaverCommand c;
    if (line.size() < 2 || line[0] != '/') return c;
    switch (std::tolower(static_cast<unsigned char>(line[1]))) {
        case 'a': c.which = SaverSwitch::Password; break;
        case 'p': c.which = SaverSwitch::Preview; break;
        case 'c': c.which = SaverSwitch::Configure; break;
        case 's': c.which = SaverSwitch::Run; break;
        default: return c;
    }
    std::int64_t n = 0;
    // Index 2, the space or colon, is skipped; digits stop at the first non-digit, and the cap
    // keeps n from overflowing.
    for (std::size_t k = 3; k < line.size() && std::isdigit(static_cast<unsigned char>(line[k])); ++k)
        if (n < (std::int64_t{1} << 48)) n = n * 10 + (line[k] - '0');
    c.window = n;
    return c;
}

}  // namespace tour::player
