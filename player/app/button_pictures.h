// The player's button pictures, read from the program's own artwork. A
// picture that is missing gives an empty pixmap: its button stays blank.
#pragma once
#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace tour::player {

QPixmap button_picture(std::string_view name);
QIcon button_icon(std::string_view name);

}  // namespace tour::player
