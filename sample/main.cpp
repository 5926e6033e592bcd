// sampletour: writes the sample tour (synthetic panoramas, map, sounds,
// objects of each kind and the LOCAL project "sample.spi") into a folder.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/cli.h"
#include "sample/sample_tour.h"

namespace {

// Passed to every cli helper that reports an error.
constexpr const char* kProgram = "sampletour";

void print_help() {
    std::puts(
        "Usage: sampletour FOLDER [--width N]\n"
        "Writes the sample tour into FOLDER: four panoramas N x N/2 pixels\n"
        "(default 4096 x 2048), a map, sounds, objects of each kind and the\n"
        "project FOLDER/sample.spi, and prints the project's path.\n"
        "Exit status: 0 success, 1 error, 2 bad usage.");
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = tour::cli::arguments(argc, argv);
    // Help is checked before the argument loop, so it returns success whatever else is on the
    // line.
    if (tour::cli::wants_help(args)) {
        print_help();
        return tour::cli::kOk;
    }
    std::string folder;
    int width = 4096;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A trailing "--width" with no value falls to the last branch, since it starts with "--",
        // and is reported as an unexpected argument.
        if (args[i] == "--width" && i + 1 < args.size()) {
            try {
                // std::stoi throws on text that does not start with a number or on overflow;
                // either ends the program with the bad-usage status.
                width = std::stoi(args[++i]);
            } catch (const std::exception&) {
                return tour::cli::bad_usage(kProgram, "--width takes a number");
            }
        } else if (folder.empty() && !args[i].starts_with("--")) {
            folder = args[i];
        } else {
            return tour::cli::bad_usage(kProgram, "unexpected argument '" + args[i] + "'");
        }
    }
    if (folder.empty()) return tour::cli::bad_usage(kProgram, "no folder given");
    try {
        // On success the path returned for the written project is printed; any exception while
        // writing becomes an error exit through fail.
        std::puts(tour::sample::write_sample_tour(folder, width).string().c_str());
    } catch (const std::exception& e) {
        return tour::cli::fail(kProgram, e.what());
    }
    return tour::cli::kOk;
}
