// ql_ktx: the tour builder. Without arguments it opens the builder window,
// with a project file it opens the window on that project, and with a
// command word it runs that command without a window; see `ql_ktx --help`.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "builder/commands.h"
#include "platform/cli.h"

#if defined(TOUR_BUILDER_WINDOW)
#include "builder/app/builder_app.h"
#endif

namespace {

using tour::builder::Args;

// One dispatch row. `name` is compared exactly with the first argument, `synopsis` is printed by
// `print_help`, and `run` receives only the arguments that follow the command word.
struct Command {
    std::string_view name;
    std::string_view synopsis;
    int (*run)(const Args&);
};

// One row a command; a command's own file implements its function.
const Command kCommands[] = {
    {"version", "version                  print the program version",
     [](const Args&) { std::puts("ql_ktx 0.1"); return 0; }},
    {"dump", "dump PROJECT.spi         print a project as JSON", tour::builder::run_dump},
    {"resave", "resave IN.spi OUT.spi [--local | --full]  read a project and write it again",
     tour::builder::run_resave},
    {"image", "image size|encode|viewer|thumbnail ...  picture tools (see ql_ktx image --help)",
     tour::builder::run_image},
    {"compile", "compile PROJECT.spi [OUTPUT] [--sound-mode 0|1|2] [--no-about] [--cd] [--test]  compile a tour program",
     tour::builder::run_compile},
    {"export", "export PROJECT.spi DIR [--html NAME.html] [--open] [--cd] ...  export the tour for the web",
     tour::builder::run_export},
    {"serve", "serve DIR [--page NAME.html] [--open]  serve an exported tour on 127.0.0.1",
     tour::builder::run_serve},
    {"check", "check PROJECT.spi [--json] [--web]  list every problem of a project (exit 1 on an error)",
     tour::builder::run_check},
};

void print_help() {
    std::cout << "Usage: ql_ktx [PROJECT.spi]\n"
                 "       ql_ktx COMMAND [ARGUMENTS]\n"
                 "The virtual tour builder. Without a command it opens the builder window (on the\n"
                 "project file, when one is given). Commands:\n";
    // Synopses appear in table order, one per line.
    for (const auto& c : kCommands) std::cout << "  " << c.synopsis << '\n';
    std::cout << "Exit status: 0 success, 1 error (message on stderr), 2 bad usage.\n";
}

// A lone argument that names a project file rather than a command.
bool is_project_argument(const std::string& arg) {
    const std::filesystem::path path(arg);
    std::string extension = path.extension().string();
    for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::error_code ec;
    // An argument starting with a dash is never a project. Otherwise a ".spi" extension in any
    // letter case qualifies even when no such file exists, so "Tour.SPI" lowercases to ".spi" and
    // `main` can then report it as missing. Any other existing regular file also qualifies. `ec`
    // stops `is_regular_file` from throwing.
    return !arg.starts_with("-") && (extension == ".spi" || std::filesystem::is_regular_file(path, ec));
}

// A build without window support cannot open a project or the empty command line, so those cases
// become bad usage with exit status 2.
int open_window(int argc, char** argv, const std::optional<std::filesystem::path>& project) {
#if defined(TOUR_BUILDER_WINDOW)
    return tour::builder::run_builder_window(argc, argv, project);
#else
    (void)argc, (void)argv, (void)project;
    return tour::cli::bad_usage("ql_ktx", "this build has no window: give a command");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    auto args = tour::cli::arguments(argc, argv);
    if (args.empty()) return open_window(argc, argv, std::nullopt);
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        print_help();
        return tour::cli::kOk;
    }
    for (const auto& c : kCommands) {
        // Command words are tried before the project check, so an argument equal to a command name
        // always runs that command.
        if (c.name == args[0]) return c.run(Args(args.begin() + 1, args.end()));
    }
    // Only a lone argument can be a project. "a.spi b.spi" falls through to bad usage.
    if (args.size() == 1 && is_project_argument(args[0])) {
        // Checked here so a missing file exits with status 1 before any window is created.
        if (!std::filesystem::is_regular_file(args[0])) return tour::cli::fail("ql_ktx", "no such project file: " + args[0]);
        return open_window(argc, argv, std::filesystem::path(args[0]));
    }
    return tour::cli::bad_usage("ql_ktx", "unknown command '" + args[0] + "'");
}
