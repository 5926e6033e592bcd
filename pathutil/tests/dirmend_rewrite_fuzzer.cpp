// Fuzzes the path utility's reading and rewriting of a project text: any
// bytes load, every kind moves, and lines of other kinds never change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pathutil/project_text.h"
#include "pathutil/text_colours.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tour::pathutil;
    const std::string file(reinterpret_cast<const char*>(data), size);
    const std::string loaded = loaded_text(file);
    check(loaded_text(loaded) == loaded);
    for (const auto& span : colour_spans(loaded)) check(span.offset + span.length <= loaded.size());

    for (const char* folder : {"D:\\New", "/srv/x/", "C:\\Pics"}) {
        for (const auto& k : kinds()) {
            const ProjectText before(loaded);
            ProjectText after(loaded);
            after.change_folder(k.kind, folder);
            check(after.lines().size() == before.lines().size());
            for (std::size_t i = 0; i < before.lines().size(); ++i)
                if (line_key(before.lines()[i]) != k.key) check(after.lines()[i] == before.lines()[i]);
        }
    }
    return 0;
}
