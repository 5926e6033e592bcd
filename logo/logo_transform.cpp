#include "logo/logo_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "logo/bicubic.h"

namespace tour::logo {

namespace {

constexpr double kPi = 3.14159265358979323846;

static_assert(kSavedWidth == 6279 && kSavedHeight == 649);

// Rounds to nearest, ties to even (the conversion every rounding here uses).
long round_even(double v) { return std::lrint(v); }

imaging::PixelImage blank(std::int32_t width, std::int32_t height, bool bottom_up = false) {
    imaging::PixelImage image;
    image.allocate(width, height, 32, bottom_up);
    return image;
}

std::uint32_t* row32(imaging::PixelImage& image, std::int32_t y) {
    return reinterpret_cast<std::uint32_t*>(image.row(y));
}

}  // namespace

std::int32_t strip_width(std::int32_t size) {
    return static_cast<std::int32_t>(2 * (round_even(2 * kPi * size) / 2));
}

std::int32_t output_height(std::int32_t width) {
    return static_cast<std::int32_t>(round_even(static_cast<float>(width) / 9.6f));
}

// For each strip pixel the source position is found from its centre, four
// pixels towards the strip's start: column c looks at the angle
// (c - 4) / S, row r at the radius round(r - 3.5). Positions are
// (row 500 + u, column 500 + v), u and v the angle's cosine and sine
// parts, so that after the mirror the logo turns the way the panorama does.
imaging::PixelImage unwrap(const imaging::PixelImage& logo) {
    imaging::PixelImage strip = blank(kStripWidth, kStripHeight);
    if (strip.empty() || logo.width != kLogoSize || logo.height != kLogoSize) return strip;
    const double half_w = kStripWidth / 2.0, half_r = kStripHeight / 2.0;
    std::vector<double> cosines(kStripWidth), sines(kStripWidth);
    for (std::int32_t c = 0; c < kStripWidth; ++c) {
        const double x = c - (kStripWidth + 1) / 2.0 + 0.5;
        const double theta = static_cast<double>(round_even(half_w + x - 4)) / kLogoSize;
        cosines[static_cast<std::size_t>(c)] = std::cos(theta);
        sines[static_cast<std::size_t>(c)] = std::sin(theta);
    }
    const auto clamp_position = [](long p) { return static_cast<int>(std::clamp<long>(p, 1, kLogoSize)); };
    for (std::int32_t r = 0; r < kStripHeight; ++r) {
        const double y = r - half_r + 0.5;
        const double b = static_cast<double>(round_even(half_r + y - 4));
        std::uint32_t* out = row32(strip, r);
        for (std::int32_t c = 0; c < kStripWidth; ++c) {
            const int row = clamp_position(kDiscRadius + round_even(cosines[static_cast<std::size_t>(c)] * b));
            const int column = clamp_position(kDiscRadius + round_even(sines[static_cast<std::size_t>(c)] * b));
            out[c] = bicubic_at(logo, column, 0, row, 0).value_or(0xFF000000u);
        }
    }
    return strip;
}

imaging::PixelImage mirror(const imaging::PixelImage& strip) {
    imaging::PixelImage out = blank(strip.width + 1, strip.height);
    if (out.empty()) return out;
    for (std::int32_t y = 0; y < strip.height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(strip.row(y));
        std::uint32_t* o = row32(out, y);
        o[0] = 0xFF000000u;
        for (std::int32_t c = 1; c <= strip.width; ++c) o[c] = in[strip.width - c];
    }
    return out;
}

imaging::PixelImage rescale_rows(const imaging::PixelImage& mirrored) {
    imaging::PixelImage out = blank(mirrored.width, output_height(mirrored.width - 1));
    if (out.empty()) return out;
    const float step = static_cast<float>(mirrored.height) / static_cast<float>(out.height);
    for (std::int32_t r = 0; r < out.height; ++r) {
        const auto at = static_cast<std::int32_t>(std::floor(static_cast<float>(r) * step * kFractionSteps));
        std::uint32_t* o = row32(out, r);
        for (std::int32_t c = 0; c < out.width; ++c)
            o[c] = bicubic_in_column(mirrored, c, at / kFractionSteps, at % kFractionSteps);
    }
    return out;
}

imaging::PixelImage crop(const imaging::PixelImage& output) {
    // Stored bottom first: stored row 0 (the picture's bottom) is output
    // row 1, the logo's centre.
    imaging::PixelImage saved = blank(output.width - 4, output.height - 5, true);
    if (saved.empty()) return saved;
    for (std::int32_t k = 0; k < saved.height; ++k) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(output.row(k + 1)) + 1;
        std::copy(in, in + saved.width, reinterpret_cast<std::uint32_t*>(saved.stored_row(k)));
    }
    return saved;
}

imaging::PixelImage logo_strip(const imaging::PixelImage& logo) {
    imaging::PixelImage strip = unwrap(logo);
    if (strip.empty()) return strip;
    imaging::PixelImage mirrored = mirror(strip);
    if (mirrored.empty()) return mirrored;
    imaging::PixelImage output = rescale_rows(mirrored);
    if (output.empty()) return output;
    return crop(output);
}

}  // namespace tour::logo
