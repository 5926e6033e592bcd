/*
 * Checks the export settings: what each default field means, the 140-byte record (64 bytes of
 * padded text followed by 19 four-byte integers), how damaged records decode, the choice of wmode,
 * saving and loading the file, and the page size and charset lists.
 */
#include "webexport/export_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/byte_order.h"

namespace tour::webexport {
namespace {

TEST(ExportSettings, DefaultsMeanTheListItemsAtTheirPositions) {
    const ExportSettings s;
    // The defaults are list positions, and these accessors turn them into the numbers and words
    // that the pages use.
    EXPECT_EQ(s.segments(), 15);
    EXPECT_EQ(s.window_size_number(), 1);
    EXPECT_EQ(s.gpu_word(), "gpu");
    EXPECT_EQ(s.smooth_word(), "high");
    EXPECT_EQ(s.window_mode_word(), "window");
    EXPECT_EQ(s.alignment_word(), "left");
    EXPECT_EQ(s.target_player_value(), 2);
    EXPECT_EQ(s.map_type_number(), 1);
    EXPECT_EQ(s.map_zoom_number(), 5);
    EXPECT_EQ(s.charset_name(), "ISO-8859-1");
    EXPECT_EQ(s.wmode(), "gpu");
    EXPECT_EQ(s.background_hex(), "FFFFFF");
}

TEST(ExportSettings, RecordHoldsTheFieldsAtTheirOffsets) {
    ExportSettings s;
    s.playerMode = 1;
    // The colour is stored as 0x00BBGGRR, so 0xFF in the low byte is red, and background_hex swaps
    // the bytes to give "FF0000".
    s.backgroundColor = 0x000000FF;  // pure red as 0x00BBGGRR
    s.charset = 41;
    const SettingsRecord r = encode_settings(s);
    // The first 64 bytes are a fixed text padded with spaces.
    EXPECT_EQ(std::string(r.begin(), r.begin() + 64), "Velmora" + std::string(57, ' '));
    const int expected[19] = {1, 1, 4, 3, 3, 1, 1, 1, 1, 0, 0, 1, 5, 1, 2, 0xFF, 0xFFFFFF, 0, 41};
    // Field i sits at offset 64 + 4*i, so the last of the 19 fields ends at byte 140, the file
    // size checked below.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(platform::get_i32(r, 64 + 4 * i), expected[i]) << "field " << i;
    // Decoding the record gives back exactly the settings that were encoded.
    EXPECT_EQ(decode_settings(r), s);
    EXPECT_EQ(s.background_hex(), "FF0000");
}

TEST(ExportSettings, DamagedRecordsReadAsDefaults) {
    // A record one byte short of 140 is rejected outright.
    EXPECT_FALSE(decode_settings(std::vector<std::uint8_t>(139)).has_value());
    SettingsRecord r = encode_settings(ExportSettings{});
    // Offsets 68, 76, 88 and 136 are fields 1, 3, 6 and 18. Each out-of-range value falls back to
    // its own default, so the whole record decodes as defaults.
    platform::put_i32(r, 68, 13);   // window size beyond the list
    platform::put_i32(r, 76, 0);    // the empty entry of the GPU list
    platform::put_i32(r, 88, 7);    // not a flag
    platform::put_i32(r, 136, 76);  // beyond the charsets
    EXPECT_EQ(decode_settings(r), ExportSettings{});
    // Charset 0 is the empty first list entry and is kept, unlike 76.
    platform::put_i32(r, 136, 0);   // the empty charset is a choice of its own
    EXPECT_EQ(decode_settings(r)->charset_name(), "");
}

TEST(ExportSettings, WmodeIsTheGpuWordOrTheWindowModeForWindow) {
    ExportSettings s;
    // gpuMode 2 gives "direct". With gpuMode 1 the window mode decides, and windowMode 3 gives
    // "transparent".
    s.gpuMode = 2;
    EXPECT_EQ(s.wmode(), "direct");
    s.gpuMode = 1;
    s.windowMode = 3;
    EXPECT_EQ(s.wmode(), "transparent");
}

TEST(ExportSettings, FileRoundTripAndMissingFile) {
    const auto dir = std::filesystem::temp_directory_path() / "export_settings_test";
    std::filesystem::create_directories(dir);
    // The settings file is the given name followed by "_ef.ini".
    const auto file = settings_file_for(dir / "ql_ktx");
    EXPECT_EQ(file.filename(), "ql_ktx_ef.ini");
    // The file is removed first, so load_settings sees a missing file and must return the
    // defaults.
    std::filesystem::remove(file);
    EXPECT_EQ(load_settings(file), ExportSettings{});
    ExportSettings s;
    s.fullScreen = 1;
    s.alignment = 3;
    ASSERT_EQ(save_settings(file, s), "");
    // 140 bytes is 64 plus 19 times 4.
    EXPECT_EQ(std::filesystem::file_size(file), 140u);
    EXPECT_EQ(load_settings(file), s);
    std::filesystem::remove_all(dir);
}

TEST(ExportSettings, PageSizesFollowTheListLabels) {
    // Sizes are indexed by list position from 1. For example, position 1 is 480 wide and position
    // 5 is 640x480.
    EXPECT_EQ(page_size(1).width, 480);
    EXPECT_EQ(page_size(2).width, 520);
    EXPECT_EQ(page_size(5).height, 480);
    EXPECT_EQ(page_size(6).height, 500);
    EXPECT_EQ(page_size(12).width, 1280);
    // 75 charset entries, with ISO-8859-1 at index 40.
    EXPECT_EQ(charset_items().size(), 75u);
    EXPECT_EQ(charset_items()[40], "ISO-8859-1");
}

}  // namespace
}  // namespace tour::webexport
