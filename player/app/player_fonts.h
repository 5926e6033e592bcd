// The player's fonts: bold (weight 700), of a point size, serif or sans
// serif. The serif face is "Times New Roman Cyr", else "Times New Roman";
// the sans serif one "Arial Cyr", else "Arial"; where neither is
// installed, the desktop's own serif or sans serif face. (A character set
// need not be asked for: Qt's fonts cover the scripts they have glyphs for.)
#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace tour::player {

enum class FontFamily { Serif, SansSerif };

// The first family of `family`'s two names found in `installed` (any
// case), else `desktopFace`.
QString player_font_family(FontFamily family, const QStringList& installed, const QString& desktopFace);

// The font itself, from the installed families.
QFont player_font(int pointSize, FontFamily family);

}  // namespace tour::player
