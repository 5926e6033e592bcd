// The compile runs in two phases. Planning resolves every file of the
// project and makes every check, in the order the compile steps meet
// them, without touching the disk. Writing then streams the tour into
// temporary files and renames them into place only when all succeeded.
#include "compiler/tour_compiler.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <system_error>

#include "assets/resource_names.h"
#include "compiler/compile_messages.h"
#include "compiler/object_kinds.h"
#include "compiler/options_from_project.h"
#include "package/companion_files.h"
#include "package/object_file.h"
#include "package/package_writer.h"
#include "package/panorama_file.h"
#include "platform/tour_limits.h"
#include "project/stored_path.h"

namespace tour::compiler {

namespace fs = std::filesystem;
using project::TourProject;
using package::companion_path;
using package::encode_hot_spot_table;
using package::FileSink;
using package::HotSpotTable;
using package::kHotSpotsPerPanorama;
using package::kHotSpotTableSize;
using package::kObjectFileExtension;
using package::kObjectsPerPanorama;
using package::kPanoramaFileExtension;
using package::kWaysPerHotSpot;
using package::ObjectSlotRecord;
using package::PanoramaObjects;
using package::Payload;
using package::TourProgram;
using package::write_object_file;
using package::write_panorama_file;
using package::write_tour_program;

namespace {

// One planned copy: a source file and its destination inside the output folder.
struct FileCopy {
    fs::path from;
    fs::path to;
};

// A copied file that its owner may run (a program object) stays runnable
// in the tour's folder; anything else is plain data.
unsigned copy_mode(const fs::path& from) {
    // If the source's status cannot be read, the copy falls back to 0644.
    std::error_code ec;
    const fs::perms p = fs::status(from, ec).permissions();
    return !ec && (p & fs::perms::owner_exec) != fs::perms::none ? 0755 : 0644;
}

// Everything write_plan needs, filled only by Planner::plan. file_list keeps files in the order
// planning meets them, which is the order the CD image and the tests expect.
struct Plan {
    fs::path program, object_file, panorama_file;
    TourProgram tour;
    std::vector<Payload> external_pictures;
    std::uint32_t slot_size = 0;
    std::vector<PanoramaObjects> objects;
    std::vector<FileCopy> copies;
    std::vector<fs::path> folders;
    std::vector<std::string> file_list;
};

std::string lower(std::string_view s) {
    std::string out(s);
    // Each byte is cast to unsigned char first, because tolower of a negative char is undefined.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ends_with_ci(std::string_view s, std::string_view suffix) {
    // Only s is lowered, so callers must pass suffix already in lower case.
    return s.size() >= suffix.size() && lower(s.substr(s.size() - suffix.size())) == suffix;
}

bool is_blank(std::string_view s) {
    // Spaces and NULs count as blank, and so does an empty string, since all_of of an empty range
    // is true.
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\0'; });
}

bool is_file(const fs::path& path) {
    std::error_code ec;
    // An empty path or a status error counts as not a file, never as an exception.
    return !path.empty() && fs::is_regular_file(path, ec);
}

CompileMessage run_time_error(std::string_view what) {
    return {std::string(messages::kRunTimeError) + std::string(what), std::string(messages::kRunTimeCaption)};
}

// Checks the project and resolves its files into a Plan without writing anything. It holds
// references to the project, settings and resources, so it must not outlive them.
class Planner {
public:
    Planner(const TourProject& project, const CompileSettings& settings,
            const CompilerResources& resources)
        : p_(project), s_(settings), r_(resources), folder_(settings.output.parent_path()) {}

    // Steps run in a fixed order and stop at the first failure, whose message is returned. Later
    // steps rely on earlier ones, since each pass indexes panoramas that were sized beforehand.
    std::optional<CompileMessage> plan(Plan& out) {
        plan_ = &out;
        out.program = s_.output;
        out.object_file = companion_path(s_.output, kObjectFileExtension);
        out.panorama_file = companion_path(s_.output, kPanoramaFileExtension);
        out.file_list.push_back(s_.output.filename().string());
        // A title file beside the output is only listed, not copied. title.exe wins when both
        // exist.
        if (is_file(folder_ / "title.exe"))
            out.file_list.push_back("title.exe");
        else if (is_file(folder_ / "title.avi"))
            out.file_list.push_back("title.avi");

        auto& tour = out.tour;
        tour.player = r_.player();
        tour.skin = skin();
        tour.panoramas.resize(static_cast<std::size_t>(p_.panoramaCount()));
        // The || chain stops at the first failing pass, which has already set error_.
        if (!pictures() || !sounds() || !background_sounds()) return error_;
        per_panorama_records();
        // A missing or unreadable map becomes an empty payload instead of an error.
        tour.map = optional_file(p_.mapImageFile, {});
        tour.icon = optional_file(p_.customIconFile, r_.default_icon());
        out.file_list.push_back(out.object_file.filename().string());
        // OBJ is always created, even when no object is copied into it.
        out.folders.push_back(folder_ / "OBJ");
        if (!objects()) return error_;
        return std::nullopt;
    }

private:
    // Resolves a stored project path against the project folder.
    fs::path native(std::string_view path) const { return project::native_path(path, s_.project_folder); }

    bool require(const fs::path& path, std::string_view caption) {
        if (is_file(path)) return true;
        // The message is the "File not found" text followed by the resolved path, so the tests can
        // rebuild it from the media folder.
        error_ = CompileMessage{std::string(messages::kFileNotFound) + path.string(), std::string(caption)};
        return false;
    }

    // Copies `from` to "<folder>\<name>" of the output and lists it.
    void copy_into(const fs::path& from, std::string_view folder) {
        // Only the file name part is kept, so two sources with the same name map onto the same
        // target.
        const std::string name(project::file_name_part(from.string()));
        plan_->copies.push_back({from, folder_ / folder / name});
        plan_->file_list.push_back(std::string(folder) + "\\" + name);
    }

    Payload optional_file(std::string_view path, std::span<const std::uint8_t> fallback) const {
        if (!path.empty() && is_file(native(path))) return native(path);
        return fallback;
    }

    Payload skin() const {
        if (!p_.customSkinFile.empty() && is_file(native(p_.customSkinFile)))
            return native(p_.customSkinFile);
        auto bytes = r_.skin(assets::skin_picture_name(p_.skinName.str()));
        // A skin name outside the catalogue gets the first skin rather than
        // a tour without a frame.
        return bytes.empty() ? r_.skin(assets::skin_picture_name("skin00")) : bytes;
    }

    // Requires every panorama picture. In external mode, it also sizes the shared slot by the
    // largest picture.
    bool pictures() {
        std::uint64_t largest = 0;
        for (int n = 1; n <= p_.panoramaCount(); ++n) {
            const fs::path file = native(p_.panorama(n).panoramaFile);
            if (!require(file, messages::kPanoramaPathError)) return false;
            plan_->tour.panoramas[static_cast<std::size_t>(n - 1)].picture = file;
            std::error_code ec;
            // With an error code, file_size returns the maximum value on failure. That value then
            // trips the 2 GB check in external mode.
            largest = std::max<std::uint64_t>(largest, fs::file_size(file, ec));
        }
        if (p_.panoramasExternal != 1) return true;
        if (largest > 0x7FFFFFFF) {
            error_ = run_time_error("a panorama picture is larger than 2 GB");
            return false;
        }
        // Every picture must fit one slot. Sizes 3500, 4000 and 4500 give a slot of 4500.
        plan_->slot_size = static_cast<std::uint32_t>(largest);
        for (auto& pan : plan_->tour.panoramas) plan_->external_pictures.push_back(pan.picture);
        plan_->file_list.push_back(plan_->panorama_file.filename().string());
        return true;
    }

    // Sound off gives the click sound. Modes 0 and 2 embed the sound, and a missing sound gives
    // "RIFF". Mode 1 stores a "SOUND\\" path and copies the file only if it exists.
    bool sounds() {
        if (s_.sound_mode != 0) {
            plan_->folders.push_back(folder_ / "SOUND");
            plan_->folders.push_back(folder_ / "MP3");
        }
        for (int n = 1; n <= p_.panoramaCount(); ++n) {
            auto& pan = plan_->tour.panoramas[static_cast<std::size_t>(n - 1)];
            const std::string& sound = p_.panorama(n).soundFile;
            // A sound counts as missing when it is the no-sound marker or blank.
            const bool none = sound == project::kNoSound || is_blank(sound);
            // The loop flag is 0 whenever no real sound plays.
            pan.loop = p_.soundOff == 1 || none ? 0 : 1;
            if (p_.soundOff == 1) {
                pan.sound = r_.click_sound();
            } else if (s_.sound_mode != 1) {
                if (none) {
                    pan.sound = std::string("RIFF");
                } else {
                    if (!require(native(sound), messages::kWavePathError)) return false;
                    pan.sound = native(sound);
                }
            } else if (none) {
                pan.sound = std::string();
            } else {
                const fs::path file = native(sound);
                pan.sound = "SOUND\\" + std::string(project::file_name_part(file.string()));
                if (is_file(file)) copy_into(file, "SOUND");
            }
        }
        return true;
    }

    // Background sounds are required in every mode. Mode 0 embeds them, and any other mode stores
    // an "MP3\\" path and copies the file.
    bool background_sounds() {
        for (const auto& path : p_.backgroundSounds()) {
            const fs::path file = native(path);
            if (!require(file, messages::kBackgroundPathError)) return false;
            if (s_.sound_mode == 0) {
                plan_->tour.background_sounds.push_back(file);
            } else {
                plan_->tour.background_sounds.push_back(
                    "MP3\\" + std::string(project::file_name_part(file.string())));
                copy_into(file, "MP3");
            }
        }
        return true;
    }

    void per_panorama_records() {
        for (int n = 1; n <= p_.panoramaCount(); ++n) {
            const auto& item = p_.panorama(n);
            auto& pan = plan_->tour.panoramas[static_cast<std::size_t>(n - 1)];
            pan.start_yaw = item.initialYaw;
            pan.text = item.infoText.str();
            pan.name = std::string(project::display_name(item.panoramaFile));
            pan.map_position = item.mapPoint.value;
            pan.hot_spots = hot_spot_bytes(item);
            pan.movie = std::string(project::file_name_part(item.videoFile.str()));
            // Panorama movies are only listed, in panorama order, and never copied.
            if (!pan.movie.empty()) plan_->file_list.push_back(pan.movie);
        }
    }

    // Copies each hot spot and its ways into a HotSpotTable and encodes it to the fixed-size
    // block.
    static std::array<std::uint8_t, kHotSpotTableSize> hot_spot_bytes(const project::PanoramaItem& item) {
        HotSpotTable t;
        for (std::size_t i = 0; i < kHotSpotsPerPanorama; ++i) {
            const auto& h = item.hotSpots[i];
            auto& s = t.spots[i];
            s = {h.column, h.rowFromBottom, h.yaw, h.target, h.name.str(), h.arrow, {}};
            for (std::size_t w = 0; w < kWaysPerHotSpot; ++w)
                s.ways[w] = {h.ways[w].name.str(), h.ways[w].target, h.ways[w].yaw};
        }
        t.pitch = item.pitch;
        t.compass = item.compass;
        return encode_hot_spot_table(t);
    }

    // Each slot gets its movie point and a one-space piece before object() decides whether to
    // replace that piece with a picture.
    bool objects() {
        plan_->objects.resize(static_cast<std::size_t>(p_.panoramaCount()));
        for (int n = 1; n <= p_.panoramaCount(); ++n) {
            const auto& item = p_.panorama(n);
            auto& out = plan_->objects[static_cast<std::size_t>(n - 1)];
            for (std::size_t j = 0; j < kObjectsPerPanorama; ++j) {
                const auto& m = item.moviePoints[j];
                out.movie_points[j] = {m.x, m.y, m.p5};
                out.pieces[j] = std::string(" ");
                if (!object(item.objects[j], out.slots[j], out.pieces[j])) return false;
            }
        }
        return true;
    }

    bool object(const project::TourObject& obj, ObjectSlotRecord& slot, Payload& piece) {
        const std::string& path = obj.file;
        const ObjectFileKind kind = object_file_kind(obj);
        // An empty slot is left as default-constructed.
        if (kind == ObjectFileKind::kNone) return true;  // an empty slot
        const bool link = kind == ObjectFileKind::kWebLink;
        // A web link keeps its whole address behind "\\OBJ\\". Other kinds keep only the file
        // name.
        slot = {false, "\\OBJ\\" + std::string(link ? std::string_view(path) : project::file_name_part(path)),
                obj.name.str(), obj.text.str(), obj.longText.str(), obj.icon, obj.transitionTour,
                obj.transitionPanorama, obj.x, obj.y};
        // Links and kOther objects are recorded without checking the disk.
        if (link || kind == ObjectFileKind::kOther) return true;
        const fs::path file = native(path);
        if (!require(file, messages::kObjectPathError)) return false;
        if (kind == ObjectFileKind::kPicture) piece = file;
        if (kind == ObjectFileKind::kCopied) copy_into(file, "OBJ");
        return true;
    }

    const TourProject& p_;
    const CompileSettings& s_;
    const CompilerResources& r_;
    fs::path folder_;
    Plan* plan_ = nullptr;
    std::optional<CompileMessage> error_;
};

// Writes every file of the plan under temporary names, then renames them
// into place; returns the reason of the first failure.
std::string write_plan(const Plan& plan, const TourProject& project, const CompileSettings& settings,
                       std::vector<fs::path>& written) {
    // A seed in the settings makes the random bytes repeat from run to run. Without one, each
    // compile draws a fresh seed.
    std::mt19937 random(settings.seed ? *settings.seed : std::random_device{}());
    for (const auto& folder : plan.folders) {
        std::error_code ec;
        // Folders are created before any file so that the copies below have somewhere to go.
        fs::create_directories(folder, ec);
        if (ec) return "cannot create " + folder.string() + ": " + ec.message();
    }
    // The plan is const, so the options are set on a copy of the tour.
    TourProgram tour = plan.tour;
    std::string title = project.tourTitle.str();
    if (is_blank(title)) title = default_tour_title(settings.today);
    tour.options = options_from_project(project, title, settings.sound_mode, random);
    tour.options.about_disabled = settings.about_disabled ? 1 : 0;

    // Each FileSink writes under a temporary name until commit renames it.
    FileSink program(plan.program);
    if (auto e = write_tour_program(program, tour); !e.empty()) return e;
    std::optional<FileSink> panoramas;
    if (project.panoramasExternal == 1) {
        panoramas.emplace(plan.panorama_file);
        if (auto e = write_panorama_file(*panoramas, plan.external_pictures, plan.slot_size, random); !e.empty())
            return e;
    }
    FileSink objects(plan.object_file);
    if (auto e = write_object_file(objects, plan.objects, random); !e.empty()) return e;
    // Each copy's sink stays alive until the commit pass below.
    std::vector<std::unique_ptr<FileSink>> copies;
    for (const auto& c : plan.copies) {
        copies.push_back(std::make_unique<FileSink>(c.to));
        if (auto e = write_payload(*copies.back(), c.from); !e.empty()) return e;
    }

    // Everything is written: put the files in place, the program last.
    if (!program.commit(0755)) return program.error();
    // Files are committed one by one. A failure partway leaves the earlier files renamed and
    // listed in written.
    written.push_back(plan.program);
    if (panoramas) {
        if (!panoramas->commit()) return panoramas->error();
        written.push_back(plan.panorama_file);
    }
    if (!objects.commit()) return objects.error();
    written.push_back(plan.object_file);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // The copy's mode comes from its source, through copy_mode.
        if (!copies[i]->commit(copy_mode(plan.copies[i].from))) return copies[i]->error();
        written.push_back(plan.copies[i].to);
    }
    return {};
}

}  // namespace

CompileOutcome compile_tour(const TourProject& project, const CompileSettings& settings,
                            const CompilerResources& resources) {
    CompileOutcome outcome;
    // The two checks before planning produce errors #001 and #002. The sound count matters only
    // while sound is on.
    if (project.panoramaCount() == 0) {
        outcome.message = {std::string(messages::kNoPanoramas), std::string(messages::kNoPanoramasCaption)};
        return outcome;
    }
    if (project.soundOff == 0 && project.soundCount != project.panoramaCount()) {
        outcome.message = {std::string(messages::kSoundCountDiffers), std::string(messages::kSoundCountCaption)};
        return outcome;
    }
    try {
        Plan plan;
        // A planning error returns early, so nothing is written.
        if (auto error = Planner(project, settings, resources).plan(plan)) {
            outcome.message = *error;
            return outcome;
        }
        if (auto e = write_plan(plan, project, settings, outcome.written); !e.empty()) {
            outcome.message = run_time_error(e);
            return outcome;
        }
        outcome.file_list = plan.file_list;
    } catch (const std::exception& e) {
        outcome.message = run_time_error(e.what());
        return outcome;
    }
    outcome.ok = true;
    outcome.message = {std::string(messages::kSuccess), std::string(messages::kSuccessCaption)};
    return outcome;
}

std::filesystem::path tour_output_name(const std::filesystem::path& chosen, int window_size) {
    const std::string name = chosen.string();
    // A name ending in ".exe" (any case) is kept as it is. For example, "/t/tour.scr" with window
    // size 2 becomes "/t/tour.scr.exe".
    if (ends_with_ci(name, ".exe")) return chosen;
    if (window_size == platform::window_mode::kScreenSaver)
        return ends_with_ci(name, ".scr") ? chosen : fs::path(name + ".scr");
    return fs::path(name + ".exe");
}

std::filesystem::path default_tour_output(const std::filesystem::path& folder, int window_size) {
    // The screen saver mode gets the .SCR default, and every other mode gets .EXE.
    return folder / (window_size == platform::window_mode::kScreenSaver ? "Compiled_tour.SCR" : "Compiled_tour.EXE");
}

std::string default_tour_title(const std::tm& today) {
    char date[32];
    // Prints month-day-year with zero padding. tm_mon + 1 turns 11 into 12, and tm_year + 1900
    // gives the full year.
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.tm_mon + 1, today.tm_mday,
                  today.tm_year + 1900);
    return std::string("Tour ") + date;
}

}  // namespace tour::compiler
