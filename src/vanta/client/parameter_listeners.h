#pragma once

#include "vanta/core/mutex.h"
#include "vanta/core/vec.h"

#include <array>
#include <atomic>

namespace vanta {

class Parameter;

/// Called on the thread that caused the event, which may be the audio thread, and on several threads at once.
/// A listener only marks itself for redrawing or hands work to its own thread; in particular it does not add
/// or remove listeners.
class IParameterListener {
public:
    virtual void onParameterChanged(Parameter& sender) = 0;
    virtual void onBeginParameterEdit(Parameter& /*sender*/) {}
    virtual void onEndParameterEdit(Parameter& /*sender*/) {}
    virtual void onBeginParameterHover(Parameter& /*sender*/) {}
    virtual void onEndParameterHover(Parameter& /*sender*/) {}

protected:
    ~IParameterListener() = default;
};

/// A list of listeners that can be walked without a lock or a heap call while another thread changes it.
///
/// There are two copies. A change is made to the idle one, which is then published; the changing thread waits
/// until the last walker has left the other. So only `add` and `remove` ever wait.
class ParameterListeners {
public:
    using Event = void (IParameterListener::*)(Parameter&);

    void add(IParameterListener* listener);
    /// The last listener takes the removed one's place. Once this returns, no call of `listener` is running.
    void remove(IParameterListener* listener);
    void notify(Event event, Parameter& sender);

private:
    using List = Vec<IParameterListener*>;

    struct Copy {
        List list;
        std::atomic<int> walkers = 0;
    };

    template <class Change>
    void publish(Change change);
    Copy& enterPublishedCopy();

    std::array<Copy, 2> copies_;
    std::atomic<unsigned> published_ = 0;
    UncheckedMutex changeLock_;
};

} // namespace vanta
