#pragma once

#include "vanta/gui/lighting/tile.h"
#include "vanta/math/simd_exponential.h"

namespace vanta {

/// A picture and its mipmap levels, laid out for trilinear sampling with a place and a level for each lane.
class Skybox {
public:
    /// Where the 2 x 2 texels of a bilinear sample start, and how far into them it lies.
    struct Footprint {
        Int4 column;
        Int4 row;
        Float4 across;
        Float4 down;
    };

    struct Place {
        Footprint sharper;
        Footprint softer;
        Float4 softness;
    };

    Skybox() = default;
    explicit Skybox(ImageRef<const RGBA> picture);

    int numPixels() const { return size_.x * size_.y; }

    /// `u` and `v` run from 0 to 1, and `level` is not negative.
    Place locate(Float4 u, Float4 v, Float4 level) const {
        const Float4 x = u * float(size_.x - 1) + 0.5f;
        const Float4 y = v * float(size_.y - 1) + 0.5f;
        const Int4 sharper = Int4::truncated(min(level, lastLevel_));
        const Int4 softer = Int4::truncated(min(level + 1, lastLevel_));
        return {footprint(x, y, sharper), footprint(x, y, softer), level - toFloat(sharper)};
    }

    /// From 0 to 255.
    Vector3x4 sample(const Place& place) const {
        return mix(bilinear(place.sharper), bilinear(place.softer), place.softness);
    }

private:
    static Vector3x4 mix(const Vector3x4& from, const Vector3x4& to, Float4 amount) {
        return from + (to - from) * amount;
    }

    /// The first row of a level in `levels_`: the geometric sum of the heights above it, and two spare rows
    /// for each. `scale` is its size over that of level 0.
    Int4 topOf(Int4 level, Float4 scale) const {
        return Int4::truncated(2 * float(size_.y) * (1 - scale)) + (level << 1);
    }

    Footprint footprint(Float4 x, Float4 y, Int4 level) const {
        const Float4 scale = powerOfTwo(0 - level);
        const auto within = [scale](Float4 position, int size) {
            return clamp(position * scale - 0.5f, 0, toFloat(Int4::truncated(float(size) * scale)) - 1);
        };
        x = within(x, size_.x);
        y = within(y, size_.y);
        const Int4 column = Int4::truncated(x);
        const Int4 row = Int4::truncated(y);
        return {column, topOf(level, scale) + row, x - toFloat(column), y - toFloat(row)};
    }

    Vector3x4 bilinear(const Footprint& at) const {
        const auto alongRow = [&](int rowOffset) {
            const auto pairAt = [&](int lane) {
                return Int4::loadHalf(&levels_.at(at.column[lane], at.row[lane] + rowOffset));
            };
            const Int4 first = joinHalves(pairAt(0), pairAt(1));
            const Int4 second = joinHalves(pairAt(2), pairAt(3));
            return mix(colorOf(evenLanes(first, second)), colorOf(oddLanes(first, second)), at.across);
        };
        return mix(alongRow(0), alongRow(1), at.down);
    }

    vec2i size_;
    float lastLevel_ = 0;
    /// One under the other. Each is followed by a column and a row of black, which a sample on its edge reads
    /// with a weight of 0.
    OwnedImage<RGBA> levels_;
};

} // namespace vanta
