#pragma once

#include "tintra/codecs/qoi.h"

// QOIX is lossless: a header, an optional LZ4 wrapper, and ops that code each pixel against a prediction from
// its neighbours. Depth, channel count and version select one of four sets of ops.
namespace tintra {

constexpr std::size_t qoixHeaderSize = 25;
constexpr int qoixPremultiplied = 2; ///< The colour space that says so; 0 and 1 have straight alpha.
constexpr int qoixUncompressed = 0;
constexpr int qoixLZ4 = 1;

/// The header. All fields are big-endian; the five small ones take a byte each.
struct qoi_desc {
    QoiSize size;
    int version;
    int channels;
    int bitDepth;
    int colorSpace;
    int compression;
    Density density;
};

/// Nothing when a field is outside what any of the decoders takes.
std::optional<qoi_desc> readQoixHeader(Bytes file);

/// Removes the LZ4 wrapper, if any, and calls the decoder that the header selects.
std::optional<DecodedImage> qoix_lz4_decode(Bytes file);

// The decoders take uncompressed files. `wantedChannels` is one of the counts that the decoder reads, or 0
// for the file's. Pixels that a stream leaves out are zero; 10-bit samples come out stretched to 16 bits.

/// 8 bits, 1 or 2 channels.
std::optional<DecodedImage> qoiplane_decode(Bytes file, int wantedChannels);
/// 8 bits, 3 or 4 channels.
std::optional<DecodedImage> qoix_decode(Bytes file, int wantedChannels);
/// 10 bits, 1 or 2 channels, version 2.
std::optional<DecodedImage> qoiplane10_decode(Bytes file, int wantedChannels);
/// 10 bits, 1 to 4 channels.
std::optional<DecodedImage> qoi10b_decode(Bytes file, int wantedChannels);

} // namespace tintra
