/*
 * Maps the atomic writer's result to an ImageWrite: empty error text means written, any other text
 * means kCannotWrite carrying that text.
 */
#include "imaging/image_write.h"

#include "platform/atomic_file.h"

namespace tour::imaging {

ImageWrite write_picture_bytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::string error = platform::write_file_atomically(path, bytes);
    if (error.empty()) return {};
    return {ImageWrite::Outcome::kCannotWrite, std::move(error)};
}

}  // namespace tour::imaging
