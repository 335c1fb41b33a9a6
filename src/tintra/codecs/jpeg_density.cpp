/*
 * Extracts pixel density from the JFIF and EXIF segments of a file. Both parsers write to a
 * density owned by the caller and leave it alone when the segment is not theirs or gives no usable
 * value. EXIF goes through a bounds-checked reader that remembers failure, so its result is stored
 * only once the whole chain of directories has been read.
 */
#include "tintra/codecs/jpeg_headers.h"
#include "tintra/codecs/loader.h"

#include <string_view>

namespace tintra::jpeg {
namespace {

using namespace std::string_view_literals;

// The literal suffix keeps the zero byte, so the identifier is 5 bytes long.
constexpr auto jfifIdentifier = "JFIF\0"sv;

constexpr float perInch(float perCentimetre) {
    return perCentimetre * 100 / inchesPerMetre;
}

/// The TIFF structure inside an EXIF segment. Reading outside it gives 0 and marks it malformed.
class TiffReader {
public:
    // Anything but "MM" is read as little-endian; the body then rejects it unless it begins with
    // "II". The byte order must be set before at() is called.
    explicit TiffReader(Bytes bytes) : bytes_(bytes), isBigEndian_(vanta::asText(bytes).starts_with("MM")) {
        isMalformed_ =
            !(isBigEndian_ || vanta::asText(bytes).starts_with("II")) || at<std::uint16_t>(2) != 42;
    }

    bool isMalformed() const { return isMalformed_; }

    // Offsets count from the start of the TIFF structure. The failure mark is never cleared, so
    // callers may read several values and check once.
    template <class T>
    T at(std::size_t offset) {
        vanta::ByteReader reader(bytes_);
        reader.skip(offset);
        const T value = isBigEndian_ ? reader.readBE<T>() : reader.readLE<T>();
        isMalformed_ |= reader.failed();
        return value;
    }

    /// 0 for a denominator of 0.
    float rationalAt(std::size_t offset) {
        // Double holds every 32-bit integer exactly, which float does not.
        const auto denominator = double(at<std::uint32_t>(offset + 4));
        return denominator > 0 ? float(at<std::uint32_t>(offset) / denominator) : 0;
    }

private:
    Bytes bytes_;
    bool isBigEndian_;
    bool isMalformed_ = false;
};

// The values persist from one directory to the next, so a later one overrides an earlier one.
// Without any such tags, 72 per inch remains.
struct ExifResolution {
    enum Tag : std::uint16_t { xTag = 282, yTag = 283, unitTag = 296 };
    enum Unit { inch = 2, centimetre = 3 };

    float x = 72;
    float y = 72;
    int unit = inch;

    /// Returns the offset of the next directory.
    std::size_t readDirectory(TiffReader& tiff, std::size_t offset) {
        constexpr std::size_t entrySize = 12;
        constexpr std::size_t valueField = 8;
        // Two bytes of count, then the entries, then the next offset. A directory at 8 with 3
        // entries ends at 46.
        const std::size_t end = offset + 2 + entrySize * tiff.at<std::uint16_t>(offset);
        for (std::size_t entry = offset + 2; entry < end && !tiff.isMalformed(); entry += entrySize) {
            const auto tag = tiff.at<std::uint16_t>(entry);
            // A rational does not fit the 4-byte value field, which holds its offset instead. The
            // unit is short enough to stand in the field itself.
            if (tag == xTag || tag == yTag)
                (tag == xTag ? x : y) = tiff.rationalAt(tiff.at<std::uint32_t>(entry + valueField));
            else if (tag == unitTag)
                unit = tiff.at<std::uint16_t>(entry + valueField);
        }
        return tiff.at<std::uint32_t>(end);
    }
};

} // namespace

bool isJFIF(Bytes segment) {
    constexpr std::size_t headerSize = 12;
    return segment.size() >= headerSize && vanta::asText(segment).starts_with(jfifIdentifier);
}

bool parseJFIF(Bytes segment, Density& density) {
    enum Unit { none, inch, centimetre };
    if (segment.size() < jfifIdentifier.size())
        return false;
    // Other uses of this segment are no error. Passing this test also guarantees the 12 bytes that
    // the reads below need.
    if (!isJFIF(segment))
        return true;

    const int unit = segment[7];
    const auto x = float(vanta::loadBE<std::uint16_t>(&segment[8]));
    const auto y = float(vanta::loadBE<std::uint16_t>(&segment[10]));
    if (x == 0 || y == 0)
        return true;
    density.pixelAspectRatio = x / y;
    // An unknown unit still sets the ratio but keeps the earlier resolution; no unit at all is
    // recorded as -1.
    if (unit <= centimetre)
        density.resolution = unit == none ? -1 : unit == inch ? y : perInch(y);
    return true;
}

void parseEXIF(Bytes segment, Density& density) {
    constexpr auto identifier = "Exif\0\0"sv;
    // Real files have two; a chain that goes on this long runs in a circle.
    constexpr int maxDirectories = 64;
    if (!vanta::asText(segment).starts_with(identifier))
        return;

    // Offsets inside EXIF count from the byte order mark, so the identifier is cut off first.
    TiffReader tiff(segment.subspan(identifier.size()));
    ExifResolution found;
    std::size_t directory = tiff.at<std::uint32_t>(4);
    for (int i = 0; i < maxDirectories && directory != 0 && !tiff.isMalformed(); ++i)
        directory = found.readDirectory(tiff, directory);
    // A non-zero offset here means that the limit ran out: a directory that names itself as the
    // next is read 64 times and then discarded.
    if (tiff.isMalformed() || directory != 0)
        return;

    const bool isInches = found.unit == ExifResolution::inch;
    if ((isInches || found.unit == ExifResolution::centimetre) && found.x > 0 && found.y > 0)
        density = {found.x / found.y, isInches ? found.y : perInch(found.y)};
}

} // namespace tintra::jpeg
