// The events a binding can name: per event name, the classes that have it and how to set it.
// Each control library adds its classes' events here, one line each.
#pragma once

#include "app/EventBinding.h"
#include "app/HandlerTable.h"

class TComponent;

enum class TBindResult { Bound, MissingHandler };

// Sets `binding.event` of `component` to the named handler of `table`. Raises EComponentError
// when the component's class has no such event, or when the handler serves another signature.
TBindResult BindEvent(TComponent* component, const EventBinding& binding,
                      const HandlerTable& table);
