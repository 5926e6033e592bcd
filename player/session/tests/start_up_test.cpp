// The start-up's choice of the skin's layout and the view size that
// follows from it.
#include "player/session/start_up.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "package/byte_sink.h"
#include "package/package_writer.h"
#include "platform/atomic_file.h"
#include "player/behaviour/window_layout.h"

namespace tour::player {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Stand-in pictures: "PIC" is a 64 x 32 panorama; "SKN" and two 16-bit
// sizes a skin of that width and height.
SourceImage fake_decode(std::span<const std::uint8_t> b) {
    if (b.size() == 3 && b[0] == 'P') return make_source_image(64, 32, std::vector<std::uint32_t>(64 * 32, 7));
    if (b.size() != 7 || b[0] != 'S') return {};
    const int w = b[3] | b[4] << 8, h = b[5] | b[6] << 8;
    return make_source_image(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 9));
}

fs::path write_tour(const fs::path& file, int skinWidth, int skinHeight) {
    const Bytes skin{'S', 'K', 'N', std::uint8_t(skinWidth), std::uint8_t(skinWidth >> 8), std::uint8_t(skinHeight),
                     std::uint8_t(skinHeight >> 8)};
    const Bytes picture{'P', 'I', 'C'}, player(256, 0x90);
    package::TourProgram tour;
    tour.player = player;
    tour.skin = std::span<const std::uint8_t>(skin);
    package::PanoramaBlocks b;
    b.picture = std::span<const std::uint8_t>(picture);
    b.name = "hall";
    b.hot_spots = package::encode_hot_spot_table({});
    tour.panoramas.push_back(std::move(b));
    tour.options.panorama_count = 1;
    tour.options.SIZ = 1;
    tour.options.ANG = 90.0f;
    package::MemorySink sink;
    EXPECT_EQ(package::write_tour_program(sink, tour), "");
    platform::write_file_atomically(file, sink.bytes());
    return file;
}

// The skins are 800 x 526, 950 x 650 and 935 x 625 pixels: the picture's
// height names the layout. (Chosen by the width, the sample tour's
// 950 x 650 skin got the small window's layout and view.)
TEST(StartUp, TheSkinPicturesHeightChoosesTheLayoutAndTheView) {
    struct Case { int width, height, layout; ViewSize view; };
    const Case cases[] = {
        {800, 526, 0, {495, 375}}, {950, 650, 1, {620, 490}}, {935, 625, 2, {500, 380}}, {640, 480, 0, {495, 375}},
    };
    const fs::path file = fs::temp_directory_path() / ("start_up_test_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        TourSession session;
        session.decode = fake_decode;
        const Preparation prep = prepare_tour(session, write_tour(file, c.width, c.height), {}, 1600, 1200);
        ASSERT_TRUE(prep.read.ok()) << prep.read.message;
        EXPECT_EQ(prep.layout, c.layout) << c.width << "x" << c.height;
        EXPECT_EQ(session.layout, c.layout);
        EXPECT_EQ(session.skin.width, c.width);
        EXPECT_EQ(session.view.buffers.current.width, c.view.width);
        EXPECT_EQ(session.view.buffers.current.height, c.view.height);
    }
    fs::remove(file);
}

}  // namespace
}  // namespace tour::player
