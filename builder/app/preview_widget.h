// The 840 x 420 panorama preview of the builder window: the picture with
// the arrows of the selected panorama's hot spots, its object markers and
// its movie points drawn on it. Clicks are forwarded as preview positions.
#pragma once
#include <QImage>
#include <QWidget>

#include "project/tour_project.h"

namespace tour::builder {

class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent = nullptr);

    // The picture (840 x 420, or null for none), and the row whose markers
    // are drawn on it with the size of its panorama picture.
    void show_panorama(const QImage& picture, const project::PanoramaItem* row, int image_width, int image_height);
    QSize sizeHint() const override;

signals:
    void left_clicked(int x, int y);
    void right_clicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void draw_hot_spots(QPainter& painter) const;
    void draw_objects(QPainter& painter) const;

    QImage picture_;
    project::PanoramaItem row_;
    bool hasRow_ = false;
    int imageWidth_ = 0, imageHeight_ = 0;
};

}  // namespace tour::builder
