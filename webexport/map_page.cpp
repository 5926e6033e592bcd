/*
 * Generates map.html, a page that loads the map provider's script and creates a map with the zoom
 * and type from the settings. The map is centred on the first panorama, and each panorama gets one
 * placemark. When the address carries pano=i, the page recentres on panorama i. All project text
 * reaches the JavaScript only through js_string, and placemark_text first normalises quotes and
 * line breaks for the balloon texts. Panoramas are numbered from 1, as project.panorama expects.
 */
#include <string>

#include "project/fixed_text.h"
#include "project/number_format.h"
#include "project/stored_path.h"
#include "webexport/markup_escape.h"
#include "webexport/pages.h"

namespace tour::webexport {

namespace {

constexpr std::string_view kEol = "\r\n";

void line(std::string& out, std::string_view s) {
    out += s;
    out += kEol;
}

// Type numbers outside 1 to 4 put an empty type string into the page.
std::string map_type_name(int type) {
    switch (type) {
        case 1: return "yandex#map";
        case 2: return "yandex#satellite";
        case 3: return "yandex#hybrid";
        case 4: return "yandex#satellite";  // the list's "SATELLITE_MAP_TYPE"; an empty type breaks the map
        default: return "";
    }
}

// Double quotes as apostrophes and CR LF as a blank, as the page always had them.
std::string placemark_text(std::string_view text) {
    // Only the pair CR LF becomes one blank. A lone CR or LF passes through here and is escaped
    // later by js_string. For example, a CR LF b " c becomes a b ' c.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += ' ';
            ++i;
        } else {
            out += text[i] == '"' ? '\'' : text[i];
        }
    }
    return out;
}

// Latitude then longitude, each with six decimals, joined by a comma without a blank. The centre
// line of the page writes ", " instead.
std::string coordinates(const project::PanoramaItem& row) {
    return project::format_fixed6(row.latitude) + "," + project::format_fixed6(row.longitude);
}

// Emits a JavaScript helper that finds a query parameter by splitting location.search on "&" and
// then each part on "=". If no part has the name, it returns an empty string.
void get_param(std::string& out) {
    line(out, "         function getParam(sParamName){");
    line(out, "            var Params = location.search.substring(1).split(\"&\");");
    line(out, "            for (var i = 0; i < Params.length; i++){");
    line(out, "                if (Params[i].split(\"=\")[0] == sParamName){");
    line(out, "                    if (Params[i].split(\"=\").length > 1) variable = Params[i].split(\"=\")[1];");
    line(out, "                    return variable;");
    line(out, "                }");
    line(out, "            }");
    line(out, "         return \"\";");
    line(out, "         }");
    line(out, "");
}

// `i` gives each placemark variable a unique name, such as myPlacemark1 or myPlacemark2. The icon
// shows the display name with js_string only. The balloon header and body go through
// placemark_text first, and the info text is trimmed before that.
void placemark(std::string& out, const project::PanoramaItem& row, int i) {
    const std::string name(project::display_name(row.panoramaFile.str()));
    const std::string n = std::to_string(i);
    line(out, "         myPlacemark" + n + " = new ymaps.Placemark([" + coordinates(row) + "], {");
    line(out, "         iconContent: '" + js_string(name) + "',");
    line(out, "         balloonContentHeader: '" + js_string(placemark_text(name)) + "',");
    line(out, "         balloonContentBody: '" + js_string(placemark_text(project::trim_text(row.infoText.str()))) +
                  "',");
    line(out, "         balloonContentFooter: ''");
    line(out, "         }, {");
    line(out, "         preset: 'islands#blueStretchyIcon'");
    line(out, "         });");
    line(out, "         myMap.geoObjects.add(myPlacemark" + n + ");");
    line(out, "");
}

}  // namespace

std::string map_page(const project::TourProject& project, const ExportSettings& s) {
    std::string out;
    line(out, "<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    line(out, "<META http-equiv=Content-Type content=\"text/html; charset=iso-8859-1\">");
    line(out, "<head>");
    line(out, "    <title>Yandex map</title>");
    line(out, "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>");
    line(out, "    <script src=\"" + std::string(kMapApi) + "\" type=\"text/javascript\"></script>");
    line(out, "");
    line(out, "    <script type=\"text/javascript\">");
    line(out, "        ymaps.ready(init);");
    line(out, "");
    get_param(out);
    line(out, "         function init(){");
    line(out, "         var myMap = new ymaps.Map('map', {");
    // With no panoramas the map centres on 0,0. Otherwise panorama 1 gives the centre.
    std::string center = "0.000000, 0.000000";
    if (project.panoramaCount() > 0) {
        const auto& first = project.panorama(1);
        center = project::format_fixed6(first.latitude) + ", " + project::format_fixed6(first.longitude);
    }
    line(out, "         center: [" + center + "],zoom: " + std::to_string(s.map_zoom_number()) + ",type: '" +
                  map_type_name(s.map_type_number()) + "',controls: []");
    line(out, "         });");
    line(out, "");
    line(out, "    myMap.controls");
    line(out, "         .add('zoomControl')");
    line(out, "         .add('typeSelector')");
    line(out, "         .add('zoomControl', { size: 'small', position: { right: 5, top: 75 } })");
    line(out, "         .add('rulerControl');");
    line(out, "");
    for (int i = 1; i <= project.panoramaCount(); ++i) placemark(out, project.panorama(i), i);
    // Emits one test per panorama inside init. Only the test whose number equals the pano
    // parameter moves the centre, so map.html?pano=3 centres on panorama 3.
    for (int i = 1; i <= project.panoramaCount(); ++i) {
        line(out, "                var str = getParam(\"pano\");");
        line(out, "                if (str==\"" + std::to_string(i) + "\") myMap.setCenter([" +
                      coordinates(project.panorama(i)) + "]);");
    }
    // Closes the init function opened before the map was created.
    line(out, "                }");
    line(out, "");
    line(out, "</script>");
    line(out, "</head>");
    line(out, "<body>");
    line(out, "    <div id=\"map\" style=\"width:100%; height:100%\"></div>");
    line(out, "</body>");
    line(out, "</html>");
    return out;
}

}  // namespace tour::webexport
