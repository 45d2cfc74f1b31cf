// The main form's own handlers: the command picker and SD presets, the computed labels and
// the 4-20 mA calculator, the phone-number rule and the octet keys. The entry registers them
// with the other libraries' handlers; the form binds the fields' events to them.
#pragma once

#include "app/HandlerTable.h"

class FormBuilder;

namespace handlers {

void RegisterMainWindowHandlers(HandlerTable& table);

// Binds the value-changed, change and key events of the fields these handlers serve, for
// every such field the form has and no page builder has bound yet.
void BindFieldEvents(FormBuilder& builder);

}  // namespace handlers
