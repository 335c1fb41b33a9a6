#!/usr/bin/env wren
// Literals, comments, precedence and where a line may break.

/* outer /* inner */ still a comment */ System.print(1) // expect: 1
System.print([0xFF, 0xcafe, 1e3, 2.5E-2, 1e+2, 007]) // expect: [255, 51966, 1000, 0.025, 100, 7]
System.print(0.1 + 0.2 == 0.30000000000000004) // expect: true
System.print(1.7976931348623157e308 == Num.largest) // expect: true

System.print("\0\"\\\%\a\b\e\f\n\r\t\v".bytes.join(" ")) // expect: 0 34 92 37 7 8 27 12 10 13 9 11
System.print("\x41\u00e9\u20AC\U0001F600") // expect: Aé€😀
System.print("two
lines".count) // expect: 9
System.print("""no \n or %(1) in "here".""") // expect: no \n or %(1) in "here".
System.print("""
  kept
    indented
  """ == "  kept\n    indented") // expect: true
System.print("""  a  """.count) // expect: 5
System.print("a%(1 + (2 * 3))b%("c%([1].map {|x| "<%(x)>" }.join())")") // expect: a7bc<1>

System.print(2 + 3 * 4 - 10 / 5 % 3) // expect: 12
System.print(10 - 4 - 3) // expect: 3
System.print(-2.abs) // expect: -2
System.print(1..2 + 3) // expect: 1..5
System.print(1 | 2 ^ 3 & 6 << 1) // expect: 3
System.print(1 | 2 < 4 == true) // expect: true
System.print(true == 1 is Num) // expect: true
System.print(!null && 0 || "never") // expect: 0
System.print(false || null) // expect: null
System.print(false ? 1 : true ? 2 : 3) // expect: 2
System.print(true || Fiber.abort("not evaluated")) // expect: true
var a
var b = a = 4
System.print(a + b) // expect: 8

var chained = [
  3,
  1, // A trailing comma is fine.
]
  // So are comments and blank lines before a dot.

  .map {|x| x *
    2 }.
  toList
System.print(
  chained
) // expect: [6, 2]
System.print({
  "key":
    a > 3 ?
    "big" :
    "small",
}) // expect: {key: big}

// A bracket or a minus sign on a new line starts a new statement.
var alone = chained
[0].count
-1
System.print(alone) // expect: [6, 2]

a = 1; b = 2;
System.print(a + b); // expect: 3
System.print($"nothing") // expect: null
System.print(System.isDebugBuild) // expect: false
