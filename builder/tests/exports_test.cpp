// Loads the builder's shared library the way another program would and
// calls its exported functions by name.
#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/assets.h"

namespace {

using GetSkinCount = int (*)();
using GetSkin = const unsigned char* (*)(const char*, size_t*);
using GetExe = const unsigned char* (*)(int, size_t*);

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

TEST_F(Exports, SkinCountIsTheHighestSkinNumber) {
    auto count = get<GetSkinCount>("GETSKINCOUNT");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 33);
}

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

}  // namespace
