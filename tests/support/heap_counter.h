#pragma once

#include "vanta/core/function_ref.h"

#include <cstddef>

namespace testing_support {

/// How many times the calling thread allocates or frees while it runs `action`, loaded modules included.
int countHeapCalls(vanta::FunctionRef<void()> action);

/// What the whole process has allocated and not freed, blocks with pages of their own included.
std::size_t liveHeapBytes();

} // namespace testing_support
