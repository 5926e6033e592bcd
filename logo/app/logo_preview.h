// The preview of the chosen logo, scaled into the area; black when the
// picture was refused.
#pragma once
#include <QImage>
#include <QWidget>

#include "imaging/pixel_image.h"

namespace tour::logo {

class LogoPreview : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Shows `image` (32-bit, either row order); an empty one shows black.
    void show_picture(const imaging::PixelImage& image);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace tour::logo
