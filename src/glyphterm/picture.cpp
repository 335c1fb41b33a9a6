/*
 * Decodes compressed console pictures and caches the results. `inflate` unpacks the file into
 * `content_`, from which `interpret` reads a version, a layer count and the layers one after
 * another. Sizes found in the file are checked against the data at hand before anything is
 * allocated for them. `PictureCache` finds a decoded picture by a hash of the file and the
 * palette.
 */
#include "glyphterm/picture.h"

#include "glyphterm/cell.h"
#include "glyphterm/cp437.h"

#include <miniz.h>

#include <algorithm>
#include <optional>

namespace glyphterm {
namespace {

constexpr std::uint8_t gzipMagic[] = {0x1F, 0x8B, 0x08}; // The last byte is the method: deflate.
// Any of these flags would put a field of varying length between the fixed header and the deflate
// data, so `inflate` refuses such files instead of looking for the start.
constexpr std::uint8_t gzipOptionalFields = 0x1E;        // In the flags, which follow the magic.
constexpr std::size_t gzipHeaderBytes = 10;
constexpr std::size_t gzipTrailerBytes = 8; // A CRC, which is not verified, and the content's size.
constexpr std::uint64_t deflateMaxRatio = 1032;

constexpr int maxLayers = 9;
constexpr std::size_t cellBytes = 10;

constexpr std::uint32_t fnvOffsetBasis = 2166136261u;
constexpr std::uint32_t fnvPrime = 16777619u;

std::uint32_t fnv1a(std::span<const std::byte> bytes, std::uint32_t hash = fnvOffsetBasis) {
    for (const std::byte byte : bytes)
        hash = (hash ^ std::uint32_t(byte)) * fnvPrime;
    return hash;
}

GT_Image::Cell convertCell(vanta::Bytes cell, const Palette& palette) {
    const Color foreground = {cell[4], cell[5], cell[6], 255};
    const Color background = {cell[7], cell[8], cell[9], 255};
    // The key is compared before the palette lookup, which would turn it into an ordinary colour.
    if (background == GT_Image::transparentKey)
        return {};
    return {CP437_TO_UNICODE[cell[0]],
            packColors(nearestPaletteIndex(palette, foreground), nearestPaletteIndex(palette, background))};
}

std::optional<GT_Image::Layer> readLayer(vanta::ByteReader& reader, const Palette& palette) {
    const int width = reader.readLE<std::int32_t>();
    const int height = reader.readLE<std::int32_t>();
    if (reader.failed() || width < 0 || height < 0)
        return std::nullopt;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // Dividing what remains, rather than multiplying `count`, keeps a huge size from overflowing
    // the comparison.
    if (count > reader.remaining() / cellBytes)
        return std::nullopt;

    GT_Image::Layer layer{width, height, vanta::Vec<GT_Image::Cell>(count)};
    // With width 3 and height 2, cell 3 of the file is row 1, column 1, and goes to index 1 * 3 +
    // 1 = 4. An empty layer never gets here, so `height` is not zero in the division.
    for (std::size_t i = 0; i < count; ++i) // The file goes column by column.
        layer.cells[i % height * width + i / height] = convertCell(reader.take(cellBytes), palette);
    return layer;
}

} // namespace

bool XPInterpreter::inflate(vanta::Bytes file) {
    if (file.size() < gzipHeaderBytes + gzipTrailerBytes)
        return false;
    if (!std::ranges::equal(file.first(sizeof gzipMagic), gzipMagic) ||
        (file[sizeof gzipMagic] & gzipOptionalFields) != 0)
        return false;

    const vanta::Bytes deflated =
        file.subspan(gzipHeaderBytes, file.size() - gzipHeaderBytes - gzipTrailerBytes);
    const auto size = vanta::loadLE<std::int32_t>(file.last(sizeof(std::int32_t)).data());
    // A size that the data cannot possibly fill is never allocated.
    if (size <= 0 || std::uint64_t(size) > deflated.size() * deflateMaxRatio)
        return false;
    content_.resize(std::size_t(size));
    // The flags are 0 because gzip holds raw deflate data without a zlib header. A failure returns
    // a value that no content size equals, and a stream that ends early returns a smaller one.
    return tinfl_decompress_mem_to_mem(content_.data(), content_.size(), deflated.data(), deflated.size(),
                                       0) == content_.size();
}

GT_Image XPInterpreter::interpret(vanta::Bytes file, const Palette& palette) {
    if (!inflate(file))
        return {};
    vanta::ByteReader reader(content_);
    reader.skip(sizeof(std::int32_t)); // version
    const int layerCount = reader.readLE<std::int32_t>();
    if (layerCount > maxLayers)
        return {};

    GT_Image image;
    for (int i = 0; i < layerCount; ++i) {
        std::optional<GT_Image::Layer> layer = readLayer(reader, palette);
        // One damaged layer discards those already read, so a picture is never partial.
        if (!layer)
            return {};
        image.layers.pushBack(std::move(*layer));
    }
    return image;
}

const GT_Image& PictureCache::getOrCreateImage(vanta::Bytes file, const Palette& palette) {
    // The file's hash seeds the palette's, so one file under two palettes gets two entries.
    const std::uint32_t key = fnv1a(std::as_bytes(std::span(palette)), fnv1a(std::as_bytes(file)));
    const Entry* found = std::ranges::find(entries_, key, &Entry::key);
    if (found != entries_.end())
        return found->image;
    // A failed decode is stored as well, as a picture without layers, and is not tried again.
    return entries_.pushBack({key, interpreter_.interpret(file, palette)}).image;
}

} // namespace glyphterm
