/*
 * Turns what the package reader holds into the player's own structures: tour settings from the
 * options record, a panorama's hot-spot table, object markers, movie points and object slots.
 * panorama_content combines them for the panorama the session loaded last. It points at the
 * session's decoded picture rather than copying it.
 */
#include "player/session/tour_content.h"

#include <cmath>

namespace tour::player {

TourSettings tour_settings(const package::TourOptions& o, int panoramaCount, bool plasma) {
    TourSettings s;
    s.panoramaCount = panoramaCount;
    // SPD holds 3 x the speed item; anything outside 3..15 is read as normal.
    s.spd = o.SPD >= 1 && o.SPD <= 15 ? o.SPD : 3;
    // A ROT of zero or below turns the automatic tour off.
    s.rot = o.ROT > 0 ? o.ROT : platform::kAutoTourOff;
    s.drv = o.DRV;
    s.avo = o.AVO;
    s.dar = o.DAR;
    s.vac = o.VAC;
    s.showHotSpots = o.FLS != 0;
    s.plasma = plasma;
    return s;
}

TourSettings tour_settings(const TourSession& session) {
    return tour_settings(session.package.options(), session.tour.count, session.tour.plasma);
}

HotSpotTable hot_spot_table(const package::HotSpotTable& stored) {
    HotSpotTable t;
    // Copies only as many spots as both tables hold, so a shorter stored table leaves the
    // remaining entries at their defaults.
    for (std::size_t k = 0; k < t.entries.size() && k < stored.spots.size(); ++k) {
        const package::HotSpotRecord& r = stored.spots[k];
        HotSpotEntry& e = t.entries[k];
        e.x = r.column;
        e.rowFromBottom = r.row_from_bottom;
        e.arrivalYaw = r.yaw;
        e.target = r.target;
        e.name = r.name;
        e.arrow = r.arrow;
        for (std::size_t w = 0; w < e.ways.size(); ++w)
            e.ways[w] = {r.ways[w].name, r.ways[w].target, r.ways[w].yaw};
    }
    // A pitch that is no number (NaN or infinite) starts level at 0.
    t.startPitch = std::isfinite(stored.pitch) ? stored.pitch : 0.0f;
    t.compass = stored.compass;
    return t;
}

void add_objects(PanoramaContent& content, const package::ObjectFileContent::Panorama& objects) {
    // Reads slots[j] and movie_points[j] for each marker index, so both stored arrays must hold at
    // least as many entries as content.objects; an empty slot gives a default marker.
    for (std::size_t j = 0; j < content.objects.size(); ++j) {
        const package::ObjectSlotRecord& r = objects.slots[j];
        content.objects[j] = r.empty ? ObjectMarker{}
                                     : ObjectMarker{r.name, r.path, r.icon, r.x, r.y};
        const package::MoviePointRecord& m = objects.movie_points[j];
        content.moviePoints[j] = {m.x, m.y, m.zoom};
    }
}

ObjectSlot object_slot(const package::ObjectSlotRecord& r) {
    if (r.empty) return {};
    return {r.path, r.name, r.text, r.long_text, r.tour, r.panorama};
}

PanoramaContent panorama_content(TourSession& session) {
    PanoramaContent content;
    SourceImage& source = session.view.source;
    content.picture = {source.pixels.data(), source.width, source.height};
    content.hotSpots = hot_spot_table(session.panorama.hotSpots);
    const auto& objects = session.package.objects().panoramas;
    // Panorama numbers are 1-based; number 0 (nothing loaded yet) becomes the largest size_t,
    // fails the check and adds no objects.
    const auto index = static_cast<std::size_t>(session.panorama.number - 1);
    if (index < objects.size()) add_objects(content, objects[index]);
    return content;
}

}  // namespace tour::player
