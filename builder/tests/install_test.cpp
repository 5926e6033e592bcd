// `cmake --install` into a scratch prefix: the program folder, the command
// in bin/, the desktop entry, the icon, the MIME type and the manual.
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using tour::testing::run_program;

// Reads the whole file as text; a missing file gives an empty string, so the find checks fail
// instead of throwing.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BuilderInstall, PutsTheProgramItsManualAndTheDesktopFilesInPlace) {
    // A random suffix gives each run its own prefix folder.
    const fs::path prefix = fs::temp_directory_path() / ("ql_ktx_install_" + std::to_string(std::random_device{}()));
    auto installed = run_program(CMAKE_COMMAND, {"--install", TOUR_BINARY_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(installed.exit_code, 0) << installed.err;

    const fs::path folder = prefix / "lib" / "ql_ktx";
    for (const char* name : {"ql_ktx", "libql_ktx.so", "ql_ktx.html", "QuickStart.html", "style.css"})
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
    // fs::equivalent throws when a path does not exist, so the link is asserted before it is
    // compared.
    ASSERT_TRUE(fs::is_symlink(prefix / "bin" / "ql_ktx"));
    // equivalent follows the link in bin/ and compares it with the real program in lib/ql_ktx.
    EXPECT_TRUE(fs::equivalent(prefix / "bin" / "ql_ktx", folder / "ql_ktx"));

    const std::string entry = read(prefix / "share" / "applications" / "ql_ktx.desktop");
    EXPECT_NE(entry.find("Exec=ql_ktx %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-ql-ktx-project;\n"), std::string::npos);
    EXPECT_NE(entry.find("Icon=ql_ktx\n"), std::string::npos);
    const std::string mime = read(prefix / "share" / "mime" / "packages" / "ql_ktx.xml");
    EXPECT_NE(mime.find("<mime-type type=\"application/x-ql-ktx-project\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.spi\"/>"), std::string::npos);
    // More than 1000 bytes shows that a real icon picture was installed, not an empty placeholder.
    EXPECT_GT(fs::file_size(prefix / "share" / "icons" / "hicolor" / "128x128" / "apps" / "ql_ktx.png"), 1000u);

    // The command in bin/ is the builder.
    auto help = run_program((prefix / "bin" / "ql_ktx").string(), {"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("Usage: ql_ktx [PROJECT.spi]"), std::string::npos);
    fs::remove_all(prefix);
}

}  // namespace
