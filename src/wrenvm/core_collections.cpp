// List and Map.

#include "wrenvm/core_library.h"

#include <algorithm>

namespace wrenvm {
namespace {

// Implements the native methods of lists and maps as functions over a Call, where argument 0 is
// the receiver and the script's arguments start at 1. The Call helpers check indexes, slices and
// lengths and come back empty on failure, and the functions then hand back a placeholder result.
// Insertions go through the runtime, while reads and removals work on the container directly. The
// tables at the end tie signatures to functions, and listNatives() and mapNatives() pair them with
// the kind of value they serve.
std::vector<Value>& elements(const Call& call) {
    return call.self<List>().elements;
}

/// The element whose index is the argument at `position`; null after a failure.
Value* element(Call& call, int position, std::string_view role) {
    // `role` names the argument in the error message. The pointer leads into the list's vector, so
    // it holds only until the list next grows or shrinks.
    const auto index = call.index(position, elements(call).size(), role);
    return index ? &elements(call)[*index] : nullptr;
}

Value get(Call& call, std::string_view role) {
    const Value* found = element(call, 1, role);
    return found ? *found : Value();
}

Value subscript(Call& call) {
    // A number picks one element; any other argument is left to slice() to judge, and selects
    // elements for a new list. The slice maps each position of the result to an index in the
    // receiver. If it fails, the loop does not run and the new list is empty.
    if (call[1].isNumber())
        return get(call, "Subscript");
    const auto slice = call.slice(elements(call).size());
    std::vector<Value> result;
    for (std::size_t i = 0; slice && i < slice->count; ++i)
        result.push_back(elements(call)[(*slice)[i]]);
    return call.makeList(std::move(result));
}

Value setElement(Call& call) {
    if (Value* found = element(call, 1, "Subscript"))
        *found = call[2];
    return call[2];
}

Value add(Call& call) {
    // Inserting at the current size appends. The added value is the result, not the list.
    call.runtime.insert(call.self<List>(), elements(call).size(), call[1]);
    return call[1];
}

/// There is one more place to insert than there are elements, so -1 appends.
Value insert(Call& call) {
    if (const auto index = call.index(1, elements(call).size() + 1, "Index"))
        call.runtime.insert(call.self<List>(), *index, call[2]);
    return call[2];
}

Value takeOut(std::vector<Value>& list, std::vector<Value>::iterator place) {
    // The value is copied out first, because erase() shifts the later elements down over its
    // place.
    const Value removed = *place;
    list.erase(place);
    return removed;
}

Value removeAt(Call& call) {
    auto& list = elements(call);
    const auto index = call.index(1, list.size(), "Index");
    return index ? takeOut(list, list.begin() + std::ptrdiff_t(*index)) : Value();
}

Value removeElement(Call& call) {
    auto& list = elements(call);
    // Only the first equal element goes: removing 1 from [1, 2, 1] leaves [2, 1] and returns 1.
    // Without a match the list is unchanged and the result is a default Value.
    const auto found = std::ranges::find(list, call[1]);
    return found == list.end() ? Value() : takeOut(list, found);
}

Value indexOf(Call& call) {
    const auto& list = elements(call);
    const auto found = std::ranges::find(list, call[1]);
    return found == list.end() ? -1 : double(found - list.begin());
}

Value swapElements(Call& call) {
    // Both places are looked up before anything moves, so one bad index leaves the list as it was.
    // Equal indexes swap an element with itself.
    Value* first = element(call, 1, "Index 0");
    Value* second = element(call, 2, "Index 1");
    if (first && second)
        std::swap(*first, *second);
    return {};
}

Value clearList(Call& call) {
    // Assigning a fresh vector gives the storage back, whereas clear() would keep the capacity.
    elements(call) = std::vector<Value>();
    return {};
}

Value times(Call& call) {
    const auto& list = elements(call);
    // The copies go into a separate vector, so the source range stays valid while the result
    // grows. [1, 2] times 3 appends the pair three times, giving 6 elements; a failed count gives
    // none.
    std::vector<Value> result;
    for (std::size_t left = call.repetitions(list.size()).value_or(0); left > 0; --left)
        result.insert(result.end(), list.begin(), list.end());
    return call.makeList(std::move(result));
}

Value filled(Call& call) {
    const double size = call.integer(1, "Size").value_or(0);
    // The sign is tested before the conversion to std::size_t, which is undefined for a negative
    // double. checkLength() runs before the vector is allocated, so a rejected size costs no
    // memory.
    if (size < 0)
        return call.fail("Size cannot be negative.");
    return call.checkLength(size) ? call.makeList(std::vector(std::size_t(size), call[2])) : Value();
}

/// Joins a list of strings, in linear time.
Value joinStrings(Call& call) {
    std::string result;
    const auto append = [&](Value piece) {
        if (const auto* string = piece.tryAs<String>())
            result += string->text;
        else
            call.fail("Right operand must be a string.");
    };
    // The separator goes before each element but the first: "a", "b", "c" with "-" give "a-b-c".
    // With fewer than two elements the separator is not looked at, so its type goes unchecked.
    for (std::size_t i = 0; i < elements(call).size(); ++i) {
        if (i > 0)
            append(call[1]);
        append(elements(call)[i]);
    }
    return call.makeString(std::move(result));
}

std::optional<Value> lookUp(Call& call) {
    // The optional tells a missing key from a key whose value is null. containsKey needs that
    // difference, while the subscript turns a missing key into a default Value. A key that
    // checkKey() refuses also comes back as missing.
    return call.runtime.checkKey(call[1]) ? call.self<Map>().find(call[1]) : std::nullopt;
}

Value setEntry(Call& call) {
    call.runtime.insert(call.self<Map>(), call[1], call[2]);
    return call[2];
}

Value removeEntry(Call& call) {
    return call.runtime.checkKey(call[1]) ? call.self<Map>().remove(call[1]) : Value();
}

Value clearMap(Call& call) {
    call.self<Map>().clear();
    return {};
}

Value iterateMap(Call& call) {
    const auto& entries = call.self<Map>().entries();
    // The entries can have empty places, which the filter skips: with entries at 0 and 2 and a gap
    // at 1, the iterator goes from 0 to 2. It is a position in this table, not a running count of
    // entries.
    return call.iterate(entries.size(), [&](std::size_t i) { return entries[i].has_value(); });
}

// One template serves keyAt_ and valueAt_; the member pointer chooses which half of the entry to
// return.
template <Value Map::Entry::* part>
Value entryPart(Call& call) {
    const auto& entries = call.self<Map>().entries();
    const auto index = call.index(1, entries.size(), "Iterator");
    // An index within the table can still name an empty place, so the entry is tested as well as
    // the index.
    const auto entry = index ? entries[*index] : std::nullopt;
    return entry ? (*entry).*part : call.fail("Invalid map iterator.");
}

// Signatures spell out the call form, with one underscore per argument: "count" is a getter,
// whereas "clear()" is a call without arguments.
constexpr NativeMethod listMethods[] = {
    {"*(_)", times},
    {"[_]", subscript},
    {"[_]=(_)", setElement},
    {"add(_)", add},
    {"clear()", clearList},
    {"count", [](Call& c) -> Value { return double(elements(c).size()); }},
    {"indexOf(_)", indexOf},
    {"insert(_,_)", insert},
    {"iterate(_)", [](Call& c) { return c.iterate(elements(c).size()); }},
    {"iteratorValue(_)", [](Call& c) { return get(c, "Iterator"); }},
    {"joinStrings_(_)", joinStrings},
    {"remove(_)", removeElement},
    {"removeAt(_)", removeAt},
    {"swap(_,_)", swapElements},
};

constexpr NativeMethod listStatics[] = {
    {"filled(_,_)", filled},
    {"new()", [](Call& c) { return c.makeList({}); }},
};

constexpr NativeMethod mapMethods[] = {
    {"[_]", [](Call& c) { return lookUp(c).value_or(Value()); }},
    {"[_]=(_)", setEntry},
    {"clear()", clearMap},
    {"containsKey(_)", [](Call& c) -> Value { return lookUp(c).has_value(); }},
    {"count", [](Call& c) -> Value { return double(c.self<Map>().count()); }},
    {"iterate(_)", iterateMap},
    {"keyAt_(_)", entryPart<&Map::Entry::key>},
    {"remove(_)", removeEntry},
    {"valueAt_(_)", entryPart<&Map::Entry::value>},
};

constexpr NativeMethod mapStatics[] = {
    {"new()", [](Call& c) -> Value { return c.runtime.heap.make<Map>(); }},
};

} // namespace

// The spans refer to arrays with static storage, so the returned struct can be copied and kept.
NativeClass listNatives() {
    return {"List", Kind::list, listMethods, listStatics};
}

NativeClass mapNatives() {
    return {"Map", Kind::map, mapMethods, mapStatics};
}

} // namespace wrenvm
