#include "wrenvm/compiler.h"

namespace wrenvm {

using Type = Token::Type;

/// Up to a closing brace or the end of the file.
void Compiler::definitions() {
    tokens_.skipNewline();
    while (!tokens_.at("}") && !tokens_.atEnd()) {
        definition();
        if (tokens_.accept(";") || tokens_.atEnd())
            tokens_.skipNewline();
        else
            tokens_.expect(Type::newline, "newline after statement");
    }
}

/// A statement, or something that declares a variable and so cannot be the bare body of an `if` or a loop.
void Compiler::definition() {
    if (tokens_.accept("var")) {
        variableDefinition();
    } else if (tokens_.accept("import")) {
        importDefinition();
    } else if (tokens_.at("class") || tokens_.at("foreign")) {
        const bool isForeign = tokens_.accept("foreign");
        tokens_.expect("class", "'class' after 'foreign'");
        classDefinition(isForeign);
    } else {
        statement();
    }
}

void Compiler::variableDefinition() {
    const Token& name = tokens_.expect(Type::name, "variable name");
    if (!assignment(true))
        emitConstant({});
    defineVariable(name);
}

void Compiler::importDefinition() {
    tokens_.skipNewline();
    const int module = addConstant(makeString(tokens_.expect(Type::string, "a string after 'import'").value));
    emit(Op::importModule, module);
    emit(Op::pop);
    if (!tokens_.accept("for"))
        return;
    do {
        tokens_.skipNewline();
        const Token& name = tokens_.expect(Type::name, "variable name");
        emit(Op::constant, module);
        emit(Op::importVariable, addConstant(makeString(name.text)));
        defineVariable(tokens_.accept("as") ? tokens_.expect(Type::name, "variable name") : name);
    } while (tokens_.accept(","));
}

void Compiler::statement() {
    const Nesting nesting(*this);
    if (tokens_.accept("if")) {
        ifStatement();
    } else if (tokens_.accept("while")) {
        whileStatement();
    } else if (tokens_.accept("for")) {
        forStatement();
    } else if (tokens_.accept("break") || tokens_.accept("continue")) {
        loopJump();
    } else if (tokens_.accept("return")) {
        returnStatement();
    } else if (tokens_.accept("{")) {
        beginScope();
        if (block())
            emit(Op::pop);
        endScope();
    } else {
        expression();
        emit(Op::pop);
    }
}

/// A chain of `else if` is read in a loop, so that its length does not count as nesting.
void Compiler::ifStatement() {
    std::vector<int> exits;
    bool hasElse = false;
    do {
        parenthesized("'(' after 'if'");
        const int skip = emit(Op::jumpIfFalse);
        statement();
        hasElse = tokens_.accept("else");
        if (hasElse)
            exits.push_back(emit(Op::jump));
        land(skip);
    } while (hasElse && tokens_.accept("if"));
    if (hasElse)
        statement();
    for (const int exit : exits)
        land(exit);
}

void Compiler::whileStatement() {
    const int start = here();
    parenthesized("'(' after 'while'");
    scope().loops.push_back({start, localCount(), {emit(Op::jumpIfFalse)}});
    statement();
    endLoop();
}

void Compiler::forStatement() {
    tokens_.expect("(", "'(' after 'for'");
    const Token& name = tokens_.expect(Type::name, "for loop variable name");
    tokens_.expect("in", "'in' after loop variable");
    tokens_.skipNewline();
    beginScope();
    expression();
    tokens_.expect(")", "')' after loop expression");
    const int sequence = addLocal("");
    emitConstant({});
    const int iterator = addLocal("");
    const auto askSequence = [&](std::string_view signature) {
        emit(Op::loadLocal, sequence);
        emit(Op::loadLocal, iterator);
        emitCall({signature}, 1);
    };

    const int start = here();
    askSequence("iterate(_)");
    emit(Op::storeLocal, iterator);
    scope().loops.push_back({start, localCount(), {emit(Op::jumpIfFalse)}});
    // Each round has a variable of its own, which is what a closure captures.
    beginScope();
    askSequence("iteratorValue(_)");
    addLocal(name.text);
    statement();
    endScope();
    endLoop();
    endScope();
}

void Compiler::endLoop() {
    const Loop& loop = scope().loops.back();
    emit(Op::jump, loop.start);
    for (const int exit : loop.exits)
        land(exit);
    scope().loops.pop_back();
}

void Compiler::loopJump() {
    const Token& keyword = tokens_.previous();
    if (scope().loops.empty())
        return tokens_.fail(keyword, {"Cannot use '", keyword.text, "' outside of a loop."});
    Loop& loop = scope().loops.back();
    emit(Op::dropLocals, loop.localCount);
    const int jump = emit(Op::jump, loop.start);
    if (keyword.text == "break")
        loop.exits.push_back(jump);
}

void Compiler::returnStatement() {
    if (tokens_.at(Type::newline) || tokens_.at(";") || tokens_.atEnd())
        emitDefaultResult();
    else if (scope().role == Role::initializer)
        tokens_.fail(tokens_.previous(), {"A constructor cannot return a value."});
    else
        expression();
    emit(Op::leave);
}

/// What follows an opening brace. True if that is one expression on the same line, whose value is left.
bool Compiler::block() {
    const bool isExpression = !tokens_.at(Type::newline) && !tokens_.at("}");
    if (isExpression) {
        expression();
        tokens_.accept(";");
    } else {
        definitions();
    }
    tokens_.expect("}", "'}' at end of block");
    return isExpression;
}

void Compiler::functionBody() {
    if (!block() || scope().role == Role::initializer)
        emitDefaultResult();
    emit(Op::leave);
}

/// One or more names and the closing symbol; returns how many.
int Compiler::parameters(std::string_view closing) {
    int count = 0;
    do {
        tokens_.skipNewline();
        parameter();
        ++count;
    } while (tokens_.accept(","));
    tokens_.skipNewline();
    tokens_.expect(closing, concatenate({"'", closing, "' after parameters"}));
    return count;
}

void Compiler::parameter() {
    declareLocal(tokens_.expect(Type::name, "variable name"));
    checkArity(++scope().function.arity);
}

} // namespace wrenvm
