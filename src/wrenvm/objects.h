#pragma once

#include "wrenvm/bytecode.h"
#include "wrenvm/name_table.h"
#include "wrenvm/value.h"
#include "wrenvm/vm.h"

#include <vector>

namespace wrenvm {

class Call;

/// Immutable bytes, usually UTF-8.
struct String final : Object {
    static constexpr Kind kind = Kind::string;

    explicit String(std::string text) : text(std::move(text)) {}
    std::size_t footprint() const override { return sizeof(*this) + text.size(); }

    const std::string text;
};

struct Range final : Object {
    static constexpr Kind kind = Kind::range;

    Range(double from, double to, bool isInclusive) : from(from), to(to), isInclusive(isInclusive) {}
    std::size_t footprint() const override { return sizeof(*this); }

    const double from, to;
    const bool isInclusive;
};

struct List final : Object {
    static constexpr Kind kind = Kind::list;

    explicit List(std::vector<Value> elements = {}) : elements(std::move(elements)) {}
    void trace(Heap& heap) const override;
    std::size_t footprint() const override { return sizeof(*this) + elements.capacity() * sizeof(Value); }

    std::vector<Value> elements;
};

/// Iterates in order of insertion. A removed entry leaves a gap, so removing while iterating is safe.
class Map final : public Object {
public:
    static constexpr Kind kind = Kind::map;
    static constexpr std::size_t bytesPerEntry = 64;

    struct Entry {
        Value key, value;
    };

    void trace(Heap& heap) const override;
    std::size_t footprint() const override { return sizeof(*this) + entries_.size() * bytesPerEntry; }

    std::size_t count() const { return count_; }
    std::optional<Value> find(Value key) const;
    /// True if the key is new.
    bool set(Value key, Value value);
    /// The value that the key had, or null.
    Value remove(Value key);
    void clear();

    const std::vector<std::optional<Entry>>& entries() const { return entries_; }

private:
    static constexpr std::uint32_t unused = UINT32_MAX;

    /// The bucket that leads to `key`, or else the one that should: at a gap if there is one on the way.
    std::size_t bucketOf(Value key) const;
    bool leadsToEntry(std::size_t bucket) const;
    /// Closes the gaps and makes room for at least half as many entries again.
    void rebuild();

    std::vector<std::optional<Entry>> entries_;
    /// Positions in `entries_`, probed linearly. A power of two of them, at most half in use.
    std::vector<std::uint32_t> buckets_;
    std::size_t count_ = 0;
};

/// The top-level variables of one source file.
struct Module final : Object {
    explicit Module(std::string_view name) : name(name) {}
    void trace(Heap& heap) const override;
    std::size_t footprint() const override;

    std::optional<Value> valueOf(std::string_view variable) const;
    /// Adds a variable that the module does not have yet, and returns its index.
    int add(std::string_view variable, Value value);

    const std::string name;
    NameTable variables;
    std::vector<Value> values;
};

/// The compiled body of a module, a method or a block.
struct Function final : Object {
    static constexpr Kind kind = Kind::function;

    /// Where a new closure finds a variable: in a slot or an upvalue of the function that creates it.
    struct Capture {
        bool isLocal;
        int index;
        bool operator==(const Capture&) const = default;
    };

    explicit Function(Module& module) : module(module) {}
    void trace(Heap& heap) const override;
    std::size_t footprint() const override;

    void append(Instruction instruction, int line);
    int addConstant(Value value);

    Module& module;
    std::string name;
    int arity = 0;
    std::vector<Instruction> code;
    std::vector<int> lines; ///< One for each instruction.
    std::vector<Value> constants;
    std::vector<Capture> captures;
};

/// A captured variable. It lives on the stack until its scope ends, and here afterwards.
struct Upvalue final : Object {
    explicit Upvalue(std::size_t stackIndex) : stackIndex(stackIndex) {}
    void trace(Heap& heap) const override;
    std::size_t footprint() const override { return sizeof(*this); }

    const std::size_t stackIndex;
    bool isOpen = true;
    Value value;
};

struct Closure final : Object {
    static constexpr Kind kind = Kind::closure;

    Closure(Function& function, Class* owner) : function(function), owner(owner) {}
    void trace(Heap& heap) const override;
    std::size_t footprint() const override {
        return sizeof(*this) + function.captures.size() * sizeof(void*);
    }

    Function& function;
    /// The class of the method that this is or stands in; fields and `super` are relative to it.
    Class* owner;
    std::vector<Upvalue*> upvalues;
};

struct HostFunction final : Object {
    explicit HostFunction(ForeignMethod call) : call(std::move(call)) {}
    std::size_t footprint() const override { return sizeof(*this); }

    const ForeignMethod call;
};

/// A method of the core library that is written in C++.
using Native = Value (*)(Call&);

struct Method {
    enum class Type : std::uint8_t {
        missing,
        native,
        script,      ///< The body is a `Closure`.
        foreign,     ///< The body is a `HostFunction`.
        constructor, ///< Makes an instance, then calls the initializer on it.
        callReceiver ///< `Fn.call`
    };

    Type type = Type::missing;
    int initializer = 0; ///< A constructor's: the signature of the instance method that holds its body.
    Native native = nullptr;
    Object* body = nullptr;
};

struct Class final : Object {
    static constexpr Kind kind = Kind::type;

    /// What its instances are. Only `script` classes can be inherited from.
    enum class Origin : std::uint8_t { script, foreign, builtIn };

    /// Starts out with the methods and fields of `superclass`, which only `Object` lacks.
    Class(std::string name, Class* superclass, Origin origin);
    void trace(Heap& heap) const override;
    std::size_t footprint() const override { return sizeof(*this) + methods.capacity() * sizeof(Method); }

    Method method(int signature) const {
        return std::size_t(signature) < methods.size() ? methods[std::size_t(signature)] : Method();
    }
    void define(int signature, Method method);

    const std::string name;
    Class* const superclass;
    Class* metaclass = nullptr;
    Origin origin;
    std::size_t firstField = 0; ///< The inherited fields come before it.
    std::size_t fieldCount = 0;
    std::vector<Method> methods; ///< By signature.
    ForeignAllocator allocate;
};

struct Instance final : Object {
    static constexpr Kind kind = Kind::instance;

    explicit Instance(Class& type) : type(type), fields(type.fieldCount) {}
    void trace(Heap& heap) const override;
    std::size_t footprint() const override { return sizeof(*this) + fields.size() * sizeof(Value); }

    Class& type;
    std::vector<Value> fields;
};

struct Foreign final : Object {
    static constexpr Kind kind = Kind::foreign;

    Foreign(Class& type, std::any data) : type(type), data(std::move(data)) {}
    void trace(Heap& heap) const override;
    std::size_t footprint() const override { return sizeof(*this); }

    Class& type;
    std::any data;
};

} // namespace wrenvm
