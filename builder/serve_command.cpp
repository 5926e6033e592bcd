// ql_ktx serve DIR [--page NAME.html] [--open]
//
// Serves an exported web tour on 127.0.0.1 (a free port) until interrupted.
#include <iostream>

#include "builder/commands.h"
#include "builder/preview.h"
#include "platform/cli.h"

namespace tour::builder {

int run_serve(const Args& args) {
    constexpr std::string_view kProgram = "ql_ktx serve";
    if (cli::wants_help(args)) {
        std::cout << "Usage: ql_ktx serve DIR [--page NAME.html] [--open]\n"
                     "Serves the exported tour in DIR on 127.0.0.1 (a free port), prints the address of\n"
                     "its page (default index.html) and, with --open, opens it in the desktop's browser.\n"
                     "Runs until Ctrl+C.\n";
        return cli::kOk;
    }
    std::string folder, page = "index.html";
    bool open = false;
    // Arguments are handled in one pass. `--open` may appear anywhere, and `--page` takes the next
    // argument. The first argument without a dash becomes the folder. A second folder, an unknown
    // option, or a trailing `--page` with no value all reach the bad-usage branch. For example,
    // "serve out --page" has i + 1 == size at `--page`, and the folder is already set.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--open") {
            open = true;
        } else if (args[i] == "--page" && i + 1 < args.size()) {
            page = args[++i];
        } else if (folder.empty() && !args[i].starts_with("-")) {
            folder = args[i];
        } else {
            return cli::bad_usage(kProgram, "unexpected argument '" + args[i] + "'");
        }
    }
    if (folder.empty()) return cli::bad_usage(kProgram, "no folder given");
    // Blocks until Ctrl+C or a terminate signal arrives.
    return serve_until_interrupted(folder, page, open, kProgram);
}

}  // namespace tour::builder
