// The entropy-coded bit stream: bits most significant first, a 0x00 byte
// stuffed after every 0xFF byte, and the last partial byte completed with
// 1 bits (stuffed too, should it come out as 0xFF).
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
        if (used_ >= 32) drain();
    }

    // Completes the last byte with 1 bits and writes everything pending.
    void finish() {
        int pad = (8 - used_ % 8) % 8;
        if (pad) put((1u << pad) - 1, pad);
        while (used_ >= 8) emit_byte();
    }

private:
    void drain() {
        while (used_ >= 8) emit_byte();
    }
    void emit_byte() {
        used_ -= 8;
        auto byte = static_cast<std::uint8_t>(acc_ >> used_);
        out_.push_back(byte);
        if (byte == 0xFF) out_.push_back(0x00);
    }

    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    int used_ = 0;  // pending bits in the low end of acc_
};

}  // namespace tour::imaging::detail
