// `ql_ktx check PROJECT.spi [--json] [--web]`: every problem of a project,
// one line each, or as JSON. Exit 0 when there is no error (warnings
// alone pass), 1 when there is one or the project cannot be read.
#include <iostream>
#include <nlohmann/json.hpp>

#include "builder/check/project_check.h"
#include "builder/commands.h"
#include "platform/cli.h"

namespace tour::builder {

namespace {

// ordered_json keeps keys in insertion order, so the output reads errors, warnings, entries, and
// each entry reads severity, panorama, name, message as the help text lists; an empty report still
// gives "entries": [].
nlohmann::ordered_json report_json(const check::CheckReport& report) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& e : report.entries)
        entries.push_back({{"severity", check::severity_word(e.severity)},
                           {"panorama", e.panorama},
                           {"name", e.panoramaName},
                           {"message", e.message}});
    return {{"errors", report.errors()}, {"warnings", report.warnings()}, {"entries", std::move(entries)}};
}

}  // namespace

int run_check(const Args& args) {
    if (cli::wants_help(args)) {
        std::cout << "Usage: ql_ktx check PROJECT.spi [--json] [--web]\n"
                     "Lists every problem of a project, one line each (\"error: ...\",\n"
                     "\"warning: ...\"); nothing for a clean project. Errors would stop the\n"
                     "compile or break the tour; warnings are probably not what was meant.\n"
                     "  --json  print {\"errors\", \"warnings\", \"entries\": [{\"severity\",\n"
                     "          \"panorama\", \"name\", \"message\"}]} instead\n"
                     "  --web   also check what a web export needs (one panorama size)\n"
                     "Exit status: 0 no error (warnings alone pass), 1 errors or an unreadable\n"
                     "project, 2 bad usage.\n";
        return cli::kOk;
    }
    // Options may come before or after the file; any other word starting with "--" is a usage
    // error (status 2), and everything else counts as a file name.
    bool json = false, web = false;
    std::vector<std::string> files;
    for (const auto& a : args) {
        if (a == "--json") json = true;
        else if (a == "--web") web = true;
        else if (a.starts_with("--")) return cli::bad_usage("ql_ktx check", "unknown option '" + a + "'");
        else files.push_back(a);
    }
    // Zero or several project files are both usage errors.
    if (files.size() != 1) return cli::bad_usage("ql_ktx check", "expected one project file");
    // web switches on the one-size check that a web export needs.
    const check::FileCheck result = check::check_project_file(files[0], web);
    // An unreadable project fails before anything is printed, with status 1 as the help states.
    if (result.outcome != check::FileCheck::Outcome::kChecked) return cli::fail("ql_ktx", result.message);
    if (json) {
        std::cout << report_json(result.report).dump(2) << '\n';
    } else {
        for (const auto& e : result.report.entries) std::cout << check::entry_line(e) << '\n';
    }
    // Warnings alone leave the status at 0.
    return result.report.errors() > 0 ? cli::kUserError : cli::kOk;
}

}  // namespace tour::builder
