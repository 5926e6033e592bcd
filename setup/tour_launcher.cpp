/*
 * Works out where a tour is installed and where its desktop launcher goes, and writes that
 * launcher. default_parent_folder gives the parent the setup window starts with; launcher_folder
 * and write_tour_launcher give the launcher's folder and write "<tour name>.desktop" there.
 */
#include "setup/tour_launcher.h"

#include <cstdlib>

#include "platform/desktop_launcher.h"
#include "platform/user_folders.h"
#include "setup/record_name.h"

namespace tour::setup {

std::filesystem::path default_parent_folder() {
    const char* programs = std::getenv("PROGRAMFILES");
    std::string parent = programs ? programs : "";
    while (parent.size() > 1 && (parent.back() == '\\' || parent.back() == '/')) parent.pop_back();
    // An unset or empty PROGRAMFILES both end here.
    if (parent.empty()) return platform::user_programs_folder();
    return parent;
}

std::filesystem::path launcher_folder() {
    if (auto desktop = platform::desktop_folder()) return *desktop;
    std::error_code ec;
    // If the current folder cannot be read, ec is set and the returned path is empty.
    return std::filesystem::current_path(ec);
}

std::filesystem::path write_tour_launcher(const PackageHeader& header,
                                          const std::filesystem::path& install_folder,
                                          const std::filesystem::path& folder) {
    platform::DesktopLauncher launcher;
    launcher.name = header.tour_name;
    launcher.comment = "Virtual Tour";
    launcher.working_folder = install_folder;
    std::filesystem::path start = install_folder / install_path(header.start_file);
    // A web tour's start file is opened with the platform's document-opening command; a program
    // tour's start file is run directly as the command.
    launcher.command = header.web_tour ? platform::open_document_command(start)
                                       : std::vector<std::string>{start.string()};
    std::filesystem::path file = folder / (header.tour_name + ".desktop");
    // A non-empty result from write_desktop_launcher is a failure, reported to the caller as an
    // empty path.
    if (!platform::write_desktop_launcher(file, launcher).empty()) return {};
    return file;
}

}  // namespace tour::setup
