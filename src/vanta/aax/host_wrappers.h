#pragma once

#include "vanta/aax/unknown.h"

#include <tuple>

namespace vanta::aax {

/// Holds a reference to each version of a host interface that the host has, and forwards to the newest one
/// with the operation: `controller.call(&AAX_IACFController::GetSampleRate, &rate)`.
///
/// `Versions` are listed newest first. A wrapper may hold nothing, so callers need no check of their own.
template <class... Versions>
class HostWrapper {
public:
    HostWrapper() = default;
    explicit HostWrapper(IACFUnknown* object) : versions_(query<Versions>(object)...) {}

    /// The newest version that is or extends `Interface`, or null.
    template <class Interface = IACFUnknown>
    Interface* get() const {
        Interface* newest = nullptr;
        const auto consider = [&newest]<class Version>(const Reference<Version>& version) {
            if constexpr (std::is_base_of_v<Interface, Version>)
                newest = newest != nullptr ? newest : version.get();
        };
        (consider(std::get<Reference<Versions>>(versions_)), ...);
        return newest;
    }

    /// Without effect, `nullObject` when there is no host object and `unimplemented` when it is too old.
    template <class Interface, class... Parameters>
    Result call(Result (Interface::*operation)(Parameters...),
                std::type_identity_t<Parameters>... arguments) const {
        if (Interface* host = get<Interface>())
            return (host->*operation)(arguments...);
        return get() != nullptr ? unimplemented : nullObject;
    }

private:
    std::tuple<Reference<Versions>...> versions_;
};

using AAX_VController = HostWrapper<AAX_IACFController_V3, AAX_IACFController_V2, AAX_IACFController>;
using AAX_VTransport = HostWrapper<AAX_IACFTransport>;
using AAX_VAutomationDelegate = HostWrapper<AAX_IACFAutomationDelegate>;
using AAX_VHostServices = HostWrapper<AAX_IACFHostServices_V2, AAX_IACFHostServices>;

class AAX_VViewContainer : public HostWrapper<AAX_IACFViewContainer> {
public:
    using HostWrapper::HostWrapper;

    /// The native window that the editor goes into, or null.
    void* GetPtr() const {
        auto* host = get<AAX_IACFViewContainer>();
        return host != nullptr ? host->GetPtr() : nullptr;
    }
};

} // namespace vanta::aax
