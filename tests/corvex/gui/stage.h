#pragma once

#include "tests/vanta/pbrwidgets/widget_maps.h"
#include "vanta/core/file.h"
#include "vanta/graphics/font.h"

namespace testing_support {

/// The editor's bold face.
inline const Font& testFont() {
    static const auto file = readFile(FONT_PATH);
    static const Font font(file.value());
    return font;
}

constexpr RGBA rawGround{10, 20, 30, 255};

/// What one widget paints on the raw layer, over `rawGround`.
inline Picture rawPicture(UIElement& widget) {
    Picture picture = flatImage(widget.width(), widget.height(), rawGround);
    const box2i whole[] = {picture.bounds()};
    widget.onDrawRaw(picture, whole);
    return picture;
}

} // namespace testing_support
