/*
 * Reads the marker segments of a file into the shared headers and rejects what the decoder cannot
 * handle. The frame comes first, then scans one at a time, with the tables before each taken in on
 * the way. A scan is accepted only after its band, bit positions and tables have been checked,
 * because the entropy decoder relies on them. Every failure is recorded in the input, which also
 * ends the search for markers.
 */
#include "tintra/codecs/jpeg_headers.h"

#include <numeric>

namespace tintra::jpeg {

using vanta::ByteReader;
using enum JpegStatus;

namespace {

struct Nibbles {
    int high;
    int low;
};

Nibbles readNibbles(ByteReader& reader) {
    const int byte = reader.readByte();
    return {byte >> 4, byte & 15};
}

constexpr bool isRestart(int marker) {
    return marker >= RST0 && marker <= RST7;
}

// The range of frame markers has three codes inside it that do not start a frame, so they are
// excluded by name. Structural markers are returned to the caller unread; all others are dealt
// with in readTables().
constexpr bool isStructural(int marker) {
    const bool isFrame = marker >= SOF0 && marker <= SOF15 && marker != DHT && marker != JPG && marker != DAC;
    return isFrame || marker == SOI || marker == EOI || marker == SOS;
}

} // namespace

// The evidence is taken in order: a JFIF segment rules RGB out, then the Adobe transform decides
// if there is one, and the component letters count only without either.
bool Headers::hasRGBComponents() const {
    if (info.numComponents != 3 || hasJFIF)
        return false;
    if (adobeTransform)
        return *adobeTransform == 0;
    return components[0].id == 'R' && components[1].id == 'G' && components[2].id == 'B';
}

bool SegmentReader::readFrame() {
    if (!input_.findStartOfImage())
        return false;
    const int marker = readTables(false);
    // Baseline, extended and progressive Huffman frames are accepted. Any other structural marker
    // ends up here, including a scan that comes before a frame.
    if (marker != SOF0 && marker != SOF1 && marker != SOF2)
        return input_.fail(marker == SOF9 ? arithmeticCoding : unsupportedFrameType);
    headers_.isProgressive = marker == SOF2;
    return parseFrame(readSegment(badFrameLength)) && checkLayout();
}

bool SegmentReader::readScan() {
    const int marker = readTables(false);
    if (marker != SOS)
        return marker != EOI && input_.fail(unexpectedMarker);
    // The order matters: the checks use the header that parseScan() has just filled in.
    return parseScan(readSegment(badScanHeader)) && checkProgression() && checkTables() && input_.isOk();
}

// Tolerates restart markers left after the last scan. The segments found on the way are parsed as
// usual, so they can still change the density or cause a failure.
bool SegmentReader::readTrailer() {
    readTables(true);
    return input_.isOk();
}

int SegmentReader::readTables(bool allowsRestarts) {
    // Segments may come in any order and number before a structural marker. A later table replaces
    // an earlier one in the same place.
    while (input_.isOk()) {
        const int marker = input_.nextMarker();
        if (isStructural(marker))
            return marker;
        if (marker == DHT)
            parseHuffmanTables(readSegment(huffmanSegmentTooShort));
        else if (marker == DQT)
            parseQuantTables(readSegment(quantSegmentTooShort));
        else if (marker == DRI)
            parseRestartInterval(readSegment(badRestartLength));
        else if (marker == APP0)
            parseApp0(readSegment());
        else if (marker == APP1)
            parseEXIF(readSegment(), headers_.info.density);
        else if (marker == APP14)
            parseApp14(readSegment());
        else if (marker == DAC)
            input_.fail(arithmeticCoding);
        else if (marker == TEM || marker == JPG || (isRestart(marker) && !allowsRestarts))
            input_.fail(unexpectedMarker);
        else if (!isRestart(marker))
            readSegment();
    }
    // Reached only when the input has failed; the caller finds that in the status.
    return EOI;
}

Bytes SegmentReader::readSegment(JpegStatus whenTooShort) {
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    const int high = input_.byte();
    // The length counts its own two bytes: 16 means a body of 14, and 0 or 1 is impossible.
    const int bodySize = (high << 8 | input_.byte()) - 2;
    if (bodySize < 0) {
        input_.fail(whenTooShort);
        return {};
    }
    std::generate_n(segment_.begin(), bodySize, [this] { return input_.byte(); });
    // The result is a view of a buffer that the next segment overwrites, so parsers must copy what
    // they keep.
    return {segment_.data(), std::size_t(bodySize)};
}

bool SegmentReader::parseApp0(Bytes segment) {
    // Once a JFIF segment has been seen, later ones of another kind do not undo it.
    headers_.hasJFIF |= isJFIF(segment);
    return input_.expect(parseJFIF(segment, headers_.info.density), badSegmentLength);
}

void SegmentReader::parseApp14(Bytes segment) {
    constexpr std::string_view identifier = "Adobe";
    constexpr std::size_t transformAt = 11;
    // The size must exceed the index of the transform byte, so at least 12 bytes are needed.
    if (segment.size() > transformAt && vanta::asText(segment).starts_with(identifier))
        headers_.adobeTransform = segment[transformAt];
}

bool SegmentReader::parseHuffmanTables(Bytes segment) {
    // One segment may define several tables, one after another.
    for (ByteReader reader(segment); reader.remaining() > 0;) {
        const auto [tableClass, id] = readNibbles(reader);
        const Bytes counts = reader.take(HuffmanTable::maxLength);
        // The counts say how many codes there are of each length, so their sum is the number of
        // symbols that follow. Summing in std::size_t keeps the total from wrapping at 256.
        const std::size_t numCodes = std::accumulate(counts.begin(), counts.end(), std::size_t(0));
        if (numCodes > 255)
            return input_.fail(tooManyHuffmanCodes);
        const Bytes symbols = reader.take(numCodes);
        if (reader.failed())
            return input_.fail(huffmanSegmentTooShort);
        // AC tables follow the DC tables in one array: class 1 with id 0 takes the slot at
        // numTableIds.
        const std::size_t slot = std::size_t(id) + (tableClass % 2 == 1 ? numTableIds : 0);
        if (slot >= headers_.huffmanTables.size())
            return input_.fail(badHuffmanSlot);
        if (!headers_.huffmanTables[slot].build(counts, symbols))
            return input_.fail(corruptData);
    }
    return true;
}

bool SegmentReader::parseQuantTables(Bytes segment) {
    for (ByteReader reader(segment); reader.remaining() > 0;) {
        const auto [precision, id] = readNibbles(reader);
        if (std::size_t(id) >= numTableIds)
            return input_.fail(badQuantTableId);
        // Replaces any earlier table with this id. Components that have already begun a scan keep
        // their own copy.
        QuantTable& table = headers_.quantTables[std::size_t(id)].emplace();
        // The file lists entries in zigzag order, while the table is stored in natural order like
        // the blocks. Any precision but 0 means two bytes an entry.
        for (const std::size_t place : zigZag)
            table[place] = precision != 0 ? reader.readBE<std::uint16_t>() : reader.readByte();
        if (reader.failed())
            return input_.fail(badQuantLength);
    }
    return true;
}

bool SegmentReader::parseRestartInterval(Bytes segment) {
    headers_.restartInterval = ByteReader(segment).readBE<std::uint16_t>();
    return input_.expect(segment.size() == 2, badRestartLength);
}

bool SegmentReader::parseFrame(Bytes segment) {
    ByteReader reader(segment);
    JpegInfo& info = headers_.info;
    const int precision = reader.readByte();
    info.height = reader.readBE<std::uint16_t>();
    info.width = reader.readBE<std::uint16_t>();
    info.numComponents = reader.readByte();
    // Checked before the values, so that a short segment is reported as such and not as a bad
    // precision or height.
    if (reader.failed())
        return input_.fail(badFrameLength);
    if (precision != 8)
        return input_.fail(badPrecision);
    if (info.height < 1 || info.height > maxSide)
        return input_.fail(badHeight);
    if (info.width < 1 || info.width > maxSide)
        return input_.fail(badWidth);
    if (std::size_t(info.numComponents) > maxComponents)
        return input_.fail(tooManyComponents);
    // Each component takes an id, its sampling factors and a quantisation table: 9 bytes for three
    // components. The count was limited just above, so the entries fit the array.
    if (reader.remaining() != 3 * std::size_t(info.numComponents))
        return input_.fail(badFrameLength);

    for (FrameComponent& component : std::span(headers_.components).first(std::size_t(info.numComponents))) {
        const int id = reader.readByte();
        const auto [across, down] = readNibbles(reader);
        // The table number is stored unchecked, since the table may be defined later;
        // checkTables() tests it at each scan.
        component = {id, across, down, reader.readByte()};
    }
    return true;
}

bool SegmentReader::checkLayout() {
    const int numComponents = headers_.info.numComponents;
    if (numComponents != 1 && numComponents != 3)
        return input_.fail(unsupportedComponentCount);
    for (std::size_t i = 0; i < std::size_t(numComponents); ++i) {
        // Only the first of three components may be 2 blocks wide or high. The decoder depends on
        // this for the size of the MCU and for enlarging chroma.
        const int limit = i == 0 && numComponents == 3 ? 2 : 1;
        const auto [fewer, more] =
            std::minmax(headers_.components[i].blocksAcross, headers_.components[i].blocksDown);
        if (fewer < 1 || more > limit)
            return input_.fail(unsupportedSampling);
    }
    return input_.isOk();
}

bool SegmentReader::parseScan(Bytes segment) {
    ByteReader reader(segment);
    // Starting from a fresh header clears the count that the loop below builds up, and everything
    // left by the previous scan.
    ScanHeader& scan = headers_.scan = {};
    const std::size_t count = reader.readByte();
    // After the count come two bytes per component and three for the band and bits, so a scan of
    // three has 9 more.
    if (count < 1 || count > maxComponents || reader.remaining() != 2 * count + 3)
        return input_.fail(badScanHeader);

    const auto frame = std::span(headers_.components).first(std::size_t(headers_.info.numComponents));
    while (scan.count < count) {
        const auto component = std::ranges::find(frame, int(reader.readByte()), &FrameComponent::id);
        if (component == frame.end())
            return input_.fail(unknownScanComponent);
        const auto [dcTable, acTable] = readNibbles(reader);
        // Stores the place in the frame rather than the id, so that it can index the planes and DC
        // predictions directly.
        scan.list[scan.count++] = {std::size_t(component - frame.begin()), std::size_t(dcTable),
                                   std::size_t(acTable)};
    }
    // The three bytes are ignored for sequential scans, which keep the defaults of the header.
    if (headers_.isProgressive) {
        scan.first = reader.readByte();
        scan.last = reader.readByte();
        const auto [previousBit, lowBit] = readNibbles(reader);
        scan.previousBit = previousBit;
        scan.lowBit = lowBit;
    }
    return true;
}

bool SegmentReader::checkProgression() {
    const ScanHeader& scan = headers_.scan;
    if (!headers_.isProgressive)
        return true;
    // A band is either DC alone or AC coefficients of a single component. The limit of 63 keeps
    // every position inside the zigzag table.
    if (scan.last < scan.first || scan.last > 63 || (scan.first == 0 ? scan.last != 0 : scan.count != 1))
        return input_.fail(badSpectralSelection);
    // A refinement adds exactly one bit: after a first pass down to bit 1, the next goes from 1 to
    // 0.
    return input_.expect(scan.previousBit == 0 || scan.previousBit == scan.lowBit + 1,
                         badSuccessiveApproximation);
}

bool SegmentReader::checkTables() {
    const ScanHeader& scan = headers_.scan;
    for (const ScanComponent& component : scan.components()) {
        const std::size_t quantTable = headers_.components[component.index].quantTable;
        // The range is tested before the lookup, as the number comes straight from the file.
        if (quantTable >= numTableIds || !headers_.quantTables[quantTable])
            return input_.fail(undefinedQuantTable);
        const bool hasDC = component.dcTable < numTableIds && headers_.dcTable(component).isDefined();
        const bool hasAC = component.acTable < numTableIds && headers_.acTable(component).isDefined();
        // A scan needs only the tables of its band, so a DC scan passes without an AC table and an
        // AC scan without a DC one.
        if ((scan.first == 0 && !hasDC) || (scan.last > 0 && !hasAC))
            return input_.fail(undefinedHuffmanTable);
    }
    return true;
}

} // namespace tintra::jpeg
