/*
 * Colours each line of the text box with colour_spans. Those spans are UTF-8 byte offsets, so
 * non-ASCII lines map them to QString positions before setFormat; any colour without its own case
 * falls back to black.
 */
#include "pathutil/app/project_highlighter.h"

#include "pathutil/text_colours.h"

namespace tour::pathutil {

namespace {

QColor colour_of(TextColour c) {
    switch (c) {
        case TextColour::Red: return QColor(255, 0, 0);
        case TextColour::Green: return QColor(0, 128, 0);
        case TextColour::Magenta: return QColor(255, 0, 255);
        case TextColour::Blue: return QColor(0, 0, 255);
    }
    return Qt::black;
}

}  // namespace

void ProjectHighlighter::highlightBlock(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const bool ascii = utf8.size() == text.size();
    // Spans are byte offsets; outside ASCII they are turned into the
    // string's own positions.
    auto position = [&](std::size_t byte) {
        // Example: in "aé|" the span start at byte 3 maps to position 2, because "é" is two UTF-8
        // bytes but one QString unit.
        return ascii ? static_cast<int>(byte) : static_cast<int>(QString::fromUtf8(utf8.left(byte)).size());
    };
    for (const auto& span : colour_spans(std::string_view(utf8.constData(), utf8.size()))) {
        const int from = position(span.offset);
        setFormat(from, position(span.offset + span.length) - from, colour_of(span.colour));
    }
}

}  // namespace tour::pathutil
