/*
 * Gives the host its way into the interpreter. Slots reads and writes the values of one call in
 * place and makes new objects on the runtime's heap, while Vm looks up modules and hands the work
 * to Runtime. A mismatch of kind, class or field comes back as an empty result or false and leaves
 * the slots unchanged.
 */
#include "wrenvm/vm.h"

#include "wrenvm/runtime.h"

namespace wrenvm {

std::optional<bool> Slots::boolean(int slot) const {
    const Value value = values_[slot];
    return value.kind() == Kind::boolean ? std::optional(value.isTruthy()) : std::nullopt;
}

std::optional<double> Slots::number(int slot) const {
    const Value value = values_[slot];
    // The kind must be checked first, because the number shares its storage with the object
    // pointer.
    return value.isNumber() ? std::optional(value.number()) : std::nullopt;
}

std::optional<std::string_view> Slots::string(int slot) const {
    const auto* string = values_[slot].tryAs<String>();
    // The view points into the String object's own text, so it must not outlive that object.
    return string ? std::optional<std::string_view>(string->text) : std::nullopt;
}

std::any* Slots::foreignData(int slot) const {
    auto* object = values_[slot].tryAs<Foreign>();
    return object ? &object->data : nullptr;
}

void Slots::setNull(int slot) {
    values_[slot] = {};
}

void Slots::setBool(int slot, bool value) {
    values_[slot] = value;
}

void Slots::setNumber(int slot, double value) {
    values_[slot] = value;
}

void Slots::setString(int slot, std::string_view value) {
    values_[slot] = runtime_.heap.make<String>(std::string(value));
}

bool Slots::setInstance(int slot, Class& type) {
    if (type.origin != Class::Origin::script)
        return false;
    values_[slot] = runtime_.heap.make<Instance>(type);
    return true;
}

bool Slots::setForeign(int slot, Class& type, std::any data) {
    if (type.origin != Class::Origin::foreign)
        return false;
    values_[slot] = runtime_.heap.make<Foreign>(type, std::move(data));
    return true;
}

bool Slots::setField(int instanceSlot, std::size_t field, int valueSlot) {
    auto* instance = values_[instanceSlot].tryAs<Instance>();
    // With three fields, 0 to 2 pass and 3 returns false.
    if (!instance || field >= instance->fields.size())
        return false;
    instance->fields[field] = values_[valueSlot];
    return true;
}

void Slots::abort(std::string_view message) {
    runtime_.fail({message});
}

Vm::Vm(Configuration configuration) : runtime_(vanta::mallocNew<Runtime>(std::move(configuration))) {}

// Defined here because Runtime is only declared in the header, and destroying it takes the full
// type.
Vm::~Vm() = default;

Result Vm::interpret(std::string_view module, std::string_view source) {
    Module* existing = runtime_->findModule(module);
    return runtime_->interpret(existing ? *existing : runtime_->addModule(module), source);
}

bool Vm::hasModule(std::string_view module) const {
    return runtime_->findModule(module) != nullptr;
}

Class* Vm::findClass(std::string_view module, std::string_view variable) {
    const Module* found = runtime_->findModule(module);
    // A missing module, a missing variable and a value that is no class all end as null.
    Class* type = found ? found->valueOf(variable).value_or(Value()).tryAs<Class>() : nullptr;
    // Pinned before it is handed out, since a script may later assign something else to the
    // variable and the collector would then be free to take the class.
    if (type)
        runtime_->pin(*type);
    return type;
}

void Vm::collectGarbage() {
    runtime_->collectGarbage();
}

std::size_t Vm::heapSize() const {
    return runtime_->heap.size();
}

} // namespace wrenvm
