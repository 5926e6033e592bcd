/*
 * Builds an ordered JSON description of a tour project. `project_json` writes the project-wide
 * fields in a fixed order, then the title info and the counts, then one object per panorama from 1
 * to `panoramaCount()`, then the background sound names. Each panorama object is assembled by
 * `panorama_json` from its hot spots (through `hot_spot_json`), objects (through `object_json`)
 * and movie points. Text fields pass through `display_text`. Because `ordered_json` keeps
 * insertion order, the keys come out in the order this code adds them.
 */
#include "builder/project_json.h"

#include "platform/display_text.h"
#include "project/number_format.h"

namespace tour::builder {

namespace {

using nlohmann::ordered_json;
using platform::display_text;

// The switch covers the three path modes. The trailing return gives "FULL" for any value outside
// them, such as an integer cast to `PathMode`.
std::string_view mode_name(project::PathMode mode) {
    switch (mode) {
        case project::PathMode::Full: return "FULL";
        case project::PathMode::Local: return "LOCAL";
        case project::PathMode::Option: return "OPTION";
    }
    return "FULL";
}

// A float as the project file writes it (0.1, not 0.10000000149).
double float7(float value) { return project::read_number(project::format_float7(value)); }

// The spot's fields come first, then a `ways` array with one {name, target, yaw} object per way.
// The array is empty when the spot has no ways.
ordered_json hot_spot_json(const project::HotSpot& spot) {
    ordered_json ways = ordered_json::array();
    for (const auto& way : spot.ways)
        ways.push_back({{"name", display_text(way.name)}, {"target", way.target}, {"yaw", way.yaw}});
    return {{"column", spot.column}, {"rowFromBottom", spot.rowFromBottom}, {"yaw", spot.yaw},
            {"target", spot.target}, {"name", display_text(spot.name)},     {"arrow", spot.arrow},
            {"ways", ways}};
}

// Text fields go through `display_text`. The icon, transition and position numbers are written as
// stored.
ordered_json object_json(const project::TourObject& o) {
    return {{"file", display_text(o.file)},
            {"name", display_text(o.name)},
            {"text", display_text(o.text)},
            {"longText", display_text(o.longText)},
            {"icon", o.icon},
            {"transitionTour", o.transitionTour},
            {"transitionPanorama", o.transitionPanorama},
            {"markerX", o.markerX},
            {"markerY", o.markerY},
            {"x", o.x},
            {"y", o.y}};
}

// `number` is the 1-based position the caller passes in, because the row itself does not carry it.
// `mapPoint` becomes a nested {x, y} object. Each of the three lists becomes an array, which is
// empty when the row has none.
ordered_json panorama_json(const project::PanoramaItem& row, int number) {
    ordered_json hot_spots = ordered_json::array();
    for (const auto& spot : row.hotSpots) hot_spots.push_back(hot_spot_json(spot));
    ordered_json objects = ordered_json::array();
    for (const auto& o : row.objects) objects.push_back(object_json(o));
    ordered_json movie_points = ordered_json::array();
    for (const auto& m : row.moviePoints)
        movie_points.push_back(
            {{"markerX", m.markerX}, {"markerY", m.markerY}, {"x", m.x}, {"y", m.y}, {"p5", m.p5}});
    // Only `pitch` is rounded through `float7`, so 0.1f is printed as 0.1 rather than
    // 0.10000000149.
    return {{"number", number},
            {"panoramaFile", display_text(row.panoramaFile)},
            {"soundFile", display_text(row.soundFile)},
            {"initialYaw", row.initialYaw},
            {"latitude", row.latitude},
            {"longitude", row.longitude},
            {"infoText", display_text(row.infoText)},
            {"mapPoint", {{"x", row.mapPoint.x()}, {"y", row.mapPoint.y()}}},
            {"pitch", float7(row.pitch)},
            {"compass", row.compass},
            {"videoFile", display_text(row.videoFile)},
            {"hotSpots", hot_spots},
            {"objects", objects},
            {"moviePoints", movie_points}};
}

// The six title texts, each passed through `display_text`.
ordered_json title_info_json(const project::TitleInfo& t) {
    return {{"title", display_text(t.title)},     {"company", display_text(t.company)},
            {"designer", display_text(t.designer)}, {"webPage", display_text(t.webPage)},
            {"email", display_text(t.email)},     {"requirements", display_text(t.requirements)}};
}

}  // namespace

// `panoramaCount` and `backgroundSoundCount` are method calls, while `soundCount` is a stored
// field. All three are written next to the arrays they describe.
ordered_json project_json(const project::TourProject& p) {
    ordered_json j;
    j["pathMode"] = mode_name(p.pathMode);
    j["skinName"] = display_text(p.skinName);
    j["customSkinFile"] = display_text(p.customSkinFile);
    j["customIconFile"] = display_text(p.customIconFile);
    j["panoramasExternal"] = p.panoramasExternal;
    j["soundOff"] = p.soundOff;
    j["mapImageFile"] = display_text(p.mapImageFile);
    j["firstName"] = display_text(p.firstName);
    j["secondName"] = display_text(p.secondName);
    j["loadDialogOff"] = p.loadDialogOff;
    j["viewAngle"] = p.viewAngle;
    j["mode"] = p.mode;
    j["windowSize"] = p.windowSize;
    j["zoom"] = p.zoom;
    j["speed"] = p.speed;
    j["volume"] = p.volume;
    j["autoRotate"] = p.autoRotate;
    j["compassOn"] = p.compassOn;
    j["colorScheme"] = p.colorScheme;
    j["titleColor"] = p.titleColor;
    j["objectDialogColor"] = p.objectDialogColor;
    j["jpegObjectAutoRun"] = p.jpegObjectAutoRun;
    j["hotSpotArrowColor"] = p.hotSpotArrowColor;
    j["rotateDirection"] = p.rotateDirection;
    j["runLineColor"] = p.runLineColor;
    j["disableObjectPrint"] = p.disableObjectPrint;
    j["activeVideoObject"] = p.activeVideoObject;
    j["reservedDrl"] = p.reservedDrl;
    j["plasmaRunLine"] = p.plasmaRunLine;
    j["disableAutostopPlasma"] = p.disableAutostopPlasma;
    j["disableAutoturnManual"] = p.disableAutoturnManual;
    j["plasmaHideCursor"] = p.plasmaHideCursor;
    j["tourTitle"] = display_text(p.tourTitle);
    j["showHotSpots"] = p.showHotSpots;
    j["titleInfo"] = title_info_json(p.titleInfo);
    j["panoramaCount"] = p.panoramaCount();
    j["soundCount"] = p.soundCount;
    j["backgroundSoundCount"] = p.backgroundSoundCount();
    ordered_json panoramas = ordered_json::array();
    // `p.panorama(n)` is indexed from 1, so the loop runs 1..count. A project with no panoramas
    // gives an empty array.
    for (int n = 1; n <= p.panoramaCount(); ++n) panoramas.push_back(panorama_json(p.panorama(n), n));
    j["panoramas"] = panoramas;
    ordered_json sounds = ordered_json::array();
    for (const auto& s : p.backgroundSounds()) sounds.push_back(display_text(s));
    j["backgroundSounds"] = sounds;
    return j;
}

}  // namespace tour::builder
