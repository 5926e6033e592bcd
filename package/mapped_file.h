// A whole file mapped read-only into memory: its bytes are read from disk
// only where they are looked at, and stay valid while the object lives.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tour::package {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps `path`; an empty string on success, otherwise the reason.
    // `read_all` maps every page at once, for a file that is about to be
    // read whole anyway (cheaper than one fault per page).
    std::string open(const std::filesystem::path& path, bool read_all = false);

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }
    bool is_open() const { return open_; }

private:
    void close();
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool open_ = false;
};

}  // namespace tour::package
