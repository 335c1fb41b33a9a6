#pragma once

#include "vanta/graphics/mipmap.h"
#include "vanta/gui/lighting/tile.h"

#include <array>
#include <bit>
#include <cmath>

namespace vanta {

/// Samples a small mipmap level at every pixel of a tile: bilinear with 2 taps, Catmull-Rom with 4.
///
/// Both filters are separable. The few rows of the level that the tile covers are stretched to its width
/// first, which leaves one weighted sum of whole quads for each row of the tile. One thread at a time.
template <class Pixel, int numTaps>
class LevelStretcher {
public:
    /// Depth, or red, green and blue, in the pixel's own units.
    using Sample = std::conditional_t<std::is_same_v<Pixel, L16>, Float4, Vector3x4>;

    /// Makes room for the largest area; an empty one frees the room.
    void reserve(int maxWidth, int maxHeight) {
        if (maxWidth == 0 || maxHeight == 0) {
            rows_ = {};
            return;
        }
        rows_.resize(std::size_t(Tile::quadsFor(maxWidth)) * std::size_t(maxHeight + numTaps));
    }

    /// Calls `visit(quad, sample, x, y)` as `Tile::forEachQuad` does, unless the level is black all around
    /// the tile.
    template <class Visit>
    void forEachSample(const Mipmap<Pixel>& mipmap, int index, Tile& tile, Visit visit) {
        index = std::min(index, mipmap.levelCount() - 1);
        const ImageRef<const Pixel> level = mipmap.level(index);
        const Axis columns{1 / float(1 << index), level.w};
        const Axis rows{columns.scale, level.h};
        const box2i area = tile.area();
        const box2i reach(columns.taps(area.min.x).index.front(), rows.taps(area.min.y).index.front(),
                          columns.taps(area.max.x - 1).index.back() + 1,
                          rows.taps(area.max.y - 1).index.back() + 1);
        if (isBlack(level.cropped(reach)))
            return;

        const int quadsPerRow = tile.quadsPerRow();
        for (int column = 0; column < quadsPerRow; ++column)
            stretchColumn(level, reach, columns, area.min.x + 4 * column, &rows_[std::size_t(column)],
                          quadsPerRow);

        for (int y = 0; y < area.height(); ++y) {
            const Taps taps = rows.taps(area.min.y + y);
            const Sample* stretched = rows_.data();
            Quad* quads = tile.row(y);
            for (int column = 0; column < quadsPerRow; ++column) {
                const Sample sample = sumOverTaps([&](int tap) {
                    return stretched[(taps.index[tap] - reach.min.y) * quadsPerRow + column] *
                           taps.weight[tap];
                });
                visit(quads[column], sample, 4 * column, y);
            }
        }
    }

private:
    struct Taps {
        std::array<int, numTaps> index;
        Float4 weight;
    };

    struct Axis {
        float scale; ///< From level 0 to this level.
        int size;

        Taps taps(int pixel) const {
            // Counted from one texel further out, so that truncation rounds down.
            const float position = (float(pixel) + 0.5f) * scale + 0.5f;
            const int next = int(position);
            const float t = position - float(next);
            Taps result{{}, numTaps == 2 ? Float4(1 - t, t, 0, 0) : catmullRomWeights(t)};
            for (int tap = 0; tap < numTaps; ++tap)
                result.index[tap] = std::clamp(next - numTaps / 2 + tap, 0, size - 1);
            return result;
        }
    };

    static Sample sumOverTaps(auto term) {
        if constexpr (numTaps == 2)
            return term(0) + term(1);
        else
            return (term(0) + term(1)) + (term(2) + term(3));
    }

    static int bitsOf(L16 texel) { return texel.l; }
    static int bitsOf(RGBA texel) { return std::bit_cast<int>(texel); }

    static Sample sampleOf(Int4 texels) {
        if constexpr (std::is_same_v<Pixel, L16>)
            return toFloat(texels);
        else
            return colorOf(texels);
    }

    static bool isBlack(ImageRef<const Pixel> texels) {
        for (int y = 0; y < texels.h; ++y) {
            if (std::ranges::any_of(texels.scanline(y), [](Pixel texel) { return bitsOf(texel) != 0; }))
                return false;
        }
        return true;
    }

    /// Interpolates the quad that starts at pixel `x`, in each row of `reach`.
    static void stretchColumn(ImageRef<const Pixel> level, box2i reach, Axis columns, int x, Sample* target,
                              int stride) {
        const Taps a = columns.taps(x);
        const Taps b = columns.taps(x + 1);
        const Taps c = columns.taps(x + 2);
        const Taps d = columns.taps(x + 3);
        for (int y = 0; y < reach.height(); ++y) {
            const Pixel* row = level.row(reach.min.y + y);
            target[y * stride] = sumOverTaps([&](int tap) {
                const Int4 texels(bitsOf(row[a.index[tap]]), bitsOf(row[b.index[tap]]),
                                  bitsOf(row[c.index[tap]]), bitsOf(row[d.index[tap]]));
                return sampleOf(texels) * Float4(a.weight[tap], b.weight[tap], c.weight[tap], d.weight[tap]);
            });
        }
    }

    Vec<Sample> rows_;
};

} // namespace vanta
