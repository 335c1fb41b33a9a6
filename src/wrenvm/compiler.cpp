// The compiler's bookkeeping: emitting code, scopes, and what a name refers to.

#include "wrenvm/compiler.h"

#include <algorithm>

namespace wrenvm {

// Holds the state that the parsing methods work on and turns their decisions into instructions.
// Code goes to the innermost entry of `functions_`, so beginFunction and endFunction must pair up,
// as must beginScope and endScope. A name can be resolved as a local, as an upvalue captured
// through nested blocks, or as a module variable that may be defined further down. Failures are
// recorded in `tokens_` and looked at once, when compile() ends; it then either returns the
// module's function or undoes what was added to the module.
Compiler::Nesting::Nesting(Compiler& compiler) : compiler_(compiler) {
    constexpr int maxNesting = 200;
    if (++compiler.nesting_ > maxNesting)
        compiler.tokens_.fail(compiler.tokens_.peek(), {"Code is nested too deeply."});
}

Compiler::Compiler(Runtime& runtime, Module& module, std::string_view source)
    : runtime_(runtime), module_(module), tokens_(source, runtime.configuration.acceptsSemicolons) {}

Function* Compiler::compile() {
    // The count from before parsing is the point to roll back to. If the module had 5 variables
    // and this source added 3, a failure cuts names and values back to 5, and both must shrink
    // together to keep their indexes matched.
    const int knownVariables = module_.variables.size();
    beginFunction(Role::module);
    scope().function.name = "(script)";
    definitions();
    tokens_.expect(Token::Type::end, "end of file");
    emitDefaultResult();
    emit(Op::leave);
    // defineModuleVariable takes a name out of this map, so whatever is left was used but never
    // defined. The map is ordered by variable index, and its lowest entry is the one reported.
    if (!forwardUses_.empty())
        tokens_.fail(*forwardUses_.begin()->second, {"Variable is used but not defined."});

    const auto& failure = tokens_.failure();
    if (!failure)
        return &scope().function;
    module_.variables.truncate(knownVariables);
    module_.values.resize(std::size_t(knownVariables));
    runtime_.report({Error::Kind::compile, module_.name, failure->line, failure->message});
    return nullptr;
}

// Returns the index of the new instruction, which a forward jump keeps for patch() or land(). The
// instruction gets the line of the token consumed last.
int Compiler::emit(Op op, int operand, int argumentCount) {
    scope().function.append({op, std::uint8_t(argumentCount), operand}, tokens_.previous().line);
    runtime_.heap.grow(sizeof(Instruction) + sizeof(int));
    return here() - 1;
}

void Compiler::emitCall(TextParts signature, int argumentCount, Op op) {
    emit(op, runtime_.signatures.intern(concatenate(signature)), argumentCount);
}

void Compiler::emitDefaultResult() {
    // An initializer yields its receiver when it has no explicit result; other functions yield a
    // default Value.
    if (scope().role == Role::initializer)
        loadThis();
    else
        emitConstant({});
}

void Compiler::patch(int instruction, int operand) {
    scope().function.code[std::size_t(instruction)].operand = operand;
}

Value Compiler::makeString(std::string_view text) {
    return runtime_.heap.make<String>(std::string(text));
}

bool Compiler::startsInLowerCase(std::string_view name) {
    return !name.empty() && name[0] >= 'a' && name[0] <= 'z';
}

void Compiler::beginFunction(Role role) {
    // Slot 0 is taken in every function, but answers to "this" only in a method or initializer. A
    // lookup of "this" inside a block therefore passes the block's own slot 0 and captures the
    // receiver of the method around it.
    const bool hasReceiver = role == Role::method || role == Role::initializer;
    functions_.push_back({runtime_.heap.make<Function>(module_), role, {{hasReceiver ? "this" : "", 0}}});
}

/// Leaves a closure of the finished function on the enclosing function's stack.
void Compiler::endFunction(TextParts name) {
    Function& function = scope().function;
    function.name = concatenate(name);
    // The scope has to go before emit() and addConstant() run, as both act on the innermost
    // function, and the closure belongs to the enclosing one. The Function is a heap object and
    // outlives its scope entry.
    functions_.pop_back();
    emit(Op::closure, addConstant(function));
}

void Compiler::endScope() {
    // The operand is the number of locals that stay, not the number dropped: with 5 locals, 2 of
    // them in the closing scope, this emits dropLocals 3. A scope without locals emits nothing.
    const int depth = --scope().depth;
    if (std::erase_if(scope().locals, [depth](const Local& local) { return local.depth > depth; }) > 0)
        emit(Op::dropLocals, localCount());
}

int Compiler::addLocal(std::string_view name) {
    scope().locals.push_back({name, scope().depth});
    return localCount() - 1;
}

void Compiler::declareLocal(const Token& name) {
    // Only a clash at the same depth is an error; an inner scope may shadow an outer name. The
    // local is added even after a failure.
    const auto slot = slotOf(scope(), name.text);
    if (slot && scope().locals[std::size_t(*slot)].depth == scope().depth)
        tokens_.fail(name, {"Variable is already declared in this scope."});
    addLocal(name.text);
}

/// Makes the value on top of the stack a variable of the current scope.
Compiler::Variable Compiler::defineVariable(const Token& name) {
    // Depth counts too: a variable in a nested scope of the module body is a local. A local needs
    // no store, because its value already lies where its slot is.
    if (scope().role != Role::module || scope().depth > 0) {
        declareLocal(name);
        return {Op::loadLocal, Op::storeLocal, localCount() - 1};
    }
    const int index = defineModuleVariable(name);
    emit(Op::storeModuleVariable, index);
    emit(Op::pop);
    return {Op::loadModuleVariable, Op::storeModuleVariable, index};
}

int Compiler::defineModuleVariable(const Token& name) {
    // A known name is legal only if a forward use created it, and then the definition takes over
    // that index. Extracting the entry marks the name as defined, so a second definition finds no
    // entry and fails. A forward use of a name in lower case is an error as well.
    const auto index = module_.variables.find(name.text);
    if (!index)
        return module_.add(name.text, {});
    const auto use = forwardUses_.extract(*index);
    if (use.empty()) {
        tokens_.fail(name, {"Module variable is already defined."});
    } else if (startsInLowerCase(name.text)) {
        tokens_.fail(name,
                     {"Variable '", name.text, "' referenced before this definition (first use at line ",
                      std::to_string(use.mapped()->line), ")."});
    }
    return *index;
}

std::optional<int> Compiler::slotOf(const FunctionScope& function, std::string_view name) {
    // Searching from the last slot down lets the innermost declaration win over those it shadows.
    for (std::size_t slot = function.locals.size(); slot-- > 0;) {
        if (function.locals[slot].name == name)
            return int(slot);
    }
    return std::nullopt;
}

/// Blocks see the locals around them; methods do not.
std::optional<Compiler::Variable> Compiler::findLocal(std::string_view name) {
    // The loop needs no lower bound: the first function has the role `module`, which is not a
    // block, so the search stops there at the latest.
    for (std::size_t function = functions_.size() - 1;; --function) {
        if (const auto slot = slotOf(functions_[function], name))
            return capture(function, *slot);
        if (functions_[function].role != Role::block)
            return std::nullopt;
    }
}

/// Hands a slot of `function` down through every function nested in it, to the current one.
Compiler::Variable Compiler::capture(std::size_t function, int slot) {
    Variable variable{Op::loadLocal, Op::storeLocal, slot};
    // Each step captures from the function just outside. For slot 2 of function 1, used in
    // function 3, function 2 captures local 2, say as its upvalue 0, and function 3 captures
    // upvalue 0 of function 2. An equal capture is reused. A variable of the current function
    // skips the loop and stays a plain local.
    while (++function < functions_.size()) {
        auto& captures = functions_[function].function.captures;
        const Function::Capture wanted{variable.load == Op::loadLocal, variable.index};
        const auto index = std::size_t(std::ranges::find(captures, wanted) - captures.begin());
        if (index == captures.size())
            captures.push_back(wanted);
        variable = {Op::loadUpvalue, Op::storeUpvalue, int(index)};
    }
    return variable;
}

/// An unknown name is taken for a variable that the module will define further down.
Compiler::Variable Compiler::moduleVariable(const Token& name) {
    auto index = module_.variables.find(name.text);
    if (!index) {
        index = module_.add(name.text, {});
        // Runs only when the name is new, so the token kept is the first use. The map stores its
        // address, so the token must stay in place until compile() has finished.
        forwardUses_[*index] = &name;
    }
    return {Op::loadModuleVariable, Op::storeModuleVariable, *index};
}

} // namespace wrenvm
