#include "vanta/core/memory.h"

namespace vanta {

// The heap here maps large blocks of its own and gives them back when they are freed.
void* mapPages(std::size_t /*size*/) {
    return nullptr;
}

void unmapPages(void* /*pages*/, std::size_t /*size*/) {}

// The heap gives its free pages back by itself.
void returnFreeHeapPages() {}

} // namespace vanta
