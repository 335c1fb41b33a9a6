/*
 * Cuts source text into tokens in one pass from front to back. run() notes where a token starts
 * and scan() chooses a reader by the next character; the reader consumes text through advance(),
 * which also counts lines, and ends with add(). Strings with interpolations come out in pieces:
 * the expression between two pieces goes through scan() like other code, and a stack of
 * parenthesis counts tells when the string resumes. An error empties the remaining text, which
 * ends the loop.
 */
#include "wrenvm/lexer.h"

#include "wrenvm/text.h"

#include <algorithm>
#include <cmath>

namespace wrenvm {
namespace {

using namespace std::string_view_literals;
using Type = Token::Type;

constexpr std::string_view reservedWords[] = {
    "as", "break", "class", "construct", "continue", "else",  "false", "for",  "foreign", "if",   "import",
    "in", "is",    "null",  "return",    "static",   "super", "this",  "true", "var",     "while"};
// Longer symbols stand before their own beginnings, as the first match wins: with ".." in front,
// "..." would become two tokens.
constexpr std::string_view longSymbols[] = {"...", "..", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||"};
constexpr std::string_view shortSymbols = "()[]{}.,:?=+-*/%<>!~&|^$";

constexpr std::string_view escapeLetters = "0\"\\%abefnrtv";
// Matches `escapeLetters` position by position: `n` is at index 8 in one and the line feed at
// index 8 in the other. The `sv` suffix is needed because the first byte is zero, which would end
// a plain C string.
constexpr std::string_view escapedBytes = "\0\"\\%\a\b\x1B\f\n\r\t\v"sv;
constexpr std::string_view rawQuotes = R"(""")";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c);
}

/// A raw string loses its first and its last line if they are blank, so its quotes can stand apart.
std::string trimRawString(std::string_view raw) {
    std::string text(raw);
    std::erase(text, '\r');
    // If the first character other than a space or tab is a line feed, the first line is blank;
    // the same holds for the last line from the back. Text of spaces alone is kept.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return text;
    const std::size_t last = text.find_last_not_of(" \t");
    const std::size_t begin = text[first] == '\n' ? first + 1 : 0;
    const std::size_t end = text[last] == '\n' ? last : text.size();
    // A lone line feed counts as both the first and the last line end, giving begin 1 and end 0,
    // hence the test.
    return begin < end ? text.substr(begin, end - begin) : "";
}

class Lexer {
public:
    Lexer(std::string_view source, bool acceptsSemicolons)
        : rest_(source), acceptsSemicolons_(acceptsSemicolons) {}

    std::vector<Token> run() {
        // A byte order mark may precede "#!", so it has to go first.
        accept(byteOrderMark);
        if (accept("#!"))
            skipToLineEnd();
        for (startToken(); !rest_.empty(); startToken())
            scan();
        add(Type::end);
        return std::move(tokens_);
    }

private:
    void scan() {
        // The order of the tests matters. Digits are name characters too, so numbers come before
        // words, and three quotes must be tried before one, which would read them as an empty
        // string and a new quote.
        const char c = peek();
        if (c == ' ' || c == '\t' || c == '\r')
            advance();
        else if (c == '\n')
            newline();
        else if (isDigit(c))
            number();
        else if (isNameCharacter(c))
            word();
        else if (accept("//"))
            skipToLineEnd();
        else if (accept("/*"))
            skipBlockComment();
        else if (accept(rawQuotes))
            rawString();
        else if (accept("\"") || acceptInterpolationEnd())
            string();
        else
            symbol();
    }

    void newline() {
        advance();
        if (!followsNewline())
            add(Type::newline);
    }

    // The line feed stays for newline() to turn into a token. On the last line find() gives npos,
    // which advance() cuts down to what is left.
    void skipToLineEnd() { advance(rest_.find('\n')); }

    void skipBlockComment() {
        for (std::size_t depth = 1; depth > 0;) {
            if (rest_.empty())
                return fail("Unterminated block comment.");
            if (accept("/*"))
                ++depth;
            else if (accept("*/"))
                --depth;
            else
                advance();
        }
    }

    void word() {
        while (isNameCharacter(peek()))
            advance();
        const std::string_view text = lexeme();
        if (text.starts_with('_'))
            add(text.starts_with("__") ? Type::staticField : Type::field);
        else
            add(std::ranges::count(reservedWords, text) != 0 ? Type::symbol : Type::name);
    }

    void number() {
        if (accept("0x")) {
            skipAll(hexDigits);
        } else {
            skipAll(decimalDigits);
            // Any other dot starts a method call or a range.
            if (isDigit(peek(1)) && accept("."))
                skipAll(decimalDigits);
            if (accept("e") || accept("E")) {
                if (peek() == '+' || peek() == '-')
                    advance();
                if (!isDigit(peek()))
                    return fail("Unterminated scientific notation.");
                skipAll(decimalDigits);
            }
        }
        // A decimal literal has at least one digit by now, so a missing value is put down to a
        // bare `0x`.
        const auto value = parseNumber(lexeme());
        if (!value || std::isinf(*value))
            return fail(value ? "Number literal was too large." : "Expect digits after '0x'.");
        add(Type::number);
        tokens_.back().number = *value;
    }

    void rawString() {
        const std::size_t end = rest_.find(rawQuotes);
        if (end == std::string_view::npos)
            return fail("Unterminated raw string.");
        // The text is copied before advance() moves `rest_` past it and the closing quotes.
        std::string text = trimRawString(rest_.substr(0, end));
        advance(end + rawQuotes.size());
        add(Type::string, std::move(text));
    }

    void string() {
        // Reading starts after the opening quote or after the `)` of an interpolation. `"a%(b)c"`
        // gives an interpolation "a", the name b and the string "c".
        std::string text;
        while (!rest_.empty()) {
            const char c = peek();
            advance();
            if (c == '"')
                return add(Type::string, std::move(text));
            if (c == '%') {
                if (!accept("("))
                    return fail("Expect '(' after '%'.");
                // The new count belongs to the expression that scan() reads next;
                // acceptInterpolationEnd() removes it.
                openParentheses_.push_back(0);
                return add(Type::interpolation, std::move(text));
            }
            if (c == '\\') {
                const auto bytes = escape();
                if (!bytes)
                    return fail("Invalid escape sequence.");
                text += *bytes;
            } else if (c != '\r') {
                text += c;
            }
        }
        fail("Unterminated string.");
    }

    std::optional<std::string> escape() {
        const char letter = peek();
        advance();
        if (const std::size_t index = escapeLetters.find(letter); index != std::string_view::npos)
            return std::string(1, escapedBytes[index]);
        // A letter that is no escape gets 0 digits, which leaves a bare "0x" to parse and so ends
        // as invalid.
        const std::size_t digits = letter == 'x' ? 2 : letter == 'u' ? 4 : letter == 'U' ? 8 : 0;
        const auto value = parseNumber(concatenate({"0x", rest_.substr(0, digits)}));
        if (!value || *value > maxCodePoint)
            return std::nullopt;
        advance(digits);
        return letter == 'x' ? std::string(1, char(int(*value))) : encodeUtf8(char32_t(*value));
    }

    bool acceptInterpolationEnd() {
        // accept() must come last because it consumes the `)`. A count above zero means that the
        // parenthesis closes one opened inside the expression.
        if (openParentheses_.empty() || openParentheses_.back() > 0 || !accept(")"))
            return false;
        openParentheses_.pop_back();
        return true;
    }

    void symbol() {
        if (std::ranges::any_of(longSymbols, [this](std::string_view text) { return accept(text); }))
            return add(Type::symbol);
        const char c = peek();
        if (shortSymbols.find(c) == std::string_view::npos && !(c == ';' && acceptsSemicolons_))
            return failOnCharacter();
        // In `%(f(x))` the count goes to 1 at the inner `(` and back to 0 at the first `)`; the
        // second ends the interpolation. It cannot fall below 0, as a `)` at 0 never gets here.
        if (!openParentheses_.empty())
            openParentheses_.back() += int(c == '(') - int(c == ')');
        // Takes back the line end before a method chained on the next line. One removal is enough
        // since newline() adds no two in a row. A line starting with `..` was matched above and
        // keeps its line end.
        if (c == '.' && followsNewline())
            tokens_.pop_back();
        advance();
        add(Type::symbol);
    }

    /// A message is text, so a byte that is no character is given by its value.
    void failOnCharacter() {
        const CodePoint character = decodeUtf8(rest_);
        if (character.value < 0)
            return fail(concatenate({"Invalid byte 0x", hexByte(peek()), "."}));
        fail(concatenate({"Invalid character '", rest_.substr(0, character.size), "'."}));
    }

    // The zero past the end is neither a digit nor a name character, so loops over those stop
    // there without a check of their own.
    char peek(std::size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }

    void advance(std::size_t count = 1) {
        // substr() limits a count that is too large, npos included, so the removal below stays in
        // range.
        const std::string_view passed = rest_.substr(0, count);
        line_ += int(std::ranges::count(passed, '\n'));
        rest_.remove_prefix(passed.size());
    }

    bool accept(std::string_view text) {
        const bool found = rest_.starts_with(text);
        if (found)
            advance(text.size());
        return found;
    }

    void skipAll(std::string_view set) { advance(rest_.find_first_not_of(set)); }

    void startToken() {
        start_ = rest_;
        startLine_ = line_;
    }

    // Both views end where the source ends, so the difference in length is what was consumed: 10
    // before and 7 now make 3 characters.
    std::string_view lexeme() const { return start_.substr(0, start_.size() - rest_.size()); }

    bool followsNewline() const { return !tokens_.empty() && tokens_.back().type == Type::newline; }

    void add(Type type, std::string value = {}) {
        tokens_.push_back({type, startLine_, lexeme(), std::move(value)});
    }

    void fail(std::string message) {
        // The token is added before the rest is cleared, or its text would stretch to the end of
        // the source.
        add(Type::error, std::move(message));
        rest_ = {};
    }

    std::string_view rest_;
    std::string_view start_; ///< What `rest_` was when the current token began.
    const bool acceptsSemicolons_;
    int line_ = 1;
    int startLine_ = 1;
    std::vector<int> openParentheses_; ///< One count for each interpolation that has not ended.
    std::vector<Token> tokens_;
};

} // namespace

// The `text` of a token is a view into `source`, which must therefore outlive the tokens.
std::vector<Token> tokenize(std::string_view source, bool acceptsSemicolons) {
    return Lexer(source, acceptsSemicolons).run();
}

} // namespace wrenvm
