#include "wrenvm/compiler.h"

namespace wrenvm {
namespace {

using Type = Token::Type;

constexpr struct {
    std::string_view symbol;
    Precedence precedence;
} infixOperators[] = {
    {".", Precedence::call},        {"[", Precedence::call},       {"*", Precedence::product},
    {"/", Precedence::product},     {"%", Precedence::product},    {"+", Precedence::sum},
    {"-", Precedence::sum},         {"..", Precedence::range},     {"...", Precedence::range},
    {"<<", Precedence::shift},      {">>", Precedence::shift},     {"&", Precedence::bitwiseAnd},
    {"^", Precedence::bitwiseXor},  {"|", Precedence::bitwiseOr},  {"<", Precedence::comparison},
    {"<=", Precedence::comparison}, {">", Precedence::comparison}, {">=", Precedence::comparison},
    {"is", Precedence::typeTest},   {"==", Precedence::equality},  {"!=", Precedence::equality},
    {"&&", Precedence::logicalAnd}, {"||", Precedence::logicalOr}, {"?", Precedence::assignment},
};

Precedence above(Precedence precedence) {
    return Precedence(int(precedence) + 1);
}

} // namespace

Precedence Compiler::infixPrecedence(const Token& token) {
    for (const auto& [symbol, precedence] : infixOperators) {
        if (token.type == Type::symbol && token.text == symbol)
            return precedence;
    }
    return Precedence::none;
}

bool Compiler::isPrefixOperator(const Token& token) {
    return token.type == Type::symbol &&
           (token.text == "-" || token.text == "!" || token.text == "~" || token.text == "$");
}

/// An operand and all the operators after it that bind at least as tightly as `lowest`.
void Compiler::expression(Precedence lowest) {
    const Nesting nesting(*this);
    const bool canAssign = lowest <= Precedence::conditional;
    operand(canAssign);
    for (Precedence next{}; (next = infixPrecedence(tokens_.peek())) >= lowest;)
        infix(next, canAssign);
}

void Compiler::operand(bool canAssign) {
    // The piece of a string that follows an interpolation starts with the parenthesis, and is no operand.
    const bool opensString = tokens_.peek().text.starts_with('"');
    if (tokens_.accept(Type::name)) {
        name(tokens_.previous(), canAssign);
    } else if (tokens_.accept(Type::field)) {
        field(tokens_.previous(), canAssign);
    } else if (tokens_.accept(Type::staticField)) {
        staticField(tokens_.previous(), canAssign);
    } else if (tokens_.at(Type::number)) {
        emitConstant(tokens_.take().number);
    } else if (opensString && tokens_.at(Type::string)) {
        emitConstant(makeString(tokens_.take().value));
    } else if (opensString && tokens_.at(Type::interpolation)) {
        interpolation();
    } else if (tokens_.at("true") || tokens_.at("false")) {
        emitConstant(tokens_.take().text == "true");
    } else if (tokens_.accept("null")) {
        emitConstant({});
    } else if (tokens_.accept("this")) {
        loadThis();
    } else if (tokens_.accept("super")) {
        superCall(canAssign);
    } else if (tokens_.at("(")) {
        parenthesized("'('");
    } else if (tokens_.at("[") || tokens_.at("{")) {
        collectionLiteral(tokens_.take().text == "{");
    } else if (isPrefixOperator(tokens_.peek())) {
        const std::string_view symbol = tokens_.take().text;
        tokens_.skipNewline();
        expression(symbol == "$" ? Precedence::primary : Precedence::call);
        emitCall({symbol}, 0);
    } else {
        tokens_.fail(tokens_.peek(), {"Expected expression."});
    }
}

void Compiler::infix(Precedence precedence, bool canAssign) {
    const std::string_view symbol = tokens_.take().text;
    tokens_.skipNewline();
    if (symbol == ".") {
        namedCall(tokens_.expect(Type::name, "method name after '.'").text, Op::call, canAssign);
    } else if (symbol == "[") {
        subscript(canAssign);
    } else if (symbol == "?") {
        conditional();
    } else if (symbol == "&&" || symbol == "||") {
        const int shortCut = emit(symbol == "&&" ? Op::andJump : Op::orJump);
        expression(above(precedence));
        land(shortCut);
    } else {
        expression(above(precedence));
        emitCall({symbol, "(_)"}, 1);
    }
}

void Compiler::parenthesized(std::string_view opening) {
    tokens_.expect("(", opening);
    tokens_.skipNewline();
    expression();
    tokens_.skipNewline();
    tokens_.expect(")", "')' after expression");
}

void Compiler::conditional() {
    const int toElse = emit(Op::jumpIfFalse);
    expression(Precedence::conditional);
    tokens_.expect(":", "':' after then branch of conditional operator");
    tokens_.skipNewline();
    const int toEnd = emit(Op::jump);
    land(toElse);
    expression();
    land(toEnd);
}

/// "a%(b)c" is ["a", b, "c"].join().
void Compiler::interpolation() {
    const auto appendPiece = [this](const Token& piece) {
        if (!piece.value.empty()) {
            emitConstant(makeString(piece.value));
            emit(Op::append);
        }
    };
    emit(Op::newList);
    while (tokens_.accept(Type::interpolation)) {
        appendPiece(tokens_.previous());
        tokens_.skipNewline();
        expression();
        emit(Op::append);
        tokens_.skipNewline();
    }
    appendPiece(tokens_.expect(Type::string, "end of string interpolation"));
    emitCall({"join()"}, 0);
}

void Compiler::collectionLiteral(bool isMap) {
    const std::string_view closing = isMap ? "}" : "]";
    emit(isMap ? Op::newMap : Op::newList);
    do {
        tokens_.skipNewline();
        if (tokens_.at(closing))
            break;
        if (isMap) {
            expression(Precedence::prefix);
            tokens_.expect(":", "':' after map key");
            tokens_.skipNewline();
        }
        expression();
        emit(isMap ? Op::insert : Op::append);
    } while (tokens_.accept(","));
    tokens_.skipNewline();
    tokens_.expect(closing, isMap ? "'}' after map entries" : "']' after list elements");
}

/// A local variable; else, in a class and in lower case, a method of `this`; else a module variable.
void Compiler::name(const Token& token, bool canAssign) {
    if (const auto local = findLocal(token.text)) {
        access(*local, canAssign);
    } else if (!classes_.empty() && startsInLowerCase(token.text)) {
        loadThis();
        namedCall(token.text, Op::call, canAssign);
    } else {
        access(moduleVariable(token), canAssign);
    }
}

void Compiler::access(Variable variable, bool canAssign) {
    emit(assignment(canAssign) ? variable.store : variable.load, variable.index);
}

/// Compiles the value after an "=", if one follows.
bool Compiler::assignment(bool canAssign) {
    if (!canAssign || !tokens_.accept("="))
        return false;
    tokens_.skipNewline();
    expression();
    return true;
}

void Compiler::namedCall(std::string_view name, Op op, bool canAssign) {
    if (assignment(canAssign))
        emitCall({name, "=(_)"}, 1, op);
    else
        methodCall("", name, op);
}

/// A getter, unless an argument list, a block argument or both follow.
void Compiler::methodCall(std::string_view prefix, std::string_view name, Op op) {
    if (!tokens_.at("(") && !tokens_.at("{"))
        return emitCall({name}, 0, op);
    int count = 0;
    if (tokens_.accept("(")) {
        tokens_.skipNewline();
        count = tokens_.accept(")") ? 0 : arguments(")");
    }
    if (tokens_.accept("{")) {
        checkArity(++count);
        beginFunction(Role::block);
        if (tokens_.accept("|"))
            parameters("|");
        functionBody();
        endFunction({name, "(", blanks(count), ") block argument"});
    }
    emitCall({prefix, name, "(", blanks(count), ")"}, count, op);
}

void Compiler::subscript(bool canAssign) {
    const int count = arguments("]");
    const bool isSetter = assignment(canAssign);
    checkArity(count + int(isSetter));
    emitCall({"[", blanks(count), isSetter ? "]=(_)" : "]"}, count + int(isSetter));
}

/// One or more expressions and the closing symbol; returns how many.
int Compiler::arguments(std::string_view closing) {
    int count = 0;
    do {
        tokens_.skipNewline();
        checkArity(++count);
        expression();
    } while (tokens_.accept(","));
    tokens_.skipNewline();
    tokens_.expect(closing, closing == ")" ? "')' after arguments" : "']' after arguments");
    return count;
}

void Compiler::checkArity(int count) {
    if (count > maxParameters)
        tokens_.fail(tokens_.previous(), {"Methods cannot have more than 16 parameters."});
}

} // namespace wrenvm
