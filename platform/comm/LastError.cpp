/*
 * Holds an error code for each thread and turns codes into text, with fixed wording for the
 * overlapped I/O codes and the C library's for the rest.
 */
#include "platform/comm/LastError.h"

#include <cstring>

namespace comm {

namespace {
// Per thread, so a failure in one thread does not overwrite the code another is about to read;
// successful calls need not clear it.
thread_local DWORD lastError = 0;
}

DWORD GetLastError() {
    return lastError;
}

void SetLastError(DWORD code) {
    lastError = code;
}

String SysErrorMessage(DWORD code) {
    switch (code) {
        case ERROR_OPERATION_ABORTED:
            return QStringLiteral(
                "The I/O operation has been aborted because of either a thread exit or an "
                "application request.");
        case ERROR_IO_INCOMPLETE:
            return QStringLiteral("Overlapped I/O event is not in a signaled state.");
        case ERROR_IO_PENDING:
            return QStringLiteral("Overlapped I/O operation is in progress.");
        default:
            break;
    }
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be in buffer.
    const char* const text = ::strerror_r(int(code), buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

}  // namespace comm
