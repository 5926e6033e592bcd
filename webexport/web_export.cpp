/*
 * Writes a whole web tour into a staging folder and moves it into the target only when every step
 * succeeded. Exporter::run drives the steps in a fixed order, because later steps read what
 * earlier ones left: check_sizes fills each plan entry's width and height for config.xml, and the
 * disk scripts read back the staged front.jpg files and the saved config and images text. Every
 * successful write appends its relative path to result_.written, which the CD image packages. Any
 * failure throws Stop, which run turns into the result and an emptied file list.
 */
#include "webexport/web_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <system_error>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "platform/atomic_file.h"
#include "project/stored_path.h"
#include "setup/package_writer.h"
#include "setup/setup_record.h"
#include "webexport/export_plan.h"
#include "webexport/file_scripts.h"
#include "webexport/pages.h"
#include "webexport/panorama_images.h"
#include "webexport/staging_folder.h"
#include "webexport/tour_xml.h"

namespace tour::webexport {

namespace fs = std::filesystem;

namespace {

using Outcome = ExportResult::Outcome;

// A failure that ends the export, with the outcome it reports.
struct Stop {
    Outcome outcome;
    std::string message;
};

// A view over the string's own bytes with no copy; it is valid only while the text lives, so it is
// written at once.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The size of a picture file from its first bytes (the whole file when the
// header lies further in).
std::optional<imaging::PictureSize> picture_file_size(const fs::path& file) {
    // Reads at most 1 MiB (1 << 20 bytes) first and trims the vector to what fread returned.
    std::vector<std::uint8_t> bytes;
    {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        if (!f) return std::nullopt;
        bytes.resize(1 << 20);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
    if (auto size = imaging::picture_size(bytes)) return size;
    // When the first read was shorter than 1 MiB it already held the whole file, so a failed
    // header there is final; only a full first read leads to reading the complete file.
    if (bytes.size() < (1u << 20) || !imaging::read_file_bytes(file, bytes)) return std::nullopt;
    return imaging::picture_size(bytes);
}

// One export run: built per call of export_web_tour, it owns the staging folder and gathers the
// plan, the settings and the result.
class Exporter {
public:
    Exporter(const project::TourProject& project, const ExportRequest& request, const ResourceLookup& resources)
        : project_(project), request_(request), resources_(resources), staging_(request.target) {}

    ExportResult run();

private:
    void check_sizes();
    void write_pages();
    void write_panoramas();
    void write_sounds();
    void write_objects();
    void write_background_and_plan();
    void write_config_and_map();
    void write_disk_scripts();
    void write_cd_image();

    void make_folder(const std::string& relative);
    void write_text(const std::string& relative, std::string_view text) { write_bytes(relative, bytes_of(text)); }
    void write_bytes(const std::string& relative, std::span<const std::uint8_t> bytes);
    void write_resource(const std::string& relative, std::string_view resource);
    void copy(const fs::path& source, const std::string& relative);
    void progress(int value, std::string_view step) {
        if (request_.progress) request_.progress(value, step);
    }
    fs::path staged(const std::string& relative) const { return staging_.path() / relative; }

    const project::TourProject& project_;
    const ExportRequest& request_;
    const ResourceLookup& resources_;
    // Set up from the target in the constructor; run checks ok() before writing anything.
    StagingFolder staging_;
    ExportPlan plan_;
    ExportSettings settings_;
    ExportResult result_;
    // Kept after config.xml is written, together with images_, for the disk scripts step.
    std::string config_;
    std::string images_;
};

// Existing folders are not an error; any other failure stops the export.
void Exporter::make_folder(const std::string& relative) {
    std::error_code ec;
    fs::create_directories(staged(relative), ec);
    if (ec) throw Stop{Outcome::kFailed, "cannot create " + relative + ": " + ec.message()};
}

// The atomic writer reports failure as a non-empty message; the path is recorded only after a
// successful write.
void Exporter::write_bytes(const std::string& relative, std::span<const std::uint8_t> bytes) {
    if (auto e = platform::write_file_atomically(staged(relative), bytes); !e.empty())
        throw Stop{Outcome::kFailed, e};
    result_.written.push_back(relative);
}

void Exporter::write_resource(const std::string& relative, std::string_view resource) {
    // A missing lookup and an empty resource are both treated as a missing built-in file.
    const auto bytes = resources_ ? resources_(resource) : std::span<const std::uint8_t>{};
    if (bytes.empty()) throw Stop{Outcome::kFailed, "the built-in file " + std::string(resource) + " is missing"};
    write_bytes(relative, bytes);
}

void Exporter::copy(const fs::path& source, const std::string& relative) {
    std::error_code ec;
    // Overwrites an existing file at the staged path.
    fs::copy_file(source, staged(relative), fs::copy_options::overwrite_existing, ec);
    if (ec) throw Stop{Outcome::kFailed, "cannot copy " + source.string() + ": " + ec.message()};
    result_.written.push_back(relative);
}

// Runs before any picture work, so a missing or undecodable panorama stops the export early and
// its path is added after a CR LF in the message.
void Exporter::check_sizes() {
    progress(0, "Checking the size");
    for (auto& p : plan_.panoramas) {
        std::error_code ec;
        if (!fs::is_regular_file(p.source, ec))
            throw Stop{Outcome::kFileNotFound, std::string(kFileNotFound) + "\r\n" + p.source.string()};
        const auto size = picture_file_size(p.source);
        if (!size || size->width == 0 || size->height == 0)
            throw Stop{Outcome::kBadImage, std::string(kBadImage) + "\r\n" + p.source.string()};
        // Stored in the plan entry itself, which config_xml later writes as pano_x and pano_y.
        p.width = size->width;
        p.height = size->height;
    }
}

void Exporter::write_pages() {
    write_text(request_.html_name, host_page(project_, settings_, request_.now));
    write_resource(std::string(kViewerScript), kViewerScript);
    write_resource(std::string(kViewerStyle), kViewerStyle);
    write_resource("preload.jpg", "PRELOAD");
    write_resource("start_logo.jpg", "START_LOGO");
}

void Exporter::write_panoramas() {
    progress(10, "Convert to flash format");
    std::vector<PanoramaJob> jobs;
    for (const auto& p : plan_.panoramas) {
        const std::string folder = "Panoramas/pano" + std::to_string(p.number);
        make_folder(folder);
        // Each job gets the source picture, its staged folder and its staged thumbnail path,
        // indexed like plan_.panoramas.
        jobs.push_back({p.source, staged(folder), staged(thumbnail_name(p.number))});
    }
    std::size_t done = 0;
    const auto error = write_all_panorama_images(jobs, request_.workers, [&](std::size_t index) {
        const auto& p = plan_.panoramas[index];
        // Progress runs from 10 to 170: with 4 panoramas, the second finished one reports 10 + 160
        // * 2 / 4 = 90.
        progress(10 + static_cast<int>(160 * ++done / jobs.size()), p.name);
    });
    // An error text beginning with the bad-image message is reported as kBadImage, any other as
    // kFailed.
    if (!error.empty()) throw Stop{error.starts_with(kBadImage) ? Outcome::kBadImage : Outcome::kFailed, error};

    // The picture files are listed only after all jobs succeeded.
    for (const auto& p : plan_.panoramas) {
        const std::string folder = "Panoramas/pano" + std::to_string(p.number) + "/";
        result_.written.push_back(folder + "front.jpg");
        result_.written.push_back(folder + "preload.jpg");
        const auto& row = project_.panorama(p.number);
        for (int k = 1; k <= project::kHotSpotSlots; ++k) {
            // Arrow numbers outside 0..20 use ARROWG0, matching the built-in arrow pictures;
            // object icons below fall back the same way outside 0..14.
            const int arrow = row.hotSpots[static_cast<std::size_t>(k - 1)].arrow;
            write_resource(folder + "hs" + std::to_string(k) + ".gif",
                           "ARROWG" + std::to_string(arrow >= 0 && arrow <= 20 ? arrow : 0));
        }
        for (int j = 1; j <= project::kObjectSlots; ++j) {
            const int icon = row.objects[static_cast<std::size_t>(j - 1)].icon;
            write_resource(folder + "obj" + std::to_string(j) + ".gif",
                           "OBJECTG" + std::to_string(icon >= 0 && icon <= 14 ? icon : 0));
        }
        result_.written.push_back(thumbnail_name(p.number));
    }
}

void Exporter::write_sounds() {
    progress(175, "sound");
    for (const auto& p : plan_.panoramas) {
        const std::string file = "Panoramas/pano" + std::to_string(p.number) + "/sound.wav";
        // Every panorama gets a sound.wav, because each frame in config.xml names one; without its
        // own sound it gets the built-in DELETE file.
        if (p.sound.empty()) {
            write_resource(file, "DELETE");
        } else {
            copy(p.sound, file);
        }
    }
}

void Exporter::write_objects() {
    progress(180, "OBJ");
    for (const auto& p : plan_.panoramas) {
        for (const auto& o : p.objects) {
            // A web link is written as a redirect page under the object's file name instead of
            // copying a source file.
            if (o.web_link())
                write_text("OBJ/" + o.file, redirect_page(o.address));
            else
                copy(o.source, "OBJ/" + o.file);
        }
    }
}

void Exporter::write_background_and_plan() {
    progress(185, "sound");
    int k = 0;
    for (const auto& s : plan_.background_sounds) copy(s, "sound/" + std::to_string(++k) + ".mp3");
    if (!plan_.map_picture.empty()) copy(plan_.map_picture, "plan.jpg");
}

void Exporter::write_config_and_map() {
    progress(190, "config.xml");
    // Thumbnails count only with three or more panoramas, the same rule run uses for
    // thumbnails_cleared.
    const bool thumbs = settings_.thumbnails == 1 && project_.panoramaCount() >= 3;
    config_ = config_xml({project_, plan_, settings_, thumbs, !plan_.map_picture.empty()});
    write_text("config.xml", config_);
    write_text("map.html", map_page(project_, settings_));
}

void Exporter::write_disk_scripts() {
    // Needs config_ and images_, so it runs after both were written.
    write_text(std::string(kTourDataScript), tour_data_script(config_, images_));
    for (const auto& p : plan_.panoramas) {
        const std::string picture = "Panoramas/pano" + std::to_string(p.number) + "/front.jpg";
        std::vector<std::uint8_t> jpeg;
        // Reads back the front.jpg the panorama step wrote into staging.
        if (!imaging::read_file_bytes(staged(picture), jpeg)) throw Stop{Outcome::kFailed, "cannot read " + picture};
        write_text("Panoramas/pano" + std::to_string(p.number) + "/front.js", picture_script(picture, jpeg));
    }
}

void Exporter::write_cd_image() {
    progress(195, "OutputVTI");
    make_folder("OutputVTI");
    std::vector<setup::PackageEntry> entries;
    // Packages only what was written up to here, so autorun.inf and tour.ico, written afterwards,
    // are not inside the package.
    for (const auto& name : result_.written) {
        // Stored names use backslashes, e.g. "Panoramas/pano1/front.jpg" becomes
        // "Panoramas\pano1\front.jpg".
        std::string stored = name;
        for (auto& c : stored)
            if (c == '/') c = '\\';
        entries.push_back({stored, staged(name)});
    }
    const auto installer = resources_ ? resources_("SETUP") : std::span<const std::uint8_t>{};
    if (installer.empty()) throw Stop{Outcome::kFailed, "the installer is not built into this program"};
    if (auto e = setup::write_setup_package(staged("OutputVTI/autorun.exe"), installer, setup::kWebTourKind,
                                            project_.panoramaCount(), entries);
        !e.empty())
        throw Stop{Outcome::kFailed, e};
    result_.written.push_back("OutputVTI/autorun.exe");
    write_text("OutputVTI/autorun.inf", "[autorun]\r\nicon=tour.ico\r\nOpen=autorun.exe\r\n");
    // A custom icon is copied only when set and a regular file; otherwise the built-in MICO icon
    // is written.
    const fs::path icon = project::native_path(project_.customIconFile.str(), request_.project_folder);
    std::error_code ec;
    if (!project_.customIconFile.empty() && fs::is_regular_file(icon, ec))
        copy(icon, "OutputVTI/tour.ico");
    else
        write_resource("OutputVTI/tour.ico", "MICO");
}

ExportResult Exporter::run() {
    try {
        // Checks that need no writing come first: the staging folder, the page name and at least
        // one panorama.
        if (!staging_.ok()) throw Stop{Outcome::kFailed, staging_.error()};
        if (!valid_page_name(request_.html_name))
            throw Stop{Outcome::kFailed, "not a page name: " + request_.html_name};
        if (project_.panoramaCount() == 0) throw Stop{Outcome::kNoPanoramas, std::string(kNoPanoramas)};
        settings_ = sanitized(request_.settings);
        result_.thumbnails_cleared = settings_.thumbnails == 1 && project_.panoramaCount() < 3;
        plan_ = plan_export(project_, request_.project_folder);
        // The shared top-level folders exist before any step writes into them.
        for (const char* folder : {"Panoramas", "sound", "OBJ", "Thumb"}) make_folder(folder);
        check_sizes();
        write_pages();
        write_panoramas();
        // Kept in images_ for the disk scripts as well as written to images.xml.
        images_ = images_xml(project_.panoramaCount());
        write_text("images.xml", images_);
        write_sounds();
        write_objects();
        write_background_and_plan();
        write_config_and_map();
        if (request_.disk_scripts) write_disk_scripts();
        if (request_.cd_image) write_cd_image();
        {
            // One flush of everything written before the folder takes its place.
            const int fd = ::open(staging_.path().c_str(), O_RDONLY | O_DIRECTORY);
            if (fd >= 0) {
                ::syncfs(fd);
                ::close(fd);
            }
        }
        // Only here does the staged folder take the target's place; any Stop before this leaves
        // the target untouched.
        if (!staging_.commit()) throw Stop{Outcome::kFailed, staging_.error()};
        progress(kProgressRange, "done");
        result_.outcome = Outcome::kExported;
        result_.message = std::string(kCompletedMessage);
        result_.caption = std::string(kCompletedCaption);
        // The absolute target joined with the page name, e.g. target "out" and "index.html" give
        // <cwd>/out/index.html.
        result_.page = fs::absolute(request_.target) / request_.html_name;
    } catch (const Stop& stop) {
        result_.outcome = stop.outcome;
        result_.message = stop.message;
        result_.caption = std::string(kErrorCaption);
        // A failed result lists no files, since nothing reached the target.
        result_.written.clear();
    } catch (const std::exception& e) {
        result_.outcome = Outcome::kFailed;
        result_.message = e.what();
        result_.caption = std::string(kErrorCaption);
        result_.written.clear();
    }
    return std::move(result_);
}

}  // namespace

// Rejects empty names and any name containing a slash or backslash.
bool valid_page_name(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    // The exact name "map.html" is rejected because the export writes its map page under that
    // name.
    if (name == "map.html") return false;  // the map page has that name
    // Compares the suffix case-insensitively and needs at least one character before it: "a.HTM"
    // passes, ".html" alone does not.
    const auto ends = [&](std::string_view s) {
        if (name.size() <= s.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[name.size() - s.size() + i])) != s[i]) return false;
        return true;
    };
    return ends(".html") || ends(".htm");
}

ExportResult export_web_tour(const project::TourProject& project, const ExportRequest& request,
                             const ResourceLookup& resources) {
    // Each call builds a fresh Exporter, so no state carries over between exports.
    return Exporter(project, request, resources).run();
}

}  // namespace tour::webexport
