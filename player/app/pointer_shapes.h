// The mouse pointers of the player: the hand over hot spots ("CURH"), the
// object pointer ("OBJECT"), the four-way arrow ("MOVE") and the wait
// pointer ("WAIT"), drawn by the artwork generator; Qt's own shapes stand
// in when a picture is missing.
#pragma once
#include <QCursor>

#include "player/behaviour/tour_controller.h"

namespace tour::player {

class PointerShapes {
public:
    PointerShapes();
    const QCursor& shape(PointerShape s) const;
    const QCursor& wait() const { return wait_; }

private:
    QCursor arrow_, fourWay_, hand_, object_, wait_;
};

}  // namespace tour::player
