#pragma once

#include "wrenvm/vm.h"

#include <filesystem>

namespace wrenvm {

/// Runs a file, with the output and error callbacks of `configuration`. A module's name is its path without
/// ".wren", and an import is looked for beside the file that asks for it. Nothing if the file cannot be read.
std::optional<Result> runScriptFile(const std::filesystem::path& file, Configuration configuration);

} // namespace wrenvm
