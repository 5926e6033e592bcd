/*
 * Loads the builder's pictures from the built-in resources by name and turns them into Qt
 * pictures. Arrow and object markers first have palette entry 0xFF made transparent, then are
 * converted to premultiplied ARGB. Slot pictures, skin previews and the icon are converted as they
 * decode. If resource bytes fail to decode, the result is a null picture.
 */
#include "builder/app/artwork.h"

#include <QImage>
#include <string>

#include "assets/assets.h"

namespace tour::builder {

namespace {

QImage image_of(std::string_view resource) {
    const auto bytes = assets::find(resource);
    QImage image;
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    return image;
}

// Marker pictures use palette index 0xFF for the pixels that are not drawn.
QPixmap marker_picture(const std::string& resource) {
    QImage image = image_of(resource);
    // Only 8-bit palette images with a full 256-entry table are changed. Any other format is
    // converted as it is.
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() == 256) {
        QList<QRgb> colours = image.colorTable();
        colours[0xFF] = qRgba(0, 0, 0, 0);
        image.setColorTable(colours);
    }
    // The conversion comes after the palette change, so pixels using index 0xFF end up fully
    // transparent.
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

QPixmap arrow_picture(int k) { return marker_picture(assets::arrow_picture_name(k)); }

QPixmap object_picture(int k) { return marker_picture(assets::object_picture_name(k)); }

QPixmap slot_picture(int slot) {
    static const char* const kNames[] = {"hot5", "hot6", "hot7", "hot8", "hot9", "hotA", "hotB"};
    // Slots outside 1 to 7 get an empty pixmap. Slot 1 maps to "hot5" and slot 7 to "hotB".
    if (slot < 1 || slot > 7) return {};
    return QPixmap::fromImage(image_of(kNames[slot - 1]));
}

QPixmap skin_preview_picture(int n) {
    const auto bytes = assets::skin_preview(assets::skin_list_name(n));
    QImage image;
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    return QPixmap::fromImage(image);
}

QIcon builder_icon() { return QIcon(QPixmap::fromImage(image_of("QL_KTX_ICON"))); }

}  // namespace tour::builder
