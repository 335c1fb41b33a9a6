// The whole plug-in against recordings of other models of it. The files in data/ describe what is played.

#include "tests/quorel/track.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace quorel {
namespace {

// The length in frames at any sample rate. Both block sizes in use, 480 and 75, divide it evenly,
// so no frame is left unplayed.
constexpr int totalFrames = 48000;

/// For "Pan" and every parameter after it.
constexpr double firstSettings[] = {.72, .6, .45, .65, 0,  .2,  .9, .55, .4, .6, .62, .3,
                                    .8,  .7, .5,  .75, .4, .35, .6, .62, .5, .3, .8};

/// The rows of a file, by their first number.
std::map<int, std::vector<double>> readRecordings(const std::string& name) {
    // A file that can't be opened gives an empty map, and the tests then fail when at() throws.
    std::ifstream file(TEST_DATA_DIR "/" + name);
    std::map<int, std::vector<double>> rows;
    for (std::string line; std::getline(file, line);) {
        std::istringstream numbers(line);
        // Lines that don't start with a whole number are skipped, and a repeated key replaces the
        // earlier row.
        if (int key = 0; numbers >> key)
            rows[key].assign(std::istream_iterator<double>(numbers), {});
    }
    return rows;
}

Track testSignal() {
    Track track(totalFrames);
    // The recordings depend on this exact sequence. Both channels draw from one seed, left first,
    // so swapping the two calls below would change the signal.
    std::uint32_t seed = 1;
    for (int i = 0; i < totalFrames; ++i) {
        const auto sample = [&](double frequency) {
            seed = seed * 1664525 + 1013904223;
            // The upper 24 bits, divided by 2^23 and lowered by 1, lie from -1 up to but not
            // including 1.
            const double noise = (seed >> 8) / 8388608.0 - 1;
            return float(0.3 * std::sin(2 * std::numbers::pi * frequency * i / 48000) + 0.2 * noise);
        };
        track.left[i] = sample(110);
        track.right[i] = sample(1870);
    }
    return track;
}

/// Plays the test signal through a fresh plug-in, calling `automate(client, block)` before each host block.
template <class Automate>
void expectRecording(const std::vector<double>& recording, int rate, int blockFrames, Automate automate) {
    const auto client = vanta::makeClient<QuorelClient>();
    client->resetFromHost(rate, blockFrames, 2, 2);
    // The parameters before "Pan" are left to `automate`, which chooses the mode.
    for (int index = paramPan; index < numParameters; ++index)
        client->param(index).setFromHost(firstSettings[index - paramPan]);

    Track track = testSignal();
    for (int block = 0; block < totalFrames / blockFrames; ++block) {
        automate(*client, block);
        track.process(*client, block * blockFrames, blockFrames);
    }

    // 24 points with a left and a right value each. They are read at frames 1999, 3999 and so on
    // up to 47999, the last one played.
    ASSERT_EQ(recording.size(), 48u);
    for (std::size_t point = 0; point < recording.size() / 2; ++point) {
        const std::size_t frame = 2000 * point + 1999;
        EXPECT_NEAR(track.left[frame], recording[2 * point], 2e-6) << "frame " << frame;
        EXPECT_NEAR(track.right[frame], recording[2 * point + 1], 2e-6) << "frame " << frame;
    }
}

TEST(Sound, EveryModeMatchesItsRecording) {
    const auto recordings = readRecordings("every_mode.txt");
    for (int mode = 0; mode < numPanModes; ++mode) {
        SCOPED_TRACE(PAN_MODE_LABELS[mode]);
        expectRecording(recordings.at(mode), 48000, 480, [mode](vanta::Client& client, int block) {
            selectMode(client, PanMode(mode));
            // Halfway, at frame 24000, each setting jumps to its mirror image, such as 0.72 to
            // 0.28. The first 12 points come before the jump and the other 12 after it.
            for (int index = paramPan; index < numParameters && block == 50; ++index)
                client.param(index).setFromHost(1 - firstSettings[index - paramPan]);
        });
    }
}

TEST(Sound, QuickModeSwitchesUnderAutomationMatchTheirRecording) {
    const auto recordings = readRecordings("mode_switches.txt");
    static constexpr int tour[] = {1,  6,  1, 8,  6, 15, -2, 8,  0, 2, 10, 0,
                                   16, 12, 3, 11, 7, 9,  13, 14, 4, 5, 7};
    // Only the plug-in is told the rate. The signal has the same samples each time, so the rows
    // differ by what the plug-in makes of the rate.
    for (const int rate : {11025, 44100, 96000, 192000}) {
        SCOPED_TRACE(rate);
        expectRecording(recordings.at(rate), rate, 75, [](vanta::Client& client, int block) {
            // A mode is held for 7 blocks, or 525 frames, and the tour of 23 entries starts over
            // after 161 blocks. The last block, 639, gives 91 % 23 = 22, the final entry.
            selectMode(client, PanMode(tour[block / 7 % std::size(tour)]));
            // Stays within 0 to 1, the range of a normalised value, and swings once in about 126
            // blocks.
            client.param(paramPan).setFromHost(0.5 + 0.5 * std::sin(0.05 * block));
        });
    }
}

} // namespace
} // namespace quorel
