/*
 * Builds the About dialog as a single column: the seal picture, the program line, the maker's
 * name, a web link and a mail link, then a stretch that pushes the OK button to the bottom. Each
 * link label passes its address to the desktop through QDesktopServices. The dialog deletes itself
 * when it closes.
 */
#include "player/app/about_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "player/app/button_pictures.h"
#include "player/app/owned_windows.h"
#include "player/app/player_fonts.h"

namespace tour::player {

namespace {

// A link the desktop opens (the browser, the mail program).
QLabel* link(const QString& name, const QString& address, const QString& shown, QWidget* parent) {
    // The address and the shown text are both HTML-escaped, so a quote or angle bracket in either
    // cannot end the href attribute or add markup to the rich-text label.
    auto* label = new QLabel("<a href=\"" + address.toHtmlEscaped() + "\">" + shown.toHtmlEscaped() + "</a>", parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The activated href is parsed by QUrl and passed to QDesktopServices. With the mailto: prefix
    // that is added below, the e-mail address opens in the desktop's mail handler.
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner, kCaptionWindow) {
    setObjectName("aboutWindow");
    setWindowTitle(kAboutTitle);
    setFixedSize(kAboutWidth, kAboutHeight);
    // Because of WA_DeleteOnClose, the OK button's close() frees the dialog, so an owner must not
    // keep a pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The camera picture "VIDEO" as the window's icon, else the program's.
    const QPixmap icon = button_picture("VIDEO");
    setWindowIcon(icon.isNull() ? QApplication::windowIcon() : QIcon(icon));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    auto* seal = new QLabel(this);
    seal->setObjectName("patent");
    seal->setPixmap(button_picture("patent"));
    seal->setAlignment(Qt::AlignHCenter);
    column->addWidget(seal);
    auto* program = new QLabel(kProgramLine, this);
    program->setObjectName("programLine");
    program->setFont(player_font(9, FontFamily::SansSerif));
    program->setAlignment(Qt::AlignHCenter);
    program->setWordWrap(true);
    column->addWidget(program);
    auto* maker = new QLabel(kMakerName, this);
    maker->setAlignment(Qt::AlignHCenter);
    column->addWidget(maker);
    column->addWidget(link("webLink", kMakerWebPage, "velmora.example/tour-system", this));
    column->addWidget(link("mailLink", QString("mailto:") + kMakerEmail, kMakerEmail, this));
    column->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    column->addWidget(ok, 0, Qt::AlignHCenter);
}

}  // namespace tour::player
