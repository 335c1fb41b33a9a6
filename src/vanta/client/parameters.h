#pragma once

#include "vanta/client/parameter.h"

#include <string>

namespace vanta {

/// A switch, shown as "yes" or "no". Its plain values are 0 and 1.
class BoolParameter final : public Parameter {
public:
    BoolParameter(int index, std::string_view name, bool defaultValue)
        : Parameter(index, name, "", 0, 1, defaultValue ? 1 : 0) {}

    bool readValueUnlocked() const { return getPlain() != 0; }
    bool value() const { return readValueUnlocked(); }
    bool defaultValue() const { return getPlainDefault() != 0; }

    bool isDiscrete() const override { return true; }
    double toNormalized(double plain) const override { return fractionOfRange(plain); }

private:
    double curve(double normalized) const override { return normalized >= 0.5 ? 1 : 0; }
    std::string_view toStringN(double plain, std::span<char> buffer) const override;
    std::optional<double> plainFromString(std::string_view text) const override;
};

/// A whole number from `min` to `max`, with `min` < `max`.
class IntegerParameter : public Parameter {
public:
    IntegerParameter(int index, std::string_view name, std::string_view label, int min, int max,
                     int defaultValue)
        : Parameter(index, name, label, min, max, defaultValue) {}

    int readValueUnlocked() const { return int(getPlain()); }
    int value() const { return readValueUnlocked(); }
    int minValue() const { return int(getPlainMin()); }
    int maxValue() const { return int(getPlainMax()); }
    int defaultValue() const { return int(getPlainDefault()); }

    bool isDiscrete() const final { return true; }
    /// A fraction of `plain` is dropped.
    double toNormalized(double plain) const final;

private:
    double curve(double normalized) const final;
    std::string_view toStringN(double plain, std::span<char> buffer) const override;
    std::optional<double> plainFromString(std::string_view text) const override;
};

/// A choice among two or more labelled values, counted from 0. The labels are copied.
class EnumParameter final : public IntegerParameter {
public:
    EnumParameter(int index, std::string_view name, std::span<const std::string_view> labels,
                  int defaultValue);

    int numValues() const { return int(labels_.size()); }
    std::string_view valueLabel(int value) const { return labels_[std::size_t(value)]; }

private:
    std::string_view toStringN(double plain, std::span<char> buffer) const override;
    std::optional<double> plainFromString(std::string_view text) const override;

    Vec<std::string> labels_;
};

/// A continuous value from `min` to `max`, with `min` < `max`, shown with 0 to 9 `decimals`.
/// The kinds below differ only in their curves.
class FloatParameter : public Parameter {
public:
    FloatParameter(int index, std::string_view name, std::string_view label, double min, double max,
                   double defaultValue, int decimals)
        : Parameter(index, name, label, min, max, defaultValue), decimals_(decimals) {}

    double readValueUnlocked() const { return getPlain(); }
    double value() const { return readValueUnlocked(); }
    double minValue() const { return getPlainMin(); }
    double maxValue() const { return getPlainMax(); }
    double defaultValue() const { return getPlainDefault(); }

    bool isDiscrete() const final { return false; }

private:
    std::string_view toStringN(double plain, std::span<char> buffer) const final;
    std::optional<double> plainFromString(std::string_view text) const final;

    int decimals_;
};

class LinearFloatParameter final : public FloatParameter {
public:
    using FloatParameter::FloatParameter;
    double toNormalized(double plain) const override { return fractionOfRange(plain); }

private:
    double curve(double normalized) const override { return plainAtFraction(normalized); }
};

/// Equal steps are equal ratios. Needs `min` > 0.
class LogFloatParameter final : public FloatParameter {
public:
    using FloatParameter::FloatParameter;
    double toNormalized(double plain) const override;

private:
    double curve(double normalized) const override;
};

/// The base of the curves that are bent by an exponent, `shape` > 0.
class ShapedFloatParameter : public FloatParameter {
public:
    ShapedFloatParameter(int index, std::string_view name, std::string_view label, double min, double max,
                         double defaultValue, int decimals, double shape)
        : FloatParameter(index, name, label, min, max, defaultValue, decimals), shape_(shape) {}

protected:
    /// `x` to the power of the shape, keeping its sign.
    double bend(double x) const;
    double unbend(double x) const;

private:
    double shape_;
};

/// A shape above 1 gives the low end of the range more of the travel.
class PowFloatParameter final : public ShapedFloatParameter {
public:
    using ShapedFloatParameter::ShapedFloatParameter;
    double toNormalized(double plain) const override;

private:
    double curve(double normalized) const override;
};

/// Symmetric about the middle of the range, to which a shape above 1 gives more of the travel.
class BipolarFloatParameter final : public ShapedFloatParameter {
public:
    using ShapedFloatParameter::ShapedFloatParameter;
    double toNormalized(double plain) const override;

private:
    double curve(double normalized) const override;
};

/// A bent logarithmic curve of the value plus `offset`, so that it can start at 0. Needs `min + offset` > 0.
class LogFloatParameterEx final : public ShapedFloatParameter {
public:
    LogFloatParameterEx(int index, std::string_view name, std::string_view label, double min, double max,
                        double defaultValue, int decimals, double shape, double offset)
        : ShapedFloatParameter(index, name, label, min, max, defaultValue, decimals, shape), offset_(offset) {
    }

    double toNormalized(double plain) const override;

private:
    double curve(double normalized) const override;

    double offset_;
};

/// A fader in decibels, from minus infinity to `max`: the amplitude follows the bent normalized value.
class GainParameter final : public ShapedFloatParameter {
public:
    GainParameter(int index, std::string_view name, std::string_view label, double max, double defaultValue,
                  int decimals, double shape);

    double toNormalized(double plain) const override;

private:
    double curve(double normalized) const override;
};

} // namespace vanta
