#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrenvm {

struct Token {
    enum class Type {
        symbol, ///< Punctuation, an operator or a reserved word.
        name,
        field,
        staticField,
        number,
        string,
        interpolation, ///< A piece of a string that an expression follows; the last piece is a `string`.
        newline,
        error,
        end
    };

    Type type;
    int line;
    std::string_view text; ///< As it stands in the source.
    std::string value;     ///< The bytes of a string, or the message of an error.
    double number = 0;
};

/// The tokens of `source`, up to the first error if there is one, and then `end`. Several line ends in a row
/// give one `newline`, and none before a `.`, which continues the line.
std::vector<Token> tokenize(std::string_view source, bool acceptsSemicolons);

} // namespace wrenvm
