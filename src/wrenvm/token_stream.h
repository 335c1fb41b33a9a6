#pragma once

#include "wrenvm/lexer.h"
#include "wrenvm/text.h"

namespace wrenvm {

/// The parser's place in a source text. It keeps the first error and from then on stands at the end, so that
/// the parser unwinds by itself without checking after each step.
class TokenStream {
public:
    struct Failure {
        int line;
        std::string message;
    };

    TokenStream(std::string_view source, bool acceptsSemicolons);

    const Token& peek() const { return tokens_[next_]; }
    const Token& previous() const { return tokens_[previous_]; }
    const Token& take();

    bool at(Token::Type type) const { return peek().type == type; }
    bool at(std::string_view symbol) const { return at(Token::Type::symbol) && peek().text == symbol; }
    bool atEnd() const { return at(Token::Type::end); }

    /// Takes the next token if it is the given type or symbol.
    template <class Wanted>
    bool accept(const Wanted& wanted) {
        const bool found = at(wanted);
        if (found)
            take();
        return found;
    }

    /// Takes the next token, and fails with "Expect `what`." unless it is the given type or symbol.
    template <class Wanted>
    const Token& expect(const Wanted& wanted, std::string_view what) {
        if (!at(wanted))
            fail(peek(), {"Expect ", what, "."});
        return take();
    }

    bool skipNewline() { return accept(Token::Type::newline); }

    void fail(const Token& where, TextParts message);
    const std::optional<Failure>& failure() const { return failure_; }

private:
    void failOnInvalidToken();

    const std::vector<Token> tokens_;
    std::size_t next_ = 0;
    std::size_t previous_ = 0;
    std::optional<Failure> failure_;
};

} // namespace wrenvm
