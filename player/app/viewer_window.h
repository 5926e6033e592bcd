// The player's main window "Virtual Tour": the panorama view, the
// panorama list (439), the status texts (452, 1802, 1803), the zoom and
// quality labels, the sound toggle (441) and the background volume slider
// (3582). It carries out what the controller asks of the program (loading
// panoramas, the chooser of ways, the panorama's movie) and runs the
// view's 20 ms step timer and its own 200 ms timer, which also watches the
// background music. As a screen saver it shows the view alone, full
// screen or inside another program's window.
#pragma once
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "player/app/mini_map_panel.h"
#include "player/app/panorama_widget.h"
#include "player/app/pointer_shapes.h"
#include "player/behaviour/tour_controller.h"
#include "player/session/tour_session.h"
#include "player/behaviour/saver_switch.h"
#include "player/behaviour/tour_sound.h"

namespace tour::platform {
class VideoWidget;
}

namespace tour::player {

// How the window shows the tour: as a window, as a screen saver (ends on
// a key, a button or the sixth mouse move) or as a screen-saver preview
// (silent, deaf to the mouse).
enum class ScreenMode { Window, Saver, Preview };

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
    // Shows the window as its mode wants: a screen saver on top of
    // everything, covering the screen (unless `embedded` in another window).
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

    // "Tour Map" (449) and a click on the mini map: the map window, modal.
    // Nothing without a map; a map that does not decode says so in the
    // status line.
    void open_map();

    // "Help" (451) and F1: the help window; "Author of the virtual tour"
    // (454): the author window. Each is shown once at a time, in front.
    void open_help();
    void open_author();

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

private:
    void step();
    void panorama_changed(const std::string& statusText);
    void update_status();
    void add_keys();
    void add_map_controls(QBoxLayout* bar);
    void place_mini_map(QBoxLayout* bar);
    MapPosition current_map_point() const;
    float map_heading_now() const;
    void add_sound_controls(QBoxLayout* bar);
    void toggle_sound();
    void watch();
    bool saver_input(QEvent* event);

    TourSession& session_;
    PointerShapes pointers_;
    TourController controller_;
    PanoramaWidget* view_;
    QComboBox* list_;
    QLabel* mode_;       // 452
    QLabel* panorama_;   // 1802
    QLabel* tour_;       // 1803
    QLabel* zoom_;
    QLabel* quality_;
    QPushButton* mapButton_;  // 449
    MiniMapPanel* miniMap_;
    QTimer stepTimer_;   // 425, every 20 ms
    QTimer mainTimer_;   // 1, every 200 ms
    std::pair<int, int> lastLoad_{1, 0};

    platform::MediaControl* media_ = nullptr;
    std::unique_ptr<TourSound> sound_;
    QPushButton* soundButton_ = nullptr;  // 441
    QSlider* volume_ = nullptr;           // 3582
    platform::VideoWidget* video_ = nullptr;
    int videoVolume_ = 100;
    std::filesystem::path tourFolder_;
    ScreenMode screen_ = ScreenMode::Window;
    SaverMouse saverMouse_;
    QPointer<QWidget> help_;
    QPointer<QWidget> author_;
};

}  // namespace tour::player
