/*
 * Runs a stereo block through one filter while its frequency, quality and gain glide towards the
 * values given for that block. Each block sets the three targets, asks which settings still move,
 * and takes one of three paths: batches for a gain moving alone, frame by frame for other glides,
 * or a plain block filter at rest. `initialize` must come first, as it sets the glide times and
 * the gain powers that the batches use.
 */
#include "corvex/dsp/gliding_filter.h"

#include <algorithm>
#include <array>

namespace corvex {

using vanta::Stereo;

void GlidingFilter::initialize(IvantsovType type, double sampleRate) {
    constexpr double glideSeconds = 0.004;
    filter_.initialize(sampleRate);
    filter_.setType(type);
    frequency_.initialize(glideSeconds, sampleRate);
    quality_.initialize(glideSeconds, sampleRate);
    gain_.initialize(glideSeconds, sampleRate);
    gain_.powers(gainPowers_);
}

inline void GlidingFilter::tune(double frequency, double quality, Stereo gain) {
    filter_.setFrequency(frequency);
    filter_.setDamping(0.5 / quality);
    filter_.setGain(gain);
}

void GlidingFilter::nextBuffer(vanta::StereoBlock block, double frequency, double quality, Stereo gain) {
    frequency_.setTarget(frequency);
    quality_.setTarget(quality);
    gain_.setTarget(gain);

    // Read before anything is stepped, so a glide that comes to rest inside the block still keeps
    // its path to the block's end.
    const bool frequencyMoves = frequency_.isMoving(), qualityMoves = quality_.isMoving();
    if (!frequencyMoves && !qualityMoves && gain_.isMoving()) {
        tune(frequency_.value(), quality_.value(), gain_.value());
        std::array<Stereo, framesPerGlide> gains;
        for (std::size_t start = 0; start < block.size(); start += framesPerGlide) {
            const vanta::StereoBlock part =
                block.subspan(start, std::min(framesPerGlide, block.size() - start));
            const std::span<Stereo> partGains = std::span(gains).first(part.size());
            gain_.next(partGains, gainPowers_);
            filter_.nextBufferGlidingGain(part, partGains);
        }
    } else if (frequencyMoves || qualityMoves || gain_.isMoving()) {
        // A setting that is not moving would keep its value through the block: only the others are stepped.
        tune(frequency_.value(), quality_.value(), gain_.value());
        for (Stereo& frame : block) {
            if (frequencyMoves)
                filter_.setFrequency(frequency_.next());
            if (qualityMoves)
                filter_.setDamping(0.5 / quality_.next());
            filter_.setGain(gain_.next());
            frame = filter_.nextSample(frame);
        }
    } else {
        // The setters compare with what they hold, so repeating resting values causes no new
        // design.
        tune(frequency_.value(), quality_.value(), gain_.value());
        filter_.nextBuffer(block);
    }
}

} // namespace corvex
