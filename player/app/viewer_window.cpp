#include "player/app/viewer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <random>

#include "package/fixed_text.h"
#include "player/app/about_window.h"
#include "player/app/author_window.h"
#include "player/app/button_pictures.h"
#include "player/app/help_window.h"
#include "player/app/map_painting.h"
#include "player/app/owned_windows.h"
#include "player/app/player_fonts.h"
#include "player/app/map_window.h"
#include "player/app/object_windows.h"
#include "player/app/skin_face.h"
#include "player/behaviour/direction_mark.h"
#include "player/behaviour/player_controls.h"
#include "player/behaviour/tour_folder.h"
#include "player/behaviour/window_placement.h"
#include "player/session/info_windows.h"
#include "player/session/tour_content.h"
#include "platform/tour_limits.h"
#include "platform/video/video_widget.h"

namespace tour::player {

namespace {

namespace id = control_id;

double seconds_now() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    // The tour clock counts from 1 so that 0 can mean "not started".
    return 1.0 + duration<double>(steady_clock::now() - start).count();
}

// Holds the step timer while a modal window runs its own event loop, so
// that the tour does not move on behind it.
class StepPause {
public:
    explicit StepPause(QTimer& timer) : timer_(timer), active_(timer.isActive()) { timer_.stop(); }
    ~StepPause() {
        if (active_) timer_.start();
    }

private:
    QTimer& timer_;
    bool active_;
};

double random_unit() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// The window's texts: the player's bold sans-serif font, small.
QFont chrome_font(int points) { return player_font(points, FontFamily::SansSerif); }

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Light text on the skin's dark sunken panels; the list and the info box
// keep the panel's shade under a thin frame.
constexpr const char* kPanelStyle =
    "QLabel { color: #E8E4DA; background: transparent; }"
    "QListWidget, QTextEdit { color: #F0ECE2; background: rgba(0, 0, 0, 110);"
    " border: 1px solid rgba(255, 255, 255, 45); border-radius: 3px; }"
    "QListWidget::item:selected { background: rgba(120, 160, 220, 150); color: white; }"
    "QListWidget::item:hover { background: rgba(255, 255, 255, 40); }";

// The buttons whose identifier is also the controller's command.
bool is_command(int control) {
    switch (control) {
        case id::kZoomOut: case id::kZoomIn: case id::kUp: case id::kDown: case id::kLeft: case id::kRight:
        case id::kPrevious: case id::kNext: case id::kStop: case id::kDraft: case id::kMixed: case id::kHigh:
        case id::kTour:
            return true;
        default:
            return false;
    }
}

}  // namespace

ViewerWindow::ViewerWindow(TourSession& session, const TourSettings& settings, std::vector<Mask> arrows,
                           std::vector<Mask> objectPictures, QWidget* parent)
    : QMainWindow(parent, Qt::FramelessWindowHint),
      session_(session),
      controller_(session.view.view, *this, settings, seconds_now, random_unit) {
    setWindowTitle("Virtual Tour");
    controller_.set_masks(std::move(arrows), std::move(objectPictures));
    controller_.set_forecast(session.ahead.get());
    std::vector<std::string> names;
    for (const auto& entry : session.tour.panoramas) names.push_back(entry.name);
    controller_.set_panorama_names(names);
    const ViewBuffer& buffer = session.view.buffers.current;
    controller_.set_view_size(buffer.width, buffer.height);

    const assets::SkinLayout& skin = assets::kSkinLayouts[session.layout];
    face_ = new SkinFace(skin_image(session.skin, skin.width, skin.height), this);
    face_->setStyleSheet(kPanelStyle);
    setCentralWidget(face_);
    view_ = new PanoramaWidget(session.view, controller_, pointers_, face_);
    places_[chrome_part::kView] = view_;
    add_title_strip();
    add_buttons();
    add_list_and_info();
    add_status();
    add_sound_controls();
    add_map_controls();
    fullSize_ = session.tour.windowMode >= platform::window_mode::kFullSize;
    apply_chrome();

    connect(view_, &PanoramaWidget::frameRendered, this, [this](const FrameResult& r) {
        if (r.zoomText) values_[3]->setText(QString::fromStdString(*r.zoomText));
    });
    connect(&stepTimer_, &QTimer::timeout, this, &ViewerWindow::step);
    connect(&mainTimer_, &QTimer::timeout, this, &ViewerWindow::watch);
    add_keys();
}

QLabel* ViewerWindow::add_text(const QString& objectName, int points, Qt::Alignment align) {
    auto* label = new QLabel(face_);
    label->setObjectName(objectName);
    label->setFont(chrome_font(points));
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// A picture of the artwork stretched over its place; blank when missing.
QLabel* ViewerWindow::add_picture(int control) {
    auto* label = new QLabel(face_);
    label->setObjectName(QString("control%1").arg(control));
    if (const PlayerControl* c = find_control(control)) label->setPixmap(button_picture(c->picture));
    label->setScaledContents(true);
    places_[control] = label;
    return label;
}

// The title strip carries the panorama's name (1802) and the tour mode (1803).
void ViewerWindow::add_title_strip() {
    add_picture(id::kVideo);
    add_picture(id::kTitle);
    panorama_ = add_text("status1802", 9, Qt::AlignLeft);
    tour_ = add_text("status1803", 8, Qt::AlignRight);
    places_[chrome_part::kPanoramaStatus] = panorama_;
    places_[chrome_part::kTourStatus] = tour_;
}

void ViewerWindow::add_buttons() {
    for (const PlayerControl& control : player_controls()) {
        if (control.picture.empty() || control.id == id::kTitle || control.id == id::kLine ||
            control.id == id::kVideo)
            continue;
        auto* b = new PictureButton(control, face_);
        connect(b, &QAbstractButton::clicked, this, [this, id = control.id] { button_clicked(id); });
        buttons_[control.id] = b;
        places_[control.id] = b;
    }
    buttons_[id::kArrows]->set_off(!controller_.hot_spots_shown());
    if (!about_offered(session_.package.options())) buttons_[id::kAbout]->hide();
}

PictureButton* ViewerWindow::button(int control) const {
    const auto it = buttons_.find(control);
    return it == buttons_.end() ? nullptr : it->second;
}

void ViewerWindow::button_clicked(int control) {
    if (is_command(control)) {
        controller_.command(control);
        update_status();
        view_->sync();
        return;
    }
    switch (control) {
        case id::kMap: open_map(); break;
        case id::kSound: toggle_sound(); break;
        case id::kObjects:
            controller_.set_objects_shown(!controller_.objects_shown());
            buttons_[id::kObjects]->set_off(!controller_.objects_shown());
            view_->sync();
            break;
        case id::kArrows:
            controller_.set_hot_spots_shown(!controller_.hot_spots_shown());
            buttons_[id::kArrows]->set_off(!controller_.hot_spots_shown());
            view_->sync();
            break;
        case id::kMinimise: showMinimized(); break;
        case id::kFullSize: set_full_size(!fullSize_); break;
        case id::kExit: close(); break;
        case id::kHelp: open_help(); break;
        case id::kAbout: open_about(); break;
        case id::kAuthor: open_author(); break;
        default: break;
    }
}

// "Virtual Tour Panoramas:" over a line and the list; the info box with
// the "about" button beside it.
void ViewerWindow::add_list_and_info() {
    QLabel* caption = add_text(QString("control%1").arg(id::kListLabel), 8, Qt::AlignLeft);
    caption->setText(text_of(kListCaption));
    places_[id::kListLabel] = caption;
    add_picture(id::kLine);

    list_ = new QListWidget(face_);
    list_->setObjectName(QString("control%1").arg(id::kList));
    list_->setFont(chrome_font(8));
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setToolTip(QString::fromStdString(control_tooltip(id::kList)));
    list_->setFrameShape(QFrame::StyledPanel);  // the list box's client edge
    for (const auto& entry : session_.tour.panoramas) list_->addItem(QString::fromStdString(entry.name));
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        setCursor(pointers_.wait());
        controller_.list_selected(list_->row(item));
        unsetCursor();
        view_->sync();
    });
    places_[id::kList] = list_;

    info_ = new QTextEdit(face_);
    info_->setObjectName(QString("control%1").arg(id::kInfo));
    info_->setReadOnly(true);
    info_->setFont(chrome_font(8));
    info_->setFocusPolicy(Qt::NoFocus);
    info_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    places_[id::kInfo] = info_;
}

// "  Window:" .. "  Zoom:" (428) and beside them their values, one row each.
void ViewerWindow::add_status() {
    auto* captions = new QWidget(face_);
    captions->setObjectName(QString("control%1").arg(id::kStatus));
    auto* values = new QWidget(face_);
    values->setObjectName("statusValues");
    for (std::size_t row = 0; row < kStatusLines.size(); ++row) {
        auto* caption = new QLabel(text_of(kStatusLines[row]), captions);
        caption->setFont(chrome_font(8));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* value = new QLabel(values);
        value->setFont(chrome_font(8));
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        values_[row] = value;
    }
    values_[0]->setObjectName("statusWindow");
    values_[1]->setObjectName("statusQuality");
    values_[2]->setObjectName("status452");
    values_[3]->setObjectName("statusZoom");
    places_[id::kStatus] = captions;
    places_[chrome_part::kStatusValues] = values;
}

void ViewerWindow::add_map_controls() {
    miniMap_ = new MiniMapPanel(session_.map, session_.package.options().COM != 0, face_);
    connect(miniMap_, &MiniMapPanel::clicked, this, &ViewerWindow::open_map);
    places_[chrome_part::kMiniMap] = miniMap_;
}

// The mini map's place: its panel of the skin. Without a map (or with one
// that does not decode) it stays out of sight.
void ViewerWindow::place_mini_map(ChromeRect rect) {
    miniMap_->setGeometry(rect.x, rect.y, rect.w, rect.h);
    miniMap_->setVisible(screen_ == ScreenMode::Window && session_.map.outcome == MapOutcome::Ready);
}

// The skin's window or the full-size one: the places, the face, the
// window's shape, the size text and the size button's picture.
void ViewerWindow::apply_chrome() {
    const ViewBuffer& buffer = session_.view.buffers.current;
    const ViewSize viewSize{buffer.width, buffer.height};
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const WindowChrome chrome =
        fullSize_ ? full_size_chrome(viewSize, area.width(), area.height()) : skin_chrome(session_.layout);
    place(chrome);
    face_->show_skin(!fullSize_);
    if (fullSize_) clearMask();
    else setMask(skin_region(session_.layout));
    values_[0]->setText(QString::fromStdString(window_size_text(session_.layout, fullSize_, viewSize)));
    buttons_[id::kFullSize]->set_off(fullSize_);
}

void ViewerWindow::place(const WindowChrome& chrome) {
    setFixedSize(chrome.width, chrome.height);
    for (const ChromePlace& p : chrome.places) {
        const auto it = places_.find(p.id);
        if (it != places_.end()) it->second->setGeometry(p.rect.x, p.rect.y, p.rect.w, p.rect.h);
    }
    place_mini_map(chrome.rect(chrome_part::kMiniMap));
    // The slider lies or stands as its place does (the oval's stands).
    volume_->setOrientation(volume_->width() >= volume_->height() ? Qt::Horizontal : Qt::Vertical);
    // The status block's rows share its height.
    for (QWidget* block : {places_[id::kStatus], places_[chrome_part::kStatusValues]}) {
        const auto rows = block->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        const int h = block->height() / static_cast<int>(std::max<qsizetype>(rows.size(), 1));
        for (qsizetype k = 0; k < rows.size(); ++k) rows[k]->setGeometry(0, static_cast<int>(k) * h, block->width(), h);
    }
    // The texts lie on the title strip.
    panorama_->raise();
    tour_->raise();
}

void ViewerWindow::set_full_size(bool full) {
    if (full == fullSize_ || screen_ != ScreenMode::Window) return;
    if (full) skinPlace_ = pos();
    fullSize_ = full;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->size() : QSize(1024, 768);
    const ViewSize size = view_size(full ? platform::window_mode::kFullSize : platform::window_mode::kStandard,
                                    session_.layout, desktop.width(), desktop.height());
    set_view_size(session_.view.buffers, size.width, size.height);
    // The previous frame has the old size: no cross-fade across the change.
    session_.view.fade.active = false;
    controller_.set_view_size(size.width, size.height);
    apply_chrome();
    if (full && screen) move(screen->availableGeometry().topLeft());
    else if (skinPlace_) move(*skinPlace_);
    keep_on_screen();
    view_->request_frame();
}

// A window that opens partly off its screen cannot be dragged back by a
// caption it does not have: it is kept wholly inside the screen's
// available area.
void ViewerWindow::keep_on_screen() {
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect a = screen->availableGeometry();
    const ScreenRect at =
        tour::player::keep_on_screen({x(), y(), width(), height()}, {a.x(), a.y(), a.width(), a.height()});
    move(at.x, at.y);
}

// Dragging a spot that no control takes moves the window: by the window
// system when it offers that, otherwise by following the pointer.
void ViewerWindow::mousePressEvent(QMouseEvent* event) {
    if (screen_ != ScreenMode::Window || event->button() != Qt::LeftButton) return QMainWindow::mousePressEvent(event);
    event->accept();
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragFrom_ = event->globalPosition().toPoint() - pos();
}

void ViewerWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_ || !(event->buttons() & Qt::LeftButton)) return QMainWindow::mouseMoveEvent(event);
    move(event->globalPosition().toPoint() - *dragFrom_);
    event->accept();
}

void ViewerWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragFrom_.reset();
    QMainWindow::mouseReleaseEvent(event);
}

void ViewerWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A screen saver shows the view alone, filling the window.
    if (screen_ != ScreenMode::Window) view_->setGeometry(face_->rect());
}

MapPosition ViewerWindow::current_map_point() const {
    const auto i = static_cast<std::size_t>(session_.panorama.number - 1);
    if (i >= session_.tour.panoramas.size()) return {-1000, 0};
    return {session_.tour.panoramas[i].x, session_.tour.panoramas[i].y};
}

float ViewerWindow::map_heading_now() const {
    return map_heading(session_.view.view.yaw, session_.panorama.hotSpots.compass);
}

void ViewerWindow::open_map() {
    const TourMapPicture& map = session_.map;
    if (map.outcome == MapOutcome::Unreadable) panorama_->setText(QString::fromStdString(map.message));
    if (map.outcome != MapOutcome::Ready) return;
    const StepPause pause(stepTimer_);
    controller_.map_opened();
    update_status();
    view_->sync();

    MapWindowSetup setup;
    setup.map = map_image(map);
    for (const package::ListEntry& entry : session_.tour.panoramas) setup.points.push_back({{entry.x, entry.y}, entry.name});
    setup.current = session_.panorama.number;
    setup.showDirection = session_.package.options().COM != 0;
    setup.heading = [this] { return map_heading_now(); };
    setup.wedgeColour = [this] { return miniMap_->wedge_colour(); };
    setup.go = [this](int p) {
        const bool going = controller_.map_point_clicked(p);
        view_->sync();
        return going;
    };
    MapWindow window(std::move(setup), this);
    window.setWindowIcon(windowIcon());
    window.exec();
}

// The sound button (441) and the volume slider (3582) wait for the sound.
void ViewerWindow::add_sound_controls() {
    buttons_[id::kSound]->setEnabled(false);
    volume_ = new QSlider(face_);
    volume_->setObjectName(QString("control%1").arg(id::kVolume));
    volume_->setToolTip(QString::fromStdString(control_tooltip(id::kVolume)));
    volume_->setFocusPolicy(Qt::NoFocus);
    volume_->setRange(kSliderTop, kSliderBottom);
    // Position 1, the loudest, at the top of an upright slider and at the
    // right end of a lying one.
    volume_->setInvertedAppearance(true);
    volume_->setInvertedControls(true);
    volume_->setPageStep(1);
    volume_->setEnabled(false);
    connect(volume_, &QSlider::valueChanged, this, [this](int position) {
        if (sound_) sound_->slider_moved(position);
    });
    places_[id::kVolume] = volume_;
}

void ViewerWindow::enable_sound(platform::MediaControl& media, const std::filesystem::path& tourFolder) {
    tourFolder_ = tourFolder;
    media_ = &media;
    const package::TourOptions& o = session_.package.options();
    SoundSettings settings;
    settings.soundMode = o.sound_mode;
    settings.volume = o.VOL;
    settings.preview = screen_ == ScreenMode::Preview;
    settings.tourFolder = tourFolder;
    std::vector<BackgroundTrack> tracks;
    if (o.sound_mode == 0)
        for (auto bytes : session_.package.background_sounds()) tracks.push_back({bytes, {}});
    else
        for (const auto& file : session_.backgroundSounds) tracks.push_back({{}, file});
    sound_ = std::make_unique<TourSound>(
        media, settings, std::move(tracks),
        [](int count) { return 1 + static_cast<int>(random_unit() * count) % count; },
        [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); },
        [] { QCoreApplication::processEvents(); },
        [this](int ms, std::function<void()> action) { QTimer::singleShot(ms, this, std::move(action)); });
    buttons_[id::kSound]->setEnabled(true);
    volume_->setEnabled(true);
    const QSignalBlocker block(volume_);
    volume_->setValue(std::clamp(sound_->slider_position(), kSliderTop, kSliderBottom));
}

void ViewerWindow::set_screen_mode(ScreenMode mode) {
    screen_ = mode;
    if (mode == ScreenMode::Window) return;
    // The view alone, filling a window of any size.
    for (QWidget* w : face_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != view_) w->hide();
    clearMask();
    face_->show_skin(false);
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view_->setGeometry(face_->rect());
    if (mode == ScreenMode::Saver) {
        view_->setMouseTracking(true);
        setMouseTracking(true);
    }
    // Every input of the program passes here first.
    qApp->installEventFilter(this);
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (screen_ != ScreenMode::Window && saver_input(event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// A screen saver ends on user input; a preview ignores the mouse.
bool ViewerWindow::saver_input(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            if (screen_ == ScreenMode::Saver) {
                if (saverMouse_.moved()) close();
                view_->hide_pointer();
                setCursor(Qt::BlankCursor);
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (screen_ == ScreenMode::Saver) close();
            return true;
        case QEvent::KeyPress:
            if (screen_ == ScreenMode::Saver) close();
            return true;
        default:
            return false;
    }
}

void ViewerWindow::toggle_sound() {
    if (!sound_) return;
    const bool muted = sound_->toggle();
    buttons_[id::kSound]->set_off(muted);
    if (video_) {
        if (muted) videoVolume_ = video_->volume();
        video_->set_volume(muted ? 0 : videoVolume_);
    }
}

void ViewerWindow::watch() {
    update_status();
    if (sound_) sound_->poll();
    if (video_ && media_) video_->set_output_gain(media_->output_gain());
}

void ViewerWindow::show_for_mode(bool embedded) {
    if (screen_ == ScreenMode::Window) {
        // Centred on the screen unless placed.
        if (QScreen* screen = QGuiApplication::primaryScreen(); screen && !testAttribute(Qt::WA_Moved)) {
            QRect frame = rect();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        keep_on_screen();
        show();
        return;
    }
    if (screen_ != ScreenMode::Saver || embedded) {
        show();
        return;
    }
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Placed over the whole screen first: without a window manager the
    // full-screen request alone changes nothing.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    showFullScreen();
}

void ViewerWindow::finish() {
    stepTimer_.stop();
    mainTimer_.stop();
    if (sound_) sound_->exit();
}

void ViewerWindow::play_video(const std::filesystem::path& file) {
    std::error_code ec;
    if (video_ || !std::filesystem::is_regular_file(file, ec)) return;
    const StepPause pause(stepTimer_);
    if (sound_) sound_->video_starting();
    pause_ms(100);
    controller_.set_movie_running(true);
    platform::VideoWidget video(view_->parentWidget(),
                                screen_ == ScreenMode::Preview ? platform::VideoWidget::Sound::None
                                                               : platform::VideoWidget::Sound::Output);
    video_ = &video;
    video.setObjectName("video");
    video.setGeometry(view_->geometry());
    // The movie's sound goes through libmpv, not the mixer: it takes the
    // program's output gain from there, and the 200 ms watch keeps it.
    if (media_) video.set_output_gain(media_->output_gain());
    if (sound_ && sound_->muted()) video.set_volume(0);
    video.show();
    video.setCursor(pointers_.wait());
    QEventLoop loop;
    connect(&video, &platform::VideoWidget::finished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (video.play(QString::fromStdString(file.string())) && isVisible()) loop.exec();
    video_ = nullptr;
    pause_ms(20);
    controller_.set_movie_running(false);
    // A window closed during the movie stays silent: the music would only
    // start to be faded out again at once.
    if (sound_ && isVisible()) sound_->video_ended();
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
    // A movie playing ends before its window goes (play_video returns):
    // libmpv must not go on drawing into a window that is no longer shown.
    stop_media();
    QMainWindow::closeEvent(event);
}

void ViewerWindow::stop_media() {
    if (video_) video_->stop();
}

void ViewerWindow::start(const std::string& statusText) {
    lastLoad_ = {session_.panorama.number, 0};
    panorama_changed(statusText);
    controller_.start();
    const ViewState& v = session_.view.view;
    values_[3]->setText(QString::fromStdString(zoom_text(v.hfov, v.hfovMax)));
    update_status();
    stepTimer_.start(20);
    mainTimer_.start(200);
    if (sound_) sound_->panorama_shown(session_.panorama.sound);
    // A tour with a title introduces its author once, when the window and
    // its first panorama show; the window opens on this thread, as every
    // window must. A screen saver shows the panorama alone.
    if (screen_ == ScreenMode::Window && author_window_due(session_.package.options().WTT))
        QTimer::singleShot(0, this, &ViewerWindow::open_author);
}

void ViewerWindow::add_keys() {
    struct Key { int key; int id; };
    const Key keys[] = {
        {Qt::Key_F2, command_id::kAutoTour}, {Qt::Key_Left, command_id::kTurnLeft},
        {Qt::Key_Right, command_id::kTurnRight}, {Qt::Key_Up, command_id::kTurnUp},
        {Qt::Key_Down, command_id::kTurnDown}, {Qt::Key_Home, command_id::kZoomIn},
        {Qt::Key_End, command_id::kZoomOut}, {Qt::Key_Space, command_id::kStop},
        {Qt::Key_Clear, command_id::kStop}, {Qt::Key_PageUp, command_id::kNext},
        {Qt::Key_PageDown, command_id::kPrevious},
    };
    for (const Key k : keys) {
        auto* shortcut = new QShortcut(QKeySequence(k.key), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id = k.id] {
            controller_.command(id);
            update_status();
            view_->sync();
        });
    }
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        controller_.command(command_id::kHelp);
        view_->sync();
        open_help();
    });
}

// The player's own windows: each made once, shown over the player's
// window and wholly on its screen, in front.
void ViewerWindow::open_help() {
    if (!help_) help_ = new HelpWindow(this);
    show_on_owner_screen(*help_);
}

// Not offered when the tour disables it: its button is hidden too.
void ViewerWindow::open_about() {
    if (!about_offered(session_.package.options())) return;
    if (!about_) about_ = new AboutWindow(this);
    show_on_owner_screen(*about_);
}

void ViewerWindow::open_author() {
    if (!author_) author_ = new AuthorWindow(title_info_texts(session_.package.options().WTT), this);
    show_on_owner_screen(*author_);
}

void ViewerWindow::step() {
    controller_.step(session_.view.fade.active);
    controller_.open_due_object();
    view_->sync();
    // A screen-saver preview keeps still.
    if (screen_ != ScreenMode::Preview) miniMap_->animate(map_heading_now());
}

void ViewerWindow::update_status() {
    const QString mode = QString::fromStdString(controller_.mode_text());
    values_[2]->setText(mode);
    tour_->setText("Tour: " + mode);
    values_[1]->setText(QString::fromStdString(quality_status_text(session_.view.view.quality)));
}

void ViewerWindow::panorama_changed(const std::string& statusText) {
    controller_.panorama_loaded(session_.panorama.number, panorama_content(session_));

    const QSignalBlocker block(list_);
    list_->setCurrentRow(session_.panorama.number - 1);
    info_->setPlainText(QString::fromStdString(package::trimmed_text(session_.panorama.text)));
    panorama_->setText(QString::fromStdString(statusText));
    miniMap_->set_point(current_map_point());
    view_->request_frame();
}

void ViewerWindow::go_to_panorama(int p, int yaw) {
    setCursor(pointers_.wait());
    view_->setCursor(pointers_.wait());
    lastLoad_ = {p, yaw};
    const std::string status = GoToPanorama(session_, p, yaw);
    // The panorama's movie plays as it is reached, before its sound starts.
    if (!session_.panorama.movie.empty()) play_video(tour_file(tourFolder_, session_.panorama.movie));
    panorama_changed(status);
    if (sound_ && isVisible()) sound_->panorama_shown(session_.panorama.sound);
    unsetCursor();
}

void ViewerWindow::reload_panorama() { go_to_panorama(lastLoad_.first, lastLoad_.second); }

std::optional<int> ViewerWindow::choose_way(const std::vector<WayChoice>& ways, Point at) {
    const StepPause pause(stepTimer_);
    QMenu menu(this);
    menu.setObjectName("wayChooser");
    menu.addAction(" Exit ");
    for (std::size_t k = 0; k < ways.size(); ++k)
        menu.addAction(QString::fromStdString(ways[k].name))->setData(static_cast<int>(k));
    const QAction* chosen = menu.exec(view_->mapToGlobal(QPoint(at.x, at.y)));
    if (!chosen || !chosen->data().isValid()) return std::nullopt;
    return chosen->data().toInt();
}

void ViewerWindow::open_object(int slot) {
    const auto& objects = session_.package.objects().panoramas;
    const auto index = static_cast<std::size_t>(session_.panorama.number - 1);
    if (index >= objects.size()) return;
    const auto k = static_cast<std::size_t>(slot);
    if (k >= objects[index].slots.size()) return;
    const ObjectSlot object = object_slot(objects[index].slots[k]);
    const StepPause pause(stepTimer_);
    ObjectWindows windows(*this, object, objects[index].pictures[k], session_.package.options());
    // Object files live in the tour's folder, beside its object file.
    std::filesystem::path folder = session_.tour.objectFile.parent_path();
    if (folder.empty()) folder = ".";
    OpenObject(object, folder, session_.package.has_object_file(), windows);
}

void ViewerWindow::pause_ms(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

}  // namespace tour::player
