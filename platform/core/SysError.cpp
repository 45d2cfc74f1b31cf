#include "platform/core/SysError.h"

#include <string.h>

String SysErrorMessage(int ErrorCode) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be the buffer.
    return String::fromLocal8Bit(strerror_r(ErrorCode, buffer, sizeof buffer));
}
