#pragma once

#include "vanta/core/vec.h"
#include "vanta/wren/describe.h"
#include "wrenvm/vm.h"

/// The script module "ui" and its foreign methods.
namespace vanta {

/// What the foreign methods work on. Both outlive the VM.
struct ScriptEnvironment {
    UIContext& context;
    const Vec<ScriptExportClass>& classes;
};

std::string_view uiModuleSource();

/// Each is empty for what the module does not declare. The data of an `Element` is a `UIElement*`.
wrenvm::ForeignMethod wrenUIBindForeignMethod(ScriptEnvironment environment, std::string_view className,
                                              bool isStatic, std::string_view signature);
wrenvm::ForeignAllocator wrenUIBindForeignClass(std::string_view className);

} // namespace vanta
