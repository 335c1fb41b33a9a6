#pragma once

#include "vanta/wren/describe.h"

/// The stock widgets that scripts can style, ready for `WrenSupport::registerScriptExports`.
namespace vanta::exports {

extern const ScriptExportClass windowResizer;
extern const ScriptExportClass knob;
extern const ScriptExportClass imageKnob;
extern const ScriptExportClass logo;

} // namespace vanta::exports
