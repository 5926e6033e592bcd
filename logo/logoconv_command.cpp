/*
 * Runs logoconv from the command line. It prints the help when asked; otherwise it reads the logo
 * named by the first argument, writes its strip to the second with the extension added when
 * missing, and prints the written path. A logo that cannot be used, or a write that fails, ends in
 * cli::fail with the reason.
 */
#include "logo/logoconv_command.h"

#include <iostream>

#include "logo/logo_picture.h"
#include "platform/cli.h"

namespace tour::logo {

namespace {

constexpr const char* kProgram = "logoconv";

constexpr const char* kHelp =
    "Usage: logoconv                    open the window\n"
    "       logoconv LOGO.jpg OUT.jpg   convert a square logo (JPEG, GIF or BMP) into the strip\n"
    "                                   OUT.jpg (\".jpg\" added when it has no extension), to\n"
    "                                   be pasted along the bottom edge of a panorama. A logo\n"
    "                                   of other than 1000 x 1000 pixels is scaled to that size.\n";

}  // namespace

int run_logoconv_command(const std::vector<std::string>& args) {
    if (cli::wants_help(args)) {
        std::cout << kHelp;
        return cli::kOk;
    }
    // Both a logo and an output file are needed; any other count, including no arguments at all,
    // is bad usage here.
    if (args.size() != 2 || args[0].empty() || args[1].empty())
        return cli::bad_usage(kProgram, "expected a logo and an output file");
    const LogoPicture logo = read_logo_file(args[0]);
    // A logo that cannot be used stops here, with its status followed by the square-only note.
    if (!logo.usable()) return cli::fail(kProgram, args[0] + ":" + logo.status + ". " + kSquareOnly);
    // A usable logo may still carry a status, such as a scaling note; it is printed and the
    // conversion goes on.
    if (!logo.status.empty()) std::cout << args[0] << ":" << logo.status << '\n';
    const std::filesystem::path target = with_logo_extension(args[1]);
    if (const imaging::ImageWrite written = write_logo_strip(logo, target); !written.ok())
        return cli::fail(kProgram, written.message);
    std::cout << target.string() << '\n';
    return cli::kOk;
}

}  // namespace tour::logo
