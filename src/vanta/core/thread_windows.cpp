/*
 * Implements threads, sleeping and the processor count with the Windows API and the C runtime's
 * `_beginthreadex`, keeping the thread's body on the heap until `join`.
 */
#include "vanta/core/fatal.h"
#include "vanta/core/thread.h"

#include <algorithm>
#include <bit>

#include <process.h>
#include <windows.h>

namespace vanta {
namespace {

unsigned __stdcall windowsThreadEntryPoint(void* body) {
    (*static_cast<Thread::Body*>(body))();
    return 0;
}

} // namespace

Thread::Thread(Body body, std::size_t stackSize)
    : body_(mallocNew<Body>(std::move(body))),
      handle_(std::bit_cast<void*>(_beginthreadex(nullptr, unsigned(stackSize), windowsThreadEntryPoint,
                                                  body_.get(), CREATE_SUSPENDED, nullptr))) {
    // The thread is created suspended, so the body cannot run before both members are set. A null
    // handle fails the check before `ResumeThread` is tried.
    require(handle_ && ResumeThread(handle_) != DWORD(-1), "cannot start a thread");
}

void Thread::join() {
    if (!body_)
        return;
    // The handle stays open after the thread ends, so it is closed here, after the wait.
    require(WaitForSingleObject(handle_, INFINITE) == WAIT_OBJECT_0 && CloseHandle(handle_),
            "cannot join a thread");
    body_.reset();
}

std::uintptr_t currentThreadId() {
    return GetCurrentThreadId();
}

void yieldThread() {
    SwitchToThread();
}

void sleepMilliseconds(int milliseconds) {
    Sleep(DWORD(milliseconds));
}

int processorCount() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return std::max(1, int(system.dwNumberOfProcessors));
}

} // namespace vanta
