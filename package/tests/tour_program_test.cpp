// A tour program written and read back: every payload equals its source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/byte_order.h"
#include "package/companion_files.h"
#include "package/markers.h"
#include "package/object_file.h"
#include "package/package_reader.h"
#include "package/package_writer.h"
#include "package/panorama_file.h"

namespace tour::package {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Compares byte payloads as std::string so that a mismatch in EXPECT_EQ prints the bytes instead
// of two span addresses.
std::string str(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

Bytes fake_player() {
    Bytes p(4096, 0x90);
    const std::uint8_t elf[] = {0x7f, 'E', 'L', 'F', 2, 1, 1, 0};
    std::copy(std::begin(elf), std::end(elf), p.begin());
    std::copy_n("This", 4, p.begin() + 12);
    return p;
}

// Deterministic pseudo-random bytes for a given seed, framed by the JPEG start (FF D8) and end (FF
// D9) markers; size must be at least 2, and every size used here is 700 or more.
Bytes fake_jpeg(int seed, std::size_t size) {
    Bytes b(size);
    std::mt19937 random(static_cast<unsigned>(seed));
    for (auto& x : b) x = static_cast<std::uint8_t>(random());
    b[0] = 0xFF, b[1] = 0xD8, b[size - 2] = 0xFF, b[size - 1] = 0xD9;
    return b;
}

// Owns every source buffer while tour holds spans into them, so a copy of a Sample would still
// point at the original's bytes.
struct Sample {
    Bytes player = fake_player();
    Bytes skin = fake_jpeg(1, 3000), map = fake_jpeg(2, 1500), icon = fake_jpeg(3, 4286);
    std::vector<Bytes> pictures, sounds;
    std::vector<std::string> backgrounds;
    TourProgram tour;

    // Builds n panoramas and m background sounds; external sets CMP so the writer keeps pictures
    // outside the program. Pictures grow by 1000 bytes each (20000, 21000, 22000 for n = 3), so
    // each one has a distinct length.
    Sample(std::size_t n, std::size_t m, bool external) {
        for (std::size_t p = 0; p < n; ++p) {
            pictures.push_back(fake_jpeg(10 + static_cast<int>(p), 20000 + 1000 * p));
            sounds.push_back(fake_jpeg(50 + static_cast<int>(p), 700));
        }
        // Background sound paths use backslashes and are compared back as raw bytes.
        for (std::size_t b = 0; b < m; ++b) backgrounds.push_back("MP3\\music" + std::to_string(b) + ".mp3");
        tour.player = player;
        tour.skin = std::span<const std::uint8_t>(skin);
        tour.map = std::span<const std::uint8_t>(map);
        tour.icon = std::span<const std::uint8_t>(icon);
        // Spans are taken only after the first loop has filled pictures and sounds, so later
        // push_backs cannot move the buffers they point at.
        for (std::size_t p = 0; p < n; ++p) {
            PanoramaBlocks b;
            b.picture = std::span<const std::uint8_t>(pictures[p]);
            b.sound = std::span<const std::uint8_t>(sounds[p]);
            // Start angles step by 45 from -90: -90, -45, 0 for three panoramas.
            b.start_yaw = -90 + static_cast<int>(p) * 45;
            b.text = "Panorama text " + std::to_string(p + 1) + "\r\nsecond line";
            // The first name is 70 characters long, so the reader's 50-character cut is exercised;
            // the others are short.
            b.name = p == 0 ? std::string(70, 'L') : "room" + std::to_string(p + 1);
            // Panorama 1 gets map position 0, which expect_round_trip reads back as x = -1000.
            b.map_position = p == 0 ? 0 : map_position(100 + static_cast<int>(p), 200);
            b.loop = 1;
            HotSpotTable t;
            // The target p % n + 1 is, for p < n, the panorama's own 1-based number.
            t.spots[0] = {500, 300, 10, static_cast<std::int32_t>(p % n + 1), "next", 2, {}};
            t.pitch = 20.0f;
            b.hot_spots = encode_hot_spot_table(t);
            // Only panorama 2 has a movie; the others carry an empty name.
            b.movie = p == 1 ? "intro.avi" : "";
            tour.panoramas.push_back(std::move(b));
        }
        for (const auto& b : backgrounds) tour.background_sounds.push_back(b);
        tour.options.panorama_count = static_cast<std::int32_t>(n);
        tour.options.CMP = external ? 1 : 0;
        tour.options.ANG = 80.0f;
        tour.options.VOL = 600;
    }

    // Serialises into memory; an empty string from write_tour_program means success.
    Bytes write() const {
        MemorySink sink;
        EXPECT_EQ(write_tour_program(sink, tour), "");
        return sink.bytes();
    }
};

// Checks every payload against its source. The reader numbers panoramas from 1, so source index p
// - 1 pairs with reader index p.
void expect_round_trip(const Sample& s, const PackageReader& r) {
    const std::size_t n = s.tour.panoramas.size();
    ASSERT_EQ(r.panorama_count(), n);
    EXPECT_EQ(str(r.skin()), str(s.skin));
    EXPECT_EQ(str(r.map()), str(s.map));
    EXPECT_EQ(str(r.icon()), str(s.icon));
    EXPECT_EQ(r.options().ANG, 80.0f);
    EXPECT_EQ(r.options().VOL, 600);
    for (std::size_t p = 1; p <= n; ++p) {
        const auto& src = s.tour.panoramas[p - 1];
        auto pic = r.picture(p);
        // A picture read back may be longer than its source (separator lead bytes when embedded,
        // space padding when external), so only the prefix of source length is compared.
        ASSERT_GE(pic.size(), s.pictures[p - 1].size());
        EXPECT_EQ(str(pic.first(s.pictures[p - 1].size())), str(s.pictures[p - 1])) << p;
        EXPECT_EQ(str(r.sound(p)), str(s.sounds[p - 1]));
        EXPECT_EQ(r.start_yaw(p), src.start_yaw);
        EXPECT_EQ(r.text(p), src.text);
        // The HOM and LST payloads have fixed sizes of 300 and 54 bytes, whatever the source text
        // and name.
        EXPECT_EQ(r.payload(Block::HOM, p).size(), 300u);
        auto entry = r.list_entry(p);
        // The 70-character first name reads back as its first 50 characters.
        EXPECT_EQ(entry.name, src.name.substr(0, 50));
        EXPECT_EQ(r.payload(Block::LST, p).size(), 54u);
        if (p == 1) {
            EXPECT_EQ(entry.x, -1000);
        } else {
            EXPECT_EQ(entry.x, 100 + static_cast<int>(p - 1));
            EXPECT_EQ(entry.y, 200);
        }
        // The LOP payload starts with the loop value as a little-endian 32-bit integer, here 1.
        EXPECT_EQ(platform::get_i32(r.payload(Block::LOP, p), 0), 1);
        EXPECT_EQ(str(r.payload(Block::HOT, p)), str(src.hot_spots));
        EXPECT_EQ(r.hot_spots(p).pitch, 20.0f);
        EXPECT_EQ(r.movie(p), src.movie);
    }
    // One past the last panorama yields empty spans instead of an error.
    EXPECT_TRUE(r.picture(n + 1).empty());
    EXPECT_TRUE(r.sound(n + 1).empty());
    auto bgs = r.background_sounds();
    ASSERT_EQ(bgs.size(), s.backgrounds.size());
    for (std::size_t b = 0; b < bgs.size(); ++b) EXPECT_EQ(str(bgs[b]), s.backgrounds[b]);
}

// Three embedded panoramas and two background sounds with LDD 0, so the player bytes must come out
// unchanged.
TEST(TourProgram, EveryPayloadReadsBackByTheSplitRules) {
    Sample s(3, 2, false);
    const Bytes program = s.write();
    EXPECT_EQ(str(std::span(program).first(4096)), str(s.player));  // player unchanged (LDD 0)
    PackageReader r;
    ASSERT_EQ(r.open_bytes(program), "");
    expect_round_trip(s, r);
    EXPECT_TRUE(r.shows_loading_window());
    // Embedded pictures end with the lead bytes of the following separator.
    auto pic = r.picture(2);
    // Picture 2 is 21000 bytes in the source and 21004 bytes when read.
    EXPECT_EQ(pic.size(), s.pictures[1].size() + 4);
    EXPECT_EQ(str(pic.last(4)), std::string("\x07\x01\x00\x10", 4));
    // The options record is the last 3216 bytes, after "Zodev:NAM".
    EXPECT_EQ(str(std::span(program).last(3216 + 9).first(9)), block_marker(Block::NAM));
    // The panorama count sits at 0x3B0 within the trailing options record.
    EXPECT_EQ(platform::get_i32(program, program.size() - 3216 + 0x3B0), 3);
}

// With one panorama and no background sound, the index still finds two separators and two of each
// listed marker, but only one BGS and one NAM marker.
TEST(TourProgram, OnePanoramaWithoutBackgroundSound) {
    Sample s(1, 0, false);
    const Bytes program = s.write();
    PackageReader r;
    ASSERT_EQ(r.open_bytes(program), "");
    expect_round_trip(s, r);
    const auto& index = r.index();
    EXPECT_EQ(index.separator_count(), 2u);
    for (Block kind : {Block::SND, Block::YAW, Block::HOM, Block::LST, Block::LOP, Block::HOT,
                       Block::AVI, Block::SKN, Block::MAP, Block::ICO})
        EXPECT_EQ(index.marker_count(kind), 2u) << block_letters(kind);
    EXPECT_EQ(index.marker_count(Block::BGS), 1u);
    EXPECT_EQ(index.marker_count(Block::NAM), 1u);
    EXPECT_EQ(index.background_sound_count(), 0u);
}

// Setting LDD lowers the player's word at offset 12 from "This" to "this" and turns the loading
// window off; writing the same tour twice gives the same size.
TEST(TourProgram, LoadingWordFollowsLdd) {
    Sample s(2, 1, false);
    s.tour.options.LDD = 1;
    const Bytes program = s.write();
    EXPECT_EQ(str(std::span(program).subspan(12, 4)), "this");
    EXPECT_EQ(program.size(), s.write().size());
    PackageReader r;
    ASSERT_EQ(r.open_bytes(program), "");
    EXPECT_FALSE(r.shows_loading_window());
    expect_round_trip(s, r);
}

// Makes a unique directory under /tmp on construction and deletes it with all its contents on
// destruction.
class TempDir {
public:
    TempDir() {
        char name[] = "/tmp/package_test_XXXXXX";
        // mkdtemp replaces the XXXXXX in name and creates the directory.
        path_ = ::mkdtemp(name);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes bytes in binary mode, truncating any existing file.
void write_file(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// CMP = 1 puts the pictures in a companion panorama file; the program alone cannot be opened
// without it, while the object file may be missing.
TEST(TourProgram, ExternalPanoramasAndCompanionFilesOnDisk) {
    TempDir dir;
    Sample s(3, 1, true);
    const Bytes program = s.write();
    EXPECT_EQ(PackageIndex(program).separator_count(), 0u);  // no picture inside

    std::uint32_t largest = 0;
    std::vector<Payload> pictures;
    for (const auto& p : s.pictures) {
        largest = std::max<std::uint32_t>(largest, static_cast<std::uint32_t>(p.size()));
        pictures.push_back(std::span<const std::uint8_t>(p));
    }
    // One generator seeded with 3 feeds both companion writers, so the panorama file is written
    // first and then the object file.
    std::mt19937 random(3);
    MemorySink spe, spd;
    ASSERT_EQ(write_panorama_file(spe, pictures, largest, random), "");
    // Expected size: 2 × 16484 fixed bytes plus one largest-sized slot per picture; with 22000 as
    // the largest of three pictures that is 32968 + 66000 = 98968.
    EXPECT_EQ(spe.bytes().size(), 2 * 16484 + 3 * largest);
    std::vector<PanoramaObjects> objects(3);
    for (auto& o : objects)
        for (auto& piece : o.pieces) piece = std::string(" ");
    objects[2].slots[1] = {false, "\\OBJ\\x.avi", "Film", "", "", 0, 0, 0, 1, 2};
    ASSERT_EQ(write_object_file(spd, objects, random), "");

    // companion_path derives each companion file's name from this program path and an extension.
    const auto exe = dir.path() / "tour.v1.exe";
    write_file(exe, program);
    PackageReader r;
    EXPECT_NE(r.open(exe), "");  // the external panorama file is required
    write_file(companion_path(exe, kPanoramaFileExtension), spe.bytes());
    ASSERT_EQ(r.open(exe), "");
    expect_round_trip(s, r);
    EXPECT_EQ(r.picture(1).size(), largest);  // slots are padded with spaces
    // Without an object file the reader still reports one empty object set per panorama.
    EXPECT_FALSE(r.has_object_file());
    EXPECT_EQ(r.objects().panoramas.size(), 3u);
    EXPECT_TRUE(r.objects().panoramas[2].slots[1].empty);

    write_file(companion_path(exe, kObjectFileExtension), spd.bytes());
    PackageReader with_objects;
    ASSERT_EQ(with_objects.open(exe), "");
    EXPECT_TRUE(with_objects.has_object_file());
    EXPECT_EQ(with_objects.objects().panoramas[2].slots[1].name, "Film");

    // Changing byte 7 of the panorama file must make opening fail.
    auto damaged = spe.bytes();
    damaged[7] = 'X';
    write_file(companion_path(exe, kPanoramaFileExtension), damaged);
    EXPECT_NE(PackageReader().open(exe), "");
}

// Truncated and altered programs must either fail to open or give only spans that lie inside the
// bytes given.
TEST(TourProgram, HostileInputNeverReadsOutsideTheFile) {
    Sample s(2, 1, false);
    const Bytes program = s.write();
    PackageReader r;
    // One hundred bytes cannot hold the 3216-byte options record. The same reader r is reopened
    // afterwards.
    EXPECT_NE(r.open_bytes(std::span(program).first(100)), "");  // no options record
    // A record claiming a huge panorama count and an external file that is absent.
    Bytes hostile = program;
    // A count of 0x7fffffff still opens, but is clamped to kMaxPanoramas.
    platform::put_i32(hostile, hostile.size() - 3216 + 0x3B0, 0x7fffffff);
    ASSERT_EQ(r.open_bytes(hostile), "");
    EXPECT_EQ(r.panorama_count(), kMaxPanoramas);
    EXPECT_TRUE(r.picture(kMaxPanoramas).empty());
    // Offset 0xC58 is CMP; asking for an external panorama file from bytes alone must fail.
    platform::put_i32(hostile, hostile.size() - 3216 + 0xC58, 1);
    EXPECT_NE(r.open_bytes(hostile), "");
    // Prefixes in steps of 997 bytes; for each one that opens, indices 0 through count + 1 are
    // probed so out-of-range numbers are covered too.
    for (std::size_t cut = 0; cut < program.size(); cut += 997) {
        PackageReader part;
        if (!part.open_bytes(std::span(program).first(cut)).empty()) continue;
        for (std::size_t p = 0; p <= part.panorama_count() + 1; ++p) {
            for (auto span : {part.picture(p), part.sound(p), part.payload(Block::HOT, p)})
                if (!span.empty()) {
                    EXPECT_GE(span.data(), program.data());
                    EXPECT_LE(span.data() + span.size(), program.data() + cut);
                }
            (void)part.list_entry(p);
            (void)part.hot_spots(p);
        }
    }
    // A missing path and a directory must both be rejected.
    EXPECT_NE(r.open("/nonexistent/tour.exe"), "");
    EXPECT_NE(r.open("/tmp"), "");
}

}  // namespace
}  // namespace tour::package
