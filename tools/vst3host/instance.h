#pragma once

#include "tools/vst3host/block_lists.h"
#include "tools/vst3host/host.h"
#include "tools/vst3host/memory_stream.h"

namespace vst3host {

/// The signature of a module's `GetPluginFactory`.
using GetFactory = IPluginFactory*();

/// An initialised instance of a module's first class, with a host of its own. A plug-in that refuses one of
/// the steps which every host needs ends the program.
class Instance : vanta::Pinned {
public:
    explicit Instance(GetFactory* getFactory, std::u16string hostName = u"Test Host");
    ~Instance();

    Host host;
    Ref<IComponent> component;
    Ref<IAudioProcessor> processor;
    Ref<IEditController> controller;
    Ref<IPlugView> view; ///< From `openEditor` to `closeEditor`.

    /// Sets up, activates and starts processing; stops first if it has to.
    void start(double sampleRate, int maxFrames);
    void stop();
    void process(Block& block);
    void process(Block&& block) { process(block); }
    /// A block without frames or buses.
    void flush(const std::vector<Lane>& lanes) { process(Block({}, {}, 0, lanes)); }

    State saveState();
    bool loadState(State state);

    /// `parent` is a window of this system.
    bool openEditor(void* parent);
    void closeEditor();

private:
    bool started_ = false;
};

} // namespace vst3host
