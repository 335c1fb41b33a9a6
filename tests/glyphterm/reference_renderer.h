#pragma once

#include "glyphterm/console.h"
#include "glyphterm/noise.h"

#include <cmath>
#include <vector>

namespace glyphterm {

/// The console's picture worked out pixel by pixel in doubles, with nothing cached and no shortcut taken.
class ReferenceRenderer {
public:
    using Pixel = std::array<double, 4>;

    ReferenceRenderer(const GT_Console& console, const GT_Options& options, int width, int height)
        : console_(console), options_(options), width_(width), height_(height),
          scale_(std::max(1, std::min(width / (console.columns() * 8), height / (console.rows() * 8)))),
          left_(std::max(0, width - console.columns() * 8 * scale_) * int(options.halign) / 2),
          top_(std::max(0, height - console.rows() * 8 * scale_) * int(options.valign) / 2) {
        const int size = std::min(63, int(scale_ * 8 * options.glowScale * 2.5 + 0.5) | 1);
        const double spread = (size - 1) / 8.0 * std::sqrt(2.0);
        for (int k = -size / 2; k <= size / 2; ++k)
            kernel_.push_back((std::erf((k + 0.5) / spread) - std::erf((k - 0.5) / spread)) /
                              (2 * std::erf(size / 2.0 / spread)));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                rowBlurred_.push_back(blurRow(x, y));
    }

    Pixel at(int x, int y) const {
        const Color plain = sourceAt(x, y).color;
        Pixel pixel = options_.crtEffect ? video(x, y) : channelsOf(plain);
        const Pixel light = glow(x, y);
        const double distance = std::hypot(x - (width_ - 1.0) * options_.vignetteCenterX,
                                           y - (height_ - 1.0) * options_.vignetteCenterY) /
                                (0.5 * options_.vignetteRadius * std::hypot(width_, height_));
        const double fade = options_.vignette ? std::min(1.0, distance) * options_.vignetteAmount : 0;
        double spill = 0;
        for (int c = 0; c < 4; ++c) {
            pixel[c] += options_.glowAmount * light[c];
            pixel[c] += fade * (channelsOf(options_.vignetteColor)[c] - pixel[c]);
            if (options_.tonemap && c < 3)
                spill += options_.tonemapRatio * 0.3333 * std::max(0.0, pixel[c] - 255);
        }
        for (int c = 0; c < 4; ++c)
            pixel[c] = std::clamp(std::trunc(pixel[c] + (c < 3 ? spill : 0)), 0.0, 255.0);
        return pixel;
    }

    static Pixel channelsOf(Color c) { return {double(c.r), double(c.g), double(c.b), double(c.a)}; }

private:
    struct Source {
        Color color;
        bool emits;
    };

    Source sourceAt(int x, int y) const {
        const int u = (x - left_) / scale_;
        const int v = (y - top_) / scale_;
        if (x < left_ || y < top_ || !console_.contains(u / 8, v / 8))
            return {console_.palette()[options_.outerColor], options_.outerGlow};
        const GT_Cell& cell = console_.cell(u / 8, v / 8);
        int bits = (cell.style & 4) != 0 && v % 8 == 7 ? 255 : getGlyphData(cell.glyph)[v % 8];
        if ((cell.style & 2) != 0)
            bits |= bits >> 1;
        const bool set = (bits >> (7 - u % 8) & 1) != 0;
        return {console_.palette()[set ? cell.color & 15 : cell.color >> 4],
                (cell.style & 1) != 0 && (set ? options_.glowForeground : options_.glowBackground)};
    }

    Pixel blurRow(int x, int y) const {
        Pixel total{};
        for (int k = 0, from = x - int(kernel_.size()) / 2; k < int(kernel_.size()); ++k, ++from) {
            const Source source = from >= 0 && from < width_ ? sourceAt(from, y) : Source{};
            for (int c = 0; c < 4 && source.emits; ++c)
                total[c] +=
                    kernel_[k] * std::floor(std::pow(channelsOf(source.color)[c], 2) * source.color.a / 256);
        }
        return total;
    }

    Pixel glow(int x, int y) const {
        Pixel total{};
        for (int k = 0, from = y - int(kernel_.size()) / 2; k < int(kernel_.size()); ++k, ++from)
            for (int c = 0; c < 4 && from >= 0 && from < height_; ++c)
                total[c] += kernel_[k] * std::floor(rowBlurred_[from * width_ + x][c]);
        const double noise = (NOISE_16x16[x % 16 * 16 + y % 16] - 127.5) * options_.glowNoiseAmount * 0.0006;
        for (double& channel : total)
            channel = std::sqrt(channel) * (options_.glowNoise ? 1 + noise : 1);
        return total;
    }

    Pixel video(int x, int y) const {
        int u = 2;
        int v = 2;
        for (int i = 0; i < 4; ++i) {
            const auto [r, g, b, a] =
                sourceAt(std::min(x / 2 * 2 + i % 2, width_ - 1), std::min(y / 2 * 2 + i / 2, height_ - 1))
                    .color;
            u += std::uint8_t(((-38 * r - 74 * g + 112 * b) >> 8) + 128);
            v += std::uint8_t(((127 * r - 106 * g - 21 * b) >> 8) + 128);
        }
        u >>= 2;
        v >>= 2;
        if (y / scale_ % 4 != 0) {
            u = (u & 0xFC) | NOISE_16x16[x / scale_ % 256] >> 6;
            v = (v & 0xFC) | NOISE_16x16[(x + 128) / scale_ % 256] >> 6;
        }
        const Color own = sourceAt(x, y).color;
        const int luma = 9539 * ((66 * own.r + 129 * own.g + 25 * own.b + 4096) >> 8);
        const int fixed[] = {luma + 13075 * v - 1826224, luma - 3209 * u - 6660 * v + 1110608,
                             luma + 16525 * u - 2267824};
        Pixel pixel = channelsOf(own);
        for (int c = 0; c < 3; ++c)
            pixel[c] = std::min(255, std::clamp(fixed[c] >> 13, 0, 255) + (y % 3 != 0 && x % 3 == c ? 8 : 0));
        return pixel;
    }

    const GT_Console& console_;
    GT_Options options_;
    int width_, height_, scale_, left_, top_;
    std::vector<double> kernel_;
    std::vector<Pixel> rowBlurred_;
};

} // namespace glyphterm
