/*
 * Borrows the host's run loop to tick a listener. `start` offers a handler to each host object
 * that has such a loop and keeps the first registration that succeeds. The timer and the loop can
 * both hold the handler, so it is a counted object of its own, with a link to the listener that
 * can be cut.
 */
#include "vanta/vst3/main_thread_timer.h"

namespace vanta::vst3 {
namespace {

/// What the host's run loop calls. The loop may keep it after the timer is gone, and then it does nothing.
class TimerHandler final : public Counted<TimerHandler, ITimerHandler> {
public:
    explicit TimerHandler(MainThreadTimer::Listener& listener) : listener_(&listener) {}

    Result queryInterface(const UID& wanted, void** out) override {
        return answerQuery(wanted, out, {as<ITimerHandler>(), as<FUnknown>()});
    }
    void onTimer() override {
        // Reads the pointer once, so that the one tested is also the one called.
        if (MainThreadTimer::Listener* listener = listener_)
            listener->onMainThreadTick();
    }
    void disconnect() { listener_ = nullptr; }

private:
    std::atomic<MainThreadTimer::Listener*> listener_;
};

class RunLoopTimer final : public MainThreadTimer {
public:
    RunLoopTimer(Ref<IRunLoop> loop, Ref<TimerHandler> handler)
        : loop_(std::move(loop)), handler_(std::move(handler)) {}

    ~RunLoopTimer() override {
        loop_->unregisterTimer(handler_.get());
        // Unregistering doesn't oblige the loop to drop its reference at once, so the link to the
        // listener is cut as well.
        handler_->disconnect();
    }

private:
    Ref<IRunLoop> loop_;
    Ref<TimerHandler> handler_;
};

} // namespace

Owned<MainThreadTimer> MainThreadTimer::start(std::span<FUnknown* const> hostObjects, Listener& listener) {
    for (FUnknown* object : hostObjects) {
        Ref<IRunLoop> loop = query<IRunLoop>(object);
        if (!loop)
            continue;
        Ref<TimerHandler> handler = makeCounted<TimerHandler>(listener);
        if (loop->registerTimer(handler.get(), intervalMilliseconds) != Result::ok) {
            // A loop that refused the timer might still have kept the handler, which must not
            // reach the listener once the next object is tried.
            handler->disconnect();
            continue;
        }
        return mallocNew<RunLoopTimer>(std::move(loop), std::move(handler));
    }
    return nullptr;
}

} // namespace vanta::vst3
