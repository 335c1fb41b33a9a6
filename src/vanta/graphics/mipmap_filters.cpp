/*
 * Makes one mip level from the level above by weighted sums over blocks of pixels, in batches
 * where they fit and singly elsewhere. A batch loads eight neighbours of a row and separates even
 * from odd columns, so that one lane holds everything for one target pixel. PixelSum and BatchSum
 * offer the same operations, which lets the box and cubic filters share their weights and rounding
 * between both paths. Sums stay undivided until storeMean, so each result is rounded once. The
 * premultiplying filter works on packed pixels and floats instead.
 */
#include "vanta/graphics/mipmap_filters.h"

#include "vanta/math/simd.h"

#include <array>
#include <bit>
#include <functional>

namespace vanta {
namespace {

/// The fast paths make this many pixels at a time, from twice as many in each row above.
constexpr int batch = 4;

// Lane i of `even` and `odd` belongs to the columns 2i and 2i + 1, counted from the load address.
template <class Sum>
struct Pairs {
    Sum even, odd;
};

// Pixels 0 to 7 become 0, 2, 4, 6 and 1, 3, 5, 7. All eight must be readable.
Pairs<Int4> loadPixelPairs(const RGBA* pixels) {
    const Int4 first = Int4::load(pixels);
    const Int4 second = Int4::load(pixels + batch);
    return {evenLanes(first, second), oddLanes(first, second)};
}

/// Running sums of the channels of one pixel.
template <class Pixel>
struct PixelSum {
    using Component = std::conditional_t<std::is_same_v<Pixel, RGBA>, std::uint8_t, std::uint16_t>;
    using Components = std::array<Component, sizeof(Pixel) / sizeof(Component)>;

    // The largest weighted sum, 64 * 65535 = 4194240, fits easily.
    std::array<int, sizeof(Pixel) / sizeof(Component)> channels;

    static PixelSum of(Pixel pixel) {
        PixelSum sum;
        std::ranges::copy(std::bit_cast<Components>(pixel), sum.channels.begin());
        return sum;
    }
    friend PixelSum operator+(PixelSum a, const PixelSum& b) {
        std::ranges::transform(a.channels, b.channels, a.channels.begin(), std::plus{});
        return a;
    }
    // `bits` is the base-2 logarithm of the total weight: 2 for box, 6 for cubic. Half the divisor
    // is added first, so with 2 bits a sum of 9 gives 2 and a sum of 10 gives 3.
    void storeMean(Pixel* target, int bits) const {
        Components mean;
        std::ranges::transform(channels, mean.begin(),
                               [&](int sum) { return (sum + (1 << bits) / 2) >> bits; });
        *target = std::bit_cast<Pixel>(mean);
    }
};

/// Running sums of the channels of a batch of pixels.
template <class Pixel>
struct BatchSum;

template <>
struct BatchSum<RGBA> {
    // 16 bits per channel suffice: the cubic sum is at most 64 * 255 = 16320, plus 32 for
    // rounding.
    Short8 redBlue, greenAlpha;

    static Pairs<BatchSum> loadPairs(const RGBA* pixels) {
        const auto split = [](Int4 bytes) {
            // The mask keeps the low byte of each 16-bit half and the shift brings down the high
            // one, which leaves room above each channel for adding.
            return BatchSum{Short8(bytes & 0x00FF00FF), Short8(bytes) >> 8};
        };
        const auto [even, odd] = loadPixelPairs(pixels);
        return {split(even), split(odd)};
    }
    friend BatchSum operator+(BatchSum a, BatchSum b) {
        return {a.redBlue + b.redBlue, a.greenAlpha + b.greenAlpha};
    }
    void storeMean(RGBA* target, int bits) const {
        // A mean is at most 255, so the second pair of channels can move up by 8 into the bytes
        // that the first leaves zero.
        const auto mean = [bits](Short8 sum) { return ((sum + (1 << bits) / 2) >> bits).bits(); };
        (mean(redBlue) | mean(greenAlpha) << 8).store(target);
    }
};

template <>
struct BatchSum<L16> {
    // Weighted 16-bit levels outgrow 16 bits, so each has a 32-bit lane.
    Int4 levels;

    static Pairs<BatchSum> loadPairs(const L16* pixels) {
        // Each 32-bit lane holds two neighbours, the even column in its low half. The second mask
        // clears whatever the shift brings in from above.
        const Int4 pairs = Int4::load(pixels);
        return {{pairs & 0xFFFF}, {(pairs >> 16) & 0xFFFF}};
    }
    friend BatchSum operator+(BatchSum a, BatchSum b) { return {a.levels + b.levels}; }
    void storeMean(L16* target, int bits) const {
        const Int4 mean = (levels + (1 << bits) / 2) >> bits;
        // Narrowing yields eight levels, the same four twice; storing half keeps the pixels after
        // the batch untouched.
        Short8::narrowed(mean, mean).bits().storeHalf(target);
    }
};

// `RGBA16` has no batch form and takes the single-pixel loops for the whole area.
template <class Pixel>
constexpr bool hasBatchSum = !std::is_same_v<Pixel, RGBA16>;

// The weights add up to 8, and to 64 once applied in both directions. Tripling is done by
// addition, the one operator that the sums share.
template <class Sum>
Sum weigh1331(const Sum& a, const Sum& b, const Sum& c, const Sum& d) {
    const Sum inner = b + c;
    return a + d + inner + inner + inner;
}

// Nothing is clipped: `area` must lie in `level`, and `above` must have both rows and both columns
// for each of its pixels.
template <class Pixel>
void filterBox(ImageRef<Pixel> level, ImageRef<const Pixel> above, const box2i area) {
    for (int y = area.min.y; y < area.max.y; ++y) {
        const Pixel* upper = above.row(2 * y);
        const Pixel* lower = above.row(2 * y + 1);
        Pixel* target = level.row(y);
        int x = area.min.x;
        if constexpr (hasBatchSum<Pixel>) {
            // For columns 3 to 12, end excluded, batches start at 3 and 7, and column 11 is left
            // to the loop below. No write leaves `area`.
            for (; x + batch <= area.max.x; x += batch) {
                const auto top = BatchSum<Pixel>::loadPairs(upper + 2 * x);
                const auto bottom = BatchSum<Pixel>::loadPairs(lower + 2 * x);
                (top.even + top.odd + bottom.even + bottom.odd).storeMean(target + x, 2);
            }
        }
        for (; x < area.max.x; ++x) {
            const auto of = PixelSum<Pixel>::of;
            (of(upper[2 * x]) + of(upper[2 * x + 1]) + of(lower[2 * x]) + of(lower[2 * x + 1]))
                .storeMean(target + x, 2);
        }
    }
}

template <class Pixel>
void filterCubic(ImageRef<Pixel> level, ImageRef<const Pixel> above, const box2i area) {
    // Batches stay clear of the two columns whose outer neighbour has to be repeated.
    const int endOfBatches = std::min(area.max.x, (above.w - 1) / 2);
    for (int y = area.min.y; y < area.max.y; ++y) {
        // The outer rows are clamped, so y = 0 counts row 0 with weights 1 and 3. With 8 rows
        // above, y = 3 does the same with row 7.
        const std::array rows{above.row(std::max(2 * y - 1, 0)), above.row(2 * y), above.row(2 * y + 1),
                              above.row(std::min(2 * y + 2, above.h - 1))};
        Pixel* target = level.row(y);
        // `along` reduces one row to its horizontal sum, for a pixel or a batch alike; the four
        // row sums are then weighted vertically.
        const auto filterRows = [&](int x, auto along) {
            weigh1331(along(rows[0] + 2 * x), along(rows[1] + 2 * x), along(rows[2] + 2 * x),
                      along(rows[3] + 2 * x))
                .storeMean(target + x, 6);
        };
        // The step is 4 or 1, so it is made in the body. Column 0 goes singly, and batches can
        // start at column 1.
        for (int x = area.min.x; x < area.max.x;) {
            if constexpr (hasBatchSum<Pixel>) {
                // A batch reads columns 2x - 1 to 2x + 8. With 16 columns above, the limit is 15 /
                // 2 = 7: x = 3 passes and reads up to 14, while x = 4 would reach 16, past the
                // row.
                if (x > 0 && x + batch <= endOfBatches) {
                    filterRows(x, [](const Pixel* pixels) {
                        // The two loads start one pixel before and one after the pair, so their
                        // halves are its columns -1, 0, 1 and 2 in order.
                        const auto left = BatchSum<Pixel>::loadPairs(pixels - 1);
                        const auto right = BatchSum<Pixel>::loadPairs(pixels + 1);
                        return weigh1331(left.even, left.odd, right.even, right.odd);
                    });
                    x += batch;
                    continue;
                }
            }
            // At an edge the offset falls back to the pair's own outer pixel, which repeats it.
            const int before = x > 0 ? -1 : 0;
            const int after = 2 * x + 2 < above.w ? 2 : 1;
            filterRows(x++, [&](const Pixel* pixels) {
                const auto of = PixelSum<Pixel>::of;
                return weigh1331(of(pixels[before]), of(pixels[0]), of(pixels[1]), of(pixels[after]));
            });
        }
    }
}

/// Each lane is one pixel; `top` and `bottom` hold the four that it is made from.
[[gnu::always_inline]] inline Int4 premultipliedMean(Pairs<Int4> top, Pairs<Int4> bottom) {
    // Little of an editor glows, so this is the common case.
    if (isZero((top.even | top.odd | bottom.even | bottom.odd) >> 24))
        return 0;

    // Returning early changes no result, as colour weighted by zero alpha sums to zero too.
    const auto channel = [](Int4 pixels, int shift) { return toFloat((pixels >> shift) & 0xFF); };
    const auto sumOver = [&](auto term) {
        return term(top.even) + term(top.odd) + term(bottom.even) + term(bottom.odd);
    };
    const auto meanColor = [&](int shift) {
        const Float4 sum = sumOver([&](Int4 pixels) {
            const Float4 color = channel(pixels, shift);
            return color * color * channel(pixels, 24);
        });
        // The factor averages four pixels and undoes two of the three factors of 255. Four opaque
        // pixels of level 128 give 128 * 128 * 255 / 65025 = 64.25, stored as 64.
        return Int4::truncated(sum * (0.25f / (255 * 255)) + 0.5f) << shift;
    };
    const Int4 alphaSum = sumOver([](Int4 pixels) { return (pixels >> 24) & 0xFF; });
    return meanColor(0) | meanColor(8) | meanColor(16) | ((alphaSum + 2) >> 2) << 24;
}

} // namespace

void generateLevelBox(ImageRef<RGBA> level, ImageRef<const RGBA> above, const box2i& area) {
    filterBox(level, above, area);
}

void generateLevelBox(ImageRef<RGBA16> level, ImageRef<const RGBA16> above, const box2i& area) {
    filterBox(level, above, area);
}

void generateLevelBox(ImageRef<L16> level, ImageRef<const L16> above, const box2i& area) {
    filterBox(level, above, area);
}

void generateLevelCubic(ImageRef<RGBA> level, ImageRef<const RGBA> above, const box2i& area) {
    filterCubic(level, above, area);
}

void generateLevelCubic(ImageRef<RGBA16> level, ImageRef<const RGBA16> above, const box2i& area) {
    filterCubic(level, above, area);
}

void generateLevelCubic(ImageRef<L16> level, ImageRef<const L16> above, const box2i& area) {
    filterCubic(level, above, area);
}

void generateLevelBoxAlphaCovIntoPremulRGBA(ImageRef<RGBA> level, ImageRef<const RGBA> above,
                                            const box2i& area) {
    // Leftover pixels go through the same arithmetic as a batch, and only lane 0 of the result is
    // used.
    const auto onePair = [](const RGBA* pixels) {
        return Pairs<Int4>{std::bit_cast<std::int32_t>(pixels[0]), std::bit_cast<std::int32_t>(pixels[1])};
    };
    for (int y = area.min.y; y < area.max.y; ++y) {
        const RGBA* upper = above.row(2 * y);
        const RGBA* lower = above.row(2 * y + 1);
        RGBA* target = level.row(y);
        int x = area.min.x;
        for (; x + batch <= area.max.x; x += batch)
            premultipliedMean(loadPixelPairs(upper + 2 * x), loadPixelPairs(lower + 2 * x)).store(target + x);
        for (; x < area.max.x; ++x)
            target[x] =
                std::bit_cast<RGBA>(premultipliedMean(onePair(upper + 2 * x), onePair(lower + 2 * x))[0]);
    }
}

} // namespace vanta
