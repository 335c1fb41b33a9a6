#pragma once

#include "corvex/os/application.h"

namespace corvex {

/// A short animation, which then gives way to the main menu.
class AppBootSequence final : public CorvexOSApp {
public:
    AppBootSequence(ICorvexOSAPI& os, int artIndex) : CorvexOSApp(os), artIndex_(artIndex) {}

    void execute(GT_Console& console, const Input& input) override;

private:
    int artIndex_;
};

} // namespace corvex
