// ProjectReader: the lines of a project file into the model.
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "project/number_format.h"
#include "project/project_file.h"

namespace tour::project {

namespace {

// Larger files are not project files (the largest real project is a few MB).
constexpr std::uintmax_t kMaxFileSize = 64u << 20;

// Blanks include CR and NUL, so a CR LF line loses its CR here, and the value after '=' is trimmed
// the same way.
std::string_view trim_line(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits on every '|' and keeps empty fields: "a||b" gives "a", "", "b", and an empty value gives
// one empty field.
std::vector<std::string_view> split_fields(std::string_view value) {
    std::vector<std::string_view> fields;
    for (;;) {
        auto bar = value.find('|');
        fields.push_back(value.substr(0, bar));
        if (bar == std::string_view::npos) return fields;
        value.remove_prefix(bar + 1);
    }
}

// Field i (0-based), empty when the line has fewer fields.
std::string_view field(const std::vector<std::string_view>& fields, std::size_t i) {
    return i < fields.size() ? trim_text(fields[i]) : std::string_view{};
}

// Replaces each occurrence from left to right without rescanning the inserted text; "a|b" with "|"
// replaced by CR LF gives "a\r\nb".
std::string replaced(std::string_view text, std::string_view mark, std::string_view with) {
    std::string out;
    for (;;) {
        auto at = text.find(mark);
        out += text.substr(0, at);
        if (at == std::string_view::npos) return out;
        out += with;
        text.remove_prefix(at + mark.size());
    }
}

// The state of one read: the path mode so far and the per-key row counters.
class Reading {
public:
    // Holds references only, so it must not outlive the read_text() call that creates it.
    Reading(TourProject& project, const std::filesystem::path& folder, const ProjectReader& reader,
            ReadResult& result)
        : p_(project), folder_(folder), reader_(reader), result_(result) {}

    void line(std::string_view raw);

private:
    // Uses the path mode read so far, which is why ##QL_EXE must come before any path; a path read
    // earlier uses the cleared project's mode.
    std::string resolved(std::string_view v, PathKind kind) const {
        return resolve_stored_path(v, p_.pathMode, kind, folder_);
    }
    // The row that the next occurrence of a per-panorama key fills, or null
    // beyond the table.
    PanoramaItem* next_row(int& counter) {
        // Counters are 1-based row numbers: the first occurrence fills row 1. A counter keeps
        // growing past kMaxPanoramas, so each extra occurrence returns null.
        ++counter;
        return counter <= kMaxPanoramas ? &p_.panorama(counter) : nullptr;
    }
    bool project_value(std::string_view key, std::string_view v);
    bool panorama_value(std::string_view key, std::string_view v);
    void slot_value(std::string_view key, char digit, std::string_view v);
    void skin(std::string_view v);
    void hot_spots(PanoramaItem& row, std::string_view v);
    void ways(PanoramaItem& row, std::string_view v);
    void object(TourObject& o, std::string_view v);
    void movie_point(MoviePoint& m, std::string_view v);
    void title_info(std::string_view v);

    TourProject& p_;
    const std::filesystem::path& folder_;
    const ProjectReader& reader_;
    ReadResult& result_;
    // There is one counter per key: the Nth ##QL_SND line fills row N whatever the number of
    // ##QL_QLF lines. A panorama's values are therefore matched by position, not by following its
    // QLF line.
    int panoramas_ = 0, sounds_ = 0, yaws_ = 0, latitudes_ = 0, longitudes_ = 0, texts_ = 0,
        mapPoints_ = 0, hotSpots_ = 0, ways_ = 0, videos_ = 0;
    std::array<int, kObjectSlots> objects_{};
    std::array<int, kMoviePointSlots> moviePoints_{};
};

void Reading::line(std::string_view raw) {
    std::string_view text = trim_line(raw);
    // A key line needs at least the 8 characters of "##QL_" plus a three-letter key; shorter lines
    // and comments are skipped.
    if (text.empty() || text.front() == ';' || text.size() < 8) return;
    if (text.substr(0, kKeyPrefix.size()) != kKeyPrefix) return;
    std::string_view key = text.substr(kKeyPrefix.size(), 3);
    auto eq = text.find('=');
    // A line without '=' still counts, with an empty value, so it uses up its row like any other.
    std::string_view v = eq == std::string_view::npos ? std::string_view{} : trim_line(text.substr(eq + 1));
    if (key == "OBJ" || key == "MOV") {
        // The slot digit follows the key directly: in "##QL_OBJ3 = ..." text[8] is '3'.
        if (text.size() > 8) slot_value(key, text[8], v);
        return;
    }
    // Project-wide keys are tried first; a key that neither function knows is ignored.
    if (!project_value(key, v)) panorama_value(key, v);
}

bool Reading::project_value(std::string_view key, std::string_view v) {
    struct IntKey {
        std::string_view key;
        std::int32_t TourProject::*field;
    };
    static constexpr IntKey kInts[] = {
        {"CMP", &TourProject::panoramasExternal}, {"OFF", &TourProject::soundOff},
        {"MOD", &TourProject::mode},              {"SIZ", &TourProject::windowSize},
        {"SPD", &TourProject::speed},             {"ROT", &TourProject::autoRotate},
        {"ZOM", &TourProject::zoom},              {"LDD", &TourProject::loadDialogOff},
        {"COM", &TourProject::compassOn},         {"FLS", &TourProject::showHotSpots},
        {"EBC", &TourProject::colorScheme},       {"TCL", &TourProject::titleColor},
        {"OCL", &TourProject::objectDialogColor}, {"VAC", &TourProject::hotSpotArrowColor},
        {"DRV", &TourProject::rotateDirection},   {"RLC", &TourProject::runLineColor},
        {"OJA", &TourProject::jpegObjectAutoRun}, {"DOP", &TourProject::disableObjectPrint},
        {"AVO", &TourProject::activeVideoObject}, {"DAS", &TourProject::disableAutostopPlasma},
        {"DAR", &TourProject::disableAutoturnManual}, {"PRL", &TourProject::plasmaRunLine},
        {"PCO", &TourProject::plasmaHideCursor},
    };
    // Each integer key goes through read_int, so a garbage value stores 0 instead of rejecting the
    // line.
    for (const auto& k : kInts) {
        if (k.key == key) {
            p_.*k.field = read_int(v);
            return true;
        }
    }
    // Any other text, an empty value included, selects Full.
    if (key == "EXE") {
        if (v == "FULL") p_.pathMode = PathMode::Full;
        else if (v == "LOCAL") p_.pathMode = PathMode::Local;
        else if (v == "OPTION") p_.pathMode = PathMode::Option;
        else p_.pathMode = PathMode::Full;
    } else if (key == "SKN") {
        skin(v);
    } else if (key == "CSK") {
        std::filesystem::path file = native_path(v, folder_);
        bool keep = !file.empty() && (reader_.acceptCustomSkin ? reader_.acceptCustomSkin(file)
                                                                : std::filesystem::is_regular_file(file));
        // The custom skin is kept only when the path resolves, the file passes the check and set()
        // accepts it. Otherwise it is cleared, so no value from an earlier line survives.
        if (!keep || !p_.customSkinFile.set(v)) p_.customSkinFile.clear();
    } else if (key == "CIK") {
        std::filesystem::path file = native_path(v, folder_);
        if (file.empty() || !std::filesystem::is_regular_file(file) || !p_.customIconFile.set(v))
            p_.customIconFile.clear();
    } else if (key == "MAP") {
        p_.mapImageFile.set(resolved(v, PathKind::MapImage));
    } else if (key == "N22") {
        p_.firstName.set(v);
    } else if (key == "N18") {
        p_.secondName.set(v);
    } else if (key == "TIT") {
        p_.tourTitle.set(v);
    } else if (key == "VOL") {
        std::int32_t n = read_int(v);
        // Only the listed volumes are kept; anything else, for example 500 or 0, becomes 1000.
        p_.volume = (n == 800 || n == 600 || n == 400 || n == 200) ? n : 1000;
    } else if (key == "ANG") {
        std::int32_t n = read_int(v);
        // The same pattern for the view angle: 70 stays, 60 becomes 90.
        p_.viewAngle = (n == 85 || n == 80 || n == 75 || n == 70 || n == 65) ? n : 90;
    } else if (key == "WTT") {
        title_info(v);
    } else if (key == "BSN") {
        std::string sound = resolved(v, PathKind::BackgroundSound);
        // An empty path or one with a line break is skipped silently; a sound that
        // add_background_sound() refuses is counted for the warning.
        if (sound.empty() || !text_accepted(TextRule::Line, sound)) return true;
        if (!p_.add_background_sound(sound)) ++result_.ignoredBackgroundSounds;
    } else {
        return false;
    }
    return true;
}

bool Reading::panorama_value(std::string_view key, std::string_view v) {
    if (key == "QLF") {
        PanoramaItem* row = next_row(panoramas_);
        if (!row) {
            ++result_.ignoredPanoramas;
            return true;
        }
        // The panorama count grows with each accepted QLF line, so rows that other keys fill
        // beyond the last QLF line lie outside the count.
        p_.set_panorama_count(panoramas_);
        row->panoramaFile.set(resolved(v, PathKind::Panorama));
    } else if (key == "SND") {
        PanoramaItem* row = next_row(sounds_);
        std::string sound = resolved(v, PathKind::PanoramaSound);
        // soundCount grows only when the row exists, the path is non-empty and set() accepts it,
        // so it can be smaller than the number of SND lines.
        if (row && !sound.empty() && row->soundFile.set(sound)) ++p_.soundCount;
    } else if (key == "YAW") {
        if (auto* row = next_row(yaws_)) row->initialYaw = read_int(v);
    } else if (key == "LAT") {
        if (auto* row = next_row(latitudes_)) row->latitude = read_number(v);
    } else if (key == "LNG") {
        if (auto* row = next_row(longitudes_)) row->longitude = read_number(v);
    } else if (key == "TXT") {
        // Inside a TXT value, '|' stands for a line break.
        if (auto* row = next_row(texts_)) row->infoText.set(replaced(v, "|", "\r\n"));
    } else if (key == "LST") {
        if (auto* row = next_row(mapPoints_)) row->mapPoint.value = read_uint(v);
    } else if (key == "HOT") {
        if (auto* row = next_row(hotSpots_)) hot_spots(*row, v);
    } else if (key == "HSP") {
        if (auto* row = next_row(ways_)) ways(*row, v);
    } else if (key == "AVI") {
        if (auto* row = next_row(videos_)) row->videoFile.set(resolved(v, PathKind::PanoramaVideo));
    } else {
        return false;
    }
    return true;
}

void Reading::slot_value(std::string_view key, char digit, std::string_view v) {
    // A non-digit after OBJ or MOV drops the line without moving any counter.
    if (digit < '0' || digit > '9') return;
    auto slot = static_cast<std::size_t>(digit - '0');
    if (key == "OBJ") {
        // Each slot digit has its own counter, so the Nth ##QL_OBJ3 line fills slot 3 of row N.
        if (auto* row = next_row(objects_[slot])) object(row->objects[slot], v);
    } else {
        if (auto* row = next_row(moviePoints_[slot])) movie_point(row->moviePoints[slot], v);
    }
}

void Reading::skin(std::string_view v) {
    // Only the first 7 bytes are kept. When the last two read as a number above 33, as in
    // "skin45", the name falls back to "skin00"; "skin07" or a name ending in letters is kept.
    p_.skinName.set(v.substr(0, 7));
    std::string_view name = p_.skinName.str();
    if (name.size() >= 2 && read_int(name.substr(name.size() - 2)) > 33) p_.skinName.set("skin00");
}

void Reading::hot_spots(PanoramaItem& row, std::string_view v) {
    auto f = split_fields(v);
    for (std::size_t s = 0; s < kHotSpotSlots; ++s) {
        HotSpot& spot = row.hotSpots[s];
        // Six fields per slot, in the order column, row from bottom, yaw, target, arrow and name;
        // missing fields read as 0 or empty.
        std::size_t base = s * 6;
        spot.column = read_int(field(f, base));
        spot.rowFromBottom = read_int(field(f, base + 1));
        spot.yaw = read_int(field(f, base + 2));
        spot.target = read_int(field(f, base + 3));
        spot.arrow = read_int(field(f, base + 4));
        spot.name.set(field(f, base + 5));
    }
    // Pitch and compass are read from the fixed field positions 42 and 43.
    row.pitch = read_float(field(f, 42));
    row.compass = read_int(field(f, 43));
}

void Reading::ways(PanoramaItem& row, std::string_view v) {
    auto f = split_fields(v);
    std::size_t i = 0;
    // Three fields per way (name, target and yaw), running through every way of slot 0, then slot
    // 1, and so on.
    for (auto& spot : row.hotSpots) {
        for (auto& way : spot.ways) {
            way.name.set(field(f, i));
            way.target = read_int(field(f, i + 1));
            way.yaw = read_int(field(f, i + 2));
            i += 3;
        }
    }
}

void Reading::object(TourObject& o, std::string_view v) {
    auto f = split_fields(v);
    o.file.set(resolved(field(f, 0), PathKind::ObjectFile));
    o.name.set(field(f, 1));
    // In object texts "@^" stands for a line break, because '|' here separates the fields.
    o.text.set(replaced(field(f, 2), "@^", "\r\n"));
    o.markerX = read_int(field(f, 3));
    o.markerY = read_int(field(f, 4));
    o.x = read_int(field(f, 5));
    o.y = read_int(field(f, 6));
    o.icon = read_int(field(f, 7));
    o.transitionTour = read_int(field(f, 8));
    o.transitionPanorama = read_int(field(f, 9));
    o.longText.set(replaced(field(f, 10), "@^", "\r\n"));
}

void Reading::movie_point(MoviePoint& m, std::string_view v) {
    auto f = split_fields(v);
    m.markerX = read_int(field(f, 0));
    m.markerY = read_int(field(f, 1));
    m.x = read_int(field(f, 2));
    m.y = read_int(field(f, 3));
    m.p5 = read_int(field(f, 4));
}

void Reading::title_info(std::string_view v) {
    auto f = split_fields(v);
    TitleInfo& t = p_.titleInfo;
    t.title.set(field(f, 0));
    t.company.set(field(f, 1));
    t.designer.set(field(f, 2));
    t.webPage.set(field(f, 3));
    t.email.set(field(f, 4));
    t.requirements.set(field(f, 5));
}

}  // namespace

std::string ReadResult::warning() const {
    std::string w;
    if (ignoredPanoramas > 0)
        w += std::to_string(ignoredPanoramas) + " panoramas beyond the first " + std::to_string(kMaxPanoramas) +
             " were ignored.";
    if (ignoredBackgroundSounds > 0) {
        // Both sentences, when present, are joined with a single space.
        if (!w.empty()) w += ' ';
        w += std::to_string(ignoredBackgroundSounds) + " background sounds beyond the first " +
             std::to_string(kMaxBackgroundSounds) + " were ignored.";
    }
    return w;
}

ProjectReader::ProjectReader(std::filesystem::path projectFolder) : projectFolder_(std::move(projectFolder)) {}

ReadResult ProjectReader::read_text(std::string_view text, TourProject& project) const {
    // The project is cleared first, so nothing from an earlier read survives. Lines are split on
    // LF only: trim_line removes the CR, and a last line without an LF is still read.
    project.clear();
    ReadResult result;
    Reading reading(project, projectFolder_, *this, result);
    while (!text.empty()) {
        auto end = text.find('\n');
        reading.line(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return result;
}

ReadResult ProjectReader::read_file(const std::filesystem::path& file, TourProject& project) const {
    project.clear();
    std::error_code ec;
    // status() with an error_code does not throw; a missing file passes these checks and fails at
    // the open instead.
    auto status = std::filesystem::status(file, ec);
    if (std::filesystem::is_directory(status)) return {"cannot read " + file.string() + ": it is a folder"};
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return {"cannot read " + file.string() + ": not a regular file"};
    // errno is reset so that the message reflects the open and not an earlier call.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return {"cannot read " + file.string() + ": " + (errno ? std::strerror(errno) : "cannot open")};
    std::string text;
    char buffer[1 << 16];
    // read() fails on the short last chunk, but gcount() still holds its bytes, so they are
    // appended. The size check runs after each chunk, so reading stops at most one buffer past the
    // limit.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileSize) return {"cannot read " + file.string() + ": too large for a project file"};
    }
    if (in.bad()) return {"cannot read " + file.string() + ": read error"};
    return read_text(text, project);
}

ReadResult read_project_file(const std::filesystem::path& file, TourProject& project) {
    std::error_code ec;
    // The absolute path gives a real parent folder for a bare file name such as "tour.spi"; if it
    // cannot be made, the given path is used as it is.
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    return ProjectReader(absolute.parent_path()).read_file(file, project);
}

}  // namespace tour::project
