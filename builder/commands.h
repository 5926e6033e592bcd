// The command line of the builder, `ql_ktx COMMAND ...`: one function per
// command, each in a file of its own, listed in main.cpp's table.
#pragma once
#include <string>
#include <vector>

namespace tour::builder {

using Args = std::vector<std::string>;  // the arguments after the command word

int run_dump(const Args& args);    // dump_command.cpp
int run_resave(const Args& args);  // resave_command.cpp
int run_image(const Args& args);   // image_command.cpp
int run_compile(const Args& args);  // compile_command.cpp
int run_export(const Args& args);   // export_command.cpp
int run_serve(const Args& args);    // serve_command.cpp
int run_check(const Args& args);    // check_command.cpp

}  // namespace tour::builder
