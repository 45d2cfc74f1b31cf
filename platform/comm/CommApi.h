// The serial functions of the platform's API over Linux terminal devices. Names, records and
// results follow the platform; errors are errno values (GetLastError, SysErrorMessage).
#pragma once

#include "platform/comm/CommTypes.h"
#include "platform/comm/Events.h"
#include "platform/comm/KernelObjects.h"
#include "platform/comm/LastError.h"
#include "platform/core/String.h"

namespace comm {

// Opens a serial device for overlapped use; `fileName` is resolved by ResolveDeviceName
// ("COM3", "\\.\COM3", "/dev/ttyUSB0"). A missing device gives last error 2 (ENOENT),
// a device open elsewhere EBUSY, a file that is no terminal ENOTTY.
HANDLE CreateFileW(const String& fileName, DWORD desiredAccess, DWORD shareMode,
                   const void* securityAttributes, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile);

bool GetCommState(HANDLE file, DCB* dcb);
bool SetCommState(HANDLE file, const DCB* dcb);
bool SetupComm(HANDLE file, DWORD inQueue, DWORD outQueue);
bool SetCommTimeouts(HANDLE file, const COMMTIMEOUTS* timeouts);
bool SetCommMask(HANDLE file, DWORD eventMask);
// Hang-up of the device ends a pending wait with failure (EIO), and so does every later
// wait; ClearCommError then reports CE_IOE until the handle is closed.
bool WaitCommEvent(HANDLE file, DWORD* eventMask, OVERLAPPED* overlapped);
bool ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, OVERLAPPED* overlapped);
bool WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written,
               OVERLAPPED* overlapped);
bool GetOverlappedResult(HANDLE file, OVERLAPPED* overlapped, DWORD* transferred, bool wait);
// Ends the pending operation of `overlapped` (all of them for nullptr) with
// ERROR_OPERATION_ABORTED; afterwards the port no longer touches the record.
bool CancelIoEx(HANDLE file, OVERLAPPED* overlapped);
bool ClearCommError(HANDLE file, DWORD* errors, COMSTAT* status);
bool PurgeComm(HANDLE file, DWORD flags);
bool EscapeCommFunction(HANDLE file, DWORD function);
bool GetCommModemStatus(HANDLE file, DWORD* modemStatus);
bool GetCommProperties(HANDLE file, COMMPROP* properties);
// The device's present line settings (Linux keeps no separate default configuration).
bool GetDefaultCommConfigW(const String& name, COMMCONFIG* config, DWORD* size);

}  // namespace comm
