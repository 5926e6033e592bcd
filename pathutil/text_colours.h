// The colours the path utility shows a project text in: the header words
// red, every "|" green, the movie-point keys red, the object keys magenta
// and every other key of the project file blue; the rest plain.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace tour::pathutil {

enum class TextColour { Red, Green, Magenta, Blue };

struct ColourSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    TextColour colour = TextColour::Blue;
    bool operator==(const ColourSpan&) const = default;
};

// The coloured spans of `text`, in order, not overlapping.
std::vector<ColourSpan> colour_spans(std::string_view text);

// True for the keys ("##QL_" and three letters) that project files hold.
bool is_known_key(std::string_view key);

}  // namespace tour::pathutil
