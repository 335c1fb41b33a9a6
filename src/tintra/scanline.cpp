/*
 * Converts rows between pixel types by way of an intermediate type, so that each type needs only a
 * way in and a way out instead of one converter per pair. `rgba8` serves plain 8-bit types by
 * moving bytes, and `rgbaf32` with straight alpha serves every type by arithmetic. A table built
 * from templates holds the converters, `route` picks from it, and `scanlinesConvert` walks the
 * rows, skipping the steps that a pair doesn't need. Source and target rows must not overlap.
 */
#include "tintra/scanline.h"

#include "vanta/math/simd.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

namespace tintra {
namespace {

using vanta::Float4;
using vanta::Int4;

/// One pixel of `Type` in memory. Rows may sit at any address, so pixels are copied in and out.
template <PixelType Type>
struct Packed {
    static constexpr PixelTraits traits = pixelTraits(Type);
    static constexpr std::size_t numColors = traits.isColor ? 3 : 1;
    static constexpr bool hasAlpha = traits.alpha != Alpha::none;
    using Sample =
        std::tuple_element_t<std::size_t(traits.component), std::tuple<std::uint8_t, std::uint16_t, float>>;
    // The sample value that stands for 1.0: 255, 65535 or, for floats, 1.
    static constexpr Sample fullScale = std::is_integral_v<Sample> ? std::numeric_limits<Sample>::max() : 1;

    static Sample read(const std::uint8_t* row, std::size_t x, std::size_t channel) {
        Sample sample;
        std::memcpy(&sample, row + offset(x, channel), sizeof sample);
        return sample;
    }
    static void write(std::uint8_t* row, std::size_t x, std::size_t channel, Sample sample) {
        std::memcpy(row + offset(x, channel), &sample, sizeof sample);
    }
    static std::size_t offset(std::size_t x, std::size_t channel) {
        return (x * std::size_t(traits.numChannels()) + channel) * sizeof(Sample);
    }

    /// Red, green, blue and alpha in units of `fullScale`: grey is repeated, and a missing alpha is opaque.
    static Float4 load(const std::uint8_t* row, std::size_t x) {
        // With a single colour channel the remainder is always 0, so the grey sample fills all
        // three lanes.
        const auto color = [&](std::size_t channel) { return read(row, x, channel % numColors); };
        const Sample alpha = hasAlpha ? read(row, x, numColors) : fullScale;
        if constexpr (std::is_integral_v<Sample>)
            return toFloat(Int4(color(0), color(1), color(2), alpha));
        else
            return {color(0), color(1), color(2), alpha};
    }

    /// The reverse, with grey in the place of red. Integers are rounded and saturate; NaN gives 0.
    static void store(std::uint8_t* row, std::size_t x, Float4 values) {
        const auto writeLanes = [&](auto lanes) {
            for (std::size_t channel = 0; channel < numColors; ++channel)
                write(row, x, channel, Sample(lanes[int(channel)]));
            // Alpha sits in lane 3 whatever the type, but in memory it follows the colours:
            // channel 1 for grey, channel 3 for colour.
            if constexpr (hasAlpha)
                write(row, x, numColors, Sample(lanes[3]));
        };
        // Adding 0.5 makes the truncation round to nearest: 127.6 becomes 128. Clamping before the
        // conversion keeps 300 at 255, where a bare cast to a byte would wrap around.
        if constexpr (std::is_integral_v<Sample>)
            writeLanes(Int4::truncated(clamp(values + 0.5f, 0.0f, float(fullScale))));
        else
            writeLanes(values);
    }
};

using Floats = Packed<PixelType::rgbaf32>;

/// Scales the colours of a pixel and not its alpha.
Float4 onColors(float factor) {
    return {factor, factor, factor, 1};
}

template <PixelType Type>
void toFloats(const std::uint8_t* __restrict source, std::uint8_t* __restrict target, std::size_t width) {
    using Source = Packed<Type>;
    for (std::size_t x = 0; x < width; ++x) {
        Float4 pixel = Source::load(source, x) / float(Source::fullScale);
        // The intermediate holds straight alpha, so premultiplied colours are divided by it: 64
        // under an alpha of 128 becomes 0.5. A fully transparent pixel keeps its colours, as
        // dividing by 0 would give infinities or NaN.
        if (Source::traits.alpha == Alpha::premultiplied && pixel[3] != 0)
            pixel = pixel / onColors(pixel[3]);
        // `Floats::load` reads this back, so a `Float4` must have the size and lane order of an
        // `rgbaf32` pixel.
        std::memcpy(target + x * sizeof pixel, &pixel, sizeof pixel);
    }
}

template <PixelType Type>
void fromFloats(const std::uint8_t* __restrict source, std::uint8_t* __restrict target, std::size_t width) {
    using Target = Packed<Type>;
    constexpr bool isGrey = !Target::traits.isColor;
    for (std::size_t x = 0; x < width; ++x) {
        Float4 pixel = Floats::load(source, x);
        // Grey is the unweighted mean of the three colours. Only the sum is formed here; the
        // division by 3 waits until after the scaling, so white gives 3 * 255 / 3, exactly 255.
        if constexpr (isGrey)
            pixel = {pixel[0] + pixel[1] + pixel[2], 0, 0, pixel[3]};
        if constexpr (Target::traits.alpha == Alpha::premultiplied)
            pixel *= onColors(pixel[3]);
        pixel *= float(Target::fullScale);
        Target::store(target, x, isGrey ? pixel / onColors(3) : pixel);
    }
}

/// Between 8-bit types with straight alpha: grey is repeated or taken from red, a missing alpha is opaque.
template <PixelType From, PixelType To>
void shuffleBytes(const std::uint8_t* __restrict source, std::uint8_t* __restrict target, std::size_t width) {
    using Source = Packed<From>;
    using Target = Packed<To>;
    std::size_t x = 0;
    if constexpr (From == To) {
        std::copy_n(source, Source::offset(width, 0), target);
        return;
    } else if constexpr (From == PixelType::rgb8 && To == PixelType::rgba8) {
        // Every opaque picture of the editor comes this way: move whole words, and paint over the fourth
        // byte.
        for (; x + 1 < width; ++x) {
            std::uint32_t word = 0;
            // Reads four bytes where a pixel has three, which is why the loop stops before the
            // last pixel: there the fourth byte would lie past the end of the row. In
            // little-endian order that byte is the top one of the word, where the alpha goes.
            std::memcpy(&word, source + 3 * x, sizeof word);
            word |= 0xFF000000;
            std::memcpy(target + 4 * x, &word, sizeof word);
        }
    }
    for (; x < width; ++x) {
        for (std::size_t channel = 0; channel < Target::numColors; ++channel)
            Target::write(target, x, channel, Source::read(source, x, channel % Source::numColors));
        if constexpr (Target::hasAlpha)
            Target::write(target, x, Target::numColors,
                          Source::hasAlpha ? Source::read(source, x, Source::numColors) : Target::fullScale);
    }
}

constexpr bool isPlain8Bit(PixelType type) {
    return pixelTraits(type).component == Component::u8 && pixelTraits(type).alpha != Alpha::premultiplied;
}

using RowConverter = void (*)(const std::uint8_t* source, std::uint8_t* target, std::size_t width);

/// Into and out of one intermediate type; null where a type may not use it.
struct Route {
    RowConverter in = nullptr;
    RowConverter out = nullptr;
};

struct Routes {
    Route viaFloats;
    Route viaBytes;
};

template <PixelType Type>
constexpr Routes routesOf() {
    Routes routes{{toFloats<Type>, fromFloats<Type>}, {}};
    if constexpr (isPlain8Bit(Type))
        routes.viaBytes = {shuffleBytes<Type, PixelType::rgba8>, shuffleBytes<PixelType::rgba8, Type>};
    return routes;
}

// Built at compile time with one entry per pixel type, in the order of the enum, so that the
// numeric value of a type is its index.
constexpr auto routesByType = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{routesOf<PixelType(Index)>()...};
}(std::make_integer_sequence<int, numPixelTypes>());

const Route& route(PixelType type, PixelType intermediateType) {
    if (intermediateType == PixelType::rgba8 && isPlain8Bit(type))
        return routesByType[std::size_t(type)].viaBytes;
    // `unknown` is -1 and turns into a huge unsigned index, so one comparison rejects it along
    // with values past the end.
    vanta::require(intermediateType == PixelType::rgbaf32 && std::size_t(type) < routesByType.size(),
                   "no conversion through this intermediate type");
    return routesByType[std::size_t(type)].viaFloats;
}

} // namespace

PixelType intermediateTypeFor(PixelType source, PixelType target) {
    // Bytes suffice only when both ends are plain 8-bit: `l8` to `rgb8` goes through `rgba8`, but
    // `rgb8` to `rgbap8` needs a multiplication and goes through floats.
    return isPlain8Bit(source) && isPlain8Bit(target) ? PixelType::rgba8 : PixelType::rgbaf32;
}

void convertToIntermediateScanline(PixelType sourceType, const std::uint8_t* source,
                                   PixelType intermediateType, std::uint8_t* target, int width) {
    // A negative width would turn into an enormous unsigned count, so it is treated as 0.
    route(sourceType, intermediateType).in(source, target, std::size_t(std::max(width, 0)));
}

void convertFromIntermediate(PixelType intermediateType, const std::uint8_t* source, PixelType targetType,
                             std::uint8_t* target, int width) {
    route(targetType, intermediateType).out(source, target, std::size_t(std::max(width, 0)));
}

bool scanlinesConvert(PixelType sourceType, const std::uint8_t* source, int sourcePitch, PixelType targetType,
                      std::uint8_t* target, int targetPitch, int width, int height,
                      PixelType intermediateType, std::uint8_t* scratch) {
    for (std::ptrdiff_t y = 0; y < height && width > 0; ++y) {
        const std::uint8_t* const from = source + y * sourcePitch;
        std::uint8_t* const to = target + y * targetPitch;
        if (sourceType == targetType) {
            std::memcpy(to, from, std::size_t(width) * std::size_t(pixelTypeSize(sourceType)));
        } else if (sourceType == intermediateType) {
            convertFromIntermediate(intermediateType, from, targetType, to, width);
        } else if (targetType == intermediateType) {
            convertToIntermediateScanline(sourceType, from, intermediateType, to, width);
        } else {
            // Only this case touches `scratch`, which must hold `width` pixels of the intermediate
            // type and is overwritten for each row.
            convertToIntermediateScanline(sourceType, from, intermediateType, scratch, width);
            convertFromIntermediate(intermediateType, scratch, targetType, to, width);
        }
    }
    return true;
}

} // namespace tintra
