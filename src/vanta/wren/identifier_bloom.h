#pragma once

#include <cstdint>
#include <string_view>

namespace vanta {

/// A one-word filter that tells when a name has certainly not been added.
class IdentifierBloom {
public:
    /// 64-bit FNV-1.
    static constexpr std::uint64_t hashOf(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char byte : text)
            hash = (hash * 0x100000001b3) ^ std::uint8_t(byte);
        return hash;
    }

    void add(std::uint64_t hash) { mask_ |= hash; }
    bool mayContain(std::uint64_t hash) const { return (mask_ & hash) == hash; }

private:
    std::uint64_t mask_ = 0;
};

} // namespace vanta
