// `ql_ktx resave IN.spi OUT.spi [--local | --full]`: reads a project (its
// folder being the project folder) and writes it again, in its own path
// mode or the one given.
#include <iostream>
#include <optional>

#include "builder/commands.h"
#include "platform/cli.h"
#include "project/project_file.h"

namespace tour::builder {

// Each argument is sorted into three kinds: `--local` or `--full` (at most one of them), any other
// "--" option (bad usage), or a file. Exactly two files are required. A read failure exits 1,
// while a read warning is printed to stderr and the resave continues.
int run_resave(const Args& args) {
    if (cli::wants_help(args)) {
        std::cout << "Usage: ql_ktx resave IN.spi OUT.spi [--local | --full]\n"
                     "Reads a project and writes it again: with --local its paths are stored\n"
                     "inside the project folder (\\QLF\\, \\WAV\\, ...), with --full as they are.\n";
        return cli::kOk;
    }
    std::vector<std::string> files;
    std::optional<project::PathMode> mode;
    for (const auto& a : args) {
        if (a == "--local" || a == "--full") {
            if (mode) return cli::bad_usage("ql_ktx resave", "give --local or --full once");
            mode = a == "--local" ? project::PathMode::Local : project::PathMode::Full;
        } else if (a.starts_with("--")) {
            return cli::bad_usage("ql_ktx resave", "unknown option '" + a + "'");
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) return cli::bad_usage("ql_ktx resave", "expected IN.spi and OUT.spi");
    project::TourProject project;
    project::ReadResult read = project::read_project_file(files[0], project);
    if (!read.ok()) return cli::fail("ql_ktx", read.error);
    if (!read.warning().empty()) std::cerr << "ql_ktx: " << files[0] << ": " << read.warning() << '\n';
    // Without an option the project keeps the path mode it was read with.
    if (mode) project.pathMode = *mode;
    // `save` signals success with an empty error string.
    std::string error = project::ProjectWriter(project).save(files[1]);
    if (!error.empty()) return cli::fail("ql_ktx", error);
    return cli::kOk;
}

}  // namespace tour::builder
