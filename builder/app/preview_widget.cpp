/*
 * Paints the builder's fixed-size panorama preview and turns mouse presses into left and right
 * click signals in widget coordinates. show_panorama stores the picture, a copy of the row and the
 * picture's size, then asks for a repaint. paintEvent draws the picture, then the object markers
 * and movie points, then the hot spot arrows on top, the markers only when a row and a positive
 * image size were given. With no picture it draws a dark gradient and a hint text instead.
 */
#include "builder/app/preview_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "builder/app/artwork.h"
#include "builder/editing/preview_geometry.h"

namespace tour::builder {

namespace {

constexpr int kArrowSize = 32;
constexpr int kBadgeSize = 14;
constexpr int kObjectSize = 24;

}  // namespace

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(kPreviewWidth, kPreviewHeight);
    // paintEvent fills the whole widget with the gradient or draws the picture from its corner, so
    // Qt is told not to erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

QSize PreviewWidget::sizeHint() const { return {kPreviewWidth, kPreviewHeight}; }

void PreviewWidget::show_panorama(const QImage& picture, const project::PanoramaItem* row, int image_width,
                                  int image_height) {
    picture_ = picture;
    hasRow_ = row != nullptr;
    // hasRow_ alone says whether row_ is current; a null row leaves the old copy in place but
    // unused.
    if (row) row_ = *row;
    imageWidth_ = image_width;
    imageHeight_ = image_height;
    update();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, QColor(0x2B, 0x33, 0x3D));
        shade.setColorAt(1, QColor(0x15, 0x19, 0x1E));
        painter.fillRect(rect(), shade);
        painter.setPen(QColor(0x9A, 0xA5, 0xB1));
        painter.drawText(rect(), Qt::AlignCenter,
                         tr("Add panoramas from the JPEG list, or drop JPEG files here.\n"
                            "A right click on the panorama places a hot spot."));
        return;
    }
    painter.drawImage(0, 0, picture_);
    // Without a row, or with an image width or height of zero or less, only the picture is drawn.
    if (!hasRow_ || imageWidth_ <= 0 || imageHeight_ <= 0) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    draw_objects(painter);
    draw_hot_spots(painter);
}

void PreviewWidget::draw_hot_spots(QPainter& painter) const {
    for (int slot = 1; slot <= project::kHotSpotSlots; ++slot) {
        // Slots count from 1 for the badge picture, while hotSpots is indexed from 0.
        const auto& spot = row_.hotSpots[static_cast<std::size_t>(slot - 1)];
        if (spot.empty()) continue;
        const PreviewPoint marker = hot_spot_marker(spot, imageWidth_, imageHeight_);
        const QPoint centre(marker.x + 7, marker.y + 6);
        // The 32 x 32 arrow is centred on centre and the 14 x 14 badge sits at its upper right: a
        // marker at (100, 50) gives centre (107, 56), the arrow spans x 91..123, y 40..72, and the
        // badge starts at (117, 36).
        painter.drawPixmap(QRect(centre.x() - kArrowSize / 2, centre.y() - kArrowSize / 2, kArrowSize, kArrowSize),
                           arrow_picture(spot.arrow));
        painter.drawPixmap(QRect(centre.x() + kArrowSize / 2 - 6, centre.y() - kArrowSize / 2 - 4, kBadgeSize,
                                 kBadgeSize),
                           slot_picture(slot));
    }
}

void PreviewWidget::draw_objects(QPainter& painter) const {
    for (const auto& object : row_.objects) {
        if (object.empty()) continue;
        const QPoint click(object.markerX - 5, object.markerY - 5);
        painter.drawPixmap(QRect(click.x() - kObjectSize / 2, click.y() - kObjectSize / 2, kObjectSize, kObjectSize),
                           object_picture(object.icon));
    }
    painter.setFont(QFont(painter.font().family(), 7, QFont::Bold));
    for (int k = 0; k < project::kMoviePointSlots; ++k) {
        const auto& point = row_.moviePoints[static_cast<std::size_t>(k)];
        // Both x and y at zero mark an empty slot; the disc itself is placed by markerX and
        // markerY and labelled with the slot index from 0.
        if (point.x == 0 && point.y == 0) continue;
        const QRect disc(point.markerX - 7, point.markerY - 7, 14, 14);
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
        painter.setBrush(QColor(0xFF, 0xD2, 0x3F));
        painter.drawEllipse(disc);
        painter.drawText(disc, Qt::AlignCenter, QString::number(k));
    }
}

void PreviewWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The two buttons are checked separately, and any other button emits nothing.
    if (event->button() == Qt::LeftButton) emit left_clicked(at.x(), at.y());
    if (event->button() == Qt::RightButton) emit right_clicked(at.x(), at.y());
}

}  // namespace tour::builder
