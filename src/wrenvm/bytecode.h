#pragma once

#include <cstdint>
#include <string_view>

namespace wrenvm {

constexpr int maxParameters = 16;

/// Starts the signature of a constructor's body. The space keeps scripts from calling it.
constexpr std::string_view initializerPrefix = "init ";

/// The parameters as they stand in a signature: "_,_" for two.
constexpr std::string_view blanks(int count) {
    return std::string_view("_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_")
        .substr(0, count > 0 ? std::size_t(2 * count - 1) : 0);
}

/// The operations of the stack machine; N is the instruction's operand.
/// None grows the stack by more than one value, so a function's length bounds the room that it needs.
enum class Op : std::uint8_t {
    constant, ///< Pushes constant N.
    pop,
    dropLocals, ///< Keeps the first N slots of the frame; closures take over the others that they captured.

    // A store leaves its value on the stack.
    loadLocal,
    storeLocal,
    loadUpvalue,
    storeUpvalue,
    loadModuleVariable,
    storeModuleVariable,
    loadField,  ///< instance -> value. N counts from the first field of the running method's class.
    storeField, ///< value, instance -> value

    jump, ///< To instruction N, like the other jumps.
    jumpIfFalse,
    andJump, ///< Jumps on a false value and keeps it; otherwise pops it.
    orJump,  ///< Jumps on a true value and keeps it; otherwise pops it.

    call,      ///< receiver, arguments -> result of the method with signature N
    callSuper, ///< The same, looked up in the superclass of the running method's class.
    leave,     ///< Returns the top value.

    newList,
    append, ///< list, element -> list
    newMap,
    insert,  ///< map, key, value -> map
    closure, ///< Pushes a closure of the function in constant N.

    newClass,        ///< name, superclass -> class with N fields of its own
    newForeignClass, ///< name, superclass -> class

    // N is the signature.
    defineMethod,      ///< closure, class -> nothing. A foreign method has null for a closure.
    defineStatic,      ///< The same, for the metaclass.
    defineConstructor, ///< class -> nothing

    importModule,  ///< Runs the module named by constant N, unless it has run; pushes a value to discard.
    importVariable ///< module name -> its variable named by constant N
};

struct Instruction {
    Op op;
    std::uint8_t argumentCount;
    std::int32_t operand;
};

} // namespace wrenvm
