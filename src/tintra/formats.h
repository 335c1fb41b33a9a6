#pragma once

#include "tintra/image.h"

#include <array>

namespace tintra {

/// Bits 0 to 3: the deflate level plus one, or 0 for level 5.
using SaveFlags = std::uint32_t;
constexpr SaveFlags SAVE_COMPRESSION_LEVEL = 0x0F;
/// Stores PNG rows unfiltered instead of choosing a filter for each.
constexpr SaveFlags SAVE_NO_FILTER = 0x10;

struct ImageFormatPlugin {
    const char* name;
    const char* extensions; ///< Comma-separated.
    const char* mimeType;
    /// The outcome is the image's state. Null for a format that is only recognised.
    void (*load)(Image& image, Stream stream, LoadFlags flags);
    bool (*save)(const Image& image, Stream stream, int page, SaveFlags flags);
    /// Leaves the stream where it was.
    bool (*detect)(Stream stream);
};

/// Indexed by `ImageFormat`, and probed in this order.
extern const std::array<ImageFormatPlugin, 10> g_plugins;

void loadJPEG(Image& image, Stream stream, LoadFlags flags);
void loadPNG(Image& image, Stream stream, LoadFlags flags);
void loadQOI(Image& image, Stream stream, LoadFlags flags);
void loadQOIX(Image& image, Stream stream, LoadFlags flags);
void loadSQZ(Image& image, Stream stream, LoadFlags flags);

/// Takes page 0 of an 8-bit or 16-bit image that has pixels and is not premultiplied.
bool savePNG(const Image& image, Stream stream, int page = 0, SaveFlags flags = 0);

constexpr std::array<std::uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> qoiSignature = {'q', 'o', 'i', 'f'};
constexpr std::array<std::uint8_t, 4> qoixSignature = {'q', 'o', 'i', 'x'};
constexpr std::uint8_t sqzSignature = 0xA5;

} // namespace tintra
