#pragma once

#include "tintra/image.h"

// Reads 8-bit Huffman JPEG (ITU-T T.81), sequential or progressive: grey, or three components (YCbCr, or RGB
// where the headers say so) with the first sampled once or twice as finely as the others in either direction.
namespace tintra {

enum class JpegStatus : int {
    ok = 0,
    tooManyHuffmanCodes = -256,
    badHuffmanSlot = -255,
    huffmanSegmentTooShort = -254,
    quantSegmentTooShort = -253,
    badQuantTableId = -252,
    badPrecision = -251,
    badHeight = -250,
    badWidth = -249,
    tooManyComponents = -248,
    badFrameLength = -247,
    badSegmentLength = -246,
    badRestartLength = -245,
    badScanHeader = -244,
    unknownScanComponent = -243,
    arithmeticCoding = -241,
    unexpectedMarker = -240,
    notJPEG = -239,
    unsupportedFrameType = -238,
    badQuantLength = -237,
    undefinedQuantTable = -235,
    undefinedHuffmanTable = -234,
    unsupportedComponentCount = -232,
    unsupportedSampling = -231,
    corruptData = -230,
    badRestartMarker = -229,
    tooManyBlocks = -228,
    badSpectralSelection = -227,
    badSuccessiveApproximation = -226,
    readFailed = -225,
    outOfMemory = -224,
};

/// Returns the number of bytes read, or -1; sets `eof` once the stream has no more.
using JpegReadCallback = int (*)(std::uint8_t* buffer, int size, bool& eof, void* userData);

/// The callback for a `Stream*`.
int stream_read_jpeg(std::uint8_t* buffer, int size, bool& eof, void* stream);

struct JpegInfo {
    int width = 0;
    int height = 0;
    int numComponents = 0;
    Density density;
};

/// Yields a picture row by row. The first failure stays, and frees all that the decoder holds.
class jpeg_decoder {
public:
    enum class Result : int { failed = -1, row = 0, done = 1 };

    /// Reads up to the frame header.
    jpeg_decoder(JpegReadCallback read, void* userData);
    ~jpeg_decoder();

    JpegStatus status() const { return status_; }
    /// The density is final only after the last row.
    const JpegInfo& info() const { return info_; }

    /// The next row from the top: grey bytes, or red, green, blue and 255. Valid until the next call.
    Result decode(Bytes& row);

private:
    class State;

    bool update();

    vanta::Owned<State> state_;
    JpegStatus status_ = JpegStatus::ok;
    JpegInfo info_;
    int nextRow_ = 0;
};

/// `requestedComponents` is 1, 3, 4, or -1 for as many as the file has. Nothing when the picture cannot be
/// read, and then `failure` says why (`ok` for arguments that are not allowed).
std::optional<DecodedImage> decompress_jpeg_image_from_stream(JpegReadCallback read, void* userData,
                                                              int requestedComponents, JpegStatus& failure);

/// The message of an `Image` that the decoder refused with `status`.
const char* describe(JpegStatus status);

} // namespace tintra
