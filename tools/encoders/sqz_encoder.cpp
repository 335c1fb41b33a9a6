/*
 * Turns an image into an SQZ stream that may be cut off at a byte budget. encodeSQZ has samplesOf
 * convert the pixels to colour planes and forwardTransform split each plane into subbands, in
 * place in one buffer of 16-bit samples. One SubbandEncoder per subband then writes its
 * coefficients a bit plane at a time, highest bit first, whenever SqzSchedule visits it. They all
 * append to the same BitWriter, so the order of the calls is the order of the stream, and the
 * header has to go first.
 */
#include "tintra/codecs/sqz_color.h"
#include "tintra/codecs/sqz_subbands.h"
#include "tintra/codecs/sqz_wavelet.h"
#include "tintra/formats.h"
#include "tools/encoders/support.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace encoders {
namespace {

using namespace tintra;

using Samples = std::vector<std::int16_t>;
using Triple = std::array<double, 3>;

/// Finds v with `matrix` v = `target`, by Cramer's rule.
Triple solve(const SqzMatrix& matrix, const Triple& target) {
    // Index 3 replaces no column, as column % 3 stays below 3, so determinant(3) belongs to the
    // matrix itself and must not be zero. Wrapping c + 1 and c + 2 around gives the cofactors
    // their signs. The entries are fixed-point numbers in which 65536 means 1.
    const auto determinant = [&](std::size_t replacedColumn) {
        const auto m = [&](std::size_t row, std::size_t column) {
            return column % 3 == replacedColumn ? target[row] : matrix[row][column % 3] / 65536.0;
        };
        double sum = 0;
        for (std::size_t c = 0; c < 3; ++c)
            sum += m(0, c) * (m(1, c + 1) * m(2, c + 2) - m(1, c + 2) * m(2, c + 1));
        return sum;
    };
    const double whole = determinant(3);
    return {determinant(0) / whole, determinant(1) / whole, determinant(2) / whole};
}

/// The decoder rounds down, so the lossy modes aim at the middle of a byte's interval.
constexpr double halfStep = 0.5;

double linearLight(int byte) {
    // Black stays exactly 0, without the half step that the other bytes get.
    const double encoded = (byte == 0 ? 0 : byte + halfStep) / 255;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

Triple planeValues(SqzColorMode mode, int red, int green, int blue) {
    switch (mode) {
    case SqzColorMode::grey: return {red - 128.0, 0, 0};
    // Integer lifting that can be undone exactly. Red 200, green 100, blue 50 give co = 150, base
    // = 50 + 75 = 125, cg = -25 and a first value of 125 - 13 - 128 = -16. The shifts round down,
    // also for negative values, and an inverse has to round alike.
    case SqzColorMode::ycocg: {
        const int co = red - blue;
        const int base = blue + (co >> 1);
        const int cg = green - base;
        return {double(base + (cg >> 1) - 128), double(co), double(cg)};
    }
    case SqzColorMode::oklab: {
        // The matrices lead from Oklab to RGB, so the encoder solves them backwards: linear RGB to
        // cones, cube roots scaled by 4096, then roots to lightness, a and b.
        Triple roots = solve(sqzConesToRGB, {linearLight(red), linearLight(green), linearLight(blue)});
        for (double& root : roots)
            root = std::cbrt(root) * 4096;
        const auto [lightness, a, b] = solve(sqzOklabToCones, roots);
        return {lightness - sqzOklabOffset, a, b};
    }
    default:
        const auto [k0, k1, k2] = solve(sqzLogL1ToRGB, {red + halfStep, green + halfStep, blue + halfStep});
        return {k0 - sqzLogL1Offset, k1, k2};
    }
}

Samples samplesOf(const Image& image, const SQZ_image_descriptor_t& header) {
    const Image rgb = converted(image, PixelType::rgb8);
    Samples samples(header.size());
    for (int y = 0; y < header.height; ++y)
        for (int x = 0; x < header.width; ++x) {
            const std::uint8_t* const pixel = rgb.scanline(y) + 3 * x;
            const Triple values = planeValues(header.colorMode, pixel[0], pixel[1], pixel[2]);
            // The planes lie side by side within each row: a row of plane 0 is followed by the
            // same row of plane 1. Stepping down a column therefore takes rowSize(), not the
            // width.
            for (int plane = 0; plane < header.numPlanes(); ++plane)
                samples[std::size_t(y) * header.rowSize() + std::size_t(plane * header.width + x)] =
                    std::int16_t(std::lround(values[std::size_t(plane)]));
        }
    return samples;
}

/// Lifts `size` samples that lie `stride` apart; low and high results stay interleaved.
void lift(std::int16_t* samples, std::size_t stride, int size,
          std::int16_t (*predict)(std::int16_t, std::int16_t)) {
    // Neighbours beyond either end are mirrored back inside, so the first and last samples need no
    // case of their own.
    const auto at = [=](int i) -> std::int16_t& { return samples[std::size_t(sqzMirror(i, size)) * stride]; };
    for (int i = 1; i < size; i += 2)
        at(i) = std::int16_t(at(i) - predict(at(i - 1), at(i + 1)));
    // Must follow the loop above: the even samples are updated from the odd ones' finished
    // differences, not from their original values.
    for (int i = 0; i < size; i += 2)
        at(i) = std::int16_t(at(i) + sqzUpdate(at(i - 1), at(i + 1)));
}

void forwardTransform(const SQZ_image_descriptor_t& header, std::int16_t* plane) {
    for (int stage = 0; stage < header.levels; ++stage) {
        const int width = sqzHalved(header.width, stage);
        const int height = sqzHalved(header.height, stage);
        // Columns are lifted in place, so the low rows of a stage stay at every second row of it.
        // Doubling the stride makes the next stage visit just those.
        const std::size_t stride = header.rowSize() << stage;
        for (std::size_t y = 0; y < std::size_t(height); ++y) {
            std::int16_t* const row = &plane[y * stride];
            Samples lifted(row, row + width);
            lift(lifted.data(), 1, width, sqzMeanUp);
            // Within a row the low results move to the front and the high ones behind them, so the
            // next stage finds its input in adjacent samples. Of 6 samples, 0, 2 and 4 go to
            // places 0 to 2, and 1, 3 and 5 to places 3 to 5.
            for (int x = 0; x < width; ++x)
                row[x / 2 + x % 2 * sqzHalved(width, 1)] = lifted[std::size_t(x)];
        }
        for (std::size_t x = 0; x < std::size_t(width); ++x)
            lift(&plane[x], stride, height, sqzMeanDown);
    }
}

class SubbandEncoder {
public:
    // Call once, before the first writeBitPlane. Gathers the subband in scan order and writes how
    // many bit planes its largest magnitude needs: 3 for a magnitude of 5, 0 when all coefficients
    // are zero. The 4 bits have room for 15 planes.
    void start(BitWriter& out, const Samples& coefficients, const SqzSubband& subband, SqzScan scan) {
        std::vector<SqzPosition> positions(subband.size());
        SQZ_scan(scan, subband.width, subband.height, positions.data());
        for (const auto [x, y] : positions) {
            insignificant_.push_back(coefficients[subband.origin + y * subband.rowStride + x]);
            planesLeft_ =
                std::max(planesLeft_, int(std::bit_width(unsigned(std::abs(insignificant_.back())))));
        }
        out.put(planesLeft_, 4);
    }

    void writeBitPlane(BitWriter& out) {
        if (planesLeft_ == 0)
            return;
        --planesLeft_;
        // Counted before the sorting pass, because a coefficient found in this plane has its top
        // bit there by definition and needs no refinement bit until the next one.
        const std::size_t numSettled = significant_.size();
        if (!insignificant_.empty())
            writeSortingPass(out);
        for (std::size_t i = 0; i < numSettled; ++i)
            out.put(std::abs(significant_[i]) >> planesLeft_, 1);
    }

private:
    // Writes the sign, then the bits of count below its leading 1, each after a 0, then a closing
    // 1. A count of 5, binary 101, becomes the sign, 00, 01 and 1; a count of 1 is just the sign
    // and 1.
    static void putJump(BitWriter& out, bool isNegative, unsigned count) {
        out.put(isNegative ? 1 : 0, 1);
        for (int bit = int(std::bit_width(count)) - 2; bit >= 0; --bit)
            out.put(count >> bit & 1, 2);
        out.put(1, 1);
    }

    // Each count is the distance from the previous find among the coefficients still insignificant
    // when the pass begins. With planesLeft_ at 2, the values 0, 0, -5, 2, 6 give a negative jump
    // of 3, a positive one of 2 and a closing one of 1; 0, 0 and 2 remain for the next plane.
    void writeSortingPass(BitWriter& out) {
        Samples remaining;
        unsigned count = 1;
        for (const std::int16_t value : insignificant_) {
            if (std::abs(value) >> planesLeft_ == 0) {
                remaining.push_back(value);
                ++count;
            } else {
                putJump(out, value < 0, count);
                significant_.push_back(value);
                count = 1;
            }
        }
        // A jump past the end closes the pass.
        putJump(out, false, count);
        insignificant_ = std::move(remaining);
    }

    Samples insignificant_;
    // In the order of discovery, not of the scan; refinement bits follow this order.
    Samples significant_;
    int planesLeft_ = 0;
};

// The fields add up to 48 bits, so the coefficient data starts on a byte boundary after 6 bytes.
// Sides and levels are stored less one, which lets 3 bits hold 1 to 8 levels.
void writeHeader(BitWriter& out, const SQZ_image_descriptor_t& header) {
    out.put(sqzSignature, 8);
    out.put(header.width - 1, 16);
    out.put(header.height - 1, 16);
    out.put(int(header.colorMode), 2);
    out.put(header.levels - 1, 3);
    out.put(int(header.scan), 2);
    out.put(header.subsampling ? 1 : 0, 1);
}

} // namespace

ByteVector encodeSQZ(const Image& image, SqzOptions options) {
    constexpr std::size_t shortestStream = 7;
    if (!image.isValid() || std::min(image.width(), image.height()) < sqzMinSide ||
        std::max(image.width(), image.height()) > sqzMaxSide || options.byteBudget < shortestStream)
        return {};
    const SQZ_image_descriptor_t header = {
        .colorMode = options.colorMode,
        .scan = options.scan,
        .width = image.width(),
        .height = image.height(),
        .levels = std::clamp(options.levels, 1, sqzLevelLimit(image.width(), image.height())),
        .subsampling = options.subsampling,
    };
    Samples coefficients = samplesOf(image, header);
    for (int plane = 0; plane < header.numPlanes(); ++plane)
        forwardTransform(header, coefficients.data() + plane * header.width);

    BitWriter out;
    writeHeader(out, header);
    const SqzSchedule schedule(header);
    std::vector<SubbandEncoder> coders(schedule.subbands().size());
    schedule.run([&](std::size_t i, bool isFirstVisit) {
        const SqzSubband& subband = schedule.subbands()[i];
        if (isFirstVisit)
            coders[i].start(out, coefficients, subband, header.scan);
        coders[i].writeBitPlane(out);
        // A stream of exactly the budget's size goes on, since its last byte may still have free
        // bits. Whatever runs over is cut off below.
        return out.bytes().size() <= options.byteBudget;
    });
    ByteVector stream = out.bytes();
    stream.resize(std::min(stream.size(), options.byteBudget));
    return stream;
}

} // namespace encoders
