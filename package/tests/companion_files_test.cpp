/*
 * Checks how companion file paths are derived from a program path, and that the loading-window
 * word is found by the program's format and can be switched on and off.
 */
#include "package/companion_files.h"
#include "package/loading_word.h"

#include <gtest/gtest.h>

#include <vector>

namespace tour::package {
namespace {

// The file name is cut at its first dot and the extension appended. So "hall.v2.EXE" gives
// "hall.spd", and a name without a dot such as "Compiled_tour" simply gains ".spd". Dots in folder
// names never count.
TEST(CompanionFiles, NameIsCutAtTheFirstDotOfTheFileName) {
    struct Case {
        const char* program;
        const char* spd;
    } cases[] = {
        {"/tours/hall.exe", "/tours/hall.spd"},
        {"/tours/hall.v2.EXE", "/tours/hall.spd"},
        {"/tours/Compiled_tour", "/tours/Compiled_tour.spd"},
        // A dotted folder keeps the companions beside the program.
        {"/home/ann/.local/my.tours/hall.exe", "/home/ann/.local/my.tours/hall.spd"},
        {"../tours/hall.scr", "../tours/hall.spd"},
        {"hall.exe", "hall.spd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(companion_path(c.program, kObjectFileExtension), c.spd) << c.program;
    // The panorama extension follows the same rule: "a.b.exe" loses everything from its first dot
    // on.
    EXPECT_EQ(companion_path("/t/a.b.exe", kPanoramaFileExtension), "/t/a.spe");
}

TEST(LoadingWord, OffsetDependsOnTheProgramFormat) {
    // Only the leading bytes tell the formats apart. The ELF and PE images get their magic bytes,
    // and the all-'x' bytes match no known format.
    std::vector<std::uint8_t> elf(64, 0), pe(128, 0), other(128, 'x');
    elf[0] = 0x7f, elf[1] = 'E', elf[2] = 'L', elf[3] = 'F';
    pe[0] = 'M', pe[1] = 'Z';
    EXPECT_EQ(loading_word_offset(elf), 12u);
    EXPECT_EQ(loading_word_offset(pe), 80u);
    EXPECT_FALSE(loading_word_offset(other));
    EXPECT_FALSE(set_loading_word(other, true));
    // The PE word begins at 80 and needs four bytes, so an 82-byte prefix has no room and setting
    // it fails.
    EXPECT_FALSE(set_loading_word(std::span(pe).first(82), true));  // too short for the word

    // Each format starts switched off, is turned on and back off, and finally the word at its
    // offset must read "this".
    for (auto* program : {&elf, &pe}) {
        EXPECT_FALSE(shows_loading_window(*program));
        ASSERT_TRUE(set_loading_word(*program, true));
        EXPECT_TRUE(shows_loading_window(*program));
        ASSERT_TRUE(set_loading_word(*program, false));
        EXPECT_FALSE(shows_loading_window(*program));
        std::size_t at = *loading_word_offset(*program);
        EXPECT_EQ(std::string(program->begin() + at, program->begin() + at + 4), "this");
    }
}

}  // namespace
}  // namespace tour::package
