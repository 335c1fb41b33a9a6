#pragma once

#include "wrenvm/heap.h"
#include "wrenvm/objects.h"
#include "wrenvm/text.h"

#include <array>
#include <map>
#include <set>

namespace wrenvm {

/// All the state of a VM, and the interpreter. Script calls and imports are frames on the heap; the
/// interpreter never calls itself.
class Runtime {
public:
    explicit Runtime(Configuration settings);

    Result interpret(Module& module, std::string_view source);

    Module* findModule(std::string_view name) const;
    /// It starts out with the variables of the core library.
    Module& addModule(std::string_view name);

    Class& objectClass() const { return *classClass_->superclass; }

    Class& classOf(Value value) const {
        switch (value.kind()) {
        case Kind::instance: return value.as<Instance>().type;
        case Kind::foreign: return value.as<Foreign>().type;
        case Kind::type: return *value.as<Class>().metaclass;
        default: return *builtInClasses_[std::size_t(value.kind())];
        }
    }

    /// Ends the script after the current instruction, with the first message given. Returns null, for a
    /// native to return.
    Value fail(TextParts message);
    void report(const Error& error) const;

    /// Fails unless `key` is immutable, as the keys of a map must be.
    bool checkKey(Value key);
    void insert(Map& map, Value key, Value value);
    void insert(List& list, std::size_t index, Value element);

    /// Keeps a class alive for the host.
    void pin(Class& type) { pinned_.insert(&type); }
    void collectGarbage();

    const Configuration configuration;
    Heap heap;
    /// Of every method that is defined or called anywhere, such as "add(_)".
    NameTable signatures;

private:
    struct Frame {
        Closure* closure;
        const Instruction* next;
        std::size_t base; ///< Where its slot 0 is on the stack.
    };

    // runtime.cpp
    void loadCoreLibrary();
    void addMetaclass(Class& type);
    Value declareClass(const Module& module, const std::string& name, Value superclass, Instruction how);
    void defineMethod(const Module& module, Class& type, Value body, Instruction how);
    void defineConstructor(Class& type, int signature);
    std::string resolveImport(const Module& importer, const std::string& name) const;
    void importModule(const std::string& name);
    Value importVariable(const std::string& module, const std::string& variable);
    void reportRuntimeError(std::string_view message) const;

    // interpreter.cpp
    void run();
    void runFrame();
    void build(Instruction instruction, const Frame& frame);
    void call(const Class& type, int signature, int argumentCount);
    void construct(int initializer, int argumentCount);
    void callReceiver(int argumentCount);
    Slots slotsFor(Value* receiver);
    void enter(Closure& closure, int argumentCount);
    void start(Function& moduleBody);
    void reserveStack(std::size_t count);
    Closure& makeClosure(Function& function, const Frame& creator);
    Upvalue& captureSlot(std::size_t stackIndex);
    Value& variableOf(Upvalue& upvalue);
    void dropTo(Value* newTop);

    void push(Value value) { *top_++ = value; }
    Value pop() { return *--top_; }
    std::size_t stackSize() const { return std::size_t(top_ - stack_.data()); }

    Module& core_;
    std::map<std::string, Module*, std::less<>> modules_;
    std::set<Class*> pinned_;
    Class* classClass_ = nullptr;
    std::array<Class*, std::size_t(Kind::type)> builtInClasses_{}; ///< By `Kind`.

    std::vector<Value> stack_;
    Value* top_ = nullptr; ///< One past the last value.
    std::vector<Frame> frames_;
    std::vector<Upvalue*> openUpvalues_; ///< Those still on the stack, in its order.
    std::optional<std::string> error_;
};

} // namespace wrenvm
