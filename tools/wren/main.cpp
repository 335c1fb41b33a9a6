// Runs a Wren program with the interpreter that the editor uses.

#include "tools/wren/script_file.h"

#include <cstdio>

namespace {

/// The customary codes of <sysexits.h>.
enum ExitCode { success = 0, badUsage = 64, compileError = 65, unreadable = 66, runtimeError = 70 };

void print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

/// In the form that the language's users know. A runtime error gets its place from the trace that follows.
void report(const wrenvm::Error& error) {
    using Kind = wrenvm::Error::Kind;
    std::fflush(stdout);
    if (error.kind != Kind::runtime)
        std::fprintf(stderr, "[%s line %d] ", std::string(error.module).c_str(), error.line);
    std::fprintf(stderr, "%s%s\n", error.kind == Kind::stackTrace ? "in " : "",
                 std::string(error.message).c_str());
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: wren FILE.wren\n", stderr);
        return badUsage;
    }
    wrenvm::Configuration configuration;
    configuration.write = print;
    configuration.reportError = report;
    const auto result = wrenvm::runScriptFile(arguments[1], std::move(configuration));
    if (!result) {
        std::fprintf(stderr, "wren: cannot read %s\n", arguments[1]);
        return unreadable;
    }
    if (*result == wrenvm::Result::success)
        return success;
    return *result == wrenvm::Result::compileError ? compileError : runtimeError;
}
