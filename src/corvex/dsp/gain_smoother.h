#pragma once

#include "corvex/dsp/iir_design.h"

namespace corvex {

/// Glides a gain along the step response of a designed filter. Until it is initialised it follows at once.
class GainSmoother {
public:
    /// Starts at rest at `initialValue`.
    void initialize(const IIRDescriptor& descriptor, float sampleRate, float initialValue) {
        const IIRLayout analog = generateSPlaneHalfBandLowPass(descriptor.design, descriptor.order,
                                                               descriptor.rippleDb, descriptor.stopbandDb);
        filter_.generateCoefficients(poleFilterTransform(analog, sampleRate, descriptor));
        filter_.settleAt(initialValue);
    }

    void nextBuffer(float target, std::span<float> gains) {
        for (float& gain : gains)
            gain = float(filter_.nextSample(target));
    }

private:
    IIRFilter filter_;
};

} // namespace corvex
