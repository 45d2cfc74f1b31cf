// The ribbon's watch on its parent form: a wheel turn over the expanded ribbon switches tabs,
// and a press on the form, a move, a size, a minimize or maximize, the form hiding or losing the
// activation (to another program, or to a window of the program not opened from it) ends the
// key tips. Each watched form gets one link of its
// procedure chain, shared by the ribbons on it, for as long as its window lives: a ribbon that
// goes only leaves the link's list, so the form never calls a freed ribbon, and links installed
// above or below stay as they are.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowHandles.h"
#include "platform/ui/WindowProcedures.h"

#include <algorithm>
#include <vector>

namespace AdvToolBar {

namespace {

struct TPagerFormLink {
    TWinControl* form;
    // In the order they began to watch: a later one sees a message first.
    std::vector<TAdvToolBarPager*> pagers;
    LONG_PTR previous;
};

std::vector<TPagerFormLink>& PagerFormLinks() {
    static std::vector<TPagerFormLink> links;
    return links;
}

TPagerFormLink* FindPagerFormLink(const TWinControl* Form) {
    auto& links = PagerFormLinks();
    const auto found = std::ranges::find(links, Form, &TPagerFormLink::form);
    return found != links.end() ? &*found : nullptr;
}

// The pager at Index of the form's watchers, looked up afresh: a handler may have ended a
// watch.
TAdvToolBarPager* PagerFormWatcher(const TWinControl* Form, std::size_t Index) {
    const TPagerFormLink* const link = FindPagerFormLink(Form);
    return link != nullptr && Index < link->pagers.size() ? link->pagers[Index] : nullptr;
}

LRESULT PagerFormWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* const form = WindowHandles::ControlOf(Window);
    const TPagerFormLink* const link = FindPagerFormLink(form);
    if (link == nullptr) {
        return DefWindowProc(Window, Msg, WParam, LParam);
    }
    const auto previous = reinterpret_cast<WNDPROC>(link->previous);
    TMessage message{Msg, WParam, LParam, 0};
    for (std::size_t i = link->pagers.size(); i > 0; --i) {
        TAdvToolBarPager* const pager = PagerFormWatcher(form, i - 1);
        if (pager != nullptr && pager->FormMessageBefore(message)) {
            return message.Result;
        }
    }
    message.Result = CallWindowProc(previous, Window, Msg, WParam, LParam);
    if (Msg == WM_DESTROY && form->HasState(csDestroying)) {
        // The form goes for good, and its chain with it.
        std::erase_if(PagerFormLinks(),
                      [form](const TPagerFormLink& Link) { return Link.form == form; });
        return message.Result;
    }
    for (std::size_t i = 0; TAdvToolBarPager* const pager = PagerFormWatcher(form, i); ++i) {
        pager->FormMessageAfter(message);
    }
    return message.Result;
}

void WatchForm(TWinControl* Form, TAdvToolBarPager* Pager) {
    if (TPagerFormLink* const link = FindPagerFormLink(Form)) {
        link->pagers.push_back(Pager);
        return;
    }
    const LONG_PTR previous = SetWindowLongPtr(Form->Handle(), GWLP_WNDPROC,
                                               reinterpret_cast<LONG_PTR>(&PagerFormWndProc));
    PagerFormLinks().push_back({Form, {Pager}, previous});
}

// The link stays in the form's chain: put back, the procedure it replaced could not be
// installed again while a link above it keeps it as the one it passes on to.
void StopWatching(const TAdvToolBarPager* Pager) {
    for (TPagerFormLink& link : PagerFormLinks()) {
        std::erase(link.pagers, Pager);
    }
}

TForm* NearestParentForm(const TControl* Control) {
    for (TWinControl* parent = Control->Parent(); parent != nullptr; parent = parent->Parent()) {
        if (auto* const form = dynamic_cast<TForm*>(parent)) {
            return form;
        }
    }
    return nullptr;
}

bool EndsKeyTips(const TMessage& Message) {
    switch (Message.Msg) {
        case WM_SIZE:
        case WM_LBUTTONDOWN:
        case WM_MOVING:
            return true;
        case WM_SYSCOMMAND:
            return Message.WParam == SC_MAXIMIZE || Message.WParam == SC_MINIMIZE;
        // The form hides (closed, minimised) or another program takes the activation: the
        // tips are windows of their own and would stay on the screen.
        case WM_SHOWWINDOW:
        case WM_ACTIVATEAPP:
            return Message.WParam == 0;
        default:
            return false;
    }
}

// The form hands the activation to another of the program's windows, not one opened from it
// (icewm's Alt+Tab goes to the window focused before): the tips would stay over a form the user
// has left. A drop-down a key tip opened keeps them.
bool ActivationLeavesForm(const TMessage& Message, const TControl* Ribbon) {
    if (Message.Msg != WM_ACTIVATE || (Message.WParam & 0xFFFF) != WA_INACTIVE ||
        Message.LParam == 0) {
        return false;
    }
    const TForm* const form = NearestParentForm(Ribbon);
    if (form == nullptr) {
        return false;
    }
    const auto* const next =
        dynamic_cast<const TCustomForm*>(WindowHandles::ControlOf(HWND(Message.LParam)));
    return next == nullptr || !next->OpenedFrom(*form);
}

}  // namespace

bool TAdvToolBarPager::SubclassParentForm() {
    TForm* const form = NearestParentForm(this);
    if (form == nullptr) {
        return false;
    }
    const String twin = Name() + QStringLiteral("1");
    bool result = false;
    for (int i = 0; i < form->ComponentCount() && !result; ++i) {
        result = form->Components(i)->Name() == twin;
    }
    if (!subclassed_ && !HasState(csDesigning)) {
        subclassed_ = true;
        WatchForm(form, this);
    }
    return result;
}

void TAdvToolBarPager::UnsubclassParentForm() {
    if (subclassed_) {
        subclassed_ = false;
        StopWatching(this);
    }
}

bool TAdvToolBarPager::FormMessageBefore(TMessage& Message) {
    if (Message.Msg != CM_MOUSEWHEEL || !enableWheel_ || !expanded_) {
        return false;
    }
    const TPoint screen(std::int16_t(Message.LParam & 0xFFFF),
                        std::int16_t((Message.LParam >> 16) & 0xFFFF));
    const TPoint at = ScreenToClient(screen);
    if (!PtInRect(ClientRect(), at) || (nonActiveMouseWheelOnFocus_ && Focused()) ||
        ContainsFocus(this)) {
        return false;
    }
    // Turned away from the user: the tab before.
    if (WheelDeltaOf(Message.WParam) > 0) {
        PrevActivePage();
    } else {
        NextActivePage();
    }
    Message.Result = 1;
    return true;
}

void TAdvToolBarPager::FormMessageAfter(const TMessage& Message) {
    if (EndsKeyTips(Message) || ActivationLeavesForm(Message, this)) {
        HideTabShortCutHints(true);
    }
    if (Message.Msg == WM_WINDOWPOSCHANGING || Message.Msg == WM_SIZE) {
        NotifyParentFormChanged();
    }
}

}  // namespace AdvToolBar
