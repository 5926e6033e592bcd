// The title movie: "title.avi" beside the tour, played in a window of its
// own before the tour starts.
#pragma once
#include <QString>

namespace tour::player {

// Shows `file` in a 568 x 320 window "Virtual Tour" and returns when the
// stream has ended or the user closed the window. A file that cannot be
// played leaves the window without a picture until it is closed.
void play_title_movie(const QString& file);

}  // namespace tour::player
