/*
 * Executes compiled code on one value stack that the frames share. run() picks the innermost
 * frame, and runFrame() works through its instructions until that frame returns, enters another or
 * fails, so a script call does not nest a C++ call here. call() sorts methods by kind: native and
 * foreign ones finish at once, while a script method only gets a frame from enter(). Captured
 * variables live on the stack until dropTo() moves them into their upvalues.
 */
#include "wrenvm/call.h"
#include "wrenvm/runtime.h"

#include <algorithm>

namespace wrenvm {
namespace {

// A runaway recursion ends at whichever it reaches first, having borrowed some tens of megabytes.
constexpr std::size_t maxFrames = 250'000;
constexpr std::size_t maxStackSize = 2'000'000;

} // namespace

void Runtime::run() {
    while (!frames_.empty() && !error_)
        runFrame();
}

/// Runs the innermost frame until it returns, calls script code or fails.
void Runtime::runFrame() {
    // A changed depth is how the loop below learns that an instruction entered a frame. It must
    // then return, because enter() may have moved both the stack and the frames, leaving `slots`
    // and `frame` dangling.
    const std::size_t depth = frames_.size();
    Frame& frame = frames_.back();
    const Closure& closure = *frame.closure;
    const Function& function = closure.function;
    Value* const slots = &stack_[frame.base];

    // An instruction that can neither fail nor enter a frame continues; the others break.
    for (;;) {
        // The position moves on before the instruction runs, so a caller resumes after its call
        // once the callee leaves.
        const Instruction instruction = *frame.next++;
        const auto n = std::size_t(instruction.operand);
        // Field operands count from the first field of the class that owns the code. If its
        // superclass has 2 fields, operand 0 means slot 2 of the instance.
        const auto field = [&]() -> Value& {
            return pop().as<Instance>().fields[closure.owner->firstField + n];
        };
        const auto jumpIf = [&](bool condition) {
            if (condition)
                frame.next = &function.code[n];
            return condition;
        };

        switch (instruction.op) {
        case Op::constant: push(function.constants[n]); continue;
        case Op::pop: pop(); continue;
        case Op::dropLocals: dropTo(slots + n); continue;

        case Op::loadLocal: push(slots[n]); continue;
        case Op::storeLocal: slots[n] = top_[-1]; continue;
        case Op::loadUpvalue: push(variableOf(*closure.upvalues[n])); continue;
        case Op::storeUpvalue: variableOf(*closure.upvalues[n]) = top_[-1]; continue;
        case Op::loadModuleVariable: push(function.module.values[n]); continue;
        case Op::storeModuleVariable: function.module.values[n] = top_[-1]; continue;
        case Op::loadField: push(field()); continue;
        case Op::storeField: {
            // The instance must be popped before top_[-1] is the value to store. In a single
            // assignment the right side would be evaluated first and name the instance itself.
            Value& target = field();
            target = top_[-1];
            continue;
        }

        case Op::jump: jumpIf(true); continue;
        case Op::jumpIfFalse: jumpIf(!pop().isTruthy()); continue;
        // On a jump the left operand stays as the result; otherwise it makes way for the right
        // one. With a truthy left side, `||` jumps and `&&` pops.
        case Op::andJump:
        case Op::orJump:
            if (!jumpIf(top_[-1].isTruthy() == (instruction.op == Op::orJump)))
                pop();
            continue;

        case Op::call:
            call(classOf(top_[-1 - instruction.argumentCount]), instruction.operand,
                 instruction.argumentCount);
            break;
        case Op::callSuper:
            // Lookup starts above the class that owns the code, not above the receiver's class.
            // Otherwise a method inherited by a subclass could find itself again.
            call(*closure.owner->superclass, instruction.operand, instruction.argumentCount);
            break;
        case Op::leave: {
            // The result is taken off first, since dropTo() discards the whole frame, receiver
            // included. The push then puts it where the caller had the receiver.
            const Value result = pop();
            dropTo(slots);
            push(result);
            frames_.pop_back();
            return;
        }

        default: build(instruction, frame); break;
        }

        if (heap.wantsCollection())
            collectGarbage();
        if (error_ || frames_.size() != depth)
            return;
    }
}

/// The instructions that make collections, closures, classes and modules.
void Runtime::build(Instruction instruction, const Frame& frame) {
    const Function& function = frame.closure->function;
    const Module& module = function.module;
    const auto constant = [&] { return function.constants[std::size_t(instruction.operand)]; };
    const auto textOf = [](Value value) -> const std::string& { return value.as<String>().text; };

    switch (instruction.op) {
    case Op::newList: return push(heap.make<List>());
    case Op::append: {
        const Value element = pop();
        auto& list = top_[-1].as<List>();
        return insert(list, list.elements.size(), element);
    }
    case Op::newMap: return push(heap.make<Map>());
    // Lowering top_ leaves the key and the value readable just above it, and the map on top for
    // the next entry.
    case Op::insert: top_ -= 2; return insert(top_[-1].as<Map>(), top_[0], top_[1]);
    case Op::closure: return push(makeClosure(constant().as<Function>(), frame));

    case Op::newClass:
    case Op::newForeignClass:
        top_ -= 2;
        return push(declareClass(module, textOf(top_[0]), top_[1], instruction));
    case Op::defineMethod:
    case Op::defineStatic: top_ -= 2; return defineMethod(module, top_[1].as<Class>(), top_[0], instruction);
    case Op::defineConstructor: return defineConstructor(pop().as<Class>(), instruction.operand);

    case Op::importModule: return importModule(resolveImport(module, textOf(constant())));
    case Op::importVariable:
        return push(importVariable(resolveImport(module, textOf(pop())), textOf(constant())));
    default: return;
    }
}

/// Replaces the receiver and the arguments by the result, or enters a frame that will.
void Runtime::call(const Class& type, int signature, int argumentCount) {
    const Method method = type.method(signature);
    Value* const receiver = top_ - argumentCount - 1;
    switch (method.type) {
    case Method::Type::native: {
        // The result overwrites the receiver and the arguments are cut off, so a call with 2
        // arguments turns 3 stack values into 1.
        Call native(*this, receiver);
        *receiver = method.native(native);
        top_ = receiver + 1;
        return;
    }
    case Method::Type::foreign: {
        Slots slots = slotsFor(receiver);
        static_cast<HostFunction*>(method.body)->call(slots);
        top_ = receiver + 1;
        return;
    }
    case Method::Type::script: return enter(*static_cast<Closure*>(method.body), argumentCount);
    case Method::Type::constructor: return construct(method.initializer, argumentCount);
    case Method::Type::callReceiver: return callReceiver(argumentCount);
    case Method::Type::missing: fail({type.name, " does not implement '", signatures[signature], "'."});
    }
}

void Runtime::construct(int initializer, int argumentCount) {
    // The class in the receiver's slot is replaced by the new object, and the same arguments then
    // go to the initializer, which finds that object as its receiver.
    Value* const receiver = top_ - argumentCount - 1;
    auto& type = receiver->as<Class>();
    if (type.origin == Class::Origin::script) {
        *receiver = heap.make<Instance>(type);
    } else if (type.allocate) {
        Slots slots = slotsFor(receiver);
        *receiver = heap.make<Foreign>(type, type.allocate(slots));
        // Without this the spare slots would lie above the arguments, and call() would look for
        // the receiver in the wrong place.
        top_ -= Slots::spareSlots;
    } else {
        fail({"Foreign class '", type.name, "' has no allocator."});
    }
    // An allocator can fail too, and the initializer must not run after that.
    if (!error_)
        call(type, initializer, argumentCount);
}

/// A function ignores extra arguments.
void Runtime::callReceiver(int argumentCount) {
    auto& closure = top_[-1 - argumentCount].as<Closure>();
    const int arity = closure.function.arity;
    if (argumentCount < arity) {
        fail({"Function expects more arguments."});
        return;
    }
    // With 3 arguments for an arity of 1, the last 2 are dropped. The closure itself stays below
    // as slot 0.
    top_ -= argumentCount - arity;
    enter(closure, arity);
}

// Clears spare slots above the arguments for the host to use. There is room because enter()
// reserves them beyond what the frame's own code may need.
Slots Runtime::slotsFor(Value* receiver) {
    top_ = std::fill_n(top_, Slots::spareSlots, Value());
    return {*this, receiver};
}

void Runtime::enter(Closure& closure, int argumentCount) {
    if (frames_.size() == maxFrames || stackSize() > maxStackSize) {
        fail({"Stack overflow."});
        return;
    }
    const auto& code = closure.function.code;
    // The length of the code serves as a bound for the values the frame pushes, counting at most
    // one for an instruction.
    reserveStack(code.size() + Slots::spareSlots);
    // The base is an index because the stack can move. It points at the receiver: with 10 values
    // and 2 arguments it is 7, and the arguments are slots 1 and 2.
    frames_.push_back({&closure, code.data(), stackSize() - std::size_t(argumentCount) - 1});
}

void Runtime::start(Function& moduleBody) {
    auto& closure = heap.make<Closure>(moduleBody, nullptr);
    // enter() reserves only beyond what is already on the stack, so the closure, which takes the
    // receiver's slot, needs its own room.
    reserveStack(1);
    push(closure);
    enter(closure, 0);
}

void Runtime::reserveStack(std::size_t count) {
    const std::size_t used = stackSize();
    if (used + count > stack_.size()) {
        stack_.resize(used + count);
        // Resizing may move the values, so top_ is set anew from the count taken before. Other
        // pointers into the stack do not survive this.
        top_ = stack_.data() + used;
    }
}

Closure& Runtime::makeClosure(Function& function, const Frame& creator) {
    auto& closure = heap.make<Closure>(function, creator.closure->owner);
    closure.upvalues.reserve(function.captures.size());
    // A local of the creator is captured from its frame: base 7 and index 2 give stack index 9. A
    // variable from further out is already an upvalue of the creator and is shared.
    for (const auto [isLocal, index] : function.captures) {
        closure.upvalues.push_back(isLocal ? &captureSlot(creator.base + std::size_t(index))
                                           : creator.closure->upvalues[std::size_t(index)]);
    }
    return closure;
}

/// All closures that capture one variable share one upvalue.
Upvalue& Runtime::captureSlot(std::size_t stackIndex) {
    // The open upvalues are sorted by stack index, and inserting at the lower bound keeps them so.
    // dropTo() relies on it.
    auto place = std::ranges::lower_bound(openUpvalues_, stackIndex, {}, &Upvalue::stackIndex);
    if (place == openUpvalues_.end() || (*place)->stackIndex != stackIndex)
        place = openUpvalues_.insert(place, &heap.make<Upvalue>(stackIndex));
    return **place;
}

Value& Runtime::variableOf(Upvalue& upvalue) {
    return upvalue.isOpen ? stack_[upvalue.stackIndex] : upvalue.value;
}

void Runtime::dropTo(Value* newTop) {
    // top_ moves first because stackSize() is measured from it. If 5 values remain, the upvalues
    // for indices 5 and up are closed, from the back of the list. Their values are still intact
    // above the new top.
    top_ = newTop;
    for (; !openUpvalues_.empty() && openUpvalues_.back()->stackIndex >= stackSize();
         openUpvalues_.pop_back()) {
        Upvalue& upvalue = *openUpvalues_.back();
        upvalue.value = stack_[upvalue.stackIndex];
        upvalue.isOpen = false;
    }
}

} // namespace wrenvm
