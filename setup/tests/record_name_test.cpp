/*
 * Checks the record-name rules: which names name_problem accepts, how install_path turns a stored
 * name into an install path, and how tour_name_of takes a tour name from a start file.
 */
#include <gtest/gtest.h>

#include "setup/record_name.h"

namespace tour::setup {
namespace {

// Both separators are accepted; empty, '.' or '..' components, leading separators, drive letters,
// control bytes and names over 255 bytes are refused, while dots inside a component such as "..x"
// are fine.
TEST(RecordName, AcceptsRelativeNamesAndRefusesEscapes) {
    struct Case { std::string name; bool ok; };
    const std::vector<Case> cases = {
        {"Tour.exe", true},
        {"OBJ\\door.jpg", true},
        {"SOUND/a b.wav", true},
        {"Panoramas\\PANO12\\p.jpg", true},
        {"..x\\y..", true},
        {"", false},
        {"..", false},
        {"..\\evil", false},
        {"../evil", false},
        {"OBJ\\..\\..\\evil", false},
        {"OBJ/./x", false},
        {"\\evil", false},
        {"/etc/passwd", false},
        {"C:\\evil", false},
        {"c:evil", false},
        {"OBJ\\\\x", false},
        {"OBJ\\", false},
        {"line\nbreak", false},
        {std::string("nul\0byte", 8), false},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(name_problem(c.name).empty(), c.ok) << c.name;
}

// Separators become '/', and only a leading component spelled exactly OBJECT becomes OBJ.
TEST(RecordName, MapsObjectFolderAndSeparators) {
    EXPECT_EQ(install_path("OBJECT\\a.jpg"), "OBJ/a.jpg");
    EXPECT_EQ(install_path("OBJECT\\x\\OBJECT\\b"), "OBJ/x/OBJ/b");
    EXPECT_EQ(install_path("SOUND\\OBJECT\\b"), "SOUND/OBJECT/b");  // only a leading one
    EXPECT_EQ(install_path("OBJECTS\\b"), "OBJECTS/b");
    EXPECT_EQ(install_path("a/b\\c"), "a/b/c");
}

// A start file inside a folder or starting with a dot yields an empty tour name.
TEST(RecordName, TourNameIsTheStartFileBeforeItsFirstDot) {
    EXPECT_EQ(tour_name_of("Tour.EXE"), "Tour");
    EXPECT_EQ(tour_name_of("My Tour.v2.exe"), "My Tour");
    EXPECT_EQ(tour_name_of("index.html"), "index");
    EXPECT_EQ(tour_name_of("NoDot"), "NoDot");
    EXPECT_EQ(tour_name_of(".exe"), "");
    EXPECT_EQ(tour_name_of("OBJ\\Tour.exe"), "");
    EXPECT_EQ(tour_name_of("../x.exe"), "");
    EXPECT_TRUE(ends_with_nocase("Tour.EXE", ".exe"));
    EXPECT_FALSE(ends_with_nocase("exe", ".exe"));
}

}  // namespace
}  // namespace tour::setup
