#pragma once

#include "corvex/gui/push_radio.h"

namespace corvex {

/// A push radio whose buttons are tabs: of the widgets it was given, only those of the selected tab are
/// visible. It follows a click at once, and any other change of its parameter on the next tick.
class UITabBar : public UIPushRadio {
public:
    using UIPushRadio::UIPushRadio;

    /// `widget` is in the same tree, and is not owned.
    void addWidget(vanta::UIElement& widget, int tab);

    void onAnimate(double dt, double time) override;

protected:
    void onSelect(int button) override;

private:
    struct TabWidget {
        vanta::UIElement* widget;
        int tab;
    };

    vanta::Vec<TabWidget> tabWidgets_;
    int shownTab_ = currentValue();
};

} // namespace corvex
