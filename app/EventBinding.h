// One event binding of the main form, as data: the component (by name; the form by its own
// name), the event, and the name of the handler in the handler table.
#pragma once

#include "platform/core/String.h"

#include <vector>

struct EventBinding {
    String component;
    String event;
    String handler;
    bool operator==(const EventBinding&) const = default;
};

using EventBindings = std::vector<EventBinding>;
