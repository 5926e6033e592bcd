/*
 * Runs Dirmend from the command line. parse turns the arguments into one project path, an ordered
 * list of folder moves and an optional output name; the project is then loaded into a ProjectText.
 * Without moves it prints each kind's current folder; otherwise it applies the moves in order,
 * reports each one's changed lines, and saves to the output name or back over the project. Usage
 * errors and load or save failures leave through the cli helpers with their messages.
 */
#include "pathutil/dirmend_command.h"

#include <iostream>
#include <utility>

#include "pathutil/project_file_text.h"
#include "pathutil/project_text.h"
#include "platform/cli.h"

namespace tour::pathutil {

namespace {

constexpr const char* kProgram = "Dirmend";

constexpr const char* kHelp =
    "Usage: Dirmend                              open the window\n"
    "       Dirmend PROJECT.spi                  print the folder of each kind of path\n"
    "       Dirmend PROJECT.spi OPTION DIR ... [-o OUT.spi]\n"
    "Moves the paths of a project file to other folders. Options, applied in order:\n"
    "  --panoramas DIR   every panorama path becomes DIR + its file name\n"
    "  --sounds DIR      every panorama sound path becomes DIR + its file name\n"
    "  --background DIR  background sounds in the current folder move to DIR\n"
    "  --map DIR         the map image in the current folder moves to DIR\n"
    "  --objects DIR     object files in the current folder move to DIR\n"
    "  --videos DIR      panorama videos in the current folder move to DIR\n"
    "  -o OUT.spi        write OUT.spi (\".spi\" added when it has no extension)\n"
    "                    instead of replacing PROJECT.spi\n";

// moves keeps command-line order, so a later move of the same kind is applied after an earlier
// one. An empty output means the project file is overwritten.
struct Options {
    std::string project;
    std::vector<std::pair<PathKind, std::string>> moves;
    std::string output;
};

// Looks for an option string among kinds(); returns null for "-o" and for anything else that is
// not a kind option.
const KindInfo* kind_of_option(const std::string& option) {
    for (const auto& k : kinds())
        if (k.option == option) return &k;
    return nullptr;
}

// Returns an empty string on success, or else a usage message. Each kind option and -o takes the
// next argument, which must be present and non-empty; -o may appear only once and only with at
// least one move. Example: "a.spi --sounds S -o b" gives project a.spi, one sound move to S, and
// output b.
std::string parse(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const KindInfo* kind = kind_of_option(a);
        if (kind || a == "-o") {
            if (i + 1 == args.size() || args[i + 1].empty()) return a + " needs a value";
            if (kind) o.moves.emplace_back(kind->kind, args[++i]);
            else if (!o.output.empty()) return "-o given twice";
            else o.output = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            return "unknown option '" + a + "'";
        } else if (o.project.empty()) {
            o.project = a;
        } else {
            return "one project file only ('" + a + "')";
        }
    }
    if (o.project.empty()) return "no project file given";
    if (o.moves.empty() && !o.output.empty()) return "-o goes with a folder option";
    return {};
}

void print_folders(const ProjectText& text) {
    for (const auto& k : kinds()) {
        const std::string& folder = text.folder(k.kind);
        // An empty folder is printed as "-".
        std::cout << k.button << '\t' << (folder.empty() ? "-" : folder) << '\n';
    }
}

}  // namespace

int run_dirmend_command(const std::vector<std::string>& args) {
    // Help is checked before parsing, so it wins over any other argument.
    if (cli::wants_help(args)) {
        std::cout << kHelp;
        return cli::kOk;
    }
    Options o;
    if (std::string usage = parse(args, o); !usage.empty()) return cli::bad_usage(kProgram, usage);
    LoadedFile loaded = load_project_file(o.project);
    if (loaded.outcome != LoadedFile::Outcome::kLoaded) return cli::fail(kProgram, loaded.message);
    ProjectText text(std::move(loaded.text));
    if (o.moves.empty()) {
        print_folders(text);
        return cli::kOk;
    }
    for (const auto& [kind, folder] : o.moves) {
        // change_folder returns the number of lines it changed; the report then shows the folder
        // that kind has afterwards.
        const int lines = text.change_folder(kind, folder);
        std::cout << info(kind).button << ": " << lines << (lines == 1 ? " line" : " lines")
                  << " now in " << text.folder(kind) << '\n';
    }
    // The project path is used exactly as given, while -o gets the project extension when it has
    // none.
    const std::filesystem::path target = o.output.empty() ? std::filesystem::path(o.project)
                                                          : with_project_extension(o.output);
    if (std::string error = save_project_file(target, text.text()); !error.empty())
        return cli::fail(kProgram, error);
    return cli::kOk;
}

}  // namespace tour::pathutil
