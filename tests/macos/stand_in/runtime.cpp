/*
 * Keeps the tables of classes, selectors, objects and pools, and finds the code for each message.
 * The module's messages enter through assembly stubs, which save the argument registers, ask a C++
 * finder for the code and jump to it; the frameworks' side calls resolve. Both meet in
 * resolveFrom, which wants a live receiver, a known method and matching types. A failed check
 * records a test failure and yields code that answers zero, so the caller still gets a return.
 */
#include "tests/macos/stand_in/runtime.h"

#include <gtest/gtest.h>

#include <set>

// As the real entries do, these find the method and jump to it with every argument register untouched.
asm(R"(
    .macro DISPATCH finder, receiver, selector
        sub $184, %rsp
        .set offset, 0
        .irp register, xmm0, xmm1, xmm2, xmm3, xmm4, xmm5, xmm6, xmm7
            movups %\register, offset(%rsp)
            .set offset, offset + 16
        .endr
        .irp register, rdi, rsi, rdx, rcx, r8, r9
            mov %\register, offset(%rsp)
            .set offset, offset + 8
        .endr
        mov \receiver, %rdi
        mov \selector, %rsi
        call \finder
        .set offset, 0
        .irp register, xmm0, xmm1, xmm2, xmm3, xmm4, xmm5, xmm6, xmm7
            movups offset(%rsp), %\register
            .set offset, offset + 16
        .endr
        .irp register, rdi, rsi, rdx, rcx, r8, r9
            mov offset(%rsp), %\register
            .set offset, offset + 8
        .endr
        add $184, %rsp
    .endm

    .pushsection .text
        .skip 8
    standInSend:
        DISPATCH standInFindMethod, %rdi, %rsi
        jmp *%rax
    standInSendStret:
        DISPATCH standInFindStretMethod, %rsi, %rdx
        jmp *%rax
    standInSendSuper:
        DISPATCH standInFindSuperMethod, %rdi, %rsi
        mov (%rdi), %rdi
        jmp *%rax
    standInAnswerZero:
        xor %eax, %eax
        xor %edx, %edx
        xorps %xmm0, %xmm0
        xorps %xmm1, %xmm1
        ret
    .popsection
)");

#pragma GCC visibility push(hidden)
extern "C" {
// The stubs reserve 184 bytes: 128 for eight vector registers, 48 for six integer ones, and 8 that
// bring the stack back to the 16-byte alignment a call needs. With a result in memory, the first
// register holds its address, so receiver and selector each move up by one.
void standInSend();
void standInSendStret();
void standInSendSuper();
void standInAnswerZero();
}
#pragma GCC visibility pop

namespace stand_in {
namespace {

using Code = void (*)();

// A map's nodes stay where they are, so pointers to classes survive later insertions. The same
// holds for the selectors' set.
std::map<std::string, Class> classes;
std::set<std::string> selectors;
// Nothing is ever erased from here, so a freed object can still be examined.
std::vector<std::unique_ptr<Object>> objects;
std::vector<Pool*> pools;

// The nearest class that defines the key wins, so a subclass overrides its ancestors.
const Method* findMethod(const Class* type, const std::string& key) {
    for (; type; type = type->superclass) {
        if (const auto found = type->methods.find(key); found != type->methods.end())
            return &found->second;
    }
    return nullptr;
}

Code refuse(const std::string& reason) {
    fail(reason);
    return standInAnswerZero;
}

Code resolveFrom(const Class& type, const Object& receiver, SEL selector, const std::string& types) {
    const std::string what = type.name + " " + *selector;
    if (receiver.references <= 0)
        return refuse(what + " was sent to a freed object");
    // A null isa means the receiver is a class, whose methods are stored with a plus sign: alloc
    // is looked up as +alloc.
    const Method* const method = findMethod(&type, receiver.isa ? *selector : "+" + *selector);
    if (!method)
        return refuse(what + " is not recognised");
    return method->types == types ? method->code : refuse(what + " is " + method->types + ", not " + types);
}

// A class is its own type here. Anything else without an isa makes the cast throw.
const Class& classOf(const Object& receiver) {
    return receiver.isa ? *receiver.isa : dynamic_cast<const Class&>(receiver);
}

Code resolveForModule(const Class* start, const Object* receiver, SEL selector, bool isStret) {
    const auto declared = declaredSignatures().find(*selector);
    if (declared == declaredSignatures().end())
        return refuse(*selector + " is not recognised: it has no declared signature");
    // A rectangle is four doubles, 32 bytes, which x86-64 returns in memory, so its type starts
    // with two braces and it needs the stret entry. A point, {dd}, comes back in registers through
    // the plain one.
    if (isStret != declared->second.starts_with("{{"))
        return refuse(*selector + " came through the wrong entry for its result");
    if (!receiver)
        return isStret ? refuse("nil has no rectangle to answer " + *selector + " with") : standInAnswerZero;
    return resolveFrom(start ? *start : classOf(*receiver), *receiver, selector, declared->second);
}

// Erases from behind the nearest opening brace up to each equals sign:
// {CGRect={CGPoint=dd}{CGSize=dd}} loses CGRect= first, then the inner names, and ends as
// {{dd}{dd}}.
std::string withoutStructureNames(std::string types) {
    for (std::size_t end = 0; (end = types.find('=')) != std::string::npos;) {
        const std::size_t start = types.rfind('{', end) + 1;
        types.erase(start, end + 1 - start);
    }
    return types;
}

Class* allocateClassPair(Class* superclass, const char* name, std::size_t /*extraBytes*/) {
    if (classes.contains(name))
        return nullptr;
    Class& type = defineClass(name, superclass);
    // Instances need the superclass's C++ type, as its methods cast the receiver to it.
    type.construct = superclass->construct;
    // Hides the class from classNamed, and keeps it from being instantiated, until it is
    // registered.
    type.isRegistered = false;
    return &type;
}

BOOL addMethod(Class* type, SEL selector, Code code, const char* types) {
    const Method method{code, withoutStructureNames(types)};
    if (const Method* const inherited = findMethod(type->superclass, *selector)) {
        EXPECT_EQ(method.types, inherited->types) << *selector;
    }
    // A selector that this class already defines keeps its first method, and the result is 0.
    return type->methods.emplace(*selector, method).second;
}

BOOL addIvar(Class* type, const char* name, std::size_t size, std::uint8_t log2Alignment, const char* types) {
    EXPECT_FALSE(type->isRegistered) << "a registered class cannot grow";
    EXPECT_TRUE(types[0] == '^' && size == 8 && log2Alignment == 3) << "not a pointer's layout";
    // The null here is the initial value that instantiate copies into each object.
    return type->variables.emplace(name, nullptr).second;
}

// A name that was never added makes at() throw.
void*& variable(Object* object, const char* name) {
    return as<Object>(object).variables.at(name);
}

} // namespace

// The receiver must stay the first field, since the stub for super loads it from offset 0.
struct Super {
    Object* receiver;
    Class* superclass;
};

extern "C" Code standInFindMethod(Object* receiver, SEL selector) {
    return resolveForModule(nullptr, receiver, selector, false);
}

extern "C" Code standInFindStretMethod(Object* receiver, SEL selector) {
    return resolveForModule(nullptr, receiver, selector, true);
}

// The search starts at the given superclass, so an override can reach the method it replaces,
// while the receiver stays the same object.
extern "C" Code standInFindSuperMethod(const Super* target, SEL selector) {
    return resolveForModule(target->superclass, target->receiver, selector, false);
}

Code resolve(Object* receiver, SEL selector, const std::string& types) {
    return resolveFrom(classOf(*receiver), *receiver, selector, types);
}

void fail(const std::string& reason) {
    ADD_FAILURE() << reason;
}

// Equal names give the same pointer, because the set holds each string once.
SEL selectorNamed(const std::string& name) {
    return &*selectors.insert(name).first;
}

Class& defineClass(const std::string& name, Class* superclass) {
    Class& type = classes[name];
    type.name = name;
    type.superclass = superclass;
    return type;
}

Class* classNamed(const std::string& name) {
    const auto found = classes.find(name);
    return found != classes.end() && found->second.isRegistered ? &found->second : nullptr;
}

Object* instantiate(Class& type) {
    EXPECT_TRUE(type.isRegistered) << type.name;
    Object* const object = objects.emplace_back(type.construct()).get();
    object->isa = &type;
    object->variables = type.variables;
    return object;
}

Object* retain(Object* object) {
    ++as<Object>(object).references;
    return object;
}

// dealloc runs while the count is still 1, so the object passes as live until it has given up what
// it holds. The count then drops to 0.
void release(Object* object) {
    if (as<Object>(object).references == 1) {
        EXPECT_FALSE(object->isPermanent) << object->isa->name << " was released once too often";
        object->dealloc();
    }
    --object->references;
}

// Takes over the caller's reference without adding one.
Object* autorelease(Object* object) {
    if (pools.empty())
        fail(object->isa->name + " was autoreleased with no pool in place");
    else
        pools.back()->objects.push_back(object);
    return object;
}

Pool& pushPool() {
    return *pools.emplace_back(&create<Pool>("NSAutoreleasePool"));
}

void Pool::dealloc() {
    EXPECT_EQ(pools.back(), this) << "pools end innermost first";
    // The index survives a reallocation of the vector. This pool stays the innermost until the
    // loop ends, so late additions land here and are released too.
    for (std::size_t i = 0; i < objects.size(); ++i) // A release may add more.
        release(objects[i]);
    pools.pop_back();
}

std::string liveObjects() {
    std::string names;
    for (const auto& object : objects) {
        // A permanent object's first reference is expected to remain. With a count of 2 it is
        // listed, with 1 it is not.
        if (object->references > int(object->isPermanent))
            names += (names.empty() ? "" : " ") + object->isa->name;
    }
    return names;
}

Symbols runtimeSymbols() {
    return {
        {"objc_msgSend", address(standInSend)},
        {"objc_msgSend_stret", address(standInSendStret)},
        {"objc_msgSendSuper", address(standInSendSuper)},
        {"objc_getClass", address([](const char* name) { return classNamed(name); })},
        {"sel_registerName", address([](const char* name) { return selectorNamed(name); })},
        {"objc_allocateClassPair", address(allocateClassPair)},
        {"objc_registerClassPair", address([](Class* type) { type->isRegistered = true; })},
        {"class_addMethod", address(addMethod)},
        {"class_addIvar", address(addIvar)},
        {"object_getInstanceVariable", address([](Object* object, const char* name, void** value) {
             // The result is the stored pointer itself, so it is null while the variable is unset.
             return *value = variable(object, name);
         })},
        {"object_setInstanceVariable", address([](Object* object, const char* name, void* value) {
             return variable(object, name) = value;
         })},
    };
}

} // namespace stand_in
