/*
 * Maps the handle-based serial calls onto CommPort objects. CreateFileW resolves a device name,
 * opens the port and registers it, and the handle it returns is what the later calls use to find
 * that port again and forward their arguments to it. GetDefaultCommConfigW stands apart: it takes
 * a name and reads the device through a short-lived descriptor of its own. Failures come back as
 * false or INVALID_HANDLE_VALUE, with the reason in the last error.
 */
#include "platform/comm/CommApi.h"

#include "platform/comm/CommPort.h"
#include "platform/comm/DeviceNames.h"
#include "platform/comm/LineSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace comm {

namespace {

std::shared_ptr<CommPort> Port(HANDLE file) {
    return LookupHandleAs<CommPort>(file);
}

// Runs `call` on the port behind `file`, or fails with EBADF.
template <class Call>
bool WithPort(HANDLE file, Call&& call) {
    // Holding the shared pointer here keeps the port alive until the call returns, even if another
    // thread gives up the handle meanwhile.
    const auto port = Port(file);
    return port ? call(*port) : false;
}

}  // namespace

// Only the name counts: access, sharing, disposition and flags are accepted for the platform's
// signature and ignored.
HANDLE CreateFileW(const String& fileName, DWORD /*desiredAccess*/, DWORD /*shareMode*/,
                   const void* /*securityAttributes*/, DWORD /*creationDisposition*/,
                   DWORD /*flagsAndAttributes*/, HANDLE /*templateFile*/) {
    const String path = ResolveDeviceName(fileName);
    // Checked before opening, so a name that does not resolve to a device path is reported as
    // missing and never reaches CommPort::Open.
    if (!IsDevicePath(path)) {
        SetLastError(ENOENT);
        return INVALID_HANDLE_VALUE;
    }
    DWORD error = 0;
    auto port = CommPort::Open(path.toStdString(), error);
    if (!port) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    return RegisterHandle(std::move(port));
}

// The record is dereferenced here once the handle has resolved, so dcb must not be null; the same
// holds for SetCommState and SetCommTimeouts.
bool GetCommState(HANDLE file, DCB* dcb) {
    return WithPort(file, [&](CommPort& port) { return port.GetState(*dcb); });
}

bool SetCommState(HANDLE file, const DCB* dcb) {
    return WithPort(file, [&](CommPort& port) { return port.SetState(*dcb); });
}

bool SetupComm(HANDLE file, DWORD inQueue, DWORD outQueue) {
    return WithPort(file, [&](CommPort& port) { return port.Setup(inQueue, outQueue); });
}

bool SetCommTimeouts(HANDLE file, const COMMTIMEOUTS* timeouts) {
    return WithPort(file, [&](CommPort& port) { return port.SetTimeouts(*timeouts); });
}

bool SetCommMask(HANDLE file, DWORD eventMask) {
    return WithPort(file, [&](CommPort& port) { return port.SetMask(eventMask); });
}

bool WaitCommEvent(HANDLE file, DWORD* eventMask, OVERLAPPED* overlapped) {
    return WithPort(file, [&](CommPort& port) { return port.WaitEvent(eventMask, overlapped); });
}

// The buffer and the overlapped record are passed on as plain pointers, so the caller must keep
// both valid until the operation has completed or been cancelled.
bool ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, OVERLAPPED* overlapped) {
    return WithPort(file,
                    [&](CommPort& port) { return port.Read(buffer, count, read, overlapped); });
}

bool WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written,
               OVERLAPPED* overlapped) {
    return WithPort(file,
                    [&](CommPort& port) { return port.Write(buffer, count, written, overlapped); });
}

// Needs the handle the operation was started on, since the record is looked for in that handle's
// port. With wait set the call can block until the operation ends.
bool GetOverlappedResult(HANDLE file, OVERLAPPED* overlapped, DWORD* transferred, bool wait) {
    return WithPort(file,
                    [&](CommPort& port) { return port.Result(overlapped, transferred, wait); });
}

bool CancelIoEx(HANDLE file, OVERLAPPED* overlapped) {
    return WithPort(file, [&](CommPort& port) { return port.Cancel(overlapped); });
}

bool ClearCommError(HANDLE file, DWORD* errors, COMSTAT* status) {
    return WithPort(file, [&](CommPort& port) { return port.ClearError(errors, status); });
}

bool PurgeComm(HANDLE file, DWORD flags) {
    return WithPort(file, [&](CommPort& port) { return port.Purge(flags); });
}

bool EscapeCommFunction(HANDLE file, DWORD function) {
    return WithPort(file, [&](CommPort& port) { return port.Escape(function); });
}

bool GetCommModemStatus(HANDLE file, DWORD* modemStatus) {
    return WithPort(file, [&](CommPort& port) { return port.ModemStatus(modemStatus); });
}

bool GetCommProperties(HANDLE file, COMMPROP* properties) {
    return WithPort(file, [&](CommPort& port) { return port.Properties(properties); });
}

// The caller's record and size are written only on success; every failure path leaves both
// untouched.
bool GetDefaultCommConfigW(const String& name, COMMCONFIG* config, DWORD* size) {
    if (!config || !size || *size < sizeof(COMMCONFIG)) {
        SetLastError(EINVAL);
        return false;
    }
    // Only reads the settings: no exclusive lock, and the line stays as it is.
    const String path = ResolveDeviceName(name);
    if (!IsDevicePath(path)) {
        SetLastError(ENOENT);
        return false;
    }
    // O_NONBLOCK keeps the open from waiting for a carrier, O_NOCTTY keeps the device from
    // becoming the controlling terminal, and O_CLOEXEC keeps the descriptor out of child programs.
    const int fd = ::open(path.toStdString().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetLastError(DWORD(errno));
        return false;
    }
    COMMCONFIG result;
    // The error is kept in a local so the descriptor can be closed on both paths before it is
    // examined, and closing cannot overwrite it.
    const int error = ReadDcb(fd, result.dcb);
    ::close(fd);
    if (error) {
        SetLastError(DWORD(error));
        return false;
    }
    *config = result;
    *size = sizeof(COMMCONFIG);
    return true;
}

}  // namespace comm
