// ProjectWriter: the model as the lines of a project file.
#include <cstdio>
#include <ctime>

#include "platform/atomic_file.h"
#include "project/number_format.h"
#include "project/project_file.h"

namespace tour::project {

namespace {

// Written above and below the EXE line; the layout test compares both to the same
// semicolon-plus-54-dashes string.
const std::string kRuleLine = ";" + std::string(54, '-');

// Drops only trailing blanks and NULs, so leading blanks stay; an all-blank value becomes empty.
std::string_view trim_trailing(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

// Every CR LF pair of `text` as `mark`.
std::string joined_lines(std::string_view text, std::string_view mark) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a whole CR LF pair is replaced, and the extra ++i skips its LF; a lone CR or LF is
        // copied as is. With mark "@^", "a\r\nb" becomes "a@^b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += mark;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Every line ends in CR LF, the last one included, as the tests' line splitter requires.
class Lines {
public:
    void line(std::string_view text) {
        out_ += text;
        out_ += "\r\n";
    }
    // Gives lines such as "##QL_EXE = FULL"; integer values go through std::to_string with no
    // padding.
    void value(std::string_view key, std::string_view value) {
        out_ += kKeyPrefix;
        out_ += key;
        out_ += " = ";
        line(value);
    }
    void value(std::string_view key, std::int64_t number) { value(key, std::to_string(number)); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Fields joined by "|".
class Fields {
public:
    // Every field but the first gets a bar before it, empty fields too: "a", "" and 2 give "a||2",
    // three fields, which the tests count as bars plus one.
    void add(std::string_view field) {
        if (!first_) out_ += '|';
        first_ = false;
        out_ += field;
    }
    void add(std::int64_t number) { add(std::to_string(number)); }
    const std::string& str() const { return out_; }

private:
    std::string out_;
    bool first_ = true;
};

std::string text_of(std::string_view text) { return std::string(trim_text(text)); }

// The layout test lists this exact key order after EXE, so adding or moving a key changes the
// layout it checks.
void write_project_values(const TourProject& p, Lines& out) {
    out.value("SKN", text_of(p.skinName));
    out.value("CMP", p.panoramasExternal);
    out.value("OFF", p.soundOff);
    // The map is the only project-wide path passed through stored_path; CSK and CIK keep their
    // full text even in LOCAL mode.
    out.value("MAP", stored_path(p.mapImageFile, p.pathMode, PathKind::MapImage));
    out.value("CSK", p.customSkinFile.str());
    out.value("CIK", p.customIconFile.str());
    out.value("N22", text_of(p.firstName));
    out.value("N18", text_of(p.secondName));
    out.value("LDD", p.loadDialogOff);
    out.value("ANG", p.viewAngle);
    out.value("MOD", p.mode);
    out.value("SIZ", p.windowSize);
    out.value("ZOM", p.zoom);
    out.value("SPD", p.speed);
    out.value("VOL", p.volume);
    out.value("ROT", p.autoRotate);
    out.value("COM", p.compassOn);
    out.value("EBC", p.colorScheme);
    out.value("TCL", p.titleColor);
    out.value("OCL", p.objectDialogColor);
    out.value("OJA", p.jpegObjectAutoRun);
    out.value("VAC", p.hotSpotArrowColor);
    out.value("DRV", p.rotateDirection);
    out.value("RLC", p.runLineColor);
    out.value("DOP", p.disableObjectPrint);
    out.value("AVO", p.activeVideoObject);
    out.value("DRL", p.reservedDrl);
    out.value("PRL", p.plasmaRunLine);
    out.value("DAS", p.disableAutostopPlasma);
    out.value("DAR", p.disableAutoturnManual);
    out.value("PCO", p.plasmaHideCursor);
    out.value("TIT", text_of(p.tourTitle));
    out.value("FLS", p.showHotSpots);
}

void write_title_info(const TitleInfo& t, Lines& out) {
    Fields f;
    f.add(trim_trailing(t.title));
    f.add(trim_text(t.company));
    f.add(trim_text(t.designer));
    f.add(trim_text(t.webPage));
    f.add(trim_text(t.email));
    f.add(trim_trailing(t.requirements));
    out.value("WTT", f.str());
}

// Six fields per hot spot slot, then pitch and compass: the layout test's 44 fields are seven
// slots of six plus two. An empty slot still writes five zeros and an empty name, so every slot
// keeps its width.
std::string hot_spot_fields(const PanoramaItem& row) {
    Fields f;
    for (const auto& spot : row.hotSpots) {
        if (spot.empty()) {
            for (int i = 0; i < 5; ++i) f.add(0);
            f.add("");
            continue;
        }
        f.add(spot.column);
        f.add(spot.rowFromBottom);
        f.add(spot.yaw);
        f.add(spot.target);
        f.add(spot.arrow);
        f.add(trim_text(spot.name));
    }
    f.add(format_float7(row.pitch));
    f.add(row.compass);
    return f.str();
}

// Three fields per way of every spot, empty ways included, so the count never depends on content;
// the layout test expects 63.
std::string way_fields(const PanoramaItem& row) {
    Fields f;
    for (const auto& spot : row.hotSpots) {
        for (const auto& way : spot.ways) {
            f.add(trim_text(way.name));
            f.add(way.target);
            f.add(way.yaw);
        }
    }
    return f.str();
}

// Eleven fields; the object kind keeps web links whole in LOCAL mode. Both texts turn CR LF into
// "@^" because a line break would end the OBJ line.
std::string object_fields(const TourObject& o, PathMode mode) {
    Fields f;
    f.add(stored_path(o.file, mode, PathKind::ObjectFile));
    f.add(trim_text(o.name));
    f.add(joined_lines(trim_text(o.text), "@^"));
    f.add(o.markerX);
    f.add(o.markerY);
    f.add(o.x);
    f.add(o.y);
    f.add(o.icon);
    f.add(o.transitionTour);
    f.add(o.transitionPanorama);
    f.add(joined_lines(trim_text(o.longText), "@^"));
    return f.str();
}

std::string movie_point_fields(const MoviePoint& m) {
    Fields f;
    for (std::int32_t v : {m.markerX, m.markerY, m.x, m.y, m.p5}) f.add(v);
    return f.str();
}

// n is 1-based and printed with at least two digits: 1 gives "; 01" and 100 gives "; 100". Each
// panorama repeats this key block in the same order.
void write_panorama(const PanoramaItem& row, int n, PathMode mode, Lines& out) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", n);
    out.line("; " + std::string(number) + " " + std::string(52, '-'));
    out.value("QLF", stored_path(row.panoramaFile, mode, PathKind::Panorama));
    out.value("SND", stored_path(row.soundFile, mode, PathKind::PanoramaSound));
    out.value("YAW", row.initialYaw);
    out.value("LAT", format_fixed6(row.latitude));
    out.value("LNG", format_fixed6(row.longitude));
    // TXT fills its own line, so here CR LF becomes a bar, which the reader turns back into CR LF.
    out.value("TXT", joined_lines(trim_text(row.infoText), "|"));
    out.value("LST", row.mapPoint.value);
    out.value("HOT", hot_spot_fields(row));
    out.line("; AddWays for HotSpot---------<");
    out.value("HSP", way_fields(row));
    out.line("; Objects --------------------<");
    // Every slot is written, empty or not, with its index in the key (OBJ0, OBJ1, ...).
    for (int k = 0; k < kObjectSlots; ++k)
        out.value("OBJ" + std::to_string(k), object_fields(row.objects[static_cast<std::size_t>(k)], mode));
    out.line("; Movie points----------------<");
    for (int k = 0; k < kMoviePointSlots; ++k)
        out.value("MOV" + std::to_string(k), movie_point_fields(row.moviePoints[static_cast<std::size_t>(k)]));
    out.line("; AVI, MPG --------------------<");
    out.value("AVI", stored_path(row.videoFile, mode, PathKind::PanoramaVideo));
}

// tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900, so tm_mon 2 prints as 03.
// The order is month-day-year.
std::string date_line(const std::tm& t) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday,
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return std::string(";QL_KTX virtual tour project ") + stamp;
}

}  // namespace

// Takes the time from the caller, so tests can pass a fixed stamp and compare bytes. Sections come
// in a fixed order: header, EXE, project values, title info, panoramas 1 to panoramaCount(),
// background sounds and the end line.
std::string ProjectWriter::text(const std::tm& localTime) const {
    const TourProject& p = project_;
    // OPTION is read like LOCAL; a project read that way is written LOCAL.
    PathMode mode = p.pathMode == PathMode::Full ? PathMode::Full : PathMode::Local;
    Lines out;
    out.line(date_line(localTime));
    out.line(kRuleLine);
    // The mapped mode also goes to every stored_path call, so the EXE value and the form of the
    // paths agree.
    out.value("EXE", mode == PathMode::Full ? "FULL" : "LOCAL");
    out.line(kRuleLine);
    write_project_values(p, out);
    out.line("; Title info --------------------<");
    write_title_info(p.titleInfo, out);
    out.line("; TOUR ITEMS: " + std::string(68, '*') + "<");
    out.line("; ");
    for (int n = 1; n <= p.panoramaCount(); ++n) write_panorama(p.panorama(n), n, mode, out);
    out.line("; BackGround Sound --------------------<");
    for (const auto& sound : p.backgroundSounds())
        out.value("BSN", stored_path(sound, mode, PathKind::BackgroundSound));
    out.line("-------------------- end of file ----------------------");
    return out.take();
}

std::string ProjectWriter::save(const std::filesystem::path& file) const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // POSIX localtime_r fills the stamp with the current local time.
    localtime_r(&now, &local);
    std::string bytes = text(local);
    platform::AtomicFile out(file);
    // commit runs only after a successful write. An empty string means success; otherwise the
    // message names the file and adds AtomicFile's error.
    if (out.write(bytes) && out.commit()) return {};
    return "cannot save " + file.string() + ": " + out.error();
}

}  // namespace tour::project
