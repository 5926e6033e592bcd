// logoconv's command line:
//   logoconv LOGO.jpg OUT.jpg    convert a square logo into the strip OUT.jpg
#pragma once
#include <string>
#include <vector>

namespace tour::logo {

int run_logoconv_command(const std::vector<std::string>& args);

}  // namespace tour::logo
