// The installer stub's command line (the setup program run with arguments):
//   SETUP --target DIR [--yes]   install the screen saver into DIR without a
//                                window; --yes replaces an existing one
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tour::saverpack {

int run_stub_command(const std::vector<std::string>& args, const std::filesystem::path& own_file);

}  // namespace tour::saverpack
