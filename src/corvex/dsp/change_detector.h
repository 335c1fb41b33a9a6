#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace corvex {

/// Remembers the inputs of a costly calculation, so that it is repeated only when one of them has changed.
template <std::size_t count>
class ChangeDetector {
public:
    /// True the first time, and whenever `inputs` differ from those of the last call.
    bool changed(const std::array<double, count>& inputs) {
        if (last_ == inputs)
            return false;
        last_ = inputs;
        return true;
    }

    void reset() { last_.reset(); }

private:
    std::optional<std::array<double, count>> last_;
};

} // namespace corvex
