// Num and Range.

System.print([1 / 3, 100 / 3, 1e14, 12345678901234, 1e-5, -0, 2.pow(53)])
// expect: [0.33333333333333, 33.333333333333, 1e+14, 12345678901234, 1e-05, -0, 9.007199254741e+15]
System.print([0 / 0, 1 / 0, -1 / 0, Num.nan == Num.nan, 0 == -0, 1 == "1", 1 != null])
// expect: [nan, infinity, -infinity, false, true, false, true]
System.print([-7 % 3, 7 % -3, 5.5 % 2]) // expect: [-1, 1, 1.5]
System.print([~0, -1 & 0xFF, 1 << 31, 0x80000000 << 1, 0xF0 >> 4, 2.9 | 0, 0x100000005 ^ 1, Num.nan | 0])
// expect: [4294967295, 255, 2147483648, 0, 15, 2, 4, 0]

var x = -2.5
System.print([x.abs, x.ceil, x.floor, x.round, x.truncate, x.fraction, x.sign, 0.sign])
// expect: [2.5, -2, -3, -3, -2, -0.5, -1, 0]
System.print([x.isInteger, 2.isInteger, Num.infinity.isInteger, Num.infinity.isInfinity, x.sqrt.isNan])
// expect: [false, true, false, true, true]
System.print([x.min(1), x.max(1), x.clamp(-1, 1), 5.clamp(-1, 1), 0.clamp(-1, 1)]) // expect: [-2.5, 1, -1, 1, 0]
System.print([27.cbrt, 8.log2, 1.exp.log, (Num.pi / 6).sin, (Num.tau / 6).cos, (Num.pi / 4).tan])
// expect: [3, 3, 1, 0.5, 0.5, 1]
System.print([1.asin, (-1).acos, 1.atan, 1.atan(-1)].map {|angle| angle / Num.pi }.toList)
// expect: [0.5, 1, 0.25, 0.75]
System.print([Num.smallest, Num.maxSafeInteger + Num.minSafeInteger]) // expect: [2.2250738585072e-308, 0]
System.print([" -1.5e2 ", "0x1F", ".5", "+3", "", "1x", "1,5", "-"].map {|s| Num.fromString(s) }.toList)
// expect: [-150, 31, 0.5, 3, null, null, null, null]

System.print([1..3, 1...3, 3..1, 3...1, 2..2, 2...2, 0.5..2].map {|r| r.toList }.toList)
// expect: [[1, 2, 3], [1, 2], [3, 2, 1], [3, 2], [2], [], [0.5, 1.5]]
var range = 5...-2
System.print([range, range.from, range.to, range.min, range.max, range.isInclusive])
// expect: [5...-2, 5, -2, -2, 5, false]
System.print([1..2 == 1..2, 1..2 == 1...2, (1..1).iterate(1)]) // expect: [true, false, false]
