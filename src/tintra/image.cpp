/*
 * Owns or views a block of pixels and converts it to a wanted type and layout. A load clears the
 * image, finds the format and leaves the rest to its plugin; adopt takes over a decoder's block
 * and passes it through retypeInPlace and convertTo. Storage that is created, viewed, adopted or
 * converted is installed by assign, which also clears the error, while fail records a message and
 * sets the type to unknown.
 */
#include "tintra/image.h"

#include "tintra/formats.h"
#include "tintra/scanline.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tintra {
namespace {

constexpr LayoutConstraints layoutFields[] = {LAYOUT_MULTIPLICITY, LAYOUT_TRAILING, LAYOUT_ALIGN,
                                              LAYOUT_BORDER};
constexpr LayoutConstraints layoutSwitches = LAYOUT_FLIPPED | LAYOUT_STRAIGHT | LAYOUT_GAPLESS;

bool satisfies(LayoutConstraints actual, LayoutConstraints wanted) {
    // The fields hold ordered codes, and masking both sides alike keeps them comparable without a
    // shift: an alignment code of 5, for 32 bytes, meets a wanted 4.
    const auto isEnough = [=](LayoutConstraints field) { return (actual & field) >= (wanted & field); };
    return (wanted & layoutSwitches & ~actual) == 0 && std::ranges::all_of(layoutFields, isEnough);
}

/// The exponent of the largest power of two that divides `value`, at most `limit`.
int powerOfTwoIn(std::uint64_t value, int limit) {
    // Zero has 64 trailing zeros and so yields the limit, while 24 yields 3.
    return std::min(std::countr_zero(value), limit);
}

/// Changes the type of a decoder's pixels inside their block, and fits the block to them. Touching fresh
/// memory costs more than converting it, so this beats a second buffer. Leaves the type when memory is
/// exhausted.
void retypeInPlace(DecodedImage& image, PixelType type) {
    const auto width = std::size_t(image.width);
    const auto height = std::size_t(image.height);
    const std::size_t oldPitch = width * std::size_t(pixelTypeSize(image.type));
    const std::size_t newPitch = width * std::size_t(pixelTypeSize(type));
    const auto fitBlock = [&] {
        PixelBlock resized = resizeBlock(image.pixels, newPitch * height);
        const bool isResized = resized != nullptr;
        if (isResized)
            image.pixels = std::move(resized);
        return isResized;
    };
    const bool grows = newPitch > oldPitch;
    if (type != image.type) {
        const PixelType intermediate = intermediateTypeFor(image.type, type);
        const Block<std::uint8_t> scratch = allocateBlock(width * std::size_t(pixelTypeSize(intermediate)));
        // A growing image needs the room before its rows spread out; a shrinking one is trimmed
        // after they have moved.
        if (!scratch || (grows && !fitBlock()))
            return;
        for (std::size_t i = 0; i < height; ++i) {
            // Growing rows go last to first, so that a write covers only rows already read. With
            // pitches of 30 and 40, row 2 is written to bytes 80 to 119, beyond rows 0 and 1,
            // which end at 60. Within a row the scratch copy permits the overlap.
            const std::size_t y = grows ? height - 1 - i : i;
            convertToIntermediateScanline(image.type, &image.pixels[y * oldPitch], intermediate,
                                          scratch.get(), image.width);
            convertFromIntermediate(intermediate, scratch.get(), type, &image.pixels[y * newPitch],
                                    image.width);
        }
        image.type = type;
    }
    if (!grows)
        fitBlock();
}

} // namespace

Image& Image::operator=(Image&& other) noexcept {
    if (this == &other)
        return *this;
    type_ = other.type_;
    layout_ = other.layout_;
    width_ = other.width_;
    height_ = other.height_;
    layers_ = other.layers_;
    errorMessage_ = other.errorMessage_;
    density_ = other.density_;
    // release() resets the fields of `other`, so it must come after they are copied.
    storage_ = other.release();
    return *this;
}

bool Image::loadFromMemory(Bytes bytes, LoadFlags flags) {
    clear();
    MemoryStream memory(bytes);
    const ImageFormat format = identifyFormatFromStream(memory.stream());
    if (format == ImageFormat::unknown)
        return fail(messages::unidentifiedFormat);
    const ImageFormatPlugin& plugin = g_plugins[std::size_t(format)];
    if (!plugin.load)
        return fail(messages::noDecoder);
    plugin.load(*this, memory.stream(), flags);
    return isValid();
}

ImageFormat Image::identifyFormatFromStream(Stream stream) {
    for (std::size_t i = 0; i < g_plugins.size(); ++i)
        if (g_plugins[i].detect(stream))
            return ImageFormat(i);
    return ImageFormat::unknown;
}

bool Image::create(PixelType type, int width, int height, LayoutConstraints layout, int layers) {
    clear();
    if (!checkSize(width, height))
        return false;
    auto storage = allocatePixelStorage(nullptr, type, layers, width, height, layout, 0, true);
    if (!storage)
        return fail(messages::outOfMemory);
    assign(type, width, height, layers, layout, std::move(*storage));
    return true;
}

bool Image::makeView(PixelType type, void* data, int width, int height, int pitch) {
    if (!checkSize(width, height))
        return false;
    // Widened to 64 bits, as the absolute value of the smallest int would overflow. Rows of 100
    // four-byte pixels need a pitch of at least 400, or at most -400 when they run upwards.
    if (std::abs(std::int64_t(pitch)) < std::int64_t(width) * pixelTypeSize(type))
        return fail(messages::overlappingScanlines);
    clear();
    // The null block means the view owns nothing: the caller must keep the data alive.
    assign(type, width, height, 1, 0, {nullptr, static_cast<std::uint8_t*>(data), pitch});
    return true;
}

bool Image::adopt(DecodedImage decoded, LoadFlags flags) {
    if (!checkSize(decoded.width, decoded.height))
        return false;
    const PixelType type = applyLoadFlags(decoded.type, flags);
    // An unknown type is left for convertTo to reject. When memory runs out here the decoder's
    // type stays, and convertTo tries again with a second block.
    if (type != PixelType::unknown)
        retypeInPlace(decoded, type);
    // Taken before the move, which empties the pointer.
    std::uint8_t* const data = decoded.pixels.get();
    assign(decoded.type, decoded.width, decoded.height, 1, 0,
           {std::move(decoded.pixels), data, decoded.width * pixelTypeSize(decoded.type)});
    density_ = decoded.density;
    return convertTo(type, LayoutConstraints(flags));
}

bool Image::convertTo(PixelType type, LayoutConstraints layout) {
    if (type == PixelType::unknown)
        return fail(messages::unsupportedConversion);
    if (!isValid())
        return false;

    const bool hasNoPixels = width_ == 0 || height_ == 0 || layers_ == 0;
    // Without data, or when the memory already meets the request, only the labels change. An image
    // with no pixels can switch its type this way too.
    if (!data() || ((type == type_ || hasNoPixels) && satisfies(getAdHocLayoutConstraints(), layout))) {
        type_ = type;
        layout_ = layout;
        return true;
    }
    if (layers_ < 1)
        return fail(messages::unsupportedConversion);

    const PixelType intermediate = intermediateTypeFor(type_, type);
    // A conversion needs one row of scratch, which lies at the start of the target's own block;
    // equal types need none.
    const std::size_t scratchSize =
        type == type_ ? 0 : std::size_t(width_) * std::size_t(pixelTypeSize(intermediate));
    auto target = allocatePixelStorage(nullptr, type, layers_, width_, height_, layout, scratchSize, false);
    if (!target)
        return fail(messages::outOfMemory);
    for (int layer = 0; layer < layers_; ++layer)
        scanlinesConvert(type_, scanline(0, layer), pitch(), type,
                         target->data + std::ptrdiff_t(layer) * target->layerOffset, target->pitch, width_,
                         height_, intermediate, target->block.get());
    // Replaces the old storage only now that every layer has been read from it.
    assign(type, width_, height_, layers_, layout, std::move(*target));
    return true;
}

LayoutConstraints Image::getAdHocLayoutConstraints() const {
    const std::int64_t stride = std::abs(std::int64_t(pitch()));
    const std::int64_t pixelSize = pixelTypeSize(type_);
    // With a stride of 416, four-byte pixels and a width of 100, 4 pixels are spare; 5 has 3 bits,
    // so the trailing code is 2, which stands for 3 pixels.
    const std::int64_t sparePixels = std::clamp<std::int64_t>(stride / pixelSize - width_, 0, 7);

    const int trailing = int(std::bit_width(std::uint64_t(sparePixels + 1))) - 1;
    // Spare pixels count towards the multiplicity too: with 3 of them a row can be rounded up to a
    // multiple of 4.
    const int multiplicity = std::max(
        {trailing, layoutCode(layout_, LAYOUT_MULTIPLICITY), powerOfTwoIn(std::uint64_t(width_), 3)});
    // The lowest bit set in either value limits both: an address divisible by 4096 and a stride of
    // 48 give 4, for 16 bytes.
    const int alignment = powerOfTwoIn(reinterpret_cast<std::uintptr_t>(data()) | std::uint64_t(stride), 7);
    const bool isGapless =
        pitch() == width_ * pixelSize && (layers_ <= 1 || layerOffset() == stride * height_);

    // The border can't be told from the pitch, so it is taken from the stored layout. A pitch of 0
    // counts as both flipped and straight.
    return LayoutConstraints(layoutWith(LAYOUT_MULTIPLICITY, multiplicity) |
                             layoutWith(LAYOUT_TRAILING, trailing) | layoutWith(LAYOUT_ALIGN, alignment) |
                             (layout_ & LAYOUT_BORDER) | (pitch() <= 0 ? LAYOUT_FLIPPED : 0) |
                             (pitch() >= 0 ? LAYOUT_STRAIGHT : 0) | (isGapless ? LAYOUT_GAPLESS : 0));
}

PixelStorage Image::release() {
    fail(messages::noType);
    width_ = height_ = layers_ = 0;
    layout_ = 0;
    density_ = {};
    return std::exchange(storage_, {});
}

// Keeps the pointer, not a copy, so the text must outlive the image. The constant result lets
// callers fail in one statement.
bool Image::fail(const char* message) {
    type_ = PixelType::unknown;
    errorMessage_ = message;
    return false;
}

bool Image::checkSize(int width, int height) {
    if (width < 0 || height < 0)
        return fail(messages::negativeDimension);
    if (width > maxImageSide || height > maxImageSide)
        return fail(messages::tooLarge);
    return true;
}

void Image::assign(PixelType type, int width, int height, int layers, LayoutConstraints layout,
                   PixelStorage storage) {
    type_ = type;
    width_ = width;
    height_ = height;
    layers_ = layers;
    layout_ = layout;
    storage_ = std::move(storage);
    errorMessage_ = nullptr;
}

} // namespace tintra
