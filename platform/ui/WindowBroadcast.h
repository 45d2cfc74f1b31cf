// Sends a message to the program's windows, as the platform tells its top-level windows of a
// system change: to every form, and with Descendants to every windowed control on them. A
// handler may free forms or controls meanwhile; those are skipped, as are windows being
// destroyed.
#pragma once

#include "platform/ui/Messages.h"

void SendToWindows(UINT Msg, WPARAM WParam, bool Descendants);
