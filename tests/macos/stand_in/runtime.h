#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

/// Plays macOS to the module's Cocoa code, with the calling convention of x86-64, which Linux shares. It is
/// stricter than the real thing: an unknown selector, a wrong signature, a message to a freed object and an
/// autorelease without a pool each fail the running test.
namespace stand_in {

struct Class;
using SEL = const std::string*;
using BOOL = signed char;

/// Stays in memory after its last release, so that a later use is noticed.
struct Object {
    virtual ~Object() = default;
    /// Gives up what the object holds.
    virtual void dealloc() {}

    Class* isa = nullptr; ///< Null for a class.
    int references = 1;
    bool isPermanent = false;
    std::map<std::string, void*> variables;
};

struct Method {
    void (*code)();
    std::string types;
};

struct Class : Object {
    std::string name;
    Class* superclass = nullptr;
    std::function<std::unique_ptr<Object>()> construct;
    std::map<std::string, Method> methods; ///< Class methods start with a plus sign.
    bool isRegistered = true;
};

void fail(const std::string& reason);

// Objects.

Class* classNamed(const std::string& name);
Object* instantiate(Class& type);
Object* retain(Object* object);
void release(Object* object);
Object* autorelease(Object* object);
/// The classes of all objects that somebody still has to release, in the order of their creation.
std::string liveObjects();

template <class Kind = Object>
Kind& create(const std::string& className) {
    return dynamic_cast<Kind&>(*instantiate(*classNamed(className)));
}

/// An argument that must be a live object of that kind.
template <class Kind>
Kind& as(Object* object) {
    Kind& result = dynamic_cast<Kind&>(*object);
    if (result.references <= 0)
        fail("a freed " + result.isa->name + " was passed");
    return result;
}

struct Pool : Object {
    void dealloc() override;
    std::vector<Object*> objects;
};
Pool& pushPool();

// Methods.

/// As the runtime spells a type, without the names of structures and with every pointer as an object.
template <class T>
std::string encoding() {
    if constexpr (std::is_void_v<T>)
        return "v";
    else if constexpr (std::is_pointer_v<T>)
        return "@";
    else if constexpr (std::is_class_v<T>)
        return sizeof(T) == 2 * sizeof(double) ? "{dd}" : "{{dd}{dd}}";
    else if constexpr (std::is_floating_point_v<T>)
        return sizeof(T) == sizeof(double) ? "d" : "f";
    else
        return {(std::is_signed_v<T> ? " cs i   q" : " CS I   Q")[sizeof(T)]};
}

template <class Result, class... Arguments>
std::string signature() {
    return ((encoding<Result>() + "@:") + ... + encoding<Arguments>());
}

template <class Body, class Result, class Self, class... Arguments>
Method methodOf(Result (Body::*)(Self&, Arguments...) const) {
    const auto code = +[](Object* self, SEL, Arguments... arguments) -> Result {
        return Body{}(dynamic_cast<Self&>(*self), arguments...);
    };
    return {reinterpret_cast<void (*)()>(code), signature<Result, Arguments...>()};
}

Class& defineClass(const std::string& name, Class* superclass);

/// Defines a class whose instances are `Kind`s, and then its methods: lambdas that take the receiver first.
template <class Kind = Object>
class Define {
public:
    explicit Define(const std::string& name) : class_(defineClass(name, classNamed("NSObject"))) {
        class_.construct = [] { return std::make_unique<Kind>(); };
    }
    template <class Body>
    Define& operator()(const std::string& selector, Body) {
        class_.methods[selector] = methodOf(&Body::operator());
        return *this;
    }

private:
    Class& class_;
};

SEL selectorNamed(const std::string& name);
/// Code that does nothing, after failing the test, unless the receiver has a method of that type.
void (*resolve(Object* receiver, SEL selector, const std::string& types))();

/// A message from the frameworks' side.
template <class Result = void, class... Arguments>
Result message(Object* receiver, const std::string& name, Arguments... arguments) {
    const SEL selector = selectorNamed(name);
    const auto code = resolve(receiver, selector, signature<Result, Arguments...>());
    return reinterpret_cast<Result (*)(Object*, SEL, Arguments...)>(code)(receiver, selector, arguments...);
}

/// The type with which the module sends each selector: `objc_msgSend` cannot see it in the registers.
const std::map<std::string, std::string>& declaredSignatures();

using Symbols = std::map<std::string, void*>;
Symbols runtimeSymbols();

template <class Function>
void* address(Function function) {
    return reinterpret_cast<void*>(+function);
}

} // namespace stand_in
