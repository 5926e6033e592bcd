// The CD/DVD image of a compiled tour: an "OutputVT" folder beside the
// tour holding "autorun.exe" (the installer with every file of the tour
// packed behind its setup marker), "autorun.inf" and "tour.ico".
#include <system_error>

#include "compiler/compile_messages.h"
#include "compiler/tour_compiler.h"
#include "package/payload.h"
#include "platform/atomic_file.h"
#include "project/stored_path.h"
#include "setup/package_writer.h"
#include "setup/setup_record.h"

namespace tour::compiler {

namespace fs = std::filesystem;
using package::FileSink;
using package::write_payload;

namespace {

// A file-list name ("OBJ\door.avi") as a path inside `folder`.
fs::path listed_path(const fs::path& folder, const std::string& name) {
    // Backslashes become slashes so the name resolves as nested folders: "OBJ\door.avi" becomes
    // folder/OBJ/door.avi.
    std::string native = name;
    for (auto& c : native)
        if (c == '\\') c = '/';
    return folder / native;
}

// Returns an empty string on success or an error text, and appends each finished file to
// `written`, so after a failure `written` lists what was already produced; the steps run in order
// folder, autorun.exe, autorun.inf, icon.
std::string write_image(const project::TourProject& project, const CompileSettings& settings,
                        const std::vector<std::string>& file_list, const CompilerResources& resources,
                        std::vector<fs::path>& written) {
    // Listed names are resolved against the folder holding the compiled tour, and the image folder
    // is placed beside it.
    const fs::path output_folder = settings.output.parent_path();
    const fs::path image = output_folder / "OutputVT";
    std::error_code ec;
    // The error_code overload reports failure as a returned message instead of an exception.
    fs::create_directories(image, ec);
    if (ec) return "cannot create " + image.string() + ": " + ec.message();

    std::vector<setup::PackageEntry> entries;
    for (const auto& name : file_list) entries.push_back({name, listed_path(output_folder, name)});
    if (auto e = setup::write_setup_package(image / "autorun.exe", resources.installer(),
                                            setup::kProgramTourKind, 0, entries);
        !e.empty())
        return e;
    written.push_back(image / "autorun.exe");

    // The autorun.inf lines end in CRLF.
    const std::string inf = "[autorun]\r\nicon=tour.ico\r\nOpen=autorun.exe\r\n";
    if (auto e = platform::write_file_atomically(
            image / "autorun.inf", std::span(reinterpret_cast<const std::uint8_t*>(inf.data()), inf.size()));
        !e.empty())
        return e;
    written.push_back(image / "autorun.inf");

    // The path is built even when no icon is set; the check below decides whether it is used.
    const fs::path icon_file = project::native_path(project.customIconFile.str(), settings.project_folder);
    FileSink icon(image / "tour.ico");
    // The custom icon is used only when it is set and is a regular file; otherwise the default
    // icon resource is written.
    if (!project.customIconFile.empty() && fs::is_regular_file(icon_file, ec)) {
        if (auto e = write_payload(icon, icon_file); !e.empty()) return e;
    } else {
        icon.write(resources.default_icon());
    }
    // The icon counts as written only once commit succeeds; otherwise the sink's error text is
    // returned.
    if (!icon.commit()) return icon.error();
    written.push_back(image / "tour.ico");
    return {};
}

}  // namespace

// Wraps write_image so that both returned errors and thrown exceptions become a kRunTimeError
// message with ok left false; files written before the failure stay in outcome.written.
CompileOutcome build_cd_image(const project::TourProject& project, const CompileSettings& settings,
                              const std::vector<std::string>& file_list,
                              const CompilerResources& resources) {
    CompileOutcome outcome;
    std::string error;
    try {
        error = write_image(project, settings, file_list, resources, outcome.written);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) {
        outcome.message = {std::string(messages::kRunTimeError) + error, std::string(messages::kRunTimeCaption)};
        return outcome;
    }
    outcome.ok = true;
    outcome.file_list = file_list;
    outcome.message = {std::string(messages::kImageDone), std::string(messages::kImageCaption)};
    return outcome;
}

}  // namespace tour::compiler
