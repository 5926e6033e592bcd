// Loads the builder's shared library the way another program would and
// calls its exported functions by name.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/assets.h"
#include "imaging/decode_picture.h"
#include "imaging/jpeg_encoder.h"

namespace {

using GetSkinCount = int (*)();
using GetSkin = const unsigned char* (*)(const char*, size_t*);
using GetExe = const unsigned char* (*)(int, size_t*);
using JpegMain = int (*)(const char*, const void*, int, int, int, int);

// The library is loaded once per test with RTLD_NOW, so unresolved symbols fail at load time.
// `get` looks a function up by its exact exported name. Its check is non-fatal, so each test also
// asserts the pointer is non-null before calling it.
class Exports : public ::testing::Test {
protected:
    void SetUp() override {
        lib_ = dlopen(QL_KTX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib_, nullptr) << dlerror();
    }
    void TearDown() override {
        if (lib_) dlclose(lib_);
    }
    template <class F>
    F get(const char* name) {
        void* f = dlsym(lib_, name);
        EXPECT_NE(f, nullptr) << name << " is not exported";
        return reinterpret_cast<F>(f);
    }
    void* lib_ = nullptr;
};

std::vector<unsigned char> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GETSKINCOUNT returns 33, which matches the highest numbered overlay picture tested below,
// OVL_J33.
TEST_F(Exports, SkinCountIsTheHighestSkinNumber) {
    auto count = get<GetSkinCount>("GETSKINCOUNT");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 33);
}

// Names are matched without regard to case ("skinj07" finds SKINJ07). SKINJ17 has no picture,
// although OVL_J17 does. Unknown, empty and null names return null and set the length to 0, even
// though the length starts at 12345. A found picture equals the bundled resource byte for byte and
// begins with the JPEG start marker FF D8.
TEST_F(Exports, GetSkinGivesThePictureResourceOfThatName) {
    auto skin = get<GetSkin>("GETSKIN");
    ASSERT_NE(skin, nullptr);
    const struct {
        const char* name;
        const char* resource;  // nullptr: no such skin picture
    } rows[] = {
        {"SKINJ00", "SKINJ00"}, {"skinj07", "SKINJ07"}, {"Skinj16", "SKINJ16"},
        {"OVL_J17", "OVL_J17"}, {"ovl_j33", "OVL_J33"},
        {"SKINJ17", nullptr},   {"Skin07", nullptr},  {"SKIN07", nullptr},
        {"MOUSE", nullptr},     {"", nullptr},
    };
    for (const auto& r : rows) {
        size_t length = 12345;
        const unsigned char* bytes = skin(r.name, &length);
        if (!r.resource) {
            EXPECT_EQ(bytes, nullptr) << r.name;
            EXPECT_EQ(length, 0u) << r.name;
            continue;
        }
        const auto want = tour::assets::find(r.resource);
        ASSERT_EQ(length, want.size()) << r.name;
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::memcmp(bytes, want.data(), length), 0) << r.name;
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1], 0xD8);
    }
    size_t length = 1;
    EXPECT_EQ(skin(nullptr, &length), nullptr);
    EXPECT_EQ(length, 0u);
}

// Number 0 returns the player program. When TOURPLAYER_FILE is set, it must match that file byte
// for byte and begin with the ELF magic. Every other number tried, including negatives, returns
// null with the length zeroed.
TEST_F(Exports, GetExeZeroIsTheTourPlayerAndOthersAreEmpty) {
    auto exe = get<GetExe>("GETEXE");
    ASSERT_NE(exe, nullptr);
    const std::string player_path = TOURPLAYER_FILE;
    size_t length = 0;
    const unsigned char* bytes = exe(0, &length);
    if (!player_path.empty()) {
        const auto want = read_all(player_path);
        ASSERT_GT(want.size(), 1000u);
        ASSERT_EQ(length, want.size());
        EXPECT_EQ(std::memcmp(bytes, want.data(), length), 0);
        EXPECT_EQ(std::memcmp(bytes, "\x7F" "ELF", 4), 0);
    }
    for (int n : {1, 5, -1, 1000}) {
        length = 7;
        EXPECT_EQ(exe(n, &length), nullptr) << n;
        EXPECT_EQ(length, 0u) << n;
    }
}

TEST_F(Exports, JpegMainWritesTheBitmapItIsGiven) {
    auto jpeg = get<JpegMain>("JPEGMAIN");
    ASSERT_NE(jpeg, nullptr);
    // 24-bit rows bottom first, padded to 4 bytes: the lower half red, the upper half blue.
    const int w = 30, h = 20, stride = (w * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(std::size_t(stride) * h, 0);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[std::size_t(row) * stride + 3 * x];
            // Pixels are stored blue, green, red, so byte 2 is red. Row 0 is the bottom of the
            // picture.
            if (row < h / 2) p[2] = 255;  // bottom rows: red
            else p[0] = 255;              // top rows: blue
        }
    const std::string path = ::testing::TempDir() + "exports_jpegmain_" + std::to_string(::getpid()) + ".jpg";
    ASSERT_EQ(jpeg(path.c_str(), pixels.data(), w, h, 24, 90), 0);
    const auto bytes = read_all(path);
    const auto img = tour::imaging::decode_picture(bytes, {32, false});
    ASSERT_TRUE(img.has_value());
    ASSERT_EQ(img->width, w);
    ASSERT_EQ(img->height, h);
    const unsigned char* top_left = img->data();
    // Blue at the decoded top and red at the bottom show that the bottom-first rows were flipped
    // correctly.
    const unsigned char* bottom_left = img->data() + img->stride * (h - 1);
    EXPECT_GT(top_left[0], 200);     // blue at the top
    EXPECT_LT(top_left[2], 60);
    EXPECT_GT(bottom_left[2], 200);  // red at the bottom
    EXPECT_LT(bottom_left[0], 60);
    // The same bytes as the encoder itself writes.
    const std::string direct = ::testing::TempDir() + "exports_jpegmain_direct_" + std::to_string(::getpid()) + ".jpg";
    // The exported function must write exactly the bytes the encoder writes when called directly.
    // A null path returns -1.
    ASSERT_EQ(tour::imaging::JPEGMAIN(direct.c_str(), pixels.data(), w, h, 24, 90), 0);
    EXPECT_EQ(read_all(direct), bytes);
    EXPECT_EQ(jpeg(nullptr, pixels.data(), w, h, 24, 90), -1);
    std::remove(path.c_str());
    std::remove(direct.c_str());
}

}  // namespace
