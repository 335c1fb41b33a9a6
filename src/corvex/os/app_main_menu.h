#pragma once

#include "corvex/os/application.h"

#include <string>

namespace corvex {

/// The product's name and version, and what the console offers.
class AppMainMenu final : public CorvexOSApp {
public:
    /// `title` outlives the app.
    AppMainMenu(ICorvexOSAPI& os, int artIndex, const std::string& title)
        : CorvexOSApp(os), artIndex_(artIndex), title_(title) {}

    void execute(GT_Console& console, const Input& input) override;

private:
    void printProduct(GT_Console& console) const;

    int artIndex_;
    const std::string& title_;
    int selected_ = 0;
};

} // namespace corvex
