#include "player/app/author_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "player/app/button_pictures.h"
#include "player/app/owned_windows.h"
#include "player/app/player_fonts.h"

namespace tour::player {

namespace {

constexpr int kSweepWidth = 36;  // the band of light
constexpr int kSweepStep = 12;   // pixels a tick

// A text of the title information on one line: cut with an ellipsis
// where it is wider than its place, the whole text in its tooltip.
class InfoField : public QLabel {
public:
    InfoField(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setToolTip(text);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect r = contentsRect();
        painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

}  // namespace

SweptPlate::SweptPlate(QWidget* parent) : QWidget(parent), plate_(button_picture("wtitle")) {
    setObjectName("wtitle");
    setFixedSize(plate_.isNull() ? QSize(200, 40) : plate_.size());
}

void SweptPlate::step() {
    // Across the plate and a pause beyond its end, then again.
    position_ = (position_ + kSweepStep) % (width() * 2);
    update();
}

void SweptPlate::paintEvent(QPaintEvent*) {
    if (plate_.isNull()) return;
    QPixmap lit = plate_;
    {
        // The light falls only where the plate is: painted over its own
        // opaque pixels.
        QPainter painter(&lit);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        const int x = position_ - kSweepWidth;
        QLinearGradient band(x, 0, x + kSweepWidth, height() / 2);
        band.setColorAt(0, QColor(255, 255, 255, 0));
        band.setColorAt(0.5, QColor(255, 255, 255, 90));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(lit.rect(), band);
    }
    QPainter(this).drawPixmap(0, 0, lit);
}

AuthorWindow::AuthorWindow(const TitleInfoTexts& texts, QWidget* owner) : QDialog(owner, kCaptionWindow) {
    setObjectName("authorWindow");
    setWindowTitle(kAuthorTitle);
    setFixedSize(kAuthorWidth, kAuthorHeight);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 3, 5, 3);
    column->setSpacing(1);
    plate_ = new SweptPlate(this);
    column->addWidget(plate_, 0, Qt::AlignHCenter);
    // A long title is cut with an ellipsis; its tooltip holds all of it.
    const QString full = QString::fromStdString(texts[0]);
    auto* title = new QLabel(this);
    title->setObjectName("info100");
    title->setFont(player_font(8, FontFamily::Serif));
    title->setText(QFontMetrics(title->font()).elidedText(full, Qt::ElideRight, kAuthorWidth - 12));
    title->setAlignment(Qt::AlignHCenter);
    title->setToolTip(full);
    column->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    for (int n = 0; n < 5; ++n) {
        auto* label = new QLabel(kAuthorLabels[n], this);
        label->setObjectName(QString("label%1").arg(201 + n));
        grid->addWidget(label, n, 0);
        auto* field = new InfoField(QString::fromStdString(texts[static_cast<std::size_t>(n) + 1]), this);
        field->setObjectName(QString("info%1").arg(101 + n));
        grid->addWidget(field, n, 1);
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch(1);

    connect(&timer_, &QTimer::timeout, plate_, &SweptPlate::step);
}

void AuthorWindow::showEvent(QShowEvent* event) {
    timer_.start(kAuthorTickMs);
    QDialog::showEvent(event);
}

void AuthorWindow::hideEvent(QHideEvent* event) {
    timer_.stop();
    QDialog::hideEvent(event);
}

}  // namespace tour::player
