// Where the package writers put their bytes: memory for tests and small
// records, or a file written under a temporary name (buffered) that is
// renamed into place only when everything was written.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

namespace tour::package {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // False once anything failed; error() then says what.
    virtual bool write(std::span<const std::uint8_t> bytes) = 0;
    virtual const std::string& error() const = 0;
    bool write(std::string_view text) {
        return write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    // Writes `count` copies of `byte`.
    bool fill(std::uint8_t byte, std::uint64_t count);
};

class MemorySink : public ByteSink {
public:
    using ByteSink::write;
    bool write(std::span<const std::uint8_t> bytes) override {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return true;
    }
    const std::string& error() const override { return error_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::string error_;
};

// A file that replaces `target` only on commit(); dropped unless committed.
class FileSink : public ByteSink {
public:
    explicit FileSink(std::filesystem::path target);
    using ByteSink::write;
    bool write(std::span<const std::uint8_t> bytes) override;
    const std::string& error() const override;
    // Flushes and renames over the target; the previous target stays
    // intact when this fails.
    bool commit(unsigned mode = 0644);
    std::uint64_t size() const { return size_; }

private:
    bool flush();
    platform::AtomicFile file_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t size_ = 0;
    std::uint64_t written_back_ = 0;
};

}  // namespace tour::package
