// A picture being drawn: floating-point RGB in 0..1, top row first.
// Drawing code works on this; the file writers turn it into 8-bit pixels.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tour::art {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

// A colour from 0xRRGGBB.
inline Rgb hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// 0..1 to 0..255, rounded, clamped.
inline std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // width * height, top row first

    Image() = default;
    Image(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Area-averaged reduction to a smaller size (each target pixel averages the
// source pixels it covers, with fractional edge weights).
Image resample(const Image& src, int width, int height);

// 8-bit blue, green, red rows, bottom row first, each padded to 4 bytes:
// the device-independent bitmap layout that BMP files and the JPEG writer use.
std::vector<std::uint8_t> to_bgr_bottom_up(const Image& img);

}  // namespace tour::art
