/*
 * Shrinks pictures in two separable passes. `spans` gives each target column or row the source
 * cells it covers, with weights. `resample` first averages horizontally into an intermediate
 * picture of the new width and the old height, then vertically. `to_bgr_bottom_up` packs a picture
 * into padded 8-bit rows.
 */
#include "assets/art/image.h"

namespace tour::art {

namespace {

// Weights of the source cells [i, i+1) that overlap the target cell
// [t * scale, (t + 1) * scale).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Weights are overlap divided by `scale`, so they sum to 1. With src 5 and dst 2 (scale 2.5),
// target 0 gets 0.4, 0.4, 0.2 from cells 0 to 2, and target 1 gets 0.2, 0.4, 0.4 from cells 2 to
// 4.
std::vector<Span> spans(int src, int dst) {
    std::vector<Span> out(dst);
    const double scale = double(src) / dst;
    for (int t = 0; t < dst; ++t) {
        const double a = t * scale, b = (t + 1) * scale;
        Span s;
        s.first = int(std::floor(a));
        // `i < src` keeps rounding at the last target from reading past the source.
        for (int i = s.first; i < src && i < b; ++i) {
            const double w = std::min<double>(b, i + 1) - std::max<double>(a, i);
            s.weights.push_back(float(w / scale));
        }
        out[t] = std::move(s);
    }
    return out;
}

}  // namespace

Image resample(const Image& src, int width, int height) {
    const auto xs = spans(src.width, width);
    const auto ys = spans(src.height, height);
    Image rows(width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb sum;
            for (std::size_t k = 0; k < xs[x].weights.size(); ++k)
                sum = sum + src.at(xs[x].first + int(k), y) * xs[x].weights[k];
            rows.at(x, y) = sum;
        }
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb sum;
            for (std::size_t k = 0; k < ys[y].weights.size(); ++k)
                sum = sum + rows.at(x, ys[y].first + int(k)) * ys[y].weights[k];
            out.at(x, y) = sum;
        }
    return out;
}

std::vector<std::uint8_t> to_bgr_bottom_up(const Image& img) {
    // Three bytes a pixel rounded up to 4: width 5 gives 15 and then 16.
    const std::size_t stride = (std::size_t(img.width) * 3 + 3) & ~std::size_t(3);
    std::vector<std::uint8_t> out(stride * img.height, 0);
    for (int y = 0; y < img.height; ++y) {
        // Source row y lands at row height - 1 - y, so the top row goes last.
        std::uint8_t* row = out.data() + stride * (img.height - 1 - y);
        for (int x = 0; x < img.width; ++x) {
            const Rgb& p = img.at(x, y);
            row[3 * x] = to_byte(p.b);
            row[3 * x + 1] = to_byte(p.g);
            row[3 * x + 2] = to_byte(p.r);
        }
    }
    return out;
}

}  // namespace tour::art
