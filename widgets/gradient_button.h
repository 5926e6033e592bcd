// The buttons of the setup window, the path utility and the player's object
// panel: a vertical gradient of 200 bands, blue with a white caption, green
// with the caption "Process" while pressed, inside a thin sunken border.
#pragma once
#include <QColor>
#include <QPushButton>

namespace tour::widgets {

class GradientButton : public QPushButton {
    Q_OBJECT
public:
    GradientButton(const QString& caption, QWidget* parent, int point_size = 14);

    // Band i (0..199) of the gradient, pressed or not.
    static QColor band_colour(int band, bool pressed);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tour::widgets
