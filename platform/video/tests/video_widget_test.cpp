// A real video under Xvfb: the clip is drawn into the widget's window and
// the end of the stream is reported.
#include "platform/video/video_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tour::platform {
namespace {

int distinct_colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// The 16-bit samples of a WAV file's data chunk, read to the end of the
// file (the recorder may leave the chunk's size unwritten).
std::vector<std::int16_t> wav_samples(const QString& file) {
    std::ifstream in(file.toStdString(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::size_t at = 12;  // after "RIFF", the size and "WAVE"
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            std::vector<std::int16_t> samples((bytes.size() - at - 8) / 2);
            std::memcpy(samples.data(), &bytes[at + 8], samples.size() * 2);
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

// The mean absolute sample of the middle half of a recording (the clip's
// sound is one steady tone).
double middle_level(const std::vector<std::int16_t>& samples) {
    const std::size_t from = samples.size() / 4, to = samples.size() * 3 / 4;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += std::abs(int(samples[i]));
    return to > from ? sum / double(to - from) : 0.0;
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
    // The picture is looked for while the clip plays: on a busy machine
    // libmpv may take a while to draw its first frame.
    int colours = 0;
    QElapsedTimer clock;
    clock.start();
    while (colours <= 8 && ended.count() == 0 && clock.elapsed() < 15000) {
        QTest::qWait(50);
        colours = distinct_colours(QGuiApplication::primaryScreen()->grabWindow(video_.winId()).toImage());
    }
    EXPECT_GT(colours, 8) << "the test picture's colour bars never showed";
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

// The program's output gain is a linear factor on the video's sound, set
// before the playback or while it runs; the video's own volume at 0 (the
// sound toggle) silences it. Four playbacks in one process, each with a
// player of its own: libmpv's stray close of descriptor 0 once ended the
// program at the second.
TEST_F(VideoTest, TheSoundFollowsTheProgramsOutputGain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case { int volume, gainBefore, gainAfterStart; double share; };
    const Case cases[] = {{100, 100, 100, 1.0}, {100, 25, 25, 0.25}, {100, 100, 50, 0.5}, {0, 100, 100, 0.0}};
    double full = 0;
    int n = 0;
    for (const Case& c : cases) {
        const QString file = dir.filePath(QString("sound%1.wav").arg(n++));
        video_.record_sound(file);
        video_.set_volume(c.volume);
        video_.set_output_gain(c.gainBefore);
        QSignalSpy ended(&video_, &VideoWidget::finished);
        ASSERT_TRUE(video_.play(TEST_CLIP));
        video_.set_output_gain(c.gainAfterStart);
        ASSERT_TRUE(ended.wait(15000));
        EXPECT_TRUE(ended.front().front().toBool());
        const std::vector<std::int16_t> samples = wav_samples(file);
        ASSERT_GT(samples.size(), 44100u) << "less than half a second of the clip's sound was recorded";
        const double level = middle_level(samples);
        if (c.share == 1.0) full = level;
        ASSERT_GT(full, 500.0) << "the clip's tone is missing from the recording";
        EXPECT_NEAR(level / full, c.share, 0.03) << "volume " << c.volume << ", gain " << c.gainAfterStart;
    }
}

}  // namespace
}  // namespace tour::platform

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
