// A button of the skinned window: it paints its picture (and the pressed
// picture while held, or the "off" pictures of a toggle that is off),
// brightens while the pointer is over it and sinks while pressed. A
// picture missing from the artwork leaves the button blank. Its tooltip
// is the control's text.
#pragma once
#include <QAbstractButton>
#include <QPixmap>

#include "player/behaviour/player_controls.h"

namespace tour::player {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const PlayerControl& control, QWidget* parent);

    int id() const { return id_; }
    // A toggle shows its "off" pictures while off.
    void set_off(bool off);
    bool off() const { return off_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    const QPixmap& picture() const;

    int id_;
    QPixmap on_, onPressed_, offPicture_, offPressed_;
    bool off_ = false;
    bool hovered_ = false;
};

}  // namespace tour::player
