// The player's main window "Virtual Tour": the panorama view, the
// panorama list (439), the status texts (452, 1802, 1803) and the zoom
// and quality labels. It carries out what the controller asks of the
// program (loading panoramas, the chooser of ways) and runs the view's
// 20 ms step timer and its own 200 ms timer.
#pragma once
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "player/app/mini_map_panel.h"
#include "player/app/panorama_widget.h"
#include "player/app/pointer_shapes.h"
#include "player/behaviour/tour_controller.h"
#include "player/session/tour_session.h"

namespace tour::player {

class ViewerWindow : public QMainWindow, public TourHost {
    Q_OBJECT
public:
    ViewerWindow(TourSession& session, const TourSettings& settings, std::vector<Mask> arrows,
                 std::vector<Mask> objectPictures, QWidget* parent = nullptr);

    // Hands the panorama loaded before the window existed to the
    // controller, shows the window and starts the timers and the tour.
    void start(const std::string& statusText);

    TourController& controller() { return controller_; }
    PanoramaWidget& view() { return *view_; }
    MiniMapPanel& mini_map() { return *miniMap_; }

    // "Tour Map" (449) and a click on the mini map: the map window, modal.
    // Nothing without a map; a map that does not decode says so in the
    // status line.
    void open_map();

    // TourHost
    void go_to_panorama(int p, int yaw) override;
    void reload_panorama() override;
    std::optional<int> choose_way(const std::vector<WayChoice>& ways, Point at) override;
    void open_object(int slot) override;
    void pause_ms(int ms) override;

private:
    void step();
    void panorama_changed(const std::string& statusText);
    void update_status();
    void add_keys();
    void show_help();
    void add_map_controls(QBoxLayout* bar);
    void place_mini_map(QBoxLayout* bar);
    MapPosition current_map_point() const;
    float map_heading_now() const;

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
};

}  // namespace tour::player
