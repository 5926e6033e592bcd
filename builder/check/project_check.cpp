/*
 * Checker walks the project once in a fixed order. First come the project-wide checks (counts, the
 * map, the background sounds), then each panorama's picture, sound, video, objects, hot spots and
 * map point, then reachability and, for a web export only, mixed picture sizes. The picture sizes
 * measured by picture() and map() are kept in sizes_ and mapSize_, so the steps that read them
 * (outside, map_point, unreachable, mixed_sizes) must run after them. check_project_file reads the
 * file first and returns the reader's error instead of a report when that fails.
 */
#include "builder/check/project_check.h"

#include <algorithm>
#include <optional>

#include "builder/check/file_probe.h"
#include "builder/check/reachability.h"
#include "compiler/object_kinds.h"
#include "project/stored_path.h"

namespace tour::check {

namespace {

namespace fs = std::filesystem;
using imaging::PictureSize;
using project::PanoramaItem;
using project::TourProject;

// Reachability is counted from panorama 1.
constexpr int kStartPanorama = 1;

std::string num(long long n) { return std::to_string(n); }
std::string size_text(PictureSize s) { return num(s.width) + " x " + num(s.height); }

// The empty string also counts as blank, as does any text made only of spaces and zero bytes.
bool is_blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\0'; });
}

class Checker {
public:
    Checker(const TourProject& project, const CheckOptions& options)
        : p_(project), o_(options), sizes_(static_cast<std::size_t>(project.panoramaCount())) {}

    CheckReport run() {
        project_wide();
        for (int n = 1; n <= p_.panoramaCount(); ++n) panorama(n);
        unreachable();
        if (o_.webExport) mixed_sizes();
        // Stable, so each panorama's entries keep the order they were found in. For example, an
        // unreachable warning for panorama 2 is added after all of panorama 3's entries and is
        // moved before them; project entries (0) come first.
        std::stable_sort(report_.entries.begin(), report_.entries.end(),
                         [](const CheckEntry& a, const CheckEntry& b) { return a.panorama < b.panorama; });
        return std::move(report_);
    }

private:
    void project_wide() {
        // The check goes on after this, so the other project-wide entries are still reported.
        if (p_.panoramaCount() == 0) error(0, "the project has no panorama, so there is nothing to compile");
        // Only with sounds on (soundOff 0) must the sound table have exactly one entry per
        // panorama.
        if (p_.soundOff == 0 && p_.soundCount != p_.panoramaCount())
            error(0, num(p_.panoramaCount()) + " panoramas but " + num(p_.soundCount) +
                         " sound entries: the compile refuses the project");
        // Entries the reader dropped are warnings: the check works on the project as it was read.
        if (o_.read.ignoredPanoramas > 0)
            warning(0, num(o_.read.ignoredPanoramas) + " panorama entries beyond the first " +
                           num(project::kMaxPanoramas) + " were left out when the file was read");
        if (o_.read.ignoredBackgroundSounds > 0)
            warning(0, num(o_.read.ignoredBackgroundSounds) + " background sounds beyond the first " +
                           num(project::kMaxBackgroundSounds) + " were left out when the file was read");
        map();
        int n = 0;
        for (const auto& sound : p_.backgroundSounds())
            readable(0, "background sound " + num(++n), sound);
    }

    void map() {
        // Without a map file, mapSize_ stays empty, so no map point is checked and the map does
        // not count for reachability.
        if (p_.mapImageFile.empty()) return;
        const fs::path file = native(p_.mapImageFile);
        PictureProbe probe = probe_picture(file);
        if (probe.state != FileState::kReadable)
            error(0, "map picture " + std::string(describe(probe.state)) + ": " + file.string());
        else if (!probe.size)
            error(0, "map picture does not decode: " + file.string());
        // Assigned even after an error; it stays empty unless the header decoded.
        mapSize_ = probe.size;
    }

    void panorama(int n) {
        const PanoramaItem& item = p_.panorama(n);
        picture(n, item);
        // A sound is checked only when sounds are on and the entry is neither kNoSound nor blank.
        if (p_.soundOff == 0 && item.soundFile != project::kNoSound && !is_blank(item.soundFile))
            readable(n, "sound", item.soundFile);
        if (!item.videoFile.empty()) readable(n, "video", item.videoFile);
        // Object slots are numbered from 0 in messages, while hot spots and ways are numbered from
        // 1.
        for (std::size_t k = 0; k < item.objects.size(); ++k) object(n, static_cast<int>(k), item.objects[k]);
        hot_spots(n, item);
        overlaps(n, item);
        map_point(n, item);
    }

    void picture(int n, const PanoramaItem& item) {
        const fs::path file = native(item.panoramaFile);
        PictureProbe probe = probe_picture(file);
        if (probe.state != FileState::kReadable) {
            error(n, "panorama picture " + std::string(describe(probe.state)) + ": " + file.string());
        } else if (!probe.size) {
            error(n, "panorama picture does not decode: " + file.string());
        } else if (probe.size->width < 2 * std::int64_t{probe.size->height}) {
            error(n, "the picture is " + size_text(*probe.size) +
                         "; a panorama must be at least twice as wide as high");
        }
        // The size is kept even when the ratio test failed, so the hot spots of a picture that is
        // too narrow are still measured against it.
        sizes_[static_cast<std::size_t>(n - 1)] = probe.size;
    }

    void object(int n, int slot, const project::TourObject& object) {
        const std::string what = "object " + num(slot);
        const compiler::ObjectFileKind kind = compiler::object_file_kind(object);
        // An object with no kind opens nothing: a file without a name is only a warning, and an
        // entirely blank slot gives nothing.
        if (kind == compiler::ObjectFileKind::kNone) {
            if (!is_blank(object.file)) warning(n, what + " has no name, so it opens nothing");
            return;
        }
        // Web links are not probed, because there is no local file to open.
        if (kind == compiler::ObjectFileKind::kWebLink) return;
        const fs::path file = native(object.file);
        const FileState state = probe_file(file);
        if (state == FileState::kReadable) return;
        std::string message = what + " file " + std::string(describe(state)) + ": " + file.string();
        if (kind == compiler::ObjectFileKind::kOther)
            message += " (the compile does not look for this kind of file, so the tour would miss it)";
        error(n, std::move(message));
    }

    // A target of a link on panorama n: "" when it is a panorama of the tour.
    std::string wrong_target(int n, int target) const {
        // Checked before the range test, so a link to its own panorama always gets this message.
        if (target == n) return "leads back to this panorama";
        if (target < 1 || target > p_.panoramaCount())
            return "leads to panorama " + num(target) + ", but the project has " + num(p_.panoramaCount());
        return {};
    }

    void hot_spots(int n, const PanoramaItem& item) {
        for (std::size_t i = 0; i < item.hotSpots.size(); ++i) {
            const auto& spot = item.hotSpots[i];
            // Unplaced hot spots are skipped together with their ways.
            if (spot.empty()) continue;
            const std::string what = "hot spot " + num(static_cast<long long>(i) + 1);
            // Target 0 gets its own message; any other number goes through wrong_target.
            if (spot.target == 0) error(n, what + " is placed but leads to no panorama");
            else if (auto why = wrong_target(n, spot.target); !why.empty()) error(n, what + " " + why);
            for (std::size_t w = 0; w < spot.ways.size(); ++w) {
                if (spot.ways[w].empty()) continue;
                if (auto why = wrong_target(n, spot.ways[w].target); !why.empty())
                    error(n, "way " + num(static_cast<long long>(w) + 1) + " of " + what + " " + why);
            }
            outside(n, what, spot);
        }
    }

    void outside(int n, const std::string& what, const project::HotSpot& spot) {
        const auto& size = sizes_[static_cast<std::size_t>(n - 1)];
        if (!size) return;
        // Rows are stored from the bottom and turned into rows from the top: with height 64 and
        // rowFromBottom 30, the row is 34. The bounds include width and height themselves.
        const std::int64_t row = std::int64_t{size->height} - spot.rowFromBottom;
        if (spot.column < 0 || spot.column > size->width || row < 0 || row > size->height)
            warning(n, what + " at column " + num(spot.column) + ", row " + num(row) + " lies outside the " +
                           size_text(*size) + " picture");
    }

    // Arrows closer than their own size cover each other.
    void overlaps(int n, const PanoramaItem& item) {
        for (std::size_t i = 0; i < item.hotSpots.size(); ++i)
            for (std::size_t j = i + 1; j < item.hotSpots.size(); ++j) {
                const auto& a = item.hotSpots[i];
                const auto& b = item.hotSpots[j];
                if (a.empty() || b.empty()) continue;
                // Rows from the bottom differ by as much as rows from the top.
                const project::PlacedPoint other{b.column, b.rowFromBottom};
                // far_enough with a one-element span compares a with b alone; the j > i loop tests
                // each pair once.
                if (project::far_enough({a.column, a.rowFromBottom}, {&other, 1})) continue;
                warning(n, "hot spots " + num(static_cast<long long>(i) + 1) + " and " +
                               num(static_cast<long long>(j) + 1) + " lie on top of each other (closer than " +
                               num(project::kPlacementSpacing) + " pixels)");
            }
    }

    void map_point(int n, const PanoramaItem& item) {
        // Skipped when the map size is unknown (no map, or a map that did not decode) or the point
        // is not placed.
        if (!mapSize_ || !item.mapPoint.placed()) return;
        const auto x = item.mapPoint.x(), y = item.mapPoint.y();
        // Coordinates must be strictly below the size: on a 100 x 50 map, (99, 49) is inside and
        // (100, 10) is not.
        if (x >= mapSize_->width || y >= mapSize_->height)
            error(n, "map point (" + num(x) + ", " + num(y) + ") lies outside the " + size_text(*mapSize_) +
                         " map");
    }

    void unreachable() {
        // The map counts as a way in only when its size was measured.
        const std::vector<bool> reached = reachable_panoramas(p_, kStartPanorama, mapSize_.has_value());
        for (int n = 1; n <= p_.panoramaCount(); ++n)
            if (!reached[static_cast<std::size_t>(n - 1)])
                warning(n, "no hot spot, way or map point leads here from panorama " + num(kStartPanorama));
    }

    // The web export places movie points and zoom for one panorama size.
    void mixed_sizes() {
        // The first panorama whose picture decoded is the reference; pictures that did not decode
        // are skipped.
        auto first = std::find_if(sizes_.begin(), sizes_.end(), [](const auto& s) { return s.has_value(); });
        if (first == sizes_.end()) return;
        const int first_n = static_cast<int>(first - sizes_.begin()) + 1;
        for (int n = first_n + 1; n <= p_.panoramaCount(); ++n) {
            const auto& s = sizes_[static_cast<std::size_t>(n - 1)];
            if (s && (s->width != (*first)->width || s->height != (*first)->height))
                warning(n, "the picture is " + size_text(*s) + " but panorama " + num(first_n) + " is " +
                               size_text(**first) + "; a web export assumes one size for movie points and zoom");
        }
    }

    // A file that must be there: an error unless it can be read.
    void readable(int n, const std::string& what, std::string_view path) {
        const fs::path file = native(path);
        const FileState state = probe_file(file);
        if (state != FileState::kReadable)
            error(n, what + " " + std::string(describe(state)) + ": " + file.string());
    }

    fs::path native(std::string_view path) const { return project::native_path(path, o_.projectFolder); }

    void error(int n, std::string message) { add(Severity::kError, n, std::move(message)); }
    void warning(int n, std::string message) { add(Severity::kWarning, n, std::move(message)); }
    void add(Severity severity, int n, std::string message) {
        // Panorama entries carry the picture's display name; project entries (0) carry none.
        std::string name = n > 0 ? std::string(project::display_name(p_.panorama(n).panoramaFile)) : std::string();
        report_.entries.push_back({severity, n, std::move(name), std::move(message)});
    }

    const TourProject& p_;
    const CheckOptions& o_;
    std::vector<std::optional<PictureSize>> sizes_;  // of each panorama picture that decodes
    std::optional<PictureSize> mapSize_;
    CheckReport report_;
};

}  // namespace

int CheckReport::errors() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const CheckEntry& e) { return e.severity == Severity::kError; }));
}

// Every entry that is not an error counts as a warning.
int CheckReport::warnings() const { return static_cast<int>(entries.size()) - errors(); }

CheckReport check_project(const TourProject& project, const CheckOptions& options) {
    return Checker(project, options).run();
}

FileCheck check_project_file(const std::filesystem::path& file, bool webExport) {
    FileCheck result;
    TourProject project;
    CheckOptions options;
    options.projectFolder = file.parent_path();
    options.webExport = webExport;
    options.read = project::read_project_file(file, project);
    // On a read failure the outcome stays kUnreadable and the report stays empty.
    if (!options.read.ok()) {
        result.message = options.read.error;
        return result;
    }
    result.outcome = FileCheck::Outcome::kChecked;
    result.report = check_project(project, options);
    return result;
}

std::string_view severity_word(Severity severity) { return severity == Severity::kError ? "error" : "warning"; }

std::string entry_line(const CheckEntry& entry) {
    std::string line(severity_word(entry.severity));
    line += ": ";
    // Project-wide entries (0) are written without the panorama part.
    if (entry.panorama > 0) {
        line += "panorama " + num(entry.panorama);
        if (!entry.panoramaName.empty()) line += " (" + entry.panoramaName + ")";
        line += ": ";
    }
    return line + entry.message;
}

}  // namespace tour::check
