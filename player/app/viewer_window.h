// The player's main window "Virtual Tour": a caption-less window shaped
// like its skin (a rounded rectangle or an ellipse) with the skin picture
// as its face. On it sit the panorama view, the picture buttons of every
// command, the panorama list (439) under its caption, the info box (430),
// the status block (428 and its values), the two status texts of the
// title strip (1802, 1803), the mini map and the background volume slider
// (3582), each where the skin's layout table puts it. Dragging any free
// spot moves the window; "Full size/Restore" (445) trades the skin for a
// screen-filling window with a larger view and back.
//
// It carries out what the controller asks of the program (loading
// panoramas, the chooser of ways, the panorama's movie) and runs the
// view's 20 ms step timer and its own 200 ms timer, which also watches the
// background music. As a screen saver it shows the view alone, full
// screen or inside another program's window.
#pragma once
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "player/app/mini_map_panel.h"
#include "player/app/panorama_widget.h"
#include "player/app/picture_button.h"
#include "player/app/pointer_shapes.h"
#include "player/behaviour/saver_switch.h"
#include "player/behaviour/tour_controller.h"
#include "player/behaviour/tour_sound.h"
#include "player/behaviour/window_chrome.h"
#include "player/session/tour_session.h"

namespace tour::platform {
class VideoWidget;
}

namespace tour::player {

// How the window shows the tour: as a window, as a screen saver (ends on
// a key, a button or the sixth mouse move) or as a screen-saver preview
// (silent, deaf to the mouse).
enum class ScreenMode { Window, Saver, Preview };

class SkinFace;

class ViewerWindow : public QMainWindow, public TourHost {
    Q_OBJECT
public:
    ViewerWindow(TourSession& session, const TourSettings& settings, std::vector<Mask> arrows,
                 std::vector<Mask> objectPictures, QWidget* parent = nullptr);

    // Before start(): the sound through `media`, and the screen mode.
    void enable_sound(platform::MediaControl& media, const std::filesystem::path& tourFolder);
    void set_screen_mode(ScreenMode mode);

    // Hands the panorama loaded before the window existed to the
    // controller, shows the window and starts the timers and the tour.
    void start(const std::string& statusText);
    // Shows the window as its mode wants: a window centred on its screen
    // unless placed, and kept wholly on that screen; a screen saver on top
    // of everything, covering the screen (unless `embedded` in another
    // window).
    void show_for_mode(bool embedded = false);
    // After the window has closed: the sound fades out and stops.
    void finish();

    // Plays a video over the view and returns when it has ended, was
    // stopped or the window closed; the sounds stop meanwhile.
    void play_video(const std::filesystem::path& file);
    TourSound* sound() { return sound_.get(); }

    TourController& controller() { return controller_; }
    PanoramaWidget& view() { return *view_; }
    MiniMapPanel& mini_map() { return *miniMap_; }
    // The picture button of control `id`, or nullptr.
    PictureButton* button(int id) const;

    // "Tour Map" (449) and a click on the mini map: the map window, modal.
    // Nothing without a map; a map that does not decode says so in the
    // status line.
    void open_map();
    // "Help" (451) and F1: the help window; "About" (437, not offered when
    // the tour disables it): the about window; "Author of the virtual tour"
    // (454): the author window. Each is shown once at a time, in front.
    void open_help();
    void open_about();
    void open_author();

    // "Full size/Restore" (445): the view as large as the screen allows in
    // a window covering the screen, or back to the skin.
    void set_full_size(bool full);
    bool full_size() const { return fullSize_; }

    // TourHost
    void go_to_panorama(int p, int yaw) override;
    void reload_panorama() override;
    std::optional<int> choose_way(const std::vector<WayChoice>& ways, Point at) override;
    void open_object(int slot) override;
    void pause_ms(int ms) override;
    void stop_media() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void add_buttons();
    void add_list_and_info();
    void add_status();
    void add_title_strip();
    void add_map_controls();
    void add_sound_controls();
    QLabel* add_picture(int id);
    QLabel* add_text(const QString& objectName, int points, Qt::Alignment align);
    void button_clicked(int id);
    void apply_chrome();
    void place(const WindowChrome& chrome);
    void place_mini_map(ChromeRect rect);
    void keep_on_screen();
    void step();
    void panorama_changed(const std::string& statusText);
    void update_status();
    void add_keys();
    MapPosition current_map_point() const;
    float map_heading_now() const;
    void toggle_sound();
    void watch();
    bool saver_input(QEvent* event);

    TourSession& session_;
    PointerShapes pointers_;
    TourController controller_;
    SkinFace* face_;
    PanoramaWidget* view_;
    std::map<int, QWidget*> places_;  // the widget of each place of the layout table
    std::map<int, PictureButton*> buttons_;
    QListWidget* list_ = nullptr;      // 439
    QTextEdit* info_ = nullptr;        // 430
    QLabel* panorama_ = nullptr;       // 1802
    QLabel* tour_ = nullptr;           // 1803
    std::array<QLabel*, 4> values_{};  // window size, quality, tour mode (452), zoom
    MiniMapPanel* miniMap_ = nullptr;
    QTimer stepTimer_;   // 425, every 20 ms
    QTimer mainTimer_;   // 1, every 200 ms
    std::pair<int, int> lastLoad_{1, 0};

    bool fullSize_ = false;
    std::optional<QPoint> skinPlace_;  // where the skin's window was before full size
    std::optional<QPoint> dragFrom_;   // the pointer's offset while dragging by hand

    platform::MediaControl* media_ = nullptr;
    std::unique_ptr<TourSound> sound_;
    QSlider* volume_ = nullptr;        // 3582
    platform::VideoWidget* video_ = nullptr;
    int videoVolume_ = 100;
    std::filesystem::path tourFolder_;
    ScreenMode screen_ = ScreenMode::Window;
    SaverMouse saverMouse_;
    QPointer<QWidget> help_, about_, author_;
};

}  // namespace tour::player
