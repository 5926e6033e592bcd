/*
 * Writes a tour into one sink in the block order the reader's index relies on. Every write goes
 * through a BlockWriter, which keeps the first failure and refuses all later writes. Because of
 * that, write_tour_program can chain the blocks without checking each step and still report the
 * first error at the end. Each per-panorama block repeats its marker before every payload and once
 * more after the last, which lets the reader cut payload p as piece p + 1.
 */
#include "package/package_writer.h"

#include <algorithm>
#include <functional>

#include "platform/byte_order.h"
#include "package/fixed_text.h"
#include "package/loading_word.h"
#include "package/markers.h"

namespace tour::package {

namespace {

class BlockWriter {
public:
    explicit BlockWriter(ByteSink& sink) : sink_(sink) {}

    // Once an error is held, ok() short-circuits, so nothing more reaches the sink.
    bool bytes(std::span<const std::uint8_t> b) { return ok() && note(sink_.write(b)); }
    bool text(std::string_view t) { return ok() && note(sink_.write(t)); }
    bool payload(const Payload& p) {
        if (!ok()) return false;
        error_ = write_payload(sink_, p);
        return ok();
    }
    bool field(std::string_view t, std::size_t width) {
        // The buffer starts as width zero bytes, put_text writes into it, and all width bytes are
        // written, so the field keeps its fixed size.
        std::vector<std::uint8_t> f(width);
        put_text(f, t);
        return bytes(f);
    }
    bool i32(std::int32_t v) {
        std::array<std::uint8_t, 4> b;
        platform::put_i32(b, 0, v);
        return bytes(b);
    }
    // marker + payload for every panorama, then the closing marker.
    bool per_panorama(Block kind, std::size_t count, const std::function<bool(std::size_t)>& one) {
        const std::string marker = block_marker(kind);
        // The loop stops at the first failure; if a marker write fails, && skips that panorama's
        // payload too.
        for (std::size_t p = 0; p < count && ok(); ++p) text(marker) && one(p);
        // The closing marker is written even when count is 0, giving count + 1 markers in all.
        return text(marker);
    }
    bool single(Block kind, const Payload& p) {
        const std::string marker = block_marker(kind);
        return text(marker) && payload(p) && text(marker);
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    bool note(bool written) {
        // Only the first failure is kept, and the sink's own reason is preferred when it gives
        // one.
        if (!written && error_.empty()) error_ = sink_.error().empty() ? "write failed" : sink_.error();
        return written;
    }
    ByteSink& sink_;
    std::string error_;
};

// The player's bytes with the loading-window word set for LDD = 1.
bool write_player(BlockWriter& w, std::span<const std::uint8_t> player, bool hide_loading) {
    // Only the first 128 bytes, or fewer for a short player, are copied, so the loading word can
    // be changed without touching the caller's bytes.
    std::vector<std::uint8_t> head(player.begin(),
                                   player.begin() + std::min<std::size_t>(player.size(), 128));
    if (hide_loading) set_loading_word(head, false);
    // The rest of the player is written straight from the caller's span.
    return w.bytes(head) && w.bytes(player.subspan(head.size()));
}

}  // namespace

std::string write_tour_program(ByteSink& sink, const TourProgram& tour) {
    BlockWriter w(sink);
    const auto& pans = tour.panoramas;
    const std::size_t n = pans.size();
    write_player(w, tour.player, tour.options.LDD == 1);
    w.single(Block::SKN, tour.skin);
    // With CMP 0 the pictures sit between N + 1 separators, so picture p is separator piece p + 1;
    // with CMP 1 nothing is written here.
    if (tour.options.CMP == 0) {
        const std::string sep = separator();
        for (const auto& p : pans) w.text(sep) && w.payload(p.picture);
        w.text(sep);
    }
    w.per_panorama(Block::SND, n, [&](std::size_t p) { return w.payload(pans[p].sound); });
    w.per_panorama(Block::BGS, tour.background_sounds.size(),
                   [&](std::size_t b) { return w.payload(tour.background_sounds[b]); });
    w.per_panorama(Block::YAW, n, [&](std::size_t p) { return w.i32(pans[p].start_yaw); });
    w.per_panorama(Block::HOM, n,
                   [&](std::size_t p) { return w.field(pans[p].text, kPanoramaTextSize); });
    w.per_panorama(Block::LST, n, [&](std::size_t p) {
        // The packed position goes out as one int32; the reader splits it back into x and y at
        // bytes 50 and 52 of the entry.
        return w.field(pans[p].name, kPanoramaNameSize) &&
               w.i32(static_cast<std::int32_t>(pans[p].map_position));
    });
    w.single(Block::MAP, tour.map);
    w.per_panorama(Block::LOP, n, [&](std::size_t p) { return w.i32(pans[p].loop); });
    w.per_panorama(Block::HOT, n, [&](std::size_t p) { return w.bytes(pans[p].hot_spots); });
    w.per_panorama(Block::AVI, n, [&](std::size_t p) { return w.text(pans[p].movie); });
    w.single(Block::ICO, tour.icon);
    // Options go last so the reader finds them as the file's final bytes without any marker
    // search.
    w.text(block_marker(Block::NAM)) && w.bytes(options_bytes(tour.options));
    return w.error();
}

}  // namespace tour::package
