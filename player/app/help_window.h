// "Navigation help" (the Help button and F1): the help prose in a
// read-only text box on the left; on the right, under a scroll bar, the
// pictures of the navigation buttons each with its tooltip, and the
// keyboard table. 530 x 305, with a caption, owned by the player window.
#pragma once
#include <QDialog>

namespace tour::player {

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* owner);

private:
    QWidget* buttons_and_keys();
};

}  // namespace tour::player
