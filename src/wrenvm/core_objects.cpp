// Object, Class, Null, Bool, Fn, Fiber and System.

#include "wrenvm/core_library.h"

#include <ctime>

namespace wrenvm {
namespace {

// Implements what all objects share, such as identity, type tests and a default text, along with
// the small natives for classes, null, booleans, functions, fibers and the system. The type test
// here climbs from the receiver's class through its superclasses until it meets the wanted class
// or runs out, so a class counts as its own subtype. Some functions reach past the value into the
// runtime, to raise an error, write output or ask for a collection. The tables bind them to
// signatures, and each natives function says which kind of value, if any, its class covers.
Value isInstanceOf(Call& call) {
    const auto* wanted = call[1].tryAs<Class>();
    if (!wanted)
        return call.fail("Right operand must be a class.");
    const Class* type = &call.runtime.classOf(call[0]);
    while (type && type != wanted)
        type = type->superclass;
    return type != nullptr;
}

Value supertype(Call& call) {
    // A class at the top of the hierarchy has no superclass, and gives a default Value instead of
    // a failure.
    Class* superclass = call.self<Class>().superclass;
    return superclass ? Value(*superclass) : Value();
}

Value className(Call& call) {
    return call.makeString(call.self<Class>().name);
}

Value newFunction(Call& call) {
    // The closure that was passed in is itself the result; nothing is wrapped or copied.
    return call[1].tryAs<Closure>() ? call[1] : call.fail("Argument must be a function.");
}

Value abortScript(Call& call) {
    // Aborting with null does nothing, so a script can pass on an error that may be absent. A
    // string becomes the message, and any other object is replaced by a fixed text.
    if (call[1].isNull())
        return {};
    const auto* message = call[1].tryAs<String>();
    return call.fail(message ? std::string_view(message->text) : "[error object]");
}

Value write(Call& call) {
    // The argument is checked before the hook is looked at, so a wrong type fails even where no
    // output is configured. Without a hook the text is dropped.
    const auto text = call.string(1, "Argument");
    if (text && call.runtime.configuration.write)
        call.runtime.configuration.write(*text);
    return {};
}

Value collectGarbage(Call& call) {
    call.runtime.heap.requestCollection();
    return {};
}

// These are the general forms. A class with its own entry for a signature, as numbers have for
// "==(_)", answers in its own way.
constexpr NativeMethod objectMethods[] = {
    {"!", [](Call& c) -> Value { return !c[0].isTruthy(); }},
    {"==(_)", [](Call& c) -> Value { return c[0] == c[1]; }},
    {"!=(_)", [](Call& c) -> Value { return c[0] != c[1]; }},
    {"is(_)", isInstanceOf},
    {"toString", [](Call& c) { return c.makeString("instance of " + c.runtime.classOf(c[0]).name); }},
    {"type", [](Call& c) -> Value { return c.runtime.classOf(c[0]); }},
};

// The values to compare are arguments 1 and 2, because argument 0 is the class that receives the
// call. It compares the Values directly, whatever "==" the operands' classes define.
constexpr NativeMethod objectStatics[] = {
    {"same(_,_)", [](Call& c) -> Value { return c[1] == c[2]; }},
};

constexpr NativeMethod classMethods[] = {
    {"name", className},
    {"supertype", supertype},
    {"toString", className},
};

constexpr NativeMethod nullMethods[] = {
    {"toString", [](Call& c) { return c.makeString("null"); }},
};

constexpr NativeMethod boolMethods[] = {
    {"toString", [](Call& c) { return c.makeString(c[0].isTruthy() ? "true" : "false"); }},
};

constexpr NativeMethod fnMethods[] = {
    {"arity", [](Call& c) -> Value { return double(c.self<Closure>().function.arity); }},
    {"toString", [](Call& c) { return c.makeString("<fn>"); }},
};

constexpr NativeMethod fnStatics[] = {{"new(_)", newFunction}};

constexpr NativeMethod fiberStatics[] = {{"abort(_)", abortScript}};

// "clock" is processor time in seconds, as std::clock() measures it, so time spent waiting need
// not count. It suits differences, not dates.
constexpr NativeMethod systemStatics[] = {
    {"clock", [](Call&) -> Value { return double(std::clock()) / CLOCKS_PER_SEC; }},
    {"gc()", collectGarbage},
    {"isDebugBuild", [](Call&) -> Value { return false; }},
    {"write_(_)", write},
};

} // namespace

// No kind of value is tied to Object, hence the nullopt. Fiber and System have none either and
// offer only static methods.
NativeClass objectNatives() {
    return {"Object", std::nullopt, objectMethods, objectStatics};
}

NativeClass classNatives() {
    return {"Class", Kind::type, classMethods, {}};
}

NativeClass nullNatives() {
    return {"Null", Kind::null, nullMethods, {}};
}

NativeClass boolNatives() {
    return {"Bool", Kind::boolean, boolMethods, {}};
}

NativeClass fnNatives() {
    return {"Fn", Kind::closure, fnMethods, fnStatics};
}

NativeClass fiberNatives() {
    return {"Fiber", std::nullopt, {}, fiberStatics};
}

NativeClass systemNatives() {
    return {"System", std::nullopt, {}, systemStatics};
}

} // namespace wrenvm
