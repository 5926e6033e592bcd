// saverpack's command line:
//   saverpack --search DIR [--pattern *.SCR]   list the screen savers below DIR
//   saverpack --make SAVER.scr OUT[.exe]       write the setup program OUT.exe
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tour::saverpack {

// `stub`: the installer stub the setup programs start with.
int run_saverpack_command(const std::vector<std::string>& args, std::span<const std::uint8_t> stub);

}  // namespace tour::saverpack
