/*
 * Runs the installer without a window. The arguments are parsed into Options, and the package is
 * read from the installer's own file. Then either its contents are listed or it is installed below
 * the --target folder. Listing prints every packed file from the payload check before it reports
 * damage. Installing hands an InstallRequest to install_package, prints each file written, writes
 * a launcher when the start file was written, and turns the outcome into an exit status through
 * the cli helpers.
 */
#include "setup/install_command.h"

#include <iostream>

#include "platform/cli.h"
#include "setup/installer.h"
#include "setup/package_reader.h"
#include "setup/tour_launcher.h"

namespace tour::setup {

namespace {

constexpr const char* kProgram = "tourinstall";

struct Options {
    bool list = false;
    bool yes = false;
    std::string target;
};

// Parses the arguments; an empty string on success, else the usage error.
std::string parse(const std::vector<std::string>& args, Options& o) {
    // Flags may repeat, and a repeated --target keeps the last folder. --target takes the next
    // argument as its folder, so "--target /opt --yes" gives target "/opt" with yes set.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--list") {
            o.list = true;
        } else if (args[i] == "--yes") {
            o.yes = true;
        } else if (args[i] == "--target") {
            // A trailing --target, or an empty folder after it, is rejected here as a usage error.
            if (i + 1 == args.size() || args[i + 1].empty()) return "--target needs a folder";
            o.target = args[++i];
        } else {
            return "unknown argument '" + args[i] + "'";
        }
    }
    // Exactly one of --list and --target must be given, and --yes is accepted only with a folder
    // that might be replaced.
    if (o.list && !o.target.empty()) return "--list and --target exclude each other";
    if (!o.list && o.target.empty()) return "give --list or --target PARENT";
    if (o.yes && o.target.empty()) return "--yes goes with --target";
    return {};
}

int list_package(const PackageReader& package) {
    const PackageHeader& h = package.header();
    PayloadCheck check = package.check_payload();
    std::cout << "start file: " << h.start_file << '\n'
              << "type: " << (h.web_tour ? "web tour" : "program tour") << '\n'
              << "panoramas: " << h.panorama_count << '\n'
              << "files: " << check.files.size() << '\n';
    // Every file is printed even when damage is reported next, so the listing shows what was
    // readable before the failure status.
    for (const auto& f : check.files) std::cout << f.size << '\t' << f.path << '\n';
    if (!check.sound()) {
        std::string message = kFileDamaged;
        for (const auto& p : check.problems) message += " " + p + ";";
        return cli::fail(kProgram, message);
    }
    // A damaged tail fails the listing even though every whole record is sound; install likewise
    // counts it as incomplete.
    if (check.tail_bytes > 0)
        return cli::fail(kProgram, "the package ends in " + std::to_string(check.tail_bytes) +
                                       " damaged bytes after its last whole record");
    return cli::kOk;
}

int install(const PackageReader& package, const Options& o) {
    InstallRequest request;
    request.parent = o.target;
    // Without --yes an existing tour folder is never replaced, and the result is kRefused.
    request.confirm_replace = [&] { return o.yes; };
    request.file_done = [](const PackedFile& f, bool written) {
        // Only files actually written are printed; skipped and failed files appear in the final
        // message instead.
        if (written) std::cout << f.path << '\n';
    };
    InstallResult r = install_package(package, request);
    switch (r.outcome) {
        case InstallResult::Outcome::kRefused:
            return cli::fail(kProgram, r.folder.string() +
                                           " exists; not replaced (--yes replaces it)");
        case InstallResult::Outcome::kDamaged:
        // A package that is not ok also comes back as kDamaged, with its problem as the message.
        case InstallResult::Outcome::kNoFolder:
            return cli::fail(kProgram, r.message);
        case InstallResult::Outcome::kInstalled:
            break;
    }
    // The launcher is written whenever the start file landed, even if other files failed, so a
    // partial install still gets a launcher before the failure status is returned.
    if (r.start_file_written) {
        auto launcher = write_tour_launcher(package.header(), r.folder, launcher_folder());
        if (!launcher.empty()) std::cout << "launcher: " << launcher.string() << '\n';
    }
    if (!r.complete()) return cli::fail(kProgram, r.message);
    std::cout << r.message << '\n';
    return cli::kOk;
}

}  // namespace

std::string install_help() {
    return "Usage: tourinstall [--list | --target PARENT [--yes]]\n"
           "Installs the virtual tour packed into this program.\n"
           "Without arguments it opens the setup window.\n"
           "  --list            print the start file, the type, the panorama count and\n"
           "                    every packed file with its size, without installing\n"
           "  --target PARENT   install into PARENT/<tour name> without a window,\n"
           "                    printing each file written\n"
           "  --yes             replace an existing tour folder (otherwise it is kept\n"
           "                    and the exit status is 1)\n"
           "The default parent folder of the window is $PROGRAMFILES when set,\n"
           "otherwise ~/.local/opt. A launcher \"<tour name>.desktop\" is put on the\n"
           "desktop (or in the current folder when there is no desktop folder).\n"
           "Exit status: 0 success, 1 error (message on stderr), 2 bad usage.\n";
}

int run_install_command(const std::vector<std::string>& args,
                        const std::filesystem::path& own_file) {
    // Help is answered before parsing and before the package is opened.
    if (cli::wants_help(args)) {
        std::cout << install_help();
        return cli::kOk;
    }
    Options o;
    if (std::string why = parse(args, o); !why.empty()) return cli::bad_usage(kProgram, why);
    // The package is opened only after the arguments parse, so usage errors never depend on a
    // readable package.
    PackageReader package(own_file);
    if (!package.ok()) return cli::fail(kProgram, package.problem());
    return o.list ? list_package(package) : install(package, o);
}

}  // namespace tour::setup
