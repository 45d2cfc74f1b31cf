// The calling thread's last error of the comm functions, and the system's text for a code.
#pragma once

#include "platform/comm/CommTypes.h"
#include "platform/core/String.h"

namespace comm {

DWORD GetLastError();
void SetLastError(DWORD code);
// The system's text for an error code (strerror for errno values).
String SysErrorMessage(DWORD code);

}  // namespace comm
