#include "bench/panner/plain_binaural.h"
#include "quorel/algos/block.h"
#include "quorel/algos/drvl.h"
#include "quorel/algos/drvl_smoother.h"
#include "quorel/algos/quorel1.h"
#include "quorel/algos/quorel1_wide.h"
#include "quorel/algos/two_band_pan.h"
#include "tests/support/signals.h"
#include "vanta/math/cpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace quorel {
namespace {

using namespace testing_support;

struct Settings {
    double pan, width, itd;
};

/// Half a second each of standing still, sweeping, and jumping to the other end.
Settings performance(double seconds) {
    if (seconds < 0.5)
        return {0.37, 1, 1};
    if (seconds < 1)
        return {std::sin(20 * seconds), 1.5, 1 + std::sin(7 * seconds)};
    return {-1, 0.5, 2};
}

/// The RMS of the difference over the RMS of the plain form's output, in dB.
template <class Fast, class Plain, class... Rest>
double nullDepth(float rate, std::size_t blockFrames, double seconds, Rest... rest) {
    const auto render = [&](auto panner) {
        panner.initialize(rate);
        std::size_t done = 0;
        const auto next = [&](StereoBlock block) {
            const Settings s = performance(double(done) / rate);
            panner.nextBuffer(block, s.pan, s.width, s.itd, rest...);
            done += block.size();
        };
        return processed(noiseSignal(std::size_t(seconds * rate)), next, blockFrames);
    };
    const Signal fast = render(Fast()), plain = render(Plain());
    double difference = 0, total = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        difference += sum((fast[i] - plain[i]) * (fast[i] - plain[i]));
        total += sum(plain[i] * plain[i]);
    }
    return 10 * std::log10(difference / total);
}

/// The first panner kept to SSE2 registers, as on a processor without AVX.
struct NarrowQuorel : Quorel {
    void initialize(float rate) {
        Quorel::initialize(rate);
        allowWideRegisters(false);
    }
};

/// Qor-2 as it runs where the processor has no AVX.
struct NarrowQuorel2 : Quorel2 {
    void initialize(float rate) {
        Quorel2::initialize(rate);
        allowWideRegisters(false);
    }
};

TEST(Binaural, NullsAgainstTheTapByTapForm) {
    // The long case lets the equalisers come to rest.
    const struct {
        float rate;
        std::size_t blockFrames;
        double seconds;
    } cases[] = {{11025, 1, 1.5}, {22050, 21, 5}, {48000, 32, 2}, {192000, 32, 1.2}};
    for (const auto& c : cases) {
        EXPECT_LT((nullDepth<Quorel, plain::Quorel>(c.rate, c.blockFrames, c.seconds)), -100) << c.rate;
        EXPECT_LT((nullDepth<NarrowQuorel, plain::Quorel>(c.rate, c.blockFrames, c.seconds)), -100)
            << c.rate << " without AVX";
        EXPECT_LT((nullDepth<Quorel2, plain::Quorel2>(c.rate, c.blockFrames, c.seconds, 1.5)), -170)
            << c.rate;
        EXPECT_LT((nullDepth<NarrowQuorel2, plain::Quorel2>(c.rate, c.blockFrames, c.seconds, 1.5)), -170)
            << c.rate << " without AVX";
    }
}

/// `wide::earDelays` with its delays made the cosines themselves: an amount of 1 and twice 0.5 are exact, and
/// so is the sum with a middle of 0. It takes the frames in blocks, as Qor-1 does, until one stops short.
struct WideCosines {
    static constexpr float quarterTurn = 1.5707964f;

    explicit WideCosines(std::span<const float> positions)
        : amounts(positions.size(), 1), cosines(positions.size()), negated(positions.size()) {
        for (std::size_t first = 0; first < positions.size(); first += maxBlockFrames) {
            const std::size_t frames = std::min<std::size_t>(maxBlockFrames, positions.size() - first);
            const wide::DelaysDone taken =
                wide::earDelays(&positions[first], &amounts[first], frames, quarterTurn, 2, 1, 0,
                                &cosines[first], &negated[first]);
            done += taken.frames;
            // Those in doubt take the library's cosine, as Qor-1 does.
            for (std::size_t i = 0; i < taken.frames; ++i)
                if ((taken.doubtful >> i & 1) != 0) {
                    cosines[first + i] = std::cos((positions[first + i] - 1) * quarterTurn);
                    negated[first + i] = -cosines[first + i];
                    ++doubtful;
                }
            if (taken.frames != frames)
                break;
        }
    }

    std::vector<float> amounts, cosines, negated;
    std::size_t done = 0, doubtful = 0;
};

TEST(Binaural, FirstPannersWideCosineHasTheLibrarysBitsAtEveryAngle) {
    if (!vanta::hasWideRegisters())
        GTEST_SKIP() << "no AVX2 and FMA here";
    constexpr std::size_t chunk = 1 << 16;
    std::vector<float> positions(chunk);
    std::size_t differing = 0, doubts = 0, all = 0;
    float first = 0;
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const auto check = [&] {
        const WideCosines wide(positions);
        ASSERT_EQ(wide.done, chunk);
        doubts += wide.doubtful;
        all += chunk;
        for (std::size_t i = 0; i < chunk; ++i) {
            const float library = std::cos((positions[i] - 1) * WideCosines::quarterTurn);
            if (bits(wide.cosines[i]) != bits(library) || bits(wide.negated[i]) != bits(-library))
                first = differing++ == 0 ? positions[i] : first;
        }
    };
    // Every angle that Qor-1's time difference meets: (p - 1) times a quarter turn for a float position p in
    // [-1, 1]. p - 1 is a multiple of 2^-24 above -1 and of 2^-23 below it, and the positions k 2^-24 give
    // every one of them.
    for (int k = -(1 << 24); k <= 1 << 24; k += int(chunk)) {
        for (std::size_t i = 0; i < chunk; ++i)
            positions[i] = float(k + int(i)) * 0x1p-24f;
        check();
    }
    // Then a spread over the rest of the reach, the positive angles up to pi.
    std::minstd_rand random;
    for (int round = 0; round < 16; ++round) {
        for (float& position : positions)
            position = std::uniform_real_distribution<float>(1, 3)(random);
        check();
    }
    EXPECT_EQ(differing, 0u) << "first at the position " << first;
    // Most are the kernel's own: were all left to the library, the comparison would show nothing.
    EXPECT_LT(doubts, all / 4);
}

TEST(Binaural, FirstPannersWideCosineStopsBeforeAnAngleOutOfReach) {
    if (!vanta::hasWideRegisters())
        GTEST_SKIP() << "no AVX2 and FMA here";
    struct Case {
        float position;
        std::size_t frames;
    };
    // The position 3 gives pi as a float rounds it, and -1 its negative; the float after 3, and the next but
    // one below -1 (the one between rounds back to -1 less 1), lie just beyond.
    for (const auto [position, frames] :
         {Case{3, 16}, Case{-1, 16}, Case{3 + 0x1p-22f, 8}, Case{-1 - 0x1p-22f, 8}, Case{std::nanf(""), 8}}) {
        std::array<float, 20> positions;
        positions.fill(0.5f);
        positions[12] = position;
        EXPECT_EQ(WideCosines(positions).done, frames) << position;
    }
}

TEST(DRVL1Smoother, GlidesSideBySideAsEachWouldAlone) {
    // A long glide, one that snaps to its target, one at rest, and one that rounding has stopped short.
    const std::array<float, 4> starts = {2, 0, 7, 3.0000002f}, targets = {9, 5e-11f, 7, 3};
    const std::array<float, 4> seconds = {0.05f, 0.05f, 0.017f, 100};
    std::array<DRVL1Smoother, 4> lanes, alone;
    for (std::size_t k = 0; k < lanes.size(); ++k) {
        lanes[k].initialize(starts[k], seconds[k], 48000);
        alone[k] = lanes[k];
    }
    std::array<std::array<float, 32>, 4> values;
    for (int block = 0; block < 3; ++block) {
        DRVL1Smoother::glide<4>({&lanes[0], &lanes[1], &lanes[2], &lanes[3]}, targets,
                                {values[0], values[1], values[2], values[3]});
        for (std::size_t k = 0; k < lanes.size(); ++k)
            for (std::size_t i = 0; i < values[k].size(); ++i)
                ASSERT_EQ(values[k][i], alone[k].nextValue(targets[k])) << "lane " << k << ", sample " << i;
    }
    // A block where nothing moves.
    std::array<std::array<float, 5>, 2> still;
    DRVL1Smoother::glide<2>({&lanes[2], &lanes[3]}, {targets[2], targets[3]}, {still[0], still[1]});
    EXPECT_EQ(still[0], (std::array<float, 5>{7, 7, 7, 7, 7}));
    EXPECT_EQ(still[1][4], alone[3].nextValue(targets[3]));
}

constexpr float rate = 44100;

/// The impulse response once every glide is over.
template <class Panner, class... Arguments>
Signal settledResponse(Arguments... arguments) {
    Panner panner;
    panner.initialize(rate);
    const auto next = [&](StereoBlock block) { panner.nextBuffer(block, arguments...); };
    processed(Signal(std::size_t(rate)), next);
    return processed(impulse(16384), next);
}

/// In samples, at a frequency low enough for the phase not to have wrapped.
double phaseDelay(const Signal& response, int channel) {
    constexpr double frequency = 100 / rate;
    return -std::arg(spectrumAt(response, frequency, channel)) / (2 * std::numbers::pi * frequency);
}

TEST(Binaural, EachEarSettlesOnItsDelayAndGain) {
    const double middle = 31 + 0.00085 * rate, half = 0.000407 * rate;
    const double farD1 = std::sqrt(2) / (std::pow(10, 7.95 / 20) - 1 + std::sqrt(2));
    const struct {
        const char* name;
        Signal response;
        Stereo delays, gains;
    } cases[] = {
        {"Qor-1 centre", settledResponse<Quorel>(0, 1, 0), middle, 0.9208},
        {"Qor-1 right", settledResponse<Quorel>(1, 1, 1), {middle + half, middle - half}, {0.1962, 1.2938}},
        {"Qor-2 centre", settledResponse<Quorel2>(0, 1, 2, 2), 63, 0.9152},
        {"Qor-2 left", settledResponse<Quorel2>(-1, 1, 2, 0), {63, 63 + 0.0013 * rate}, {0.9739, 0.7736}},
        {"D1 right",
         settledResponse<DRVL1>(1.f, 1.f, 0.f, 1.f),
         {32, 3},
         {farD1, farD1 * std::pow(10, 7.95 / 20)}},
        {"D2 left", settledResponse<DRVL2>(-1.f, 2.f, 0.f, 0.f), {3, 65}, 1},
    };
    for (const auto& c : cases) {
        for (const int ear : {0, 1}) {
            EXPECT_NEAR(phaseDelay(c.response, ear), c.delays[ear], 0.01) << c.name;
            // A windowed sinc loses about a thousandth half-way between two samples.
            EXPECT_NEAR(std::abs(spectrumAt(c.response, 100 / rate, ear)), c.gains[ear], 1.5e-3) << c.name;
        }
    }
}

TEST(Binaural, TheHeadShadowsTheTrebleOfTheFarEar) {
    const Signal d1 = settledResponse<DRVL1>(1.f, 0.f, 1.f, 0.f);
    EXPECT_NEAR(decibels(spectrumAt(d1, 0.5, 0)), -12.15, 0.01);
    EXPECT_NEAR(decibels(spectrumAt(d1, 0.5, 1)), 3.24, 0.01);
    EXPECT_NEAR(getBandLevels(1)[3][0], -9.6828, 1e-4);
    EXPECT_NEAR(getBandLevels(0.375)[3][1], (2.3424 + 1.4054) / 2, 1e-12);
}

TEST(TwoBandPan, HasTheMagnitudeOfOnePannerWhenBothBandsAgreeAndOtherwiseLeavesTheBassCentred) {
    const Signal whole = settledResponse<Quorel2>(0.6, 1, 1, 1);
    const Signal together = settledResponse<TwoBandPan>(0.6, 1, 1, 1, 0.6);
    const Signal apart = settledResponse<TwoBandPan>(0.6, 1, 1, 0, 0);
    for (const double frequency : {50, 235, 1000, 10000})
        EXPECT_NEAR(decibels(spectrumAt(together, frequency / rate) / spectrumAt(whole, frequency / rate)), 0,
                    0.01);
    EXPECT_LT(std::abs(spectrumAt(apart, 30 / rate, 0) - spectrumAt(apart, 30 / rate, 1)), 1e-3);
}

} // namespace
} // namespace quorel
