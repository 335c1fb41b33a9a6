#pragma once

#include "vanta/dsp/units.h"
#include "vanta/math/simd.h"

#include <algorithm>
#include <array>
#include <span>

namespace quorel {

/// An exponential glide in single precision. Rounding stops it a little short of its target, which for a
/// delay leaves a fraction of a sample; that is part of the sound of the modes that use it.
class DRVL1Smoother {
public:
    void initialize(float value, float seconds, float sampleRate) {
        current_ = value;
        coefficient_ = float(vanta::smoothingCoefficient(seconds, sampleRate));
    }

    float value() const { return current_; }

    /// Up to four glides side by side in the lanes of one register, so that their chains of latency overlap:
    /// each gives what its `nextValue` would, for each sample of its span of `values`.
    template <std::size_t count>
    static void glide(const std::array<DRVL1Smoother*, count>& glides,
                      const std::array<float, count>& targets,
                      const std::array<std::span<float>, count>& values) {
        static_assert(count <= 4);
        alignas(16) std::array<float, 4> lanes = {}, target = {}, coefficient = {};
        for (std::size_t k = 0; k < count; ++k) {
            lanes[k] = glides[k]->current_;
            target[k] = targets[k];
            coefficient[k] = glides[k]->coefficient_;
        }
        const auto towards = vanta::Float4::load(target.data()),
                   factor = vanta::Float4::load(coefficient.data());
        // The snap to the target comes once in a glide, so it is a branch and not a select in every step's
        // chain of latency.
        const auto step = [&](vanta::Float4 value) {
            const vanta::Float4 distance = towards - value, moved = value + distance * factor;
            const vanta::Float4 arrived = abs(distance) < epsilon;
            return any(arrived) ? select(arrived, towards, moved) : moved;
        };
        vanta::Float4 current = vanta::Float4::load(lanes.data());
        const std::size_t frames = values[0].size();
        // Glides that stand still for one sample stand still for the block.
        if (!any(step(current) != current)) {
            for (std::size_t k = 0; k < count; ++k)
                std::fill_n(values[k].begin(), frames, lanes[k]);
            return;
        }
        for (std::size_t i = 0; i < frames; ++i) {
            current = step(current);
            for (std::size_t k = 0; k < count; ++k)
                values[k][i] = current[int(k)];
        }
        for (std::size_t k = 0; k < count; ++k)
            glides[k]->current_ = current[int(k)];
    }

    float nextValue(float target) {
        const float distance = target - current_;
        if (std::abs(distance) < epsilon)
            return current_ = target;
        return current_ += distance * coefficient_;
    }

private:
    static constexpr float epsilon = 1e-10f;

    float current_ = 0;
    float coefficient_ = 1;
};

} // namespace quorel
