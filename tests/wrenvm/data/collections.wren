// List, Map and the methods of Sequence.

var list = List.new()
System.print([list.add(2), list.insert(0, 1), list.insert(-1, 4), list.insert(-2, 3), list.addAll(5..6)])
// expect: [2, 1, 4, 3, 5..6]
System.print([list[0], list[-1], list[1..2], list[-1...3], list[6..-1], [][0..-1]]) // expect: [1, 6, [2, 3], [6, 5], [], []]
System.print([list.removeAt(-1), list.remove(1), list.remove(9), list.indexOf(4), list.indexOf(9)])
// expect: [6, 1, null, 2, -1]
list.swap(0, -1)
list[-2] = "x"
System.print([list + (0..1), [1, 2] * 2, List.filled(2, null), list.count]) // expect: [[5, 3, x, 2, 0, 1], [1, 2, 1, 2], [null, null], 4]
list.clear()
System.print([list, list == [], list.isEmpty]) // expect: [[], false, true]

list = [5, 2, 9, 1, 5, 6, 0]
System.print(Object.same(list.sort(), list) && list) // expect: [0, 1, 2, 5, 5, 6, 9]
System.print(list.sort {|a, b| a >= b }) // expect: [9, 6, 5, 5, 2, 1, 0]
System.print(["bb", "c", "aa", "a"].sort {|a, b| a.count < b.count }) // expect: [c, a, bb, aa]

var map = {"a": 1, 2: "two", null: 3, true: 4, (1..2): 5, Num: 6, -1: 7}
System.print([map["a"], map[1 + 1], map[null], map[true], map[1..2], map[Num], map[-1], map["2"]])
// expect: [1, two, 3, 4, 5, 6, 7, null]
map = Map.new()
for (i in 1..100) map["k%(i)"] = i
for (entry in map) if (entry.value > 2) map.remove(entry.key)
map["k3"] = null
map["k" + "1"] = 0
System.gc()
System.print([map, map.count, map.keys.toList, map.values.toList])
// expect: [{k1: 0, k2: 2, k3: null}, 3, [k1, k2, k3], [0, 2, null]]
System.print([map.containsKey("k3"), map.containsKey("k4"), map.remove("k2"), map.remove("k2")]) // expect: [true, false, 2, null]
System.print([map.toList[0], map.toList[0] is MapEntry, MapEntry.new(1, 2).value]) // expect: [k1:0, true, 2]
map.clear()
System.print([map, map.isEmpty, map.iterate(null)]) // expect: [{}, true, false]

// Through growth and through gaps, a map holds what a list indexed by the same keys holds.
var model = List.filled(300, null)
var key = 1
for (step in 1..3000) {
  key = (key * 31 + step) % 300
  if (step % 3 == 0 || step > 2700) {
    if (map.remove(key) != model[key]) Fiber.abort("Removed the wrong value.")
    model[key] = null
  } else {
    map[key] = model[key] = step
  }
}
System.print([(0...300).all {|k| map[k] == model[k] }, map.count == model.count {|v| v }, map.keys.count == map.count])
// expect: [true, true, true]
System.print([{0: "zero"}[-0], {Num.nan: "nan"}[0 / 0]]) // expect: [zero, nan]

var digits = 1..5
System.print([digits.all {|n| n }, digits.all {|n| n < 3 || null }, [].all {}, digits.any {|n| n > 4 && n }, [].any {}])
// expect: [5, null, true, 5, false]
System.print([digits.contains(3), digits.count, digits.count {|n| n > 3 }, digits.join(), digits.join("-")])
// expect: [true, 5, 2, 12345, 1-2-3-4-5]
System.print([digits.reduce {|a, b| a * b }, digits.reduce("") {|text, n| "%(n)" + text }]) // expect: [120, 54321]
System.print([0, 2, 9].map {|n| [digits.skip(n).toList, digits.take(n).toList] }.toList)
// expect: [[[1, 2, 3, 4, 5], []], [[3, 4, 5], [1, 2]], [[], [1, 2, 3, 4, 5]]]

// Nothing is computed until it is asked for.
var calls = 0
var lazy = (1..Num.infinity).where {|n| n % 2 == 1 }.map {|n|
  calls = calls + 1
  return n * n
}.skip(1).take(3)
System.print([calls, lazy.toList, calls]) // expect: [0, [9, 25, 49], 3]
var two = digits.take(2)
two.each {|a| two.each {|b| System.write("%(a)%(b);") } }
System.print() // expect: 11;12;21;22;
