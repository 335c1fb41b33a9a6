#pragma once

#include <cstddef>
#include <cstdint>

// The stereo dither's chunks and rounding in AVX registers. Call them only where `vanta::hasWideRegisters()`.
namespace corvex::dither::wide {

/// A chunk in wide registers: of each channel, lanes of a stretch of frames each.
inline constexpr std::size_t chunkLanes = 16, chunkLaneFrames = 16;

/// Steps the lanes of each channel `chunkLaneFrames` times: lane j's states go to frames j x
/// `chunkLaneFrames` onwards of `chunk`, left and right in turn, each four frames in the order 0, 2, 1, 3, as
/// `round` takes them. `lanes` holds their states, left and right of lane 0 and then of each next lane, and
/// is left with where each starts the next chunk: each state taken on by `jump`, four tables of 256 words
/// whose exclusive or at each byte of a state, the first table's at the lowest, is the state so many steps
/// on. The jumps, which do not wait for the chunk, run between its steps.
void makeChunk(std::uint32_t* lanes, std::uint32_t* chunk, const std::uint32_t* jump);

/// `frames`, a multiple of four, of interleaved left and right `samples` with their `chunk` states, four
/// frames of `makeChunk`'s at a time, to `left` and `right`: the very bits of `FloatDither::next` for each.
/// `unitAtOne` is the noise unit at a float's exponent field 127, noiseUnit x 2^63. `flushesToZero` says that
/// the control register flushes tiny results to zero and rounds to nearest, as on the audio thread, which
/// spares the rounding a conversion each way.
void round(const double* samples, const std::uint32_t* chunk, std::size_t frames, float* left, float* right,
           double unitAtOne, bool flushesToZero);

} // namespace corvex::dither::wide
