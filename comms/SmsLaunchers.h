// The SMS launchers: one click handler per code, named after its first component with
// "Click" (a partner button on a second page runs its partner's handler, as the form binds
// it). The items of NamePopup also note the click in DatacallMemo.
#pragma once

#include "app/HandlerTable.h"
#include "platform/core/String.h"

#include <vector>

struct SmsLauncher {
    String handler;    // e.g. "Button2Click", "SMSNames141Click"
    int code = 0;      // of SMSCodeTable
    String clickLine;  // added to DatacallMemo after the launcher step; empty: none
};

// The 134 launchers, page launchers in page order (program, then request), then GPRS.
const std::vector<SmsLauncher>& SmsLaunchers();

void RegisterSmsLaunchers(HandlerTable& Table);
