#pragma once

#include "macos/types.h"
#include "vanta/core/shared_lib_loader.h"

#include <cstddef>

namespace macos {

using CGImageRef = struct CGImage*;
using CGDataProviderRef = struct CGDataProvider*;

/// A bitmap of four bytes a pixel: one that is ignored, then red, green and blue.
inline constexpr std::uint32_t kCGImageAlphaNoneSkipFirst = 6;
inline constexpr std::int32_t kCGRenderingIntentDefault = 0;

class CoreGraphicsLoader final : public vanta::SharedLibLoader {
public:
    constexpr CoreGraphicsLoader()
        : SharedLibLoader("/System/Library/Frameworks/CoreGraphics.framework/CoreGraphics") {}

    void (*CGContextDrawImage)(CGContextRef, CGRect, CGImageRef){};
    CGImageRef (*CGImageCreate)(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                                std::size_t bitsPerPixel, std::size_t bytesPerRow, CGColorSpaceRef,
                                std::uint32_t bitmapInfo, CGDataProviderRef, const double* decode,
                                bool shouldInterpolate, std::int32_t renderingIntent){};
    void (*CGImageRelease)(CGImageRef){};
    CGDataProviderRef (*CGDataProviderCreateWithData)(void* info, const void* data, std::size_t size,
                                                      void (*releaseData)(void*, const void*, std::size_t)){};
    void (*CGDataProviderRelease)(CGDataProviderRef){};

private:
    void loadSymbols() override;
};

/// Makes `coreGraphics()` usable. False when the framework cannot be loaded; a later call tries again.
bool acquireCoreGraphicsFunctions();

inline const CoreGraphicsLoader& coreGraphics() {
    return vanta::SharedLibBinding<CoreGraphicsLoader>::get();
}

} // namespace macos
