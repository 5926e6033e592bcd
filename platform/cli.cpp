/*
 * Helpers for the programs' command lines. arguments drops argv[0], and wants_help matches exact
 * words anywhere in the arguments. fail and bad_usage print one message on stderr and return the
 * exit code, which the caller returns from main.
 */
#include "platform/cli.h"

#include <iostream>

namespace tour::cli {

std::vector<std::string> arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

bool wants_help(const std::vector<std::string>& args) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h" || a == "/?") return true;
    return false;
}

int fail(std::string_view program, std::string_view message) {
    std::cerr << program << ": " << message << '\n';
    return kUserError;
}

int bad_usage(std::string_view program, std::string_view message) {
    std::cerr << program << ": " << message << "\nTry '" << program << " --help'.\n";
    return kBadUsage;
}

}  // namespace tour::cli
