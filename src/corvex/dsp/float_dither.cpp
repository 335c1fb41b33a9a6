#include "corvex/dsp/float_dither.h"

#include "corvex/dsp/float_dither_wide.h"
#include "vanta/core/fp_guard.h"
#include "vanta/math/cpu.h"

#include <algorithm>
#include <bit>

namespace corvex {
namespace {

using vanta::Double2;
using vanta::Float4;
using vanta::Int4;

/// The state `steps` steps on, worked out from its four bytes: as every step is linear in the bits, it is
/// the exclusive or of where each byte alone would lead.
struct Jump {
    std::array<std::array<std::uint32_t, 256>, 4> ofByte;

    constexpr explicit Jump(std::size_t steps) : ofByte() {
        // Each byte's value leads to the exclusive or of where its bits alone lead, which keeps the steps
        // taken here within what a compiler evaluates.
        std::array<std::uint32_t, 32> ofBit = {};
        for (std::size_t bit = 0; bit < ofBit.size(); ++bit) {
            std::uint32_t state = std::uint32_t(1) << bit;
            for (std::size_t step = 0; step < steps; ++step)
                state = dither::stepped(state);
            ofBit[bit] = state;
        }
        for (std::size_t byte = 0; byte < ofByte.size(); ++byte) {
            for (std::uint32_t value = 0; value < ofByte[byte].size(); ++value) {
                std::uint32_t image = 0;
                for (std::size_t bit = 0; bit < 8; ++bit)
                    image ^= (value >> bit & 1) != 0 ? ofBit[8 * byte + bit] : 0;
                ofByte[byte][value] = image;
            }
        }
    }

    std::uint32_t from(std::uint32_t state) const {
        return ofByte[0][state & 0xFF] ^ ofByte[1][state >> 8 & 0xFF] ^ ofByte[2][state >> 16 & 0xFF] ^
               ofByte[3][state >> 24];
    }
};

/// Where lanes 1, 2 and 3 start, a lane's length apart.
template <std::size_t laneFrames>
constexpr std::array<Jump, 3> laneStarts = {Jump(laneFrames), Jump(2 * laneFrames), Jump(3 * laneFrames)};

Int4 lanesFrom(std::uint32_t state, const std::array<Jump, 3>& starts) {
    const auto lane = [](std::uint32_t word) { return std::int32_t(word); };
    return {lane(state), lane(starts[0].from(state)), lane(starts[1].from(state)),
            lane(starts[2].from(state))};
}

/// One step of each lane, whose numbers then go to frame j x `laneFrames` + `step` of `chunk` for lane j,
/// each less noiseCentre.
[[gnu::always_inline]] inline void stepLanes(Int4& left, Int4& right, vanta::Stereo* chunk, std::size_t step,
                                             std::size_t laneFrames) {
    // A state's bits as the low word, under this high word, are the double 2^52 + state.
    constexpr std::int32_t highWordOf2To52 = 0x43300000;
    constexpr double offset = 0x1p52 + dither::noiseCentre;
    const Int4 highWords = highWordOf2To52;
    const auto centred = [](Int4 states) { return doubleOfBits(states) - offset; }; // exact

    left = dither::stepped(left);
    right = dither::stepped(right);
    const Int4 first = interleavedLow(left, right), second = interleavedHigh(left, right);
    chunk[step] = centred(interleavedLow(first, highWords));
    chunk[step + laneFrames] = centred(interleavedHigh(first, highWords));
    chunk[step + 2 * laneFrames] = centred(interleavedLow(second, highWords));
    chunk[step + 3 * laneFrames] = centred(interleavedHigh(second, highWords));
}

/// Two frames, with their centred random numbers, to left and right of the first frame and then the second.
/// Lane by lane, these are the results of `FloatDither::next`: its noise, ((state - noiseCentre) x noiseUnit)
/// x 2^(field - 64), is rounded once, and so equals (state - noiseCentre) x (noiseUnit x 2^(field - 64)),
/// where the second factor is noiseUnit with field - 64 added to its exponent.
[[gnu::always_inline]] inline Float4 ditherPair(Double2 first, Double2 second, Double2 firstCentred,
                                                Double2 secondCentred) {
    constexpr auto unitBits = std::bit_cast<std::uint64_t>(dither::noiseUnit);
    constexpr auto unitLowWord = std::int32_t(std::uint32_t(unitBits));
    constexpr auto unitHighWord = std::int32_t(unitBits >> 32);
    constexpr std::int32_t exponentBits = 0x7F800000;
    constexpr std::int32_t lowestField = 0x00800000;
    constexpr int fieldToHighWord = 3; // a double's exponent starts three bits lower in its high word
    constexpr std::int32_t scaledUnit = unitHighWord - (64 << 20);
    constexpr std::int32_t justBelowOne = scaledUnit + (126 << 20); // for what is not a normal number

    const Int4 field = Int4::bitsOf(joinHalves(toFloat(first), toFloat(second))) & exponentBits;
    // Field 255 wraps round to the most negative number, so that only fields 1 to 254 pass.
    const Int4 normal = field + lowestField > lowestField;
    const Int4 highWords =
        Int4(justBelowOne) + (((field >> fieldToHighWord) + (scaledUnit - justBelowOne)) & normal);
    const Int4 lowWords = unitLowWord;
    const Double2 firstUnit = doubleOfBits(interleavedLow(lowWords, highWords));
    const Double2 secondUnit = doubleOfBits(interleavedHigh(lowWords, highWords));
    return joinHalves(toFloat(first + firstCentred * firstUnit),
                      toFloat(second + secondCentred * secondUnit));
}

} // namespace

void StereoDither::allowWideRegisters(bool allowed) {
    static constexpr const auto& starts = laneStarts<laneFrames>;
    wide_ = allowed && vanta::hasWideRegisters();
    left_ = lanesFrom(dither::seed(0), starts);
    right_ = lanesFrom(dither::seed(1), starts);
    steps_ = 0;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        std::uint32_t state = dither::seed(unsigned(channel));
        for (std::size_t lane = 0; lane < wideLanes; ++lane) {
            wideLanes_[2 * lane + channel] = state;
            for (std::size_t step = 0; step < dither::wide::chunkLaneFrames; ++step)
                state = dither::stepped(state);
        }
    }
    takeChunk();
}

void StereoDither::startChunk() {
    static constexpr const auto& starts = laneStarts<laneFrames>;
    left_ = lanesFrom(std::uint32_t(left_[3]), starts);
    right_ = lanesFrom(std::uint32_t(right_[3]), starts);
    steps_ = 0;
}

void StereoDither::stepChunk() {
    stepLanes(left_, right_, chunks_[current_ ^ 1].data(), steps_, laneFrames);
    ++steps_;
}

void StereoDither::takeChunk() {
    if (wide_)
        return takeWideChunk();
    // In registers, the steps' chain does not pass through memory at each step.
    Int4 left = left_, right = right_;
    vanta::Stereo* const chunk = chunks_[current_ ^ 1].data();
    for (; steps_ < laneFrames; ++steps_)
        stepLanes(left, right, chunk, steps_, laneFrames);
    left_ = left;
    right_ = right;
    current_ ^= 1;
    used_ = 0;
    startChunk();
}

void StereoDither::nextBuffer(std::span<const vanta::Stereo> block, float* left, float* right) {
    if (wide_)
        return nextWideBuffer(block, left, right);
    for (std::size_t done = 0; done < block.size();) {
        const std::size_t count = std::min(block.size() - done, chunkFrames - used_);
        const vanta::Stereo* const noise = &chunks_[current_][used_];
        const vanta::Stereo* const samples = &block[done];
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            const Float4 frames01 = ditherPair(samples[i], samples[i + 1], noise[i], noise[i + 1]);
            const Float4 frames23 = ditherPair(samples[i + 2], samples[i + 3], noise[i + 2], noise[i + 3]);
            evenLanes(frames01, frames23).store(left + done + i);
            oddLanes(frames01, frames23).store(right + done + i);
            // One lane step for each group of four frames: a lane has as many steps as a chunk has groups.
            if (steps_ < laneFrames)
                stepChunk();
        }
        for (; i < count; ++i) {
            const Float4 frame = ditherPair(samples[i], samples[i], noise[i], noise[i]);
            left[done + i] = frame[0];
            right[done + i] = frame[1];
        }
        done += count;
        if ((used_ += count) == chunkFrames)
            takeChunk();
    }
}

void StereoDither::takeWideChunk() {
    // Each lane starts the next chunk a chunk on from where it starts this one.
    static constexpr Jump toNextStart(wideChunkFrames);
    dither::wide::makeChunk(wideLanes_.data(), wideChunk_.data(), toNextStart.ofByte[0].data());
    used_ = 0;
}

void StereoDither::nextWideBuffer(std::span<const vanta::Stereo> block, float* left, float* right) {
    const bool flushes = vanta::flushesToZeroRoundingToNearest();
    const auto single = [&](std::size_t frame, std::size_t position) {
        // Within four frames, the chunk holds the second and third in each other's place.
        const std::size_t slot =
            2 * ((position & ~std::size_t(3)) | (position & 1) << 1 | (position >> 1 & 1));
        left[frame] = FloatDither::withNoise(block[frame][0], double(wideChunk_[slot]) - dither::noiseCentre);
        right[frame] =
            FloatDither::withNoise(block[frame][1], double(wideChunk_[slot + 1]) - dither::noiseCentre);
    };
    for (std::size_t done = 0; done < block.size();) {
        const std::size_t count = std::min(block.size() - done, wideChunkFrames - used_);
        // Whole groups of four frames in registers, from the first that starts a group in the chunk.
        const std::size_t head = std::min(count, (4 - used_ % 4) % 4);
        for (std::size_t i = 0; i < head; ++i)
            single(done + i, used_ + i);
        const std::size_t grouped = (count - head) / 4 * 4;
        // Pointers, not elements: the head may have taken the whole count.
        dither::wide::round(reinterpret_cast<const double*>(block.data() + done + head),
                            wideChunk_.data() + 2 * (used_ + head), grouped, left + done + head,
                            right + done + head, dither::noiseUnit * 0x1p63, flushes);
        for (std::size_t i = head + grouped; i < count; ++i)
            single(done + i, used_ + i);
        done += count;
        if ((used_ += count) == wideChunkFrames)
            takeWideChunk();
    }
}

} // namespace corvex
