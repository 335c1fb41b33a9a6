#include "colors/parser.h"
#include "vanta/core/fatal.h"

/// Whatever the text, the answer is a colour in range, or a failure with transparent black.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const colors::ParsedColor parsed = colors::parseCSSColor({reinterpret_cast<const char*>(data), size});
    vanta::require(parsed ? parsed.error.empty() : parsed.color == colors::Color{}, "inconsistent answer");
    const auto [r, g, b, a] = colors::convertToIntermediate(parsed.color);
    for (const float channel : {r, g, b, a})
        vanta::require(channel >= 0 && channel <= 1, "channel out of range");
    return 0;
}
