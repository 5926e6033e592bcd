// The options of the web export, as the options dialog shows them and as
// the settings record "<program>_ef.ini" keeps them from one run of the
// builder to the next.
//
// The record is 140 bytes, read and written whole; integers are 32-bit
// little-endian list positions or flags:
//
//   offset size field                               default
//        0   64 "Velmora", padded with spaces
//       64    4 player mode (0 Classic, 1 Standard)   0
//       68    4 window size list position              1  ( 1: Size 480x390)
//       72    4 segment quality list position          4  ( 15: by Default)
//       76    4 GPU mode list position                 3  ( 3: gpu)
//       80    4 smooth quality list position           3  ( 3: high)
//       84    4 window mode list position              1  ( 1: window)
//       88    4 smooth check box                       1
//       92    4 internal control check box             1
//       96    4 flash controls check box               1
//      100    4 thumbnails check box                   0
//      104    4 map check box                          0
//      108    4 target player list position            1  ( 1: Flash Player)
//      112    4 map zoom list position                 5
//      116    4 map type list position                 1  (  1: NORMAL_MAP_TYPE)
//      120    4 HTML alignment list position           2  ( 2: left)
//      124    4 HTML background colour 0x00BBGGRR      white
//      128    4 cylindrical panorama colour            white
//      132    4 full screen check box                  0
//      136    4 charset list position                  1  (ISO-8859-1)
//
// Every list counts an empty entry at position 0, so position p is the
// p-th item of the list as the dialog shows it. A position outside its list
// (a damaged file) reads as the default.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tour::webexport {

inline constexpr std::size_t kSettingsRecordSize = 140;
inline constexpr std::size_t kCompanyFieldSize = 64;
inline constexpr std::size_t kPlayerModeOffset = 64;
inline constexpr std::size_t kCharsetOffset = 136;
static_assert(kCompanyFieldSize == kPlayerModeOffset);
static_assert(kCharsetOffset + 4 == kSettingsRecordSize);
static_assert((kCharsetOffset - kPlayerModeOffset) / 4 + 1 == 19, "19 integer fields");

using SettingsRecord = std::array<std::uint8_t, kSettingsRecordSize>;

// The option lists of the dialog, without the empty entry 0.
std::span<const std::string_view> segment_quality_items();  // " 12: Faster" .. " 30: Qualitative"
std::span<const std::string_view> window_size_items();      // " 1: Size 480x390" .. "12: Size 1280x800"
std::span<const std::string_view> gpu_mode_items();         // " 1: window" .. " 3: gpu"
std::span<const std::string_view> smooth_quality_items();   // " 1: low" .. " 4: best"
std::span<const std::string_view> window_mode_items();      // " 1: window" .. " 3: transparent"
std::span<const std::string_view> alignment_items();        // " 1: middle" .. " 3: right"
std::span<const std::string_view> target_player_items();    // " 1: Flash Player", " 2: Flash Lite"
std::span<const std::string_view> map_zoom_items();         // "1" .. "19"
std::span<const std::string_view> map_type_items();         // "  1: NORMAL_MAP_TYPE" ..
// The 75 character-set names of the host page (ISO-8859-1 at 1 and 41).
std::span<const std::string_view> charset_items();

// The settings as list positions and flags, exactly what the record holds.
struct ExportSettings {
    std::int32_t playerMode = 0;  // 0 Classic, 1 Standard
    std::int32_t windowSize = 1;
    std::int32_t segmentQuality = 4;
    std::int32_t gpuMode = 3;
    std::int32_t smoothQuality = 3;
    std::int32_t windowMode = 1;
    std::int32_t smooth = 1;
    std::int32_t internalControl = 1;
    std::int32_t flashControls = 1;
    std::int32_t thumbnails = 0;
    std::int32_t map = 0;
    std::int32_t targetPlayer = 1;
    std::int32_t mapZoom = 5;
    std::int32_t mapType = 1;
    std::int32_t alignment = 2;
    std::uint32_t backgroundColor = 0x00FFFFFF;  // 0x00BBGGRR
    std::uint32_t cylinderColor = 0x00FFFFFF;
    std::int32_t fullScreen = 0;
    std::int32_t charset = 1;

    friend bool operator==(const ExportSettings&, const ExportSettings&) = default;

    // The values the positions stand for.
    int segments() const;                  // 12..30
    int window_size_number() const;        // 1..12
    std::string_view gpu_word() const;     // "window", "direct", "gpu"
    std::string_view smooth_word() const;  // "low" .. "best"
    std::string_view window_mode_word() const;
    std::string_view alignment_word() const;  // "middle", "left", "right"
    int target_player_value() const;          // 2 Flash Player, 3 Flash Lite
    int map_zoom_number() const;
    int map_type_number() const;
    std::string_view charset_name() const;  // empty at position 0
    // The page's wmode: the GPU word, or the window-mode word in place of "window".
    std::string_view wmode() const;
    // "RRGGBB", upper case.
    std::string background_hex() const;
};

// Every field within its list (out-of-range positions and flags other than
// 0 and 1 become the defaults).
ExportSettings sanitized(const ExportSettings& settings);

SettingsRecord encode_settings(const ExportSettings& settings);
// A record of another size (a damaged file) gives nothing.
std::optional<ExportSettings> decode_settings(std::span<const std::uint8_t> record);

// "<folder>/<program base name>_ef.ini".
std::filesystem::path settings_file_for(const std::filesystem::path& program);

// The stored settings, or the defaults when the file is missing or damaged.
ExportSettings load_settings(const std::filesystem::path& file);
// Writes the record crash-safely. Empty on success, else the reason.
std::string save_settings(const std::filesystem::path& file, const ExportSettings& settings);

// The page's object size for a window size number: 1 -> 480 x 390 ...
struct PageSize {
    int width = 0;
    int height = 0;
};
PageSize page_size(int window_size_number);

}  // namespace tour::webexport
