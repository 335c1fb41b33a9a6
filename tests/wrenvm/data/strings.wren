// Strings count code points and are indexed by bytes.

var word = "né€😀"
System.print([word.count, word.bytes.count, word.codePoints.count, word.toList]) // expect: [4, 10, 4, [n, é, €, 😀]]
System.print(word.codePoints.toList) // expect: [110, 233, 8364, 128512]
System.print([word[1], word[3], word[-4], word[2] == "\xA9"]) // expect: [é, €, 😀, true]
System.print([word.bytes[1], word.bytes[-1], word.codePoints[3], word.codePoints[4]]) // expect: [195, 128, 8364, -1]
System.print([word[0..3], word[2..5], word[-1..0], word.indexOf("€")]) // expect: [né€, €, 😀€én, 3]
System.print("a\xFFb\0".toList.map {|c| c.bytes[0] }.toList) // expect: [97, 255, 98, 0]
System.print([String.fromCodePoint(8364), String.fromByte(65), String.fromByte(200).bytes.toList]) // expect: [€, A, [200]]

var s = "abcde"
System.print([s[1..2], s[1...-1], s[3..1], s[3...1], s[2...2], s[5..-1], s[5...5], ""[0..-1]])
// expect: [bc, bcd, dcb, dc, , , , ]
System.print([s.contains("cd"), s.contains(""), s.startsWith("abcdef"), s.endsWith("de"), "".isEmpty])
// expect: [true, true, false, true, true]
System.print(["abab".indexOf("b", 2), "abab".indexOf("a", -2), s.indexOf("x"), s.indexOf("")]) // expect: [3, 2, -1, 0]
System.print([",a,,b,".split(","), "".split(",").count, "a--b".split("--")]) // expect: [[, a, , b, ], 1, [a, b]]
System.print(["aaa".replace("aa", "b"), "a.b".replace(".", ".."), "ab" * 2, "ab" * 0]) // expect: [ba, a..b, abab, ]
System.print([" \t\r\na b\n".trim(), "  a ".trimStart(), " a  ".trimEnd(), "  ".trimStart(), "  ".trimEnd()].join("|"))
// expect: a b|a | a||
System.print(["€x₭€".trim("€"), "xyaxy".trimStart("yx"), "xyaxy".trimEnd("yx"), "a".trim("")]) // expect: [x₭, axy, xya, a]
System.print(["a" + "b" == "ab", "a\0b" == "a\0c", "1" != 1]) // expect: [true, false, true]

System.writeAll([1, "a"])
System.printAll(2..3) // expect: 1a23
System.print(System.write(1) + System.print(2)) // expect: 12
// expect: 3
