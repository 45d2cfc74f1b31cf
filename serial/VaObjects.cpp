/*
 * Wraps platform event handles: the constructor creates the event, WaitFor translates the wait
 * codes, and the base destructor closes the handle.
 */
#include "serial/VaObjects.h"

#include "platform/comm/Events.h"
#include "platform/comm/KernelObjects.h"
#include "platform/comm/LastError.h"

TVaHandleObject::~TVaHandleObject() {
    comm::CloseHandle(handle_);
}

// The converted name is a temporary that lives until CreateEventW has returned, so the pointer
// into it is valid for that call.
TVaEvent::TVaEvent(const void* EventAttributes, bool ManualReset, bool InitialState,
                   const AnsiString& Name)
    : TVaHandleObject(comm::CreateEventW(
          EventAttributes, ManualReset, InitialState,
          Name.empty()
              ? nullptr
              : reinterpret_cast<const char16_t*>(String::fromLatin1(Name.c_str()).utf16()))) {}

TVaEventWaitResult TVaEvent::WaitFor(comm::DWORD Timeout) {
    switch (comm::WaitForSingleObject(Handle(), Timeout)) {
        case comm::WAIT_OBJECT_0:
            return wrSignaled;
        case comm::WAIT_TIMEOUT:
            return wrTimeout;
        case comm::WAIT_ABANDONED:
            return wrAbandoned;
        default:
            // Read at once, before another platform call can replace the error code.
            SetError(int(comm::GetLastError()));
            return wrError;
    }
}

void TVaEvent::SetEvent() {
    comm::SetEvent(Handle());
}

void TVaEvent::ResetEvent() {
    comm::ResetEvent(Handle());
}
