// The event handlers the main form's bindings can name, keyed by name and typed by the event
// signature they serve. app/ registers its own; device/ and comms/ each register theirs
// through one registration function that the entry calls before the form is built.
#pragma once

#include "app/TypeNames.h"
#include "platform/core/Exception.h"
#include "platform/core/String.h"

#include <QtCore/QHash>

#include <any>
#include <vector>

class HandlerTable {
public:
    // Adds a handler; Event is the event's std::function type. Raises EComponentError when
    // the name is taken (two libraries claiming one handler is a build fault).
    template <class Event>
    void Add(const String& name, Event body) {
        if (entries_.contains(name)) {
            throw EComponentError(QStringLiteral("Handler %1 is registered twice").arg(name));
        }
        entries_.insert(name, std::any(std::move(body)));
    }

    // The handler of that name for an event of type Event; nullptr when none is registered.
    // Raises EComponentError when the name holds a handler of another signature.
    template <class Event>
    const Event* Find(const String& name) const {
        const auto found = entries_.constFind(name);
        if (found == entries_.cend()) {
            return nullptr;
        }
        if (found->type() != typeid(Event)) {
            throw EComponentError(QStringLiteral("Handler %1 is a %2, not a %3")
                                      .arg(name, TypeName(found->type()), TypeName(typeid(Event))));
        }
        return std::any_cast<Event>(&*found);
    }

    int Count() const { return int(entries_.size()); }

private:
    QHash<String, std::any> entries_;  // each a std::function of its event's signature
};

// One library's registration function.
using HandlerRegistration = void (*)(HandlerTable& Table);
