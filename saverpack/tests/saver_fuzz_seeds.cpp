// Writes the saver payload fuzzer's generated seeds (setup programs whose
// marker falls across the stub's chunk boundary, with a screen saver of
// 20,000 bytes and one byte less) and its dictionary: the marker, which a
// program may only hold in pieces.
#include <cstdio>
#include <fstream>
#include <string>

#include "saverpack/stub/file_data_marker.h"

using namespace tour::saverpack;

namespace {

bool save(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: saver_fuzz_seeds SEED_FOLDER DICTIONARY\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string marker = file_data_marker();
    bool ok = true;
    // The harness puts the rest at 1 MiB - 32 + b % 48: with b = 26 the
    // marker after 2 stub bytes begins 4 bytes before the boundary.
    for (unsigned char b : {26, 30, 40}) {
        const std::string across = std::string("\xFE") + static_cast<char>(b) + "MZ" + marker;
        ok = ok && save(dir + "/across_" + std::to_string(b), across + std::string(kMinimumSaverSize, 's'));
        ok = ok && save(dir + "/across_short_" + std::to_string(b), across + std::string(kMinimumSaverSize - 1, 's'));
    }
    ok = ok && save(dir + "/two_markers", "stub" + marker + marker + std::string(kMinimumSaverSize, 's'));
    std::ofstream dict(argv[2]);
    dict << "# The file-data marker (written at build time).\nmarker=\"" << marker << "\"\n"
         << "across=\"\\xFE\"\n";
    return ok && dict ? 0 : 1;
}
