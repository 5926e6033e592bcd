/*
 * Opens a compiled tour and answers questions about its panoramas by cutting fixed-size fields out
 * of the payloads the index finds. open and open_bytes both go through index_program, which builds
 * the index, reads the options record and fixes the panorama count. Every later call uses that
 * count to reject panorama numbers out of range. With CMP 1 pictures come from the external
 * panorama file, otherwise from the program itself.
 */
#include "package/package_reader.h"

#include <algorithm>

#include "platform/byte_order.h"
#include "package/companion_files.h"
#include "package/fixed_text.h"
#include "package/loading_word.h"
#include "package/panorama_file.h"

namespace tour::package {

std::string PackageReader::index_program(std::span<const std::uint8_t> bytes) {
    index_ = PackageIndex(bytes);
    auto options = index_.options();
    if (!options) return "the tour holds no options record";
    options_ = *options;
    // A negative or oversized count in the file is clamped, so count_ always lies in
    // 0..kMaxPanoramas.
    count_ = static_cast<std::size_t>(std::clamp<std::int32_t>(
        options_.panorama_count, 0, kMaxPanoramas));
    return {};
}

std::string PackageReader::open(const std::filesystem::path& program) {
    // The program is indexed whole at once; its companions are read only
    // where a panorama or object is looked at.
    if (auto e = program_file_.open(program, true); !e.empty()) return e;
    if (auto e = index_program(program_file_.bytes()); !e.empty()) return program.string() + ": " + e;
    if (options_.CMP == 1) {
        auto spe = companion_path(program, kPanoramaFileExtension);
        if (auto e = panorama_file_.open(spe); !e.empty()) return e;
        // The panorama file must be readable and carry a valid signature and slot size; unlike the
        // object file, its absence is an error.
        if (!panorama_slot_size(panorama_file_.bytes()))
            return spe.string() + " is not a panorama file of this tour";
        panoramas_ = panorama_file_.bytes();
    }
    auto spd = companion_path(program, kObjectFileExtension);
    // A missing or unreadable object file is not an error: count_ empty panoramas are set up so
    // objects().panoramas can still be indexed by panorama.
    if (object_file_.open(spd).empty()) {
        objects_ = read_object_file(object_file_.bytes(), count_);
        has_objects_ = true;
    } else {
        objects_ = ObjectFileContent{};
        objects_.panoramas.resize(count_);
        has_objects_ = false;
    }
    return {};
}

std::string PackageReader::open_bytes(std::span<const std::uint8_t> program,
                                      std::span<const std::uint8_t> panorama_file,
                                      std::span<const std::uint8_t> object_file) {
    if (auto e = index_program(program); !e.empty()) return e;
    if (options_.CMP == 1) {
        if (!panorama_slot_size(panorama_file)) return "the panorama file is missing or invalid";
        panoramas_ = panorama_file;
    }
    has_objects_ = !object_file.empty();
    // An empty object file is read for zero panoramas, and the resize then gives count_ entries in
    // either case, the same shape open produces.
    objects_ = read_object_file(object_file, has_objects_ ? count_ : 0);
    objects_.panoramas.resize(count_);
    return {};
}

bool PackageReader::shows_loading_window() const {
    return package::shows_loading_window(index_.bytes());
}

std::span<const std::uint8_t> PackageReader::picture(std::size_t p) const {
    // p == 0 is left to panorama_slot and embedded_panorama, which both return empty for it.
    if (p > count_) return {};
    if (options_.CMP == 1) return panorama_slot(panoramas_, p);
    return index_.embedded_panorama(p);
}

std::int32_t PackageReader::start_yaw(std::size_t p) const {
    auto b = payload(Block::YAW, p);
    // A payload shorter than four bytes gives yaw 0.
    return b.size() >= 4 ? platform::get_i32(b, 0) : 0;
}

std::string PackageReader::text(std::size_t p) const {
    auto b = payload(Block::HOM, p);
    return trimmed_text(b.first(std::min<std::size_t>(b.size(), 300)));
}

ListEntry PackageReader::list_entry(std::size_t p) const {
    auto b = payload(Block::LST, p);
    ListEntry e;
    e.name = trimmed_text(b.first(std::min<std::size_t>(b.size(), 50)));
    auto half = [&](std::size_t at) {
        // Each half is a little-endian 16-bit value taken from bytes 50 and 52, so 0xFFFF reads
        // back as -1 and a truncated payload gives 0.
        return static_cast<std::int16_t>(b.size() >= at + 2 ? b[at] | b[at + 1] << 8 : 0);
    };
    e.x = half(50);
    e.y = half(52);
    // Both coordinates zero or negative means no map point: a stored position of 0 yields x =
    // -1000, y = 0.
    if (e.x <= 0 && e.y <= 0) e.x = -1000;
    return e;
}

std::string PackageReader::movie(std::size_t p) const {
    auto b = payload(Block::AVI, p);
    return trimmed_text(b.first(std::min<std::size_t>(b.size(), 128)));
}

std::vector<std::span<const std::uint8_t>> PackageReader::background_sounds() const {
    std::vector<std::span<const std::uint8_t>> out;
    // Sound b is piece b + 1 at the BGS marker, so b runs from 1 to the count.
    for (std::size_t b = 1; b <= index_.background_sound_count(); ++b)
        out.push_back(index_.payload(Block::BGS, b));
    return out;
}

}  // namespace tour::package
