/*
 * Serialises a layered picture as a REXPaint file. `encodeXP` writes the version, the number of
 * layers and each layer's size and cells into one buffer, turning palette indices into RGB on the
 * way, and `gzip` then wraps the whole buffer.
 */
#include "tools/console_art/xp_encoder.h"

#include "glyphterm/cell.h"
#include "glyphterm/cp437.h"

#include <miniz.h>

namespace console_art {
namespace {

using namespace glyphterm;
using vanta::appendLE;
using ByteVec = vanta::Vec<std::uint8_t>;

constexpr std::int32_t formatVersion = -1;

// Adds ten bytes: the glyph's position in code page 437 as 32 bits, then three bytes each for
// foreground and background.
void appendCell(ByteVec& out, GT_Image::Cell source, const Palette& palette) {
    const bool transparent = source.glyph == GT_Image::transparent;
    // The marker for transparency is no real glyph and would fail the lookup, so a default cell
    // takes its place. The key colour in the background is what marks the cell in the file.
    const GT_Cell cell = transparent ? GT_Cell() : GT_Cell{source.glyph, source.color};
    const std::size_t code = CP437_TO_UNICODE.find(char16_t(cell.glyph));
    vanta::require(code < CP437_TO_UNICODE.size(), "a glyph is not in code page 437");
    appendLE<std::uint32_t>(out, std::uint32_t(code));

    const Color background = transparent ? GT_Image::transparentKey : palette[cell.background()];
    for (const Color color : {palette[cell.foreground()], background})
        out.append(std::array{color.r, color.g, color.b});
}

} // namespace

ByteVec gzip(vanta::Bytes content) {
    std::size_t size = 0;
    // Without the flag for a zlib header this yields a bare deflate stream, as gzip needs. The
    // block takes ownership of the buffer.
    const vanta::HeapBlock<std::uint8_t> deflated(static_cast<std::uint8_t*>(
        tdefl_compress_mem_to_heap(content.data(), content.size(), &size, TDEFL_MAX_PROBES_MASK)));
    vanta::require(deflated != nullptr, "out of memory");

    // Magic, deflate, no flags, no time, no extra flags, unknown system.
    ByteVec file = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 255};
    file.append({deflated.get(), size});
    // The trailer describes the content before compression: its checksum, then its length modulo
    // 2^32.
    appendLE<std::uint32_t>(file, std::uint32_t(mz_crc32(MZ_CRC32_INIT, content.data(), content.size())));
    appendLE<std::uint32_t>(file, std::uint32_t(content.size()));
    return file;
}

ByteVec encodeXP(const GT_Image& image, const Palette& palette) {
    ByteVec content;
    appendLE<std::int32_t>(content, formatVersion);
    appendLE<std::int32_t>(content, int(image.layers.size()));
    for (const GT_Image::Layer& layer : image.layers) {
        appendLE<std::int32_t>(content, layer.width);
        appendLE<std::int32_t>(content, layer.height);
        // The file runs down the columns while the layer is stored in rows: a layer 2 wide and 3
        // high is written as cells 0, 2, 4, 1, 3, 5.
        for (int x = 0; x < layer.width; ++x)
            for (int y = 0; y < layer.height; ++y)
                appendCell(content, layer.cells[y * layer.width + x], palette);
    }
    return gzip(content);
}

} // namespace console_art
