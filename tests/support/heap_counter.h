#pragma once

#include "vanta/core/function_ref.h"

namespace testing_support {

/// How many times the calling thread allocates or frees while it runs `action`, loaded modules included.
int countHeapCalls(vanta::FunctionRef<void()> action);

} // namespace testing_support
