// ql_ktx export PROJECT.spi DIR [--html NAME.html] [--open] [--serve] [--cd] [--disk] [options]
//
// Exports a project for the web into DIR (the HTML5 viewer, config.xml,
// images.xml, map.html and the tree of pictures, sounds and objects) and
// prints every file written. The options start from the settings the
// builder keeps beside itself (ql_ktx_ef.ini); flags change them for this
// run. --serve serves DIR on 127.0.0.1 until interrupted, --open also opens
// the page in the desktop's browser.
#include <csignal>
#include <ctime>
#include <iostream>

#include "builder/builtin_resources.h"
#include "builder/commands.h"
#include "builder/preview.h"
#include "platform/cli.h"
#include "platform/own_file.h"
#include "project/number_format.h"
#include "project/project_file.h"
#include "webexport/export_settings.h"
#include "webexport/web_export.h"

namespace tour::builder {

namespace {

namespace fs = std::filesystem;
namespace web = tour::webexport;
// This prefix goes at the front of every usage and failure message of the command.
constexpr std::string_view kProgram = "ql_ktx export";

// The parsed command line; `settings` holds the saved export settings before parse() applies the
// flags over them.
struct ExportArgs {
    fs::path project;
    fs::path folder;
    std::string html = "index.html";
    bool open = false;
    bool serve = false;
    bool cd = false;
    bool disk = false;
    web::ExportSettings settings;
};

// Printed as is for help; the ranges it states are the ones parse() enforces.
constexpr const char* kHelp =
    "Usage: ql_ktx export PROJECT.spi DIR [--html NAME.html] [--open] [--serve] [--cd] [--disk] [OPTIONS]\n"
    "Exports the project for the web into DIR: the page NAME.html (default index.html) with the\n"
    "HTML5 viewer, config.xml, images.xml, map.html, Panoramas/, Thumb/, OBJ/ and sound/.\n"
    "Prints every file written. DIR is replaced only when the export is complete; files of DIR\n"
    "that the export does not write are kept.\n"
    "  --open             serve DIR on 127.0.0.1 and open the page in the desktop's browser\n"
    "  --serve            serve DIR on 127.0.0.1 and print the address (until Ctrl+C)\n"
    "  --cd               also build the CD/DVD image in DIR/OutputVTI\n"
    "  --disk             also write the scripts that let the page play from the disk (file://)\n"
    "Options (they start from the builder's saved export settings, ql_ktx_ef.ini):\n"
    "  --window-size N    1..12: 480x390, 520x390, 550x400, 600x400, 640x480, 700x500, 800x480,\n"
    "                     800x600, 1024x600, 1024x768, 1280x720, 1280x800\n"
    "  --full-screen      the viewer fills the page (--no-full-screen: the window size)\n"
    "  --thumbs           the thumbnail gallery (three panoramas or more; --no-thumbs)\n"
    "  --quality N        sphere segments 12..30 (default 15)\n"
    "  --align A          left, middle or right\n"
    "  --background RRGGBB  the page's background colour\n"
    "  --charset N        the page's character set, position 0..75 in the list (1: ISO-8859-1)\n"
    "  --controls / --no-controls      the move buttons of the viewer\n"
    "  --buttons / --no-buttons        the viewer's tool bar\n"
    "  --smooth / --no-smooth          smooth (inertial) movement\n"
    "  --map / --no-map                a button that shows the panorama on the world map (map.html)\n"
    "  --map-zoom N       1..19       --map-type N    1 map, 2 satellite, 3 hybrid, 4 satellite\n";

// Reads the integer argument of option `name`; false when it is missing or not a number.
bool int_value(const Args& args, std::size_t& i, int& out) {
    // An option given as the last argument has no value and is refused.
    if (i + 1 >= args.size()) return false;
    const std::string& v = args[++i];
    // Only digits are accepted, so a sign or a negative number is refused. At most 6 digits keeps
    // std::stoi from overflowing.
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 6) return false;
    out = std::stoi(v);
    return true;
}

// Returns the first error message, or an empty string on success. Options and the two positional
// arguments may come in any order, and a later option overrides an earlier one.
std::string parse(const Args& args, ExportArgs& out) {
    std::vector<std::string> positional;
    auto& s = out.settings;
    // "--no-thumbs" sets the field to 0 and "--thumbs" sets it to 1; the comma expression assigns
    // the field and yields true.
    const auto flag = [](std::string_view a, std::string_view name, std::int32_t& field) {
        if (a.starts_with("--no-") && a.substr(5) == name) return field = 0, true;
        if (a.starts_with("--") && a.substr(2) == name) return field = 1, true;
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        int n = 0;
        if (a == "--html") {
            if (i + 1 >= args.size()) return "--html takes a file name";
            out.html = args[++i];
            if (!web::valid_page_name(out.html)) return "--html takes a file name ending in .html or .htm";
        } else if (a == "--open") {
            // --open implies --serve, because the page is opened from the local server.
            out.open = out.serve = true;
        } else if (a == "--serve") {
            out.serve = true;
        } else if (a == "--cd") {
            out.cd = true;
        } else if (a == "--disk") {
            out.disk = true;
        } else if (flag(a, "full-screen", s.fullScreen) || flag(a, "thumbs", s.thumbnails) ||
                   flag(a, "controls", s.internalControl) || flag(a, "buttons", s.flashControls) ||
                   flag(a, "smooth", s.smooth) || flag(a, "map", s.map)) {
        } else if (a == "--window-size") {
            if (!int_value(args, i, n) || n < 1 || n > 12) return "--window-size takes 1..12";
            s.windowSize = n;
        } else if (a == "--quality") {
            if (!int_value(args, i, n) || n < 12 || n > 30) return "--quality takes 12..30";
            // The setting stores the quality less 11: 12 becomes 1, 15 becomes 4, and 30 becomes
            // 19.
            s.segmentQuality = n - 11;
        } else if (a == "--charset") {
            // No lower bound is needed, since int_value already refuses anything but digits.
            if (!int_value(args, i, n) || n > 75) return "--charset takes 0..75";
            s.charset = n;
        } else if (a == "--map-zoom") {
            if (!int_value(args, i, n) || n < 1 || n > 19) return "--map-zoom takes 1..19";
            s.mapZoom = n;
        } else if (a == "--map-type") {
            if (!int_value(args, i, n) || n < 1 || n > 4) return "--map-type takes 1..4";
            s.mapType = n;
        } else if (a == "--align") {
            const std::string v = i + 1 < args.size() ? args[++i] : "";
            // The stored numbers are middle 1, left 2 and right 3, not the order the help lists
            // them in.
            if (v == "middle") s.alignment = 1;
            else if (v == "left") s.alignment = 2;
            else if (v == "right") s.alignment = 3;
            else return "--align takes left, middle or right";
        } else if (a == "--background") {
            const std::string v = i + 1 < args.size() ? args[++i] : "";
            if (v.size() != 6 || v.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                return "--background takes six hexadecimal digits, RRGGBB";
            const auto rgb = static_cast<std::uint32_t>(std::stoul(v, nullptr, 16));
            // Red and blue are swapped: "FF8000" gives 0xFF8000 and is stored as 0x0080FF, with
            // red in the low byte.
            s.backgroundColor = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option '" + a + "'";
        } else {
            positional.push_back(a);
        }
    }
    // With zero or one positional argument, the message names the first one that is missing.
    if (positional.size() < 2) return positional.empty() ? "no project file given" : "no export folder given";
    if (positional.size() > 2) return "too many arguments";
    out.project = positional[0];
    out.folder = positional[1];
    return {};
}

// Replaces each CR LF pair with a single space ("a\r\nb" becomes "a b"); a lone CR or LF is kept.
std::string one_line(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        out += crlf ? ' ' : text[i];
        if (crlf) ++i;
    }
    return out;
}

}  // namespace

int run_export(const Args& args) {
    if (cli::wants_help(args)) {
        std::cout << kHelp;
        return cli::kOk;
    }
    ExportArgs a;
    // The saved settings beside the program's own file are loaded before parsing, so command-line
    // flags override them.
    a.settings = web::load_settings(web::settings_file_for(platform::own_file()));
    if (auto e = parse(args, a); !e.empty()) return cli::bad_usage(kProgram, e);

    project::TourProject project;
    const auto read = project::read_project_file(a.project, project);
    if (!read.ok()) return cli::fail(kProgram, read.error);

    web::ExportRequest request;
    // The project folder is the absolute folder of the .spi file, whatever the working directory.
    request.project_folder = fs::absolute(a.project).parent_path();
    request.settings = a.settings;
    request.target = a.folder;
    request.html_name = a.html;
    request.cd_image = a.cd;
    request.disk_scripts = a.disk;
    const std::time_t now = std::time(nullptr);
    // The local time is filled into the request with localtime_r.
    localtime_r(&now, &request.now);

    BuiltinResources resources;
    const auto result =
        web::export_web_tour(project, request, [&](std::string_view name) { return resources.web_file(name); });
    // The message is flattened to one line so the failure prints as a single line.
    if (!result.ok()) return cli::fail(kProgram, result.caption + ": " + one_line(result.message));
    // The warning goes to stderr, so stdout lists only the written files.
    if (result.thumbnails_cleared) std::cerr << "ql_ktx export: " << web::kThumbWarning << '\n';
    // Each written name is relative to DIR and is printed as an absolute path.
    for (const auto& name : result.written) std::cout << (fs::absolute(a.folder) / name).string() << '\n';
    if (!a.serve) return cli::kOk;
    // Without --serve the command ends here; with it, the command blocks until interrupted.
    return serve_until_interrupted(a.folder, a.html, a.open, kProgram);
}

}  // namespace tour::builder
