#pragma once

#include "tintra/image.h"

// What the loaders of the different formats have in common.
namespace tintra {

constexpr float inchesPerMetre = 39.37008f;

/// A whole file, for the decoders that work from memory.
struct EncodedFile {
    Block<std::uint8_t> block;
    Bytes bytes;
};

/// Reads the stream from its start; on failure `image` says why.
std::optional<EncodedFile> readWholeStream(Image& image, Stream stream);

/// False, with the reason in `image`, when the flags contradict each other.
bool checkLoadFlags(Image& image, LoadFlags flags);

/// The number of channels when the flags settle both the colour and the alpha, else 0.
int channelsRequiredBy(LoadFlags flags);

/// Hands a decoder's result, or its failure, to the image.
void finishLoad(Image& image, std::optional<DecodedImage> decoded, LoadFlags flags);

} // namespace tintra
