// The command line of the builder, `ql_ktx COMMAND ...`: one function per
// command, each in a file of its own, listed in main.cpp's table.
#pragma once
#include <string>
#include <vector>

namespace tour::builder {

using Args = std::vector<std::string>;  // the arguments after the command word

}  // namespace tour::builder
