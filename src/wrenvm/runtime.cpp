/*
 * Sets up the core library, runs modules, carries out imports and the definition of classes and
 * methods, and collects garbage. `interpret` compiles a source, starts its body as a frame, lets
 * `run` work until the script ends or fails, and then clears the stack and frames for the next
 * script. Errors travel through `error_`: `fail` records the first message, and `interpret`
 * reports it while the frames still exist to trace. Signatures are interned in one table shared by
 * all classes, so a method is found by its index.
 */
#include "wrenvm/runtime.h"

#include "wrenvm/compiler.h"
#include "wrenvm/core_library.h"

#include <algorithm>

namespace wrenvm {

// `heap` is declared before `core_`, so it already exists when the core module is made in it. It
// is built from the member `configuration`, as `settings` has been moved from by then.
Runtime::Runtime(Configuration settings)
    : configuration(std::move(settings)), heap(configuration), core_(heap.make<Module>("core")) {
    loadCoreLibrary();
}

// `Object` and `Class` are built by hand because every class statement needs them: one as a
// superclass, the other as the superclass of metaclasses. The prelude then declares the remaining
// classes, and the natives are added last.
void Runtime::loadCoreLibrary() {
    const auto bind = [this](Class& type, std::span<const NativeMethod> natives) {
        for (const auto& [signature, native] : natives)
            type.define(signatures.intern(signature), {.type = Method::Type::native, .native = native});
    };

    // A class copies its superclass's methods when it is made, so these two get theirs first.
    Class& object = heap.make<Class>("Object", nullptr, Class::Origin::script);
    bind(object, objectNatives().methods);
    classClass_ = &heap.make<Class>("Class", &object, Class::Origin::builtIn);
    // `Class` is its own metaclass, which ends the chain that `classOf` follows from an object to
    // its class.
    classClass_->metaclass = classClass_;
    bind(*classClass_, classNatives().methods);
    addMetaclass(object);
    bind(*object.metaclass, objectNatives().statics);
    core_.add(object.name, object);
    core_.add(classClass_->name, *classClass_);

    // `builtInClasses_` is still full of null pointers here, and `classOf` dereferences them. The
    // top level of the prelude therefore must not call a method on a number, a string or the like.
    interpret(core_, preludeSource());

    for (const NativeClass& natives :
         {nullNatives(), boolNatives(), numNatives(), stringNatives(), listNatives(), mapNatives(),
          rangeNatives(), fnNatives(), fiberNatives(), systemNatives()}) {
        // `intern` gives the index that the name got when the prelude declared the class, and
        // `values` uses the same indexes. Each name in these tables must therefore be declared
        // there as a class.
        auto& type = core_.values[std::size_t(core_.variables.intern(natives.name))].as<Class>();
        // A subclass made in the prelude would already have copied its methods and would miss
        // these, so a class that gets natives here should have no subclass there.
        bind(type, natives.methods);
        bind(*type.metaclass, natives.statics);
        if (natives.instances) {
            type.origin = Class::Origin::builtIn;
            builtInClasses_[std::size_t(*natives.instances)] = &type;
        }
    }
    // `declareClass` accepts any base whose origin is `script`, so this is what stops scripts from
    // inheriting from `Fiber`.
    core_.valueOf("Fiber")->as<Class>().origin = Class::Origin::builtIn;
    // Each number of arguments is a signature of its own, from "call()" up to `maxParameters`. The
    // loop above must have set the class of closures first.
    for (int count = 0; count <= maxParameters; ++count) {
        const int signature = signatures.intern(concatenate({"call(", blanks(count), ")"}));
        builtInClasses_[std::size_t(Kind::closure)]->define(signature, {.type = Method::Type::callReceiver});
    }
}

Result Runtime::interpret(Module& module, std::string_view source) {
    // `fail` records the message for the script that is already running, so that script ends too.
    if (!frames_.empty()) {
        fail({"The host cannot run a script from inside a script."});
        return Result::runtimeError;
    }
    // Collection comes before compiling: until `start` gives the new body a frame, no root reaches
    // it and a sweep would free it.
    if (heap.wantsCollection())
        collectGarbage();
    Function* body = Compiler(*this, module, source).compile();
    if (!body)
        return Result::compileError;
    start(*body);
    run();
    const Result result = error_ ? Result::runtimeError : Result::success;
    if (error_)
        reportRuntimeError(*error_);

    // Closures may outlive a failed script. The stack goes too, because a deep recursion leaves it huge.
    dropTo(stack_.data());
    // Assigning new vectors gives the memory back, which `clear` would not. `top_` must be reset
    // along with the stack, because `stackSize` subtracts one from the other.
    stack_ = std::vector<Value>();
    top_ = nullptr;
    frames_ = std::vector<Frame>();
    error_.reset();
    return result;
}

Module* Runtime::findModule(std::string_view name) const {
    const auto found = modules_.find(name);
    return found == modules_.end() ? nullptr : found->second;
}

// The variables are a snapshot of the core module at the same indexes, so replacing one in this
// module leaves the others as they were. An existing module of that name loses its entry to the
// new one.
Module& Runtime::addModule(std::string_view name) {
    auto& module = heap.make<Module>(name);
    module.variables = core_.variables;
    module.values = core_.values;
    modules_[module.name] = &module;
    return module;
}

std::string Runtime::resolveImport(const Module& importer, const std::string& name) const {
    return configuration.resolveModule ? configuration.resolveModule(importer.name, name) : name;
}

/// A module counts as imported before it runs, which ends a cycle of imports.
void Runtime::importModule(const std::string& name) {
    if (findModule(name))
        return push({});
    const auto source = configuration.loadModule ? configuration.loadModule(name) : std::nullopt;
    if (!source) {
        fail({"Could not load module '", quotableText(name), "'."});
    } else if (Function* body = Compiler(*this, addModule(name), *source).compile()) {
        // This only adds a frame. The body runs once the interpreter's loop gets to it, so nested
        // imports do not deepen the C++ stack.
        start(*body);
    } else {
        // Without this, a later import of the same name would find the module and succeed without
        // its body having run.
        modules_.erase(name);
        fail({"Could not compile module '", quotableText(name), "'."});
    }
}

Value Runtime::importVariable(const std::string& module, const std::string& variable) {
    const Module* found = findModule(module);
    // The optional tells a variable that holds null from one that does not exist.
    if (const auto value = found ? found->valueOf(variable) : std::nullopt)
        return *value;
    return fail({"Could not find a variable named '", variable, "' in module '", quotableText(module), "'."});
}

// Every metaclass inherits from `Class`, not from the metaclass of the superclass, so static
// methods are not inherited.
void Runtime::addMetaclass(Class& type) {
    type.metaclass = &heap.make<Class>(type.name + " metaclass", classClass_, Class::Origin::builtIn);
    type.metaclass->metaclass = classClass_;
}

Value Runtime::declareClass(const Module& module, const std::string& name, Value superclass,
                            Instruction how) {
    const bool isForeign = how.op == Op::newForeignClass;
    auto* base = superclass.tryAs<Class>();
    if (!base)
        return fail({"Class '", name, "' cannot inherit from a non-class object."});
    if (base->origin != Class::Origin::script) {
        const std::string_view sort = base->origin == Class::Origin::foreign ? "foreign" : "built-in";
        return fail({"Class '", name, "' cannot inherit from ", sort, " class '", base->name, "'."});
    }
    if (isForeign && base->fieldCount > 0)
        return fail({"Foreign class '", name, "' may not inherit from a class with fields."});

    auto& type = heap.make<Class>(name, base, isForeign ? Class::Origin::foreign : Class::Origin::script);
    addMetaclass(type);
    // The count starts with the inherited fields: a base with 2 and a class that adds 3 give 5. It
    // must be final before the first instance, which sizes its fields by it.
    type.fieldCount += std::size_t(how.operand);
    if (isForeign && configuration.bindForeignClass)
        type.allocate = configuration.bindForeignClass(module.name, name);
    return type;
}

void Runtime::defineMethod(const Module& module, Class& type, Value body, Instruction how) {
    const bool isStatic = how.op == Op::defineStatic;
    Class& owner = isStatic ? *type.metaclass : type;
    if (auto* closure = body.tryAs<Closure>()) {
        // Field access and `super` in the body depend on the owner, which for a static method is
        // the metaclass.
        closure->owner = &owner;
        return owner.define(how.operand, {.type = Method::Type::script, .body = closure});
    }
    const std::string& signature = signatures[how.operand];
    const auto& bind = configuration.bindForeignMethod;
    // A missing callback and one that returns an empty function both end in the failure below. The
    // host gets the plain class name, whereas the message names the owner, which for a static
    // method ends in " metaclass".
    if (ForeignMethod method = bind ? bind(module.name, type.name, isStatic, signature) : nullptr) {
        auto& host = heap.make<HostFunction>(std::move(method));
        return owner.define(how.operand, {.type = Method::Type::foreign, .body = &host});
    }
    fail({"Could not find foreign method '", signature, "' for class ", owner.name, " in module '",
          module.name, "'."});
}

// The constructor is called on the class, so it goes into the metaclass. It finds its body among
// the instance methods, under the same signature with `initializerPrefix` in front.
void Runtime::defineConstructor(Class& type, int signature) {
    const int initializer = signatures.intern(concatenate({initializerPrefix, signatures[signature]}));
    type.metaclass->define(signature, {.type = Method::Type::constructor, .initializer = initializer});
}

bool Runtime::checkKey(Value key) {
    constexpr Kind keyKinds[] = {Kind::null,   Kind::boolean, Kind::number,
                                 Kind::string, Kind::range,   Kind::type};
    const bool isValid = std::ranges::count(keyKinds, key.kind()) != 0;
    if (!isValid)
        fail({"Key must be a value type."});
    return isValid;
}

void Runtime::insert(Map& map, Value key, Value value) {
    // A rejected key leaves the map untouched. Replacing the value of a known key takes no new
    // entry, so the heap is told of growth only for a new one.
    if (checkKey(key) && map.set(key, value))
        heap.grow(Map::bytesPerEntry);
}

// `index` may be at most the number of elements, and that number itself appends. Callers must
// check the range.
void Runtime::insert(List& list, std::size_t index, Value element) {
    list.elements.insert(list.elements.begin() + std::ptrdiff_t(index), element);
    heap.grow(sizeof(Value));
}

Value Runtime::fail(TextParts message) {
    if (!error_)
        error_ = concatenate(message);
    return {};
}

void Runtime::report(const Error& error) const {
    if (configuration.reportError)
        configuration.reportError(error);
}

/// The core library's own frames are left out: the fault is in what the script gave it.
void Runtime::reportRuntimeError(std::string_view message) const {
    constexpr std::size_t longestTrace = 32;
    std::vector<Error> trace;
    for (std::size_t i = frames_.size(); i-- > 0 && trace.size() < longestTrace;) {
        const Function& function = frames_[i].closure->function;
        // `next` is already past the instruction being executed: if it is 5 from the start, the
        // line is `lines[4]`. This relies on each frame having begun at least one instruction.
        const int line = function.lines[std::size_t(frames_[i].next - function.code.data()) - 1];
        if (&function.module != &core_)
            trace.push_back({Error::Kind::stackTrace, function.module.name, line, function.name});
    }
    const Error place = trace.empty() ? Error() : trace.front();
    report({Error::Kind::runtime, place.module, place.line, message});
    for (const Error& entry : trace)
        report(entry);
}

// An object held only by a C++ local is swept, so it must be reachable from one of these roots
// first. The built-in classes need no mark of their own, because variables of the core module hold
// them.
void Runtime::collectGarbage() {
    heap.mark(&core_);
    for (const auto& [name, module] : modules_)
        heap.mark(module);
    for (Class* type : pinned_)
        heap.mark(type);
    heap.mark(std::span(stack_.data(), stackSize()));
    for (const Frame& frame : frames_)
        heap.mark(frame.closure);
    // The list itself points to these, so they must survive even when no closure uses them any
    // longer.
    for (Upvalue* upvalue : openUpvalues_)
        heap.mark(upvalue);
    heap.sweep();
}

} // namespace wrenvm
