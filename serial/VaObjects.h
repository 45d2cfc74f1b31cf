// Thin owners of the platform's event objects and a re-entrant critical section, used by the
// port, its threads and its overlapped operations.
#pragma once

#include "platform/comm/CommTypes.h"
#include "platform/core/Classes.h"
#include "platform/core/String.h"

#include <mutex>

enum TVaEventWaitResult { wrSignaled, wrTimeout, wrAbandoned, wrError };

class TVaHandleObject : public TObject {
public:
    ~TVaHandleObject() override;
    TVaHandleObject(const TVaHandleObject&) = delete;
    TVaHandleObject& operator=(const TVaHandleObject&) = delete;

    comm::HANDLE Handle() const { return handle_; }
    // The platform error of the last failed wait.
    int Error() const { return error_; }

protected:
    explicit TVaHandleObject(comm::HANDLE handle) : handle_(handle) {}
    void SetError(int error) { error_ = error; }

private:
    const comm::HANDLE handle_;
    int error_ = 0;
};

class TVaEvent : public TVaHandleObject {
public:
    // An empty name gives an unnamed event; events are private to the process.
    TVaEvent(const void* EventAttributes, bool ManualReset, bool InitialState,
             const AnsiString& Name);

    // Timeout in milliseconds on the program's clock; comm::INFINITE waits without limit.
    TVaEventWaitResult WaitFor(comm::DWORD Timeout);
    void SetEvent();
    void ResetEvent();
};

// A manual-reset, unsignalled, unnamed event.
class TVaWaitEvent : public TVaEvent {
public:
    TVaWaitEvent() : TVaEvent(nullptr, true, false, AnsiString()) {}
};

// Re-entrant for the thread that holds it. lock/try_lock/unlock let the standard lock
// holders hold it.
class TVaCriticalSection : public TObject {
public:
    void Acquire() { mutex_.lock(); }
    void Enter() { Acquire(); }
    void Release() { mutex_.unlock(); }
    void Leave() { Release(); }
    void lock() { Acquire(); }
    void unlock() { Release(); }
    bool try_lock() { return mutex_.try_lock(); }

private:
    std::recursive_mutex mutex_;
};
