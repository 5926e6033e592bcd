// Dirmend's command line:
//   Dirmend PROJECT.spi                       print the current folder of each kind
//   Dirmend PROJECT.spi --panoramas DIR ... [-o OUT.spi]
//                                             move the paths of each kind named, in
//                                             the order given, and write the file
#pragma once
#include <string>
#include <vector>

namespace tour::pathutil {

int run_dirmend_command(const std::vector<std::string>& args);

}  // namespace tour::pathutil
