/*
 * Moves sound between files, where libsndfile interleaves the channels, and `Sound`, which keeps
 * one sequence of samples for each channel. Failures leave as exceptions that name the path, and
 * the `File` handle closes itself on each of those ways out.
 */
#include "tools/claphost/sound_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <sndfile.h>

namespace claphost {
namespace {

using File = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

constexpr sf_count_t framesPerRead = 4096;

/// libsndfile reads what there is of a WAV file that was cut short, and says so only in its log.
bool isCutShort(SNDFILE* file) {
    constexpr long long unknownLength =
        0x7FFF0000; // and above: what programs write when they stream to a pipe
    char log[4096] = {};
    sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
    const char* line = std::strstr(log, "\ndata : ");
    long long announced = 0;
    long long present = 0;
    // With "data : 1000 (should be 600)" in the log, 1000 bytes were announced and 600 are there,
    // so the file counts as cut short. Without the second number `sscanf` fills one value and the
    // answer is no.
    return line != nullptr && std::sscanf(line, " data : %lld (should be %lld)", &announced, &present) == 2 &&
           present < announced && announced < unknownLength;
}

} // namespace

Sound readSound(const std::string& path) {
    const auto failure = [&](const char* why) {
        return std::runtime_error("cannot read " + path + ": " + why);
    };
    SF_INFO info = {};
    const File file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    // There is no handle to ask after a failed open, so the reason comes from the library's global
    // state.
    if (!file)
        throw failure(sf_strerror(nullptr));
    if (isCutShort(file.get()))
        throw failure("the file is cut short");

    const auto channels = std::size_t(info.channels);
    Sound sound = {Audio(channels), info.samplerate};
    std::vector<float> block(framesPerRead * channels);
    // Counts frames, not samples: a stereo block holds 8192 floats, and samples 0, 1, 2, 3 go to
    // channels 0, 1, 0, 1.
    for (sf_count_t frames; (frames = sf_readf_float(file.get(), block.data(), framesPerRead)) > 0;) {
        for (std::size_t i = 0; i < std::size_t(frames) * channels; ++i)
            sound.audio[i % channels].push_back(block[i]);
    }
    // The loop ends in the same way at the end of the file and at an error; only this tells them
    // apart.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        throw failure(sf_strerror(file.get()));
    if (sound.audio[0].empty())
        throw failure("the file holds no sound");
    return sound;
}

// Needs at least one channel, and all of them as long as the first, which sets the number of
// frames.
void writeSound(const std::string& path, const Sound& sound) {
    const std::size_t channels = sound.audio.size();
    const std::size_t frames = sound.audio[0].size();
    std::vector<float> interleaved(frames * channels);
    // In stereo, sample 5 is frame 2 of channel 1.
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        interleaved[i] = sound.audio[i % channels][i / channels];

    SF_INFO info = {};
    info.samplerate = sound.sampleRate;
    info.channels = int(channels);
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    const File file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file || sf_writef_float(file.get(), interleaved.data(), sf_count_t(frames)) != sf_count_t(frames))
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(file.get()));
}

} // namespace claphost
