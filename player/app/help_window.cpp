/*
 * Builds the navigation help dialog from the help content. On the left, the prose fills a
 * read-only text box; it is split into paragraphs, and the first line of each becomes a bold
 * heading. On the right, a scrollable page lays out each button picture with its text and optional
 * note, followed by the keyboard table. Every widget is parented either to the dialog or to the
 * page, and the scroll area takes ownership of the page.
 */
#include "player/app/help_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextEdit>

#include "player/app/button_pictures.h"
#include "player/app/owned_windows.h"
#include "player/app/player_fonts.h"
#include "player/behaviour/help_content.h"

namespace tour::player {

namespace {

constexpr int kPicture = 24;     // the buttons' pictures, shown a little smaller
constexpr int kProseWidth = 220;

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The prose's paragraphs, each opened by its heading in bold.
QString prose_html() {
    QString html;
    // Paragraphs are separated by blank lines, and within a paragraph the first line is the
    // heading. For example, "Moving\nDrag the view." becomes <b>Moving</b><br>Drag the view.
    for (const QString& paragraph : qtext(help_prose()).split("\n\n")) {
        const qsizetype end = paragraph.indexOf('\n');
        html += "<p><b>" + paragraph.left(end).toHtmlEscaped() + "</b><br>" +
                paragraph.mid(end + 1).toHtmlEscaped() + "</p>";
    }
    return html;
}

QLabel* picture_label(std::string_view name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(qtext(name));
    label->setFixedSize(kPicture, kPicture);
    const QPixmap picture = button_picture(name);
    // A missing picture leaves the label blank, but it stays fixed at 24 x 24, so the text column
    // stays aligned.
    if (!picture.isNull())
        label->setPixmap(picture.scaled(kPicture, kPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner, kCaptionWindow) {
    setObjectName("helpWindow");
    setWindowTitle(kHelpTitle);
    setFixedSize(kHelpWidth, kHelpHeight);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    auto* prose = new QTextEdit(this);
    prose->setObjectName("helpText");
    prose->setReadOnly(true);
    prose->setFixedWidth(kProseWidth);
    prose->setHtml(prose_html());
    row->addWidget(prose);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("helpButtons");
    // widgetResizable lets the page widen to the scroll area's width. With the horizontal bar
    // turned off, the word-wrapped labels wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(buttons_and_keys());
    row->addWidget(scroll, 1);
}

// The button pictures with their texts, the three lines under some of
// them, and the keyboard table under its heading.
QWidget* HelpWindow::buttons_and_keys() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    // r counts the grid rows as they are used. A button with a note takes two rows, and the note
    // spans both columns.
    int r = 0;
    for (const HelpButton& b : help_buttons()) {
        grid->addWidget(picture_label(b.picture, page), r, 0);
        auto* text = new QLabel(QString::fromStdString(b.text), page);
        text->setWordWrap(true);
        grid->addWidget(text, r++, 1);
        if (!b.note.empty()) {
            auto* note = new QLabel(qtext(b.note), page);
            note->setWordWrap(true);
            note->setStyleSheet("color: #1d4f91;");
            grid->addWidget(note, r++, 0, 1, 2);
        }
    }
    auto* heading = new QLabel(qtext(kKeyboardHeading), page);
    heading->setFont(player_font(9, FontFamily::SansSerif));
    grid->addWidget(heading, r++, 0, 1, 2, Qt::AlignBottom);
    // r - 1 is the heading's row. The minimum height together with AlignBottom leaves a gap above
    // the heading, which separates the keyboard table from the buttons.
    grid->setRowMinimumHeight(r - 1, 26);
    auto* keys = new QGridLayout;
    keys->setHorizontalSpacing(4);
    keys->setVerticalSpacing(1);
    int k = 0;
    for (const HelpKey& key : help_keys()) {
        auto* name = new QLabel(qtext(key.key), page);
        name->setFont(player_font(8, FontFamily::SansSerif));
        keys->addWidget(name, k, 0);
        keys->addWidget(new QLabel(qtext(key.meaning), page), k++, 1);
    }
    keys->setColumnStretch(1, 1);
    grid->addLayout(keys, r++, 0, 1, 2);
    // The stretch on the empty row after the table keeps the rows packed at the top when the page
    // is taller than its content.
    grid->setRowStretch(r, 1);
    return page;
}

}  // namespace tour::player
