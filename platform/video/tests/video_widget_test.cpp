// A real video under Xvfb: the clip is drawn into the widget's window and
// the end of the stream is reported.
#include "platform/video/video_widget.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tour::platform {
namespace {

int distinct_colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        video_.resize(320, 240);
        video_.move(40, 40);
        video_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&video_));
    }
    VideoWidget video_{nullptr, VideoWidget::Sound::None};
};

TEST_F(VideoTest, AClipPlaysInTheWidgetToItsEnd) {
    QSignalSpy ended(&video_, &VideoWidget::finished);
    ASSERT_TRUE(video_.play(TEST_CLIP));
    EXPECT_TRUE(video_.playing());
    EXPECT_FALSE(video_.play(TEST_CLIP));  // one at a time
    QTest::qWait(1000);
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(video_.winId()).toImage();
    EXPECT_GT(distinct_colours(shown), 8) << "the test picture's colour bars are not on screen";
    ASSERT_TRUE(ended.count() == 1 || ended.wait(15000));
    EXPECT_TRUE(ended.front().front().toBool());
    EXPECT_FALSE(video_.playing());
    // The widget plays again after the end.
    ASSERT_TRUE(video_.play(TEST_CLIP));
    video_.stop();
    ASSERT_EQ(ended.count(), 2);
    EXPECT_FALSE(ended.back().front().toBool());
    EXPECT_FALSE(video_.playing());
}

TEST_F(VideoTest, AFileThatCannotPlayEndsAtOnce) {
    QSignalSpy ended(&video_, &VideoWidget::finished);
    ASSERT_TRUE(video_.play("/nonexistent/movie.avi"));
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_FALSE(ended.front().front().toBool());
    EXPECT_FALSE(video_.playing());
}

}  // namespace
}  // namespace tour::platform

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
