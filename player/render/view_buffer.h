// The 32-bit off-screen view: viewW x viewH pixels of (blue, green, red, 0),
// bottom row first. The player keeps two, the current frame and the
// previous one (for the cross-fade), each allocated once for the largest
// view of 1,000,000 pixels.
#pragma once
#include <cstdint>
#include <vector>

namespace tour::player {

inline constexpr std::int32_t kMaxViewPixels = 1'000'000;
inline constexpr std::int32_t kInitialViewWidth = 400;
inline constexpr std::int32_t kInitialViewHeight = 300;

struct ViewBuffer {
    std::int32_t width = kInitialViewWidth;
    std::int32_t height = kInitialViewHeight;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kMaxViewPixels, 0u);

    std::uint32_t* row(std::int32_t j) { return pixels.data() + static_cast<std::size_t>(j) * width; }
    const std::uint32_t* row(std::int32_t j) const {
        return pixels.data() + static_cast<std::size_t>(j) * width;
    }
};

struct ViewBuffers {
    ViewBuffer current;
    ViewBuffer previous;
};

// Sets the view size of both buffers. Refuses sizes below 1 x 1 or above
// 1,000,000 pixels and then keeps the old size (returns false).
bool set_view_size(ViewBuffers& buffers, std::int32_t width, std::int32_t height);

}  // namespace tour::player
