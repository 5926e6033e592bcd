// Writes the package fuzzer's seeds (small tours, markers in its one-byte
// shorthand, companion files behind the part token) and its dictionary.
#include <cstdio>
#include <string>

#include "package/tests/fuzz_tours.h"

using namespace tour::package::fuzzing;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: package_fuzz_seeds SEED_FOLDER DICTIONARY\n");
        return 2;
    }
    for (TourFiles t : small_tours()) {
        t.program = shorten_markers(t.program);
        if (!write_file(std::string(argv[1]) + "/" + t.name, join_parts(t))) return 1;
    }
    const std::string dict = package_dictionary();
    return write_file(argv[2], std::span(reinterpret_cast<const std::uint8_t*>(dict.data()), dict.size())) ? 0 : 1;
}
