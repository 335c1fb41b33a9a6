#pragma once

#include <cstddef>
#include <cstdint>

namespace quorel {

/// Calls `compare(frame)` for groups of `lanes` frames from the first, each to be compared with the frames
/// after it, the last group overlapping the one before, so that every frame but the last is compared; returns
/// how many frames that is, or none in a block of no more than `lanes` frames. Each caller passes a lambda of
/// its own, so each file's copy is its own, compiled for that file's registers.
template <std::size_t lanes, class Compare>
std::size_t compareInGroups(std::size_t frames, Compare compare) {
    if (frames <= lanes)
        return 0;
    const std::size_t compared = frames - 1;
    for (std::size_t frame = 0; frame + lanes < compared; frame += lanes)
        compare(frame);
    compare(compared - lanes);
    return compared;
}

} // namespace quorel

namespace quorel::wide {

/// How each frame of a block compares with the next, a bit for each frame, the first in the lowest.
struct Neighbours {
    std::uint32_t sameWhole;
    std::uint32_t sameFraction;
    std::uint32_t zeroFraction;
};

/// The `Neighbours` of a block's frames, at most 32, but for the last, which has no next: eight frames at a
/// time in AVX registers for float read points, four for double ones; and the fractions of those frames in a
/// row. Returns how many frames it compared, which is none in a block too short to fill the registers. A
/// float read point is a whole in four bytes, then its fraction; a double one a whole in the low four of
/// eight bytes, then its fraction as a double. Call only where `vanta::hasWideRegisters()`.
std::size_t compareNeighbours(const void* points, std::size_t frames, float* fractions,
                              Neighbours& neighbours);
std::size_t compareNeighbours(const void* points, std::size_t frames, double* fractions,
                              Neighbours& neighbours);

} // namespace quorel::wide
