#include "player/behaviour/start_panorama.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace tour::player {

namespace {
// The leading decimal digits of `text` as a number (saturated), or 0.
long long leading_number(const std::string& text) {
    long long n = 0;
    for (char ch : text) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) break;
        n = std::min<long long>(n * 10 + (ch - '0'), INT_MAX);
    }
    return n;
}
}  // namespace

int start_panorama(const std::vector<std::string>& args, int count) {
    const int last = std::max(count, 1);
    const long long n = args.empty() ? 0 : leading_number(args.front());
    if (n < 1) return 1;
    return static_cast<int>(std::min<long long>(n, last));
}

}  // namespace tour::player
