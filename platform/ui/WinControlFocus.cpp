// TWinControl: tab order, focus, and the way keys travel (form preview, the control, then
// the dialog keys and accelerator characters of the form).
#include "platform/ui/WinControl.h"

#include "platform/core/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/KeyboardMenu.h"

#include <algorithm>

namespace {

// Keeps the tab order of windowed children, finds the next control to focus and routes key
// messages. Tab positions are indexes into the parent's tabList_, while focus changes are handed
// to the parent form. A pressed key or character goes to a previewing form first, then to the
// control's own handler, and, if neither consumes it, to the keyboard menu or the form's dialog
// handling. Handlers consume a key by setting it to zero; a changed key is written back to the
// message, so later steps act on the new value.
constexpr LPARAM kAltDownKeyData = LPARAM(1) << 29;

// The shift state of a key message: the keyboard's, with Alt from the message itself.
TShiftState KeyShiftState(const TMessage& Message) {
    TShiftState shift = CurrentShiftState() & ~ssAlt;
    if ((Message.LParam & kAltDownKeyData) != 0 || Message.Msg == WM_SYSKEYDOWN ||
        Message.Msg == WM_SYSKEYUP) {
        shift |= ssAlt;
    }
    return shift;
}

// The dialog-code bit a control must answer to keep a special key for itself.
LRESULT DialogCodeFor(std::uint16_t Key) {
    switch (Key) {
        case VK_TAB:
            return DLGC_WANTTAB;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return DLGC_WANTARROWS;
        case VK_RETURN:
        case VK_EXECUTE:
        case VK_ESCAPE:
        case VK_CANCEL:
            return DLGC_WANTALLKEYS;
        default:
            // Zero marks an ordinary key, which HandleKeyDown does not offer to the form as a
            // dialog key.
            return 0;
    }
}

// The form that previews this control's keys, if any.
TWinControl* PreviewForm(TWinControl* Control) {
    TCustomForm* const form = GetParentForm(Control);
    // The form must not preview its own keys: DoKeyDown, DoKeyPress and DoKeyUp call themselves on
    // the form returned here, and would never end if that were the same control.
    if (form == nullptr || static_cast<TWinControl*>(form) == Control || !form->KeyPreview()) {
        return nullptr;
    }
    return form;
}

}  // namespace

// ---- tab order ----

void TWinControl::SetTabStop(bool Value) {
    if (tabStop_ != Value) {
        tabStop_ = Value;
        Perform(CM_TABSTOPCHANGED);
    }
}

int TWinControl::TabOrder() const {
    if (Parent() == nullptr) {
        return -1;
    }
    const auto& list = Parent()->tabList_;
    const auto found = std::find(list.begin(), list.end(), this);
    // The position is looked up on each call and not stored, so reordering the list needs no
    // renumbering. A control missing from the list gives -1, as one without a parent does.
    return found == list.end() ? -1 : int(found - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
    const int current = TabOrder();
    if (current < 0) {
        return;
    }
    auto& list = Parent()->tabList_;
    const int last = int(list.size()) - 1;
    // A negative or too large position means the end: in a list of four, both -1 and 9 become 3.
    Value = (Value < 0 || Value > last) ? last : Value;
    if (Value == current) {
        return;
    }
    // Value is the final index, counted after the removal. Moving B from 1 to 3 in A B C D leaves
    // A C D, and inserting at 3 gives A C D B.
    list.erase(list.begin() + current);
    list.insert(list.begin() + Value, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
    for (TWinControl* const child : tabList_) {
        if (child->StandsAlone()) {
            continue;  // a popup form keeps its own tab order
        }
        // A parent comes before its own descendants, and those before its next sibling, so Tab
        // finishes one container before it enters the next.
        List.push_back(child);
        child->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) {
        return nullptr;
    }
    const auto count = int(list.size());
    const auto found = std::find(list.begin(), list.end(), CurControl);
    int start = found == list.end() ? -1 : int(found - list.begin());
    if (start < 0) {
        // With five entries, going forward starts at 4 and steps to 0; going backward starts at 0
        // and steps to 4.
        start = GoForward ? count - 1 : 0;  // so the first step lands on the first (last) one
    }
    int index = start;
    // Goes round the list once and tests the starting entry last, so CurControl itself is returned
    // when it is the only one that qualifies. Null means that none does.
    do {
        // Adding count - 1 steps back by one without a negative remainder: from 0 of 5 it gives 4.
        index = GoForward ? (index + 1) % count : (index + count - 1) % count;
        TWinControl* const candidate = list[std::size_t(index)];
        if ((!CheckTabStop || candidate->TabStop()) &&
            (!CheckParent || candidate->Parent() == this) && candidate->CanFocus()) {
            return candidate;
        }
    } while (index != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
    // Without the tab stop check the search keeps to direct children, so it does not land on an
    // inner part of a nested container.
    if (TWinControl* const next =
            FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop)) {
        next->SetFocus();
    }
}

// ---- focus ----

bool TWinControl::CanFocus() const {
    const TCustomForm* const form = GetParentForm(this);
    if (form == nullptr) {
        return false;
    }
    // One hidden or disabled parent is enough to refuse the focus. The walk stops before the form,
    // whose own state is not tested.
    for (const TControl* control = this; control != form; control = control->Parent()) {
        if (!control->Visible() || !control->Enabled()) {
            return false;
        }
    }
    return true;
}

void TWinControl::SetFocus() {
    // CanFocus is not asked here; SelectNext has already had it checked by FindNextControl.
    ValidParentForm(this)->FocusControl(this);
}

bool TWinControl::Focused() const {
    const TCustomForm* const form = GetParentForm(this);
    // An inactive form may still remember this control as its focused one, which does not count as
    // having the focus.
    return form != nullptr && form->Active() && form->FocusedControl() == this;
}

void TWinControl::RemoveFocus(bool Removing) {
    if (TCustomForm* const form = GetParentForm(this)) {
        form->DefocusControl(this, Removing);
    }
}

void TWinControl::DoEnter() {
    if (OnEnter) {
        OnEnter(this);
    }
}

void TWinControl::DoExit() {
    if (OnExit) {
        OnExit(this);
    }
}

// ---- keys ----

void TWinControl::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    if (OnKeyDown) {
        OnKeyDown(this, Key, Shift);
    }
}

void TWinControl::KeyPress(Char& Key) {
    if (OnKeyPress) {
        OnKeyPress(this, Key);
    }
}

void TWinControl::KeyUp(std::uint16_t& Key, TShiftState Shift) {
    if (OnKeyUp) {
        OnKeyUp(this, Key, Shift);
    }
}

bool TWinControl::DoKeyDown(TMessage& Message) {
    // The form's DoKeyDown works on the same message, so a key its handler replaced, but did not
    // zero, reaches the control in its new form.
    if (TWinControl* const form = PreviewForm(this); form != nullptr && form->DoKeyDown(Message)) {
        return true;
    }
    // Tested after the preview: such a control gets no KeyDown of its own, but the form still sees
    // its keys.
    if ((ControlStyle() & csNoStdEvents) != 0) {
        return false;
    }
    auto key = std::uint16_t(Message.WParam);
    KeyDown(key, KeyShiftState(Message));
    Message.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message) {
    if (TWinControl* const form = PreviewForm(this); form != nullptr && form->DoKeyPress(Message)) {
        return true;
    }
    if ((ControlStyle() & csNoStdEvents) != 0) {
        return false;
    }
    Char key(char16_t(Message.WParam));
    KeyPress(key);
    // Written back even when not zero, because HandleChar takes the accelerator character from the
    // message.
    Message.WParam = key.unicode();
    return key.isNull();
}

bool TWinControl::DoKeyUp(TMessage& Message) {
    if (TWinControl* const form = PreviewForm(this); form != nullptr && form->DoKeyUp(Message)) {
        return true;
    }
    if ((ControlStyle() & csNoStdEvents) != 0) {
        return false;
    }
    auto key = std::uint16_t(Message.WParam);
    KeyUp(key, KeyShiftState(Message));
    Message.WParam = key;
    return key == 0;
}

void TWinControl::HandleKeyDown(TMessage& Message) {
    if (DoKeyDown(Message)) {
        Message.Result = 1;
        return;
    }
    // Tab, arrows, Return and Escape go to the form as dialog keys unless the control
    // wants them.
    const auto key = std::uint16_t(Message.WParam);
    // Alt does not rule F10 out here: Win32 sends F10 as WM_SYSKEYDOWN, for which KeyShiftState
    // reports ssAlt even when Alt is up.
    if (key == VK_F10 && (KeyShiftState(Message) & (ssShift | ssCtrl)) == 0 &&
        KeyboardMenu::OfferMenuKey(this, key)) {
        Message.Result = 1;
        return;
    }
    // Alt's first press, not its auto-repeats.
    if (key == VK_MENU && (Message.LParam & kPreviousDownKeyData) == 0 &&
        KeyboardMenu::OfferAltPress(this, Message.LParam)) {
        Message.Result = 1;
        return;
    }
    const LRESULT mask = DialogCodeFor(key);
    // The control can keep the key in two ways, by a nonzero answer to CM_WANTSPECIALKEY or by the
    // matching dialog-code bit. One that answers only DLGC_WANTARROWS keeps Left and Right, while
    // Tab still goes to the form.
    if (mask != 0 && Perform(CM_WANTSPECIALKEY, key) == 0 && (Perform(WM_GETDLGCODE) & mask) == 0) {
        TCustomForm* const form = GetParentForm(this);
        if (form != nullptr && form->Perform(CM_DIALOGKEY, key, Message.LParam) != 0) {
            Message.Result = 1;
            return;
        }
    }
    Message.Result = 0;
}

void TWinControl::HandleChar(TMessage& Message) {
    if (DoKeyPress(Message)) {
        Message.Result = 1;
        return;
    }
    // A printable character the control does not take is offered to the form's controls
    // as an accelerator; with Alt it always is.
    const bool printable = Message.WParam >= 0x20;
    const bool wantsChars = (Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) != 0;
    // Control characters such as Tab (0x09) and Return (0x0D) stay out of the accelerator search.
    // DLGC_WANTCHARS holds back plain characters only, so Alt with a letter reaches the form even
    // from a control that takes text.
    if (printable && (Message.Msg == WM_SYSCHAR || !wantsChars)) {
        TCustomForm* const form = GetParentForm(this);
        if (form != nullptr && form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0) {
            Message.Result = 1;
            return;
        }
        // Alt with a character no control takes opens the keyboard menu at that key.
        if (Message.Msg == WM_SYSCHAR &&
            KeyboardMenu::PostKeyMenu(this, std::uint16_t(Message.WParam))) {
            Message.Result = 1;
            return;
        }
    }
    Message.Result = 0;
}
