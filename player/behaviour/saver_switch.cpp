#include "player/behaviour/saver_switch.h"

#include <cctype>

namespace tour::player {

SaverCommand parse_saver_switch(const std::vector<std::string>& args) {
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
    for (std::size_t k = 3; k < line.size() && std::isdigit(static_cast<unsigned char>(line[k])); ++k)
        if (n < (std::int64_t{1} << 48)) n = n * 10 + (line[k] - '0');
    c.window = n;
    return c;
}

}  // namespace tour::player
