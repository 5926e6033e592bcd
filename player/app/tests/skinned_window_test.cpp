// The player's skinned window under a real X server (Xvfb): the sample
// tour compiled in a skin of each layout, looked at through screenshots
// (kept in the build folder's player/screenshots/), clicked and dragged with real
// pointer events (xdotool) where the X server's part matters: the
// window's shape and its dragging.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/media/recording_media.h"
#include "player/app/about_window.h"
#include "player/app/author_window.h"
#include "player/app/help_window.h"
#include "player/app/map_window.h"
#include "player/app/skin_face.h"
#include "player/app/tests/sample_program.h"
#include "player/app/tests/window_fixture.h"
#include "player/app/viewer_window.h"
#include "player/behaviour/player_controls.h"
#include "player/behaviour/window_chrome.h"
#include "player/session/masks.h"
#include "player/session/panorama_decoder.h"
#include "player/session/start_up.h"
#include "player/session/tour_content.h"
#include "tests/window_capture.h"

namespace tour::player {
namespace {

namespace fs = std::filesystem;
namespace id = control_id;


struct SkinnedTour {
    const char* skin;
    int layout;
    QSize size;
};
constexpr SkinnedTour kSkins[] = {{"Skin00", 0, {800, 526}}, {"Skin09", 1, {950, 650}}, {"Ovl_17", 2, {935, 625}}};

const fs::path kSample = fs::path(TOUR_BINARY_DIR) / "player/skinned_window_sample";

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample tour compiled in `skin`: the sample project (which names
// Skin09) compiled with that skin instead, then put back.
fs::path program_in(const std::string& skin) {
    static const std::string project = [] {
        testing::compile_sample_tour(kSample);
        return read_text(kSample / "sample.spi");
    }();
    const fs::path program = kSample / (skin + ".EXE");
    if (fs::exists(program)) return program;
    std::string spi = project;
    const std::string key = "##QL_SKN = Skin09";
    const auto at = spi.find(key);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) spi.replace(at, key.size(), "##QL_SKN = " + skin);
    std::ofstream(kSample / "sample.spi", std::ios::binary | std::ios::trunc) << spi;
    testing::compile_project(kSample, program);
    std::ofstream(kSample / "sample.spi", std::ios::binary | std::ios::trunc) << project;
    return program;
}

// One player window over a compiled tour, with a recording sound output.
struct Player {
    TourSession session;
    Preparation prep;
    platform::RecordingMedia media;
    std::unique_ptr<ViewerWindow> window;

    explicit Player(const fs::path& program) {
        session.decode = decode_panorama;
        prep = prepare_tour(session, program, {}, 1600, 1200);
        EXPECT_TRUE(prep.read.ok()) << prep.read.message;
        window = std::make_unique<ViewerWindow>(session, tour_settings(session), arrow_masks(), object_masks());
        window->enable_sound(media, program.parent_path());
        window->start(prep.status);
    }
    // Shows the window at `at` and closes the author window the sample
    // tour's title opens first.
    void show_at(QPoint at) {
        window->move(at);
        window->show_for_mode();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !session.view.fade.active; }, 10000));
        const auto author = [&] { return window->findChild<AuthorWindow*>(); };
        if (QTest::qWaitFor([&] { return author() && author()->isVisible(); }, 3000)) author()->close();
        QTest::qWait(200);
    }
};

// Real pointer input through the X server.
void xdotool(const QStringList& args) {
    QProcess tool;
    tool.start("xdotool", args);
    ASSERT_TRUE(tool.waitForFinished(10000)) << "xdotool did not finish";
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    for (int k = 0; k < 10; ++k) QApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(100);
}

QString n(int v) { return QString::number(v); }

QWidget* control(ViewerWindow& w, int control) { return w.findChild<QWidget*>(QString("control%1").arg(control)); }

QRect rect_of(const ChromeRect& r) { return {r.x, r.y, r.w, r.h}; }

TEST(SkinnedWindow, EachSkinIsTheFaceOfItsShapedWindowWithEveryControlInItsPlace) {
    app();
    for (const SkinnedTour& s : kSkins) {
        Player player(program_in(s.skin));
        ViewerWindow& w = *player.window;
        player.show_at({40, 40});
        EXPECT_EQ(player.session.layout, s.layout) << s.skin;
        EXPECT_EQ(w.size(), s.size) << s.skin;
        EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
        const WindowChrome chrome = skin_chrome(s.layout);
        EXPECT_EQ(w.view().geometry(), rect_of(chrome.rect(chrome_part::kView))) << s.skin;
        // Every control of the table sits in its place, visible, with its tooltip.
        for (const PlayerControl& c : player_controls()) {
            QWidget* widget = control(w, c.id);
            ASSERT_NE(widget, nullptr) << s.skin << " " << c.id;
            EXPECT_TRUE(widget->isVisible()) << s.skin << " " << c.id;
            EXPECT_EQ(widget->geometry(), rect_of(chrome.rect(c.id))) << s.skin << " " << c.id;
            EXPECT_EQ(widget->toolTip().toStdString(), control_tooltip(c.id)) << s.skin << " " << c.id;
        }
        EXPECT_EQ(control(w, id::kMixed)->toolTip(), "Quality mode: Mixed");
        EXPECT_EQ(control(w, id::kList)->toolTip(), "List of the panoramas, \"One click for choice\"");
        EXPECT_EQ(w.findChild<QLabel*>(QString("control%1").arg(id::kListLabel))->text(), "Virtual Tour Panoramas:");
        // The status block: its captions and values.
        const auto captions = control(w, id::kStatus)->findChildren<QLabel*>();
        ASSERT_EQ(captions.size(), 4);
        EXPECT_EQ(captions[2]->text(), "  Tour mode:");
        const char* sizeTexts[] = {" 490x370", " 620x490", " 500x400"};
        EXPECT_EQ(w.findChild<QLabel*>("statusWindow")->text(), sizeTexts[s.layout]);
        EXPECT_EQ(w.findChild<QLabel*>("status452")->text(), " manual");
        EXPECT_EQ(w.findChild<QLabel*>("statusQuality")->text().toStdString(),
                  quality_status_text(player.session.view.view.quality));
        EXPECT_TRUE(w.findChild<QLabel*>("statusZoom")->text().contains('.'));
        EXPECT_FALSE(w.findChild<QTextEdit*>(QString("control%1").arg(id::kInfo))->toPlainText().isEmpty())
            << "the hall's text";

        const QImage shot = tour::testing::capture_window(w);
        keep(shot, (std::string("chrome-") + s.skin + ".png").c_str());
        // The face is the skin picture: a spot of the rim between the
        // panels shows the skin's own pixel.
        const QImage face = skin_image(player.session.skin, s.size.width(), s.size.height());
        const QPoint rim = s.layout == 2 ? QPoint(468, 50) : QPoint(s.size.width() / 2, 7);
        const QColor want = face.pixelColor(rim), got = shot.pixelColor(rim);
        EXPECT_LE(std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()), 6) << s.skin;
        // The view shows the panorama, not the skin's dark glass.
        const QRect view = w.view().geometry();
        const int lit = tour::testing::count_pixels(shot, view, [](QColor c) { return c.value() > 60; });
        EXPECT_GT(lit, view.width() * view.height() / 3) << s.skin;
        w.close();
    }
}

// Records the presses that reach it.
class Backdrop : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(SkinnedWindow, AClickOutsideTheOvalReachesTheWindowBelow) {
    app();
    Player player(program_in("Ovl_17"));
    ViewerWindow& w = *player.window;
    Backdrop below;
    below.setWindowFlags(Qt::FramelessWindowHint);
    below.setGeometry(100, 100, 935, 625);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    player.show_at({100, 100});
    w.raise();
    QTest::qWait(200);
    const QImage shot = tour::testing::capture_window(w);
    keep(shot, "chrome-oval-over-a-window.png");

    // The corner of the window's rectangle lies outside the ellipse.
    xdotool({"mousemove", n(100 + 30), n(100 + 30), "click", "1"});
    EXPECT_EQ(below.presses, 1);
    // Inside the ellipse, the rim above the title strip is the window's.
    xdotool({"mousemove", n(100 + 468), n(100 + 40), "click", "1"});
    EXPECT_EQ(below.presses, 1);
    // And a control inside takes its click.
    const bool shown = player.window->controller().hot_spots_shown();
    const QPoint arrows = control(w, id::kArrows)->geometry().center();
    xdotool({"mousemove", n(100 + arrows.x()), n(100 + arrows.y()), "click", "1"});
    EXPECT_EQ(w.controller().hot_spots_shown(), !shown);
    EXPECT_EQ(below.presses, 1);
}

TEST(SkinnedWindow, DraggingAFreeSpotMovesTheWindow) {
    app();
    Player player(program_in("Skin00"));
    ViewerWindow& w = *player.window;
    player.show_at({100, 100});
    ASSERT_EQ(w.pos(), QPoint(100, 100));
    // Between the view and the column of panels the face is free.
    const QPoint spot(100 + 536, 100 + 200);
    xdotool({"mousemove", n(spot.x()), n(spot.y()), "mousedown", "1"});
    xdotool({"mousemove", n(spot.x() + 30), n(spot.y() + 20)});
    xdotool({"mousemove", n(spot.x() + 60), n(spot.y() + 40), "mouseup", "1"});
    EXPECT_EQ(w.pos(), QPoint(160, 140));
    // A drag that starts on a control is the control's.
    const QPoint list = w.mapToGlobal(control(w, id::kList)->geometry().center());
    xdotool({"mousemove", n(list.x()), n(list.y()), "mousedown", "1"});
    xdotool({"mousemove", n(list.x() + 50), n(list.y() + 50), "mouseup", "1"});
    EXPECT_EQ(w.pos(), QPoint(160, 140));
}

// A tour compiled with the about window disabled offers no "About".
TEST(SkinnedWindow, TheAboutButtonIsHiddenWhenTheTourDisablesIt) {
    app();
    program_in("Skin09");
    const fs::path program = kSample / "NoAbout.EXE";
    QProcess compile;
    compile.start(QL_KTX, {"compile", QString::fromStdString((kSample / "sample.spi").string()),
                           QString::fromStdString(program.string()), "--no-about"});
    ASSERT_TRUE(compile.waitForFinished(120000) && compile.exitCode() == 0) << compile.readAllStandardError().toStdString();
    Player player(program);
    ViewerWindow& w = *player.window;
    player.show_at({60, 60});
    EXPECT_FALSE(control(w, id::kAbout)->isVisible());
    EXPECT_TRUE(control(w, id::kHelp)->isVisible());
    w.open_about();
    QTest::qWait(100);
    for (QWidget* child : w.findChildren<QWidget*>()) EXPECT_EQ(dynamic_cast<AboutWindow*>(child), nullptr);
}

TEST(SkinnedWindow, AWindowPlacedPartlyOffTheScreenIsKeptOnIt) {
    app();
    Player player(program_in("Skin09"));
    ViewerWindow& w = *player.window;
    player.show_at({1300, 900});
    const QRect screen = w.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w.geometry())) << w.geometry().x() << "," << w.geometry().y();
    EXPECT_EQ(w.pos(), QPoint(1600 - 950, 1200 - 650));
    // Unplaced, it opens in the middle of the screen.
    Player second(program_in("Skin09"));
    second.window->show_for_mode();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.window.get()));
    EXPECT_EQ(second.window->geometry().center(), screen.center());
}

// Each button, clicked, does its command; the check sees the state of the
// controller, the view, the sound or the window.
TEST(SkinnedWindow, EveryButtonDoesItsCommand) {
    app();
    Player player(program_in("Skin09"));
    ViewerWindow& w = *player.window;
    TourController& ctl = w.controller();
    const ViewState& view = player.session.view.view;
    player.show_at({60, 60});
    const int count = player.session.tour.count;
    ASSERT_GE(count, 3);
    const auto click = [&](int button) { QTest::mouseClick(control(w, button), Qt::LeftButton); };
    const auto number = [&] { return player.session.panorama.number; };
    // The window a button opens, owned by the player's window, shown and
    // closed again.
    const auto opened = [&](auto* kind) {
        return [&w, kind] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (dynamic_cast<decltype(kind)>(top) && top->isVisible() && top->parentWidget() == &w) {
                    top->close();
                    return true;
                }
            return false;
        };
    };
    struct Case {
        int button;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {id::kNext, [&] { return number() == 2; }},
        {id::kPrevious, [&] { return number() == 1; }},
        {id::kPrevious, [&] { return number() == count; }},
        {id::kLeft, [&] { return ctl.navigation().command == Command::TurnLeft; }},
        {id::kRight, [&] { return ctl.navigation().command == Command::TurnRight; }},
        {id::kUp, [&] { return ctl.navigation().command == Command::TurnUp; }},
        {id::kDown, [&] { return ctl.navigation().command == Command::TurnDown; }},
        {id::kStop, [&] { return ctl.navigation().command == Command::None && !view.moving; }},
        {id::kZoomIn, [&] { return view.zoomIn; }},
        {id::kZoomIn, [&] { return !view.zoomIn; }},
        {id::kZoomOut, [&] { return view.zoomOut; }},
        {id::kStop, [&] { return !view.zoomOut; }},
        {id::kDraft, [&] { return view.quality == Quality::Draft; }},
        {id::kHigh, [&] { return view.quality == Quality::High; }},
        {id::kMixed, [&] { return view.quality == Quality::Mixed; }},
        {id::kTour, [&] { return ctl.mode() == TourMode::Automatic; }},
        {id::kStop, [&] { return ctl.mode() == TourMode::Manual; }},
        {id::kSound, [&] { return w.sound()->muted() && w.button(id::kSound)->off(); }},
        {id::kSound, [&] { return !w.sound()->muted() && !w.button(id::kSound)->off(); }},
        {id::kObjects, [&] { return !ctl.objects_shown() && w.button(id::kObjects)->off(); }},
        {id::kObjects, [&] { return ctl.objects_shown() && !w.button(id::kObjects)->off(); }},
        {id::kArrows, [&] { return ctl.hot_spots_shown() != player.session.package.options().FLS; }},
        {id::kArrows, [&] { return ctl.hot_spots_shown() == (player.session.package.options().FLS != 0); }},
        {id::kHelp, opened(static_cast<HelpWindow*>(nullptr))},
        {id::kAbout, opened(static_cast<AboutWindow*>(nullptr))},
        {id::kAuthor, opened(static_cast<AuthorWindow*>(nullptr))},
        {id::kMinimise, [&] { return (w.windowState() & Qt::WindowMinimized) != 0; }},
    };
    for (const Case& c : cases) {
        click(c.button);
        EXPECT_TRUE(QTest::qWaitFor(c.done, 5000)) << c.button;
    }
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // The map button opens the map window, modally.
    bool mapOpened = false;
    QTimer::singleShot(300, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        mapOpened = qobject_cast<MapWindow*>(modal) != nullptr;
        if (modal) modal->close();
    });
    click(id::kMap);
    EXPECT_TRUE(mapOpened);

    // Full size: the view by the screen's size in a window covering the
    // screen; again, the skin's window where it was.
    const QPoint before = w.pos();
    click(id::kFullSize);
    EXPECT_TRUE(w.full_size());
    const ViewSize full = view_size(2, 1, 1600, 1200);
    EXPECT_EQ(w.view().size(), QSize(full.width, full.height));
    EXPECT_EQ(player.session.view.buffers.current.width, full.width);
    EXPECT_EQ(player.session.view.buffers.current.height, full.height);
    EXPECT_EQ(w.geometry(), w.screen()->availableGeometry());
    EXPECT_TRUE(w.mask().isEmpty());
    EXPECT_TRUE(w.button(id::kFullSize)->off());
    EXPECT_EQ(w.findChild<QLabel*>("statusWindow")->text(), " 1024x768");
    QTest::qWait(300);
    keep(tour::testing::capture_window(w), "chrome-full-size.png");
    click(id::kFullSize);
    EXPECT_FALSE(w.full_size());
    EXPECT_EQ(w.size(), QSize(950, 650));
    EXPECT_EQ(w.pos(), before);
    EXPECT_EQ(w.view().size(), QSize(620, 490));
    EXPECT_EQ(player.session.view.buffers.current.width, 620);
    EXPECT_FALSE(w.mask().isEmpty());
    EXPECT_EQ(w.findChild<QLabel*>("statusWindow")->text(), " 620x490");

    // A list click goes to that panorama.
    auto* list = w.findChild<QListWidget*>(QString("control%1").arg(id::kList));
    const QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(number(), 3);
    EXPECT_EQ(list->currentRow(), 2);

    click(id::kExit);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace tour::player
