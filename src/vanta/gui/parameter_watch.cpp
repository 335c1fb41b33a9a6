/*
 * Forwards a parameter's events to a handler and keeps flags that the widget can poll. The flags
 * are atomic because changes may arrive on the audio thread while the window reads them.
 */
#include "vanta/gui/parameter_watch.h"

namespace vanta {

ParameterWatch::ParameterWatch(Parameter& parameter) : ParameterWatch(parameter, [](ParameterEvent) {}) {}

// The widget is held by reference and must outlive the watch.
ParameterWatch::ParameterWatch(Parameter& parameter, UIElement& widget, Redraw redraw, UILayer layer)
    : ParameterWatch(parameter, [&widget, redraw, layer](ParameterEvent event) {
          if (event == ParameterEvent::changed || redraw == Redraw::onAnyEvent)
              widget.setDirtyWhole(layer);
      }) {}

ParameterWatch::ParameterWatch(Parameter& parameter, std::function<void(ParameterEvent)> handler)
    : parameter_(parameter), handler_(std::move(handler)) {
    // Registered last, once the flags and the handler exist, as an event may arrive at once.
    parameter_.addListener(this);
}

ParameterWatch::~ParameterWatch() {
    parameter_.removeListener(this);
}

// Each flag is stored before the handler marks anything dirty, so the frame that takes the mark sees it.

void ParameterWatch::onParameterChanged(Parameter&) {
    changed_ = true;
    handler_(ParameterEvent::changed);
}

void ParameterWatch::onBeginParameterEdit(Parameter&) {
    // A count, not a flag, so that one gesture's end does not hide another that is still open.
    ++openEdits_;
    handler_(ParameterEvent::beginEdit);
}

void ParameterWatch::onEndParameterEdit(Parameter&) {
    --openEdits_;
    handler_(ParameterEvent::endEdit);
}

void ParameterWatch::onBeginParameterHover(Parameter&) {
    hovered_ = true;
    handler_(ParameterEvent::beginHover);
}

void ParameterWatch::onEndParameterHover(Parameter&) {
    hovered_ = false;
    handler_(ParameterEvent::endHover);
}

} // namespace vanta
