#pragma once

#include "corvex/dsp/float_dither_step.h"
#include "corvex/dsp/float_dither_wide.h"
#include "vanta/dsp/stereo.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace corvex {
namespace dither {

/// Channel `channel`'s sequence starts from this state.
constexpr std::uint32_t seed(unsigned channel) {
    // MurmurHash3's finaliser, which maps only zero to zero: the one state that xorshift cannot leave.
    constexpr std::uint32_t fallbackSeed = 0x5EED;
    std::uint32_t x = channel + 0xCAFEBEEF;
    x = (x ^ x >> 16) * 0x85EBCA6B;
    x = (x ^ x >> 13) * 0xC2B2AE35;
    x ^= x >> 16;
    return x != 0 ? x : fallbackSeed;
}

} // namespace dither

/// Rounds one channel to single precision, after adding uniform noise of just under one last place.
class FloatDither {
public:
    /// Each channel has its own sequence, which restarts here.
    void initialize(unsigned channel) { state_ = dither::seed(channel); }

    float next(double sample) {
        state_ = dither::stepped(state_);
        return withNoise(sample, double(state_) - dither::noiseCentre);
    }

    /// `sample` with the noise of a state that lies `centred` from noiseCentre.
    static float withNoise(double sample, double centred) {
        return float(sample + centred * dither::noiseUnit * scaleFor(float(sample)));
    }

private:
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

    std::uint32_t state_ = dither::seed(0);
};

/// Both channels of `FloatDither`, channel 0 left and 1 right, with the very same results, a block at a time.
/// The random numbers are made a chunk ahead, in lanes that each start a stretch of the chunk further on,
/// which makes each lane's chain of dependent steps that much shorter than one channel's chain would be. In
/// SSE2 registers, four lanes of each channel make the next chunk a step at a time while this one is used, so
/// that their chain hides behind the dither's work. In AVX registers, sixteen lanes of each, side by side
/// with the other channel's in four registers, make a chunk four times as long at once when the last runs
/// out, as the bare states, which the rounding converts.
class StereoDither {
public:
    StereoDither() { initialize(); }
    /// Both sequences restart, in wide registers where the processor has them.
    void initialize() { allowWideRegisters(true); }
    /// Where the processor has them, wide registers round the frames unless forbidden here. Both sequences
    /// restart.
    void allowWideRegisters(bool allowed);

    /// Any number of frames; `left` and `right` have room for as many.
    void nextBuffer(std::span<const vanta::Stereo> block, float* left, float* right);

private:
    static constexpr std::size_t chunkFrames = 64;
    static constexpr std::size_t laneFrames = chunkFrames / 4;
    using Chunk = std::array<vanta::Stereo, chunkFrames>;
    static constexpr std::size_t wideLanes = dither::wide::chunkLanes;
    static constexpr std::size_t wideChunkFrames = wideLanes * dither::wide::chunkLaneFrames;

    /// Starts the next chunk from where the one just made ends.
    void startChunk();
    /// One step of each lane of the next chunk, of `laneFrames`.
    void stepChunk();
    /// Finishes the next chunk, which is then the one in use.
    void takeChunk();
    /// Makes the next chunk in wide registers, and starts the one after.
    void takeWideChunk();
    void nextWideBuffer(std::span<const vanta::Stereo> block, float* left, float* right);

    /// Each frame's left and right state - noiseCentre: the chunk in use, and the next.
    std::array<Chunk, 2> chunks_ = {};
    /// In wide registers, in their place: each frame's left and right state, in `dither::wide::makeChunk`'s
    /// order, and the states that start the next chunk's lanes, left and right of each in turn.
    std::array<std::uint32_t, 2 * wideChunkFrames> wideChunk_ = {};
    std::array<std::uint32_t, 2 * wideLanes> wideLanes_ = {};
    std::size_t current_ = 0;
    std::size_t used_ = 0; ///< Frames of the chunk in use already given out; fewer than all.
    /// The next chunk's lanes, left and right, and how many steps they have taken.
    vanta::Int4 left_, right_;
    std::size_t steps_ = 0;
    bool wide_ = false;
};

} // namespace corvex
