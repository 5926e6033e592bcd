// The author window "Virtual Reality" (button 454, and once by itself
// after the first panorama when the tour has a title): the plate
// "wtitle" with a light sweeping over it every 100 ms while the window is
// open, the tour's title under it, and the company, author, web page,
// e-mail and requisitions of the title information beside their labels.
// 210 x 150, with a caption, owned by the player window.
#pragma once
#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include "player/session/info_windows.h"

namespace tour::player {

inline constexpr const char* kAuthorTitle = "Virtual Reality";
inline constexpr int kAuthorWidth = 210, kAuthorHeight = 150;
inline constexpr int kAuthorTickMs = 100;
inline constexpr const char* kAuthorLabels[5] = {" Company", " Author", " web page", " email", " Requisitions"};

// The plate with the light that sweeps across it, a step each tick.
class SweptPlate : public QWidget {
public:
    explicit SweptPlate(QWidget* parent);
    void step();
    int position() const { return position_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap plate_;
    int position_ = 0;
};

class AuthorWindow : public QDialog {
public:
    AuthorWindow(const TitleInfoTexts& texts, QWidget* owner);
    bool animating() const { return timer_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SweptPlate* plate_;
    QTimer timer_;  // the 100 ms step of the sweep
};

}  // namespace tour::player
