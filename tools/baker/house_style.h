#pragma once

#include "tools/baker/sheet.h"

/// What the pictures must agree on to read as one machine: a coral anodised header over two green-black
/// decks, parted by a satin aluminium bar, with turned metal controls. Colours are albedos, chosen under the
/// editor's lights and colour correction.
namespace baker {

namespace palette {
constexpr Color coral{240, 112, 94};
constexpr Color ink{44, 17, 20};
constexpr Color cream{246, 226, 190};
constexpr Color deck{32, 51, 42};
constexpr Color chassis{22, 34, 29};
constexpr Color gap{3, 6, 5};
constexpr Color sage{150, 172, 134};
constexpr Color lime{226, 255, 186};
constexpr Color aluminium{152, 159, 142};
constexpr Color gunmetal{50, 66, 56};
constexpr Color darkChrome{64, 72, 63};
constexpr Color steel{136, 142, 128};
} // namespace palette

namespace finishes {
constexpr Finish matte{0.9f, 0, 0};
constexpr Finish powderCoat{0.62f, 0, 0.8f};
constexpr Finish rubber{0.55f, 0, 0.7f};
constexpr Finish anodised{0.62f, 0.22f, 0.09f};
constexpr Finish satin{0.5f, 0.8f, 0.4f};
constexpr Finish polished{0.35f, 1, 0.8f};
} // namespace finishes

/// Heights. A widget's picture replaces the depth under it, so it has to know the level it is mounted on.
namespace level {
constexpr float lowerDeck = 3;
constexpr float chassis = 4;
constexpr float upperDeck = 5;
constexpr float bar = 6;
constexpr float header = 9;
constexpr float top = 13.8f;
} // namespace level

constexpr Point editorSize{930, 600};
/// The line about which the sliders and knobs are laid out.
constexpr float axis = 509.5f;

/// The aluminium bar between the decks, from which the caption tabs hang.
constexpr float barTop = 345, barBottom = 353;

/// Mills a shape from the bar's stock.
void millAluminium(Sheet& sheet, const Shape& shape);

} // namespace baker
