#pragma once

#include "tintra/io_stream.h"

// SQZ is a lossy wavelet format. Its subbands are sent bit plane by bit plane, coarse ones first, so a stream
// may be cut anywhere after its header and still gives the whole picture.
namespace tintra {

enum class SqzColorMode : std::uint32_t { grey, ycocg, oklab, logL1 };
enum class SqzScan : std::uint32_t { raster, snake, morton, hilbert };

enum class SqzStatus : int {
    ok = 0,
    outOfMemory = -1,
    invalidParameter = -2, ///< Includes a header that is cut short or has the wrong signature.
    bufferTooSmall = -3,
    corrupted = -4, ///< A header value is out of range.
};

constexpr int sqzMinSide = 8;
constexpr int sqzMaxSide = 65535;
constexpr int sqzMaxLevels = 8;

constexpr int SQZ_number_of_planes(SqzColorMode mode) {
    return mode == SqzColorMode::grey ? 1 : 3;
}

struct SQZ_image_descriptor_t {
    SqzColorMode colorMode = SqzColorMode::grey;
    SqzScan scan = SqzScan::raster;
    int width = 0;
    int height = 0;
    int levels = 0;
    /// The chroma planes start one step of the schedule later.
    bool subsampling = false;

    int numPlanes() const { return SQZ_number_of_planes(colorMode); }
    /// Bytes in a row of pixels. Coefficients have as many to a row: that of each plane, side by side.
    std::size_t rowSize() const { return std::size_t(width) * std::size_t(numPlanes()); }
    std::size_t size() const { return rowSize() * std::size_t(height); }
};

/// The most wavelet levels that a picture of this size may have.
int sqzLevelLimit(int width, int height);

/// Decodes to 8-bit grey or RGB rows, `stride` bytes apart. `size` is the room at `output`; when that is too
/// little it receives what adjacent rows need. `descriptor`, if given, is filled once the header proves
/// valid.
SqzStatus SQZ_decode(Bytes stream, std::uint8_t* output, std::size_t stride, std::size_t& size,
                     SQZ_image_descriptor_t* descriptor);

} // namespace tintra
