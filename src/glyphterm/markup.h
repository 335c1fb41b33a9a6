#pragma once

#include <string_view>

namespace glyphterm {

class GT_Console;

/// Prints text with colour and style tags: `<yellow><on_blue>warning</on_blue></yellow>`.
///
/// A tag is a colour name (see `ink`), "on_" and a colour name for the background, or one of "b", "strong",
/// "u", "blink" and "shiny"; other names change nothing. A closing tag leaves the innermost level, whatever
/// its name.
/// "&lt;", "&gt;" and "&amp;" are the entities. Printing stops at the first malformed token.
class CCLInterpreter {
public:
    explicit CCLInterpreter(GT_Console& console) : console_(console) {}

    void interpret(std::string_view text);

private:
    // Each reader takes its token off the front of `rest_`, and answers false for a malformed one.
    bool readToken();
    bool readEntity();
    bool readTag();

    /// Takes `character` off the front, if it is there.
    bool skip(char character);
    /// Takes the first `length` bytes off the front, or all that is left.
    std::string_view take(std::size_t length);
    void enter(std::string_view tag);

    GT_Console& console_;
    std::string_view rest_;
};

} // namespace glyphterm
