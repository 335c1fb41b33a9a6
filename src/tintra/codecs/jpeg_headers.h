#pragma once

#include "tintra/codecs/jpeg_dct.h"
#include "tintra/codecs/jpeg_input.h"

namespace tintra::jpeg {

constexpr int maxSide = 16384;
constexpr std::size_t maxComponents = 4;
constexpr std::size_t numTableIds = 4;

using QuantTable = std::array<std::uint16_t, 64>; ///< In natural order.

struct FrameComponent {
    int id = 0;
    int blocksAcross = 1; ///< In one MCU.
    int blocksDown = 1;
    std::size_t quantTable = 0;
};

struct ScanComponent {
    std::size_t index = 0; ///< Among the components of the frame.
    std::size_t dcTable = 0;
    std::size_t acTable = 0;
};

struct ScanHeader {
    std::array<ScanComponent, maxComponents> list;
    std::size_t count = 0;
    /// The coefficients that the scan carries, in zig-zag order.
    int first = 0;
    int last = 63;
    /// The lowest bit sent before (0 for none), and the lowest bit of this scan.
    int previousBit = 0;
    int lowBit = 0;

    std::span<const ScanComponent> components() const { return {list.data(), count}; }
};

/// Everything that the segments of a file have said so far.
struct Headers {
    JpegInfo info;
    bool isProgressive = false;
    std::array<FrameComponent, maxComponents> components;
    std::array<std::optional<QuantTable>, numTableIds> quantTables;
    std::array<HuffmanTable, 2 * numTableIds> huffmanTables; ///< DC, then AC.
    int restartInterval = 0;                                 ///< In MCUs; 0 for none.
    ScanHeader scan;
    bool hasJFIF = false;
    /// As an Adobe segment states it: 0 for none, 1 for YCbCr.
    std::optional<int> adobeTransform;

    const HuffmanTable& dcTable(const ScanComponent& of) const { return huffmanTables[of.dcTable]; }
    const HuffmanTable& acTable(const ScanComponent& of) const {
        return huffmanTables[numTableIds + of.acTable];
    }
    /// Whether three components are red, green and blue as they stand, rather than YCbCr. A JFIF header
    /// means YCbCr; an Adobe segment says which; failing both, the components' ids may spell "RGB".
    bool hasRGBComponents() const;
};

/// Reads marker segments into `Headers`. What is wrong with them is recorded in the input.
class SegmentReader {
public:
    SegmentReader(Input& input, Headers& headers) : input_(input), headers_(headers) {}

    /// Up to and including the frame header, which must describe a supported layout.
    bool readFrame();
    /// Up to and including the next scan header, whose tables must exist. False at EOI too.
    bool readScan();
    /// What follows the last scan.
    bool readTrailer();

private:
    /// Reads tables and metadata, and returns the first marker that is neither.
    int readTables(bool allowsRestarts);
    Bytes readSegment(JpegStatus whenTooShort = JpegStatus::badSegmentLength);
    bool parseApp0(Bytes segment);
    /// Adobe's, which tells how the colours are coded.
    void parseApp14(Bytes segment);
    bool parseHuffmanTables(Bytes segment);
    bool parseQuantTables(Bytes segment);
    bool parseRestartInterval(Bytes segment);
    bool parseFrame(Bytes segment);
    bool parseScan(Bytes segment);
    bool checkLayout();
    bool checkProgression();
    bool checkTables();

    Input& input_;
    Headers& headers_;
    std::array<std::uint8_t, 0xFFFF> segment_{};
};

/// Whether the body of an APP0 segment is a JFIF header.
bool isJFIF(Bytes segment);
/// Takes the body of an APP0 segment and updates `density` when it states one. False when it is malformed.
bool parseJFIF(Bytes segment, Density& density);
/// The same for APP1. Cameras write damaged EXIF often enough that a segment that cannot be read is ignored.
void parseEXIF(Bytes segment, Density& density);

} // namespace tintra::jpeg
