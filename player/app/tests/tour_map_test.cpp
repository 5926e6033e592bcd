// The sample tour's map under a real X server: the mini map's marker and
// wedge where the geometry puts them, the map window opened from the mini
// map, a click on a point arriving at that panorama; and a tour whose map
// does not decode. Screenshots are kept in player/screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "player/app/map_painting.h"
#include "player/app/map_window.h"
#include "player/app/tests/sample_program.h"
#include "player/app/tests/window_fixture.h"
#include "player/app/viewer_window.h"
#include "player/behaviour/direction_mark.h"
#include "player/session/masks.h"
#include "player/session/panorama_decoder.h"
#include "player/session/start_up.h"
#include "player/session/tour_content.h"

namespace tour::player {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(TOUR_BINARY_DIR) / "player/map_test_sample";

// One player window over a compiled tour.
struct Player {
    TourSession session;
    Preparation prep;
    std::unique_ptr<ViewerWindow> window;

    explicit Player(const fs::path& program) {
        session.decode = decode_panorama;
        prep = prepare_tour(session, program, {}, 1600, 1200);
        EXPECT_TRUE(prep.read.ok()) << prep.read.message;
        window = std::make_unique<ViewerWindow>(session, tour_settings(session), arrow_masks(),
                                                object_masks());
        window->start(prep.status);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(300);
    }

    MapPosition point(int p) const {
        const package::ListEntry& e = session.tour.panoramas.at(static_cast<std::size_t>(p - 1));
        return {e.x, e.y};
    }
};

// Pixels of `shot` within `radius` of `centre` that differ from `plain`,
// above and below the centre (outside the marker's rows).
std::pair<int, int> changed_above_and_below(const QImage& shot, const QImage& plain, QPoint centre, int radius) {
    int above = 0, below = 0;
    for (int y = std::max(0, centre.y() - radius); y < std::min(shot.height(), centre.y() + radius); ++y)
        for (int x = std::max(0, centre.x() - radius); x < std::min(shot.width(), centre.x() + radius); ++x) {
            if (std::abs(y - centre.y()) < 5 || shot.pixel(x, y) == plain.pixel(x, y)) continue;
            (y < centre.y() ? above : below) += 1;
        }
    return {above, below};
}

TEST(TourMap, MiniMapMarkerAndMapWindowGoToAPanorama) {
    app();
    Player player(testing::compile_sample_tour(kSample));
    ViewerWindow& w = *player.window;
    ASSERT_EQ(player.session.map.outcome, MapOutcome::Ready);
    const MapSize map = player.session.map.size();
    EXPECT_EQ(map, (MapSize{800, 600}));
    ASSERT_EQ(player.session.panorama.number, 1);

    // The marker sits where the geometry says, pulsing (no green in it).
    MiniMapPanel& mini = w.mini_map();
    ASSERT_TRUE(mini.isVisible());
    const auto at = mini_map_marker(map, {mini.width(), mini.height()}, player.point(1));
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(mini.marker().geometry(), QRect(at->x, at->y, kMiniMarkerSize, kMiniMarkerSize));
    EXPECT_TRUE(mini.marker().isVisible());
    const QImage miniShot = mini.grab().toImage();
    keep(miniShot, "map-1-mini-map.png");
    keep(w.grab().toImage(), "map-2-player-window.png");
    const QColor marker = miniShot.pixelColor(at->x + 3, at->y + 3);
    EXPECT_EQ(marker.green(), 0);
    EXPECT_EQ(marker.red() + marker.blue(), 255);

    // Yaw 0 looks north, up the plan: the wedge lies above the marker.
    ASSERT_EQ(player.session.view.view.yaw, 0.0f);
    // The map as the panel letterboxes it, without marker and wedge (the
    // bands as the panel shows them).
    const MapRect box = letterbox(map, {mini.width(), mini.height()}).picture;
    QImage plain = miniShot.copy();
    {
        QPainter painter(&plain);
        painter.drawImage(QRect(box.x, box.y, box.width, box.height),
                          map_image(player.session.map).scaled(box.width, box.height, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation));
    }
    const auto [above, below] = changed_above_and_below(miniShot, plain, QPoint(at->x + 3, at->y + 3), 45);
    EXPECT_GT(above, 400) << "the wedge";
    EXPECT_LT(below, 20);

    // A click on the mini map opens the map window; a click on the
    // courtyard's point goes there and closes it.
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* map_window = qobject_cast<MapWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(map_window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(map_window));
        QTest::qWait(600);
        EXPECT_EQ(map_window->windowTitle(), "Virtual Tour Map");
        EXPECT_EQ(map_window->button("uleft"), nullptr);
        for (int p = 1; p <= 4; ++p) {
            const MapRect box = map_window->view().point_box(player.point(p));
            EXPECT_EQ(map_window->point(p).geometry(), QRect(box.x, box.y, box.width, box.height)) << p;
        }
        EXPECT_EQ(map_window->point(3).toolTip(), "courtyard ");
        const QImage shot = map_window->grab().toImage();
        keep(shot, "map-3-map-window.png");
        // The direction from the hall's point goes up the plan here too.
        const MapPosition c = map_window->view().current_centre();
        const QImage plan = map_image(player.session.map).convertToFormat(shot.format());
        const auto [up, down] = changed_above_and_below(shot, plan, QPoint(c.x, c.y), 90);
        EXPECT_GT(up, 2000);
        EXPECT_LT(down, 100);
        looked = true;
        QTest::mouseClick(&map_window->point(3), Qt::LeftButton, {}, QPoint(4, 4));
    });
    QTest::mouseClick(&mini, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(looked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(player.session.panorama.number, 3);
    EXPECT_EQ(w.findChild<QListWidget*>("control439")->currentRow(), 2);
    EXPECT_EQ(w.findChild<QLabel*>("status1802")->text(), "  Panorama: courtyard");
    const auto moved = mini_map_marker(map, {mini.width(), mini.height()}, player.point(3));
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(mini.marker().pos(), QPoint(moved->x, moved->y));
    QTest::qWait(1000);
    keep(w.grab().toImage(), "map-4-arrived.png");
}

TEST(TourMap, AMapThatDoesNotDecodeIsReportedInTheStatusLine) {
    app();
    if (!fs::exists(kSample / "sample.spi")) testing::compile_sample_tour(kSample);
    {
        std::ofstream junk(kSample / "MAP" / "map.jpg", std::ios::binary | std::ios::trunc);
        junk << std::string(5000, 'x');
    }
    const fs::path program = kSample / "BrokenMap.EXE";
    ASSERT_TRUE(testing::compile_project(kSample, program));
    Player player(program);
    ViewerWindow& w = *player.window;
    EXPECT_EQ(player.session.map.outcome, MapOutcome::Unreadable);
    EXPECT_FALSE(w.mini_map().isVisible());
    QTest::mouseClick(w.findChild<QAbstractButton*>("control449"), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w.findChild<QLabel*>("status1802")->text(), "The tour map cannot be shown");
}

}  // namespace
}  // namespace tour::player
