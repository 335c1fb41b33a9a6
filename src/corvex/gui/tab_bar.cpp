/*
 * Shows the widgets of the selected tab and hides the rest; shownTab_ holds the tab last applied,
 * so that a tick acts only on a change.
 */
#include "corvex/gui/tab_bar.h"

namespace corvex {

void UITabBar::addWidget(vanta::UIElement& widget, int tab) {
    tabWidgets_.pushBack({&widget, tab});
    UITabBar::onSelect(currentValue());
}

void UITabBar::onAnimate(double dt, double time) {
    UIPushRadio::onAnimate(dt, time);
    if (const int current = currentValue(); current != shownTab_)
        onSelect(current);
}

void UITabBar::onSelect(int button) {
    shownTab_ = button;
    for (const auto& [widget, tab] : tabWidgets_)
        widget->setVisible(tab == button);
}

} // namespace corvex
