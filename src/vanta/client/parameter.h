#pragma once

#include "vanta/client/parameter_listeners.h"

#include <atomic>
#include <optional>
#include <span>
#include <string_view>

namespace vanta {

class Client;
class IHostCommand;

/// One named, automatable value. It has a plain form in its own units, which the audio processing reads, and
/// a normalized form in [0, 1], which hosts, presets and saved states use. The kinds are in parameters.h.
///
/// The value is a single atomic, so any thread may read or set it; neither takes a lock or calls the heap.
/// Every setter ignores NaN and clamps anything else to the range.
class Parameter : Pinned {
public:
    virtual ~Parameter() = default;

    /// The position in the client's list, which is also the identifier that hosts know.
    int index() const { return index_; }
    std::string_view name() const { return name_; }
    /// The unit shown after a value; may be empty.
    std::string_view label() const { return label_; }
    bool isAutomatable() const { return isAutomatable_; }
    /// For use while the parameters are being built.
    Parameter& nonAutomatable();
    /// Whether the plain values are whole numbers.
    virtual bool isDiscrete() const = 0;

    double getPlain() const { return value_.load(std::memory_order_acquire); }
    double getPlainDefault() const { return defaultValue_; }
    double getPlainMin() const { return min_; }
    double getPlainMax() const { return max_; }
    double getNormalized() const { return toNormalized(getPlain()); }
    double getNormalizedDefault() const { return toNormalized(defaultValue_); }
    double getForHost() const { return getNormalized(); }

    /// In [0, 1], or NaN for a value that the curve has no answer for.
    virtual double toNormalized(double plain) const = 0;
    /// `normalized` is first clamped to [0, 1], with NaN as 0.
    double fromNormalized(double normalized) const;

    /// Stores the value and tells nobody.
    void setNormalized(double normalized);
    /// Stores the value and tells the listeners; ignored while the editor is editing this parameter.
    void setFromHost(double normalized);

    /// An editor's gesture is `beginParamEdit`, any number of the two setters, and `endParamEdit`. Each of
    /// them tells the host and then the listeners. Of nested gestures, such as a wheel step during a drag,
    /// the host sees only the outermost: an early end would stop its automation recording.
    void beginParamEdit();
    void setFromGUINormalized(double normalized);
    /// Takes a boolean or integer parameter's value too.
    void setPlainFromGUI(double plain);
    void endParamEdit();
    void beginParamHover();
    void endParamHover();

    /// The listener must be fully constructed: the audio thread may call it at once.
    void addListener(IParameterListener* listener) { listeners_.add(listener); }
    /// Waits for calls in progress; the listener is not called afterwards. An unknown listener is ignored.
    void removeListener(IParameterListener* listener) { listeners_.remove(listener); }

    /// The text writers leave out the label, cut the text to `buffer`, terminate it and return it.
    std::string_view toDisplayN(std::span<char> buffer) const { return toStringN(getPlain(), buffer); }
    std::string_view stringFromNormalizedValue(double normalized, std::span<char> buffer) const;
    /// Nothing when the text does not convert. No text conversion depends on the locale.
    std::optional<double> normalizedValueFromString(std::string_view text) const;

protected:
    /// `name` and `label` are constants that outlive the parameter.
    Parameter(int index, std::string_view name, std::string_view label, double min, double max,
              double defaultValue);

    /// The position of `plain` between the minimum and the maximum, clamped to [0, 1].
    double fractionOfRange(double plain) const;
    /// The inverse of `fractionOfRange`.
    double plainAtFraction(double fraction) const;

private:
    friend class Client;

    /// `normalized` is in [0, 1].
    virtual double curve(double normalized) const = 0;
    virtual std::string_view toStringN(double plain, std::span<char> buffer) const = 0;
    virtual std::optional<double> plainFromString(std::string_view text) const = 0;

    /// Also counts the change in the client's `parameterChanges`.
    void store(double value);
    IHostCommand* hostCommand() const;

    Client* client_ = nullptr;
    int index_;
    std::string_view name_;
    std::string_view label_;
    bool isAutomatable_ = true;
    double min_;
    double max_;
    double defaultValue_;
    std::atomic<double> value_;
    std::atomic<int> editCount_ = 0;
    ParameterListeners listeners_;

    static_assert(std::atomic<double>::is_always_lock_free);
};

} // namespace vanta
