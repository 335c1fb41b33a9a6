/*
 * Lists the formats and recognises them by their first bytes. Every detector that reads does so
 * through peek, which puts the stream back, so detectors can run one after another on the same
 * stream.
 */
#include "tintra/formats.h"

#include <algorithm>

namespace tintra {
namespace {

/// The next bytes of the stream, which stays where it was.
template <std::size_t Size>
std::optional<std::array<std::uint8_t, Size>> peek(Stream stream) {
    const std::int64_t start = stream.tell();
    if (start < 0)
        return std::nullopt;
    std::array<std::uint8_t, Size> bytes{};
    const bool isComplete = stream.readAll(bytes);
    // The seek comes first, so that a read that fell short is undone as well.
    if (!stream.seek(start) || !isComplete)
        return std::nullopt;
    return bytes;
}

template <std::size_t Size>
bool startsWith(Stream stream, const std::array<std::uint8_t, Size>& signature) {
    // An empty optional equals no signature, so a stream that is too short does not match.
    return peek<Size>(stream) == signature;
}

bool detectJPEG(Stream stream) {
    return startsWith<2>(stream, {0xFF, 0xD8});
}

bool detectPNG(Stream stream) {
    return startsWith(stream, pngSignature);
}

bool detectQOI(Stream stream) {
    return startsWith(stream, qoiSignature);
}

bool detectQOIX(Stream stream) {
    return startsWith(stream, qoixSignature);
}

bool detectDDS(Stream stream) {
    return startsWith<4>(stream, {'D', 'D', 'S', ' '});
}

/// A TGA file has no signature.
bool detectTGA(Stream) {
    return false;
}

bool detectGIF(Stream stream) {
    return startsWith<6>(stream, {'G', 'I', 'F', '8', '7', 'a'}) ||
           startsWith<6>(stream, {'G', 'I', 'F', '8', '9', 'a'});
}

// The letters BM alone are weak evidence, so the size of the info header, little-endian at offset
// 14, must also be one of the listed sizes.
bool detectBMP(Stream stream) {
    constexpr std::size_t infoSizeOffset = 14;
    constexpr std::array<std::uint32_t, 6> infoSizes = {12, 40, 52, 56, 108, 124};
    const auto head = peek<infoSizeOffset + 4>(stream);
    return head && (*head)[0] == 'B' && (*head)[1] == 'M' &&
           std::ranges::count(infoSizes, vanta::loadLE<std::uint32_t>(&(*head)[infoSizeOffset])) != 0;
}

bool detectJXL(Stream stream) {
    // JPEG also starts with 0xFF; the second byte tells the two apart.
    return startsWith<2>(stream, {0xFF, 0x0A});
}

bool detectSQZ(Stream stream) {
    return startsWith<1>(stream, {sqzSignature});
}

} // namespace

// The position of an entry is its ImageFormat value, so entries must move together with the
// enumerators. A null load means the format is recognised but loadFromMemory fails with noDecoder.
constexpr std::array<ImageFormatPlugin, 10> g_plugins = {{
    {"JPEG", "jpg,jpeg,jif,jfif", "image/jpeg", loadJPEG, nullptr, detectJPEG},
    {"PNG", "png", "image/png", loadPNG, savePNG, detectPNG},
    {"QOI", "qoi", "image/qoi", loadQOI, nullptr, detectQOI},
    {"QOIX", "qoix", "image/qoix", loadQOIX, nullptr, detectQOIX},
    {"DDS", "dds", "image/vnd.ms-dds", nullptr, nullptr, detectDDS},
    {"TGA", "tga", "image/tga", nullptr, nullptr, detectTGA},
    {"GIF", "gif", "image/gif", nullptr, nullptr, detectGIF},
    {"BMP", "bmp,dib", "image/bmp", nullptr, nullptr, detectBMP},
    {"JPEG XL", "jxl", "image/jxl", nullptr, nullptr, detectJXL},
    {"SQZ", "sqz", "image/sqz", loadSQZ, nullptr, detectSQZ},
}};

} // namespace tintra
