#pragma once

#include "wrenvm/runtime.h"
#include "wrenvm/token_stream.h"

#include <deque>
#include <map>
#include <set>

namespace wrenvm {

/// How tightly an operator binds, the loosest first.
enum class Precedence : std::uint8_t {
    none,
    assignment,
    conditional,
    logicalOr,
    logicalAnd,
    equality,
    typeTest,
    comparison,
    bitwiseOr,
    bitwiseXor,
    bitwiseAnd,
    shift,
    range,
    sum,
    product,
    prefix,
    call,
    primary
};

/// Turns source text into instructions in one pass, by recursive descent.
class Compiler {
public:
    Compiler(Runtime& runtime, Module& module, std::string_view source);

    /// The module's body. After an error, which it reports, null, and the module is as it was.
    Function* compile();

private:
    struct Variable {
        Op load, store;
        int index;
    };

    struct Local {
        std::string_view name;
        int depth;
    };

    struct Loop {
        int start;
        int localCount;
        std::vector<int> exits; ///< Jumps that wait for the address of the loop's end.
    };

    enum class Role { module, block, method, initializer };

    struct FunctionScope {
        Function& function;
        Role role;
        std::vector<Local> locals; ///< By slot. Slot 0 is the receiver.
        std::vector<Loop> loops = {};
        int depth = 0;
    };

    struct ClassScope {
        std::string_view name;
        bool isForeign;
        std::size_t
            host; ///< The function that declares the class, and holds its static fields as hidden locals.
        NameTable fields = {};
        std::set<std::pair<bool, int>> methods = {}; ///< Static or not, and the signature.
        std::string_view methodName = {};            ///< Of the method being compiled, like the next two.
        bool inStatic = false;
        bool inInitializer = false;
    };

    /// Counts one level of the parser's recursion, and fails before the thread's stack could.
    class Nesting {
    public:
        explicit Nesting(Compiler& compiler);
        ~Nesting() { --compiler_.nesting_; }

    private:
        Compiler& compiler_;
    };

    // compiler.cpp
    FunctionScope& scope() { return functions_.back(); }
    int here() { return int(scope().function.code.size()); }
    int localCount() { return int(scope().locals.size()); }
    int emit(Op op, int operand = 0, int argumentCount = 0);
    void emitConstant(Value value) { emit(Op::constant, addConstant(value)); }
    void emitCall(TextParts signature, int argumentCount, Op op = Op::call);
    void emitLoad(Variable variable) { emit(variable.load, variable.index); }
    void emitDefaultResult();
    void patch(int instruction, int operand);
    void land(int jump) { patch(jump, here()); }
    int addConstant(Value value) { return scope().function.addConstant(value); }
    Value makeString(std::string_view text);
    void beginFunction(Role role);
    void endFunction(TextParts name);
    void beginScope() { ++scope().depth; }
    void endScope();
    int addLocal(std::string_view name);
    void declareLocal(const Token& name);
    Variable defineVariable(const Token& name);
    int defineModuleVariable(const Token& name);
    std::optional<Variable> findLocal(std::string_view name);
    Variable capture(std::size_t function, int slot);
    Variable moduleVariable(const Token& name);
    static std::optional<int> slotOf(const FunctionScope& function, std::string_view name);
    static bool startsInLowerCase(std::string_view name);

    // compile_statements.cpp
    void definitions();
    void definition();
    void variableDefinition();
    void importDefinition();
    void statement();
    void ifStatement();
    void whileStatement();
    void forStatement();
    void endLoop();
    void loopJump();
    void returnStatement();
    bool block();
    void functionBody();
    int parameters(std::string_view closing);
    void parameter();

    // compile_expressions.cpp
    void expression(Precedence lowest = Precedence::assignment);
    void operand(bool canAssign);
    void infix(Precedence precedence, bool canAssign);
    void parenthesized(std::string_view opening);
    void conditional();
    void interpolation();
    void collectionLiteral(bool isMap);
    void name(const Token& token, bool canAssign);
    void access(Variable variable, bool canAssign);
    bool assignment(bool canAssign);
    void namedCall(std::string_view name, Op op, bool canAssign);
    void methodCall(std::string_view prefix, std::string_view name, Op op);
    void subscript(bool canAssign);
    int arguments(std::string_view closing);
    void checkArity(int count);
    static Precedence infixPrecedence(const Token& token);
    static bool isPrefixOperator(const Token& token);

    // compile_classes.cpp
    void classDefinition(bool isForeign);
    void method(Variable classVariable);
    std::string methodSignature(const Token& first);
    std::string_view setterSuffix();
    void soleParameter();
    void checkConstructor(const Token& name, std::string_view signature);
    void loadThis();
    void field(const Token& token, bool canAssign);
    void staticField(const Token& token, bool canAssign);
    void superCall(bool canAssign);

    Runtime& runtime_;
    Module& module_;
    TokenStream tokens_;
    std::deque<FunctionScope> functions_; ///< Those being compiled, the innermost last; likewise the classes.
    std::deque<ClassScope> classes_;
    std::map<int, const Token*> forwardUses_; ///< The first use of each module variable not defined yet.
    int nesting_ = 0;
};

} // namespace wrenvm
