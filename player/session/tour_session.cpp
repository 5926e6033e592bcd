/*
 * Reads a tour package into a TourSession and moves the session between panoramas. Both read entry
 * points reset the tour data, open the package and pass the result to finish_read, which checks
 * for the trailing options record before it fills the tour-wide data. Each panorama change then
 * goes through GoToPanorama, which clamps the number and calls LoadPanorama. LoadPanorama takes
 * the picture from the decode-ahead worker when there is one, else from the session's decoder.
 */
#include "player/session/tour_session.h"

#include <algorithm>
#include <cmath>

#include "package/companion_files.h"
#include "package/fixed_text.h"
#include "player/session/panorama_decoder.h"
#include "platform/tour_limits.h"
#include "platform/utf8.h"

namespace tour::player {

namespace {

// Plasma and screen-saver tours show the full-size window with flags of
// their own.
void apply_window_mode(TourData& tour, std::int32_t siz) {
    namespace mode = platform::window_mode;
    // A SIZ below kStandard is read as kStandard. Both flags are cleared first, so a second read
    // does not keep the flags of an earlier tour.
    tour.windowMode = std::max(siz, mode::kStandard);
    tour.plasma = tour.screenSaver = false;
    if (tour.windowMode == mode::kPlasma) {
        tour.windowMode = mode::kFullSize;
        tour.plasma = true;
    } else if (tour.windowMode == mode::kScreenSaver) {
        tour.windowMode = mode::kFullSize;
        tour.plasma = tour.screenSaver = true;
    }
}

// The tour-wide part of reading, once the package is open.
void read_tour_data(TourSession& s) {
    const package::TourOptions& o = s.package.options();
    TourData& tour = s.tour;
    tour.titleInfo.assign(o.WTT, sizeof o.WTT);
    std::string title = " ";
    title += package::trimmed_text(std::span(o.TIT));
    tour.title = std::string(platform::cut_utf8(title, 80));
    apply_window_mode(tour, o.SIZ);
    tour.count = static_cast<std::int32_t>(s.package.panorama_count());
    tour.panoramas.clear();
    // panoramas[i] holds the list entry of panorama i + 1.
    for (std::int32_t p = 1; p <= tour.count; ++p)
        tour.panoramas.push_back(s.package.list_entry(static_cast<std::size_t>(p)));
    if (!s.package.has_object_file()) tour.objectFile.clear();
}

// The options record must follow its own marker at the very end: a file
// without it (a bare player, a cut-off download) holds no tour, whatever
// its last 3216 bytes are.
bool ends_with_options(const package::PackageIndex& index) {
    const std::size_t markers = index.marker_count(package::Block::NAM);
    // The piece after the last NAM marker must be exactly one options record long; a file with no
    // NAM marker fails at once.
    return markers > 0 && index.piece(package::Block::NAM, markers + 1).size() == package::kTourOptionsSize;
}

PackageRead finish_read(TourSession& s, std::string reason) {
    if (reason.empty() && !ends_with_options(s.package.index()))
        reason = "the options record at the end of the tour is missing";
    if (reason.empty()) {
        read_tour_data(s);
        return {};
    }
    // options() is consulted only when the record is there; CMP 1 then turns any failure into the
    // external panorama file error.
    if (ends_with_options(s.package.index()) && s.package.options().CMP == 1)
        return {PackageRead::Outcome::kExternalFile, kExternalFileError};
    return {PackageRead::Outcome::kNoTour, std::move(reason)};
}

std::vector<std::string> background_sound_list(const package::PackageReader& package) {
    std::vector<std::string> list;
    for (auto payload : package.background_sounds()) list.push_back(package::trimmed_text(payload));
    return list;
}

}  // namespace

PackageRead ReadPackage(TourSession& s, const std::filesystem::path& program) {
    s.tour = TourData{};
    // The companion paths come from the program path before opening; read_package_bytes leaves
    // them empty.
    s.tour.objectFile = package::companion_path(program, package::kObjectFileExtension);
    s.tour.panoramaFile = package::companion_path(program, package::kPanoramaFileExtension);
    return finish_read(s, s.package.open(program));
}

PackageRead read_package_bytes(TourSession& s, std::span<const std::uint8_t> program,
                               std::span<const std::uint8_t> panoramaFile,
                               std::span<const std::uint8_t> objectFile) {
    s.tour = TourData{};
    return finish_read(s, s.package.open_bytes(program, panoramaFile, objectFile));
}

void start_decoding_ahead(TourSession& s, const AheadOptions& options) {
    // The old worker is stopped first. The lambdas hold a reference to s.package, so the worker
    // must end before the package does.
    s.ahead.reset();
    if (options.panoramas < 1) return;
    const package::PackageReader& pkg = s.package;
    AheadSource source;
    source.count = static_cast<int>(pkg.panorama_count());
    source.start = [&pkg](int p) { return start_decoding(pkg.picture(static_cast<std::size_t>(p))); };
    source.bytes = [&pkg](int p) { return decoded_bytes(pkg.picture(static_cast<std::size_t>(p))); };
    s.ahead = std::make_unique<DecodeAhead>(std::move(source), options);
}

void LoadPanorama(TourSession& s, std::int32_t p, std::int32_t yaw) {
    s.loading = true;
    const auto k = static_cast<std::size_t>(std::max(p, 0));
    const package::PackageReader& pkg = s.package;

    start_fade(s.view.fade, s.view.buffers);
    // Decoding ahead wins over the decoder; with neither, the picture stays empty and the previous
    // one is kept.
    SourceImage picture = s.ahead    ? s.ahead->take(p)
                          : s.decode ? s.decode(pkg.picture(k))
                                     : SourceImage{};

    PanoramaData& pan = s.panorama;
    pan.number = p;
    pan.text = pkg.text(k);
    pan.sound = pkg.sound(k);
    // Background sounds and the view quality are set on the first load only. MOD is clamped, so 5
    // gives quality 2 and -1 gives 0. The movie name is read only on later loads.
    if (s.firstLoad && pkg.options().sound_mode > 0) s.backgroundSounds = background_sound_list(pkg);
    pan.hotSpots = pkg.hot_spots(k);
    // A yaw of 0 asks for the stored start yaw; any other value, such as 45, is used as given.
    pan.startYaw = yaw == 0 ? pkg.start_yaw(k) : yaw;
    if (s.firstLoad) s.view.view.quality = static_cast<Quality>(std::clamp(pkg.options().MOD, 0, 2));
    else pan.movie = pkg.movie(k);

    FieldOfViewInput fov;
    fov.zoomItem = pkg.options().ZOM;
    fov.pitchLimit = pkg.options().ANG;
    fov.startYaw = static_cast<float>(pan.startYaw);
    // A damaged table may hold any bits here; a pitch that is no number starts level.
    fov.startPitch = std::isfinite(pan.hotSpots.pitch) ? pan.hotSpots.pitch : 0.0f;
    // The picture shown until now goes once the new one is in; decoding
    // ahead frees it on its own thread.
    SourceImage shown;
    if (!picture.empty()) shown = std::move(s.view.source);
    set_panorama(s.view, std::move(picture), fov);
    // With decoding ahead the old pixels are freed on its thread; without it they are freed when
    // shown leaves scope.
    if (s.ahead) s.ahead->discard(std::move(shown));

    s.firstLoad = false;
    s.loading = false;
}

std::string GoToPanorama(TourSession& s, std::int32_t p, std::int32_t yaw) {
    // last is at least 1, so the clamp range stays valid when the tour has no panoramas; with N =
    // 5, p 0 becomes 1 and p 9 becomes 5.
    const std::int32_t last = std::max(s.tour.count, 1);
    p = std::clamp(p, 1, last);
    LoadPanorama(s, p, yaw);
    const std::size_t i = static_cast<std::size_t>(p - 1);
    // The name comes from the list read with the tour; an index beyond that list gives an empty
    // name.
    const std::string name = i < s.tour.panoramas.size() ? s.tour.panoramas[i].name : std::string();
    return "  Panorama: " + name;
}

}  // namespace tour::player
