/*
 * Implements the script objects: what they hold, what they keep alive and roughly how much memory
 * they take. During a collection the heap calls trace(), which marks only direct references and
 * leaves the rest to the heap's list. Map keeps its entries in a list and finds them through a
 * separate table of positions, both of which rebuild() renews.
 */
#include "wrenvm/objects.h"

#include "wrenvm/heap.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace wrenvm {

void List::trace(Heap& heap) const {
    heap.mark(elements);
}

void Map::trace(Heap& heap) const {
    for (const auto& entry : entries_) {
        if (entry) {
            heap.mark(entry->key.object());
            heap.mark(entry->value.object());
        }
    }
}

std::size_t Map::bucketOf(Value key) const {
    // The mask needs a power of two and at least one bucket.
    const std::size_t mask = buckets_.size() - 1;
    std::optional<std::size_t> firstGap;
    // Probes onward until an unused bucket. One exists because set() keeps at least half of them
    // unused. A removed entry does not stop the search, as the key may lie behind it, but its
    // bucket is the one returned for reuse if the key is absent.
    for (std::size_t bucket = key.hash() & mask;; bucket = (bucket + 1) & mask) {
        if (buckets_[bucket] == unused)
            return firstGap.value_or(bucket);
        const auto& entry = entries_[buckets_[bucket]];
        if (entry && entry->key == key)
            return bucket;
        if (!entry && !firstGap)
            firstGap = bucket;
    }
}

bool Map::leadsToEntry(std::size_t bucket) const {
    return buckets_[bucket] != unused && entries_[buckets_[bucket]];
}

std::optional<Value> Map::find(Value key) const {
    // An empty map may have no buckets, which bucketOf() cannot handle.
    if (count_ == 0)
        return std::nullopt;
    const std::size_t bucket = bucketOf(key);
    return leadsToEntry(bucket) ? std::optional(entries_[buckets_[bucket]]->value) : std::nullopt;
}

bool Map::set(Value key, Value value) {
    if (buckets_.empty())
        rebuild();
    const std::size_t bucket = bucketOf(key);
    if (leadsToEntry(bucket)) {
        entries_[buckets_[bucket]]->value = value;
        return false;
    }
    buckets_[bucket] = std::uint32_t(entries_.size());
    entries_.emplace_back(Entry{key, value});
    ++count_;
    // With 8 buckets the fifth entry triggers this, as 10 > 8. If none was removed, bit_ceil(15)
    // then gives 16 buckets. Removed entries count here until a rebuild drops them.
    if (2 * entries_.size() > buckets_.size())
        rebuild();
    return true;
}

Value Map::remove(Value key) {
    if (count_ == 0)
        return {};
    const std::size_t bucket = bucketOf(key);
    if (!leadsToEntry(bucket))
        return {};
    --count_;
    // The entry is emptied but keeps its place, since erasing it would shift the positions that
    // `buckets_` holds.
    return std::exchange(entries_[buckets_[bucket]], std::nullopt)->value;
}

void Map::clear() {
    entries_.clear();
    buckets_.clear();
    count_ = 0;
}

void Map::rebuild() {
    constexpr std::size_t fewestBuckets = 8;
    // Removed entries must go first, because the loop below reads a key from each one and numbers
    // them without gaps.
    std::erase(entries_, std::nullopt);
    buckets_.assign(std::max(std::bit_ceil(3 * count_), fewestBuckets), unused);
    for (std::uint32_t position = 0; const auto& entry : entries_)
        buckets_[bucketOf(entry->key)] = position++;
}

void Module::trace(Heap& heap) const {
    heap.mark(values);
}

std::size_t Module::footprint() const {
    return sizeof(*this) + values.size() * (sizeof(Value) + 2 * sizeof(std::string));
}

std::optional<Value> Module::valueOf(std::string_view variable) const {
    const auto index = variables.find(variable);
    return index ? std::optional(values[std::size_t(*index)]) : std::nullopt;
}

int Module::add(std::string_view variable, Value value) {
    // Values and names share their indices, so the variable must be new: for a known name intern()
    // returns the old index while `values` still grows.
    values.push_back(value);
    return variables.intern(variable);
}

void Function::trace(Heap& heap) const {
    heap.mark(&module);
    heap.mark(constants);
}

std::size_t Function::footprint() const {
    return sizeof(*this) + code.size() * (sizeof(Instruction) + sizeof(int)) +
           constants.size() * sizeof(Value);
}

void Function::append(Instruction instruction, int line) {
    code.push_back(instruction);
    lines.push_back(line);
}

int Function::addConstant(Value value) {
    constants.push_back(value);
    return int(constants.size()) - 1;
}

void Upvalue::trace(Heap& heap) const {
    heap.mark(value.object());
}

void Closure::trace(Heap& heap) const {
    heap.mark(&function);
    heap.mark(owner);
    for (Upvalue* upvalue : upvalues)
        heap.mark(upvalue);
}

Class::Class(std::string name, Class* superclass, Origin origin)
    : name(std::move(name)), superclass(superclass), origin(origin) {
    if (superclass) {
        // Own fields are numbered after the inherited ones. Methods are copied, so a lookup needs
        // no walk up the superclasses, but a method defined there later does not arrive here.
        firstField = fieldCount = superclass->fieldCount;
        methods = superclass->methods;
    }
}

void Class::trace(Heap& heap) const {
    heap.mark(superclass);
    heap.mark(metaclass);
    for (const Method& method : methods)
        heap.mark(method.body);
}

void Class::define(int signature, Method method) {
    // Signature numbers index the table directly. Defining number 9 in a table of 4 extends it to
    // 10, with default entries between.
    if (std::size_t(signature) >= methods.size())
        methods.resize(std::size_t(signature) + 1);
    methods[std::size_t(signature)] = method;
}

void Instance::trace(Heap& heap) const {
    heap.mark(&type);
    heap.mark(fields);
}

void Foreign::trace(Heap& heap) const {
    heap.mark(&type);
}

} // namespace wrenvm
