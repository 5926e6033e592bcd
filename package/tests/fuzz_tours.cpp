/*
 * Builds small, valid tours in memory with the real writers and turns them into fuzzer inputs and
 * back. tour(n) assembles a TourProgram of n panoramas whose settings all vary with n and writes
 * it through a MemorySink. For n == 3 it also writes an external panorama file, and every n above
 * 1 adds an object file. join_parts and split_parts frame the three files with the part token.
 * expand_markers and shorten_markers translate between whole block markers and one-byte shorthand.
 * package_dictionary lists the same markers and tokens for the fuzzer's dictionary.
 */
#include "package/tests/fuzz_tours.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include "package/byte_sink.h"
#include "package/markers.h"
#include "package/object_file.h"
#include "package/package_writer.h"
#include "package/panorama_file.h"

namespace tour::package::fuzzing {

namespace {

// Byte 0xF0 + k stands for block kind k, so the marker range ends at 0xF0 + kBlockCount - 1. The
// separator byte must lie outside that range, or the two would be confused.
constexpr std::uint8_t kFirstMarkerByte = 0xF0;
constexpr std::uint8_t kSeparatorByte = 0xFC;

// Builds panorama p of n. The picture is 3 + p copies of one letter, so p = 0 gives "AAA". In
// sound mode 1 the sound is a path text, empty for panorama 0. Otherwise the sound is raw bytes
// starting with "RIFF", only four bytes long for panorama 0.
PanoramaBlocks panorama(int p, int n, int sound_mode) {
    PanoramaBlocks b;
    b.picture = std::string(static_cast<std::size_t>(3 + p), static_cast<char>('A' + p));
    if (sound_mode == 1) b.sound = std::string(p ? "SOUND\\s.wav" : "");
    else b.sound = std::string(p ? "RIFF\x04\x00\x00\x00WAVE" : "RIFF", p ? 12 : 4);
    b.loop = p % 2;
    b.start_yaw = 40 * p - 60;
    b.text = "text of " + std::to_string(p) + "\r\nsecond line";
    b.name = "pano" + std::to_string(p);
    b.map_position = p == 0 ? map_position(-1000, 0) : map_position(5 * p, 7);
    HotSpotTable t;
    // Hot spot 0 leads to the next panorama, numbered from 1 and wrapping around. With n = 3, p =
    // 2 gives 3 % 3 + 1 = 1.
    t.spots[0] = {100, 50, 90, (p + 1) % n + 1, "go on", 1, {}};
    t.spots[0].ways[0] = {"pano1", 1, 30};
    // Spot 6 is filled only when there are three or more panoramas, and it points at the last one.
    if (n > 2) t.spots[6] = {900, 300, -45, n, "", 20, {}};
    t.pitch = 5.0f * p;
    t.compass = -170 + 100 * p;
    b.hot_spots = encode_hot_spot_table(t);
    b.movie = p == 1 ? "m.avi" : "";
    return b;
}

// Each panorama gets objects in slots 0, 3 and 9, with a 1200-byte picture piece for slot 0, plus
// two movie points. The fixed seed 5 makes the written file the same on every run.
Bytes object_file(int n) {
    std::vector<PanoramaObjects> panoramas(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) {
        auto& o = panoramas[static_cast<std::size_t>(p)];
        o.slots[0] = {false, "\\OBJ\\poster.jpg", "Poster", "tool tip", "long text", 2, 0, 0, 400, 300};
        o.pieces[0] = std::string(1200, static_cast<char>('p' + p));  // a picture: over 1,000 bytes
        o.slots[3] = {false, "\\OBJ\\http://example.org/", "Site", "", "", 1, 0, 0, 10, 20};
        o.slots[9] = {false, "\\OBJ\\other.exe", "Tour", "", "", 14, 3, 7, 2000, 10};
        o.movie_points[1] = {500, 250, 1};
        o.movie_points[9] = {-3, 99999, 0};
    }
    MemorySink sink;
    std::mt19937 random(5);
    write_object_file(sink, panoramas, random);
    Bytes out = sink.bytes();
    // Dropping the trailer keeps each seed smaller without changing anything the reader parses.
    out.resize(out.size() - kObjectTrailerSize);  // arbitrary bytes the reader never looks at
    return out;
}

TourFiles tour(int n) {
    // n decides everything: the sound mode is n - 1, and only the three-panorama tour keeps its
    // pictures in an external file and sets LDD.
    const int sound_mode = n - 1;
    const bool external = n == 3;
    // program.player only borrows these bytes through a span, so the string has to outlive
    // program.
    static const std::string player = "player";
    TourProgram program;
    program.player = std::span(reinterpret_cast<const std::uint8_t*>(player.data()), player.size());
    program.skin = std::string("skin");
    for (int p = 0; p < n; ++p) program.panoramas.push_back(panorama(p, n, sound_mode));
    program.background_sounds.push_back(std::string(sound_mode ? "MP3\\bg.mp3" : "ID3bg"));
    if (n > 1) program.background_sounds.push_back(std::string("MP3\\second.mp3"));
    program.map = std::string(n > 1 ? "map" : "");
    program.icon = std::string("icon");
    program.options.panorama_count = n;
    program.options.sound_mode = sound_mode;
    program.options.ZOM = n + 2;
    program.options.ANG = 70.0f;
    program.options.ROT = n == 2 ? 30 : 5000;
    program.options.CMP = external ? 1 : 0;
    program.options.LDD = n == 3 ? 1 : 0;
    // snprintf bounds the title by the size of the TIT array and always terminates it.
    std::snprintf(program.options.TIT, sizeof program.options.TIT, "Tour %d", n);
    TourFiles files;
    files.name = "tour" + std::to_string(n);
    MemorySink sink;
    write_tour_program(sink, program);
    files.program = sink.bytes();
    // Slot size 16 holds the largest picture, which is 5 bytes for p = 2. Seed 3 keeps the file
    // reproducible.
    if (external) {
        std::vector<Payload> pictures;
        for (const auto& p : program.panoramas) pictures.push_back(p.picture);
        MemorySink file;
        std::mt19937 random(3);
        write_panorama_file(file, pictures, 16, random);
        files.panorama_file = file.bytes();
    }
    if (n > 1) files.object_file = object_file(n);
    return files;
}

// Replaces every occurrence of `from` by `to`.
Bytes replaced(const Bytes& in, std::string_view from, std::span<const std::uint8_t> to) {
    Bytes out;
    for (std::size_t i = 0; i < in.size();) {
        // The length check comes before memcmp so it never reads past the end. After a match the
        // scan jumps over it, so matches never overlap.
        if (in.size() - i >= from.size() && std::memcmp(in.data() + i, from.data(), from.size()) == 0) {
            out.insert(out.end(), to.begin(), to.end());
            i += from.size();
        } else {
            out.push_back(in[i++]);
        }
    }
    return out;
}

}  // namespace

// One tour each of one, two and three panoramas, covering all three sound modes.
std::vector<TourFiles> small_tours() { return {tour(1), tour(2), tour(3)}; }

Bytes join_parts(const TourFiles& t) {
    Bytes out = t.program;
    // A tour without companion files stays a bare program. Otherwise both parts follow, each
    // behind the token, even an empty panorama file. This keeps the object file in the third
    // position for split_parts.
    if (t.panorama_file.empty() && t.object_file.empty()) return out;
    for (const Bytes* part : {&t.panorama_file, &t.object_file}) {
        out.insert(out.end(), kPartToken.begin(), kPartToken.end());
        out.insert(out.end(), part->begin(), part->end());
    }
    return out;
}

TourParts split_parts(std::span<const std::uint8_t> input) {
    // Cuts rest at the first token. When no token is left, rest becomes empty, so parts missing
    // from the input read as empty spans.
    auto next = [](std::span<const std::uint8_t>& rest) {
        auto at = std::search(rest.begin(), rest.end(), kPartToken.begin(), kPartToken.end());
        std::span<const std::uint8_t> part(rest.begin(), at);
        rest = at == rest.end() ? std::span<const std::uint8_t>() : std::span(at + kPartToken.size(), rest.end());
        return part;
    };
    TourParts parts;
    parts.program = next(input);
    parts.panorama_file = next(input);
    // Everything after the second token, further tokens included, becomes the object file.
    parts.object_file = input;
    return parts;
}

Bytes expand_markers(std::span<const std::uint8_t> input) {
    Bytes out;
    out.reserve(input.size() * 2);
    for (std::uint8_t b : input) {
        std::string text;
        // text stays empty for any other byte, which is then copied unchanged.
        if (b >= kFirstMarkerByte && b < kFirstMarkerByte + kBlockCount)
            text = block_marker(static_cast<Block>(b - kFirstMarkerByte));
        else if (b == kSeparatorByte)
            text = separator();
        if (text.empty()) out.push_back(b);
        else out.insert(out.end(), text.begin(), text.end());
    }
    return out;
}

Bytes shorten_markers(std::span<const std::uint8_t> program) {
    Bytes out(program.begin(), program.end());
    // Each whole marker shrinks to a single byte, so the fuzzer can mutate seeds byte by byte, and
    // expand_markers restores them.
    out = replaced(out, separator(), std::array<std::uint8_t, 1>{kSeparatorByte});
    for (std::size_t k = 0; k < kBlockCount; ++k)
        out = replaced(out, block_marker(static_cast<Block>(k)),
                       std::array<std::uint8_t, 1>{static_cast<std::uint8_t>(kFirstMarkerByte + k)});
    return out;
}

std::string package_dictionary() {
    // Escapes control bytes, bytes from 0x7F up, quotes and backslashes as \xNN, so a backslash
    // becomes "\x5C". Each call yields one quoted dictionary line.
    auto quoted = [](std::string_view s) {
        std::string out = "\"";
        for (unsigned char c : s) {
            char hex[5];
            if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
        return out + "\"\n";
    };
    std::string dict = "# Markers, separator and tokens of tour packages (written at build time).\n";
    for (std::size_t k = 0; k < kBlockCount; ++k)
        dict += "marker_" + std::string(block_letters(static_cast<Block>(k))) + "=" +
                quoted(block_marker(static_cast<Block>(k)));
    dict += "separator=" + quoted(separator());
    dict += "separator_text=" + quoted(separator_text());
    dict += "objects=" + quoted(kObjectDelimiter);
    dict += "object_folder=" + quoted("\\OBJ\\");
    // Only the first 50 bytes of the signature are listed, the same span that panorama_slot_size
    // compares in records_test.
    dict += "panorama_file=" + quoted(panorama_file_signature().substr(0, 50));
    dict += "part=" + quoted(kPartToken);
    for (std::string_view s : {"RIFF", "SOUND\\", "MP3\\", "http://", ".exe", ".jpg", "this"})
        dict += "text=" + quoted(s);
    return dict;
}

bool write_file(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state after the write covers both a failed open and a failed write.
    return static_cast<bool>(out);
}

}  // namespace tour::package::fuzzing
