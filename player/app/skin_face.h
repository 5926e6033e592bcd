// The face of the player's window: the tour's skin picture, or in full
// size a plain dark face; and the window region of each skin layout.
#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "player/render/source_image.h"

namespace tour::player {

class SkinFace : public QWidget {
    Q_OBJECT
public:
    SkinFace(QImage skin, QWidget* parent);
    // false: the full-size face, without the skin.
    void show_skin(bool shown);
    const QImage& skin() const { return skin_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage skin_;
    bool shown_ = true;
};

// The decoded skin as the window shows it, `width` x `height` (a skin of
// another size is scaled to it; one that did not decode is a plain face).
// The decoder gives the rows bottom first and the skins are stored upside
// down, so the first row of the decoded pixels is the window's top row.
QImage skin_image(const SourceImage& skin, int width, int height);

// The window region of skin layout 0..2: the rounded rectangle with its
// corner ellipses, or the ellipse.
QRegion skin_region(int layout);

}  // namespace tour::player
