/*
 * Supplies the script half of the core classes as source text, which `Runtime::loadCoreLibrary`
 * interprets in the core module before it binds natives to the same classes. The methods of
 * `Sequence` rest on two calls: `iterate(place)`, which takes null to start and returns something
 * false at the end, and `iteratorValue(place)`. The views behind `map`, `where`, `skip` and `take`
 * hold a source and forward both calls to it, so nothing is computed until something iterates. A
 * class copies its superclass's methods when it is made, so `Sequence` and `SequenceView_` have to
 * stand above the classes that inherit from them.
 */
#include "wrenvm/core_library.h"

namespace wrenvm {

// The natives are bound after this has run, so it can only declare classes.
std::string_view preludeSource() {
    // `skip` steps through `0.._amount`, which includes its end: an amount of 2 advances the
    // source three times and lands on the third element. `take` with 2 yields [p, 1], then [q, 2],
    // and then stops without advancing the source again. `where` reads an element to test it and
    // the loop reads it once more, so a `map` beneath it transforms each kept element twice.
    // `sortRun_` copies the left run and merges into the list: [3, 1, 2] copies [3], moves 1 and 2
    // down, then writes 3 last. An element from the right goes first only if `comesFirst` says so,
    // which keeps equal elements in order.
    return R"wren(
class Null {}
class Bool {}
class Num {}
class Fn {}
class Fiber {}

class Sequence {
  all(test) {
    var verdict = true
    for (item in this) if (!(verdict = test.call(item))) break
    return verdict
  }

  any(test) {
    var verdict = false
    for (item in this) if (verdict = test.call(item)) break
    return verdict
  }

  contains(wanted) {
    for (item in this) if (wanted == item) return true
    return false
  }

  count {
    var total = 0
    for (item in this) total = total + 1
    return total
  }

  count(test) {
    var total = 0
    for (item in this) if (test.call(item)) total = total + 1
    return total
  }

  each(action) {
    for (item in this) action.call(item)
  }

  isEmpty { iterate(null) ? false : true }

  join() { join("") }

  join(separator) {
    var texts = []
    for (item in this) texts.add(item.toString)
    return texts.joinStrings_(separator)
  }

  map(transform) { MapSequence.new(this, transform) }
  where(test) { WhereSequence.new(this, test) }
  skip(amount) { SkipSequence.new(this, Sequence.checkCount_(amount)) }
  take(amount) { TakeSequence.new(this, Sequence.checkCount_(amount)) }

  reduce(total, combine) {
    for (item in this) total = combine.call(total, item)
    return total
  }

  reduce(combine) {
    var place = iterate(null)
    if (!place) Fiber.abort("Can't reduce an empty sequence.")
    var total = iteratorValue(place)
    while (place = iterate(place)) total = combine.call(total, iteratorValue(place))
    return total
  }

  toList {
    var items = []
    for (item in this) items.add(item)
    return items
  }

  static checkCount_(amount) {
    if (amount is Num && amount.isInteger && amount >= 0) return amount
    Fiber.abort("Count must be a non-negative integer.")
  }
}

// A sequence that reads from another as it goes. Each subclass overrides what it changes.
class SequenceView_ is Sequence {
  construct new(source) { _source = source }
  source_ { _source }
  iterate(place) { _source.iterate(place) }
  iteratorValue(place) { _source.iteratorValue(place) }
}

class MapSequence is SequenceView_ {
  construct new(source, transform) {
    super(source)
    _transform = transform
  }

  iteratorValue(place) { _transform.call(super(place)) }
}

class WhereSequence is SequenceView_ {
  construct new(source, test) {
    super(source)
    _test = test
  }

  iterate(place) {
    while (place = super(place)) if (_test.call(iteratorValue(place))) break
    return place
  }
}

class SkipSequence is SequenceView_ {
  construct new(source, amount) {
    super(source)
    _amount = amount
  }

  iterate(place) {
    if (place) return super(place)
    for (skipped in 0.._amount) if (!(place = super(place))) break
    return place
  }
}

// Its iterator pairs the source's with the number taken so far, so that loops over it can nest.
class TakeSequence is SequenceView_ {
  construct new(source, amount) {
    super(source)
    _amount = amount
  }

  iterate(place) {
    var taken = place ? place[1] : 0
    var next = taken < _amount && super(place ? place[0] : null)
    return next && [next, taken + 1]
  }

  iteratorValue(place) { super(place[0]) }
}

class Range is Sequence {}

class String is Sequence {
  bytes { StringByteSequence.new(this) }
  codePoints { StringCodePointSequence.new(this) }
}

class StringByteSequence is SequenceView_ {
  construct new(string) { super(string) }
  [index] { source_.byteAt_(index) }
  count { source_.byteCount_ }
  iterate(place) { source_.iterateByte_(place) }
  iteratorValue(place) { this[place] }
}

class StringCodePointSequence is SequenceView_ {
  construct new(string) { super(string) }
  [index] { source_.codePointAt_(index) }
  iteratorValue(place) { this[place] }
}

class List is Sequence {
  addAll(items) {
    for (item in Object.same(items, this) ? toList : items) add(item)
    return items
  }

  +(items) {
    var both = this[0..-1]
    both.addAll(items)
    return both
  }

  sort() { sort {|a, b| a < b } }

  // A merge sort: stable, and as fast on sorted input as on any other.
  sort(comesFirst) {
    if (!(comesFirst is Fn)) Fiber.abort("Comparer must be a function.")
    sortRun_(0, count, comesFirst)
    return this
  }

  sortRun_(start, end, comesFirst) {
    if (end - start < 2) return
    var right = ((start + end) / 2).floor
    sortRun_(start, right, comesFirst)
    sortRun_(right, end, comesFirst)
    for (left in this[start...right]) {
      while (right < end && comesFirst.call(this[right], left)) {
        this[start] = this[right]
        start = start + 1
        right = right + 1
      }
      this[start] = left
      start = start + 1
    }
  }

  toString { "[" + join(", ") + "]" }
}

class Map is Sequence {
  keys { MapKeySequence.new(this) }
  values { MapValueSequence.new(this) }
  iteratorValue(place) { MapEntry.new(keyAt_(place), valueAt_(place)) }
  toString { "{" + map {|entry| "%(entry.key): %(entry.value)" }.join(", ") + "}" }
}

class MapEntry {
  construct new(key, value) {
    _key = key
    _value = value
  }

  key { _key }
  value { _value }
  toString { "%(_key):%(_value)" }
}

class MapKeySequence is SequenceView_ {
  construct new(map) { super(map) }
  iteratorValue(place) { source_.keyAt_(place) }
}

class MapValueSequence is SequenceView_ {
  construct new(map) { super(map) }
  iteratorValue(place) { source_.valueAt_(place) }
}

class System {
  static print() { write_("\n") }

  static print(object) {
    write_(textOf_(object) + "\n")
    return object
  }

  static printAll(objects) {
    writeAll(objects)
    print()
  }

  static write(object) {
    write_(textOf_(object))
    return object
  }

  static writeAll(objects) {
    for (object in objects) write(object)
  }

  static textOf_(object) {
    var text = object.toString
    return text is String ? text : "[invalid toString]"
  }
}
)wren";
}

} // namespace wrenvm
