// The entropy-coded bit stream: bits most significant first, a 0x00 byte
// stuffed after every 0xFF byte, and the last partial byte completed with
// 1 bits (stuffed too, should it come out as 0xFF). Bytes collect in a small
// buffer and go to the output in blocks.
#pragma once
#include <cstdint>
#include <vector>

namespace tour::imaging::detail {

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // Appends the low `count` bits of `bits` (count <= 32).
    void put(std::uint32_t bits, int count) {
        acc_ = (acc_ << count) | (bits & ((std::uint64_t{1} << count) - 1));
        used_ += count;
        if (used_ >= 32) write_word();
    }

    // Completes the last byte with 1 bits and writes everything pending.
    void finish() {
        int pad = (8 - used_ % 8) % 8;
        if (pad) put((1u << pad) - 1, pad);
        while (used_ >= 8) {
            used_ -= 8;
            write_byte(static_cast<std::uint8_t>(acc_ >> used_));
        }
        flush();
    }

private:
    static constexpr int kBuffer = 4096;

    void write_word() {
        used_ -= 32;
        auto w = static_cast<std::uint32_t>(acc_ >> used_);
        if (n_ + 8 > kBuffer) flush();
        // No byte equal to 0xFF (no zero byte in ~w): the four bytes go as they are.
        if ((((~w) - 0x01010101u) & w & 0x80808080u) == 0) {
            buffer_[n_] = static_cast<std::uint8_t>(w >> 24);
            buffer_[n_ + 1] = static_cast<std::uint8_t>(w >> 16);
            buffer_[n_ + 2] = static_cast<std::uint8_t>(w >> 8);
            buffer_[n_ + 3] = static_cast<std::uint8_t>(w);
            n_ += 4;
            return;
        }
        for (int shift = 24; shift >= 0; shift -= 8) write_byte(static_cast<std::uint8_t>(w >> shift));
    }
    void write_byte(std::uint8_t byte) {
        if (n_ + 2 > kBuffer) flush();
        buffer_[n_++] = byte;
        if (byte == 0xFF) buffer_[n_++] = 0x00;
    }
    void flush() {
        out_.insert(out_.end(), buffer_, buffer_ + n_);
        n_ = 0;
    }

    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    int used_ = 0;  // pending bits in the low end of acc_
    int n_ = 0;
    std::uint8_t buffer_[kBuffer];
};

}  // namespace tour::imaging::detail
