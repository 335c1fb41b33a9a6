#pragma once

#include "tools/aaxhost/description.h"

namespace aaxhost {

/// A registered plug-in module. It must outlive its instances.
class Module {
public:
    /// Ends the program unless `registerPlugin` describes exactly one effect.
    explicit Module(ACFRegisterPlugin* registerPlugin);

    Host& host() { return host_; }
    const Collection& collection() const { return host_.collections.front(); }
    const Effect& effect() const { return *collection().effects.begin()->second; }
    /// Ends the program when there is none of that many inputs.
    const Component& component(int inputs) const;

private:
    Host host_;
};

} // namespace aaxhost
