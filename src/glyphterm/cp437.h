#pragma once

#include <string_view>

namespace glyphterm {

/// The code point of each of the 256 characters of code page 437, with graphic symbols for its control codes.
constexpr std::u16string_view CP437_TO_UNICODE{u"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
                                               u" !\"#$%&'()*+,-./0123456789:;<=>?"
                                               u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
                                               u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
                                               u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                               u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                               u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                               u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
                                               256};
static_assert(CP437_TO_UNICODE.back() == u'\u00A0');

} // namespace glyphterm
