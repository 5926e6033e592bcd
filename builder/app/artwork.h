// The builder's pictures from the artwork resources, as Qt pictures.
#pragma once
#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace tour::builder {

// "arrow0" .. "arrow20" (52 x 52), with their clear pixels transparent.
QPixmap arrow_picture(int k);
// "object0" .. "object14" (52 x 52), the markers of multimedia objects.
QPixmap object_picture(int k);
// The hot spot editor's slot pictures "hot5" .. "hotB" for slots 1..7.
QPixmap slot_picture(int slot);
// The 200 x 131 preview of skin 0..33.
QPixmap skin_preview_picture(int n);
// The builder's own icon.
QIcon builder_icon();

}  // namespace tour::builder
