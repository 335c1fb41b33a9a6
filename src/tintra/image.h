#pragma once

#include "tintra/io_stream.h"
#include "tintra/load_flags.h"
#include "tintra/messages.h"
#include "tintra/pixel_storage.h"
#include "tintra/pixel_type.h"

namespace tintra {

/// Index into the format table.
enum class ImageFormat : std::int32_t { unknown = -1, JPEG, PNG, QOI, QOIX, DDS, TGA, GIF, BMP, JXL, SQZ };

/// The physical size of a pixel; -1 where the file does not say.
struct Density {
    float pixelAspectRatio = -1; ///< Width over height.
    float resolution = -1;       ///< Vertical, in dots per inch.
};

/// What a decoder yields: scanlines top-down and adjacent, from the start of a block that may be larger.
struct DecodedImage {
    PixelBlock pixels;
    PixelType type = PixelType::unknown;
    int width = 0;
    int height = 0;
    Density density = {};
};

/// A picture of any pixel type, which owns its pixels or views someone else's. No input makes it end the
/// process: a failed operation returns false and leaves the type unknown and a message.
/// One thread at a time; different images share nothing.
class Image {
public:
    Image() = default;
    Image(Image&& other) noexcept { *this = std::move(other); }
    Image& operator=(Image&& other) noexcept;

    /// Decodes a JPEG, PNG, QOI, QOIX or SQZ picture, recognised by its content.
    bool loadFromMemory(Bytes bytes, LoadFlags flags = 0);
    /// Allocates pixels, all zero.
    bool create(PixelType type, int width, int height, LayoutConstraints layout = 0, int layers = 1);
    /// Describes pixels that the caller keeps alive; `pitch` is in bytes and may be negative.
    bool makeView(PixelType type, void* data, int width, int height, int pitch);
    /// Converts in place; keeps the buffer when it already has that type and satisfies `layout`.
    bool convertTo(PixelType type, LayoutConstraints layout = 0);

    /// Hands the buffer over and leaves the image empty: read the size first.
    PixelStorage release();
    void clear() { release(); }

    bool isValid() const { return errorMessage_ == nullptr; }
    /// Null while the image is valid.
    const char* errorMessage() const { return errorMessage_; }

    PixelType type() const { return type_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int layers() const { return layers_; }
    int pitch() const { return storage_.pitch; }
    int layerOffset() const { return storage_.layerOffset; }
    std::uint8_t* data() const { return storage_.data; }
    std::uint8_t* scanline(int y, int layer = 0) const {
        return data() + std::ptrdiff_t(y) * pitch() + std::ptrdiff_t(layer) * layerOffset();
    }
    float pixelAspectRatio() const { return density_.pixelAspectRatio; }
    float resolution() const { return density_.resolution; }

    /// The layout that the buffer was asked to satisfy.
    LayoutConstraints layoutConstraints() const { return layout_; }
    /// The layout that the buffer of a valid image does satisfy, measured.
    LayoutConstraints getAdHocLayoutConstraints() const;

    /// Leaves the stream where it was.
    static ImageFormat identifyFormatFromStream(Stream stream);

    /// For loaders: takes a decoder's result over and brings it to the type and layout that `flags` ask for.
    bool adopt(DecodedImage decoded, LoadFlags flags);
    /// For loaders: marks the image as failed with one of `messages`. Always false.
    bool fail(const char* message);

private:
    bool checkSize(int width, int height);
    void assign(PixelType type, int width, int height, int layers, LayoutConstraints layout,
                PixelStorage storage);

    PixelType type_ = PixelType::unknown;
    LayoutConstraints layout_ = 0;
    PixelStorage storage_;
    int width_ = 0;
    int height_ = 0;
    int layers_ = 0;
    const char* errorMessage_ = messages::uninitialized;
    Density density_;
};

} // namespace tintra
