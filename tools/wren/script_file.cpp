/*
 * Runs a script file in a fresh `Vm`, after replacing the callbacks of the configuration that find
 * and load modules. Names and files correspond by adding or removing ".wren".
 */
#include "tools/wren/script_file.h"

#include "vanta/core/file.h"

namespace wrenvm {
namespace {

using std::filesystem::path;

std::optional<std::string> readText(const std::string& file) {
    const auto bytes = vanta::readFile(file.c_str());
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

std::string moduleName(const path& file) {
    // Works on the text alone, so "lib/../util" and "util" name one module.
    return file.lexically_normal().generic_string();
}

} // namespace

std::optional<Result> runScriptFile(const path& file, Configuration configuration) {
    const auto source = readText(file.string());
    if (!source)
        return std::nullopt;
    configuration.resolveModule = [](std::string_view importer, std::string_view name) {
        // Importer "game/main" asking for "./util" gives "game/util", which is then loaded from
        // "game/util.wren".
        return moduleName(path(importer).parent_path() / name);
    };
    configuration.loadModule = [](std::string_view name) { return readText(std::string(name) + ".wren"); };
    configuration.acceptsSemicolons = true;
    return Vm(std::move(configuration)).interpret(moduleName(path(file).replace_extension()), *source);
}

} // namespace wrenvm
