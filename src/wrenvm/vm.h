#pragma once

#include "vanta/core/memory.h"

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// An interpreter for Wren 0.4, without attributes, optional modules and fibers (but for `Fiber.abort`).
/// It adds the prefix operator `$`, which binds tighter than `.`, and `System.isDebugBuild`.
/// This header is all that a host needs.
namespace wrenvm {

class Runtime;
class Slots;
class Value;
struct Class;

enum class Result { success, compileError, runtimeError };

/// A runtime error is followed by one `stackTrace` entry per active call, the innermost first.
struct Error {
    enum class Kind { compile, runtime, stackTrace };

    Kind kind;
    std::string_view module;
    int line;
    /// For a stack trace entry, the name of the function.
    std::string_view message;
};

using ForeignMethod = std::function<void(Slots&)>;

/// Makes the data of a foreign object from its constructor's arguments. The data dies with the object.
using ForeignAllocator = std::function<std::any(Slots&)>;

/// What the host offers to scripts. Every callback is optional, and none may interpret or collect garbage.
struct Configuration {
    /// The name under which an import is loaded and remembered; by default the name as it is written.
    std::function<std::string(std::string_view importer, std::string_view name)> resolveModule;
    std::function<std::optional<std::string>(std::string_view name)> loadModule;
    std::function<ForeignMethod(std::string_view module, std::string_view className, bool isStatic,
                                std::string_view signature)>
        bindForeignMethod;
    std::function<ForeignAllocator(std::string_view module, std::string_view className)> bindForeignClass;
    /// Called once for each `System.write` or `System.print`; the latter's text ends in a line feed.
    std::function<void(std::string_view text)> write;
    std::function<void(const Error&)> reportError;
    /// Evaluates `$string`, given the string in slot 0. Without it the result is null.
    ForeignMethod dollarOperator;

    bool acceptsSemicolons = false;

    /// The first collection comes at `initialHeapSize` bytes; each later one when the heap has grown by
    /// `heapGrowthPercent` over what survived the last, but not below `minHeapSize`.
    std::size_t initialHeapSize = std::size_t(10) << 20;
    std::size_t minHeapSize = std::size_t(1) << 20;
    std::size_t heapGrowthPercent = 50;
};

/// The values of one call into the host: the receiver in slot 0, then the arguments, then `spareSlots` nulls.
/// Whatever slot 0 holds afterwards is the result.
class Slots {
public:
    static constexpr int spareSlots = 2;

    Slots(Runtime& runtime, Value* values) : runtime_(runtime), values_(values) {}

    /// Each is empty when the slot holds something else.
    std::optional<bool> boolean(int slot) const;
    std::optional<double> number(int slot) const;
    std::optional<std::string_view> string(int slot) const;
    template <class T>
    T* foreign(int slot) const {
        return std::any_cast<T>(foreignData(slot));
    }

    void setNull(int slot);
    void setBool(int slot, bool value);
    void setNumber(int slot, double value);
    void setString(int slot, std::string_view value);

    /// Both make an object without running a constructor; false if `type` is not that sort of class.
    bool setInstance(int slot, Class& type);
    bool setForeign(int slot, Class& type, std::any data);

    /// Fields count from the base class on, in the order of first use. False if there is no such field.
    bool setField(int instanceSlot, std::size_t field, int valueSlot);

    /// Ends the script with a runtime error once the host has returned.
    void abort(std::string_view message);

private:
    std::any* foreignData(int slot) const;

    Runtime& runtime_;
    Value* values_;
};

/// One world of modules and objects, for one thread at a time. No script can exhaust the thread's stack.
class Vm {
public:
    explicit Vm(Configuration configuration);
    ~Vm();

    /// Runs `source` in `module`, which is created if need be and keeps its variables for the next call.
    Result interpret(std::string_view module, std::string_view source);

    bool hasModule(std::string_view module) const;

    /// The class held by a module's variable, or null. It stays valid as long as the VM.
    Class* findClass(std::string_view module, std::string_view variable);

    void collectGarbage();

    /// The bytes held by script objects, garbage included.
    std::size_t heapSize() const;

private:
    vanta::Owned<Runtime> runtime_;
};

} // namespace wrenvm
