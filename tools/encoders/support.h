#pragma once

#include "tools/encoders/encoders.h"

namespace encoders {

/// The pixels of `image` as `type`, with adjacent rows. May be a view on `image`; not valid when that is not.
tintra::Image converted(const tintra::Image& image, tintra::PixelType type);

/// Appends bits, most significant first; an unfinished last byte ends in zeros.
class BitWriter {
public:
    /// The low `length` bits of `value`.
    void put(std::int64_t value, int length) {
        while (length-- > 0) {
            if (numBits_ % 8 == 0)
                bytes_.push_back(0);
            bytes_.back() |= std::uint8_t((value >> length & 1) << (7 - numBits_++ % 8));
        }
    }

    void fillByteWithOnes() { put(-1, int(-numBits_ % 8)); }

    const ByteVector& bytes() const { return bytes_; }

private:
    ByteVector bytes_;
    std::size_t numBits_ = 0;
};

} // namespace encoders
