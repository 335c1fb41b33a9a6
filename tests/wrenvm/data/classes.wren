// Methods, fields, inheritance and name resolution.

class Vector {
  construct new(x, y) {
    _x = x
    _y = y
  }
  construct zero() {
    _x = _y = 0
    return
  }
  x { _x }
  x=(value) { _x = value }
  + (other) { Vector.new(_x + other.x, _y + other[1]) }
  - { Vector.new(-_x, -_y) }
  - (other) { this + -other }
  ! { "not" }
  ~ { "tilde" }
  ..(other) { "range" }
  is(other) { "is" }
  ==(other) { _x == other.x }
  [i] { i == 0 ? _x : _y }
  [i, j]=(value) { "%(i) %(j) %(value)" }
  toString { "(%(x), %(_y))" }
}
var v = Vector.new(1, 2)
System.print(v - Vector.new(5, 5) + Vector.zero()) // expect: (-4, -3)
System.print([!v, ~v, v..1, v is Num, v[3, 4] = 5, v.x = 9]) // expect: [not, tilde, range, is, 3 4 5, 9]
System.print([v == Vector.new(9, 0), Object.same(v, Vector.new(9, 2))]) // expect: [true, false]

class Overloads {
  static f { "getter" }
  static f() { "none" }
  static f(a) { a is Fn ? "block" : "one" }
  static f(a, b) { b.call(a) }
  static all { [f, f(), f(1), f {}, f(2) {|x| x * 2 }] }
}
System.print(Overloads.all) // expect: [getter, none, one, block, 4]

class Animal {
  construct new(name) { _name = name }
  name { _name }
  sound { "..." }
  speak(end) { "%(name) says %(sound)%(end)" }
  label=(value) { _name = value }
  static kind { "animal" }
}
class Dog is Animal {
  construct new(name) {
    super(name + " the dog")
    _name = "a field of its own"
  }
  sound { "woof" + super }
  speak(end) { Fn.new { super(end + "!") + " " + _name }.call() }
  rename(name) { super.label = name }
}
class Puppy is Dog {
  construct new() {
    _age = 1
    super("Rex")
  }
  sound { super.sound + _age.toString }
  static name { super.name + "!" }
}
var puppy = Puppy.new()
System.print(puppy.speak("?")) // expect: Rex the dog says woof...1?! a field of its own
puppy.rename("Max")
System.print([puppy.name, Puppy.name]) // expect: [Max, Puppy!]
System.print([puppy, puppy is Animal, puppy is Vector]) // expect: [instance of Puppy, true, false]
System.print([Puppy.supertype, Object.supertype, Puppy.type]) // expect: [Dog, null, Puppy metaclass]
System.print([Puppy.type.supertype, Puppy.type.type, Class.type]) // expect: [Class, Class, Class]
System.print([1, "", null, true, [], {}, 1..2, Fn.new {}].map {|x| x.type }.join(" "))
// expect: Num String Null Bool List Map Range Fn

class Tally {
  construct new() { __made = (__made || 0) + 1 }
  static made { __made }
  static unset { __unset }
  later { Fn.new { __made } }
}
Tally.new()
var later = Tally.new().later
Tally.new()
System.print([Tally.made, later.call(), Tally.unset]) // expect: [3, 3, null]

// In a class, a lower-case name that is no local is a method; a capital one is a module variable.
var color = "variable"
{
  var shade = "local"
  class Names {
    construct new() {}
    color { "method" }
    shade { "method" }
    color=(value) { System.print(value) }
    show(own) {
      color = [color, shade, own, Further]
    }
    own { "method" }
  }
  Further = "module"
  Names.new().show("parameter") // expect: [method, method, parameter, module]
}
var Further

// One declaration can make several classes, each with its own superclass and static fields.
var extend = Fn.new {|base|
  class Extended is base {
    construct new(a) {
      _mine = __count = (__count || 0) + 1
    }
    toString { "%(type.supertype) %(_mine)" }
  }
  return Extended
}
var classes = [extend.call(Object), extend.call(Dog)]
classes[0].new(0)
System.print(classes.map {|c| c.new(0) }.toList) // expect: [Object 2, Dog 1]

class Odd {
  construct new() {}
  toString { 3 }
}
System.print(Odd.new()) // expect: [invalid toString]
