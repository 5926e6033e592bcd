// tour_stamp_loading_word PROGRAM: writes "This" into the loading-window
// word of a freshly built player, so tours compiled from it show their
// loading window unless the author switched it off. Used by the build.
#include <cstdio>
#include <fstream>
#include <vector>

#include "package/loading_word.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tour_stamp_loading_word PROGRAM\n");
        return 2;
    }
    std::fstream f(argv[1], std::ios::in | std::ios::out | std::ios::binary);
    std::vector<std::uint8_t> head(128);
    f.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(f.gcount()));
    f.clear();
    auto at = tour::package::loading_word_offset(head);
    if (!f || !at || !tour::package::set_loading_word(head, true)) {
        std::fprintf(stderr, "tour_stamp_loading_word: %s is not a program this build knows\n", argv[1]);
        return 1;
    }
    f.seekp(static_cast<std::streamoff>(*at));
    f.write(reinterpret_cast<const char*>(head.data() + *at), 4);
    f.flush();
    if (!f) {
        std::fprintf(stderr, "tour_stamp_loading_word: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
