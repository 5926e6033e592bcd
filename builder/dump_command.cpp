// `ql_ktx dump PROJECT.spi`: the project as JSON on standard output.
#include <iostream>

#include "builder/commands.h"
#include "builder/project_json.h"
#include "platform/cli.h"
#include "project/project_file.h"

namespace tour::builder {

int run_dump(const Args& args) {
    if (cli::wants_help(args)) {
        std::cout << "Usage: ql_ktx dump PROJECT.spi\n"
                     "Prints the project as JSON: its values, its panoramas in order and its\n"
                     "background sounds, with paths as the project file resolves them.\n";
        return cli::kOk;
    }
    // Exactly one argument, the project file.
    if (args.size() != 1) return cli::bad_usage("ql_ktx dump", "expected one project file");
    project::TourProject project;
    project::ReadResult read = project::read_project_file(args[0], project);
    if (!read.ok()) return cli::fail("ql_ktx", read.error);
    // A read warning does not stop the dump; it goes to standard error so standard output holds
    // only the JSON.
    if (!read.warning().empty()) std::cerr << "ql_ktx: " << args[0] << ": " << read.warning() << '\n';
    std::cout << project_json(project).dump(2) << '\n';
    return cli::kOk;
}

}  // namespace tour::builder
