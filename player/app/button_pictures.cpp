/*
 * Looks up named bytes in the asset table and decodes them into a pixmap. Absent or undecodable
 * data gives a null pixmap, which button_icon turns into an empty icon.
 */
#include "player/app/button_pictures.h"

#include "assets/assets.h"

namespace tour::player {

QPixmap button_picture(std::string_view name) {
    const auto bytes = assets::find(name);
    QPixmap picture;
    if (!bytes.empty()) picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()));
    return picture;
}

QIcon button_icon(std::string_view name) {
    const QPixmap picture = button_picture(name);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

}  // namespace tour::player
