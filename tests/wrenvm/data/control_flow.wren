// Branches, loops, scopes and closures.

if (0) if ("") System.print("truthy") else System.print("no") // expect: truthy
for (n in 1..3) {
  if (n == 1) {
    System.write("one ")
  } else if (n == 2) System.write("two ") else {
    System.print("many") // expect: one two many
  }
}

var seen = []
for (i in 0...10) {
  var twice = i * 2
  if (i % 2 == 0) continue
  var j = 0
  while (true) {
    var next = j + 1
    j = next
    if (j < 2) continue
    break
  }
  if (i > 5) break
  seen.add(twice + j)
}
System.print(seen) // expect: [4, 8, 12]

// Each round has its own variables, however it is left.
var getters = []
for (i in 1..4) {
  var square = i * i
  getters.add(Fn.new { "%(i):%(square)" })
  if (i == 1) continue
  if (i == 3) break
}
System.print(getters.map {|f| f.call() }.join(" ")) // expect: 1:1 2:4 3:9

var makeCounter = Fn.new {
  var count = 0
  return [Fn.new { Fn.new { count = count + 1 }.call() }, Fn.new { count }]
}
var first = makeCounter.call()
var second = makeCounter.call()
first[0].call()
first[0].call()
System.print([first[1].call(), second[1].call()]) // expect: [2, 0]

{
  var name = "outer"
  {
    var name = name + " shadowed"
    System.print(name) // expect: outer shadowed
  }
  // The stack moves while `name` is captured.
  var dive
  dive = Fn.new {|depth| depth == 0 ? name = "changed" : dive.call(depth - 1) }
  dive.call(50000)
  System.print(name) // expect: changed
}

var IsEven = Fn.new {|n| n == 0 || IsOdd.call(n - 1) }
var IsOdd = Fn.new {|n| n != 0 && IsEven.call(n - 1) }
System.print(IsEven.call(10)) // expect: true

var pair = Fn.new {|x, y|
  var both = [x, y]
  return both
}
System.print([pair.arity, pair.call(1, 2, 3), pair]) // expect: [2, [1, 2], <fn>]
System.print([Fn.new {}.call(), Fn.new {
  "a statement is not a result"
}.call()]) // expect: [null, null]

class Countdown is Sequence {
  construct from(start) { _start = start }
  iterate(n) { n == null ? _start : n > 1 && n - 1 }
  iteratorValue(n) { "T-%(n)" }
}
System.print(Countdown.from(3).toList) // expect: [T-3, T-2, T-1]

Fiber.abort(null)
return
System.print("not reached")
