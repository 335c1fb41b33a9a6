#pragma once

#include "vanta/vst3/references.h"

namespace vst3host {

using namespace vanta::vst3;

/// The base of an object that the host lends to a plug-in. The host owns it, whatever the count says.
template <class... Interfaces>
class HostObject : public Interfaces... {
public:
    /// How many references the plug-in holds.
    int references() const { return references_; }

    Result queryInterface(const UID& wanted, void** out) override {
        *out = nullptr;
        ((wanted == Interfaces::iid ? * out = static_cast<Interfaces*>(this) : nullptr), ...);
        if (*out == nullptr)
            return Result::noInterface;
        addRef();
        return Result::ok;
    }
    std::uint32_t addRef() override { return std::uint32_t(++references_ + 1); }
    std::uint32_t release() override { return std::uint32_t(--references_ + 1); }

private:
    std::atomic<int> references_ = 0;
};

} // namespace vst3host
