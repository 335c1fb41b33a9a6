#include "macos/core_graphics.h"

namespace macos {

void CoreGraphicsLoader::loadSymbols() {
    bind(CGContextDrawImage, "CGContextDrawImage");
    bind(CGImageCreate, "CGImageCreate");
    bind(CGImageRelease, "CGImageRelease");
    bind(CGDataProviderCreateWithData, "CGDataProviderCreateWithData");
    bind(CGDataProviderRelease, "CGDataProviderRelease");
}

bool acquireCoreGraphicsFunctions() {
    return vanta::SharedLibBinding<CoreGraphicsLoader>::acquire();
}

} // namespace macos
