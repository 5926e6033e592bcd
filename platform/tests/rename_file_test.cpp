/*
 * Checks rename_without_replacing, which moves a file only when the target does not exist and
 * returns an std::error_code that is empty on success.
 */
#include "platform/rename_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const char* text) { std::ofstream(file) << text; }

std::string read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RenameWithoutReplacing, MovesAFileAndRefusesAnExistingTarget) {
    // Removing the folder first clears what an earlier run may have left behind.
    const fs::path dir = fs::path(testing::TempDir()) / "rename_file_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    write(dir / "a.jpg", "first");
    write(dir / "b.jpg", "second");

    // An existing target is refused with file_exists, and both files keep their contents.
    EXPECT_EQ(tour::platform::rename_without_replacing(dir / "a.jpg", dir / "b.jpg"),
              std::make_error_code(std::errc::file_exists));
    EXPECT_EQ(read(dir / "a.jpg"), "first");
    EXPECT_EQ(read(dir / "b.jpg"), "second");

    // An empty error_code converts to false, so this line expects success.
    EXPECT_FALSE(tour::platform::rename_without_replacing(dir / "a.jpg", dir / "c.jpg"));
    EXPECT_FALSE(fs::exists(dir / "a.jpg"));
    EXPECT_EQ(read(dir / "c.jpg"), "first");

    // A missing source is reported as no_such_file_or_directory.
    EXPECT_EQ(tour::platform::rename_without_replacing(dir / "missing.jpg", dir / "d.jpg"),
              std::make_error_code(std::errc::no_such_file_or_directory));
    fs::remove_all(dir);
}

}  // namespace
