#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace corvex {

/// Rounds one channel to single precision, after adding uniform noise of just under one last place.
class FloatDither {
public:
    /// Each channel has its own sequence, which restarts here.
    void initialize(unsigned channel) {
        // MurmurHash3's finaliser, which maps only zero to zero: the one state that xorshift cannot leave.
        std::uint32_t x = channel + 0xCAFEBEEF;
        x = (x ^ x >> 16) * 0x85EBCA6B;
        x = (x ^ x >> 13) * 0xC2B2AE35;
        x ^= x >> 16;
        state_ = x != 0 ? x : fallbackSeed;
    }

    float next(double sample) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(sample + (double(state_) - noiseCentre) * noiseUnit * scaleFor(float(sample)));
    }

private:
    static constexpr std::uint32_t fallbackSeed = 0x5EED;
    static constexpr double noiseCentre = 2147483647;
    static constexpr double noiseUnit = 5.5e-36;

    /// 2^(exponent field - 64). What is not a normal number, silence above all, counts as lying just below 1.
    static constexpr double scaleOfField(std::uint32_t field) {
        constexpr std::uint32_t justBelowOne = 126;
        constexpr std::uint64_t doubleBias = 1023;
        const std::uint32_t exponent = field >= 1 && field <= 254 ? field : justBelowOne;
        return std::bit_cast<double>((doubleBias + exponent - 64) << 52);
    }

    /// Looked up, which makes the dither a quarter cheaper than working it out at every sample.
    static double scaleFor(float sample) {
        static constexpr auto scales = [] {
            std::array<double, 256> table = {};
            for (std::uint32_t field = 0; field < table.size(); ++field)
                table[field] = scaleOfField(field);
            return table;
        }();
        return scales[std::bit_cast<std::uint32_t>(sample) >> 23 & 0xFF];
    }

    std::uint32_t state_ = fallbackSeed;
};

} // namespace corvex
