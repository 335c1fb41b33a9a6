/*
 * Passes the editor's parameter gestures to the host's automation delegate and its resize requests
 * to the view container. Parameter indices travel as the decimal text of a `ParameterID`, a
 * temporary that lives until the host call returns.
 */
#include "vanta/aax/host_command.h"

#include "vanta/aax/parameter_id.h"

namespace vanta::aax {

using Automation = AAX_IACFAutomationDelegate;

void AAXHostCommand::beginParamEdit(int paramIndex) {
    automation_.call(&Automation::PostTouchRequest, ParameterID(paramIndex).text());
}

void AAXHostCommand::paramAutomate(int paramIndex, float normalizedValue) {
    automation_.call(&Automation::PostSetValueRequest, ParameterID(paramIndex).text(), normalizedValue);
}

void AAXHostCommand::endParamEdit(int paramIndex) {
    automation_.call(&Automation::PostReleaseRequest, ParameterID(paramIndex).text());
}

bool AAXHostCommand::requestResize(int width, int height) {
    // `Point` has its vertical member first, the reverse of this function's arguments.
    Point size = {.vertical = float(height), .horizontal = float(width)};
    return viewContainer_ != nullptr &&
           viewContainer_->call(&AAX_IACFViewContainer::SetViewSize, size) == success;
}

} // namespace vanta::aax
