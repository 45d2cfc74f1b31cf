/*
 * Maps handle numbers to shared objects in one process-wide table under a mutex. Lookups hand out
 * a shared pointer, so an object outlives its table entry for as long as a call still uses it.
 */
#include "platform/comm/KernelObjects.h"

#include "platform/comm/LastError.h"

#include <cerrno>
#include <map>
#include <mutex>

namespace comm {

namespace {

struct HandleTable {
    std::mutex mutex;
    std::map<HANDLE, std::shared_ptr<KernelObject>> objects;
    HANDLE next = 0x100;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

HANDLE RegisterHandle(std::shared_ptr<KernelObject> object) {
    auto& table = Table();
    const std::lock_guard lock(table.mutex);
    const HANDLE handle = table.next;
    // Numbers run 0x100, 0x104, 0x108; closing does not give one back, so a stale handle does not
    // find the next object registered.
    table.next += 4;
    table.objects.emplace(handle, std::move(object));
    return handle;
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle) {
    auto& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.objects.find(handle);
    return found == table.objects.end() ? nullptr : found->second;
}

void SetInvalidHandleError() {
    SetLastError(EBADF);
}

bool CloseHandle(HANDLE handle) {
    std::shared_ptr<KernelObject> object;
    {
        auto& table = Table();
        const std::lock_guard lock(table.mutex);
        const auto found = table.objects.find(handle);
        if (found == table.objects.end()) {
            SetInvalidHandleError();
            return false;
        }
        // Moved out so that HandleClosed, and the destructor if this is the last reference, run
        // after the table's lock is released and may use the table themselves.
        object = std::move(found->second);
        table.objects.erase(found);
    }
    object->HandleClosed();
    return true;
}

}  // namespace comm
