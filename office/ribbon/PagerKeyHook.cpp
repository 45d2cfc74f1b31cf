// Ctrl+F1 for the whole program: one get-message filter, installed by the first pager that
// loads, passes each new key press to that pager, whichever control has the focus.
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

namespace {

// One filter and one pager for the whole process; touched on the GUI thread only.
struct RibbonKeyHookState {
    MessageFilter::TFilterId filter = 0;
    TAdvToolBarPager* pager = nullptr;
    // The key last seen going down, so a held key's auto-repeat reaches the pager once.
    WPARAM lastKey = WPARAM(-1);
};

RibbonKeyHookState& RibbonKeyHook() {
    static RibbonKeyHookState state;
    return state;
}

// Every message goes on, whatever the pager did with it.
bool RibbonKeyHookProc(TMessageTarget*&, TMessage& Message) {
    RibbonKeyHookState& hook = RibbonKeyHook();
    if (Message.Msg == WM_KEYDOWN) {
        const bool newKey = Message.WParam != hook.lastKey;
        hook.lastKey = Message.WParam;
        if (hook.pager != nullptr && newKey) {
            hook.pager->ToggleOnCtrlF1(std::uint16_t(Message.WParam & 0xFFFF));
        }
    } else if (Message.Msg == WM_KEYUP) {
        hook.lastKey = WPARAM(-1);
    }
    return true;
}

}  // namespace

void TAdvToolBarPager::InstallRibbonKeyHook() {
    RibbonKeyHookState& hook = RibbonKeyHook();
    if (hook.filter != 0) {
        return;  // the first pager keeps it
    }
    hook.pager = this;
    hook.lastKey = WPARAM(-1);
    hook.filter = MessageFilter::Add(RibbonKeyHookProc);
}

void TAdvToolBarPager::RemoveRibbonKeyHook() {
    RibbonKeyHookState& hook = RibbonKeyHook();
    if (hook.pager != this) {
        return;
    }
    MessageFilter::Remove(hook.filter);
    hook.filter = 0;
    hook.pager = nullptr;
}

TAdvToolBarPager* TAdvToolBarPager::RibbonKeyHookPager() {
    return RibbonKeyHook().pager;
}

}  // namespace AdvToolBar
