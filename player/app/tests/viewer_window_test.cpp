// The tour window under a real X server (Xvfb): a tour is written with the
// built player in front, started, and looked at through screenshots. The
// screenshots are kept in the build folder (player/screenshots).
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "package/package_writer.h"
#include "platform/atomic_file.h"
#include "player/app/tests/sample_program.h"
#include "player/app/tests/window_fixture.h"
#include "player/app/viewer_window.h"
#include "player/session/masks.h"
#include "player/session/panorama_decoder.h"
#include "player/session/start_up.h"
#include "player/session/tour_content.h"
#include "player/view/project_to_view.h"

namespace tour::player {
namespace {

namespace fs = std::filesystem;

// The colour of each panorama: red, green, blue, with a brightness that
// grows towards the right of the picture so that turning shows.
QColor panorama_colour(int p, int column) {
    const int v = 90 + column * 150 / 1024;
    return p == 1 ? QColor(v, 30, 30) : p == 2 ? QColor(30, v, 30) : QColor(30, 30, v);
}

std::vector<std::uint8_t> jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> panorama_picture(int p) {
    QImage image(1024, 512, QImage::Format_RGB32);
    for (int c = 0; c < 1024; ++c)
        for (int r = 0; r < 512; ++r) image.setPixelColor(c, r, panorama_colour(p, c));
    return jpeg(image);
}

std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Three panoramas; panorama 1 has a hot spot to panorama 3 (arrival yaw 0,
// so panorama 3 opens at its own start yaw, 90).
fs::path write_tour(const fs::path& dir, int ldd) {
    fs::create_directories(dir);
    const auto player = read_file(TOURPLAYER);
    QImage skinImage(526, 400, QImage::Format_RGB32);
    skinImage.fill(Qt::darkGray);
    const auto skin = jpeg(skinImage);
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int p = 1; p <= 3; ++p) pictures.push_back(panorama_picture(p));

    package::TourProgram tour;
    tour.player = player;
    tour.skin = std::span<const std::uint8_t>(skin);
    const char* names[] = {"hall", "garden", "attic"};
    for (int p = 1; p <= 3; ++p) {
        package::PanoramaBlocks b;
        b.picture = std::span<const std::uint8_t>(pictures[p - 1]);
        b.sound = std::string("RIFF");
        b.start_yaw = p == 3 ? 90 : 0;
        b.name = names[p - 1];
        package::HotSpotTable spots;
        if (p == 1) spots.spots[0] = {.column = 600, .row_from_bottom = 300, .yaw = 0, .target = 3,
                                      .name = "To the attic", .arrow = 0, .ways = {}};
        b.hot_spots = package::encode_hot_spot_table(spots);
        tour.panoramas.push_back(std::move(b));
    }
    tour.map = std::string();
    tour.icon = std::string();
    package::TourOptions& o = tour.options;
    o.MOD = 0; o.SIZ = 1; o.ZOM = 4; o.SPD = 6; o.FLS = 1; o.ROT = 5000;
    o.panorama_count = 3; o.ANG = 90.0f; o.VOL = 1000; o.LDD = ldd; o.DAR = 1; o.VAC = 4;
    package::MemorySink sink;
    EXPECT_EQ(package::write_tour_program(sink, tour), "");
    const fs::path program = dir / "tour";
    platform::write_file_atomically(program, sink.bytes());
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    return program;
}

// Share of the pixels in the middle of `image` whose channel `c` (0 red,
// 1 green, 2 blue) clearly dominates.
double dominant_share(const QImage& image, int c) {
    int hits = 0, all = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; y += 3)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; x += 3) {
            const QColor col = image.pixelColor(x, y);
            const int ch[3] = {col.red(), col.green(), col.blue()};
            hits += ch[c] > ch[(c + 1) % 3] + 40 && ch[c] > ch[(c + 2) % 3] + 40;
            ++all;
        }
    return all ? static_cast<double>(hits) / all : 0.0;
}

// The tests wait for what the window does, never for a length of time: a
// busy machine draws fewer frames a second, and the view's movement, zoom
// and cross-fade all advance by the frame. Ten seconds is only the limit
// for a window that never gets there.
constexpr int kPatience = 10000;

// Runs the window until `done` holds or the limit passes; the check that
// follows says what did not happen.
template <class Done>
void wait_for(Done done) {
    static_cast<void>(QTest::qWaitFor(done, kPatience));
}

bool wait_for_the_fade(TourSession& session) {
    return QTest::qWaitFor([&] { return !session.view.fade.active; }, kPatience);
}

// Holds Right until the view has drawn `frames` moving frames, then
// presses Space. Every frame drawn while the key is held turns the view by
// 0.025 x SPD degrees (1.25 x SPD a second at one frame per 20 ms step).
// After Space the view drifts on for a moment, as after a drag, and rests.
struct Turn {
    int frames = 0;      // frames drawn while the key was held
    float degrees = 0;   // how far they turned the view
    bool rested = false; // the drift after Space ended
    float expected(int spd) const { return static_cast<float>(frames) * 0.025f * static_cast<float>(spd); }
};
Turn turn_right(ViewerWindow& w, TourSession& session, int frames) {
    Turn turn;
    const ViewState& view = session.view.view;
    const float yaw0 = view.yaw;
    const auto counter = QObject::connect(&w.view(), &PanoramaWidget::frameRendered, &w, [&] {
        if (view.moving) ++turn.frames;
    });
    QTest::keyPress(&w, Qt::Key_Right);
    wait_for([&] { return turn.frames >= frames; });
    // Frames are drawn by the event loop, never while a key is handled:
    // the yaw read here is the one the counted frames left.
    QTest::keyClick(&w, Qt::Key_Space);
    QObject::disconnect(counter);
    turn.degrees = std::remainder(view.yaw - yaw0, 360.0f);
    turn.rested = QTest::qWaitFor([&] { return !view.moving && view.dragDx == 0; }, kPatience);
    return turn;
}

TEST(ViewerWindow, TurnsChangesPanoramaAndFollowsAHotSpot) {
    app();
    const fs::path program = write_tour(fs::path(TOUR_BINARY_DIR) / "player/window_test_tour", 1);
    TourSession session;
    session.decode = decode_panorama;
    const Preparation prep = prepare_tour(session, program, {}, 1600, 1200);
    ASSERT_TRUE(prep.read.ok()) << prep.read.message;
    start_decoding_ahead(session);
    ViewerWindow w(session, tour_settings(session.package.options(), session.tour.count, false),
                   arrow_masks(), object_masks());
    w.start(prep.status);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(wait_for_the_fade(session));

    // The start panorama shows.
    const QImage start = w.view().grab().toImage();
    keep(start, "1-start.png");
    EXPECT_GT(dominant_share(start, 0), 0.9);
    EXPECT_EQ(session.view.buffers.current.width, 495);

    // Right turns the view by 0.025 x SPD (6) degrees a frame until Space.
    const Turn turn = turn_right(w, session, 25);
    EXPECT_GE(turn.frames, 25);
    EXPECT_NEAR(turn.degrees, turn.expected(6), 0.01f) << turn.frames << " frames";
    EXPECT_TRUE(turn.rested);
    const QImage after = w.view().grab().toImage();
    keep(after, "2-turned-right.png");
    EXPECT_NE(after, start);

    // Two half notches of the wheel away from the user start zooming in;
    // one more notch stops it.
    const auto wheel = [&](int dy) {
        const QPointF at(100, 100);
        QWheelEvent e(at, w.view().mapToGlobal(at), {}, QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w.view(), &e);
    };
    const float hfov0 = session.view.view.hfov;
    wheel(60);
    QTest::qWait(100);
    EXPECT_EQ(session.view.view.hfov, hfov0);
    wheel(60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.view.view.hfov < hfov0 / 1.05f; }, kPatience));
    wheel(120);
    const float zoomed = session.view.view.hfov;
    QTest::qWait(300);
    EXPECT_EQ(session.view.view.hfov, zoomed);

    // Page Up shows the next panorama after the fade.
    QTest::keyClick(&w, Qt::Key_PageUp);
    wait_for([&] { return session.panorama.number == 2; });
    ASSERT_TRUE(wait_for_the_fade(session));
    EXPECT_EQ(session.panorama.number, 2);
    const QImage next = w.view().grab().toImage();
    keep(next, "3-page-up.png");
    EXPECT_GT(dominant_share(next, 1), 0.9);

    // Back to panorama 1, where the hot spot is in view; a right click on
    // it goes to panorama 3 at its own start yaw.
    QTest::keyClick(&w, Qt::Key_PageDown);
    wait_for([&] { return session.panorama.number == 1; });
    ASSERT_TRUE(wait_for_the_fade(session));
    ASSERT_EQ(session.panorama.number, 1);
    const auto [col, row] = w.controller().hover_point(0);
    const ViewPoint spot = project_to_view(session.view.view, w.controller().geometry(), col, row);
    ASSERT_GT(spot.x, 0);
    ASSERT_LT(spot.x, 495);
    keep(w.view().grab().toImage(), "4-hot-spot.png");
    QTest::mouseMove(&w.view(), QPoint(spot.x, spot.y));
    wait_for([&] { return w.controller().hover() == kHoverHotSpot; });
    EXPECT_EQ(w.controller().hover(), kHoverHotSpot);
    EXPECT_EQ(w.view().cursor().shape(), Qt::BitmapCursor);  // the hand "CURH"
    // The pointer rests on the hot spot: its target is decoded ahead, and
    // the click takes it.
    const auto cached = [&] {
        const std::vector<int> c = session.ahead->contents().cached;
        return std::find(c.begin(), c.end(), 3) != c.end();
    };
    EXPECT_TRUE(QTest::qWaitFor(cached, 20000));
    QTest::mouseClick(&w.view(), Qt::RightButton, {}, QPoint(spot.x, spot.y));
    EXPECT_FALSE(cached());
    wait_for([&] { return session.panorama.number == 3; });
    ASSERT_TRUE(wait_for_the_fade(session));
    EXPECT_EQ(session.panorama.number, 3);
    EXPECT_EQ(session.view.view.yaw, 90.0f);
    const QImage arrived = w.view().grab().toImage();
    keep(arrived, "5-arrived.png");
    EXPECT_GT(dominant_share(arrived, 2), 0.9);
}

// The sample tour, walked through with the mouse and the keys.
TEST(ViewerWindow, SampleTourDragKeysAndAHotSpotToItsArrivalYaw) {
    app();
    const fs::path program = testing::compile_sample_tour(fs::path(TOUR_BINARY_DIR) / "player/window_test_sample");
    TourSession session;
    session.decode = decode_panorama;
    const Preparation prep = prepare_tour(session, program, {}, 1600, 1200);
    ASSERT_TRUE(prep.read.ok()) << prep.read.message;
    ViewerWindow w(session, tour_settings(session.package.options(), session.tour.count, false),
                   arrow_masks(), object_masks());
    w.start(prep.status);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(wait_for_the_fade(session));
    const QImage start = w.view().grab().toImage();
    keep(start, "sample-1-start.png");
    EXPECT_EQ(session.panorama.number, 1);
    EXPECT_GT(dominant_share(start, 0), 0.4) << "the red wall 1 of the hall faces the start view";

    // Right turns the view by 0.025 x SPD degrees a frame until Space.
    const int spd = session.package.options().SPD;
    ASSERT_GT(spd, 0);
    const Turn turn = turn_right(w, session, 25);
    EXPECT_GE(turn.frames, 25);
    EXPECT_NEAR(turn.degrees, turn.expected(spd), 0.01f) << turn.frames << " frames";
    EXPECT_TRUE(turn.rested);
    keep(w.view().grab().toImage(), "sample-2-turned-right.png");

    // Page Up shows the next panorama after the fade.
    QTest::keyClick(&w, Qt::Key_PageUp);
    wait_for([&] { return session.panorama.number == 2; });
    ASSERT_TRUE(wait_for_the_fade(session));
    QTest::keyClick(&w, Qt::Key_Space);  // the view may turn on arriving
    EXPECT_EQ(session.panorama.number, 2);
    const QImage next = w.view().grab().toImage();
    keep(next, "sample-3-page-up.png");
    EXPECT_NE(next, start);
    QTest::keyClick(&w, Qt::Key_PageDown);
    wait_for([&] { return session.panorama.number == 1; });
    ASSERT_TRUE(wait_for_the_fade(session));
    QTest::keyClick(&w, Qt::Key_Space);
    ASSERT_EQ(session.panorama.number, 1);

    // Drag towards the hall's first hot spot until it comes into view.
    const HotSpotEntry target = w.controller().hot_spots().entries[0];
    ASSERT_GT(target.target, 0);
    const auto [col, row] = w.controller().hover_point(0);
    const auto spot = [&] { return project_to_view(session.view.view, w.controller().geometry(), col, row); };
    // The sample's skin (Skin09) has the large layout: a 620 x 490 view.
    const int viewW = session.view.buffers.current.width, viewH = session.view.buffers.current.height;
    EXPECT_EQ(viewW, 620);
    EXPECT_EQ(viewH, 490);
    QTest::mousePress(&w.view(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&w.view(), QPoint(240, 150));
    for (int k = 0; k < 500 && !(spot().x > viewW * 3 / 10 && spot().x < viewW * 7 / 10); ++k) QTest::qWait(20);
    QTest::mouseRelease(&w.view(), Qt::LeftButton, {}, QPoint(240, 150));
    // The view coasts to a stop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.view.view.moving; }, kPatience));
    const ViewPoint v = spot();
    ASSERT_GT(v.x, 20);
    ASSERT_LT(v.x, viewW - 20);
    ASSERT_GT(v.y, 20);
    ASSERT_LT(v.y, viewH - 20);
    QTest::mouseMove(&w.view(), QPoint(v.x, v.y));
    wait_for([&] { return w.controller().hover() == kHoverHotSpot; });
    keep(w.view().grab().toImage(), "sample-4-hot-spot.png");
    EXPECT_EQ(w.controller().hover(), kHoverHotSpot);
    QTest::mouseClick(&w.view(), Qt::RightButton, {}, QPoint(v.x, v.y));
    EXPECT_EQ(session.panorama.number, target.target);
    EXPECT_EQ(session.panorama.startYaw, target.arrivalYaw);
    QTest::qWait(1000);
    keep(w.view().grab().toImage(), "sample-5-arrived.png");
}

// The whole screen, as another program's window shows on it.
QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

TEST(TourProgram, StartsAfterItsTitleProgramAndASecondStartEndsAtOnce) {
    app();
    const fs::path dir = fs::path(TOUR_BINARY_DIR) / "player/program_test_tour";
    const fs::path program = write_tour(dir, 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    fs::create_directories(dir / "runtime");
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "runtime").string()));
    env.insert("QT_QPA_PLATFORM", "xcb");

    // A title program beside the tour runs first, and the tour waits for it.
    const fs::path title = dir / "title.exe";
    const fs::path titleRan = dir / "title_ran";
    fs::remove(titleRan);
    {
        std::ofstream script(title);
        script << "#!/bin/sh\nsleep 1\ntouch '" << titleRan.string() << "'\n";
    }
    fs::permissions(title, fs::perms::owner_all);

    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(QString::fromStdString(dir.string()));
    first.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(first.waitForStarted());
    QImage shot;
    bool shown = false;
    for (int k = 0; k < 100 && !shown; ++k) {
        QTest::qWait(100);
        shot = screen();
        // The view covers about 495 x 375 of the 1600 x 1200 screen.
        int red = 0;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4) {
                const QColor c = shot.pixelColor(x, y);
                red += c.red() > c.green() + 40 && c.red() > c.blue() + 40;
            }
        shown = red * 16 > 150000;
    }
    keep(shot, "6-program-started.png");
    EXPECT_TRUE(shown) << "the start panorama did not appear";
    EXPECT_TRUE(fs::exists(titleRan)) << "the window showed before the title program had ended";

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(second.waitForFinished(5000)) << "a second start without arguments must end at once";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    QProcess withArgument;
    withArgument.setProcessEnvironment(env);
    withArgument.start(QString::fromStdString(program.string()), {"2"});
    EXPECT_FALSE(withArgument.waitForFinished(2000)) << "a start with arguments always runs";
    withArgument.kill();
    withArgument.waitForFinished();
    first.kill();
    first.waitForFinished();
}

}  // namespace
}  // namespace tour::player
