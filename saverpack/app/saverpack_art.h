// The converter's artwork, drawn by code: the side picture (a monitor that
// shows a night panorama) and the window icon (a small film frame).
#pragma once
#include <QIcon>
#include <QImage>

namespace tour::saverpack {

QImage side_picture();  // 160 x 140
QIcon window_icon();

}  // namespace tour::saverpack
