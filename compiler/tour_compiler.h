// The tour compiler: turns a project into a tour program (".exe", or
// ".scr" for a screen saver) with its object file, its external panorama
// file when the panoramas are kept outside, and its media folders
// ("SOUND", "MP3", "OBJ"); optionally a CD/DVD image folder ("OutputVT")
// with an autorun installer.
//
// Every check runs before anything is written, and every file is written
// under a temporary name and renamed into place at the end: a failed
// compile changes nothing on disk and never destroys an earlier tour.
#pragma once
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compiler_resources.h"
#include "project/tour_project.h"

namespace tour::compiler {

// The message box that ends a compile: its text and caption.
struct CompileMessage {
    std::string text;
    std::string caption;
};

struct CompileSettings {
    std::filesystem::path output;          // the tour program to write
    std::filesystem::path project_folder;  // relative project paths are taken inside it
    int sound_mode = 0;  // 0 all inside, 1 all in folders, 2 background sounds in a folder
    bool about_disabled = false;  // the player offers no "About" window
    std::tm today{};     // the date of a default title "Tour mm-dd-yyyy"
    std::optional<unsigned> seed;  // of the arbitrary bytes; random when unset
};

struct CompileOutcome {
    bool ok = false;
    CompileMessage message;  // the error box, or "Successful compilation" / "Finish"
    std::vector<std::filesystem::path> written;  // every file written, in order
    // Names relative to the output folder, collected in order: what a
    // CD/DVD image packs.
    std::vector<std::string> file_list;
};

CompileOutcome compile_tour(const project::TourProject& project, const CompileSettings& settings,
                            const CompilerResources& resources);

// The CD/DVD image of the tour compiled with `settings`: the folder
// "OutputVT" beside it with "autorun.exe" (installer + setup marker + the
// files of `file_list`, read from the output folder), "autorun.inf" and
// "tour.ico". An existing image is replaced.
CompileOutcome build_cd_image(const project::TourProject& project, const CompileSettings& settings,
                              const std::vector<std::string>& file_list,
                              const CompilerResources& resources);

// The output name rule: a name ending in ".exe" (any case) is kept;
// otherwise ".scr" is appended in screen-saver mode (window_mode 4) unless
// the name ends in ".scr", and ".exe" in every other mode.
std::filesystem::path tour_output_name(const std::filesystem::path& chosen, int window_size);

// The default output of a project: "Compiled_tour.EXE", or
// "Compiled_tour.SCR" in screen-saver mode, in `folder`.
std::filesystem::path default_tour_output(const std::filesystem::path& folder, int window_size);

// "Tour " and the date as mm-dd-yyyy.
std::string default_tour_title(const std::tm& today);

}  // namespace tour::compiler
