#include "platform/ui/MessageFilter.h"

#include "platform/ui/ApplicationActivation.h"

#include <algorithm>
#include <vector>

namespace MessageFilter {
namespace {

struct ChainEntry {
    TFilterId id;
    TFilterProc proc;
};

struct Chain {
    std::vector<ChainEntry> filters;  // newest first
    TFilterId nextId = 1;
};

Chain& Filters() {
    static Chain chain;
    return chain;
}

class ApplicationWindow final : public TMessageTarget {
public:
    void WndProc(TMessage&) override {}
};

// Posts CM_ACTIVATE / CM_DEACTIVATE as the program gains or loses activation, once the
// first filter is there to see them.
void WatchActivation() {
    static bool watching = false;
    if (!watching) {
        watching = WatchApplicationActivation([](bool Active) {
            PostMessage(ApplicationTarget(), Active ? CM_ACTIVATE : CM_DEACTIVATE);
        });
    }
}

}  // namespace

TFilterId Add(TFilterProc Filter) {
    Chain& chain = Filters();
    const TFilterId id = chain.nextId++;
    chain.filters.insert(chain.filters.begin(), ChainEntry{id, std::move(Filter)});
    WatchActivation();
    return id;
}

void Remove(TFilterId Id) {
    std::erase_if(Filters().filters, [Id](const ChainEntry& filter) { return filter.id == Id; });
}

bool Run(TMessageTarget*& Target, TMessage& Message) {
    // A copy: a filter may add or remove filters while it runs; one removed meanwhile is
    // not called.
    const std::vector<ChainEntry> filters = Filters().filters;
    const auto stillThere = [](TFilterId id) {
        const auto& current = Filters().filters;
        return std::any_of(current.begin(), current.end(),
                           [id](const ChainEntry& filter) { return filter.id == id; });
    };
    for (const ChainEntry& filter : filters) {
        if (!stillThere(filter.id)) {
            continue;
        }
        if (!filter.proc(Target, Message) || Target == nullptr) {
            return false;
        }
    }
    return true;
}

TMessageTarget* ApplicationTarget() {
    // Lives as long as the process: messages may be posted to it until the very end.
    static ApplicationWindow* const window = new ApplicationWindow;
    return window;
}

}  // namespace MessageFilter
