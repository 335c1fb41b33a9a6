/*
 * Works out the pixel type that a picture ends up with under a set of load flags. Contradictory
 * flags are refused first; then colour, alpha and component are changed independently and
 * recombined into a type.
 */
#include "tintra/load_flags.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tintra {

bool validLoadFlags(LoadFlags flags) {
    constexpr std::array exclusiveGroups = {
        LOAD_TO_GREY | LOAD_TO_RGB,
        LOAD_ADD_ALPHA | LOAD_DROP_ALPHA,
        LOAD_TO_8BIT | LOAD_TO_16BIT | LOAD_TO_FLOAT,
        LOAD_PREMULTIPLY | LOAD_UNPREMULTIPLY,
    };
    return std::ranges::all_of(exclusiveGroups,
                               [flags](LoadFlags group) { return std::popcount(flags & group) <= 1; });
}

PixelType applyLoadFlags(PixelType type, LoadFlags flags) {
    if (type == PixelType::unknown || !validLoadFlags(flags))
        return PixelType::unknown;

    PixelTraits traits = pixelTraits(type);
    if (flags & (LOAD_TO_GREY | LOAD_TO_RGB))
        traits.isColor = (flags & LOAD_TO_RGB) != 0;

    // Has to run before the premultiply step, so that an added channel can be premultiplied too:
    // `l8` with `LOAD_ADD_ALPHA` and `LOAD_PREMULTIPLY` becomes `lap8`. Alpha that is already
    // there keeps its kind.
    if ((flags & LOAD_ADD_ALPHA) && traits.alpha == Alpha::none)
        traits.alpha = Alpha::straight;
    if (flags & LOAD_DROP_ALPHA)
        traits.alpha = Alpha::none;
    if ((flags & (LOAD_PREMULTIPLY | LOAD_UNPREMULTIPLY)) && traits.alpha != Alpha::none)
        traits.alpha = (flags & LOAD_PREMULTIPLY) ? Alpha::premultiplied : Alpha::straight;

    if (flags & LOAD_TO_8BIT)
        traits.component = Component::u8;
    if (flags & LOAD_TO_16BIT)
        traits.component = Component::u16;
    if (flags & LOAD_TO_FLOAT)
        traits.component = Component::f32;
    return traits.type();
}

} // namespace tintra
