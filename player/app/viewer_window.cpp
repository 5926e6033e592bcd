#include "player/app/viewer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>
#include <chrono>
#include <random>

#include "player/app/author_window.h"
#include "player/app/help_window.h"
#include "player/app/map_painting.h"
#include "player/app/owned_windows.h"
#include "player/app/map_window.h"
#include "player/behaviour/direction_mark.h"
#include "platform/video/video_widget.h"
#include "player/app/object_windows.h"
#include "player/behaviour/tour_folder.h"
#include "player/session/info_windows.h"
#include "player/session/tour_content.h"

namespace tour::player {

namespace {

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

}  // namespace

ViewerWindow::ViewerWindow(TourSession& session, const TourSettings& settings, std::vector<Mask> arrows,
                           std::vector<Mask> objectPictures, QWidget* parent)
    : QMainWindow(parent),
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

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    view_ = new PanoramaWidget(session.view, controller_, pointers_, central);
    view_->setFixedSize(buffer.width, buffer.height);
    column->addWidget(view_, 0, Qt::AlignHCenter);

    auto* bar = new QHBoxLayout;
    list_ = new QComboBox(central);
    list_->setObjectName("panoramaList");
    list_->setFocusPolicy(Qt::NoFocus);
    for (const auto& name : names) list_->addItem(QString::fromStdString(name));
    connect(list_, &QComboBox::activated, this, [this](int index) {
        setCursor(pointers_.wait());
        controller_.list_selected(index);
        unsetCursor();
        view_->sync();
    });
    bar->addWidget(list_, 1);
    struct QualityButton { const char* text; int id; };
    for (const QualityButton b : {QualityButton{"Draft", command_id::kDraft},
                                  QualityButton{"Mixed", command_id::kMixed},
                                  QualityButton{"High", command_id::kHigh}}) {
        auto* button = new QPushButton(b.text, central);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, id = b.id] {
            controller_.command(id);
            update_status();
            view_->sync();
        });
        bar->addWidget(button);
    }
    add_sound_controls(bar);
    add_map_controls(bar);
    column->addLayout(bar);

    auto* status = new QHBoxLayout;
    mode_ = new QLabel(central);
    panorama_ = new QLabel(central);
    tour_ = new QLabel(central);
    zoom_ = new QLabel(central);
    quality_ = new QLabel(central);
    mode_->setObjectName("status452");
    panorama_->setObjectName("status1802");
    tour_->setObjectName("status1803");
    zoom_->setObjectName("zoom");
    quality_->setObjectName("quality");
    for (QLabel* l : {mode_, panorama_, tour_, zoom_, quality_}) status->addWidget(l);
    status->addStretch(1);
    column->addLayout(status);
    setCentralWidget(central);

    connect(view_, &PanoramaWidget::frameRendered, this, [this](const FrameResult& r) {
        if (r.zoomText) zoom_->setText(QString::fromStdString(*r.zoomText));
    });
    connect(&stepTimer_, &QTimer::timeout, this, &ViewerWindow::step);
    connect(&mainTimer_, &QTimer::timeout, this, &ViewerWindow::watch);
    add_keys();
}

void ViewerWindow::add_map_controls(QBoxLayout* bar) {
    mapButton_ = new QPushButton("Tour Map", this);
    mapButton_->setObjectName("map449");
    mapButton_->setFocusPolicy(Qt::NoFocus);
    mapButton_->setToolTip("Tour Map");
    connect(mapButton_, &QPushButton::clicked, this, &ViewerWindow::open_map);
    bar->addWidget(mapButton_);
    miniMap_ = new MiniMapPanel(session_.map, session_.package.options().COM != 0, this);
    connect(miniMap_, &MiniMapPanel::clicked, mapButton_, &QPushButton::click);
    place_mini_map(bar);
}

// The mini map's place in the window: at the end of the row below the
// view. Without a map (or with one that does not decode) it stays out of sight.
void ViewerWindow::place_mini_map(QBoxLayout* bar) {
    miniMap_->setFixedSize(160, 120);
    bar->addWidget(miniMap_);
    miniMap_->setVisible(session_.map.outcome == MapOutcome::Ready);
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

void ViewerWindow::add_sound_controls(QBoxLayout* bar) {
    soundButton_ = new QPushButton("Sound ON/OFF", this);
    soundButton_->setObjectName("sound441");
    soundButton_->setFocusPolicy(Qt::NoFocus);
    soundButton_->setCheckable(true);
    soundButton_->setChecked(true);
    soundButton_->setEnabled(false);
    connect(soundButton_, &QPushButton::clicked, this, &ViewerWindow::toggle_sound);
    bar->addWidget(soundButton_);
    // Position 1, the loudest, at the top.
    volume_ = new QSlider(Qt::Vertical, this);
    volume_->setObjectName("volume3582");
    volume_->setFocusPolicy(Qt::NoFocus);
    volume_->setRange(kSliderTop, kSliderBottom);
    volume_->setInvertedAppearance(true);
    volume_->setInvertedControls(true);
    volume_->setPageStep(1);
    volume_->setFixedHeight(48);
    volume_->setEnabled(false);
    connect(volume_, &QSlider::valueChanged, this, [this](int position) {
        if (sound_) sound_->slider_moved(position);
    });
    bar->addWidget(volume_);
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
    soundButton_->setEnabled(true);
    volume_->setEnabled(true);
    const QSignalBlocker block(volume_);
    volume_->setValue(std::clamp(sound_->slider_position(), kSliderTop, kSliderBottom));
}

void ViewerWindow::set_screen_mode(ScreenMode mode) {
    screen_ = mode;
    if (mode == ScreenMode::Window) return;
    // The view alone, filling the window.
    for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(soundButton_),
                       static_cast<QWidget*>(volume_), static_cast<QWidget*>(mode_), static_cast<QWidget*>(panorama_),
                       static_cast<QWidget*>(tour_), static_cast<QWidget*>(zoom_), static_cast<QWidget*>(quality_),
                       static_cast<QWidget*>(miniMap_)})
        w->hide();
    for (QPushButton* b : centralWidget()->findChildren<QPushButton*>()) b->hide();
    centralWidget()->layout()->setContentsMargins(0, 0, 0, 0);
    centralWidget()->layout()->setSpacing(0);
    view_->setMinimumSize(1, 1);
    view_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    static_cast<QBoxLayout*>(centralWidget()->layout())->setStretchFactor(view_, 1);
    centralWidget()->layout()->setAlignment(view_, Qt::Alignment());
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
    soundButton_->setChecked(!muted);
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
    zoom_->setText(QString::fromStdString(zoom_text(v.hfov, v.hfovMax)));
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

void ViewerWindow::open_help() {
    if (!help_) help_ = new HelpWindow(this);
    show_on_owner_screen(*help_);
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
    mode_->setText(mode);
    tour_->setText("Tour: " + mode);
    quality_->setText(QString::fromStdString(quality_status_text(session_.view.view.quality)));
}

void ViewerWindow::panorama_changed(const std::string& statusText) {
    controller_.panorama_loaded(session_.panorama.number, panorama_content(session_));

    const QSignalBlocker block(list_);
    list_->setCurrentIndex(session_.panorama.number - 1);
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
