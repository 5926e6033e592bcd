// Scripts that let the exported tour play when its page is opened straight
// from the disk (file://), where browsers refuse to read config.xml with a
// request and refuse pictures from files as WebGL textures. Each script
// hands its content to the viewer through a global function:
//
//   tour_data.js                      tourData("<config.xml>", "<images.xml>")
//   Panoramas/pano<i>/front.js        tourPicture("Panoramas/pano<i>/front.jpg", "data:image/jpeg;base64,...")
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tour::webexport {

inline constexpr std::string_view kTourDataScript = "tour_data.js";

std::string base64(std::span<const std::uint8_t> bytes);

std::string tour_data_script(std::string_view config_xml, std::string_view images_xml);

// `name` is the picture's path in the export ("Panoramas/pano1/front.jpg").
std::string picture_script(std::string_view name, std::span<const std::uint8_t> jpeg);

}  // namespace tour::webexport
