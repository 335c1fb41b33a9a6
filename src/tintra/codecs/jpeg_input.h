#pragma once

#include "tintra/codecs/jpeg.h"

namespace tintra::jpeg {

/// The byte after an FF.
enum Marker : int {
    TEM = 0x01,
    SOF0 = 0xC0,
    SOF1 = 0xC1,
    SOF2 = 0xC2,
    DHT = 0xC4,
    JPG = 0xC8,
    SOF9 = 0xC9,
    DAC = 0xCC,
    SOF15 = 0xCF,
    RST0 = 0xD0,
    RST7 = 0xD7,
    SOI = 0xD8,
    EOI = 0xD9,
    SOS = 0xDA,
    DQT = 0xDB,
    DRI = 0xDD,
    APP0 = 0xE0,
    APP1 = 0xE1,
    APP14 = 0xEE,
};

/// The stream as bytes, markers and entropy-coded bits, and the first failure met in it. After its end come
/// EOI markers for ever, so no search for a marker can hang.
class Input {
public:
    Input(JpegReadCallback read, void* userData) : read_(read), userData_(userData) {}

    JpegStatus status() const { return status_; }
    bool isOk() const { return status_ == JpegStatus::ok; }
    /// Always false.
    bool fail(JpegStatus status);
    bool expect(bool condition, JpegStatus otherwise) { return condition || fail(otherwise); }

    std::uint8_t byte() { return next_ < end_ ? buffer_[next_++] : refill(); }

    /// Passes over leading junk up to and including SOI.
    bool findStartOfImage();
    /// Drops the bits in hand and passes over everything up to and including the next marker.
    int nextMarker();
    /// The same where marker RST0 + `index` must follow closely.
    bool passRestart(int index);

    /// The next 16 bits of entropy-coded data; at a marker that data goes on with ones.
    std::uint32_t peek16() {
        if (numBits_ < 16)
            fillBits();
        return std::uint32_t(bits_ >> (numBits_ - 16)) & 0xFFFF;
    }
    void skipBits(int count) { numBits_ -= count; }
    /// 0 to 16 bits.
    int readBits(int count) {
        const auto value = int(peek16() >> (16 - count));
        skipBits(count);
        return value;
    }

private:
    std::uint8_t refill();
    void fillBits();
    /// What follows an FF and any fill bytes; 0 when that FF was data.
    int codeAfterFF();

    JpegReadCallback read_;
    void* userData_;
    JpegStatus status_ = JpegStatus::ok;
    std::array<std::uint8_t, 8192> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool isAtEnd_ = false;
    std::uint64_t bits_ = 0;
    int numBits_ = 0;
    int pendingMarker_ = 0; ///< Read ahead of its turn.
};

/// A canonical Huffman code of up to 16 bits.
class HuffmanTable {
public:
    static constexpr std::size_t maxLength = 16;

    bool isDefined() const { return isDefined_; }
    /// `counts` holds the number of codes of each length. False when they do not all fit.
    bool build(Bytes counts, Bytes symbols);
    /// Fails the input, and gives 0, for bits that are no code.
    int decode(Input& input) const;

private:
    struct ShortCode {
        std::uint8_t length = 0; ///< 0 when the code is longer than eight bits.
        std::uint8_t symbol = 0;
    };

    bool isDefined_ = false;
    std::array<ShortCode, 256> byFirstByte_{};
    std::array<std::uint8_t, 256> symbols_{};
    /// By length: the code after the last one, and what to add to a code for its place in `symbols_`.
    std::array<int, maxLength + 1> endCode_{};
    std::array<int, maxLength + 1> symbolOffset_{};
};

} // namespace tintra::jpeg
