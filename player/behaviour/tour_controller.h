// The player's behaviour without windows: navigation, hot spots and the
// automatic tour as one object. The program calls `step()` every 20 ms,
// then `open_due_object()`, forwards input, and draws a frame whenever
// `take_frame_request()` says so; everything else the object needs from
// the program goes through `TourHost`. Time comes from an injected clock,
// so a test can run a minute of touring in a millisecond.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/behaviour/auto_tour.h"
#include "player/behaviour/hot_spots.h"
#include "player/behaviour/navigation.h"
#include "player/behaviour/panorama_content.h"
#include "player/behaviour/panorama_forecast.h"
#include "player/behaviour/tour_settings.h"
#include "player/view/project_to_view.h"
#include "player/view/view_state.h"

namespace tour::player {

// Command identifiers of keys and toolbar buttons.
namespace command_id {
inline constexpr int kZoomOut = 411, kZoomIn = 412, kTurnUp = 413, kTurnDown = 414,
                     kTurnLeft = 415, kTurnRight = 416, kPrevious = 417, kNext = 418,
                     kStop = 419, kDraft = 421, kMixed = 422, kHigh = 423,
                     kAutoTour = 438, kHelp = 450;
}

enum class PointerShape { Arrow, FourWay, Hand, Object };

// Hover states: 1 nothing tested yet, 2 over the view but no hot spot,
// 31..37 over hot spot 0..6, 50..59 over object 0..9.
inline constexpr int kHoverNone = 1, kHoverView = 2, kHoverHotSpot = 31, kHoverObject = 50;

struct WayChoice {
    std::string name;
    int target = 0;
    int yaw = 0;
};

// What the program's windows do for the behaviour.
class TourHost {
public:
    virtual ~TourHost() = default;
    // Loads panorama p (1-based) at yaw (0 = its start yaw) and calls
    // `TourController::panorama_loaded` before returning.
    virtual void go_to_panorama(int p, int yaw) = 0;
    // Loads the last panorama again with the same arguments.
    virtual void reload_panorama() = 0;
    // Offers the destinations; returns the chosen index, or none for " Exit ".
    virtual std::optional<int> choose_way(const std::vector<WayChoice>& ways, Point at) = 0;
    // Opens object `slot` of the current panorama and returns when it closes.
    virtual void open_object(int slot) = 0;
    // Stops a running movie or object player.
    virtual void stop_media() {}
    virtual void pause_ms(int) {}
};

class TourController {
public:
    using Clock = std::function<double()>;   // seconds, at least 1
    using Random = std::function<double()>;  // uniform in [0, 1)

    TourController(ViewState& view, TourHost& host, TourSettings settings, Clock clock,
                   Random random);

    // Arrow pictures "arrow0".."arrow20" and object pictures "object0".."object14".
    void set_masks(std::vector<Mask> arrows, std::vector<Mask> objectPictures);
    void set_panorama_names(std::vector<std::string> names);
    // View buffer size and the display area it is shown in (client pixels).
    void set_view_size(int width, int height);
    void set_display_size(int width, int height);

    // Whom the controller tells which panoramas are likely next (none: nobody).
    void set_forecast(PanoramaForecast* forecast) { forecast_ = forecast; }

    // Called by the host while it loads panorama p.
    void panorama_loaded(int p, const PanoramaContent& content);
    // Starts the automatic tour at program start unless ROT turns it off.
    void start();

    // One 20 ms step. `fading`: a cross-fade is running. A step never opens
    // a window: when the automatic tour reaches a movie object the step
    // stops there and the object is due.
    void step(bool fading = false);
    // Opens the due object through the host and, once it is closed,
    // finishes the step it interrupted. Nothing when no object is due.
    void open_due_object();
    std::optional<int> object_due() const { return dueObject_; }

    // Input, in client pixels of the view.
    void left_down(Point p);
    void mouse_move(Point p, bool inside);
    void left_up(Point p);
    void right_down(Point p);
    void double_click(Point p);
    void wheel(int delta);
    void command(int id);
    void list_selected(int index);
    // The map window opens: the automatic tour and every movement stop.
    void map_opened();
    // A click on panorama p's point in the map window: goes there without
    // turning. False, and nothing changes, while a change of panorama is
    // still running or p is no panorama of the tour.
    bool map_point_clicked(int p);
    // The hot-spot arrows (button 1428) and the object markers (button
    // 1427) blink in the picture while shown; hiding them puts the
    // picture's own pixels back.
    void set_hot_spots_shown(bool shown);
    void set_objects_shown(bool shown);
    bool hot_spots_shown() const { return hotSpotsShown_; }
    bool objects_shown() const { return objectsShown_; }
    void set_movie_running(bool running) { movieRunning_ = running; }

    // True once after anything asked for a new frame.
    bool take_frame_request();

    int panorama() const { return panorama_; }
    int hover() const { return hover_; }
    // Text shown next to the pointer; empty when hidden.
    const std::string& hover_label() const { return label_; }
    PointerShape pointer_shape() const;
    TourMode mode() const { return nav_.mode; }
    // " manual" or "automatic".
    std::string mode_text() const;
    const NavigationState& navigation() const { return nav_; }
    const AutoTourState& auto_tour() const { return tour_.state(); }
    const TourSettings& settings() const { return settings_; }
    ViewGeometry geometry() const { return geometry_; }
    int stamp_phase() const { return phase_; }
    const HotSpotTable& hot_spots() const { return content_.hotSpots; }
    // The panoramas a jump would most likely open, most likely first: the
    // target and then the other ways of the hovered hot spot, the
    // automatic tour's next panorama, and the Page Up / Page Down
    // neighbours while the view is idle. Never the current panorama.
    std::vector<int> likely_panoramas() const;

    // The picture point that hover tests for hot spot k (bottom-up rows).
    std::pair<double, double> hover_point(int k) const;
    // The picture point that hover tests for object marker j.
    std::pair<double, double> object_point(int j) const;

private:
    // Navigation.
    void request_frame();
    void switch_to_manual();
    void execute_command();
    void coast();
    void zoom_key(Command zoom);
    void jump(int p, int yaw);
    void next_panorama(int by);
    void start_auto_tour(bool levelPitch);
    void finish_step(const TourRequest& request);
    TourScene scene() const { return {view_, geometry_, content_}; }
    std::int64_t seconds() const;

    bool view_idle() const;
    void tell_forecast();

    // Hot spots.
    void stamp_pass();
    void update_hover();
    void activate(Point at);
    void open_object(int slot);
    std::string hot_spot_name(const HotSpotEntry& e) const;

    ViewState& view_;
    TourHost& host_;
    TourSettings settings_;
    Clock clock_;
    Random random_;

    NavigationState nav_;
    AutoTour tour_;
    std::optional<int> dueObject_;
    PanoramaForecast* forecast_ = nullptr;
    std::optional<std::vector<int>> told_;  // the list last told; none after a load
    ViewGeometry geometry_;
    int displayWidth_ = 400;
    int displayHeight_ = 300;

    std::vector<Mask> arrows_;
    std::vector<Mask> objectPictures_;
    std::vector<std::string> names_;

    int panorama_ = 1;
    PanoramaContent content_;
    SavedSquares saved_;         // the pixels under the arrows
    SavedSquares savedMarkers_;  // the pixels under the object markers
    bool hotSpotsShown_ = true;
    bool objectsShown_ = true;
    bool movieRunning_ = false;
    bool loading_ = false;

    Point pointer_;
    bool pointerInside_ = false;
    int hover_ = kHoverNone;
    std::string label_;
    int stepCount_ = 0;
    int phase_ = 0;
    bool frameRequested_ = false;
};

}  // namespace tour::player
