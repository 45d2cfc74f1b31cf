// The operating system's text for an error code (errno).
#pragma once

#include "platform/core/String.h"

String SysErrorMessage(int ErrorCode);
