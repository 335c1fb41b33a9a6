#include "tintra/codecs/sqz_subbands.h"

#include <algorithm>
#include <bit>

namespace tintra {
namespace {

constexpr SqzPosition at(int x, int y) {
    return {std::uint16_t(x), std::uint16_t(y)};
}

void SQZ_scan_raster(int width, int height, SqzPosition* out) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *out++ = at(x, y);
}

/// Searches ever further on both sides of `preferred` for a side of a block that suits the snake.
template <class Suits>
int snakeBlockSide(int preferred, int stride, int limit, Suits suits) {
    int side = std::min(preferred, limit);
    for (int tries = 1; !suits(side); ++tries) {
        side += (tries % 2 == 1 ? tries : -tries) * stride;
        side = side < 0 || side > limit ? limit : std::max(side, 1);
    }
    return side;
}

/// An odd number of block columns and an odd number of rows in each block make the path continuous.
void SQZ_scan_snake(int width, int height, SqzPosition* out) {
    const auto numColumnsOf = [width](int side) { return (width + side - 1) / side; };
    const int blockWidth = snakeBlockSide(4, 1, width, [&](int side) { return numColumnsOf(side) % 2 == 1; });
    const int blockHeight = snakeBlockSide(
        15, 2, height, [height](int side) { return height % side == 0 || height % side % 2 == 1; });
    const int numColumns = numColumnsOf(blockWidth);

    for (int top = 0, blockRow = 0; top < height; top += blockHeight, ++blockRow) {
        const int numRows = std::min(blockHeight, height - top);
        for (int i = 0; i < numColumns; ++i) {
            const int column = blockRow % 2 == 0 ? i : numColumns - 1 - i;
            const int left = column * blockWidth;
            const int length = std::min(blockWidth, width - left);
            for (int row = 0; row < numRows; ++row) {
                const int y = top + (column % 2 == 0 ? row : numRows - 1 - row);
                const int direction = (row ^ blockRow) % 2 == 0 ? 1 : -1;
                const int start = direction > 0 ? left : left + length - 1;
                for (int n = 0; n < length; ++n)
                    *out++ = at(start + n * direction, y);
            }
        }
    }
}

/// Z-order squares as large as the shorter side, lined up along the longer one.
void SQZ_scan_morton(int width, int height, SqzPosition* out) {
    const auto side = std::bit_ceil(std::uint32_t(std::min(width, height)));
    for (int offset = 0; offset < std::max(width, height); offset += int(side))
        for (std::uint32_t k = 0; k < side * side; ++k) {
            const int x = sqzEvenBits(k) + (width > height ? offset : 0);
            const int y = sqzEvenBits(k >> 1) + (width > height ? 0 : offset);
            if (x < width && y < height)
                *out++ = at(x, y);
        }
}

/// A point, or a vector along one axis.
struct Offset {
    int x;
    int y;

    Offset operator+(Offset other) const { return {x + other.x, y + other.y}; }
    Offset operator-(Offset other) const { return {x - other.x, y - other.y}; }
    Offset operator-() const { return {-x, -y}; }
    int length() const { return std::abs(x + y); }
    Offset unit() const { return {std::clamp(x, -1, 1), std::clamp(y, -1, 1)}; }
    Offset half() const { return {x / 2, y / 2}; }
    /// Even lengths spare the curve diagonal steps.
    Offset evenHalf() const { return half().length() % 2 == 1 && length() > 2 ? half() + unit() : half(); }
};

/// Fills the rectangle that `a` and `b` span from `start`, ending at the far end of `a`.
SqzPosition* hilbert(Offset start, Offset a, Offset b, SqzPosition* out) {
    if (a.length() == 1 || b.length() == 1) {
        const Offset line = b.length() == 1 ? a : b;
        for (int i = 0; i < line.length(); ++i, start = start + line.unit())
            *out++ = at(start.x, start.y);
        return out;
    }
    if (2 * a.length() > 3 * b.length()) {
        const Offset a2 = a.evenHalf();
        return hilbert(start + a2, a - a2, b, hilbert(start, a2, b, out));
    }
    const Offset a2 = a.half();
    const Offset b2 = b.evenHalf();
    out = hilbert(start, b2, a2, out);
    out = hilbert(start + b2, a, b - b2, out);
    return hilbert(start + (a - a.unit()) + (b2 - b.unit()), -b2, -(a - a2), out);
}

void SQZ_scan_hilbert(int width, int height, SqzPosition* out) {
    const Offset across = {width, 0};
    const Offset down = {0, height};
    hilbert({0, 0}, width >= height ? across : down, width >= height ? down : across, out);
}

} // namespace

void SQZ_scan(SqzScan scan, int width, int height, SqzPosition* positions) {
    constexpr std::array scans = {SQZ_scan_raster, SQZ_scan_snake, SQZ_scan_morton, SQZ_scan_hilbert};
    scans[std::size_t(scan)](width, height, positions);
}

} // namespace tintra
