#include "wrenvm/compiler.h"

namespace wrenvm {

using Type = Token::Type;

void Compiler::classDefinition(bool isForeign) {
    const Nesting nesting(*this);
    const Token& name = tokens_.expect(Type::name, "class name");
    emitConstant(makeString(name.text));
    if (tokens_.accept("is"))
        expression(Precedence::call);
    else
        emitConstant(runtime_.objectClass());
    const int creation = emit(isForeign ? Op::newForeignClass : Op::newClass);
    const Variable variable = defineVariable(name);

    beginScope();
    classes_.push_back({name.text, isForeign, functions_.size() - 1});
    tokens_.expect("{", "'{' after class declaration");
    tokens_.skipNewline();
    while (!tokens_.at("}") && !tokens_.atEnd()) {
        method(variable);
        if (!tokens_.at("}"))
            tokens_.expect(Type::newline, "newline after definition in class");
    }
    tokens_.expect("}", "'}' after class body");
    patch(creation, classes_.back().fields.size());
    classes_.pop_back();
    endScope();
}

/// A constructor is two methods: its body is an instance method that only `super` can name, and a static
/// method makes the instance and calls that.
void Compiler::method(Variable classVariable) {
    const Nesting nesting(*this);
    ClassScope& owner = classes_.back();
    const bool isForeign = tokens_.accept("foreign");
    owner.inStatic = tokens_.accept("static");
    owner.inInitializer = tokens_.accept("construct");
    const Token& first = tokens_.take();
    owner.methodName = first.text;

    beginFunction(owner.inInitializer ? Role::initializer : Role::method);
    const std::string signature = methodSignature(first);
    if (owner.inInitializer)
        checkConstructor(first, signature);
    const std::string_view prefix = owner.inInitializer ? initializerPrefix : "";
    const int symbol = runtime_.signatures.intern(concatenate({prefix, signature}));
    if (!owner.methods.emplace(owner.inStatic, symbol).second) {
        tokens_.fail(first, {"Class ", owner.name, " already defines a ", owner.inStatic ? "static " : "",
                             "method '", prefix, signature, "'."});
    }

    if (isForeign) {
        functions_.pop_back();
        emitConstant({});
    } else {
        tokens_.expect("{", "'{' to begin method body");
        functionBody();
        endFunction({prefix, signature});
    }
    emitLoad(classVariable);
    emit(owner.inStatic ? Op::defineStatic : Op::defineMethod, symbol);
    if (owner.inInitializer) {
        emitLoad(classVariable);
        emit(Op::defineConstructor, runtime_.signatures.intern(signature));
    }
}

/// Reads the rest of a method's head and declares its parameters.
std::string Compiler::methodSignature(const Token& first) {
    if (first.type == Type::name) {
        if (!tokens_.accept("("))
            return concatenate({first.text, setterSuffix()});
        tokens_.skipNewline();
        return concatenate({first.text, "(", blanks(tokens_.accept(")") ? 0 : parameters(")")), ")"});
    }
    if (first.text == "[")
        return concatenate({"[", blanks(parameters("]")), "]", setterSuffix()});

    const Precedence precedence = infixPrecedence(first);
    const bool isInfix = precedence >= Precedence::equality && precedence <= Precedence::product;
    if (isPrefixOperator(first) && !(isInfix && tokens_.at("(")))
        return std::string(first.text);
    if (!isInfix)
        tokens_.fail(first, {"Expect method definition."});
    soleParameter();
    return concatenate({first.text, "(_)"});
}

std::string_view Compiler::setterSuffix() {
    if (!tokens_.accept("="))
        return "";
    soleParameter();
    return "=(_)";
}

void Compiler::soleParameter() {
    tokens_.expect("(", "'(' before parameter name");
    parameter();
    tokens_.expect(")", "')' after parameter name");
}

void Compiler::checkConstructor(const Token& name, std::string_view signature) {
    if (name.type != Type::name)
        tokens_.fail(name, {"Expect constructor name after 'construct'."});
    else if (classes_.back().inStatic)
        tokens_.fail(name, {"A constructor cannot be static."});
    else if (signature.ends_with("=(_)"))
        tokens_.fail(name, {"A constructor cannot be a setter."});
    else if (!signature.ends_with(')'))
        tokens_.fail(name, {"A constructor cannot be a getter."});
}

void Compiler::loadThis() {
    if (const auto receiver = findLocal("this"))
        emitLoad(*receiver);
    else
        tokens_.fail(tokens_.previous(), {"Cannot use 'this' outside of a method."});
}

void Compiler::field(const Token& token, bool canAssign) {
    if (classes_.empty())
        return tokens_.fail(token, {"Cannot reference a field outside of a class definition."});
    ClassScope& owner = classes_.back();
    if (owner.isForeign)
        return tokens_.fail(token, {"Cannot define fields in a foreign class."});
    if (owner.inStatic)
        return tokens_.fail(token, {"Cannot use an instance field in a static method."});
    const int index = owner.fields.intern(token.text);
    const Op op = assignment(canAssign) ? Op::storeField : Op::loadField;
    loadThis();
    emit(op, index);
}

void Compiler::staticField(const Token& token, bool canAssign) {
    if (classes_.empty())
        return tokens_.fail(token, {"Cannot use a static field outside of a class definition."});
    const std::size_t hostIndex = classes_.back().host;
    FunctionScope& host = functions_[hostIndex];
    auto slot = slotOf(host, token.text);
    if (!slot) {
        // The host stands between two method definitions, where its stack holds nothing but its locals.
        slot = int(host.locals.size());
        host.locals.push_back({token.text, host.depth});
        host.function.append({Op::constant, 0, host.function.addConstant({})}, token.line);
    }
    access(capture(hostIndex, *slot), canAssign);
}

/// Without a name, `super` calls the method or the constructor that is named like the one it stands in.
void Compiler::superCall(bool canAssign) {
    if (classes_.empty())
        return tokens_.fail(tokens_.previous(), {"Cannot use 'super' outside of a method."});
    loadThis();
    const ClassScope& owner = classes_.back();
    if (tokens_.accept(".")) {
        tokens_.skipNewline();
        namedCall(tokens_.expect(Type::name, "method name after 'super.'").text, Op::callSuper, canAssign);
    } else if (owner.inInitializer && !tokens_.at("(") && !tokens_.at("{")) {
        tokens_.fail(tokens_.previous(), {"A superclass constructor must have an argument list."});
    } else {
        methodCall(owner.inInitializer ? initializerPrefix : "", owner.methodName, Op::callSuper);
    }
}

} // namespace wrenvm
