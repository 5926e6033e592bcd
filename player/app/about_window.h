// The About window (button 437): the program and its version, the seal
// "patent", the maker and the maker's web page and e-mail address, both
// opened through the desktop. 210 x 220, with a caption. Not offered when
// the tour disables it (about_offered, session/info_windows.h).
#pragma once
#include <QDialog>

namespace tour::player {

inline constexpr const char* kAboutTitle = "About";
inline constexpr const char* kProgramLine = "Velmora Virtual Tour Player Ver 8.00";
inline constexpr const char* kMakerName = "Velmora Imagery Studios";
inline constexpr const char* kMakerWebPage = "https://velmora.example/tour-system/";
inline constexpr const char* kMakerEmail = "tours@velmora.example";
inline constexpr int kAboutWidth = 210, kAboutHeight = 220;

class AboutWindow : public QDialog {
public:
    explicit AboutWindow(QWidget* owner);
};

}  // namespace tour::player
