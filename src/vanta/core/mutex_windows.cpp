/*
 * Implements the lock with a critical section, which its owner may enter again, and the condition
 * variable with the system's own. The native objects come from mallocNew as raw pointers, so each
 * must end in DestroyFree.
 */
#include "vanta/core/fatal.h"
#include "vanta/core/memory.h"
#include "vanta/core/mutex.h"

#include <windows.h>

namespace vanta {
namespace {

// On several processors, a thread tries this often for a held section before it sleeps.
constexpr DWORD spinCount = 40;

} // namespace

struct UncheckedMutex::Native {
    CRITICAL_SECTION section;
};

UncheckedMutex::Native* UncheckedMutex::createNative() {
    Native* native = mallocNew<Native>().release();
    require(InitializeCriticalSectionAndSpinCount(&native->section, spinCount), "cannot create a lock");
    return native;
}

void UncheckedMutex::destroyNative(Native* native) {
    DeleteCriticalSection(&native->section);
    // The section must be deleted first, while its memory still exists.
    DestroyFree{}(native);
}

void UncheckedMutex::lock() {
    EnterCriticalSection(&native().section);
}

bool UncheckedMutex::tryLock() {
    return TryEnterCriticalSection(&native().section);
}

void UncheckedMutex::unlock() {
    LeaveCriticalSection(&native().section);
}

struct ConditionVariable::Native {
    CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

ConditionVariable::ConditionVariable() : native_(mallocNew<Native>().release()) {}

// Windows has no call to delete a condition variable, so freeing its memory is enough.
ConditionVariable::~ConditionVariable() {
    DestroyFree{}(native_);
}

void ConditionVariable::wait(UncheckedMutex& mutex) {
    // INFINITE rules out a timeout, so a zero result is a real failure.
    require(SleepConditionVariableCS(&native_->condition, &mutex.native().section, INFINITE), "cannot wait");
}

void ConditionVariable::signal() {
    WakeConditionVariable(&native_->condition);
}

void ConditionVariable::broadcast() {
    WakeAllConditionVariable(&native_->condition);
}

} // namespace vanta
