// The handle table behind HANDLE values: events and open ports are objects owned by the
// table, looked up per call, so a handle closed by one thread while another uses it stays
// valid until that call returns and fails cleanly afterwards.
#pragma once

#include "platform/comm/CommTypes.h"

#include <memory>

namespace comm {

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Called once when the handle is closed; pending operations must end here.
    virtual void HandleClosed() {}
};

HANDLE RegisterHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
// Sets the last error of a handle that is not open (EBADF).
void SetInvalidHandleError();

// Looks up a handle of one kind; sets the last error to EBADF and answers nullptr otherwise.
template <class T>
std::shared_ptr<T> LookupHandleAs(HANDLE handle) {
    auto object = std::dynamic_pointer_cast<T>(LookupHandle(handle));
    if (!object) {
        SetInvalidHandleError();
    }
    return object;
}

bool CloseHandle(HANDLE handle);

}  // namespace comm
