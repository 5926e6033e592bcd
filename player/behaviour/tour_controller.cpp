// The player's behaviour: the step order, navigation input, the hot spots
// (blinking stamp pass, hover, activation) and the automatic tour's requests.
#include "player/behaviour/tour_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tour::player {

namespace {
// Hover accepts a projected point when it lies less than 40 view pixels away in both x and y,
// which makes a square 79 pixels wide.
constexpr int kHoverReach = 40;  // view pixels around the projected point
}

TourController::TourController(ViewState& view, TourHost& host, TourSettings settings,
                               Clock clock, Random random)
    : view_(view), host_(host), settings_(settings), clock_(std::move(clock)),
      random_(std::move(random)), tour_(settings_), hotSpotsShown_(settings.showHotSpots) {
    // At least 1, so the modulo and clamp steps in jump-related code never divide by zero or get
    // an empty range.
    settings_.panoramaCount = std::max(settings_.panoramaCount, 1);
    nav_.speed = settings_.spd;
}

void TourController::set_masks(std::vector<Mask> arrows, std::vector<Mask> objectPictures) {
    arrows_ = std::move(arrows);
    objectPictures_ = std::move(objectPictures);
}

void TourController::set_panorama_names(std::vector<std::string> names) { names_ = std::move(names); }

void TourController::set_view_size(int width, int height) {
    // Both sizes are kept at 1 or more. The display size is a divisor in update_hover.
    geometry_.viewWidth = std::max(width, 1);
    geometry_.viewHeight = std::max(height, 1);
}

void TourController::set_display_size(int width, int height) {
    displayWidth_ = std::max(width, 1);
    displayHeight_ = std::max(height, 1);
}

void TourController::panorama_loaded(int p, const PanoramaContent& content) {
    // An out-of-range number is pulled into 1..panoramaCount. For example, 0 becomes 1.
    panorama_ = std::clamp(p, 1, settings_.panoramaCount);
    content_ = content;
    geometry_.pictureWidth = content.picture.width;
    geometry_.pictureHeight = content.picture.height;
    std::vector<Square> squares;
    for (const HotSpotEntry& e : content_.hotSpots.entries)
        if (is_active(e, settings_.panoramaCount))
            squares.push_back(arrow_square(e, geometry_.pictureWidth, geometry_.pictureHeight));
    // The pixels under every active arrow are saved before any stamp pass draws on this picture,
    // so hiding the arrows can put them back.
    saved_.save(content_.picture, squares);
    squares.clear();
    for (const ObjectMarker& m : content_.objects)
        if (!m.name.empty()) squares.push_back(marker_square(m, geometry_.pictureWidth, geometry_.pictureHeight));
    savedMarkers_.save(content_.picture, squares);
    tour_.panorama_loaded();
    told_.reset();  // a load makes the last forecast void: the next step tells it anew
}

void TourController::start() {
    if (settings_.rot != platform::kAutoTourOff) start_auto_tour(false);
}

bool TourController::take_frame_request() {
    // Returns the flag and clears it in one step, so each request is reported true exactly once.
    return std::exchange(frameRequested_, false);
}

std::string TourController::mode_text() const {
    return nav_.mode == TourMode::Automatic ? "automatic" : " manual";
}

// A frame applies an offset to the drawn yaw and pitch while the view
// moves: mouse minus anchor while dragging or turning, which is then kept
// as the deltas that coasting starts from; otherwise the stored deltas.
void TourController::request_frame() {
    // Only a drag or a turn derives the offset from mouse minus anchor. Zoom and stop keep the
    // stored deltas.
    const bool steered = nav_.command == Command::Drag || is_turn(nav_.command);
    // While coasting, useDeltas is set, so the shrinking deltas are not overwritten here.
    if (view_.moving && steered && !nav_.useDeltas) {
        view_.dragDx = nav_.mouse.x - nav_.anchor.x;
        view_.dragDy = nav_.mouse.y - nav_.anchor.y;
    }
    frameRequested_ = true;
}

void TourController::switch_to_manual() {
    nav_.mode = TourMode::Manual;
    nav_.command = Command::None;
    view_.moving = false;
    view_.zoomIn = false;
    view_.zoomOut = false;
}

std::int64_t TourController::seconds() const {
    return static_cast<std::int64_t>(std::floor(clock_()));
}

void TourController::step(bool fading) {
    // While an object is due, every step returns at once until open_due_object runs.
    if (dueObject_) return;  // the step before waits for its object
    // A cross-fade needs frames even while the view stands still.
    if (fading && !view_.moving && !view_.zoomIn && !view_.zoomOut) request_frame();
    // Steps come every 20 ms, so the stamp pass runs every 120 ms. phase_ cycles through 0, 1 and
    // 2, so a blink phase returns every 360 ms.
    if (++stepCount_ % 6 == 0 && (hotSpotsShown_ || objectsShown_)) stamp_pass();
    // Hover is not updated during a load or a movie. The previous hover state stays.
    if (!loading_ && !movieRunning_) update_hover();
    tell_forecast();
    const TourRequest request = tour_.step(seconds(), scene(), nav_);
    // The step ends here and leaves the command unexecuted. open_due_object finishes it once the
    // object has closed.
    if (request.openObject) {
        dueObject_ = request.openObject;
        return;
    }
    finish_step(request);
}

void TourController::open_due_object() {
    if (!dueObject_) return;
    // Clears the due object before opening it, so the object is opened once and later steps run
    // again.
    const int slot = *std::exchange(dueObject_, std::nullopt);
    // The whole seconds the object stayed open are measured around the blocking host call and
    // handed to the tour with the closing time.
    const std::int64_t before = seconds();
    open_object(slot);
    const std::int64_t after = seconds();
    finish_step(tour_.object_closed(after, after - before, scene(), nav_));
}

void TourController::finish_step(const TourRequest& request) {
    // Wraps to the first panorama. With 5 panoramas, 5 % 5 + 1 = 1 and 2 % 5 + 1 = 3.
    if (request.nextPanorama) jump(panorama_ % settings_.panoramaCount + 1, 0);
    // Any running command goes back to the configured speed after each step.
    if (nav_.command != Command::None) nav_.speed = settings_.spd;
    execute_command();
}

void TourController::execute_command() {
    const int s = nav_.speed;
    switch (nav_.command) {
        case Command::None:
            // With no command, only manual mode coasts. In automatic mode the view is left to the
            // tour.
            if (nav_.mode == TourMode::Manual) coast();
            return;
        case Command::TurnLeft:
        case Command::TurnRight:
            // A turn is a synthetic drag of size speed. With speed 5, TurnRight gives mouse 5
            // minus anchor 0, so dragDx = 5, and TurnLeft gives 0 - 5 = -5. The other axis gets
            // anchor equal to mouse, so it adds nothing.
            nav_.mouse.x = nav_.command == Command::TurnRight ? s : 0;
            nav_.anchor.x = nav_.command == Command::TurnRight ? 0 : s;
            nav_.anchor.y = nav_.mouse.y;
            break;
        case Command::TurnUp:
        case Command::TurnDown:
            nav_.mouse.y = nav_.command == Command::TurnDown ? s : 0;
            nav_.anchor.y = nav_.command == Command::TurnDown ? 0 : s;
            nav_.anchor.x = nav_.mouse.x;
            break;
        case Command::ZoomIn:
        case Command::ZoomOut:
            // Zooming does not set moving, so request_frame leaves the drag deltas alone.
            view_.zoomIn = nav_.command == Command::ZoomIn;
            view_.zoomOut = !view_.zoomIn;
            request_frame();
            return;
        case Command::Drag:
            break;
        case Command::Stop:
            // Makes mouse and anchor equal on both axes, so a later steered frame starts from a
            // zero offset.
            nav_.mouse.y = nav_.anchor.y = 0;
            nav_.anchor.x = nav_.mouse.x;
            view_.moving = view_.zoomIn = view_.zoomOut = false;
            request_frame();
            return;
    }
    view_.moving = true;
    request_frame();
}

// After a drag the view drifts on: each delta moves 2 towards 0 per step.
// When both reach 0 the view stops moving, so that later frames do not
// apply the release offset again.
void TourController::coast() {
    // Moves a delta 2 towards zero and never past it. For example, 5 goes to 3, then 1, then 0,
    // and -3 goes to -1, then 0.
    auto shrink = [](std::int32_t& d) { d = d > 0 ? std::max(d - 2, 0) : std::min(d + 2, 0); };
    if (view_.dragDx == 0 && view_.dragDy == 0) {
        // The view keeps moving with zero deltas only while the left button is still held.
        if (view_.moving && !nav_.leftButton) view_.moving = false;
        return;
    }
    shrink(view_.dragDx);
    shrink(view_.dragDy);
    if (view_.dragDx == 0 && view_.dragDy == 0) {
        view_.moving = false;
        return;
    }
    view_.moving = true;
    // useDeltas is set just for this frame, so request_frame keeps the shrunken deltas instead of
    // recomputing them from mouse minus anchor.
    nav_.useDeltas = true;
    request_frame();
    nav_.useDeltas = false;
}

void TourController::left_down(Point p) {
    host_.stop_media();
    switch_to_manual();
    nav_.leftButton = true;
    nav_.command = Command::Drag;
    view_.moving = true;
    // Mouse and anchor start equal, so the first drag frame has a zero offset.
    nav_.mouse = nav_.anchor = p;
    request_frame();
}

void TourController::mouse_move(Point p, bool inside) {
    pointer_ = p;
    pointerInside_ = inside;
    // Leaving the view stops the movement. While the view stands still, the mouse follows the
    // pointer, so no stale offset is left.
    if (!inside) view_.moving = false;
    if (!view_.moving) nav_.mouse = p;
    if (nav_.leftButton) {
        switch_to_manual();
        nav_.mouse = p;
        view_.moving = true;
        nav_.command = Command::Drag;
        request_frame();
    }
}

void TourController::left_up(Point) {
    nav_.leftButton = false;
    // Releasing the button leaves the last drag deltas in the view. The next step's
    // execute_command therefore coasts from them.
    nav_.command = Command::None;
    view_.moving = false;
    request_frame();
}

void TourController::right_down(Point p) { activate(p); }

void TourController::double_click(Point p) {
    // Double-click activates a hot spot only when the plasma setting is on. Right-click always
    // does.
    if (settings_.plasma) activate(p);
}

void TourController::wheel(int delta) {
    // Zero does nothing. The wheel's sign alone picks zoom in or zoom out.
    if (delta < 0) command(command_id::kZoomOut);
    else if (delta > 0) command(command_id::kZoomIn);
}

// Zoom keys start a continuous zoom; the same key again stops it.
void TourController::zoom_key(Command zoom) {
    // Read before switch_to_manual clears the command. Pressing the same key again leaves the
    // command at None and so stops the zoom.
    const bool running = nav_.command == zoom;
    switch_to_manual();
    if (!running) nav_.command = zoom;
    request_frame();
}

void TourController::command(int id) {
    using namespace command_id;
    switch (id) {
        case kTurnLeft: switch_to_manual(); nav_.command = Command::TurnLeft; break;
        case kTurnRight: switch_to_manual(); nav_.command = Command::TurnRight; break;
        case kTurnUp: switch_to_manual(); nav_.command = Command::TurnUp; break;
        case kTurnDown: switch_to_manual(); nav_.command = Command::TurnDown; break;
        case kZoomIn: zoom_key(Command::ZoomIn); break;
        case kZoomOut: zoom_key(Command::ZoomOut); break;
        // Stop and Help both end every movement and any running movie.
        case kStop:
        case kHelp:
            switch_to_manual();
            movieRunning_ = false;
            host_.stop_media();
            request_frame();
            break;
        case kNext: next_panorama(1); break;
        case kPrevious: next_panorama(-1); break;
        case kAutoTour: start_auto_tour(true); break;
        // The quality switches redraw at once but leave the mode and the movement untouched.
        case kDraft: view_.quality = Quality::Draft; request_frame(); break;
        case kMixed: view_.quality = Quality::Mixed; request_frame(); break;
        case kHigh: view_.quality = Quality::High; request_frame(); break;
        default: break;
    }
}

// Every change of panorama made here: the tour clock starts again and the
// view does not drift on from the previous panorama.
void TourController::jump(int p, int yaw) {
    // loading_ stays set while the host loads. The host calls panorama_loaded inside this call,
    // and next_panorama, list_selected, map_point_clicked and activate refuse to start another
    // jump in the meantime.
    tour_.restart_clock();
    view_.dragDx = view_.dragDy = 0;
    loading_ = true;
    host_.go_to_panorama(p, yaw);
    loading_ = false;
}

void TourController::next_panorama(int by) {
    if (loading_) return;
    switch_to_manual();
    // With dar 0, the command is set before the jump and nothing in the load clears it, so the new
    // panorama arrives turning.
    if (settings_.dar == 0) nav_.command = Command::TurnRight;
    const int n = settings_.panoramaCount;
    // Adding n keeps the left side non-negative for by = -1. With 5 panoramas, going back from 1
    // gives (1 - 1 - 1 + 5) % 5 + 1 = 5, and going forward from 5 gives 10 % 5 + 1 = 1.
    jump((panorama_ - 1 + by + n) % n + 1, 0);
}

void TourController::list_selected(int index) {
    if (loading_ || movieRunning_) return;
    // The list index is 0-based, and the panorama it opens is index + 1.
    if (index < 0 || index >= settings_.panoramaCount) return;
    switch_to_manual();
    if (settings_.dar == 0)
        nav_.command = random_() > 0.5 ? Command::TurnRight : Command::TurnLeft;
    jump(index + 1, 0);
}

void TourController::map_opened() {
    switch_to_manual();
    request_frame();
}

bool TourController::map_point_clicked(int p) {
    if (loading_ || p < 1 || p > settings_.panoramaCount) return false;
    switch_to_manual();
    jump(p, 0);
    return true;
}

void TourController::start_auto_tour(bool levelPitch) {
    tour_.start(nav_);
    // Only the tour button levels the pitch. The start at program launch keeps the pitch it has.
    if (levelPitch) view_.pitch = view_.drawnPitch = 0.0f;
}

// What a jump from here would most likely open next.
bool TourController::view_idle() const {
    // Idle means manual mode with no command, no button held, no movement and no zoom.
    return nav_.mode == TourMode::Manual && nav_.command == Command::None && !nav_.leftButton &&
           !view_.moving && !view_.zoomIn && !view_.zoomOut;
}

std::vector<int> TourController::likely_panoramas() const {
    const int n = settings_.panoramaCount;
    std::vector<int> likely;
    // Keeps the list free of duplicates, of the current panorama and of numbers outside 1..n, so
    // the order of the calls below sets the ranking.
    const auto add = [&](int p) {
        if (p >= 1 && p <= n && p != panorama_ && std::find(likely.begin(), likely.end(), p) == likely.end())
            likely.push_back(p);
    };
    // Only hover values 31 up to 31 + kHotSpotCount - 1 name a hot spot entry.
    if (hover_ >= kHoverHotSpot && hover_ < kHoverHotSpot + kHotSpotCount) {
        const HotSpotEntry& e = content_.hotSpots.entries[hover_ - kHoverHotSpot];
        if (is_active(e, n)) {
            add(e.target);
            for (const AdditionalWay& w : e.ways) add(w.target);
        }
    }
    const int next = panorama_ % n + 1;
    // Automatic mode and idleness exclude each other, because idle needs manual mode, so at most
    // one of these adds the next panorama.
    if (nav_.mode == TourMode::Automatic) add(next);
    if (view_idle()) {
        add(next);
        // The previous panorama, wrapping. With n = 5, panorama 1 gives (1 + 5 - 2) % 5 + 1 = 5.
        add((panorama_ + n - 2) % n + 1);
    }
    return likely;
}

void TourController::tell_forecast() {
    if (!forecast_) return;
    std::vector<int> likely = likely_panoramas();
    // The forecast is told only when the list changes. panorama_loaded clears told_, so the first
    // step after a load always tells.
    if (told_ && *told_ == likely) return;
    forecast_->expect(likely);
    told_ = std::move(likely);
}

PointerShape TourController::pointer_shape() const {
    // Checked from the highest hover range down: object from 50, hot spot from 31, then the view
    // at 2. Anything else, including 1, gives the arrow.
    if (hover_ >= kHoverObject) return PointerShape::Object;
    if (hover_ >= kHoverHotSpot) return movieRunning_ ? PointerShape::Arrow : PointerShape::Hand;
    return hover_ == kHoverView ? PointerShape::FourWay : PointerShape::Arrow;
}

// The hot spots at run time: the blinking stamp pass, hover and activation.
void TourController::stamp_pass() {
    const PictureRef pic = content_.picture;
    if (hotSpotsShown_)
        stamp_arrows(pic, content_.hotSpots, settings_.panoramaCount, arrows_, arrow_body_colour(settings_.vac),
                     phase_);
    if (objectsShown_) stamp_object_markers(pic, content_.objects, objectPictures_, phase_);
    phase_ = (phase_ + 1) % 3;
    request_frame();
}

void TourController::set_hot_spots_shown(bool shown) {
    // Pixels are restored only when the arrows change from shown to hidden. Showing them again
    // waits for the next stamp pass to draw.
    if (hotSpotsShown_ && !shown) {
        saved_.restore(content_.picture);
        request_frame();
    }
    hotSpotsShown_ = shown;
}

void TourController::set_objects_shown(bool shown) {
    if (objectsShown_ && !shown) {
        savedMarkers_.restore(content_.picture);
        request_frame();
    }
    objectsShown_ = shown;
}

// Every movement stops before an object opens: the view stands still
// while it is shown and afterwards.
void TourController::open_object(int slot) {
    nav_.command = Command::None;
    nav_.useDeltas = false;
    view_.moving = false;
    view_.zoomIn = false;
    view_.zoomOut = false;
    // Clearing the deltas keeps coast from starting the view drifting again after the object
    // closes.
    view_.dragDx = view_.dragDy = 0;
    host_.open_object(slot);
}

std::pair<double, double> TourController::object_point(int j) const {
    // The same square centre that update_hover projects, so callers see exactly the point hover
    // tests.
    const Square sq = marker_square(content_.objects[j], geometry_.pictureWidth, geometry_.pictureHeight);
    return {sq.centre_column(), sq.centre_row()};
}

std::pair<double, double> TourController::hover_point(int k) const {
    const Square sq = arrow_square(content_.hotSpots.entries[k], geometry_.pictureWidth,
                                   geometry_.pictureHeight);
    return {sq.centre_column(), sq.centre_row()};
}

// A hot spot's own name, or else the name of the panorama it leads to.
std::string TourController::hot_spot_name(const HotSpotEntry& e) const {
    // Uses the hot spot's own name if it has one. If the target lies beyond the name list, the
    // empty own name is returned. Otherwise the 1-based target indexes the 0-based name list.
    if (!e.name.empty() || e.target > static_cast<int>(names_.size())) return e.name;
    return names_[e.target - 1];
}

void TourController::update_hover() {
    hover_ = kHoverNone;
    label_.clear();
    if (!pointerInside_) {
        hover_ = kHoverView;
        return;
    }
    // Scales the pointer from display pixels to view pixels in 64-bit arithmetic. For example,
    // with a 640-wide view shown in a 1280-wide display, pointer x 300 becomes mx 150.
    const long long mx = static_cast<long long>(geometry_.viewWidth) * pointer_.x / displayWidth_;
    const long long my = static_cast<long long>(geometry_.viewHeight) * pointer_.y / displayHeight_;
    const auto near = [&](ViewPoint v) {
        return std::llabs(mx - v.x) < kHoverReach && std::llabs(my - v.y) < kHoverReach;
    };
    // The first active hot spot in range wins. Once any active spot has been tested without a hit,
    // hover reads as the view instead of none.
    for (int k = 0; k < kHotSpotCount; ++k) {
        const HotSpotEntry& e = content_.hotSpots.entries[k];
        if (!is_active(e, settings_.panoramaCount)) continue;
        const auto [column, row] = hover_point(k);
        if (near(project_to_view(view_, geometry_, column, row))) {
            hover_ = kHoverHotSpot + k;
            label_ = hot_spot_name(e);
            return;
        }
        hover_ = kHoverView;
    }
    // Objects are tried only when no hot spot matched. Markers with x of 0 or less, or with no
    // name, are skipped. A marker whose y distance is 40 or more is skipped before x is tested.
    for (int j = 0; j < kObjectCount; ++j) {
        const ObjectMarker& m = content_.objects[j];
        if (m.x <= 0 || m.name.empty()) continue;
        const Square sq = marker_square(m, geometry_.pictureWidth, geometry_.pictureHeight);
        const ViewPoint v = project_to_view(view_, geometry_, sq.centre_column(), sq.centre_row());
        if (std::llabs(my - v.y) >= kHoverReach) continue;
        if (std::llabs(mx - v.x) < kHoverReach) {
            hover_ = kHoverObject + j;
            label_ = m.name;
            return;
        }
        hover_ = kHoverView;
    }
}

void TourController::activate(Point at) {
    if (movieRunning_) return;
    label_.clear();
    request_frame();
    // A hovered object opens directly, without offering any choice.
    if (hover_ >= kHoverObject && hover_ < kHoverObject + kObjectCount) {
        open_object(hover_ - kHoverObject);
        return;
    }
    if (hover_ < kHoverHotSpot || hover_ >= kHoverHotSpot + kHotSpotCount) return;
    const HotSpotEntry& e = content_.hotSpots.entries[hover_ - kHoverHotSpot];
    if (!is_active(e, settings_.panoramaCount)) return;

    // The first choice is the hot spot's own way. Further ways are added only when their target is
    // a panorama of the tour.
    std::vector<WayChoice> choices{{hot_spot_name(e), e.target, e.arrivalYaw}};
    for (const AdditionalWay& w : e.ways)
        if (w.target >= 1 && w.target <= settings_.panoramaCount)
            choices.push_back({w.name, w.target, w.yaw});

    WayChoice destination = choices.front();
    // Before the choice is offered, movement stops and the tour clock restarts, so the view does
    // not drift and the tour does not move on while the host waits.
    if (choices.size() > 1) {
        nav_.command = Command::None;
        view_.moving = false;
        view_.dragDx = view_.dragDy = 0;
        tour_.restart_clock();
        const std::optional<int> chosen = host_.choose_way(choices, at);
        // Cancelling, or an index outside the list, makes no jump. The current panorama reloads
        // after a 200 ms pause, with loading_ guarding that reload.
        if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(choices.size())) {
            host_.pause_ms(200);
            loading_ = true;
            host_.reload_panorama();
            loading_ = false;
            return;
        }
        destination = choices[*chosen];
    }
    if (settings_.dar == 0) nav_.command = Command::TurnRight;
    jump(destination.target, destination.yaw);
    // After the jump, hover reads as the view until the next update_hover.
    hover_ = kHoverView;
}

}  // namespace tour::player
