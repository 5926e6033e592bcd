// A running tour without its windows: the package read once at start, the
// panorama currently shown with its settings, and the renderer state.
// Every change of panorama goes through GoToPanorama.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "package/hot_spot_table.h"
#include "package/package_reader.h"
#include "platform/tour_limits.h"
#include "player/render/render_frame.h"
#include "player/render/source_image.h"
#include "player/session/tour_map_picture.h"
#include "player/session/decode_ahead.h"

namespace tour::player {

// Decodes panorama picture bytes (32-bit pixels, bottom row first, with a
// spare zero row). An empty image means the bytes did not decode.
using PictureDecoder = std::function<SourceImage(std::span<const std::uint8_t>)>;

// The message and caption shown when the external panorama file is
// missing or invalid.
inline constexpr const char* kExternalFileError = "External file error #002\rGetFileParam";
inline constexpr const char* kExternalFileCaption = "Critical Warning";

// Tour-wide data, read once.
struct TourData {
    std::int32_t count = 0;                      // N
    std::vector<package::ListEntry> panoramas;   // names and map points (x = -1000: none)
    std::string titleInfo;                       // the 800 bytes of WTT as stored
    std::string title;                           // " " + TIT, kept to 80 bytes
    std::int32_t windowMode = platform::window_mode::kStandard;  // SIZ as standard or full size
    bool plasma = false;                         // SIZ plasma or screen saver
    bool screenSaver = false;                    // SIZ screen saver
    std::filesystem::path objectFile;            // empty when the tour has none
    std::filesystem::path panoramaFile;          // the external panorama file's name
};

// The panorama being shown.
struct PanoramaData {
    std::int32_t number = 0;  // 1-based; 0 before the first load
    std::string text;
    std::span<const std::uint8_t> sound;
    package::HotSpotTable hotSpots;
    std::int32_t startYaw = 0;
    std::string movie;
};

struct TourSession {
    package::PackageReader package;
    TourData tour;
    PanoramaData panorama;
    PanoramaView view;
    TourMapPicture map;  // decoded by the start-up
    // The skin picture, decoded by the start-up like a panorama (bottom
    // row first). Skins are stored upside down, so its first row is the
    // window's top row. Empty when the skin does not decode.
    SourceImage skin;
    int layout = 0;      // the skin's layout, 0..2, from the picture's height
    PictureDecoder decode;
    std::vector<std::string> backgroundSounds;  // filled by the first load
    bool firstLoad = true;
    bool loading = false;   // navigation ignores input while set
    // Decodes the likely next panoramas in the background; none: every
    // jump decodes its own picture. Last, so that it stops first.
    std::unique_ptr<DecodeAhead> ahead;
};

// What reading a tour came to.
struct PackageRead {
    enum class Outcome {
        kRead,          // the tour-wide data is in the session
        kNoTour,        // no usable tour: no package, an unreadable or cut-off file
        kExternalFile,  // the external panorama file is missing or invalid
    };
    Outcome outcome = Outcome::kRead;
    // Why not: a plain sentence, or kExternalFileError for kExternalFile.
    std::string message;

    bool ok() const { return outcome == Outcome::kRead; }
};

// Reads the tour-wide data of the tour program at `program`.
PackageRead ReadPackage(TourSession& session, const std::filesystem::path& program);

// The same for a tour already in memory (tests, fuzzing).
PackageRead read_package_bytes(TourSession& session, std::span<const std::uint8_t> program,
                               std::span<const std::uint8_t> panoramaFile,
                               std::span<const std::uint8_t> objectFile);

// Starts decoding ahead for the tour the session has read: up to
// `options.panoramas` pictures besides the one shown (0: none).
void start_decoding_ahead(TourSession& session, const AheadOptions& options = {});

// Loads panorama p: picture, text, sound, hot spots, start yaw (yaw 0
// means the stored start yaw), movie name, then the renderer set-up with
// the fade from the last frame. The picture comes from decoding ahead when
// the session has it, else from `decode`. A picture that does not decode
// keeps the previous one. Called only by GoToPanorama.
void LoadPanorama(TourSession& session, std::int32_t p, std::int32_t yaw);

// The single entry for a change of panorama: p is clamped to 1..N. Returns
// the status text ("  Panorama: " and the panorama's name).
std::string GoToPanorama(TourSession& session, std::int32_t p, std::int32_t yaw);

}  // namespace tour::player
