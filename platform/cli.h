// The command-line conventions shared by every program: --help, and the
// exit codes 0 (success), 1 (user error, one line on stderr), 2 (bad usage).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tour::cli {

enum Exit : int { kOk = 0, kUserError = 1, kBadUsage = 2 };

// The arguments after the program name, as strings.
std::vector<std::string> arguments(int argc, char** argv);

// True when the arguments ask for help ("--help", "-h" or "/?").
bool wants_help(const std::vector<std::string>& args);

// Prints "<program>: <message>" on stderr and returns kUserError.
int fail(std::string_view program, std::string_view message);

// Prints "<program>: <message>", then "Try '<program> --help'." and returns kBadUsage.
int bad_usage(std::string_view program, std::string_view message);

}  // namespace tour::cli
