/*
 * Converts between UTF-8 and UTF-16 and copies text into fixed buffers. popCodePoint and
 * appendUtf8 handle one code point each, and the conversions of whole strings are loops around
 * them. Malformed input never fails: it turns into replacement characters. The copies always
 * terminate a buffer that isn't empty, and cut only between code points.
 */
#include "vanta/core/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vanta {
namespace {

/// The first code point that needs a sequence of this many bytes.
constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t lastCodePoint = 0x10FFFF;

/// UTF-16 writes a code point from `firstPaired` on as two surrogates of ten bits each.
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogate = 0xD800;
constexpr char32_t lowSurrogate = 0xDC00;
constexpr char32_t surrogateBits = 0x3FF;

bool isContinuation(char byte) {
    return (std::uint8_t(byte) & 0xC0) == 0x80;
}

bool isSurrogate(char32_t codePoint) {
    return codePoint >= highSurrogate && codePoint <= (lowSurrogate | surrogateBits);
}

bool isLowSurrogate(char16_t unit) {
    return (unit & ~surrogateBits) == lowSurrogate;
}

} // namespace

// The text must not be empty. After a malformed sequence only its first byte is gone, so reading
// resumes at the next byte and a valid character there is not lost.
char32_t popCodePoint(std::string_view& text) {
    const std::string_view sequence = text;
    const auto lead = std::uint8_t(sequence.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 is 11100010, so 3. A single one
    // marks a continuation byte, which cannot start a sequence.
    const auto length = std::size_t(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || length > sequence.size())
        return replacementCharacter;

    // For E2 82 AC the mask 0x0F leaves 2; the next bytes add six bits each, giving 0x82 and then
    // 0x20AC.
    char32_t codePoint = lead & (0x7Fu >> length);
    for (const char byte : sequence.substr(1, length - 1)) {
        if (!isContinuation(byte))
            return replacementCharacter;
        codePoint = codePoint << 6 | (std::uint8_t(byte) & 0x3Fu);
    }
    // Rejects overlong forms too: C0 80 decodes to 0, which is below the 0x80 that two bytes start
    // from.
    if (codePoint < firstOfLength[length] || codePoint > lastCodePoint || isSurrogate(codePoint))
        return replacementCharacter;
    text = sequence.substr(length);
    return codePoint;
}

// Surrogates are encoded as they come; toUtf8 replaces them before it calls this.
void appendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint > lastCodePoint)
        codePoint = replacementCharacter;
    int length = 4;
    // Ends at length 1 at the latest, as its entry in the table is 0.
    while (codePoint < firstOfLength[length])
        --length;
    // For length 3 the shift gives 0x1FE0, of which the cast to char keeps 0xE0.
    const unsigned marker = length == 1 ? 0 : 0xFF00u >> length;
    text += char(marker | codePoint >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += char(0x80 | (codePoint >> shift & 0x3F));
}

void copyText(std::span<char> buffer, std::string_view text) {
    if (buffer.empty())
        return;
    std::size_t length = std::min(text.size(), buffer.size() - 1);
    // While the first byte left out is a continuation, the cut is inside a character. "a" and a
    // three-byte character in a buffer of 3 start at length 2 and end at 1.
    while (length > 0 && length < text.size() && isContinuation(text[length]))
        --length;
    std::copy_n(text.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

void copyText(std::span<char16_t> buffer, std::string_view text) {
    if (buffer.empty())
        return;
    const std::u16string units = toUtf16(text);
    std::size_t length = std::min(units.size(), buffer.size() - 1);
    // A low surrogate right after the cut means that its high half would be left alone at the end.
    if (length < units.size() && isLowSurrogate(units[length]))
        --length;
    std::copy_n(units.begin(), length, buffer.begin());
    buffer[length] = u'\0';
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = popCodePoint(text);
        if (codePoint < firstPaired) {
            units += char16_t(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The low half needs no
            // subtraction, since the low ten bits of 0x10000 are zero.
            units += char16_t(highSurrogate | (codePoint - firstPaired) >> 10);
            units += char16_t(lowSurrogate | (codePoint & surrogateBits));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // Only a high surrogate directly followed by a low one is joined, and the ++i below skips
        // the second unit. Any other surrogate is replaced.
        if ((codePoint & ~surrogateBits) == highSurrogate && i + 1 < text.size() &&
            isLowSurrogate(text[i + 1]))
            codePoint = firstPaired + ((codePoint & surrogateBits) << 10 | (text[++i] & surrogateBits));
        appendUtf8(bytes, isSurrogate(codePoint) ? replacementCharacter : codePoint);
    }
    return bytes;
}

} // namespace vanta
