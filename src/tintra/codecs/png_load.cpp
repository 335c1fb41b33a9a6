/*
 * Decodes PNG through stb_image, fed from the stream by three callbacks, and reads the pixel
 * density in a pass of its own. `loadPNG` probes the bit depth, rewinds, and picks 8 or 16 bits
 * per sample; `decodePNG` decodes and then has `readDensity` walk the chunks from the signature
 * on. Probing and decoding both move the stream, so the rewind between them and the seek in
 * `readDensity` are needed.
 */
#include "tintra/codecs/loader.h"
#include "tintra/formats.h"

#include <cstring>
#include <stb_image.h>

namespace tintra {
namespace {

int stb_read(void* stream, char* buffer, int size) {
    return int(
        static_cast<Stream*>(stream)->read({reinterpret_cast<std::uint8_t*>(buffer), std::size_t(size)}));
}

void stb_skip(void* stream, int count) {
    static_cast<Stream*>(stream)->seek(count, SeekOrigin::current);
}

int stb_eof(void* stream) {
    return static_cast<Stream*>(stream)->eof() ? 1 : 0;
}

constexpr stbi_io_callbacks stbCallbacks = {stb_read, stb_skip, stb_eof};

/// Reads the body of a pHYs chunk: pixels per unit across and down, then the unit.
Density readPhysicalDimensions(Stream stream) {
    constexpr std::uint8_t metre = 1;
    std::array<std::uint8_t, 9> body{};
    if (!stream.readAll(body))
        return {};
    const auto across = float(vanta::loadBE<std::uint32_t>(&body[0]));
    const auto down = float(vanta::loadBE<std::uint32_t>(&body[4]));
    if (across == 0 || down == 0)
        return {};
    // The aspect is across over down. 2835 pixels per metre give 2835 / 39.37008, about 72 per
    // inch; with another unit only the aspect is known, and the density is given as -1.
    return {across / down, body[8] == metre ? down / inchesPerMetre : -1};
}

/// The codec skips the pHYs chunk, which stands before the pixel data.
Density readDensity(Stream stream) {
    constexpr std::int64_t checksumSize = 4;
    std::array<std::uint8_t, 8> head{};
    const auto isChunk = [&head](const char* type) { return std::memcmp(&head[4], type, 4) == 0; };
    bool isAtChunk = stream.seek(pngSignature.size());
    while (isAtChunk && stream.readAll(head) && !isChunk("IDAT")) {
        if (isChunk("pHYs"))
            return readPhysicalDimensions(stream);
        // The length counts the body alone, so the checksum is added; the sum is made in 64 bits
        // and cannot wrap.
        isAtChunk = stream.seek(vanta::loadBE<std::uint32_t>(&head[0]) + checksumSize, SeekOrigin::current);
    }
    return {};
}

std::optional<DecodedImage> decodePNG(Stream stream, Component component, int wantedChannels) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const auto decodeWith = [&](auto load) {
        return PixelBlock(reinterpret_cast<std::uint8_t*>(
            load(&stbCallbacks, &stream, &width, &height, &channels, wantedChannels)));
    };
    PixelBlock pixels = component == Component::u16 ? decodeWith(stbi_load_16_from_callbacks)
                                                    : decodeWith(stbi_load_from_callbacks);
    if (!pixels)
        return std::nullopt;
    // stb_image reports the channels of the file even when it was asked to convert, so a wanted
    // number takes precedence.
    const PixelType type = pixelTypeWithChannels(wantedChannels != 0 ? wantedChannels : channels, component);
    return DecodedImage{std::move(pixels), type, width, height, readDensity(stream)};
}

} // namespace

void loadPNG(Image& image, Stream stream, LoadFlags flags) {
    const bool isFile16Bit = stbi_is_16_bit_from_callbacks(&stbCallbacks, &stream) != 0;
    if (!checkLoadFlags(image, flags))
        return;
    if (!stream.seek(0)) {
        image.fail(messages::ioFailure);
        return;
    }
    const bool wants16Bit = (flags & LOAD_TO_16BIT) || (isFile16Bit && !(flags & LOAD_TO_8BIT));
    finishLoad(image,
               decodePNG(stream, wants16Bit ? Component::u16 : Component::u8, channelsRequiredBy(flags)),
               flags);
}

} // namespace tintra
