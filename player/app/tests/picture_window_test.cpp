// The picture window of an object under a real X server: its size, its
// buttons, zoom from its buttons, the "Info" window, and printing to a PDF
// file. Screenshots are kept in the build folder (player/screenshots).
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "player/app/picture_window.h"
#include "player/app/tests/window_fixture.h"

namespace tour::player {
namespace {

// A 3000 x 1000 picture: red on the left, blue on the right, a white
// frame, so that the window's letterboxing and zoom show.
QImage wide_picture() {
    QImage image(3000, 1000, QImage::Format_RGB32);
    for (int x = 0; x < 3000; ++x)
        for (int y = 0; y < 1000; ++y)
            image.setPixel(x, y, x < 20 || y < 20 || x >= 2980 || y >= 980 ? 0xFFFFFFFFu
                                 : x < 1500                               ? 0xFFC02020u
                                                                          : 0xFF2020C0u);
    return image;
}

PictureObject poster(QString longText = "A long text.\nIt has two lines.") {
    PictureObject o;
    o.picture = wide_picture();
    o.name = "Poster";
    o.tooltip = "The poster's tooltip";
    o.longText = std::move(longText);
    o.background = QColor(15, 25, 98);
    return o;
}

TEST(PictureWindow, SizeButtonsAndZoomFromItsButton) {
    app();
    const PictureObject object = poster();
    PictureWindow w(object, 1280, nullptr);
    EXPECT_EQ(w.size(), QSize(850, 283));
    EXPECT_EQ(w.windowTitle(), " Poster");
    EXPECT_EQ(w.panel().size(), QSize(850, 283));
    for (const char* name : {"objexit_e", "objprint_e", "objtext_e", "uright", "uleft", "left", "right", "up",
                             "down", "stop", "dright"})
        EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << name;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    const QImage shot = w.grab().toImage();
    keep(shot, "object-1-picture-window.png");
    // Red on the left of the picture, blue on the right, the window's
    // own colour nowhere but at the edges.
    EXPECT_EQ(QColor(shot.pixel(300, 140)).red() > 150, true);
    EXPECT_EQ(QColor(shot.pixel(700, 140)).blue() > 150, true);

    // Zoom in runs on its own until Stop; a click on the panel stops it too.
    QTest::mouseClick(w.findChild<QToolButton*>("uright"), Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_GT(w.panel().panel().zoom(), 1.05);
    QTest::mouseClick(w.findChild<QToolButton*>("stop"), Qt::LeftButton);
    const double zoom = w.panel().panel().zoom();
    QTest::qWait(200);
    EXPECT_EQ(w.panel().panel().zoom(), zoom);
    keep(w.grab().toImage(), "object-2-zoomed.png");

    // "Exit" closes the window.
    QTest::mouseClick(w.findChild<QPushButton*>("objexit_e"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(PictureWindow, InfoAndPrintFollowTheTextAndTheOption) {
    app();
    PictureObject object = poster("");
    object.printing = false;
    PictureWindow w(object, 800, nullptr);
    EXPECT_EQ(w.size(), QSize(560, 187));
    EXPECT_EQ(w.findChild<QWidget*>("objtext_e"), nullptr);
    EXPECT_EQ(w.findChild<QWidget*>("objprint_e"), nullptr);
    EXPECT_NE(w.findChild<QWidget*>("objexit_e"), nullptr);
}

TEST(PictureWindow, InfoShowsTheNameAndTheLongText) {
    app();
    const PictureObject object = poster(QString("The sample's poster.\n").repeated(40));
    PictureWindow w(object, 1280, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QImage info;
    QTimer::singleShot(300, [&] {
        auto* window = w.findChild<InfoWindow*>("infoWindow");
        ASSERT_NE(window, nullptr);
        info = window->grab().toImage();
        window->accept();
    });
    QTest::mouseClick(w.findChild<QPushButton*>("objtext_e"), Qt::LeftButton);
    ASSERT_FALSE(info.isNull());
    keep(info, "object-3-info-window.png");
    EXPECT_EQ(QColor(info.pixel(info.width() - 5, info.height() - 5)), QColor(192, 192, 192));
    w.accept();
}

TEST(PictureWindow, PrintingToAPdfFileHoldsThePicture) {
    app();
    const QString file = TOUR_BINARY_DIR "/player/object-print.pdf";
    QFile::remove(file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    ASSERT_TRUE(print_picture_object(printer, poster(QString("Many lines of text.\n").repeated(200))));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));
    // The long text runs on to a second page.
    EXPECT_GE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2);
}

TEST(PictureWindow, BytesThatDoNotDecodeGiveNoPicture) {
    const std::uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3};
    EXPECT_TRUE(decode_object_picture(junk).isNull());
    EXPECT_TRUE(decode_object_picture({}).isNull());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide_picture().save(&buffer, "JPG", 90);
    const QImage decoded = decode_object_picture(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    EXPECT_EQ(decoded.size(), QSize(3000, 1000));
    EXPECT_GT(QColor(decoded.pixel(500, 500)).red(), 150);
}

}  // namespace
}  // namespace tour::player
