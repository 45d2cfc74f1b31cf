#include "platform/ui/MenuWindowHooks.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct MenuHook {
    HHOOK handle;
    HOOKPROC proc;
};

struct MenuHookChain {
    std::vector<MenuHook> hooks;  // newest first
    std::uintptr_t nextHandle = 1;
};

MenuHookChain& MenuHooks() {
    static MenuHookChain chain;
    return chain;
}

// One run of the chain: the hooks as they were when it began, and the one running now.
struct MenuHookRun {
    std::vector<MenuHook> hooks;
    std::ptrdiff_t current = -1;
};

// The runs under way, the innermost last (a hook may run a menu of its own).
std::vector<MenuHookRun>& MenuHookRuns() {
    static std::vector<MenuHookRun> runs;
    return runs;
}

bool StillInstalled(HHOOK Hook) {
    const auto& hooks = MenuHooks().hooks;
    return std::any_of(hooks.begin(), hooks.end(),
                       [Hook](const MenuHook& hook) { return hook.handle == Hook; });
}

}  // namespace

HHOOK SetWindowsHookEx(int IdHook, HOOKPROC Proc, void*, unsigned) {
    if (IdHook != WH_MSGFILTER || Proc == nullptr) {
        return nullptr;
    }
    MenuHookChain& chain = MenuHooks();
    const auto handle = reinterpret_cast<HHOOK>(chain.nextHandle++);
    chain.hooks.insert(chain.hooks.begin(), MenuHook{handle, Proc});
    return handle;
}

bool UnhookWindowsHookEx(HHOOK Hook) {
    return std::erase_if(MenuHooks().hooks,
                         [Hook](const MenuHook& hook) { return hook.handle == Hook; }) != 0;
}

// The chain knows which hook runs: the handle passed is accepted for the callers' sake.
LRESULT CallNextHookEx(HHOOK, int Code, WPARAM WParam, LPARAM LParam) {
    auto& runs = MenuHookRuns();
    if (runs.empty()) {
        return 0;
    }
    const std::size_t run = runs.size() - 1;
    // A hook taken out since the run began is passed over.
    for (;;) {
        const std::ptrdiff_t next = ++runs[run].current;
        if (next >= std::ptrdiff_t(runs[run].hooks.size())) {
            return 0;
        }
        const MenuHook hook = runs[run].hooks[std::size_t(next)];
        if (StillInstalled(hook.handle)) {
            return hook.proc(Code, WParam, LParam);
        }
    }
}

bool CallMsgFilter(MSG* Message, int Code) {
    if (Message == nullptr) {
        return false;
    }
    MenuHookRuns().push_back(MenuHookRun{MenuHooks().hooks, -1});
    const LRESULT answer = CallNextHookEx(nullptr, Code, 0, LPARAM(Message));
    MenuHookRuns().pop_back();
    return answer != 0;
}
