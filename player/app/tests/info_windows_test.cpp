// The player's help, about and author windows and its fonts, under a real
// X server (Xvfb): each window with its caption, size and texts, where it
// opens, and when the tour window opens them. Screenshots are kept in the
// build folder (screenshots/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "package/package_writer.h"
#include "platform/atomic_file.h"
#include "player/app/about_window.h"
#include "player/app/author_window.h"
#include "player/app/help_window.h"
#include "player/app/owned_windows.h"
#include "player/app/player_fonts.h"
#include "player/app/tests/window_fixture.h"
#include "player/app/viewer_window.h"
#include "player/behaviour/help_content.h"
#include "player/session/masks.h"
#include "player/session/panorama_decoder.h"
#include "player/session/start_up.h"
#include "player/session/tour_content.h"
#include "tests/window_capture.h"

namespace tour::player {
namespace {

namespace fs = std::filesystem;
using tour::testing::capture_window;
using tour::testing::keep_screenshot;

// Builds a QString from UTF-8 bytes with an explicit length, so string_views that are not
// null-terminated convert correctly.
QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The label of `parent` showing exactly `text`, or nullptr.
QLabel* label_with(const QWidget& parent, const QString& text) {
    // The first label by findChildren order whose text matches exactly wins; a partial match is
    // not enough.
    for (QLabel* l : parent.findChildren<QLabel*>())
        if (l->text() == text) return l;
    return nullptr;
}

// The part of `w` that shows inside `clip` (both in `top`'s coordinates)
// is all of it: nothing is cut off.
bool whole_inside(const QWidget& w, const QWidget& top, const QRect& clip) {
    // The widget's rect is mapped into `top`'s coordinates by its own origin, so nested widgets
    // are checked where they really show.
    const QRect r(w.mapTo(&top, QPoint(0, 0)), w.size());
    return clip.contains(r);
}

TEST(PlayerFonts, BoldAtTheSizeFromTheNamedFamiliesOrTheDesktopsOwn) {
    app();
    struct Case {
        FontFamily family;
        QStringList installed;
        const char* chosen;
    };
    // The first case lists the fallback name ahead of the preferred one to show that the preferred
    // order decides, and the lower-case case checks that the result keeps the preferred spelling.
    const Case cases[] = {
        {FontFamily::Serif, {"Arial", "Times New Roman Cyr", "Times New Roman"}, "Times New Roman Cyr"},
        {FontFamily::Serif, {"Times New Roman", "DejaVu Serif"}, "Times New Roman"},
        {FontFamily::Serif, {"times new roman"}, "Times New Roman"},
        {FontFamily::Serif, {"Arial Cyr", "DejaVu Serif"}, "desktop"},
        {FontFamily::SansSerif, {"Arial Cyr", "Arial"}, "Arial Cyr"},
        {FontFamily::SansSerif, {"Arial", "Times New Roman Cyr"}, "Arial"},
        {FontFamily::SansSerif, {}, "desktop"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player_font_family(c.family, c.installed, "desktop"), c.chosen) << c.installed.join(",").toStdString();

    // On this desktop: bold, at the size, and serif and sans serif differ.
    const QFont serif = player_font(12, FontFamily::Serif), sans = player_font(9, FontFamily::SansSerif);
    EXPECT_EQ(serif.pointSize(), 12);
    EXPECT_EQ(sans.pointSize(), 9);
    EXPECT_EQ(serif.weight(), 700);
    EXPECT_TRUE(QFontInfo(sans).bold());
    EXPECT_FALSE(serif.family().isEmpty());
    // The two families must resolve to different faces on the test desktop, which shows the serif
    // and sans serif paths really differ.
    EXPECT_NE(QFontInfo(serif).family(), QFontInfo(sans).family());
    EXPECT_TRUE(QFontDatabase::families().contains(QFontInfo(serif).family())) << serif.family().toStdString();
}

TEST(HelpWindow, ShowsTheProseTheButtonsWithTheirTooltipsAndTheKeyboardTable) {
    app();
    HelpWindow w(nullptr);
    // The window is destroyed by scope here, so delete-on-close is turned off to keep it from
    // being freed twice.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    const QImage shot = capture_window(w);
    keep_screenshot(shot, "help-window");
    EXPECT_EQ(w.windowTitle(), "Navigation help");
    EXPECT_EQ(w.size(), QSize(530, 305));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowTitleHint);

    auto* prose = w.findChild<QTextEdit*>("helpText");
    ASSERT_NE(prose, nullptr);
    EXPECT_TRUE(prose->isReadOnly());
    EXPECT_TRUE(prose->toPlainText().contains("open door"));
    EXPECT_TRUE(whole_inside(*prose, w, w.rect()));

    // Each picture with its tooltip on the same row, to its right.
    auto* scroll = w.findChild<QScrollArea*>("helpButtons");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(whole_inside(*scroll, w, w.rect()));
    QWidget& page = *scroll->widget();
    for (const HelpButton& b : help_buttons()) {
        const auto* picture = page.findChild<QLabel*>(qtext(b.picture));
        ASSERT_NE(picture, nullptr) << b.picture;
        EXPECT_FALSE(picture->pixmap().isNull()) << b.picture << " has no picture";
        const QLabel* text = label_with(page, QString::fromStdString(b.text));
        ASSERT_NE(text, nullptr) << b.text;
        EXPECT_GT(text->geometry().left(), picture->geometry().right()) << b.text;
        // The picture and its tooltip count as one row when their vertical centres are less than 6
        // pixels apart.
        EXPECT_LT(std::abs(text->geometry().center().y() - picture->geometry().center().y()), 6) << b.text;
    }
    // Each note text has to be shown verbatim by one label on the page.
    for (std::string_view note : {kQualityNote, kArrowsNote, kObjectsNote}) EXPECT_NE(label_with(page, qtext(note)), nullptr) << note;

    // The keyboard table under its heading, each key beside its meaning.
    const QLabel* heading = label_with(page, " Keyboard control: (buttons):");
    ASSERT_NE(heading, nullptr);
    for (const HelpKey& k : help_keys()) {
        const QLabel* key = label_with(page, qtext(k.key));
        const QLabel* meaning = label_with(page, qtext(k.meaning));
        ASSERT_NE(key, nullptr) << k.key;
        ASSERT_NE(meaning, nullptr) << k.meaning;
        const QRect keyAt(key->mapTo(&page, QPoint(0, 0)), key->size());
        const QRect meaningAt(meaning->mapTo(&page, QPoint(0, 0)), meaning->size());
        EXPECT_GT(keyAt.top(), heading->geometry().bottom()) << k.key;
        EXPECT_LT(keyAt.right(), meaningAt.left()) << k.key;
        // Keys and meanings must share exactly the same vertical centre, which is stricter than
        // the button rows above.
        EXPECT_EQ(keyAt.center().y(), meaningAt.center().y()) << k.key;
        // Nothing wider than its text allows: no text is cut at the right.
        EXPECT_GE(meaning->width(), meaning->sizeHint().width()) << k.meaning;
        EXPECT_LE(meaningAt.right(), page.width()) << k.meaning;
    }
    // The page fits across; what does not fit below is reached by scrolling.
    EXPECT_LE(page.width(), scroll->viewport()->width());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // The page is required to be taller than the viewport, so the vertical bar shows while the
    // horizontal one stays hidden.
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    keep_screenshot(capture_window(w), "help-window-scrolled");
    // Not blank: the text box and the pictures show dark text and symbols.
    const int dark = tour::testing::count_pixels(shot, shot.rect(), [](QColor c) { return c.value() < 80; });
    EXPECT_GT(dark, 2000);
}

// Records what the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public Q_SLOTS:
    // setUrlHandler calls this by its name, so it has to remain a slot called "open".
    void open(const QUrl& url) { opened.push_back(url.toString()); }
};

TEST(AboutWindow, ShowsTheVersionTheSealAndOpensTheMakersLinks) {
    app();
    AboutWindow w(nullptr);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    const QImage shot = capture_window(w);
    keep_screenshot(shot, "about-window");
    EXPECT_EQ(w.size(), QSize(210, 220));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(w.windowIcon().isNull());
    const auto* program = w.findChild<QLabel*>("programLine");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->text().endsWith("Ver 8.00"));
    const auto* seal = w.findChild<QLabel*>("patent");
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->pixmap().size(), QSize(64, 64));
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        EXPECT_TRUE(l->isVisible());
        EXPECT_TRUE(whole_inside(*l, w, w.rect())) << l->text().toStdString();
    }

    UrlRecorder recorder;
    // Both schemes go to the recorder, so clicking the links records the URLs and opens nothing on
    // the desktop.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    for (const char* name : {"webLink", "mailLink"}) {
        auto* link = w.findChild<QLabel*>(name);
        ASSERT_NE(link, nullptr) << name;
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    }
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    // The order expected is the click order: the web link first, then the mail link with its
    // "mailto:" prefix.
    EXPECT_EQ(recorder.opened, QStringList({kMakerWebPage, QString("mailto:") + kMakerEmail}));
}

TitleInfoTexts sample_texts() {
    // Index 0 is the title and 1 to 5 fill the fields info101 to info105 in the order their labels
    // are listed.
    return {"The Old Town of Velmora", "Velmora Imagery Studios", "Ann Weller", "https://velmora.example/",
            "ann@velmora.example", "A screen of 1024 x 768"};
}

TEST(AuthorWindow, ShowsTheTitleInformationBesideItsLabelsAndSweepsItsPlateWhileOpen) {
    app();
    const TitleInfoTexts texts = sample_texts();
    AuthorWindow w(texts, nullptr);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    const QImage shot = capture_window(w);
    keep_screenshot(shot, "author-window");
    EXPECT_EQ(w.windowTitle(), "Virtual Reality");
    EXPECT_EQ(w.size(), QSize(210, 150));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowSystemMenuHint);

    const auto* plate = w.findChild<SweptPlate*>("wtitle");
    ASSERT_NE(plate, nullptr);
    const auto* title = w.findChild<QLabel*>("info100");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text().toStdString(), texts[0]);
    // The title has to start no higher than the plate's last row, so the plate never covers it.
    EXPECT_GT(title->geometry().top(), plate->geometry().bottom() - 1);
    const char* labels[] = {" Company", " Author", " web page", " email", " Requisitions"};
    for (int n = 0; n < 5; ++n) {
        const QLabel* label = label_with(w, labels[n]);
        const auto* field = w.findChild<QLabel*>(QString("info%1").arg(101 + n));
        ASSERT_NE(label, nullptr) << labels[n];
        ASSERT_NE(field, nullptr) << labels[n];
        EXPECT_EQ(field->text().toStdString(), texts[static_cast<std::size_t>(n) + 1]);
        EXPECT_EQ(field->toolTip(), field->text());
        EXPECT_LT(label->geometry().right(), field->geometry().left()) << labels[n];
        // A label and its field count as one row when their centres are less than 4 pixels apart.
        EXPECT_LT(std::abs(label->geometry().center().y() - field->geometry().center().y()), 4) << labels[n];
        EXPECT_TRUE(whole_inside(*label, w, w.rect())) << labels[n];
        EXPECT_TRUE(whole_inside(*field, w, w.rect())) << labels[n];
        EXPECT_GT(title->geometry().bottom(), 0);
        EXPECT_GT(label->geometry().top(), title->geometry().bottom() - 1) << labels[n];
    }

    // The light moves across the plate every 100 ms while the window is
    // open, and stands still once it is closed.
    EXPECT_TRUE(w.animating());
    const int before = plate->position();
    // After 350 ms at a 100 ms step the sweep must have moved, both in position() and in the
    // captured pixels of the plate.
    QTest::qWait(350);
    EXPECT_NE(plate->position(), before);
    const QImage later = capture_window(w);
    EXPECT_NE(later.copy(plate->geometry()), shot.copy(plate->geometry()));
    w.close();
    EXPECT_FALSE(w.animating());
    const int closedAt = plate->position();
    // After close, 250 ms of waiting must leave the position unchanged, which shows the timer
    // stopped.
    QTest::qWait(250);
    EXPECT_EQ(plate->position(), closedAt);
}

TEST(AuthorWindow, ALongTitleIsCutWithAnEllipsisAndKeptWholeInItsTooltip) {
    app();
    TitleInfoTexts texts = sample_texts();
    texts[0] = std::string(200, 'W');
    AuthorWindow w(texts, nullptr);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    keep_screenshot(capture_window(w), "author-window-long-title");
    EXPECT_EQ(w.size(), QSize(210, 150));
    const auto* title = w.findChild<QLabel*>("info100");
    ASSERT_NE(title, nullptr);
    // A 200-character title cannot fit in 210 pixels, so the label ends in U+2026 while the
    // tooltip keeps all 200 characters.
    EXPECT_TRUE(title->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(title->toolTip().size(), 200);
    EXPECT_TRUE(whole_inside(*title, w, w.rect()));
}

// A caption-less owner hanging off the bottom right corner of the screen:
// its windows open wholly on the screen.
TEST(OwnedWindows, OpenOverTheirOwnerAndWhollyOnItsScreen) {
    app();
    QWidget owner(nullptr, Qt::FramelessWindowHint);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The 800x526 owner starts 300 pixels left of the right edge and 200 above the bottom, so most
    // of it is off the screen.
    owner.setGeometry(area.right() - 300, area.bottom() - 200, 800, 526);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    for (QDialog* w : std::initializer_list<QDialog*>{new HelpWindow(&owner), new AboutWindow(&owner),
                                                      new AuthorWindow(sample_texts(), &owner)}) {
        show_on_owner_screen(*w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The whole frame, title bar included, must sit inside the available area even though the
        // owner hangs off it.
        EXPECT_TRUE(area.contains(w->frameGeometry())) << w->windowTitle().toStdString();
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->parentWidget(), &owner);
        w->close();
    }
    // Over an owner well inside the screen, a window opens centred on it.
    owner.setGeometry(area.x() + 100, area.y() + 100, 800, 526);
    auto* help = new HelpWindow(&owner);
    show_on_owner_screen(*help);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // Centred means within a Manhattan distance of 40 pixels between the two frame centres.
    EXPECT_LT((help->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 40);
    help->close();
}

// The tour window: F1 opens the help, and the author window comes once
// after the first panorama when the tour has a title, never without one.
std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes; a missing file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG at quality 90 into memory, giving the byte form the package writer takes for skins and
    // pictures.
    image.save(&buffer, "JPG", 90);
    return {bytes.begin(), bytes.end()};
}

// Two plain panoramas; the title information holds `title` and the
// company "Velmora".
fs::path write_tour(const fs::path& dir, const std::string& title) {
    fs::create_directories(dir);
    const auto player = read_file(TOURPLAYER);
    QImage skinImage(526, 400, QImage::Format_RGB32);
    skinImage.fill(Qt::darkGray);
    const auto skin = jpeg(skinImage);
    QImage panorama(512, 256, QImage::Format_RGB32);
    panorama.fill(QColor(120, 90, 60));
    const auto picture = jpeg(panorama);
    package::TourProgram tour;
    tour.player = player;
    // The skin and picture spans point into local vectors that stay alive until write_tour_program
    // has run.
    tour.skin = std::span<const std::uint8_t>(skin);
    for (const char* name : {"hall", "garden"}) {
        package::PanoramaBlocks b;
        b.picture = std::span<const std::uint8_t>(picture);
        b.sound = std::string("RIFF");
        b.name = name;
        b.hot_spots = package::encode_hot_spot_table({});
        tour.panoramas.push_back(std::move(b));
    }
    tour.map = std::string();
    tour.icon = std::string();
    package::TourOptions& o = tour.options;
    o.MOD = 0; o.SIZ = 1; o.ZOM = 4; o.SPD = 6; o.FLS = 1; o.ROT = 5000;
    o.panorama_count = 2; o.ANG = 90.0f; o.VOL = 1000; o.LDD = 1; o.DAR = 1; o.VAC = 4;
    // The title fills the first 200 bytes of WTT, truncated at 200, and the company text is copied
    // at offset 200, which the titled test later reads back as info101.
    std::memcpy(o.WTT, title.data(), std::min<std::size_t>(title.size(), 200));
    std::memcpy(o.WTT + 200, "Velmora", 7);
    package::MemorySink sink;
    // The writer returns an empty string on success, so any other text fails the test with its
    // message.
    EXPECT_EQ(package::write_tour_program(sink, tour), "");
    const fs::path program = dir / "tour";
    platform::write_file_atomically(program, sink.bytes());
    return program;
}

struct RunningTour {
    // Declared before the window so it is destroyed after it; members are destroyed in reverse
    // order, and the window is built from this session.
    TourSession session;
    std::unique_ptr<ViewerWindow> window;
};

std::unique_ptr<RunningTour> start_tour(const fs::path& program, ScreenMode mode = ScreenMode::Window) {
    auto tour = std::make_unique<RunningTour>();
    tour->session.decode = decode_panorama;
    const Preparation prep = prepare_tour(tour->session, program, {}, 1600, 1200);
    EXPECT_TRUE(prep.read.ok()) << prep.read.message;
    // A tour that cannot be read gives nullptr, which the tests check with ASSERT_TRUE before use.
    if (!prep.read.ok()) return nullptr;
    tour->window = std::make_unique<ViewerWindow>(
        tour->session, tour_settings(tour->session.package.options(), tour->session.tour.count, false), arrow_masks(),
        object_masks());
    tour->window->set_screen_mode(mode);
    tour->window->start(prep.status);
    tour->window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tour->window.get()));
    return tour;
}

std::vector<AuthorWindow*> author_windows(ViewerWindow& w) {
    std::vector<AuthorWindow*> shown;
    // Only visible author windows count, so a closed but still parented one is not taken as shown
    // again.
    for (AuthorWindow* a : w.findChildren<AuthorWindow*>())
        if (a->isVisible()) shown.push_back(a);
    return shown;
}

TEST(TourWindow, AuthorWindowComesOnceAfterTheFirstPanoramaWhenTheTourHasATitle) {
    app();
    const auto tour = start_tour(write_tour(fs::path(TOUR_BINARY_DIR) / "player/info_windows_titled", "The Old Town"));
    ASSERT_TRUE(tour);
    ViewerWindow& w = *tour->window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return author_windows(w).size() == 1; }, 5000));
    AuthorWindow& author = *author_windows(w)[0];
    EXPECT_EQ(author.windowTitle(), "Virtual Reality");
    EXPECT_EQ(author.findChild<QLabel*>("info100")->text(), "The Old Town");
    EXPECT_EQ(author.findChild<QLabel*>("info101")->text(), "Velmora");
    keep_screenshot(capture_window(author), "author-window-over-tour");
    author.close();
    // Other panoramas bring it back no more.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Keys are sent only after the opening fade ends and the window is active, so the page keys
    // reach it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour->session.view.fade.active; }, 5000));
    // PageUp moves to panorama 2 and PageDown back to 1, so the first panorama is shown a second
    // time without bringing back the author window.
    QTest::keyClick(&w, Qt::Key_PageUp);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour->session.panorama.number == 2; }, 5000));
    QTest::keyClick(&w, Qt::Key_PageDown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour->session.panorama.number == 1; }, 5000));
    QTest::qWait(300);
    EXPECT_TRUE(author_windows(w).empty());

    // F1 opens the help, in front; again F1 keeps the one window.
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.findChild<HelpWindow*>() && w.findChild<HelpWindow*>()->isVisible(); }, 5000));
    QTest::keyClick(&w, Qt::Key_F1);
    QTest::qWait(100);
    // A second F1 must bring the existing help window forward rather than create another, so
    // exactly one remains.
    EXPECT_EQ(w.findChildren<HelpWindow*>().size(), 1);
    EXPECT_EQ(w.findChild<HelpWindow*>()->windowTitle(), "Navigation help");
}

TEST(TourWindow, NoAuthorWindowWithoutATitle) {
    app();
    // A title of 200 spaces stands for an empty title, and no author window may appear for it.
    const auto tour = start_tour(write_tour(fs::path(TOUR_BINARY_DIR) / "player/info_windows_untitled", std::string(200, ' ')));
    ASSERT_TRUE(tour);
    ViewerWindow& w = *tour->window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour->session.view.fade.active; }, 5000));
    // The extra half second after the fade leaves time for an author window that wrongly appears.
    QTest::qWait(500);
    EXPECT_TRUE(w.findChildren<AuthorWindow*>().empty());
}

// A screen saver shows the panorama alone, title or not.
TEST(TourWindow, NoAuthorWindowOverAScreenSaver) {
    app();
    // Preview mode runs the tour as a screen saver, and no author window may appear there even
    // with a title.
    const auto tour = start_tour(write_tour(fs::path(TOUR_BINARY_DIR) / "player/info_windows_saver", "The Old Town"),
                                 ScreenMode::Preview);
    ASSERT_TRUE(tour);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour->session.view.fade.active; }, 5000));
    QTest::qWait(500);
    EXPECT_TRUE(tour->window->findChildren<AuthorWindow*>().empty());
}

}  // namespace
}  // namespace tour::player

#include "info_windows_test.moc"
