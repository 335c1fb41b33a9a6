/*
 * Covers reading files, the floating-point environment and phase wrapping. The tests change
 * rounding and flushing for the whole thread, so each puts the previous state back before it ends.
 */
#include "vanta/core/bytes.h"
#include "vanta/core/file.h"
#include "vanta/core/fp_guard.h"
#include "vanta/core/phase.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <fstream>
#include <random>

namespace vanta {
namespace {

TEST(ReadFile, GivesTheBytesAndATerminatorOrNothing) {
    // The random number keeps test runs that share a temporary directory from overwriting each
    // other's file.
    const std::string path = testing::TempDir() + "read_file_" + std::to_string(std::random_device()());
    // The length is given explicitly because the text contains a zero byte, which would otherwise
    // end it. The line break must come back unconverted.
    for (const std::string& content : {std::string(), std::string("a\0\r\nb", 5)}) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read.
        std::ofstream(path, std::ios::binary) << content;
        const auto bytes = readFile(path.c_str());
        ASSERT_TRUE(bytes);
        EXPECT_EQ(asText(*bytes), content);
        EXPECT_EQ(*bytes->end(), 0);
    }
    std::remove(path.c_str());
    EXPECT_FALSE(readFile(path.c_str()));
    EXPECT_FALSE(readFile(testing::TempDir().c_str()));
}

TEST(FPGuard, FlushesDenormalsInsideAndRestoresTheHostsEnvironment) {
    std::fesetround(FE_UPWARD);
    const unsigned hostSse = _mm_getcsr();
    const std::uint16_t hostX87 = getFPUControlState();
    // Volatile keeps the compiler from working out the product itself, outside the guard. It would
    // be 1e-40, below the smallest normal float of about 1.18e-38.
    volatile float tiny = 1e-37f;
    {
        const FPGuard guard;
        tiny = tiny * 1e-3f;
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    }
    EXPECT_EQ(_mm_getcsr(), hostSse);
    EXPECT_EQ(getFPUControlState(), hostX87);
    // Compared after the guard has ended, since inside it a denormal might itself be treated as
    // zero.
    EXPECT_EQ(tiny, 0.0f);
    std::fesetround(FE_TONEAREST);
}

TEST(FPGuard, TellsWhereTinyResultsFlushToZeroAndRoundingIsToNearest) {
    // In the SSE control word, 0x8000 flushes tiny results, 0x0040 treats tiny inputs as zero, and
    // 0x6000 selects the rounding, with 0 meaning to nearest.
    const struct {
        unsigned sseControl;
        bool expected;
    } cases[] = {
        {0x1F80, false}, // the processor's own: no flushing
        {0x9FFF, true},  // the guard's
        {0x9F80, true},  // flushing without treating tiny inputs as zero
        {0x1FC0, false}, // treating tiny inputs as zero without flushing
        {0xDF80, false}, // flushing, rounding down
        {0xBF80, false}, // up
        {0xFF80, false}, // toward zero
    };
    const unsigned host = _mm_getcsr();
    for (const auto& c : cases) {
        _mm_setcsr(c.sseControl);
        const bool found = flushesToZeroRoundingToNearest();
        _mm_setcsr(host);
        EXPECT_EQ(found, c.expected) << std::hex << c.sseControl;
    }
}

TEST(NormalizePhase, WrapsToTheNearestTurn) {
    constexpr float pi = std::numbers::pi_v<float>;
    // 7 less one turn of 2 pi. Both ends of the range, pi and -pi, are left as they are.
    EXPECT_FLOAT_EQ(normalizePhase(7), 0.7168145f);
    EXPECT_EQ(normalizePhase(pi), pi);
    EXPECT_EQ(normalizePhase(-pi), -pi);
}

} // namespace
} // namespace vanta
