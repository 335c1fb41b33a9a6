#pragma once

#include "tintra/codecs/bit_reader.h"

#include <algorithm>
#include <array>

// The four sets of QOIX ops. Each has `read(predicted, pixel)`, which applies the next op to the current
// pixel and returns how many pixels that makes (0 for an op that changes only alpha), or one of the codes
// below.
namespace tintra::qoix {

constexpr int toTheLastPixel = INT32_MAX;
constexpr int endOfRow = -1;
constexpr int endOfImage = -2;
constexpr int invalidOp = -3;

/// One or three colour channels, whose arithmetic wraps.
template <int Depth, std::size_t NumColors>
struct Pixel {
    static constexpr int depth = Depth;
    static constexpr int maxSample = (1 << Depth) - 1;
    static constexpr std::size_t numColors = NumColors;
    using Colors = std::array<int, NumColors>;

    Colors colors{};
    int alpha = maxSample;

    void setGrey(int value) { colors.fill(value & maxSample); }

    /// Red and blue move with green, and then by their own differences.
    void setRelative(const Colors& predicted, int green, int red = 0, int blue = 0) {
        if constexpr (NumColors == 1)
            setGrey(predicted[0] + green);
        else
            colors = {(predicted[0] + green + red) & maxSample, (predicted[1] + green) & maxSample,
                      (predicted[2] + green + blue) & maxSample};
    }

    int addAlpha(int difference) {
        alpha = (alpha + difference) & maxSample;
        return 0;
    }
};

/// 8-bit colour, in whole bytes.
class ByteOps {
public:
    using Pixel = qoix::Pixel<8, 3>;

    /// The stream closes with four bytes of padding, which is as much as an op can have after its first byte.
    static constexpr std::size_t padding = 4;

    explicit ByteOps(Bytes ops) : next_(ops.data()), end_(ops.data() + ops.size() - padding) {}

    int read(const Pixel::Colors& predicted, Pixel& pixel) {
        if (next_ >= end_)
            return toTheLastPixel;
        const int op = byte();
        if (op < 0x80) {
            const int bias = op < 0x40 ? 1 : 2;
            pixel.setRelative(predicted, (op >> 4) - 4, (op >> 2 & 3) - bias, (op & 3) - bias);
        } else if (op < 0xC0) {
            const auto [red, green, blue, alpha] = recent_[std::size_t(op & 63)];
            pixel = {{red, green, blue}, alpha};
            return 1;
        } else if (op < 0xE0) {
            const int others = byte();
            pixel.setRelative(predicted, (op & 31) - 16, (others >> 4) - 8, (others & 15) - 8);
        } else if (op < 0xE8) {
            const int high = (op & 7) << 16 | byte() << 8;
            const int fields = high | byte();
            pixel.setRelative(predicted, (fields >> 12) - 64, (fields >> 6 & 63) - 32, (fields & 63) - 32);
        } else if (op < 0xF0) {
            return pixel.addAlpha((op & 7) - 4);
        } else if (op < 0xF8) {
            return (op & 7) + 1;
        } else if (op < 0xFC) {
            return ((op & 3) << 8 | byte()) + 1;
        } else if (op == 0xFC) {
            pixel.setGrey(byte());
        } else if (op < 0xFF) {
            pixel.colors = {byte(), byte(), byte()};
            pixel.alpha = op == 0xFE ? byte() : pixel.alpha;
        } else {
            return endOfRow;
        }
        recent_[numStored_++ % recent_.size()] = {std::uint8_t(pixel.colors[0]),
                                                  std::uint8_t(pixel.colors[1]),
                                                  std::uint8_t(pixel.colors[2]), std::uint8_t(pixel.alpha)};
        return 1;
    }

private:
    int byte() { return *next_++; }

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    std::array<std::array<std::uint8_t, 4>, 64> recent_{}; ///< A ring, not a hash table.
    std::size_t numStored_ = 0;
};

/// The bits of one op, taken from the front.
class OpBits {
public:
    explicit OpBits(std::uint64_t bits) : bits_(bits) {}

    int numTaken() const { return numTaken_; }

    /// Takes the prefix when the op starts with it.
    bool match(std::uint64_t prefix, int length) {
        if (bits_ >> (64 - length) != prefix)
            return false;
        drop(length);
        return true;
    }
    int take(int length) { return int(drop(length) >> (64 - length)); }
    int takeSigned(int length) { return int(std::int64_t(drop(length)) >> (64 - length)); }

    /// The run length of the 10-bit formats.
    int takeRun() { return match(0b111, 3) ? take(8) + 8 : take(3) + 1; }

private:
    std::uint64_t drop(int length) {
        const std::uint64_t before = bits_;
        bits_ <<= length;
        numTaken_ += length;
        return before;
    }

    std::uint64_t bits_;
    int numTaken_ = 0;
};

/// Reads ops that are strings of bits; one that the stream cuts short has no effect.
template <class Syntax>
class BitOps {
public:
    using Pixel = typename Syntax::Pixel;

    explicit BitOps(Bytes ops) : reader_(ops) {}

    int read(const typename Pixel::Colors& predicted, Pixel& pixel) {
        OpBits op(reader_.peek());
        Pixel changed = pixel;
        const int result = Syntax::apply(op, predicted, changed);
        reader_.skip(op.numTaken());
        if (reader_.bitsLeft() < 0)
            return toTheLastPixel;
        pixel = changed;
        return result;
    }

private:
    BitReader reader_;
};

/// 8-bit grey.
struct PlaneSyntax {
    using Pixel = qoix::Pixel<8, 1>;

    static int apply(OpBits& op, const Pixel::Colors& predicted, Pixel& pixel) {
        if (op.match(0b0, 1)) {
            pixel.setRelative(predicted, op.take(3) - 4);
        } else if (op.match(0b100, 3)) {
            pixel.setRelative(predicted, op.take(5) - 16);
        } else if (op.match(0b1010, 4)) {
            pixel.setGrey(op.take(8));
        } else if (op.match(0b1011'0000, 8)) {
            pixel = {{op.take(8)}, op.take(8)};
        } else if (op.match(0b1011, 4)) {
            return pixel.addAlpha(op.take(4) - 8);
        } else if (op.match(0b1111, 4)) {
            const int length = op.take(8);
            return length == 255 ? toTheLastPixel : length + 4;
        } else {
            return (op.take(4) & 3) + 1;
        }
        return 1;
    }
};

/// 10-bit grey, version 2.
struct Plane10Syntax {
    using Pixel = qoix::Pixel<10, 1>;

    static int apply(OpBits& op, const Pixel::Colors& predicted, Pixel& pixel) {
        if (op.match(0b0, 1))
            pixel.setRelative(predicted, op.takeSigned(3));
        else if (op.match(0b10, 2))
            pixel.setRelative(predicted, op.takeSigned(6));
        else if (op.match(0b110, 3))
            return op.takeRun();
        else if (op.match(0b1110, 4))
            pixel.setRelative(predicted, op.takeSigned(10));
        else if (op.match(0b11110, 5))
            pixel.setRelative(predicted, op.takeSigned(7));
        else if (op.match(0b111110, 6))
            return pixel.addAlpha(op.takeSigned(6));
        else if (op.match(0xFE, 8))
            pixel = {{op.take(10)}, op.take(10)};
        else
            return op.take(8) == 0xFF ? endOfImage : invalidOp;
        return 1;
    }
};

/// 10-bit colour; a grey image has the same ops without the red and blue fields.
template <std::size_t NumColors>
struct Color10Syntax {
    using Pixel = qoix::Pixel<10, NumColors>;

    static int apply(OpBits& op, const typename Pixel::Colors& predicted, Pixel& pixel) {
        const auto difference = [&](int greenLength) {
            const int green = op.takeSigned(greenLength);
            const int red = NumColors == 3 ? op.takeSigned(greenLength - 1) : 0;
            const int blue = NumColors == 3 ? op.takeSigned(greenLength - 1) : 0;
            pixel.setRelative(predicted, green, red, blue);
        };
        if (op.match(0b0, 1)) {
            difference(5);
        } else if (op.match(0b10, 2)) {
            difference(4);
        } else if (op.match(0b110, 3)) {
            difference(7);
        } else if (op.match(0b11100, 5)) {
            difference(9);
        } else if (op.match(0b11101, 5)) {
            return pixel.addAlpha(op.takeSigned(5));
        } else if (op.match(0b11110, 5)) {
            return op.takeRun();
        } else if (op.match(0b111110, 6)) {
            return pixel.addAlpha(op.takeSigned(8));
        } else if (op.match(0xFC, 8)) {
            pixel.setGrey(op.take(10));
        } else if (op.match(0xFF, 8)) {
            return endOfImage;
        } else {
            const bool hasAlpha = op.take(8) == 0xFE;
            for (int& color : pixel.colors)
                color = op.take(10);
            pixel.alpha = hasAlpha ? op.take(10) : pixel.alpha;
        }
        return 1;
    }
};

} // namespace tintra::qoix
