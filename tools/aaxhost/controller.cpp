/*
 * Wires the host objects that a running plug-in calls back into: its controller, MIDI nodes and
 * view container. Each face pairs a table of operations with the object that owns it, so a call
 * through the face lands in a member function of that owner. The constructors tie faces to tables
 * and, for queryable objects, offer them under interface ids.
 */
#include "tools/aaxhost/controller.h"

namespace aaxhost {

// One object stands behind three faces, so a parameter registered through the automation face is
// seen by everything that reads the controller. `IACFUnknown` is tied to a single face because COM
// callers compare that pointer to tell whether two interfaces belong to one object.
Controller::Controller()
    : controller_{{controllerTable().data()}, this}, transport_{{transportTable().data()}, this},
      automation_{{automationTable().data()}, this} {
    offer(ids::IACFUnknown, &controller_);
    offer(ids::IAAXControllerV1, &controller_);
    offer(ids::IAAXTransportV1, &transport_);
    offer(ids::IAAXAutomationDelegateV1, &automation_);
}

const Table<Controller, AAX_IACFController>& Controller::controllerTable() {
    using I = AAX_IACFController;
    // Built on the first call and then shared by all controllers. It has to be static because
    // faces keep the pointer from `data()` for as long as they live.
    static const auto operations = Table<Controller, I>()
                                       .put<&Controller::GetSampleRate>(I::GetSampleRate)
                                       .put<&Controller::GetInputStemFormat>(I::GetInputStemFormat)
                                       .put<&Controller::GetOutputStemFormat>(I::GetOutputStemFormat)
                                       .put<&Controller::SetSignalLatency>(I::SetSignalLatency);
    return operations;
}

const Table<Controller, AAX_IACFTransport>& Controller::transportTable() {
    using I = AAX_IACFTransport;
    static const auto operations =
        Table<Controller, I>()
            .put<&Controller::GetCurrentTempo>(I::GetCurrentTempo)
            .put<&Controller::IsTransportPlaying>(I::IsTransportPlaying)
            .put<&Controller::GetCurrentNativeSampleLocation>(I::GetCurrentNativeSampleLocation);
    return operations;
}

const Table<Controller, AAX_IACFAutomationDelegate>& Controller::automationTable() {
    using I = AAX_IACFAutomationDelegate;
    static const auto operations = Table<Controller, I>()
                                       .put<&Controller::RegisterParameter>(I::RegisterParameter)
                                       .put<&Controller::UnregisterParameter>(I::UnregisterParameter)
                                       .put<&Controller::PostSetValueRequest>(I::PostSetValueRequest)
                                       .put<&Controller::PostTouchRequest>(I::PostTouchRequest)
                                       .put<&Controller::PostReleaseRequest>(I::PostReleaseRequest);
    return operations;
}

// Offers no ids: the plug-in is handed the face directly through `object()` and has nothing to
// query for.
MidiNode::MidiNode() : face_{{table().data()}, this} {}

const Table<MidiNode, AAX_IMIDINode>& MidiNode::table() {
    using I = AAX_IMIDINode;
    static const auto operations = Table<MidiNode, I>()
                                       .put<&MidiNode::GetNodeBuffer>(I::GetNodeBuffer)
                                       .put<&MidiNode::PostMIDIPacket>(I::PostMIDIPacket);
    return operations;
}

// The window is only stored and handed back by `GetPtr`, so its lifetime stays with the caller.
ViewContainer::ViewContainer(void* nativeWindow) : window(nativeWindow), face_{{table().data()}, this} {
    offer(ids::IACFUnknown, &face_);
    offer(ids::IAAXViewContainerV1, &face_);
}

const Table<ViewContainer, AAX_IACFViewContainer>& ViewContainer::table() {
    using I = AAX_IACFViewContainer;
    static const auto operations =
        Table<ViewContainer, I>().put<&ViewContainer::GetPtr>(I::GetPtr).put<&ViewContainer::SetViewSize>(
            I::SetViewSize);
    return operations;
}

} // namespace aaxhost
