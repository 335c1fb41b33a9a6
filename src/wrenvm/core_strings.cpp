// String. It is indexed by byte and iterated by code point.

#include "wrenvm/core_library.h"

namespace wrenvm {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view self(const Call& call) {
    return call.self<String>().text;
}

/// The code point that starts at `index`, or else the byte there.
std::string_view characterAt(std::string_view text, std::size_t index) {
    return text.substr(index, decodeUtf8(text.substr(index)).size);
}

Value character(Call& call, std::string_view role) {
    // The index is checked against the length in bytes. In "é", which takes two bytes, index 0
    // gives the whole character and index 1 just its second byte.
    const auto index = call.index(1, self(call).size(), role);
    return index ? call.makeString(std::string(characterAt(self(call), *index))) : Value();
}

/// A range selects the code points that start inside it.
Value subscript(Call& call) {
    if (call[1].isNumber())
        return character(call, "Subscript");
    const std::string_view text = self(call);
    const auto slice = call.slice(text.size());
    std::string result;
    // The slice runs over bytes, and a byte inside a character adds nothing, since no code point
    // starts there. In "aéb", whose é is at bytes 1 and 2, both [1..1] and [1..2] give "é", and
    // [2..2] gives an empty string.
    for (std::size_t i = 0; slice && i < slice->count; ++i) {
        const std::string_view rest = text.substr((*slice)[i]);
        if (const CodePoint codePoint = decodeUtf8(rest); codePoint.value >= 0)
            result += rest.substr(0, codePoint.size);
    }
    return call.makeString(std::move(result));
}

bool startsCharacter(std::string_view text, std::size_t index) {
    // Index 0 always counts as a start, so text that begins with a stray continuation byte still
    // has a first character to iterate from.
    return index == 0 || !isContinuationByte(text[index]);
}

Value iterate(Call& call) {
    const std::string_view text = self(call);
    return call.iterate(text.size(), [text](std::size_t i) { return startsCharacter(text, i); });
}

/// What iterating would count. Programs ask for it in the condition of a loop.
Value count(Call& call) {
    const std::string_view text = self(call);
    // Counts in place without decoding or allocating: "aéb" has 4 bytes, of which 3 start a
    // character. The cost grows with the length on each call, as the total is not stored.
    std::size_t total = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        total += std::size_t(startsCharacter(text, i));
    return double(total);
}

Value byteAt(Call& call) {
    const auto index = call.index(1, self(call).size(), "Index");
    // char may be signed, so without the cast the byte 0xC3 could come out as -61 instead of 195.
    return index ? Value(double(std::uint8_t(self(call)[*index]))) : Value();
}

Value codePointAt(Call& call) {
    const auto index = call.index(1, self(call).size(), "Index");
    // The index is a byte offset. Where no code point starts, such as inside a character, the
    // result is negative.
    return index ? Value(double(decodeUtf8(self(call).substr(*index)).value)) : Value();
}

Value plus(Call& call) {
    const auto other = call.string(1, "Right operand");
    return other ? call.makeString(concatenate({self(call), *other})) : Value();
}

Value times(Call& call) {
    std::string result;
    // repetitions() is given the length in bytes along with the call, and a failed count leaves
    // the result empty.
    for (std::size_t left = call.repetitions(self(call).size()).value_or(0); left > 0; --left)
        result += self(call);
    return call.makeString(std::move(result));
}

std::string_view needle(Call& call) {
    return call.string(1, "Argument").value_or("");
}

template <bool hasStart>
Value indexOf(Call& call) {
    const std::string_view wanted = needle(call);
    // The start must name an existing byte, so one equal to the length is refused. The result
    // counts from the beginning of the string, not from the start: "abcabc" searched for "abc"
    // from 1 gives 3.
    const std::size_t start = hasStart ? call.index(2, self(call).size(), "Start").value_or(0) : 0;
    const std::size_t index = self(call).find(wanted, start);
    return index == npos ? -1 : double(index);
}

/// The pieces of the receiver between the occurrences of argument 1.
std::vector<std::string_view> pieces(Call& call, std::string_view role) {
    const auto* delimiter = call[1].tryAs<String>();
    // An empty delimiter would be found at 0 each time without shortening the rest, and the loop
    // below would never end.
    if (!delimiter || delimiter->text.empty()) {
        call.runtime.fail({role, " must be a non-empty string."});
        return {};
    }
    std::vector<std::string_view> result;
    std::string_view rest = self(call);
    // Each round cuts off one piece and its delimiter, and the remainder is added after the loop.
    // There is thus one piece more than there are delimiters: "a,b," gives "a", "b" and an empty
    // piece. The pieces are views into the receiver's text and own nothing.
    for (std::size_t end = 0; (end = rest.find(delimiter->text)) != npos;) {
        result.push_back(rest.substr(0, end));
        rest.remove_prefix(end + delimiter->text.size());
    }
    result.push_back(rest);
    return result;
}

Value split(Call& call) {
    std::vector<Value> result;
    for (const std::string_view piece : pieces(call, "Delimiter"))
        result.push_back(call.makeString(std::string(piece)));
    return call.makeList(std::move(result));
}

Value replace(Call& call) {
    const auto kept = pieces(call, "From");
    const std::string_view replacement = call.string(2, "To").value_or("");
    std::string result;
    // Puts the replacement between the pieces, so text that it brings in is not searched again:
    // replacing "a" with "aa" in "bab" gives "baab". If the delimiter was refused there are no
    // pieces, and the result is empty.
    for (std::size_t i = 0; i < kept.size(); ++i)
        result.append(i == 0 ? "" : replacement).append(kept[i]);
    return call.makeString(std::move(result));
}

// Names the ends to be trimmed; the other end keeps its characters.
enum class Ends { both, start, end };

template <Ends ends, bool hasCharacters>
Value trim(Call& call) {
    const std::string_view unwanted = hasCharacters ? call.string(1, "Characters").value_or("") : "\t\r\n ";
    const std::string_view text = self(call);
    // These start out crossed, so that a string with nothing to keep ends with begin above end and
    // yields an empty result.
    std::size_t begin = text.size();
    std::size_t end = 0;
    // Goes forward by whole characters, so a multibyte character is compared as a unit and not
    // byte by byte. `begin` stays at the first character to keep, and `end` moves past each later
    // one. For "  hi " they become 2 and 4.
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view current = characterAt(text, i);
        if (unwanted.find(current) == npos) {
            begin = std::min(begin, i);
            end = i + current.size();
        }
        i += current.size();
    }
    // Moves the end that is not to be trimmed back to the edge of the text. In the example,
    // trimStart gives "hi " from 2 to 5, and trimEnd gives "  hi" from 0 to 4.
    begin = ends == Ends::end ? 0 : begin;
    end = ends == Ends::start ? text.size() : end;
    return call.makeString(std::string(text.substr(begin, begin < end ? end - begin : 0)));
}

Value dollar(Call& call) {
    const ForeignMethod& hook = call.runtime.configuration.dollarOperator;
    if (!hook)
        return {};
    // Slot 0 carries the receiver in and the result out, so a hook that leaves it alone returns
    // the string itself. The remaining slots are working room for the hook.
    std::array<Value, 1 + Slots::spareSlots> values{call[0]};
    Slots slots(call.runtime, values.data());
    hook(slots);
    return values[0];
}

/// Argument 1 as an integer from 0 to `most`; 0 after a failure.
char32_t code(Call& call, std::string_view role, char32_t most, std::string_view mostAsText) {
    // The range is tested while the value is still a double, because converting one that does not
    // fit char32_t is undefined. Both failing branches fall through to the final return.
    const double value = call.integer(1, role).value_or(0);
    if (value < 0)
        call.runtime.fail({role, " cannot be negative."});
    else if (value > most)
        call.runtime.fail({role, " cannot be greater than ", mostAsText, "."});
    else
        return char32_t(value);
    return 0;
}

Value fromCodePoint(Call& call) {
    return call.makeString(encodeUtf8(code(call, "Code point", maxCodePoint, "0x10ffff")));
}

Value fromByte(Call& call) {
    // The braces build a string of exactly one byte, without encoding it. fromByte(0xC3) is thus
    // one byte long, while fromCodePoint(0xC3) gives the two bytes of "Ã".
    return call.makeString({char(code(call, "Byte", 0xFF, "0xff"))});
}

// "count" and "iterate(_)" work in characters, "byteCount_" and "iterateByte_(_)" in bytes.
// Iterators are byte offsets in both cases, so one can be passed to "iteratorValue(_)" or
// "byteAt_(_)" as it is.
constexpr NativeMethod stringMethods[] = {
    {"+(_)", plus},
    {"*(_)", times},
    {"$", dollar},
    {"[_]", subscript},
    {"byteAt_(_)", byteAt},
    {"byteCount_", [](Call& c) -> Value { return double(self(c).size()); }},
    {"codePointAt_(_)", codePointAt},
    {"contains(_)", [](Call& c) -> Value { return self(c).find(needle(c)) != npos; }},
    {"count", count},
    {"endsWith(_)", [](Call& c) -> Value { return self(c).ends_with(needle(c)); }},
    {"indexOf(_)", indexOf<false>},
    {"indexOf(_,_)", indexOf<true>},
    {"iterate(_)", iterate},
    {"iterateByte_(_)", [](Call& c) { return c.iterate(self(c).size()); }},
    {"iteratorValue(_)", [](Call& c) { return character(c, "Iterator"); }},
    {"replace(_,_)", replace},
    {"split(_)", split},
    {"startsWith(_)", [](Call& c) -> Value { return self(c).starts_with(needle(c)); }},
    {"toString", [](Call& c) { return c[0]; }},
    {"trim()", trim<Ends::both, false>},
    {"trim(_)", trim<Ends::both, true>},
    {"trimEnd()", trim<Ends::end, false>},
    {"trimEnd(_)", trim<Ends::end, true>},
    {"trimStart()", trim<Ends::start, false>},
    {"trimStart(_)", trim<Ends::start, true>},
};

constexpr NativeMethod stringStatics[] = {
    {"fromByte(_)", fromByte},
    {"fromCodePoint(_)", fromCodePoint},
};

} // namespace

NativeClass stringNatives() {
    return {"String", Kind::string, stringMethods, stringStatics};
}

} // namespace wrenvm
