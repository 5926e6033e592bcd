/*
 * Holds the dialog's option lists and converts ExportSettings to and from the fixed 140-byte
 * settings record. Each integer field is a 1-based position in one of the lists, and the accessors
 * turn a position into the number or word of its item. sanitized() forces every field into range
 * before saving and after decoding. encode_settings and decode_settings walk the fields in one
 * shared order through for_each_field, and load_settings and save_settings read and write the
 * whole record.
 */
#include "webexport/export_settings.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/byte_order.h"
#include "platform/atomic_file.h"

namespace tour::webexport {

namespace {

// Items are parsed by number_of and word_of, so each keeps its digits before the first ':' and its
// word after ': '; position 4 here is the 15-segment default.
constexpr std::string_view kSegmentItems[] = {
    " 12: Faster",   " 13: segments", " 14: segments", " 15: by Default", " 16: segments",
    " 17: segments", " 18: segments", " 19: segments", " 20: segments",   " 21: segments",
    " 22: segments", " 23: segments", " 24: segments", " 25: segments",   " 26: segments",
    " 27: segments", " 28: segments", " 29: segments", " 30: Qualitative"};
constexpr std::string_view kWindowSizeItems[] = {
    " 1: Size 480x390",  " 2: Size 520x390",  " 3: Size 550x400",  " 4: Size 600x400",
    " 5: Size 640x480",  " 6: Size 700x500",  " 7: Size 800x480",  " 8: Size 800x600",
    " 9: Size 1024x600", "10: Size 1024x768", "11: Size 1280x720", "12: Size 1280x800"};
constexpr std::string_view kGpuItems[] = {" 1: window", " 2: direct", " 3: gpu"};
constexpr std::string_view kSmoothItems[] = {" 1: low", " 2: medium", " 3: high", " 4: best"};
constexpr std::string_view kWindowModeItems[] = {" 1: window", " 2: opaque", " 3: transparent"};
constexpr std::string_view kAlignmentItems[] = {" 1: middle", " 2: left", " 3: right"};
constexpr std::string_view kTargetItems[] = {" 1: Flash Player", " 2: Flash Lite"};
constexpr std::string_view kMapZoomItems[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                                              "11", "12", "13", "14", "15", "16", "17", "18", "19"};
constexpr std::string_view kMapTypeItems[] = {"  1: NORMAL_MAP_TYPE", "  2: HYBRID_MAP_TYPE",
                                              "  3: PHYSICAL_MAP_TYPE", "  4: SATELLITE_MAP_TYPE"};
constexpr std::string_view kCharsets[] = {
    "ISO-8859-1", "UCS-4", "UCS-4BE", "UCS-4LE", "UCS-2", "UCS-2BE", "UCS-2LE", "UTF-32", "UTF-32BE",
    "UTF-32LE", "UTF-16", "UTF-16BE", "UTF-16LE", "UTF-7", "UTF7-IMAP", "UTF-8", "ASCII", "EUC-JP", "SJIS",
    "eucJP-win", "SJIS-win", "ISO-2022-JP", "ISO-2022-JP-MS", "CP932", "CP51932", "SJIS-mac",
    "SJIS-Mobile#DOCOMO", "SJIS-Mobile#KDDI", "SJIS-Mobile#SOFTBANK", "UTF-8-Mobile#DOCOMO",
    "UTF-8-Mobile#KDDI-A", "UTF-8-Mobile#KDDI-B", "UTF-8-Mobile#SOFTBANK", "ISO-2022-JP-MOBILE#KDDI", "JIS",
    "JIS-ms", "CP50220", "CP50220raw", "CP50221", "CP50222", "ISO-8859-1", "ISO-8859-2", "ISO-8859-3",
    "ISO-8859-4", "ISO-8859-5", "ISO-8859-6", "ISO-8859-7", "ISO-8859-8", "ISO-8859-9", "ISO-8859-10",
    "ISO-8859-13", "ISO-8859-14", "ISO-8859-15", "byte2be", "byte2le", "byte4be", "byte4le", "BASE64",
    "HTML-ENTITIES", "7bit", "8bit", "EUC-CN", "CP936", "GB18030", "HZ", "EUC-TW", "CP950", "BIG-5", "EUC-KR",
    "UHC", "ISO-2022-KR", "Windows-1251", "Windows-1252", "CP866", "KOI8-R"};
// ISO-8859-1 appears twice, at positions 1 and 41, so the count includes the duplicate.
static_assert(std::size(kCharsets) == 75);

// The word after ": " of a list item (" 3: gpu" -> "gpu").
std::string_view word_of(std::string_view item) { return item.substr(item.find(": ") + 2); }

// The item at 1-based position p of a list (positions are checked by sanitized()).
std::string_view item_at(std::span<const std::string_view> items, int p) {
    // Positions are clamped to 1..size, so even an unsanitized value picks the first or last item
    // rather than reading outside the array.
    return items[static_cast<std::size_t>(std::clamp<int>(p, 1, static_cast<int>(items.size())) - 1)];
}

// Collects every digit before the first ':' and skips spaces, so " 15: by Default" gives 15, and
// "12", which has no colon, gives 12.
int number_of(std::string_view item) {
    int n = 0;
    for (char c : item) {
        if (c == ':') break;
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    }
    return n;
}

// Field index 0 is at byte 64 and each next field is 4 bytes on; index 18 (charset) lands at 64+72
// = 136.
constexpr std::size_t field_offset(int index) { return kPlayerModeOffset + 4 * static_cast<std::size_t>(index); }

// The record's integer fields in their order, as members of ExportSettings.
template <typename Settings, typename F>
void for_each_field(Settings& s, F f) {
    // The call order fixes the byte layout: encode and decode both number the fields by call
    // order, so moving or inserting a line shifts every later field in the file.
    f(s.playerMode);
    f(s.windowSize);
    f(s.segmentQuality);
    f(s.gpuMode);
    f(s.smoothQuality);
    f(s.windowMode);
    f(s.smooth);
    f(s.internalControl);
    f(s.flashControls);
    f(s.thumbnails);
    f(s.map);
    f(s.targetPlayer);
    f(s.mapZoom);
    f(s.mapType);
    f(s.alignment);
    f(s.backgroundColor);
    f(s.cylinderColor);
    f(s.fullScreen);
    f(s.charset);
}

}  // namespace

std::span<const std::string_view> segment_quality_items() { return kSegmentItems; }
std::span<const std::string_view> window_size_items() { return kWindowSizeItems; }
std::span<const std::string_view> gpu_mode_items() { return kGpuItems; }
std::span<const std::string_view> smooth_quality_items() { return kSmoothItems; }
std::span<const std::string_view> window_mode_items() { return kWindowModeItems; }
std::span<const std::string_view> alignment_items() { return kAlignmentItems; }
std::span<const std::string_view> target_player_items() { return kTargetItems; }
std::span<const std::string_view> map_zoom_items() { return kMapZoomItems; }
std::span<const std::string_view> map_type_items() { return kMapTypeItems; }
std::span<const std::string_view> charset_items() { return kCharsets; }

// Example: segmentQuality 4 picks " 15: by Default", so segments() is 15.
int ExportSettings::segments() const { return number_of(item_at(kSegmentItems, segmentQuality)); }
int ExportSettings::window_size_number() const { return number_of(item_at(kWindowSizeItems, windowSize)); }
std::string_view ExportSettings::gpu_word() const { return word_of(item_at(kGpuItems, gpuMode)); }
std::string_view ExportSettings::smooth_word() const { return word_of(item_at(kSmoothItems, smoothQuality)); }
std::string_view ExportSettings::window_mode_word() const { return word_of(item_at(kWindowModeItems, windowMode)); }
std::string_view ExportSettings::alignment_word() const { return word_of(item_at(kAlignmentItems, alignment)); }
// The list number is shifted by one: " 1: Flash Player" gives 2 and " 2: Flash Lite" gives 3.
int ExportSettings::target_player_value() const { return number_of(item_at(kTargetItems, targetPlayer)) + 1; }
int ExportSettings::map_zoom_number() const { return number_of(item_at(kMapZoomItems, mapZoom)); }
int ExportSettings::map_type_number() const { return number_of(item_at(kMapTypeItems, mapType)); }

std::string_view ExportSettings::charset_name() const {
    // Position 0 passes sanitized() and gives an empty name, as does any position past 75.
    if (charset <= 0 || charset > static_cast<int>(std::size(kCharsets))) return {};
    return kCharsets[static_cast<std::size_t>(charset) - 1];
}

std::string_view ExportSettings::wmode() const {
    // Example: gpuMode 1 (window) with windowMode 3 gives "transparent"; gpuMode 2 gives "direct"
    // whatever the window mode.
    return gpu_word() == "window" ? window_mode_word() : gpu_word();
}

std::string ExportSettings::background_hex() const {
    char hex[8];
    // The colour is stored 0x00BBGGRR, so the low byte is red and is printed first: 0x0000FF gives
    // "FF0000". The buffer holds six digits plus the terminator.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", backgroundColor & 0xFF, (backgroundColor >> 8) & 0xFF,
                  (backgroundColor >> 16) & 0xFF);
    return hex;
}

ExportSettings sanitized(const ExportSettings& in) {
    const ExportSettings d;
    ExportSettings s = in;
    // list() accepts 1..size and flag() only 0 or 1; anything else takes the default-constructed
    // value from d.
    const auto list = [](std::int32_t& v, std::int32_t fallback, std::size_t size) {
        if (v < 1 || v > static_cast<std::int32_t>(size)) v = fallback;
    };
    const auto flag = [](std::int32_t& v, std::int32_t fallback) {
        if (v != 0 && v != 1) v = fallback;
    };
    flag(s.playerMode, d.playerMode);
    list(s.windowSize, d.windowSize, std::size(kWindowSizeItems));
    list(s.segmentQuality, d.segmentQuality, std::size(kSegmentItems));
    list(s.gpuMode, d.gpuMode, std::size(kGpuItems));
    list(s.smoothQuality, d.smoothQuality, std::size(kSmoothItems));
    list(s.windowMode, d.windowMode, std::size(kWindowModeItems));
    flag(s.smooth, d.smooth);
    flag(s.internalControl, d.internalControl);
    flag(s.flashControls, d.flashControls);
    flag(s.thumbnails, d.thumbnails);
    flag(s.map, d.map);
    list(s.targetPlayer, d.targetPlayer, std::size(kTargetItems));
    list(s.mapZoom, d.mapZoom, std::size(kMapZoomItems));
    list(s.mapType, d.mapType, std::size(kMapTypeItems));
    list(s.alignment, d.alignment, std::size(kAlignmentItems));
    // Only the top byte is dropped from the colours; any 24-bit value is kept.
    s.backgroundColor &= 0x00FFFFFF;
    s.cylinderColor &= 0x00FFFFFF;
    flag(s.fullScreen, d.fullScreen);
    // Unlike the other lists, charset accepts 0 as well as 1..75.
    if (s.charset < 0 || s.charset > static_cast<std::int32_t>(std::size(kCharsets))) s.charset = d.charset;
    return s;
}

SettingsRecord encode_settings(const ExportSettings& settings) {
    SettingsRecord record{};
    // The 64-byte leading field is space padded and the name is written over its start;
    // decode_settings never reads these bytes back.
    std::fill_n(record.begin(), kCompanyFieldSize, std::uint8_t{' '});
    constexpr std::string_view company = "Velmora";
    std::copy(company.begin(), company.end(), record.begin());
    int index = 0;
    for_each_field(settings, [&](const auto& v) {
        // Each field is written as 32 bits at the offset of its call index, colours cast to signed
        // with their bits unchanged.
        platform::put_i32(record, field_offset(index++), static_cast<std::int32_t>(v));
    });
    return record;
}

std::optional<ExportSettings> decode_settings(std::span<const std::uint8_t> record) {
    // Anything but exactly 140 bytes is rejected; load_settings then uses the defaults.
    if (record.size() != kSettingsRecordSize) return std::nullopt;
    ExportSettings s;
    int index = 0;
    for_each_field(s, [&](auto& v) {
        v = static_cast<std::remove_reference_t<decltype(v)>>(platform::get_i32(record, field_offset(index++)));
    });
    // Decoded values pass through sanitized(), so a damaged field falls back to its default
    // without losing the others.
    return sanitized(s);
}

std::filesystem::path settings_file_for(const std::filesystem::path& program) {
    // Example: "app/ql_ktx.exe" gives "app/ql_ktx_ef.ini".
    return program.parent_path() / (program.stem().string() + "_ef.ini");
}

ExportSettings load_settings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives the defaults.
    if (!in) return {};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode_settings(bytes).value_or(ExportSettings{});
}

std::string save_settings(const std::filesystem::path& file, const ExportSettings& settings) {
    // Sanitizing before encoding keeps out-of-range positions out of the file even when the dialog
    // passes them.
    const SettingsRecord record = encode_settings(sanitized(settings));
    return platform::write_file_atomically(file, record);
}

PageSize page_size(int n) {
    // The sizes the dialog's list names; the window size number is 1..12.
    constexpr PageSize kSizes[] = {{480, 390}, {520, 390}, {550, 400},  {600, 400},  {640, 480},  {700, 500},
                                   {800, 480}, {800, 600}, {1024, 600}, {1024, 768}, {1280, 720}, {1280, 800}};
    // n is clamped to 1..12, so 0 gives 480 x 390 and 13 gives 1280 x 800.
    return kSizes[std::clamp(n, 1, 12) - 1];
}

}  // namespace tour::webexport
