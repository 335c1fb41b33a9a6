/*
 * Takes a plug-in through its life: create, initialise, start, process, stop, terminate. Steps
 * that must succeed go through `insist`, while `loadState` and `openEditor` return false on
 * refusal, so that a caller can observe it. `started_` and `view` record what still has to be
 * undone, and the destructor undoes it in reverse order.
 */
#include "tools/vst3host/instance.h"

#include "vanta/core/fatal.h"

namespace vst3host {
namespace {

// The default argument is evaluated at the call, so a failure is reported with the place of the
// refused step, not of this function.
void insist(Result result, std::source_location where = std::source_location::current()) {
    vanta::require(result == Result::ok, "the plug-in refuses a call", where);
}

Ref<IComponent> createFirstClass(IPluginFactory& factory) {
    PClassInfo info = {};
    void* created = nullptr;
    insist(factory.getClassInfo(0, &info));
    insist(factory.createInstance(&info.cid, &IComponent::iid, &created));
    return Ref<IComponent>(static_cast<IComponent*>(created));
}

} // namespace

// Members are initialised in the order of their declaration: `component` must come before the two
// that are queried from it. `host` comes first and so is destroyed last, after the references to
// the plug-in.
Instance::Instance(GetFactory* getFactory, std::u16string hostName)
    : host(std::move(hostName)), component(createFirstClass(*Ref<IPluginFactory>(getFactory()))),
      processor(query<IAudioProcessor>(component.get())),
      controller(query<IEditController>(component.get())) {
    // One object plays all three parts, so a single `initialize` below serves them all.
    vanta::require(processor && controller, "the component is not its own processor and controller");
    insist(component->initialize(host.context()));
    insist(controller->setComponentHandler(&host));
}

Instance::~Instance() {
    closeEditor();
    stop();
    if (controller)
        insist(controller->setComponentHandler(nullptr));
    if (component)
        insist(component->terminate());
}

void Instance::start(double sampleRate, int maxFrames) {
    // Setup is thus never repeated on a component that this instance has left active.
    stop();
    ProcessSetup setup = {0, SampleSize::float32, maxFrames, sampleRate};
    insist(processor->setupProcessing(setup));
    insist(component->setActive(true));
    insist(processor->setProcessing(true));
    started_ = true;
}

void Instance::stop() {
    // Clears the flag as it reads it, so a second call, or one before any `start`, does nothing.
    if (!std::exchange(started_, false))
        return;
    insist(processor->setProcessing(false));
    insist(component->setActive(false));
}

void Instance::process(Block& block) {
    insist(processor->process(block.data));
}

State Instance::saveState() {
    MemoryStream stream;
    insist(component->getState(&stream));
    return stream.bytes;
}

bool Instance::loadState(State state) {
    MemoryStream stream(std::move(state));
    return component->setState(&stream) == Result::ok;
}

bool Instance::openEditor(void* parent) {
    closeEditor();
    view.reset(controller->createView("editor"));
    ViewRect size = {};
    // Stops at the first refusal. The frame is set before attaching, so the view can already ask
    // the host for a resize or the run loop while it attaches. The size itself is not used.
    return view && view->setFrame(&host) == Result::ok && view->getSize(&size) == Result::ok &&
           view->attached(parent, thisPlatform.viewType.data()) == Result::ok;
}

void Instance::closeEditor() {
    if (view)
        insist(view->removed());
    view.reset();
}

} // namespace vst3host
