/*
 * Builds the text of config.xml and images.xml in memory for the web viewer. Lines collects the
 * output, and each line is closed with CR LF through end or line. config_xml writes the tour-wide
 * main block, then one frame per entry of the plan's panoramas. Each frame holds its hot spots,
 * objects and movie points, in that order. Decimal numbers go through std::to_chars, so the
 * process locale does not change them.
 */
#include "webexport/tour_xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "project/fixed_text.h"
#include "project/number_format.h"
#include "project/tour_project.h"
#include "webexport/markup_escape.h"

namespace tour::webexport {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kEol = "\r\n";

// Append-only text buffer: the two operator<< overloads add text or a whole number with no line
// end, so a caller chains pieces and closes the line with end().
class Lines {
public:
    Lines& operator<<(std::string_view s) {
        text_ += s;
        return *this;
    }
    Lines& operator<<(long long v) {
        text_ += std::to_string(v);
        return *this;
    }
    void end() { text_ += kEol; }
    void line(std::string_view s) {
        text_ += s;
        end();
    }
    // Moves the text out, so the buffer is left in a moved-from state and is not meant to be used
    // afterwards.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// Lowercase words the viewer reads as booleans.
std::string_view flag(bool on) { return on ? "true" : "false"; }

// INFO: the trimmed info text, double quotes as apostrophes and CR LF as a blank.
std::string info_text(std::string_view text) {
    std::string out;
    const std::string_view t = project::trim_text(text);
    // Only a CR directly followed by LF becomes one blank; a lone CR or LF is copied as it is,
    // e.g. "a\r\nb" gives "a b" but "a\rb" keeps the CR.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            out += ' ';
            ++i;
        } else {
            out += t[i] == '"' ? '\'' : t[i];
        }
    }
    return out;
}

// Always writes the requested number of decimals, e.g. fixed(2.5, 2) gives "2.50".
std::string fixed(double value, int decimals) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

void main_block(Lines& out, const ConfigInput& in) {
    const auto& p = in.project;
    // A company or web page that is blank after trimming falls back to the maker's name and
    // address below.
    const std::string company(project::trim_text(p.titleInfo.company.str()));
    const std::string url(project::trim_text(p.titleInfo.webPage.str()));
    out.line("<main>");
    out.line("<fullscreen>true</fullscreen>");
    out.line("<preload>preload.jpg</preload>");
    (out << "<quality>" << in.settings.segments() << "</quality>").end();
    (out << "<v_limit>" << p.viewAngle << "</v_limit>").end();
    (out << "<compass>" << flag(p.compassOn != 0) << "</compass>").end();
    (out << "<bgsound>" << static_cast<long long>(in.plan.background_sounds.size()) << "</bgsound>").end();
    out.line("<autotour>1</autotour>");
    (out << "<pause>" << pause_milliseconds(p.autoRotate) << "</pause>").end();
    // Tied to the same condition as the copy of plan.jpg, so the element never points at a file
    // the export did not write.
    if (in.plan_written) out.line("<plan>plan.jpg</plan>");
    (out << "<company>" << xml_text(company.empty() ? kMakerName : company) << "</company>").end();
    (out << "<url>" << xml_text(url.empty() ? kMakerAddress : url) << "</url>").end();
    (out << "<arrowcolor>" << p.hotSpotArrowColor << "</arrowcolor>").end();
    (out << "<controls>" << flag(in.settings.internalControl == 1) << "</controls>").end();
    (out << "<controlsbtn>" << flag(in.settings.flashControls == 1) << "</controlsbtn>").end();
    (out << "<smooth>" << flag(in.settings.smooth == 1) << "</smooth>").end();
    (out << "<yandex_map>" << flag(in.settings.map == 1) << "</yandex_map>").end();
    (out << "<yandex_zoom>" << in.settings.map_zoom_number() << "</yandex_zoom>").end();
    (out << "<yandex_type>" << in.settings.map_type_number() << "</yandex_type>").end();
    // Speed 2 gives 5.0 / 2 = "2.5" and a speed of 9 counts as 5, giving "1.0"; a volume of 1700
    // is written as "1.7".
    const int speed = std::clamp(p.speed, 1, 5);  // the divisor is never 0
    (out << "<speed>" << format_one_decimal(5.0 / speed) << "</speed>").end();
    (out << "<volume>" << format_one_decimal(p.volume / 1000.0) << "</volume>").end();
    (out << "<thumb>" << flag(in.thumbnails) << "</thumb>").end();
    out.line("</main>");
}

// Writes the hotspot element even when no hot spot qualifies, so every frame has one.
void hot_spots(Lines& out, const project::PanoramaItem& row, int panorama_count) {
    out.line("       <hotspot>");
    for (const auto& h : row.hotSpots) {
        // A target outside the tour would lead to a panorama that is not there.
        if (h.target <= 0 || h.target > panorama_count) continue;
        // The stored position is shifted by fixed offsets: column 500 and rowFromBottom 200 give
        // x="430" y="230".
        out.line("           <point>");
        (out << "               <placement x=\"" << static_cast<long long>(h.column) - 70 << "\" y=\""
             << static_cast<long long>(h.rowFromBottom) + 30 << "\" z=\"0\" />").end();
        (out << "               <rotation pitch=\"0\" yaw=\"" << h.yaw << "\" roll=\"0\" />").end();
        (out << "               <action goto=\"pano" << h.target << "\" />").end();
        out.line("           </point>");
    }
    out.line("       </hotspot>");
}

void objects(Lines& out, const PanoramaEntry& pano) {
    out.line("       <objspot>");
    for (const auto& o : pano.objects) {
        // The vertical position is measured from the middle of the panorama: width 4000 and o.y
        // 300 give round(2000 - 300 - 5) = 1695; x is o.x minus 35.
        const long long y = std::llround(pano.width / 2.0 - o.y - 5);
        out.line("           <point>");
        (out << "               <placement x=\"" << static_cast<long long>(o.x) - 35 << "\" y=\"" << y
             << "\" z=\"0\" />").end();
        (out << "               <action objtitle=\"" << xml_attribute(o.title) << "\" url=\""
             << xml_attribute(o.file) << "\"/>").end();
        out.line("           </point>");
    }
    out.line("       </objspot>");
}

void movie_points(Lines& out, const project::PanoramaItem& row, const PanoramaEntry& pano) {
    out.line("       <movies>");
    for (const auto& m : row.moviePoints) {
        // A point left at 0,0 counts as unset and is skipped.
        if (m.x == 0 && m.y == 0) continue;
        // Degrees from this panorama's own size, so that panoramas of
        // different sizes each get their points right.
        const double w = pano.width > 0 ? pano.width : 1, h = pano.height > 0 ? pano.height : 1;
        // With width 4000, x 1000 gives 1000 * 0.09 - 180 = "-90"; with height 2000, y 500 gives
        // 500 * 0.09 - 90 = "-45". A zero size is treated as 1 so the division stays defined.
        out.line("           <point>");
        (out << "               <placement x=\"" << format_degrees(m.x * (360.0 / w) - 180) << "\" y=\""
             << format_degrees(m.y * (180.0 / h) - 90) << "\" z=\"" << m.p5 << "\" />").end();
        out.line("           </point>");
    }
    out.line("       </movies>");
}

void frame(Lines& out, const ConfigInput& in, const PanoramaEntry& pano) {
    // The project row is looked up by the panorama's number, and the same number names the frame
    // id and its Panoramas/pano<i> folder.
    const auto& row = in.project.panorama(pano.number);
    const auto i = std::to_string(pano.number);
    (out << "   <frame id=\"pano" << i << "\" title=\"" << xml_attribute(pano.name) << "\" comment=\""
         << xml_attribute(info_text(row.infoText.str())) << "\" compass=\"" << row.compass << "\" yandex_lat=\""
         << project::format_fixed6(row.latitude) << "\" yandex_lng=\"" << project::format_fixed6(row.longitude)
         << "\" pano_x=\"" << pano.width << "\" pano_y=\"" << pano.height << "\">").end();
    // A map point is written only when both coordinates are positive.
    if (row.mapPoint.x() > 0 && row.mapPoint.y() > 0)
        (out << "   <map x=\"" << row.mapPoint.x() << "\" y=\"" << row.mapPoint.y() << "\"/>").end();
    (out << "   <start x=\"" << row.initialYaw << "\" y=\"" << project::format_float7(row.pitch) << "\" />").end();
    (out << "   <zoom min=\"40\" max=\"110\" start=\"" << zoom_start(in.project.zoom) << "\" />").end();
    // These paths are fixed by number, so they must match the files the export writes under
    // Panoramas/pano<i>.
    out.line("       <cubic>");
    (out << "           <front>Panoramas/pano" << i << "/front.jpg</front>").end();
    (out << "           <preload>Panoramas/pano" << i << "/preload.jpg</preload>").end();
    (out << "           <wav>Panoramas/pano" << i << "/sound.wav</wav>").end();
    out.line("       </cubic>");
    // The hot spot filter uses the project's panorama count as the upper bound of valid targets.
    hot_spots(out, row, in.project.panoramaCount());
    objects(out, pano);
    movie_points(out, row, pano);
    out.line("   </frame>");
}

}  // namespace

std::string format_one_decimal(double value) { return fixed(value, 1); }

std::string format_degrees(double value) {
    // Two decimals and then trailing zeros stripped: 12.50 becomes "12.5", -180.00 becomes "-180",
    // and a value rounding to -0.00 ends as "-0", which is returned as "0".
    std::string s = fixed(value, 2);
    while (s.back() == '0') s.pop_back();
    // The loop stops at the point at the latest, since fixed output with two decimals always has
    // one.
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

long long pause_milliseconds(int auto_rotate) {
    // Multiplies in long long, so a large seconds value does not overflow int.
    return project::auto_tour_seconds(auto_rotate) * 1000LL;
}

int zoom_start(int zoom) {
    // Zoom levels 1 and 2 share the smallest view, 40; any value outside 1..6 gives 100.
    switch (zoom) {
        case 1:
        case 2: return 40;
        case 3: return 60;
        case 4: return 80;
        case 5: return 100;
        case 6: return 120;
        default: return 100;
    }
}

std::string config_xml(const ConfigInput& in) {
    Lines out;
    out << kBom;
    out.line(R"(<?xml version="1.0" encoding="utf-8"?>)");
    out.line("<config>");
    main_block(out, in);
    // Frames follow the plan's panoramas, not the project's panorama count.
    for (const auto& pano : in.plan.panoramas) frame(out, in, pano);
    out.line("</config>");
    return out.take();
}

std::string thumbnail_name(int panorama) {
    char buf[32];
    // %03d pads to at least three digits: 7 gives "Thumb/007.jpg", 1000 gives "Thumb/1000.jpg".
    std::snprintf(buf, sizeof buf, "Thumb/%03d.jpg", panorama);
    return buf;
}

std::string images_xml(int panorama_count) {
    Lines out;
    out << kBom;
    out.line(R"(<?xml version="1.0" encoding="utf-8"?>)");
    out.line("<images>");
    // Numbers run from 1 to the count; a count of zero or less gives an empty images element.
    for (int i = 1; i <= panorama_count; ++i) (out << "<image src='" << thumbnail_name(i) << "'/>").end();
    out.line("</images>");
    return out.take();
}

}  // namespace tour::webexport
