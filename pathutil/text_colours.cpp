/*
 * Walks a project text line by line. For each line, key_span first adds a span for a known key at
 * the line's start, after any blanks. Only the part of the line after that key is then scanned for
 * bars and header words. A key therefore never overlaps the other spans, and spans come out in
 * text order. is_known_key is the single test that both the key check and callers use.
 */
#include "pathutil/text_colours.h"

#include <algorithm>
#include <array>

namespace tour::pathutil {

namespace {

constexpr std::string_view kHeaderWords = "QL_KTX virtual tour project";
constexpr std::string_view kPrefix = "##QL_";

// Every key a project file holds: the ones the builder writes (##QL_DRL
// among them, which it does not read back) and the ones it reads.
constexpr std::array<std::string_view, 48> kKnownKeys = {
    "EXE", "SKN", "CSK", "CIK", "CMP", "OFF", "MAP", "N22", "N18", "MOD", "SIZ", "VOL",
    "SPD", "ROT", "ANG", "LDD", "ZOM", "TIT", "FLS", "WTT", "QLF", "SND", "BSN", "YAW",
    "LAT", "LNG", "COM", "EBC", "TCL", "OCL", "OJA", "VAC", "DRV", "RLC", "DOP", "AVO",
    "DAS", "DAR", "PRL", "PCO", "TXT", "LST", "HOT", "HSP", "OBJ", "MOV", "AVI", "DRL",
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The key span at the start of a line (after its indentation), if any.
void key_span(std::string_view text, std::size_t line_start, std::vector<ColourSpan>& spans) {
    std::size_t at = line_start;
    while (at < text.size() && is_blank(text[at])) ++at;
    // substr stops at the end of the text, so a tail shorter than eight characters gives a short
    // key that is_known_key rejects.
    std::string_view key = text.substr(at, 8);
    if (!is_known_key(key)) return;
    std::string_view letters = key.substr(kPrefix.size());
    std::size_t length = key.size();
    TextColour colour = TextColour::Blue;
    if (letters == "MOV" || letters == "OBJ") {
        colour = letters == "MOV" ? TextColour::Red : TextColour::Magenta;
        // Only one digit is taken: on "##QL_MOV12" the span is 9 long and covers the '1' but not
        // the '2'.
        if (at + length < text.size() && is_digit(text[at + length])) ++length;  // the slot digit
    }
    spans.push_back({at, length, colour});
}

}  // namespace

bool is_known_key(std::string_view key) {
    // Both the length and the prefix are checked before the list lookup, so "##QL_EX" (7
    // characters) or any lower-case key returns false.
    if (key.size() != 8 || key.substr(0, kPrefix.size()) != kPrefix) return false;
    return std::find(kKnownKeys.begin(), kKnownKeys.end(), key.substr(kPrefix.size())) != kKnownKeys.end();
}

std::vector<ColourSpan> colour_spans(std::string_view text) {
    std::vector<ColourSpan> spans;
    std::size_t line_start = 0;
    while (line_start < text.size()) {
        // With no newline left, find gives npos and min clamps it to the text's end. A '\r' stays
        // inside the line, where it matches nothing.
        std::size_t line_end = std::min(text.find('\n', line_start), text.size());
        key_span(text, line_start, spans);
        // When key_span added nothing for this line, the last span lies on an earlier line (its
        // offset is below line_start), so scanning starts at the line's start.
        const std::size_t after_key = spans.empty() || spans.back().offset < line_start
                                          ? line_start
                                          : spans.back().offset + spans.back().length;
        std::string_view line = text.substr(after_key, line_end - after_key);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '|') {
                spans.push_back({after_key + i, 1, TextColour::Green});
            } else if (line.substr(i, kHeaderWords.size()) == kHeaderWords) {
                spans.push_back({after_key + i, kHeaderWords.size(), TextColour::Red});
                // Jumps past the header words so the loop's ++i resumes right after them, and no
                // bar or header match can fall inside this span.
                i += kHeaderWords.size() - 1;
            }
        }
        // Skips the newline; when line_end is the text's end, this ends the loop.
        line_start = line_end + 1;
    }
    return spans;
}

}  // namespace tour::pathutil
