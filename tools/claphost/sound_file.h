#pragma once

#include "tools/claphost/audio.h"

#include <string>

namespace claphost {

struct Sound {
    Audio audio;
    int sampleRate = 0;
};

/// Reads a WAV file, or any other that libsndfile knows. Throws `std::runtime_error` with a line for the
/// user.
Sound readSound(const std::string& path);

/// Writes a WAV file of 32-bit floats, which cannot clip. Throws like `readSound`.
void writeSound(const std::string& path, const Sound& sound);

} // namespace claphost
