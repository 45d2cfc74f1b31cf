// The fields that the device's page answers share, read from the received bytes without
// reading past them: the page address (group and offset, two hexadecimal digits each).
#pragma once

#include "platform/core/String.h"

#include <cstddef>

// Count Latin-1 characters of Bytes from the 0-based From; the caller checks the length.
String AnswerText(const AnsiString& Bytes, std::size_t From, std::size_t Count);
// Group x 256 + offset, the group's digits at the 0-based From and the offset's after them.
// Raises EConvertError "No Hex-Number" on a wrong digit and on a line too short for the four.
int AnswerPageAddress(const AnsiString& Line, std::size_t From);
