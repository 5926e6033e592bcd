/*
 * Builds the JSON description of a compiled tour from a package reader: the options under their
 * stored names, each panorama with its list entry, start view, text, hot spots, sound and movie,
 * then background sounds, every non-empty object slot and movie point, and the sizes of the skin,
 * map and icon pictures. ordered_json keeps keys in the order they are written, so the output
 * follows the order of these functions. Stored texts pass through display_text, and sound payloads
 * are classified by sound_kind.
 */
#include "player/session/tour_info.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "package/fixed_text.h"
#include "platform/display_text.h"
#include "player/session/info_windows.h"

namespace tour::player {

namespace {

using nlohmann::ordered_json;
using package::PackageReader;

// Compares the leading bytes of b with s byte by byte; a buffer shorter than s never matches.
bool starts_with(std::span<const std::uint8_t> b, std::string_view s) {
    return b.size() >= s.size() && std::equal(s.begin(), s.end(), b.begin(),
                                              [](char c, std::uint8_t u) { return static_cast<std::uint8_t>(c) == u; });
}

// A text of the tour: UTF-8 as it is, older bytes read as Windows-1252.
std::string text(std::string_view raw) { return platform::display_text(raw); }
std::string text_of(std::span<const char> field) { return text(package::trimmed_text(field)); }

// A float as the shortest decimal that reads back as the same float ("90",
// "-7.5", "0.1"); a value that is no number is null.
ordered_json number(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Whole values below 1e15 in magnitude print as integers, so 90.0f gives 90 and not 90.0.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return static_cast<std::int64_t>(value);
    char digits[32];
    // to_chars without a precision writes the shortest digits that read back as the same float,
    // e.g. 0.1f gives "0.1". Parsing them as a double keeps the JSON from printing the float's
    // full double expansion, 0.10000000149011612.
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    double shortest = 0;
    std::from_chars(digits, end, shortest);
    return shortest;
}

ordered_json options_json(const package::TourOptions& o) {
    ordered_json j;
    j["N22"] = text_of(o.N22);
    j["N18"] = text_of(o.N18);
    for (auto [name, value] : {std::pair{"MOD", o.MOD}, {"SIZ", o.SIZ}, {"ZOM", o.ZOM}, {"SPD", o.SPD},
                               {"FLS", o.FLS}, {"ROT", o.ROT}})
        j[name] = value;
    ordered_json wtt = ordered_json::array();
    for (const std::string& field : title_info_texts(o.WTT)) wtt.push_back(field);
    j["WTT"] = std::move(wtt);
    j["TIT"] = text_of(o.TIT);
    j["N"] = o.panorama_count;
    j["soundMode"] = o.sound_mode;
    j["ANG"] = number(o.ANG);
    for (auto [name, value] :
         {std::pair{"VOL", o.VOL}, {"LDD", o.LDD}, {"COM", o.COM}, {"EBC", o.EBC},
          {"aboutDisabled", o.about_disabled}, {"CMP", o.CMP}, {"TCL", o.TCL}, {"VAC", o.VAC},
          {"DOP", o.DOP}, {"DRL", o.DRL}, {"PRL", o.PRL}, {"PCO", o.PCO}, {"DRV", o.DRV},
          {"RLC", o.RLC}, {"AVO", o.AVO}, {"DAR", o.DAR}, {"DAS", o.DAS}, {"OCL", o.OCL},
          {"OJA", o.OJA}})
        j[name] = value;
    return j;
}

ordered_json sound_json(std::span<const std::uint8_t> payload) {
    ordered_json j;
    const std::string kind = sound_kind(payload);
    j["kind"] = kind;
    j["size"] = payload.size();
    if (kind == "path") j["path"] = text(package::trimmed_text(payload));
    return j;
}

ordered_json hot_spots_json(const package::HotSpotTable& table) {
    ordered_json spots = ordered_json::array();
    for (const auto& spot : table.spots) {
        if (spot.column == 0) continue;  // an empty slot
        ordered_json ways = ordered_json::array();
        for (const auto& way : spot.ways) {
            // A way with neither a target nor a name is unused and left out.
            if (way.target == 0 && way.name.empty()) continue;
            ways.push_back({{"name", text(way.name)}, {"target", way.target}, {"yaw", way.yaw}});
        }
        spots.push_back({{"x", spot.column}, {"y", spot.row_from_bottom}, {"yaw", spot.yaw},
                         {"target", spot.target}, {"name", text(spot.name)}, {"arrow", spot.arrow},
                         {"ways", std::move(ways)}});
    }
    return spots;
}

ordered_json panorama_json(const PackageReader& tour, std::size_t p) {
    const package::ListEntry entry = tour.list_entry(p);
    const package::HotSpotTable table = tour.hot_spots(p);
    ordered_json j;
    // p is the 1-based number that the reader's accessors take.
    j["number"] = p;
    j["name"] = text(entry.name);
    j["mapX"] = entry.x;
    j["mapY"] = entry.y;
    j["startYaw"] = tour.start_yaw(p);
    j["startPitch"] = number(table.pitch);
    j["text"] = text(tour.text(p));
    j["pictureSize"] = tour.picture(p).size();
    j["hotSpots"] = hot_spots_json(table);
    j["sound"] = sound_json(tour.sound(p));
    j["movie"] = text(tour.movie(p));
    return j;
}

ordered_json objects_json(const PackageReader& tour) {
    ordered_json objects = ordered_json::array();
    const auto& panoramas = tour.objects().panoramas;
    for (std::size_t p = 0; p < panoramas.size(); ++p)
        for (std::size_t k = 0; k < panoramas[p].slots.size(); ++k) {
            const auto& slot = panoramas[p].slots[k];
            if (slot.empty) continue;
            ordered_json j;
            // Panoramas are numbered from 1 here, while slot k stays 0-based, as in
            // movie_points_json.
            j["panorama"] = p + 1;
            j["slot"] = k;
            j["name"] = text(slot.name);
            j["path"] = text(slot.path);
            j["x"] = slot.x;
            j["y"] = slot.y;
            j["icon"] = slot.icon;
            j["linkedTour"] = slot.tour;
            j["linkedPanorama"] = slot.panorama;
            // pictures is indexed by the same slot index as slots.
            j["pictureSize"] = panoramas[p].pictures[k].size();
            objects.push_back(std::move(j));
        }
    return objects;
}

ordered_json movie_points_json(const PackageReader& tour) {
    ordered_json points = ordered_json::array();
    const auto& panoramas = tour.objects().panoramas;
    for (std::size_t p = 0; p < panoramas.size(); ++p)
        for (std::size_t k = 0; k < panoramas[p].movie_points.size(); ++k) {
            const auto& point = panoramas[p].movie_points[k];
            // A point with x, y and zoom all zero counts as unset.
            if (point.x == 0 && point.y == 0 && point.zoom == 0) continue;
            points.push_back({{"panorama", p + 1}, {"slot", k}, {"x", point.x}, {"y", point.y},
                              {"zoom", point.zoom}});
        }
    return points;
}

}  // namespace

std::string sound_kind(std::span<const std::uint8_t> b) {
    // A payload of only the four bytes RIFF counts as none; any longer RIFF payload is a wave.
    if (b.empty() || (b.size() == 4 && starts_with(b, "RIFF"))) return "none";
    if (starts_with(b, "RIFF")) return "wave";
    if (starts_with(b, "MThd")) return "midi";
    // An MP3 begins with an ID3 tag or with a frame sync: byte 0xFF followed by a byte whose top
    // three bits are set.
    if (starts_with(b, "ID3") || (b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0)) return "mp3";
    // Up to 1,024 bytes with no control character other than zero are taken as a file path. Bytes
    // 0x80 and above pass, so UTF-8 and Windows-1252 names count as text. A 2,000-byte payload of
    // letters is data.
    const bool text = b.size() <= 1024 && std::all_of(b.begin(), b.end(), [](std::uint8_t c) {
        return c >= 0x20 || c == 0;
    });
    return text ? "path" : "data";
}

std::string tour_info_json(const PackageReader& tour) {
    ordered_json j;
    j["options"] = options_json(tour.options());
    j["N"] = tour.panorama_count();
    j["panoramas"] = ordered_json::array();
    // Panoramas are listed from 1 to the reader's count, in order.
    for (std::size_t p = 1; p <= tour.panorama_count(); ++p) j["panoramas"].push_back(panorama_json(tour, p));
    j["backgroundSounds"] = ordered_json::array();
    for (auto payload : tour.background_sounds()) j["backgroundSounds"].push_back(sound_json(payload));
    j["hasObjectFile"] = tour.has_object_file();
    j["objects"] = objects_json(tour);
    j["moviePoints"] = movie_points_json(tour);
    j["skinSize"] = tour.skin().size();
    j["mapSize"] = tour.map().size();
    j["iconSize"] = tour.icon().size();
    // dump() without indentation gives one compact line; the newline ends it.
    return j.dump() + '\n';
}

}  // namespace tour::player
