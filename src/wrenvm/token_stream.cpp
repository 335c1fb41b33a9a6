/*
 * Walks the parser through tokens that the constructor makes in one go. Every advance inspects the
 * token it lands on, so a lexing error is recorded before the parser can act on it.
 */
#include "wrenvm/token_stream.h"

namespace wrenvm {
namespace {

std::string placeOf(const Token& token) {
    constexpr std::size_t longestQuote = 64;
    switch (token.type) {
    case Token::Type::error: return "";
    case Token::Type::newline: return " at newline";
    case Token::Type::end: return " at end of file";
    default: return concatenate({" at '", quotableText(token.text, longestQuote), "'"});
    }
}

} // namespace

TokenStream::TokenStream(std::string_view source, bool acceptsSemicolons)
    : tokens_(tokenize(source, acceptsSemicolons)) {
    failOnInvalidToken();
}

const Token& TokenStream::take() {
    previous_ = next_;
    if (!atEnd())
        ++next_;
    // A failure here moves only next_, so previous() still gives the token just taken.
    failOnInvalidToken();
    return previous();
}

void TokenStream::fail(const Token& where, TextParts message) {
    if (!failure_)
        failure_ = {where.line, concatenate({"Error", placeOf(where), ": ", concatenate(message)})};
    // Needs at least one token, or the subtraction wraps around.
    next_ = tokens_.size() - 1;
}

void TokenStream::failOnInvalidToken() {
    if (at(Token::Type::error))
        fail(peek(), {peek().value});
}

} // namespace wrenvm
