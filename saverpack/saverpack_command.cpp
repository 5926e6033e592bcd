/*
 * Parses saverpack's arguments and either runs a folder search that prints its entries and a
 * summary, or builds a setup program from a screen saver and the installer stub handed in by the
 * caller. A help request wins over every other argument, and each malformed shape goes to
 * cli::bad_usage.
 */
#include "saverpack/saverpack_command.h"

#include <ctime>
#include <iostream>

#include "platform/cli.h"
#include "saverpack/saver_search.h"
#include "saverpack/setup_maker.h"

namespace tour::saverpack {

namespace {

constexpr const char* kProgram = "saverpack";

constexpr const char* kHelp =
    "Usage: saverpack                                 open the window\n"
    "       saverpack --search DIR [--pattern *.SCR]  list the screen savers below DIR: name,\n"
    "                                                 folder, size and time, TAB-separated,\n"
    "                                                 then the count and a summary\n"
    "       saverpack --make SAVER.scr OUT[.exe]      write the setup program that installs\n"
    "                                                 SAVER.scr (\".exe\" added when missing)\n";

int search(const std::string& folder, const std::string& pattern) {
    std::error_code ec;
    // search_savers returns an empty result for a missing start folder, so without this check a
    // mistyped folder would print "Found: 0" instead of an error.
    if (!std::filesystem::is_directory(folder, ec)) return cli::fail(kProgram, folder + ": no such folder");
    SearchResult r = search_savers(folder, pattern);
    for (const auto& e : r.entries) std::cout << e << '\n';
    std::cout << "Found: " << r.count << '\n' << search_summary(r, pattern) << '\n';
    return cli::kOk;
}

int make(const std::string& saver, const std::string& target_text, std::span<const std::uint8_t> stub) {
    // Checked before anything is opened, so no target file is created.
    if (stub.empty()) return cli::fail(kProgram, "this build carries no installer stub");
    // For example, "out/Harbour" becomes "out/Harbour.exe", and that is the name printed on
    // success.
    const std::filesystem::path target = setup_target(target_text);
    MadeSetup made = make_saver_setup(stub, saver, target);
    if (made.outcome != MadeSetup::Outcome::kWritten) return cli::fail(kProgram, made.message);
    std::cout << target.string() << '\n' << success_message(std::time(nullptr)) << '\n';
    return cli::kOk;
}

}  // namespace

int run_saverpack_command(const std::vector<std::string>& args, std::span<const std::uint8_t> stub) {
    if (cli::wants_help(args)) {
        std::cout << kHelp;
        return cli::kOk;
    }
    if (args.empty()) return cli::bad_usage(kProgram, "no arguments");
    if (args[0] == "--search") {
        // Only two shapes are accepted: a folder alone, searched for "*.SCR", or a folder followed
        // by exactly "--pattern PATTERN".
        if (args.size() == 2 && !args[1].empty()) return search(args[1], "*.SCR");
        if (args.size() == 4 && args[2] == "--pattern" && !args[3].empty()) return search(args[1], args[3]);
        return cli::bad_usage(kProgram, "--search takes a folder and an optional --pattern PATTERN");
    }
    if (args[0] == "--make") {
        if (args.size() != 3 || args[1].empty() || args[2].empty())
            return cli::bad_usage(kProgram, "--make takes a screen saver and a target file");
        return make(args[1], args[2], stub);
    }
    return cli::bad_usage(kProgram, "unknown argument '" + args[0] + "'");
}

}  // namespace tour::saverpack
