// The device link's one registration function: binds the main form's handlers that comms/
// serves into the form's handler table. The program's entry calls it before the form is built.
#pragma once

#include "app/HandlerTable.h"

void RegisterCommsHandlers(HandlerTable& Table);
