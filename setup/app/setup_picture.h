// The installer's artwork, drawn by code: the 700 x 570 window picture and
// the window icon.
#pragma once
#include <QIcon>
#include <QImage>

namespace tour::setup {

inline constexpr int kPictureWidth = 700;
inline constexpr int kPictureHeight = 570;

// A night-blue sky over a mountain panorama with a wire-frame globe, the
// words "Virtual Tour" and "SETUP", a frosted band for the tour's title and
// a bevelled panel for the controls.
QImage setup_picture();

// A small globe with a play sign.
QIcon setup_icon();

}  // namespace tour::setup
