/*
 * Connects the host's view to the editor of the client behind an instance. `Initialize` finds the
 * instance through the controller and must come before a view is set; each `View` then opens the
 * editor on construction's heels and closes it when destroyed.
 */
#include "vanta/aax/effect_gui.h"

#include "vanta/core/fp_guard.h"

namespace vanta::aax {

IACFUnknown* createEffectGUI() {
    const FPGuard guard;
    // `release` gives up ownership, so the object is now the caller's.
    return mallocNew<AAXEffectGUI>().release();
}

AAXEffectGUI::View::View(Reference<IACFAAXClient> aaxClient, IACFUnknown* container)
    : aaxClient_(std::move(aaxClient)), container_(container), editor_(aaxClient_->getClient()) {
    // The client is given the address of a member, so the view must not move and must withdraw the
    // address before it goes.
    aaxClient_->setViewContainer(&container_);
}

AAXEffectGUI::View::~View() {
    // Closed first, while the client can still reach the container.
    editor_.close();
    aaxClient_->setViewContainer(nullptr);
}

Result AAXEffectGUI::Initialize(IACFUnknown* controller) {
    if (controller == nullptr)
        return notInitialized;
    controller_ = AAX_VController(controller);
    effectParameters_ = query<AAX_IACFEffectParameters>(controller);
    transport_ = AAX_VTransport(controller);
    return success;
}

Result AAXEffectGUI::Uninitialize() {
    // The view goes before the references that it was made from.
    DeleteViewContainer();
    effectParameters_.reset();
    controller_ = {};
    transport_ = {};
    return success;
}

Result AAXEffectGUI::SetViewContainer(IACFUnknown* container) {
    // The old view is closed before the new one opens, as both use the same client and its one
    // container pointer.
    DeleteViewContainer();
    return container != nullptr ? CreateViewContainer(container) : success;
}

Result AAXEffectGUI::CreateViewContainer(IACFUnknown* container) {
    Reference<IACFAAXClient> aaxClient = query<IACFAAXClient>(effectParameters_.get());
    // Without a client no view is made. One that fails to open is destroyed below, which also
    // clears the client's container pointer.
    if (aaxClient && view_.emplace(std::move(aaxClient), container).open())
        return success;
    DeleteViewContainer();
    return nullObject;
}

Result AAXEffectGUI::GetViewSize(Point* size) {
    // This thread creates and destroys the editor, so it need not take it from the audio thread to read a
    // size.
    const Reference<IACFAAXClient> aaxClient = query<IACFAAXClient>(effectParameters_.get());
    // With no client or no editor, `size` is left as it was and the answer is still success.
    if (IGraphics* editor = aaxClient ? aaxClient->getClient().graphics() : nullptr) {
        const auto [width, height] = editor->getGUISize();
        *size = {.vertical = float(height), .horizontal = float(width)};
    }
    return success;
}

} // namespace vanta::aax
