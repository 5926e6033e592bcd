/*
 * Sinks for package bytes. FileSink collects small writes in a 128 KiB buffer and hands them to
 * the AtomicFile when the next write would overflow it. A larger write goes straight through after
 * the buffer has been flushed. Every 32 MiB of total size it asks the file to start writeback.
 * commit() flushes first and then lets the AtomicFile put the file in place.
 */
#include "package/byte_sink.h"

#include <algorithm>
#include <array>

namespace tour::package {

namespace {
constexpr std::size_t kBufferSize = 128 * 1024;
// Large files are handed to the disk as they grow, in steps of this size.
constexpr std::uint64_t kWritebackStep = 32u << 20;
}

// Writes in 4096-byte blocks. For example, a count of 10000 gives 4096, 4096 and then 1808;
// writing stops at the first failed block.
bool ByteSink::fill(std::uint8_t byte, std::uint64_t count) {
    std::array<std::uint8_t, 4096> block;
    block.fill(byte);
    while (count > 0) {
        auto n = static_cast<std::size_t>(std::min<std::uint64_t>(count, block.size()));
        if (!write(std::span(block.data(), n))) return false;
        count -= n;
    }
    return true;
}

FileSink::FileSink(std::filesystem::path target) : file_(std::move(target)) {
    buffer_.reserve(kBufferSize);
}

const std::string& FileSink::error() const { return file_.error(); }

bool FileSink::flush() {
    if (buffer_.empty()) return file_.ok();
    bool ok = file_.write(buffer_);
    buffer_.clear();
    return ok;
}

bool FileSink::write(std::span<const std::uint8_t> bytes) {
    if (!file_.ok()) return false;
    size_ += bytes.size();
    // size_ counts every byte accepted, including bytes still in the buffer. Writeback is
    // requested each time 32 MiB have been added since the last request.
    if (size_ - written_back_ >= kWritebackStep) {
        file_.start_writeback();
        written_back_ = size_;
    }
    if (buffer_.size() + bytes.size() <= kBufferSize) {
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
        return true;
    }
    // Large writes go straight through, after what was buffered.
    return flush() && file_.write(bytes);
}

bool FileSink::commit(unsigned mode) { return flush() && file_.commit(mode); }

}  // namespace tour::package
