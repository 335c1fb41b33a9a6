#pragma once

#include "vanta/wren/wren_support.h"

namespace quorel {

/// Makes the classes of the editor's widgets, and their style properties, known to the script.
void registerEditorExports(vanta::WrenSupport& scripts);

} // namespace quorel
