/*
 * Turns rows of samples, held as separate planes, into grey or interleaved RGB bytes.
 * SQZ_color_process picks one converter by the colour mode and runs it over each row; the
 * three-plane converters hand a per-pixel lambda to convertRow. Oklab pixels go through cone
 * responses to linear light and then through a table built once, while the other modes end in a
 * clamp.
 */
#include "tintra/codecs/sqz_color.h"

#include <algorithm>

namespace tintra {
namespace {

using RGB = std::array<std::uint8_t, 3>;

constexpr int midGrey = 128;

constexpr std::uint8_t clampToByte(int value) {
    return std::uint8_t(std::clamp(value, 0, 255));
}

/// Byte k starts where the sRGB curve reaches k - 1/2. Both sides of that comparison are raised to the fifth
/// power, which turns the curve's exponent of 2.4 into one that a constant expression can evaluate.
constexpr auto SQZ_linear_to_sRGB = [] {
    const auto power = [](double base, int exponent) {
        double result = 1;
        while (exponent-- > 0)
            result *= base;
        return result;
    };
    const auto reaches = [&](double linear, double encoded) {
        return encoded <= 0.04045 ? linear >= encoded / 12.92
                                  : power(linear, 5) >= power((encoded + 0.055) / 1.055, 12);
    };
    std::array<std::uint8_t, 512> table{};
    // The byte carries over from entry to entry, as the curve only rises. Entry 1 is linear 1/511,
    // which reaches 5.5/255 but not 6.5/255, so it holds 6.
    int byte = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        while (reaches(double(i) / 511, (byte + 0.5) / 255))
            ++byte;
        table[i] = std::uint8_t(byte);
    }
    return table;
}();

constexpr std::int32_t linearWhite = 65535;
using SRGBTable = std::array<std::uint8_t, linearWhite + 1>;

/// That curve interpolated for every linear value, which per pixel would cost as much as all the rest.
const SRGBTable& sRGBOfLinear() {
    static const SRGBTable table = [] {
        SRGBTable bytes{};
        for (std::uint32_t linear = 0; linear < linearWhite; ++linear) {
            // The top bits of the product pick one of the 511 intervals, the low 16 the place
            // within it. For 128 the product is 65408: interval 0, from 0 to 6, and 6 * 65408 >>
            // 16 gives 5. The largest product stays in interval 510, so the entry above it exists.
            const std::uint32_t place = linear * 511;
            const std::uint32_t below = SQZ_linear_to_sRGB[place >> 16];
            const std::uint32_t above = SQZ_linear_to_sRGB[(place >> 16) + 1];
            bytes[linear] = std::uint8_t(below + ((above - below) * (place & 0xFFFF) >> 16));
        }
        bytes.back() = 255;
        return bytes;
    }();
    return table;
}

/// Converts one row, whose three planes stand side by side.
template <class Convert>
void convertRow(const std::int16_t* samples, std::size_t width, std::uint8_t* __restrict out,
                Convert convert) {
    for (std::size_t x = 0; x < width; ++x)
        for (const std::uint8_t byte : convert(samples[x], samples[width + x], samples[2 * width + x]))
            *out++ = byte;
}

using Triple = std::array<std::int64_t, 3>;

constexpr Triple product(const SqzMatrix& matrix, const Triple& v) {
    const auto dot = [&v](const auto& row) { return row[0] * v[0] + row[1] * v[1] + row[2] * v[2]; };
    return {dot(matrix[0]), dot(matrix[1]), dot(matrix[2])};
}

void SQZ_color_process_grey(const std::int16_t* samples, std::size_t width, std::uint8_t* __restrict out) {
    for (std::size_t x = 0; x < width; ++x)
        out[x] = clampToByte(samples[x] + midGrey);
}

void SQZ_color_process_ycocg_r(const std::int16_t* samples, std::size_t width, std::uint8_t* out) {
    const auto toByte = [](int value) { return clampToByte(std::int16_t(value + midGrey)); };
    convertRow(samples, width, out, [=](int y, int co, int cg) {
        // Both shifts round down, also for negative chroma. With y = 10, co = 5 and cg = -3, base
        // is 12 and blue 10, so red is 15 and green 9, before 128 is added to each.
        const int base = y - (cg >> 1);
        const int blue = base - (co >> 1);
        return RGB{toByte(blue + co), toByte(cg + base), toByte(blue)};
    });
}

void SQZ_color_process_oklab(const std::int16_t* samples, std::size_t width, std::uint8_t* out) {
    // A sum has 28 fractional bits, 12 from the samples and 16 from the matrix. The first shift
    // leaves 16, the cube has 48, and the last shift returns to 16. A lightness sample of 0
    // without chroma gives 2048 * 65536, then 32768, then 8192, which is 1/8.
    const auto cube = [](std::int64_t sum) { return (sum >> 12) * (sum >> 12) * (sum >> 12) >> 32; };
    const auto toByte = [&sRGB = sRGBOfLinear()](std::int64_t sum) {
        const auto linear = std::int32_t(sum >> 16);
        // As unsigned, a negative value is larger than linearWhite, so a single comparison guards
        // both ends of the table.
        return std::uint32_t(linear) <= linearWhite ? sRGB[std::size_t(linear)]
                                                    : std::uint8_t(linear < 0 ? 0 : 255);
    };
    convertRow(samples, width, out, [=](int lightness, int a, int b) {
        const auto [l, m, s] = product(sqzOklabToCones, {std::int16_t(lightness + sqzOklabOffset), a, b});
        const auto [red, green, blue] = product(sqzConesToRGB, {cube(l), cube(m), cube(s)});
        return RGB{toByte(red), toByte(green), toByte(blue)};
    });
}

void SQZ_color_process_logl1(const std::int16_t* samples, std::size_t width, std::uint8_t* out) {
    // With all three samples 0, only the offset of 221 counts, and the pixel becomes 113, 138,
    // 128.
    const auto toByte = [](std::int64_t sum) { return clampToByte(std::int32_t(sum) >> 16); };
    convertRow(samples, width, out, [=](int k0, int k1, int k2) {
        const auto [red, green, blue] = product(sqzLogL1ToRGB, {std::int16_t(k0 + sqzLogL1Offset), k1, k2});
        return RGB{toByte(red), toByte(green), toByte(blue)};
    });
}

} // namespace

void SQZ_color_process(const SQZ_image_descriptor_t& image, const std::int16_t* samples,
                       std::uint8_t* output) {
    // The order must match the values of colorMode, which serves as the index.
    constexpr std::array rowConverters = {SQZ_color_process_grey, SQZ_color_process_ycocg_r,
                                          SQZ_color_process_oklab, SQZ_color_process_logl1};
    for (std::size_t start = 0; start < image.size(); start += image.rowSize())
        rowConverters[std::size_t(image.colorMode)](samples + start, std::size_t(image.width),
                                                    output + start);
}

} // namespace tintra
