// config.xml and images.xml, the two files the web viewer reads. Both start
// with the UTF-8 byte-order mark and end every line with CR LF.
//
// config.xml:
//   <?xml version="1.0" encoding="utf-8"?>
//   <config>
//   <main>
//   <fullscreen>true</fullscreen> ... <thumb>false</thumb>     tour-wide values
//   </main>
//      <frame id="pano1" title=".." comment=".." compass="0" yandex_lat=".." yandex_lng=".." pano_x="W" pano_y="H">
//      <map x="MX" y="MY"/>                                     only when both > 0
//      <start x="YAW" y="PITCH" />
//      <zoom min="40" max="110" start="100" />
//          <cubic> <front> <preload> <wav> </cubic>
//          <hotspot> <point> <placement/> <rotation/> <action goto/> </point> </hotspot>
//          <objspot> <point> <placement/> <action objtitle url/> </point> </objspot>
//          <movies> <point> <placement x="deg" y="deg" z="p5"/> </point> </movies>
//      </frame>
//   </config>
//
// Every value is escaped for where it stands.
#pragma once
#include <string>
#include <string_view>

#include "project/tour_project.h"
#include "webexport/export_plan.h"
#include "webexport/export_settings.h"

namespace tour::webexport {

struct ConfigInput {
    const project::TourProject& project;
    const ExportPlan& plan;      // panoramas with their sizes and objects
    ExportSettings settings;
    bool thumbnails = false;     // the effective thumbnails option
    bool plan_written = false;   // plan.jpg is part of the export
};

std::string config_xml(const ConfigInput& input);

// images.xml: one <image src='Thumb/<iii>.jpg'/> line per panorama.
std::string images_xml(int panorama_count);

// "Thumb/001.jpg" for panorama 1.
std::string thumbnail_name(int panorama);

// The number formats of config.xml, independent of the process locale.
std::string format_one_decimal(double value);  // "0.0": 2.5, 1.7
std::string format_degrees(double value);      // "###.##": -180, 12.5, 0.25
// The automatic tour's seconds of the project's autoRotate, times 1000.
long long pause_milliseconds(int auto_rotate);
// The start field of view of the project's zoom (1..6).
int zoom_start(int zoom);

// The maker's address, used when the project names none.
inline constexpr std::string_view kMakerAddress = "https://velmora.example/";
inline constexpr std::string_view kMakerName = "Velmora";

}  // namespace tour::webexport
