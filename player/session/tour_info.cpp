#include "player/session/tour_info.h"

#include <algorithm>
#include <sstream>

#include "package/fixed_text.h"
#include "player/session/json_text.h"

namespace tour::player {

namespace {

using package::PackageReader;

bool starts_with(std::span<const std::uint8_t> b, std::string_view s) {
    return b.size() >= s.size() && std::equal(s.begin(), s.end(), b.begin(),
                                              [](char c, std::uint8_t u) { return static_cast<std::uint8_t>(c) == u; });
}

std::string text_of(std::span<const char> field) { return json_string(package::trimmed_text(field)); }

class JsonObject {
public:
    explicit JsonObject(std::ostringstream& out) : out_(out) { out_ << '{'; }
    ~JsonObject() { out_ << '}'; }
    std::ostringstream& key(std::string_view name) {
        out_ << (first_ ? "" : ",") << json_string(name) << ':';
        first_ = false;
        return out_;
    }

private:
    std::ostringstream& out_;
    bool first_ = true;
};

void write_options(std::ostringstream& out, const package::TourOptions& o) {
    JsonObject obj(out);
    obj.key("N22") << text_of(o.N22);
    obj.key("N18") << text_of(o.N18);
    for (auto [name, value] : {std::pair{"MOD", o.MOD}, {"SIZ", o.SIZ}, {"ZOM", o.ZOM}, {"SPD", o.SPD},
                               {"FLS", o.FLS}, {"ROT", o.ROT}})
        obj.key(name) << value;
    obj.key("WTT") << '[';
    std::size_t at = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        out << (i ? "," : "") << text_of(std::span(o.WTT + at, package::kTitleInfoWidths[i]));
        at += package::kTitleInfoWidths[i];
    }
    out << ']';
    obj.key("TIT") << text_of(o.TIT);
    obj.key("N") << o.panorama_count;
    obj.key("soundMode") << o.sound_mode;
    obj.key("ANG") << json_number(o.ANG);
    for (auto [name, value] :
         {std::pair{"VOL", o.VOL}, {"LDD", o.LDD}, {"COM", o.COM}, {"EBC", o.EBC},
          {"aboutDisabled", o.about_disabled}, {"CMP", o.CMP}, {"TCL", o.TCL}, {"VAC", o.VAC},
          {"DOP", o.DOP}, {"DRL", o.DRL}, {"PRL", o.PRL}, {"PCO", o.PCO}, {"DRV", o.DRV},
          {"RLC", o.RLC}, {"AVO", o.AVO}, {"DAR", o.DAR}, {"DAS", o.DAS}, {"OCL", o.OCL},
          {"OJA", o.OJA}})
        obj.key(name) << value;
}

void write_sound(std::ostringstream& out, std::span<const std::uint8_t> payload) {
    JsonObject obj(out);
    const std::string kind = sound_kind(payload);
    obj.key("kind") << json_string(kind);
    obj.key("size") << payload.size();
    if (kind == "path") obj.key("path") << json_string(package::trimmed_text(payload));
}

void write_hot_spots(std::ostringstream& out, const package::HotSpotTable& table) {
    out << '[';
    bool first = true;
    for (const auto& spot : table.spots) {
        if (spot.column == 0) continue;  // an empty slot
        out << (first ? "" : ",");
        first = false;
        JsonObject obj(out);
        obj.key("x") << spot.column;
        obj.key("y") << spot.row_from_bottom;
        obj.key("yaw") << spot.yaw;
        obj.key("target") << spot.target;
        obj.key("name") << json_string(spot.name);
        obj.key("arrow") << spot.arrow;
        obj.key("ways") << '[';
        bool firstWay = true;
        for (const auto& way : spot.ways) {
            if (way.target == 0 && way.name.empty()) continue;
            out << (firstWay ? "" : ",");
            firstWay = false;
            JsonObject w(out);
            w.key("name") << json_string(way.name);
            w.key("target") << way.target;
            w.key("yaw") << way.yaw;
        }
        out << ']';
    }
    out << ']';
}

void write_panorama(std::ostringstream& out, const PackageReader& tour, std::size_t p) {
    JsonObject obj(out);
    const package::ListEntry entry = tour.list_entry(p);
    const package::HotSpotTable table = tour.hot_spots(p);
    obj.key("number") << p;
    obj.key("name") << json_string(entry.name);
    obj.key("mapX") << entry.x;
    obj.key("mapY") << entry.y;
    obj.key("startYaw") << tour.start_yaw(p);
    obj.key("startPitch") << json_number(table.pitch);
    obj.key("text") << json_string(tour.text(p));
    obj.key("pictureSize") << tour.picture(p).size();
    obj.key("hotSpots");
    write_hot_spots(out, table);
    obj.key("sound");
    write_sound(out, tour.sound(p));
    obj.key("movie") << json_string(tour.movie(p));
}

void write_objects(std::ostringstream& out, const PackageReader& tour) {
    out << '[';
    bool first = true;
    const auto& panoramas = tour.objects().panoramas;
    for (std::size_t p = 0; p < panoramas.size(); ++p)
        for (std::size_t j = 0; j < panoramas[p].slots.size(); ++j) {
            const auto& slot = panoramas[p].slots[j];
            if (slot.empty) continue;
            out << (first ? "" : ",");
            first = false;
            JsonObject obj(out);
            obj.key("panorama") << p + 1;
            obj.key("slot") << j;
            obj.key("name") << json_string(slot.name);
            obj.key("path") << json_string(slot.path);
            obj.key("x") << slot.x;
            obj.key("y") << slot.y;
            obj.key("icon") << slot.icon;
            obj.key("linkedTour") << slot.tour;
            obj.key("linkedPanorama") << slot.panorama;
            obj.key("pictureSize") << panoramas[p].pictures[j].size();
        }
    out << ']';
}

void write_movie_points(std::ostringstream& out, const PackageReader& tour) {
    out << '[';
    bool first = true;
    const auto& panoramas = tour.objects().panoramas;
    for (std::size_t p = 0; p < panoramas.size(); ++p)
        for (std::size_t j = 0; j < panoramas[p].movie_points.size(); ++j) {
            const auto& point = panoramas[p].movie_points[j];
            if (point.x == 0 && point.y == 0 && point.zoom == 0) continue;
            out << (first ? "" : ",");
            first = false;
            JsonObject obj(out);
            obj.key("panorama") << p + 1;
            obj.key("slot") << j;
            obj.key("x") << point.x;
            obj.key("y") << point.y;
            obj.key("zoom") << point.zoom;
        }
    out << ']';
}

}  // namespace

std::string sound_kind(std::span<const std::uint8_t> b) {
    if (b.empty() || (b.size() == 4 && starts_with(b, "RIFF"))) return "none";
    if (starts_with(b, "RIFF")) return "wave";
    if (starts_with(b, "MThd")) return "midi";
    if (starts_with(b, "ID3") || (b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0)) return "mp3";
    const bool text = b.size() <= 1024 && std::all_of(b.begin(), b.end(), [](std::uint8_t c) {
        return c >= 0x20 || c == 0;
    });
    return text ? "path" : "data";
}

std::string tour_info_json(const PackageReader& tour) {
    std::ostringstream out;
    {
        JsonObject obj(out);
        obj.key("options");
        write_options(out, tour.options());
        obj.key("N") << tour.panorama_count();
        obj.key("panoramas") << '[';
        for (std::size_t p = 1; p <= tour.panorama_count(); ++p) {
            if (p > 1) out << ',';
            write_panorama(out, tour, p);
        }
        out << ']';
        obj.key("backgroundSounds") << '[';
        bool first = true;
        for (auto payload : tour.background_sounds()) {
            out << (first ? "" : ",");
            first = false;
            write_sound(out, payload);
        }
        out << ']';
        obj.key("hasObjectFile") << (tour.has_object_file() ? "true" : "false");
        obj.key("objects");
        write_objects(out, tour);
        obj.key("moviePoints");
        write_movie_points(out, tour);
        obj.key("skinSize") << tour.skin().size();
        obj.key("mapSize") << tour.map().size();
        obj.key("iconSize") << tour.icon().size();
    }
    out << '\n';
    return out.str();
}

}  // namespace tour::player
