/*
 * Tests of how file paths are stored and read back. In Local mode stored_path keeps only the file
 * name behind a backslash-led folder chosen by the PathKind, while Full mode keeps the path as
 * given. resolve_stored_path joins such values onto the project folder, and the remaining helpers
 * take display names and openable paths from stored text.
 */
#include "project/stored_path.h"

#include <gtest/gtest.h>

namespace tour::project {
namespace {

TEST(StoredPath, LocalModePutsTheKindsFolderBeforeTheFileName) {
    struct Case {
        std::string path;
        PathKind kind;
        std::string stored;
    } cases[] = {
        {"C:\\Tours\\A\\hall.jpg", PathKind::Panorama, "\\QLF\\hall.jpg"},
        {"/home/me/tour/hall.jpg", PathKind::Panorama, "\\QLF\\hall.jpg"},
        {"/t/birds.wav", PathKind::PanoramaSound, "\\WAV\\birds.wav"},
        {"#empty", PathKind::PanoramaSound, "#empty"},
        {"", PathKind::MapImage, "\\MAP\\"},
        {"/t/o/clip.avi", PathKind::ObjectFile, "\\OBJ\\clip.avi"},
        {"http://example.org/a/b.htm", PathKind::ObjectFile, "http://example.org/a/b.htm"},
        {"/t/music.mp3", PathKind::BackgroundSound, "\\BGSOUND\\music.mp3"},
        {"/t/v/intro.mpg", PathKind::PanoramaVideo, "\\AVI\\intro.mpg"},
    };
    // Windows and POSIX separators both lose everything before the file name. "#empty" and an http
    // address pass through unchanged, and an empty path still yields the bare folder prefix. Full
    // mode always returns the input as given.
    for (const auto& c : cases) {
        EXPECT_EQ(stored_path(c.path, PathMode::Local, c.kind), c.stored) << c.path;
        EXPECT_EQ(stored_path(c.path, PathMode::Full, c.kind), c.path);
    }
}

TEST(StoredPath, ReaderJoinsLocalValuesToTheProjectFolder) {
    struct Case {
        std::string stored;
        PathKind kind;
        std::string folder;
        std::string resolved;
    } cases[] = {
        {"\\QLF\\hall.jpg", PathKind::Panorama, "/t/a", "/t/a/QLF/hall.jpg"},
        {"\\QLF\\hall.jpg", PathKind::Panorama, "/t/a/", "/t/a/QLF/hall.jpg"},
        {"\\\\WAV\\x.wav", PathKind::PanoramaSound, "/t/a", "/t/a/WAV/x.wav"},
        {"/OBJ/pic.jpg", PathKind::ObjectFile, "/t", "/t/OBJ/pic.jpg"},
        {"hall.jpg", PathKind::Panorama, "/", "/hall.jpg"},
        {"#empty", PathKind::PanoramaSound, "/t/a", "#empty"},
        {"\\MAP\\", PathKind::MapImage, "/t/a", ""},   // names no file: no map
        {"\\AVI\\", PathKind::PanoramaVideo, "/t/a", ""},
        {"\\OBJ\\", PathKind::ObjectFile, "/t/a", ""},  // an empty object slot stays empty
        {"", PathKind::MapImage, "/t/a", ""},
        {"\\OBJ\\http://example.org/x", PathKind::ObjectFile, "/t/a", "http://example.org/x"},
        {"HTTP://example.org/x", PathKind::ObjectFile, "/t/a", "HTTP://example.org/x"},
        // Absolute paths (the path utility moves a kind's files anywhere)
        // stay as they are; a value under the kind's own sub-folder does not.
        {"/srv/pics/hall.jpg", PathKind::Panorama, "/t/a", "/srv/pics/hall.jpg"},
        {"/srv/sounds\\x.wav", PathKind::PanoramaSound, "/t/a", "/srv/sounds\\x.wav"},
        {"D:\\Pics\\hall.jpg", PathKind::Panorama, "/t/a", "D:\\Pics\\hall.jpg"},
        {"/Qlf/hall.jpg", PathKind::Panorama, "/t/a", "/t/a/Qlf/hall.jpg"},
        {"/QLFX/hall.jpg", PathKind::Panorama, "/t/a", "/QLFX/hall.jpg"},
        {"/srv/obj/", PathKind::ObjectFile, "/t/a", ""},
    };
    // Local and Option modes must resolve alike. Leading or doubled separators are dropped before
    // joining, and a value naming only a folder resolves to empty. The folder match ignores case,
    // as /Qlf/ shows, but must cover the whole folder name, so /QLFX/ is kept as an absolute path.
    for (const auto& c : cases) {
        EXPECT_EQ(resolve_stored_path(c.stored, PathMode::Local, c.kind, c.folder), c.resolved) << c.stored;
        EXPECT_EQ(resolve_stored_path(c.stored, PathMode::Option, c.kind, c.folder), c.resolved) << c.stored;
    }
    // Full mode returns the stored text as it is, even a Local-style value.
    EXPECT_EQ(resolve_stored_path("\\QLF\\hall.jpg", PathMode::Full, PathKind::Panorama, "/t"), "\\QLF\\hall.jpg");
}

TEST(StoredPath, NamesOfFiles) {
    // display_name cuts at the first dot of the file name, so my.hall.jpg gives "my".
    EXPECT_EQ(display_name("C:\\Tours\\hall.jpg"), "hall");
    EXPECT_EQ(display_name("/t/my.hall.jpg"), "my");
    EXPECT_EQ(display_name("hall"), "hall");
    // Both separator kinds count, so the name is whatever follows the last of either.
    EXPECT_EQ(file_name_part("C:\\a/b\\c.jpg"), "c.jpg");
    EXPECT_EQ(file_name_part("/t/"), "");
    // sound_list_name drops the leading # of "#empty"; otherwise it gives the file name without
    // its extension.
    EXPECT_EQ(sound_list_name("#empty"), "empty");
    EXPECT_EQ(sound_list_name("/t/birds.wav"), "birds");
}

TEST(StoredPath, NativePathForOpeningFiles) {
    EXPECT_EQ(native_path("/t/a/QLF/hall.jpg", "/x"), "/t/a/QLF/hall.jpg");
    // A relative value is joined to the given folder with backslashes turned into slashes; a drive
    // path only has its separators changed.
    EXPECT_EQ(native_path("QLF\\hall.jpg", "/x"), "/x/QLF/hall.jpg");
    EXPECT_EQ(native_path("C:\\Tours\\hall.jpg", "/x"), "C:/Tours/hall.jpg");
    // Empty and "#empty" values name nothing to open, so both give an empty path.
    EXPECT_TRUE(native_path("", "/x").empty());
    EXPECT_TRUE(native_path("#empty", "/x").empty());
}

}  // namespace
}  // namespace tour::project
