// Runs a program with arguments and captures its exit code and output:
// the command-line tests of every program use it.
#pragma once
#include <string>
#include <vector>

namespace tour::testing {

struct ProgramResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& working_dir = {});

}  // namespace tour::testing
