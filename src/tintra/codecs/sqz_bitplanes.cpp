#include "tintra/codecs/sqz_bitplanes.h"

#include <algorithm>
#include <bit>

namespace tintra {
namespace {

constexpr std::size_t wordBits = 64;

/// Where and with which sign the next coefficient turns significant.
struct Jump {
    std::uint16_t sign;
    std::uint64_t count; ///< 1 is the entry at the cursor; 0 when the data ended without saying.
};

/// A sign, then the bits of the count below its leading 1, each after a 0; a 1 closes the count.
Jump readJump(BitReader& reader) {
    constexpr std::uint64_t beyondAnySubband = std::uint64_t(1) << 40;
    Jump jump = {std::uint16_t(reader.read(1)), 1};
    while (reader.bitsLeft() > 0 && reader.read(1) == 0) {
        if (reader.bitsLeft() == 0)
            return {jump.sign, 0};
        jump.count = std::min(2 * jump.count + std::uint64_t(reader.read(1)), beyondAnySubband);
    }
    return jump;
}

/// The same without a branch for each bit, wherever the whole code lies in the next 32 bits.
Jump readJumpQuickly(BitReader& reader) {
    const auto bits = std::uint32_t(reader.peek() >> 32);
    const std::uint32_t closingBits = bits & 0x55555555;
    if (closingBits == 0 || reader.bitsLeft() < 32) [[unlikely]]
        return readJump(reader);
    const int length = std::countl_zero(closingBits) + 1;
    reader.skip(length);
    const std::uint32_t leadingOne = std::uint32_t(1) << (length - 2);
    const std::uint32_t pairs = bits >> (32 - length) >> 1 & (leadingOne - 1);
    return {std::uint16_t(bits >> 31), std::uint64_t(sqzEvenBits(leadingOne | pairs))};
}

/// The number of set bits in each byte and all bytes below it.
constexpr std::uint64_t runningCounts(std::uint64_t word) {
    word -= word >> 1 & 0x5555555555555555;
    word = (word & 0x3333333333333333) + (word >> 2 & 0x3333333333333333);
    return ((word + (word >> 4)) & 0x0F0F0F0F0F0F0F0F) * 0x0101010101010101;
}

/// For each byte, the places of its set bits.
constexpr auto setBitsOfByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        for (unsigned rest = byte, n = 0; rest != 0; rest &= rest - 1)
            table[byte][n++] = std::uint8_t(std::countr_zero(rest));
    return table;
}();

/// The place of the set bit that has `n` set bits below it.
int selectBit(std::uint64_t word, std::uint64_t counts, std::uint64_t n) {
    constexpr std::uint64_t eachByte = 0x0101010101010101;
    // A byte keeps its top bit through the subtraction when its running count is above n.
    const std::uint64_t bytesAbove = ((counts | eachByte << 7) - (n + 1) * eachByte) & eachByte << 7;
    const int shift = std::countr_zero(bytesAbove) - 7;
    return shift + setBitsOfByte[word >> shift & 0xFF][n - (counts << 8 >> shift & 0xFF)];
}

} // namespace

bool SqzSubbandDecoder::SQZ_decode_init_subband(BitReader& reader, std::size_t size) {
    bitPlane_ = reader.read(4);
    if (bitPlane_ == 0 || reader.bitsLeft() <= 0)
        return true;

    // A significant coefficient costs two bits or more, except at the very end of the data.
    const std::size_t mostSignificant = std::min(size, std::size_t(reader.bitsLeft()) / 2 + 1);
    size_ = size;
    insignificant_ = allocateBlock<std::uint64_t>(size / wordBits + 1);
    ranks_ = allocateBlock<std::uint32_t>(mostSignificant);
    values_ = allocateBlock<std::uint16_t>(mostSignificant);
    if (!insignificant_ || !ranks_ || !values_)
        return false;
    *std::fill_n(insignificant_.get(), size / wordBits, ~std::uint64_t(0)) =
        (std::uint64_t(1) << size % wordBits) - 1;
    return true;
}

void SqzSubbandDecoder::SQZ_decode_bitplane(BitReader& reader) {
    if (bitPlane_ == 0 || reader.bitsLeft() <= 0)
        return;
    if (numFound_ < size_)
        SQZ_decode_sorting_pass(reader);
    refine(reader);
    if (reader.bitsLeft() > 0) {
        numSettled_ = numFound_;
        --bitPlane_;
    }
}

void SqzSubbandDecoder::SQZ_decode_sorting_pass(BitReader& reader) {
    const std::size_t lastWord = size_ / wordBits;
    // The cursor: a word of the set as it was when the pass came to it, and how many of its bits are behind.
    std::size_t wordIndex = 0;
    std::uint64_t word = insignificant_[0];
    std::uint64_t counts = runningCounts(word);
    std::uint64_t numPassed = 0;

    while (reader.bitsLeft() > 0) {
        const Jump jump = readJumpQuickly(reader);
        if (jump.count == 0)
            return;
        numPassed += jump.count;
        while (numPassed > counts >> 56) {
            if (wordIndex == lastWord)
                return;
            numPassed -= counts >> 56;
            word = insignificant_[++wordIndex];
            counts = runningCounts(word);
        }
        const int bit = selectBit(word, counts, numPassed - 1);
        insignificant_[wordIndex] &= ~(std::uint64_t(1) << bit);
        ranks_[numFound_] = std::uint32_t(wordIndex * wordBits + std::size_t(bit));
        values_[numFound_++] = std::uint16_t(1 << bitPlane_ | jump.sign);
    }
}

void SqzSubbandDecoder::refine(BitReader& reader) {
    const std::size_t count = std::min(numSettled_, std::size_t(reader.bitsLeft()));
    for (std::size_t first = 0; first < count; first += BitReader::maxPeek) {
        const std::size_t end = std::min(first + BitReader::maxPeek, count);
        std::uint64_t bits = reader.peek();
        for (std::size_t i = first; i < end; ++i, bits <<= 1)
            values_[i] |= std::uint16_t(bits >> 63 << bitPlane_);
        reader.skip(int(end - first));
    }
}

void SqzSubbandDecoder::SQZ_decode_round_coefficients() {
    const auto missingBits = std::uint16_t(((1 << bitPlane_) - 1) & ~1);
    for (std::size_t i = 0; i < numSettled_; ++i)
        values_[i] |= missingBits;
}

void SqzSubbandDecoder::scatter(const SqzSubband& subband, const SqzPosition* scan,
                                std::int16_t* coefficients) const {
    std::int16_t* const origin = coefficients + subband.origin;
    for (std::size_t i = 0; i < numFound_; ++i) {
        const auto [x, y] = scan[ranks_[i]];
        const int sign = 1 - 2 * (values_[i] & 1);
        origin[y * subband.rowStride + x] = std::int16_t(sign * (values_[i] >> 1));
    }
}

} // namespace tintra
