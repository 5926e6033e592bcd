// The sample tour's objects, each opened from its marker in the tour
// window under a real X server: the picture window and its "Info" window
// (screenshots in the build folder, player/screenshots), the video, the
// web link (through a stand-in for the desktop's opener) and the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/video/video_widget.h"
#include "player/app/author_window.h"
#include "player/app/picture_window.h"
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

std::string read_text(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_script(const fs::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body;
    fs::permissions(file, fs::perms::owner_all);
}

// The window's hide and show events.
struct ShowLog : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Show) seen.push_back(e->type());
        return false;
    }
    std::vector<QEvent::Type> seen;
};

// The slot of the gallery's object named `name`.
int slot_named(const TourSession& session, const std::string& name) {
    const auto& slots = session.package.objects().panoramas.at(1).slots;
    for (std::size_t j = 0; j < slots.size(); ++j)
        if (!slots[j].empty && slots[j].name == name) return static_cast<int>(j);
    return -1;
}

class SampleObjects : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        dir_ = fs::path(TOUR_BINARY_DIR) / "player/objects_test_sample";
        program_ = testing::compile_sample_tour(dir_);
        // The desktop's opener, as the tour finds it on the PATH: one that
        // writes down what it was given.
        fs::create_directories(dir_ / "bin");
        write_script(dir_ / "bin" / "xdg-open", "echo \"$@\" >> '" + (dir_ / "opened").string() + "'\n");
        path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", ((dir_ / "bin").string() + ":" + path_).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", path_.c_str(), 1); }

    // Turns the view to object j of the panorama shown, points at it and
    // clicks it with the right button.
    void click_object(ViewerWindow& w, TourSession& session, int j) {
        const auto [col, row] = w.controller().object_point(j);
        const ViewGeometry g = w.controller().geometry();
        ViewState& v = session.view.view;
        v.yaw = v.drawnYaw = static_cast<float>((col - g.pictureWidth / 2) * 360.0 / g.pictureWidth);
        v.pitch = v.drawnPitch = static_cast<float>(-(row - g.pictureHeight / 2) * 360.0 / g.pictureWidth);
        w.view().request_frame();
        const ViewPoint at = project_to_view(v, g, col, row);
        // Into the view from outside it, as a pointer coming back from a
        // window that covered the view.
        QTest::mouseMove(&w.view(), QPoint(at.x + 60, at.y));
        QTest::qWait(50);
        QTest::mouseMove(&w.view(), QPoint(at.x, at.y));
        QTest::qWait(150);
        ASSERT_EQ(w.controller().hover(), kHoverObject + j);
        QTest::mouseClick(&w.view(), Qt::RightButton, {}, QPoint(at.x, at.y));
    }

    fs::path dir_, program_;
    std::string path_;
};

TEST_F(SampleObjects, EachKindOpensFromItsMarker) {
    TourSession session;
    session.decode = decode_panorama;
    const Preparation prep = prepare_tour(session, program_, {"2"}, 1600, 1200);
    ASSERT_TRUE(prep.read.ok()) << prep.read.message;
    ViewerWindow w(session, tour_settings(session.package.options(), session.tour.count, false),
                   arrow_masks(), object_masks());
    w.start(prep.status);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The sample tour has a title: its author window comes first, over the
    // view, and the viewer closes it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.findChild<AuthorWindow*>() != nullptr; }, 5000));
    w.findChild<AuthorWindow*>()->close();
    QTest::qWait(1000);
    ASSERT_EQ(session.panorama.number, 2);

    // The picture: its window, then its "Info" window from there.
    const int poster = slot_named(session, "Poster");
    ASSERT_GE(poster, 0);
    QImage pictureShot, infoShot;
    QTimer::singleShot(700, [&] {
        auto* picture = qobject_cast<PictureWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(picture, nullptr);
        pictureShot = picture->grab().toImage();
        QTimer::singleShot(500, [&, picture] {
            auto* info = qobject_cast<InfoWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(info, nullptr);
            infoShot = info->grab().toImage();
            info->accept();
            picture->accept();
        });
        QTest::mouseClick(picture->findChild<QPushButton*>("objtext_e"), Qt::LeftButton);
    });
    click_object(w, session, poster);
    ASSERT_FALSE(pictureShot.isNull());
    ASSERT_FALSE(infoShot.isNull());
    keep(pictureShot, "sample-object-picture.png");
    keep(infoShot, "sample-object-info.png");

    // The web link goes to the desktop's opener, and the tour waits for nothing.
    const int web = slot_named(session, "Web page");
    ASSERT_GE(web, 0);
    click_object(w, session, web);
    for (int k = 0; k < 100 && read_text(dir_ / "opened").empty(); ++k) QTest::qWait(20);
    EXPECT_EQ(read_text(dir_ / "opened"), "https://example.org/\n");

    // The program: the tour hides while it runs in the tour's folder, then
    // comes back.
    const int program = slot_named(session, "Program");
    ASSERT_GE(program, 0);
    write_script(dir_ / "OBJ" / "notes.exe",
                 "sleep 0.3\npwd > '" + (dir_ / "ran").string() + "'\n");
    ShowLog log;
    w.installEventFilter(&log);
    click_object(w, session, program);
    w.removeEventFilter(&log);
    EXPECT_EQ(read_text(dir_ / "ran"), dir_.string() + "\n");
    EXPECT_EQ(log.seen, (std::vector<QEvent::Type>{QEvent::Hide, QEvent::Show}));
    EXPECT_TRUE(w.isVisible());

    // The film plays over the view until it ends.
    const int film = slot_named(session, "Film");
    if (film < 0) GTEST_SKIP() << "the sample has no film (ffmpeg is missing)";
    bool played = false;
    QTimer::singleShot(500, [&] { played = w.findChild<platform::VideoWidget*>("video") != nullptr; });
    click_object(w, session, film);
    EXPECT_TRUE(played);
    EXPECT_EQ(w.findChild<platform::VideoWidget*>("video"), nullptr);
}

}  // namespace
}  // namespace tour::player
