// The private folder of the single-instance files: $XDG_RUNTIME_DIR/qv61 when that variable
// names an absolute folder, else qv61-<user id> in the temporary directory. It is made with
// mode 0700; a folder found as a link, with another owner or open to other users is refused,
// since another user could then take over the lock or the socket. Failures raise EOSError.
#pragma once

#include "platform/core/String.h"

String InstanceFolder();
