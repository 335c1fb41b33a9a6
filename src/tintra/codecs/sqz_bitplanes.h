#pragma once

#include "tintra/codecs/bit_reader.h"
#include "tintra/codecs/sqz_subbands.h"

namespace tintra {

/// Collects the bits of one subband. Most coefficients stay zero, so it knows them only by their rank in the
/// scan: a bit each while they are insignificant, a list entry from then on.
class SqzSubbandDecoder {
public:
    /// Reads the subband's highest bit plane. False when memory is exhausted.
    bool SQZ_decode_init_subband(BitReader& reader, std::size_t size);
    /// Reads the next bit plane, if there is one, for as long as the data lasts.
    void SQZ_decode_bitplane(BitReader& reader);
    /// Moves the magnitudes to the middle of what their missing bits leave open.
    void SQZ_decode_round_coefficients();

    bool isAllZero() const { return numFound_ == 0; }
    /// Stores the non-zero coefficients; `scan` holds the positions of the subband in the order of the scan.
    void scatter(const SqzSubband& subband, const SqzPosition* scan, std::int16_t* coefficients) const;

private:
    void SQZ_decode_sorting_pass(BitReader& reader);
    void refine(BitReader& reader);

    std::size_t size_ = 0;
    int bitPlane_ = 0;
    Block<std::uint64_t> insignificant_;
    /// The significant coefficients in the order found: their ranks, and their magnitudes above a sign bit.
    Block<std::uint32_t> ranks_;
    Block<std::uint16_t> values_;
    std::size_t numFound_ = 0;
    std::size_t numSettled_ = 0; ///< Those found before the current bit plane.
};

} // namespace tintra
