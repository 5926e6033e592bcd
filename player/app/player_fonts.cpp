/*
 * Chooses the player's bold fonts: each family tries its two preferred names in a fixed order
 * against the installed families and otherwise takes the face the desktop resolves for a generic
 * serif or sans serif request.
 */
#include "player/app/player_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tour::player {

namespace {

// The face the desktop gives for a generic serif or sans serif font.
QString desktop_face(FontFamily family) {
    QFont font;
    // Clearing the family list means only the generic name set below is asked for, and QFontInfo
    // reports the face actually matched.
    font.setFamilies({});
    font.setStyleHint(family == FontFamily::Serif ? QFont::Serif : QFont::SansSerif);
    font.setFamily(family == FontFamily::Serif ? "serif" : "sans-serif");
    return QFontInfo(font).family();
}

}  // namespace

QString player_font_family(FontFamily family, const QStringList& installed, const QString& desktopFace) {
    const QStringList wanted = family == FontFamily::Serif ? QStringList{"Times New Roman Cyr", "Times New Roman"}
                                                           : QStringList{"Arial Cyr", "Arial"};
    // The preferred order wins over the installed list's order, and a case-insensitive match
    // returns the preferred spelling, so "times new roman" yields the capitalised name.
    for (const QString& name : wanted)
        if (installed.contains(name, Qt::CaseInsensitive)) return name;
    return desktopFace;
}

QFont player_font(int pointSize, FontFamily family) {
    QFont font(player_font_family(family, QFontDatabase::families(), desktop_face(family)));
    font.setPointSize(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace tour::player
