// The two pages of the web export, written line by line with CR LF:
//
// The host page (the HTML file the user names) keeps the classic template
// that embeds the viewer movie in an <object> for one browser family and a
// nested <object> for the others, and puts the HTML5 viewer where the
// template puts its fallback for browsers without the plug-in, so the page
// plays everywhere; it loads viewer.css and viewer.js from the export folder.
//
// map.html shows every panorama as a placemark on the map provider's map
// (API 2.1); "map.html?pano=<i>" centres on panorama i.
//
// The redirect page OBJ/<n>.htm sends the browser on to a web link.
#pragma once
#include <ctime>
#include <string>
#include <string_view>

#include "project/tour_project.h"
#include "webexport/export_settings.h"

namespace tour::webexport {

inline constexpr std::string_view kViewerScript = "viewer.js";
inline constexpr std::string_view kViewerStyle = "viewer.css";

// The page title: the project's tour title, or "Virtual Tour " and the date
// and time of `now`.
std::string page_title(const project::TourProject& project, const std::tm& now);

std::string host_page(const project::TourProject& project, const ExportSettings& settings, const std::tm& now);

std::string map_page(const project::TourProject& project, const ExportSettings& settings);

std::string redirect_page(std::string_view address);

// The map provider's script address.
inline constexpr std::string_view kMapApi = "https://api-maps.yandex.ru/2.1/?load=package.full&lang=en_US";

}  // namespace tour::webexport
