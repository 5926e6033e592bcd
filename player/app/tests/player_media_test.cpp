// Sound, video and the screen-saver modes of the tour window under a real
// X server (Xvfb), with real sound written by SDL's disk audio driver.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "package/package_writer.h"
#include "platform/atomic_file.h"
#include "platform/media/sdl_media.h"
#include "platform/media/tests/disk_output.h"
#include "platform/video/video_widget.h"
#include "player/app/tests/window_fixture.h"
#include "player/app/viewer_window.h"
#include "player/session/masks.h"
#include "player/session/panorama_decoder.h"
#include "player/session/start_up.h"
#include "player/session/tour_content.h"

namespace tour::player {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> red_picture() {
    QImage image(512, 256, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return {bytes.begin(), bytes.end()};
}

// Two red panoramas with a sine tone each, an MP3 background track, all
// inside the program; panorama 2 has a movie ("clip.avi") beside it. The
// track lasts thirty seconds, so that it is still playing whenever a test
// asks, however slowly a busy machine runs the test (its replay at the end
// is a decision of the sound logic, tested there).
struct SoundTour {
    fs::path dir;
    fs::path program;
};

SoundTour write_tour(const std::string& name) {
    SoundTour t;
    t.dir = fs::temp_directory_path() / ("player_media_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(t.dir);
    fs::copy_file(TEST_CLIP, t.dir / "clip.avi", fs::copy_options::overwrite_existing);
    const auto player = read_file(TOURPLAYER);
    static const std::vector<std::uint8_t> picture = red_picture();
    package::TourProgram tour;
    tour.player = player;
    tour.skin = std::span<const std::uint8_t>(picture);
    for (int p = 1; p <= 2; ++p) {
        package::PanoramaBlocks b;
        b.picture = std::span<const std::uint8_t>(picture);
        b.sound = fs::path(TEST_SOUNDS_DIR) / "long.wav";
        b.name = p == 1 ? "first" : "second";
        b.movie = p == 2 ? "clip.avi" : "";
        b.hot_spots = package::encode_hot_spot_table({});
        tour.panoramas.push_back(std::move(b));
    }
    tour.background_sounds.push_back(fs::path(TEST_SOUNDS_DIR) / "long.mp3");
    tour.map = std::string();
    tour.icon = std::string();
    package::TourOptions& o = tour.options;
    o.MOD = 0; o.SIZ = 1; o.ZOM = 4; o.SPD = 3; o.ROT = 5000; o.panorama_count = 2;
    o.ANG = 90.0f; o.VOL = 1000; o.LDD = 1; o.DAR = 1; o.sound_mode = 0;
    package::MemorySink sink;
    EXPECT_EQ(package::write_tour_program(sink, tour), "");
    t.program = t.dir / "tour.scr";  // a screen-saver name: no title movie unless asked
    platform::write_file_atomically(t.program, sink.bytes());
    fs::permissions(t.program, fs::perms::owner_all);
    return t;
}

// The session of a written tour, prepared as the program prepares it.
struct Session {
    TourSession session;
    Preparation prep;
    explicit Session(const fs::path& program, bool saver = false) {
        session.decode = decode_panorama;
        prep = prepare_tour(session, program, {}, 1600, 1200, saver);
        EXPECT_TRUE(prep.read.ok()) << prep.read.message;
    }
    std::unique_ptr<ViewerWindow> window() {
        return std::make_unique<ViewerWindow>(
            session, tour_settings(session), arrow_masks(), object_masks());
    }
};

// The mode `alias` reports, with what went wrong when it reports none.
std::string status(platform::MediaControl& media, const std::string& alias) {
    const platform::MediaResult r = media.send("STATUS " + alias + " MODE");
    return r.done() ? r.reply : "(" + r.message + ")";
}

// Waits until `alias` reports `mode` (at most 5 s) and returns the last report.
std::string wait_for_status(platform::MediaControl& media, const std::string& alias, const std::string& mode) {
    QElapsedTimer clock;
    clock.start();
    std::string now = status(media, alias);
    while (now != mode && clock.elapsed() < 5000) {
        QTest::qWait(20);
        now = status(media, alias);
    }
    return now;
}

void use_disk_sound(const fs::path& output) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
}

TEST(PlayerMedia, SoundsPlayAndTheMovieInterruptsThemUntilItEnds) {
    app();
    const SoundTour tour = write_tour("sounds");
    const fs::path output = tour.dir / "out.raw";
    use_disk_sound(output);
    {
        Session s(tour.program);
        platform::SdlMedia media;
        auto w = s.window();
        w->enable_sound(media, tour.dir);
        w->start(s.prep.status);
        w->show();
        // The music starts with the first panorama, its sound 100 ms later.
        EXPECT_EQ(status(media, "MP3"), "playing");
        EXPECT_EQ(w->sound()->last_track(), 1);
        EXPECT_EQ(wait_for_status(media, "WAVE", "playing"), "playing");

        QElapsedTimer clock;
        clock.start();
        w->go_to_panorama(2, 0);  // its movie plays first, and the call waits for it
        EXPECT_GE(clock.elapsed(), 1500);
        EXPECT_EQ(media.output_gain(), 100);  // faded, then put back
        EXPECT_EQ(status(media, "MP3"), "playing");  // a new track after the movie
        EXPECT_EQ(wait_for_status(media, "WAVE", "playing"), "playing");  // the panorama's sound, after it

        // The toggle pauses both; the slider sets the track's volume.
        w->findChild<QAbstractButton*>("control441")->click();
        EXPECT_TRUE(w->sound()->muted());
        EXPECT_EQ(status(media, "MP3"), "paused");
        w->findChild<QAbstractButton*>("control441")->click();
        EXPECT_EQ(status(media, "MP3"), "playing");
        w->findChild<QSlider*>("control3582")->setValue(5);
        EXPECT_EQ(w->sound()->background_volume(), 200);
        w->close();
        w->finish();
        EXPECT_EQ(media.send("STATUS MP3 MODE").outcome, platform::MediaResult::Outcome::kUnknownAlias);
    }
    const auto out = platform::testing::measure(output);
    EXPECT_GT(out.loud_seconds(), 1.0);
    fs::remove_all(tour.dir);
}

// The movie follows the program's output gain; a window closed during the
// movie ends it, and no sound starts again after it.
TEST(PlayerMedia, ClosingTheWindowDuringTheMovieEndsItInSilence) {
    app();
    const SoundTour tour = write_tour("closing");
    use_disk_sound(tour.dir / "out.raw");
    Session s(tour.program);
    platform::SdlMedia media;
    auto w = s.window();
    w->enable_sound(media, tour.dir);
    w->start(s.prep.status);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    media.set_output_gain(60);
    int gainSeen = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* video = w->findChild<platform::VideoWidget*>("video");
        if (!video || !video->playing() || !w->isVisible()) return;
        gainSeen = video->output_gain();
        w->close();
    });
    watch.start(50);
    w->go_to_panorama(2, 0);
    watch.stop();
    EXPECT_EQ(gainSeen, 60);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->findChild<platform::VideoWidget*>("video"), nullptr);
    QTest::qWait(300);
    EXPECT_EQ(media.send("STATUS MP3 MODE").outcome, platform::MediaResult::Outcome::kUnknownAlias);
    EXPECT_EQ(media.send("STATUS WAVE MODE").outcome, platform::MediaResult::Outcome::kUnknownAlias);
    w->finish();
    EXPECT_EQ(media.output_gain(), 100);  // the gain the player started with
    fs::remove_all(tour.dir);
}

TEST(PlayerMedia, TheSaverCoversTheScreenAndEndsOnAKeyOrTheSixthMove) {
    app();
    const SoundTour tour = write_tour("saver");
    Session s(tour.program, true);
    for (const bool byKey : {true, false}) {
        auto w = s.window();
        w->set_screen_mode(ScreenMode::Saver);
        w->start(s.prep.status);
        w->show_for_mode();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(200);
        EXPECT_EQ(w->geometry(), QGuiApplication::primaryScreen()->geometry());
        EXPECT_FALSE(w->findChild<QWidget*>("control439")->isVisible());
        if (byKey) {
            QTest::keyClick(w->windowHandle(), Qt::Key_A);
        } else {
            for (int move = 1; move <= 5; ++move) {
                QTest::mouseMove(w->windowHandle(), QPoint(300 + 3 * move, 300));
                EXPECT_TRUE(w->isVisible()) << "move " << move;
            }
            EXPECT_EQ(w->findChild<PanoramaWidget*>()->cursor().shape(), Qt::BlankCursor);
            QTest::mouseMove(w->windowHandle(), QPoint(320, 300));
        }
        QTest::qWait(50);
        EXPECT_FALSE(w->isVisible()) << (byKey ? "key" : "mouse");
    }
    fs::remove_all(tour.dir);
}

// Runs the tour program with `args` until `done` says so (or 15 s).
bool run_until(const SoundTour& tour, const QStringList& args, const fs::path& output,
               const std::function<bool()>& done) {
    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "disk");
    env.insert("SDL_DISKAUDIOFILE", QString::fromStdString(output.string()));
    player.setProcessEnvironment(env);
    player.setWorkingDirectory(QString::fromStdString(tour.dir.string()));
    player.start(QString::fromStdString(tour.program.string()), args);
    EXPECT_TRUE(player.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    bool reached = false;
    while (!reached && clock.elapsed() < 15000 && player.state() == QProcess::Running) {
        QTest::qWait(100);
        reached = done();
    }
    // Screen-saver daemons end their savers with SIGTERM, sound or not.
    player.terminate();
    EXPECT_TRUE(player.waitForFinished(5000)) << "SIGTERM did not end the player";
    player.kill();
    player.waitForFinished();
    return reached;
}

int red_share(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) red += qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 90;
    return red * 100 / std::max(1, (image.height() / 4) * (image.width() / 4));
}

TEST(PlayerMedia, PreviewAndDaemonWindowsAreFilledByTheTourAndThePreviewIsSilent) {
    app();
    const SoundTour tour = write_tour("preview");
    struct Case { QStringList args; bool silent; };
    QWidget host;
    host.setAttribute(Qt::WA_NativeWindow);
    host.resize(240, 180);
    host.move(100, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QString id = QString::number(host.winId());
    for (const Case& c : {Case{{"/p", id}, true}, Case{{"-window-id", id}, false}}) {
        const fs::path output = tour.dir / "out.raw";
        const bool shown = run_until(tour, c.args, output, [&] {
            return red_share(QGuiApplication::primaryScreen()->grabWindow(host.winId()).toImage()) > 80;
        });
        EXPECT_TRUE(shown) << c.args.join(' ').toStdString();
        // A preview never opens the sound output at all.
        EXPECT_EQ(fs::exists(output), !c.silent) << c.args.join(' ').toStdString();
        fs::remove(output);
    }
    fs::remove_all(tour.dir);
}

// The names of the top-level windows on the display, with their sizes.
QString window_list() {
    QProcess list;
    list.start("xwininfo", {"-root", "-tree"});
    list.waitForFinished();
    return QString::fromLocal8Bit(list.readAllStandardOutput());
}

TEST(PlayerMedia, ConfigureAndPasswordSwitchesShowTheirMessageOnly) {
    app();
    const SoundTour tour = write_tour("messages");
    for (const QString& sw : {QString("/c"), QString("/a")}) {
        QString windows;
        EXPECT_TRUE(run_until(tour, {sw}, tour.dir / "out.raw", [&] {
            windows = window_list();
            return windows.contains(sw == "/c" ? "\"Screen Saver\"" : "\"Error\"");
        })) << sw.toStdString();
        EXPECT_FALSE(windows.contains("\"Virtual Tour\"")) << sw.toStdString();
    }
    fs::remove_all(tour.dir);
}

TEST(PlayerMedia, TheTitleMovieShowsInItsOwnWindowThenTheTourStarts) {
    app();
    const SoundTour tour = write_tour("title");
    fs::copy_file(TEST_CLIP, tour.dir / "title.avi");
    const fs::path program = tour.dir / "tour";
    fs::rename(tour.program, program);
    const SoundTour started{tour.dir, program};
    bool titleSeen = false;
    EXPECT_TRUE(run_until(started, {}, tour.dir / "out.raw", [&] {
        const QString windows = window_list();
        titleSeen = titleSeen || windows.contains(QRegularExpression("\"Virtual Tour\".*568x320"));
        // The tour's own window follows once the movie has ended.
        return titleSeen && windows.contains(QRegularExpression("\"Virtual Tour\".*\\b(?!568x320)\\d+x\\d+\\+"));
    }));
    EXPECT_TRUE(titleSeen);
    fs::remove_all(tour.dir);
}

}  // namespace
}  // namespace tour::player
