// Fuzz target of the project file reader: any bytes must read without a
// crash, and a project read from them must save and read back stably (the
// text written from the read model is the same after one more round).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/project_file.h"

using namespace tour::project;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ProjectReader reader("/tour");
    reader.acceptCustomSkin = [](const std::filesystem::path&) { return true; };
    const std::tm stamp{};

    static TourProject first, second, third;  // each read clears its project
    reader.read_text(text, first);
    std::string written = ProjectWriter(first).text(stamp);
    reader.read_text(written, second);
    std::string again = ProjectWriter(second).text(stamp);
    reader.read_text(again, third);
    if (ProjectWriter(third).text(stamp) != again) std::abort();
    return 0;
}
