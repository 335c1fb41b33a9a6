/*
 * Generates random UUIDs from one 32-bit xorshift state that all threads share and that seeds
 * itself from the processor's time stamp counter on first use.
 */
#include "vanta/core/random.h"

#include <atomic>
#include <bit>

namespace vanta {
namespace {

/// Zero until first use; a xorshift never comes back to zero.
constinit std::atomic<std::uint32_t> generatorState{0};

// Each step can be undone, so different inputs give different outputs and only 0 gives 0.
std::uint32_t xorshift(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    return x ^ (x << 15);
}

std::uint32_t stateOfSeed(std::uint32_t seed) {
    constexpr std::uint32_t scrambler = 1812433253;
    // The lower bound of 1 keeps out zero, which would mean unseeded.
    return xorshift(std::max(scrambler * (seed ^ (seed >> 30)) + 1, 1U));
}

std::uint32_t nextRandom() {
    std::uint32_t state = generatorState;
    for (;;) {
        const std::uint32_t value = state != 0 ? state : stateOfSeed(nogc_unpredictableSeed());
        // On failure state receives the current value, so the loop retries from there. Each
        // successful exchange hands its value to one caller, also when several threads race to
        // seed.
        if (generatorState.compare_exchange_weak(state, xorshift(value)))
            return value;
    }
}

} // namespace

std::uint32_t nogc_unpredictableSeed() {
    return std::uint32_t(__builtin_ia32_rdtsc());
}

std::array<char, UUID::textLength> UUID::text() const {
    constexpr char digits[] = "0123456789abcdef";
    std::array<char, textLength> text{};
    char* out = text.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The 32 digits and these 4 dashes fill the 36 characters exactly.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = '-';
        *out++ = digits[bytes[i] >> 4];
        *out++ = digits[bytes[i] & 0xF];
    }
    return text;
}

UUID generateRandomUUID() {
    const std::array words{nextRandom(), nextRandom(), nextRandom(), nextRandom()};
    auto uuid = std::bit_cast<UUID>(words);
    uuid.bytes[6] = (uuid.bytes[6] & 0x0F) | 0x40; // the version
    uuid.bytes[8] = (uuid.bytes[8] & 0x3F) | 0x80; // the variant
    return uuid;
}

} // namespace vanta
