#pragma once

#include "vanta/dsp/units.h"

#include <span>

namespace corvex {

/// An exponential glide of a `double` or a `Stereo` pair.
template <class T>
class OnePoleSmoother {
public:
    /// The first target afterwards is taken at once, unless `jumpTo` has given a value to start from.
    void initialize(double seconds, double sampleRate) {
        coefficient_ = vanta::smoothingCoefficient(seconds, sampleRate);
        started_ = false;
    }

    void jumpTo(T value) {
        value_ = target_ = value;
        started_ = true;
    }

    void setTarget(T target) {
        if (!started_)
            jumpTo(target);
        target_ = target;
    }

    T next() { return follow(target_); }
    /// As many values of `next` at once, by the glide's closed form: target + (value - target) (1 - c)^n. Its
    /// terms do not wait on each other as the steps do, and differ from them only in rounding.
    void next(std::span<T> values) {
        powers(values);
        next(values, values);
    }
    /// (1 - c)^n for n from 1, as `next(values)` works them out, for `next(values, powers)`.
    void powers(std::span<T> values) const {
        T power = ratio();
        for (T& value : values) {
            value = power;
            power *= ratio();
        }
    }
    /// The same values as `next(values)`, from at least as many `powers` made once: each then waits on none
    /// of the others. `powers` may be `values` itself.
    void next(std::span<T> values, std::span<const T> powers) {
        const T distance = value_ - target_;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = target_ + distance * powers[i];
        if (!values.empty())
            value_ = values.back();
    }
    /// One step towards an input that changes with every sample.
    T follow(T input) { return value_ += (input - value_) * coefficient_; }
    T value() const { return value_; }
    T target() const { return target_; }
    /// What is left of the distance to the target after a step.
    T ratio() const { return T(1) - coefficient_; }
    /// Where a glide worked out by other means has got to; the target stays.
    void moveTo(T value) { value_ = value; }

    /// False once the steps have become too small to change the value.
    bool isMoving() const { return wouldFollow(target_); }
    bool wouldFollow(T input) const {
        return any(vanta::Stereo(OnePoleSmoother(*this).follow(input)) != vanta::Stereo(value_));
    }

private:
    T value_ = 0;
    T target_ = 0;
    T coefficient_ = 1;
    bool started_ = false;
};

/// Two one-pole stages in series: a gain change starts with zero slope, so it cannot click.
template <class T>
class ClicklessGain {
public:
    /// The first target afterwards is taken at once; later ones glide.
    void initialize(double sampleRate) {
        slow_.initialize(slowSeconds, sampleRate);
        fast_.initialize(fastSeconds, sampleRate);
    }

    void jumpTo(T value) {
        slow_.jumpTo(value);
        fast_.jumpTo(value);
    }

    void setTarget(T target) {
        slow_.setTarget(target);
        fast_.setTarget(target);
    }

    T next() { return fast_.follow(slow_.next()); }
    T value() const { return fast_.value(); }

    /// Multiplies each frame by the next value.
    void apply(vanta::StereoBlock block) {
        if (block.empty())
            return;
        if (!slow_.isMoving() && !fast_.wouldFollow(slow_.value())) {
            for (vanta::Stereo& frame : block)
                frame *= value();
            return;
        }
        // The steps would chain each value to the last through both stages. With the slow stage's distance
        // to the target D = slow - target and the fast stage's E = fast - target, both shrinking by their
        // ratios a and b, E after n steps is b^n E + K D (a^n - b^n), where K = (1 - b) a / (a - b): the
        // values no longer wait on each other, and differ from the steps' only in rounding.
        const T target = slow_.target(), a = slow_.ratio(), b = fast_.ratio();
        const T slowDistance = slow_.value() - target, fastDistance = fast_.value() - target;
        const T scaled = (T(1) - b) * a / (a - b) * slowDistance;
        T powerA = T(1), powerB = T(1), gain = fast_.value();
        for (vanta::Stereo& frame : block) {
            powerA *= a;
            powerB *= b;
            gain = target + (powerB * fastDistance + scaled * (powerA - powerB));
            frame *= gain;
        }
        slow_.moveTo(target + slowDistance * powerA);
        fast_.moveTo(gain);
    }

private:
    static constexpr double slowSeconds = 0.035;
    static constexpr double fastSeconds = 0.007;

    OnePoleSmoother<T> slow_;
    OnePoleSmoother<T> fast_;
};

/// An exponential glide that ends: within `epsilon` of the target it jumps there and stays.
class SettlingSmoother {
public:
    void initialize(double value, double seconds, double epsilon, double sampleRate) {
        coefficient_ = vanta::smoothingCoefficient(seconds, sampleRate);
        epsilon_ = epsilon;
        jumpTo(value);
    }

    void jumpTo(double value) { current_ = target_ = value; }
    void setTarget(double target) { target_ = target; }
    bool settled() const { return current_ == target_; }

    double nextValue() {
        const double distance = target_ - current_;
        if (std::abs(distance) < epsilon_)
            current_ = target_;
        else
            current_ += distance * coefficient_;
        return current_;
    }

    /// The next `values.size()` values, as that many calls of `nextValue` give them but for the last places:
    /// the distance to the target shrinks by the same ratio every sample, so each group of four takes its
    /// distances from the group's first at once, rather than each from the last.
    template <class T>
    void nextValues(std::span<T> values) {
        const double ratio = 1 - coefficient_;
        const double powers[] = {ratio, ratio * ratio, ratio * ratio * ratio,
                                 (ratio * ratio) * (ratio * ratio)};
        double distance = target_ - current_;
        std::size_t i = 0;
        // The distance only shrinks, so a group whose last step starts outside the epsilon has all its steps
        // outside it.
        for (; i + 4 <= values.size() && std::abs(distance * powers[2]) >= epsilon_; i += 4) {
#pragma GCC unroll 4
            for (std::size_t step = 0; step < 4; ++step)
                values[i + step] = T(target_ - distance * powers[step]);
            distance *= powers[3];
            current_ = target_ - distance;
        }
        for (; i < values.size(); ++i)
            values[i] = T(nextValue());
    }

private:
    double target_ = 0;
    double current_ = 0;
    double coefficient_ = 1;
    double epsilon_ = 0;
};

} // namespace corvex
