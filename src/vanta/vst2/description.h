#pragma once

#include "vanta/client/client.h"
#include "vanta/vst2/abi.h"

namespace vanta::vst2 {

/// Answers the opcodes that ask what the plug-in is: its names, pins and abilities. 0 for any other opcode.
std::intptr_t describe(const Client& client, Opcode opcode, int index, void* ptr);

/// Cuts `text` to the host's buffer and terminates it. False when the host gave no buffer.
bool writeText(void* buffer, std::size_t size, std::string_view text);

} // namespace vanta::vst2
