// The fixed records: options, hot-spot table, object file, external
// panorama file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "package/hot_spot_table.h"
#include "package/markers.h"
#include "package/object_file.h"
#include "package/panorama_file.h"
#include "package/tour_options.h"

namespace tour::package {
namespace {

// Copies the characters of a string into a byte vector.
std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// Sets a few fields, encodes them, and reads each back at its fixed offset in the 3216-byte
// record.
TEST(TourOptionsRecord, FieldsSitAtTheirOffsets) {
    TourOptions o{};
    o.MOD = 2;
    o.ANG = 75.0f;
    o.panorama_count = 3;
    o.sound_mode = 1;
    o.LDD = 1;
    o.CMP = 1;
    o.OJA = -7;
    std::memcpy(o.TIT, "Hall", 4);
    auto b = options_bytes(o);
    ASSERT_EQ(b.size(), 3216u);
    EXPECT_EQ(platform::get_i32(b, 0x028), 2);
    EXPECT_EQ(platform::get_f32(b, 0x3B8), 75.0f);
    EXPECT_EQ(platform::get_i32(b, 0x3B0), 3);
    EXPECT_EQ(platform::get_i32(b, 0x3B4), 1);
    EXPECT_EQ(platform::get_i32(b, 0x3C4), 1);
    EXPECT_EQ(platform::get_i32(b, 0xC58), 1);
    EXPECT_EQ(platform::get_i32(b, 0xC8C), -7);
    EXPECT_EQ(std::memcmp(b.data() + 0x360, "Hall", 4), 0);
    auto back = options_from_bytes(b);
    ASSERT_TRUE(back);
    // The decoded struct is compared with the original byte for byte; o{} zeroed every field
    // first.
    EXPECT_EQ(std::memcmp(&*back, &o, sizeof o), 0);
    // One byte short of the record size is refused.
    EXPECT_FALSE(options_from_bytes(b.first(3215)));
}

TEST(HotSpotTableRecord, RoundTripsAndSitsAtItsOffsets) {
    HotSpotTable t;
    // Spot 0 has a name of 11 characters and a way in slot 2. Spot 6 has a 60-character name,
    // longer than the name field.
    t.spots[0] = {120, 300, -45, 2, "To the hall", 5, {}};
    t.spots[0].ways[2] = {"garden", 3, 90};
    t.spots[6] = {4000, 10, 180, 1, std::string(60, 'n'), 20, {}};
    t.pitch = -30.0f;
    t.compass = 170;
    auto b = encode_hot_spot_table(t);
    EXPECT_EQ(platform::get_i32(b, 0), 120);
    EXPECT_EQ(platform::get_i32(b, 12), 2);
    EXPECT_EQ(std::string(b.begin() + 16, b.begin() + 27), "To the hall");
    // The 11-character name ends at byte 26, and byte 27 is the first padding byte.
    EXPECT_EQ(b[27], 0);  // names are padded with zero bytes
    EXPECT_EQ(platform::get_i32(b, 56), 5);
    // Ways start 60 bytes into a spot and take 48 bytes each, and this field sits 40 bytes into a
    // way: 60 + 2 * 48 + 40 = 196.
    EXPECT_EQ(platform::get_i32(b, 60 + 2 * 48 + 40), 3);
    // Spots are 204 bytes apart, so spot 6 begins at 1224.
    EXPECT_EQ(platform::get_i32(b, 6 * 204), 4000);
    EXPECT_EQ(platform::get_f32(b, 1428), -30.0f);
    EXPECT_EQ(platform::get_i32(b, 1432), 170);

    auto back = decode_hot_spot_table(b);
    EXPECT_EQ(back.spots[0].name, "To the hall");
    EXPECT_EQ(back.spots[0].ways[2].name, "garden");
    EXPECT_EQ(back.spots[0].ways[2].yaw, 90);
    // The name field runs from 16 to 56, so the 60-character name comes back cut to 40.
    EXPECT_EQ(back.spots[6].name, std::string(40, 'n'));
    EXPECT_EQ(back.spots[6].arrow, 20);
    EXPECT_EQ(back.pitch, -30.0f);
    EXPECT_EQ(back.compass, 170);
    // A short payload reads as zeros where it ends.
    auto part = decode_hot_spot_table(std::span(b).first(10));
    // Column lies within the first 10 bytes. Target at 12 and compass at 1432 lie past the end and
    // read as 0.
    EXPECT_EQ(part.spots[0].column, 120);
    EXPECT_EQ(part.spots[0].target, 0);
    EXPECT_EQ(part.compass, 0);
}

PanoramaObjects sample_objects(const std::vector<std::uint8_t>& picture) {
    PanoramaObjects p;
    // Every piece starts as a single space; only piece 0 then gets the 5000-byte picture.
    for (auto& piece : p.pieces) piece = std::string(" ");
    p.slots[0] = {false, "\\OBJ\\door.jpg", "Door", "tip", "long\r\ntext", 3, 0, 0, 100, 200};
    p.pieces[0] = std::span<const std::uint8_t>(picture);
    p.slots[4] = {false, "\\OBJ\\other.exe", "Next tour", "", "", 1, 3, 7, 5, 6};
    p.movie_points[9] = {11, 22, 1};
    return p;
}

TEST(ObjectFile, LayoutAndReadBack) {
    std::vector<std::uint8_t> picture(5000);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<PanoramaObjects> pans = {sample_objects(picture), sample_objects(picture)};
    pans[1].slots[0].long_text = "a text that mentions QL_OBJECT in passing";
    MemorySink sink;
    std::mt19937 random(1);
    ASSERT_EQ(write_object_file(sink, pans, random), "");
    const auto& f = sink.bytes();

    // A 70-byte header, then for each of the two panoramas ten contiguous 5615-byte slots followed
    // by ten 12-byte entries.
    const std::size_t slots_end = 70 + 2 * 10 * (5615 + 12);
    // Each panorama has one 5000-byte picture and nine one-byte pieces, each piece adding 9 bytes:
    // 2 * 5009 + 2 * 9 * 10 = 10198.
    const std::size_t pieces = 2 * (5000 + 9) + 2 * 9 * (1 + 9);
    // The expected size also counts the 9-byte delimiter after the slots and 10000 trailing bytes.
    ASSERT_EQ(f.size(), slots_end + 9 + pieces + 10000);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 3), "MZp");
    EXPECT_EQ(f[9], 0xFF);
    EXPECT_EQ(f[60], 0x01);
    EXPECT_EQ(f[67], 0x07);
    EXPECT_EQ(std::string(f.begin() + slots_end, f.begin() + slots_end + 9), "QL_OBJECT");
    // An empty slot: "\OBJ\" and zeros.
    const std::size_t slot1 = 70 + 5615;
    EXPECT_EQ(std::string(f.begin() + slot1, f.begin() + slot1 + 5), "\\OBJ\\");
    EXPECT_TRUE(std::all_of(f.begin() + slot1 + 5, f.begin() + slot1 + 5615,
                            [](std::uint8_t b) { return b == 0; }));
    // A filled slot: space-padded texts, then the five integers.
    EXPECT_EQ(f[70 + 13], ' ');
    // The five integers sit at 5595, 5599, 5603, 5607 and 5611, the first holding 3 and the last
    // 200.
    EXPECT_EQ(platform::get_i32(f, 70 + 5595), 3);
    EXPECT_EQ(platform::get_i32(f, 70 + 5611), 200);

    auto content = read_object_file(f, 2);
    ASSERT_EQ(content.panoramas.size(), 2u);
    EXPECT_EQ(content.panoramas[0].slots[0].long_text, "long\r\ntext");
    // A long text that contains the delimiter text still reads back whole.
    EXPECT_EQ(content.panoramas[1].slots[0].long_text, pans[1].slots[0].long_text);
    for (const auto& p : content.panoramas) {
        EXPECT_EQ(p.slots[0].path, "\\OBJ\\door.jpg");
        EXPECT_FALSE(p.slots[0].empty);
        EXPECT_TRUE(p.slots[1].empty);
        EXPECT_EQ(p.slots[4].tour, 3);
        EXPECT_EQ(p.slots[4].panorama, 7);
        EXPECT_EQ(p.movie_points[9].y, 22);
        EXPECT_EQ(p.movie_points[9].zoom, 1);
        ASSERT_EQ(p.pictures[0].size(), picture.size());
        EXPECT_TRUE(std::equal(picture.begin(), picture.end(), p.pictures[0].begin()));
        EXPECT_TRUE(p.pictures[1].empty());
    }
    // Truncated anywhere: never more than the file holds, never a crash.
    for (std::size_t cut : {0ul, 69ul, 100ul, slots_end + 5, slots_end + 9 + 3000, f.size() - 1}) {
        auto part = read_object_file(std::span(f).first(cut), 2);
        EXPECT_EQ(part.panoramas.size(), 2u);
        for (const auto& p : part.panoramas)
            for (auto pic : p.pictures)
                if (!pic.empty()) {
                    EXPECT_GE(pic.data(), f.data());
                    EXPECT_LE(pic.data() + pic.size(), f.data() + cut);
                }
    }
}

TEST(PanoramaFile, SlotsOfTheLargestSizeBetweenTwoHeaders) {
    const std::vector<std::uint8_t> a = bytes_of("first picture"), b = bytes_of("second, larger picture");
    std::vector<Payload> pictures = {std::span<const std::uint8_t>(a), std::span<const std::uint8_t>(b),
                                     std::span<const std::uint8_t>(a)};
    const std::uint32_t s = static_cast<std::uint32_t>(b.size());
    MemorySink sink;
    std::mt19937 random(7);
    ASSERT_EQ(write_panorama_file(sink, pictures, s, random), "");
    const auto& f = sink.bytes();
    // Two identical 16484-byte headers surround three slots, each the size of the largest picture.
    ASSERT_EQ(f.size(), 2 * 16484 + 3 * s);
    EXPECT_TRUE(std::equal(f.begin(), f.begin() + 16484, f.end() - 16484));
    EXPECT_EQ(std::string(f.begin() + 4, f.begin() + 8), "\tQLF");
    EXPECT_EQ(std::string(f.begin() + 10, f.begin() + 55), "Velmora Imagery Studios Virtual Tour Builder ");
    EXPECT_EQ(std::string(f.begin() + 55, f.begin() + 96), std::string(41, ' '));
    // The slot size is stored as a 32-bit integer at 96 + 8192.
    EXPECT_EQ(platform::get_i32(f, 96 + 8192), static_cast<std::int32_t>(s));

    ASSERT_EQ(panorama_slot_size(f), s);
    auto slot1 = panorama_slot(f, 1);
    ASSERT_EQ(slot1.size(), s);
    // A shorter picture is padded with spaces to the full slot size.
    EXPECT_EQ(std::string(slot1.begin(), slot1.end()), "first picture" + std::string(s - a.size(), ' '));
    auto slot2 = panorama_slot(f, 2);
    EXPECT_TRUE(std::equal(b.begin(), b.end(), slot2.begin()));
    // Slots are numbered from 1. Slot 0, a slot that is not whole in a cut file, and the largest
    // size_t index all give an empty span.
    EXPECT_TRUE(panorama_slot(f, 0).empty());
    EXPECT_TRUE(panorama_slot(std::span(f).first(16484 + 2 * s), 3).empty());
    EXPECT_TRUE(panorama_slot(f, static_cast<std::size_t>(-1)).empty());

    auto damaged = f;
    // A bit flipped at byte 20 falls inside the compared signature, so no slot size is returned.
    damaged[20] ^= 1;
    EXPECT_FALSE(panorama_slot_size(damaged));
    damaged = f;
    damaged[60] = 'x';  // beyond the 50 compared bytes
    EXPECT_TRUE(panorama_slot_size(damaged));
    // One byte short of a full header is refused.
    EXPECT_FALSE(panorama_slot_size(std::span(f).first(16483)));

    // A picture larger than the slot is refused rather than shifting the rest.
    MemorySink small;
    // s - 1 is one byte below the largest picture, so writing fails with a message.
    EXPECT_NE(write_panorama_file(small, pictures, s - 1, random), "");
}

}  // namespace
}  // namespace tour::package
