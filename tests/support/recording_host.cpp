/*
 * Turns the calls of an editor into short texts, which takeCalls joins and clears, so that a test
 * can compare a whole gesture with one string.
 */
#include "tests/support/recording_host.h"

namespace testing_support {

std::string RecordingHost::takeCalls() {
    std::string text;
    for (const std::string& call : calls_)
        text += (text.empty() ? "" : ", ") + call;
    calls_.clear();
    return text;
}

void RecordingHost::beginParamEdit(int paramIndex) {
    calls_.push_back("begin " + std::to_string(paramIndex));
}

void RecordingHost::paramAutomate(int paramIndex, float normalizedValue) {
    automatedValues.push_back(normalizedValue);
    const std::string call = "set " + std::to_string(paramIndex);
    // Three sets of parameter 2 in a row leave one "set 2" but three automated values. A call in
    // between starts a new run.
    if (calls_.empty() || calls_.back() != call)
        calls_.push_back(call);
}

void RecordingHost::endParamEdit(int paramIndex) {
    calls_.push_back("end " + std::to_string(paramIndex));
}

bool RecordingHost::requestResize(int width, int height) {
    // Written down before the callback, so that calls it provokes come later in the list.
    calls_.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
    return onResizeRequest(width, height);
}

bool RecordingHost::notifyResized() {
    calls_.emplace_back("resized");
    return true;
}

} // namespace testing_support
