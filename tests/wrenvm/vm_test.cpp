/*
 * Tests the Wren virtual machine through its embedding interface: the error texts and line
 * numbers, its limits on nesting and memory, and the hooks a host can install. `Host` owns a `Vm`
 * and routes its output and errors into strings and lists that the tests compare. Most tests make
 * a new `Host` for each script, while those about recovery run several scripts in one, since
 * module variables outlive a run.
 */
#include "wrenvm/vm.h"

#include "vanta/core/thread.h"

#include <gtest/gtest.h>

#include <clocale>
#include <vector>

namespace wrenvm {
namespace {

/// A VM that records what it prints and reports.
class Host {
public:
    // The callbacks capture `this`, so a `Host` must stay where it was built and not be copied or
    // moved.
    explicit Host(Configuration configuration = {}) : vm(recording(std::move(configuration))) {}

    // Clears only the records. The VM and the variables of `main` stay, so a later run can use
    // what an earlier one defined.
    Result run(std::string_view source) {
        output.clear();
        errors.clear();
        return vm.interpret("main", source);
    }

    // A runtime error is reported as its message first and then one entry per call, so the first
    // entry is the message itself.
    std::string firstError() const { return errors.empty() ? "" : errors.front(); }

    std::string output;
    std::vector<std::string> errors; ///< Each as "module:line: message".
    // Declared after `output` and `errors`, so that both exist before the VM can call back and
    // until it is destroyed.
    Vm vm;

private:
    // Replaces these three callbacks even if the caller set them, and keeps the rest of the
    // configuration, such as heap sizes and foreign bindings.
    Configuration recording(Configuration configuration) {
        configuration.write = [this](std::string_view text) { output += text; };
        configuration.reportError = [this](const Error& error) {
            errors.push_back(std::string(error.module) + ":" + std::to_string(error.line) + ": " +
                             std::string(error.message));
        };
        configuration.loadModule = [](std::string_view name) -> std::optional<std::string> {
            if (name == "broken")
                return "\nvar";
            // Fails inside a block that is called by a core method, to give a trace through
            // several calls.
            if (name == "tools")
                return "class Tools {\n  static fail(x) {\n    [x].each {|y| y.missing }\n  }\n}";
            return std::nullopt;
        };
        return configuration;
    }
};

std::string repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

// The message is given without the "main:2: " that the tests put in front of it.
struct ErrorCase {
    const char* source;
    const char* message;
};

TEST(Errors, InvalidSourceIsRejectedBeforeAnyOfItRuns) {
    // Bad bytes outside a string are errors by themselves, whereas inside a string they are
    // accepted and only written as `\xC0` when a message quotes the token. A long token is cut
    // before its two-byte character, never through it. Some literals are split after `\x80`
    // because a C++ hex escape would otherwise take in the `b` that follows.
    const ErrorCase cases[] = {
        {"1 +* 2", "Error at '*': Expected expression."},
        {"1 2", "Error at '2': Expect newline after statement."},
        {"1;", "Error: Invalid character ';'."},
        {"1 \xC3\xA9", "Error: Invalid character '\xC3\xA9'."},
        {"1 \xFF", "Error: Invalid byte 0xFF."},
        {"1 \xE2\x82", "Error: Invalid byte 0xE2."},
        {"1 \"a\xC0\x80"
         "b\"",
         "Error at '\"a\\xC0\\x80"
         "b\"': Expect newline after statement."},
        {"1 \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xC3\xA9\"",
         "Error at '\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa': Expect newline after "
         "statement."},
        {"1 + a = 2", "Error at '=': Expect newline after statement."},
        {"if (true)\n1", "Error at newline: Expected expression."},
        {"if (true) var a", "Error at 'var': Expected expression."},
        {"Fn.new { return 1 }", "Error at 'return': Expected expression."},
        {"[1, 2", "Error at end of file: Expect ']' after list elements."},
        {"}", "Error at '}': Expect end of file."},
        {"\"open", "Error: Unterminated string."},
        {"\"%(1", "Error at end of file: Expect end of string interpolation."},
        {"\"%(1 +)\"", "Error at ')\"': Expected expression."},
        {"\"100%\"", "Error: Expect '(' after '%'."},
        {"\"\\q\"", "Error: Invalid escape sequence."},
        {"\"\\u12\"", "Error: Invalid escape sequence."},
        {"/* /* */", "Error: Unterminated block comment."},
        {"1e", "Error: Unterminated scientific notation."},
        {"1e999", "Error: Number literal was too large."},
        {"Missing", "Error at 'Missing': Variable is used but not defined."},
        {"var List", "Error at 'List': Module variable is already defined."},
        {"var f = Fn.new { f }",
         "Error at 'f': Variable 'f' referenced before this definition (first use at line 2)."},
        {"Fn.new {|a, a| a }", "Error at 'a': Variable is already declared in this scope."},
        {"while (true) Fn.new { [this] }", "Error at 'this': Cannot use 'this' outside of a method."},
        {"break", "Error at 'break': Cannot use 'break' outside of a loop."},
        {"super.a", "Error at 'super': Cannot use 'super' outside of a method."},
        {"_a", "Error at '_a': Cannot reference a field outside of a class definition."},
        {"__a", "Error at '__a': Cannot use a static field outside of a class definition."},
        {"class A { static f { _a } }", "Error at '_a': Cannot use an instance field in a static method."},
        {"foreign class A { f { _a } }", "Error at '_a': Cannot define fields in a foreign class."},
        {"class A { construct new {} }", "Error at 'new': A constructor cannot be a getter."},
        {"class A { construct new() { super } }",
         "Error at 'super': A superclass constructor must have an argument list."},
        {"1.f(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)",
         "Error at ',': Methods cannot have more than 16 parameters."},
    };
    for (const auto& [source, message] : cases) {
        Host host;
        EXPECT_EQ(host.run(std::string("System.print(1)\n") + source), Result::compileError) << source;
        // Comparing the whole list also checks that compilation stops at one error, without
        // follow-up messages.
        EXPECT_EQ(host.errors, std::vector{std::string("main:2: ") + message}) << source;
        EXPECT_EQ(host.output, "");
    }
}

TEST(Errors, RuntimeErrorsEndTheScriptWithTheStandardTexts) {
    // Arguments are checked even where an empty list would never use them, as in `[].sort(1)`.
    // Negative range ends count from the back: in a list of two, -4 becomes -2, which is out of
    // bounds. Absurd sizes such as 1e15 must end as an ordinary script error and not bring down
    // the host.
    const ErrorCase cases[] = {
        {"null.size = 1", "Null does not implement 'size=(_)'."},
        {"$3", "Num does not implement '$'."},
        {"Object.new()", "Object metaclass does not implement 'new()'."},
        {"1 + \"a\"", "Right operand must be a number."},
        {"\"a\" + 1", "Right operand must be a string."},
        {"1 is 1", "Right operand must be a class."},
        {"1..null", "Right hand side of range must be a number."},
        {"[1][1]", "Subscript out of bounds."},
        {"[1][0.5]", "Subscript must be an integer."},
        {"[1][\"a\"]", "Subscript must be a number or a range."},
        {"[1][2..0]", "Range start out of bounds."},
        {"\"ab\"[0..2]", "Range end out of bounds."},
        {"[1, 2][1...-4]", "Range end out of bounds."},
        {"[].insert(1, 0)", "Index out of bounds."},
        {"[].iterate(\"a\")", "Iterator must be a number."},
        {"[1, null].sort()", "Null does not implement '<(_)'."},
        {"[].sort(1)", "Comparer must be a function."},
        {"[].reduce {}", "Can't reduce an empty sequence."},
        {"[].take(-1)", "Count must be a non-negative integer."},
        {"[1, 2].join(3)", "Right operand must be a string."},
        {"List.filled(-1, 0)", "Size cannot be negative."},
        {"List.filled(1e15, 0)", "Out of memory."},
        {"\"a\" * 1e15", "Out of memory."},
        {"({[]: 1})", "Key must be a value type."},
        {"\"a\".split(\"\")", "Delimiter must be a non-empty string."},
        {"String.fromCodePoint(0x110000)", "Code point cannot be greater than 0x10ffff."},
        {"Fn.new {|a| a }.call()", "Function expects more arguments."},
        {"Fn.new(1)", "Argument must be a function."},
        {"Fiber.abort(\"Stop.\")", "Stop."},
        {"class A is 1 {}", "Class 'A' cannot inherit from a non-class object."},
        {"class A is List {}", "Class 'A' cannot inherit from built-in class 'List'."},
        {"class A is Fiber {}", "Class 'A' cannot inherit from built-in class 'Fiber'."},
        {"class A is (Num.type) {}", "Class 'A' cannot inherit from built-in class 'Num metaclass'."},
        {"class A { foreign f(a) }", "Could not find foreign method 'f(_)' for class A in module 'main'."},
        {"import \"absent\"", "Could not load module 'absent'."},
        {"import \"\\xFFabsent\"", "Could not load module '\\xFFabsent'."},
        {"import \"tools\" for Saw", "Could not find a variable named 'Saw' in module 'tools'."},
    };
    for (const auto& [source, message] : cases) {
        Host host;
        // The writes on both sides show where execution ends: the first must happen and the second
        // must not.
        EXPECT_EQ(host.run(std::string("System.write(1)\n") + source + "\nSystem.write(2)"),
                  Result::runtimeError);
        EXPECT_EQ(host.firstError(), std::string("main:2: ") + message) << source;
        EXPECT_EQ(host.output, "1") << source;
    }
}

TEST(Errors, NameTheModuleAndLineOfEveryCall) {
    Host host;
    host.run("import \"tools\" for Tools\n/*\n*/ \"\n\"\nTools.fail(1)");
    EXPECT_EQ(host.errors, (std::vector<std::string>{"tools:3: Num does not implement 'missing'.",
                                                     "tools:3: each(_) block argument", "tools:3: fail(_)",
                                                     "main:5: (script)"}));

    // A module that failed to compile must not stay behind as loaded, or the second import would
    // succeed or report something else.
    for (int attempt = 0; attempt < 2; ++attempt) {
        host.run("import \"broken\"");
        EXPECT_EQ(host.errors, (std::vector<std::string>{
                                   "broken:2: Error at end of file: Expect variable name.",
                                   "main:1: Could not compile module 'broken'.", "main:1: (script)"}));
    }
}

TEST(Errors, LeaveTheVmUsable) {
    Host host;
    // The failed compile must take back both `kept` and the pending use of `Later`; otherwise
    // declaring them in the next runs would be an error.
    EXPECT_EQ(host.run("var kept = Later\n("), Result::compileError);
    // The closure outlives the block and the aborted run, so it must hold its own copy of `local`
    // once the stack is gone. The third run reads the 7 through it.
    EXPECT_EQ(host.run("var kept\n{\nvar local = 7\nkept = Fn.new { local }\nnull.fail\n}"),
              Result::runtimeError);
    EXPECT_EQ(host.run("var Later = [1, 2, kept.call()]\nSystem.write(Later)"), Result::success);
    EXPECT_EQ(host.output, "[1, 2, 7]");
}

TEST(Limits, NoScriptExhaustsASmallStack) {
    constexpr int many = 20000;
    const std::string tooDeep = "Code is nested too deeply.";
    // An empty error means that the script must succeed. Those cases are long but not deep: 100
    // nested brackets are within the limit, and chains of `else if` or operators must not use up
    // stack for each link. The last case makes the collector first mark and then free 300000
    // nested lists, which one native call per level could not do on this stack.
    const struct {
        std::string source, error;
    } cases[] = {
        {repeated("(", many), tooDeep},
        {repeated("[{1:", many), tooDeep},
        {repeated("-", many), tooDeep},
        {repeated("\"%(", many), tooDeep},
        {repeated("{\n", many), tooDeep},
        {repeated("for (a in 1) ", many), tooDeep},
        {repeated("Fn.new {", many), tooDeep},
        {repeated("1.f(", many), tooDeep},
        {repeated("class A {\nf {\n", many), tooDeep},
        {"class A { static f { f } }\nA.f", "Stack overflow."},
        {"var a = []\na.add(a)\na.toString", "Stack overflow."},
        {repeated("[", 100) + repeated("]", 100), ""},
        {repeated("if (false) 1 else ", many) + "1" + repeated(" + 1 || 1", many), ""},
        {"var chain\nfor (i in 1..300000) chain = [chain]\nSystem.gc()\nchain = null\nSystem.gc()", ""},
    };
    const auto runAll = [&] {
        for (const auto& [source, error] : cases) {
            Host host;
            // This comparison is what checks the successful cases, as every string ends with "" in
            // the next one.
            EXPECT_EQ(host.run(source) == Result::success, error.empty()) << source.substr(0, 40);
            EXPECT_TRUE(host.firstError().ends_with(error)) << host.firstError();
            // A stack overflow has a great many calls to list, so the trace has to be shortened.
            EXPECT_LT(host.errors.size(), 50U);
        }
    };
    // A 256 KiB stack makes unbounded recursion fail here, even if it would fit on the larger
    // stack of a main thread. Joining at once keeps the captured cases alive while the thread uses
    // them.
    vanta::Thread(runAll, 256 * 1024).join();
}

TEST(Limits, GarbageIsCollectedWhileAScriptRuns) {
    // A list that contains itself can't be freed by counting references, so it has to be traced.
    // The strings alone come to about 20 MB over the loop, and the class case checks that classes
    // are collected too.
    const char* const bodies[] = {"var a = [i]\na.add(a)", "var m = {}\nfor (k in 1..20) m[k] = k",
                                  "\"x\" * 1000", "class A {}"};
    for (const char* body : bodies) {
        Configuration configuration;
        // Starting at the minimum makes the first collection come as early as that limit allows.
        configuration.initialHeapSize = configuration.minHeapSize;
        Host host(configuration);
        EXPECT_EQ(host.run(std::string("for (i in 1..20000) {\n") + body + "\n}"), Result::success);
        EXPECT_LE(host.vm.heapSize(), configuration.minHeapSize) << body;
    }
}

TEST(Embedding, ForeignObjectsCarryHostDataUntilTheyAreCollected) {
    using Cell = std::shared_ptr<double>;
    // Weak pointers let the test see when a cell is freed without keeping it alive.
    std::vector<std::weak_ptr<double>> cells;
    Configuration configuration;
    configuration.bindForeignClass = [&](std::string_view, std::string_view) {
        // Runs before the body of the constructor, because that body already calls the foreign
        // `add`. Slot 1 is the first argument, and a value that is not a number counts as 0.
        return [&](Slots& slots) {
            const Cell cell = std::make_shared<double>(slots.number(1).value_or(0));
            cells.push_back(cell);
            return std::any(cell);
        };
    };
    configuration.bindForeignMethod = [](std::string_view module, std::string_view className, bool isStatic,
                                         std::string_view signature) -> ForeignMethod {
        if (isStatic) {
            // The views may not outlive this call, but the returned method does, so it captures a
            // string of its own.
            const auto name =
                std::string(module) + " " + std::string(className) + " " + std::string(signature);
            return [name](Slots& slots) { slots.setString(0, name); };
        }
        return [](Slots& slots) {
            if (const auto amount = slots.number(1))
                slots.setNumber(0, **slots.foreign<Cell>(0) += *amount);
            else
                slots.abort("Not a number.");
        };
    };
    Host host(configuration);
    // `Cell.new(1)` starts at 1 and its constructor adds 10, so adding 100 gives 111.
    // `Cell.new(2)` gives 2 + 20 = 22. The static subscript returns the name it was bound with,
    // and its signature has one underscore per argument.
    host.run(R"(foreign class Cell {
          construct new(start) { add(start * 10) }
          foreign add(amount)
          foreign static [a, b]
        }
        var kept = Cell.new(1)
        System.write([kept.add(100), Cell.new(2).add(0), Cell[0, 0]])
        kept.add("a"))");
    EXPECT_EQ(host.output, "[111, 22, main Cell [_,_]]");
    EXPECT_EQ(host.firstError(), "main:8: Not a number.");

    // `kept` is still held by a module variable, while the second cell was only a temporary, so
    // just that one may be freed.
    host.vm.collectGarbage();
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_FALSE(cells[0].expired());
    EXPECT_TRUE(cells[1].expired());
}

TEST(Embedding, NumbersKeepTheirPointInTheHostsLocale) {
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "German"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    Host host;
    // With a decimal comma, C parsing functions stop at the point: 1.25 would be read as 1 and the
    // first product would be 4. The last value checks printing, which could give 0,125.
    host.run("System.write([1.25 * 4, Num.fromString(\"2.5\") * 2, 1 / 8])");
    // The locale belongs to the whole process, so it is set back before the check to leave later
    // tests unaffected.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(host.output, "[5, 5, 0.125]");
}

TEST(Embedding, DollarAsksTheHostAndBindsTighterThanACall) {
    Configuration configuration;
    // Slot 0 holds the operand and also takes the result, so the operator gives the length of its
    // string.
    configuration.dollarOperator = [](Slots& slots) { slots.setNumber(0, double(slots.string(0)->size())); };
    Host host(configuration);
    // `$` applies before `.sqrt`, so `$"four".sqrt` is the root of 4; the other way round, it
    // would ask a string for its root. The interpolated text has 9 + 1 characters, which gives 10
    // + 1 = 11, and the brackets join two nines to 18.
    host.run(R"(var id = "nine byte"
        System.write([$"four".sqrt, -$id.sqrt, $"%(id)!" + 1, $(id + id)]))");
    EXPECT_EQ(host.output, "[2, -3, 11, 18]");
}

} // namespace
} // namespace wrenvm
