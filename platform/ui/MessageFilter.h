// The application's get-message filter: callbacks that see each message the program takes
// from its queue (posted messages, and the key and mouse input its windows receive) before it
// is dispatched. A filter may send the message to another target, change it, or stop it.
// The program's activation comes through here too: CM_ACTIVATE and CM_DEACTIVATE are posted
// to the application target when the program gains or loses activation.
#pragma once

#include "platform/ui/Messages.h"

#include <cstdint>
#include <functional>

namespace MessageFilter {

// Called with the message and its target, which it may change; false (or no target left)
// stops the message.
using TFilterProc = std::function<bool(TMessageTarget*& Target, TMessage& Message)>;
using TFilterId = std::uint64_t;

// GUI thread. Adds a filter in front of the chain (the newest runs first); 0 is never an id.
TFilterId Add(TFilterProc Filter);
// Takes the filter out; an id already removed (or 0) is ignored.
void Remove(TFilterId Id);

// Runs the chain for a message about to be dispatched to Target. False when a filter stopped
// it; otherwise Target and Message are what the filters left.
bool Run(TMessageTarget*& Target, TMessage& Message);

// The target of the program-wide messages (CM_ACTIVATE, CM_DEACTIVATE); it ignores them.
TMessageTarget* ApplicationTarget();

// A filter for one scope.
class TScopedFilter {
public:
    explicit TScopedFilter(TFilterProc Filter) : id_(Add(std::move(Filter))) {}
    ~TScopedFilter() { Remove(id_); }
    TScopedFilter(const TScopedFilter&) = delete;
    TScopedFilter& operator=(const TScopedFilter&) = delete;

private:
    TFilterId id_;
};

}  // namespace MessageFilter
