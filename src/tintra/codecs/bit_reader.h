#pragma once

#include "tintra/io_stream.h"

#include <cstring>

namespace tintra {

/// Reads bytes as a string of bits, most significant first. Past the end it yields zeros, and `bitsLeft` goes
/// negative: a caller may read a whole code, and only then ask whether it was all there.
class BitReader {
public:
    static constexpr int maxPeek = 57;

    explicit BitReader(Bytes bytes) : bytes_(bytes) {}

    std::int64_t bitsLeft() const { return std::int64_t(bytes_.size() * 8) - std::int64_t(position_); }

    /// The next `maxPeek` bits or more, from the top of the word down.
    std::uint64_t peek() const {
        const std::size_t first = position_ / 8;
        std::uint64_t word = 0;
        if (first + sizeof word <= bytes_.size()) [[likely]]
            std::memcpy(&word, &bytes_[first], sizeof word);
        else
            for (std::size_t i = bytes_.size(); i > first; --i)
                word = word << 8 | bytes_[i - 1];
        return __builtin_bswap64(word) << (position_ % 8);
    }

    void skip(int count) { position_ += std::size_t(count); }

    /// 1 to 31 bits.
    int read(int count) {
        const auto value = int(peek() >> (64 - count));
        skip(count);
        return value;
    }

private:
    Bytes bytes_;
    std::size_t position_ = 0;
};

} // namespace tintra
