/*
 * Keeps the child windows of a frame form: which one is active, how they are stacked, where they
 * stand in each window state, and their list in the frame's Window menu. Child forms report
 * joining, leaving, hiding and state changes by direct calls, while commands come in as messages
 * that WndProc hands to the private methods. A change of active child runs through ActivateChild
 * into SetActive, which tells both children and then brings the frame's menu, title and bar up to
 * date. The stacking order and the order of arrival are separate lists that must gain and lose a
 * child together. Handlers run in the middle of an activation and may start another, so SetActive
 * looks at active_ again after them.
 */
#include "platform/ui/Mdi.h"

#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPos.h"

#include <algorithm>
#include <utility>

namespace {

// A minimised child keeps its caption band and frame; children line up along the bottom.
constexpr int kMinimizedMdiChildWidth = 160;

}  // namespace

// The client is given no owner component, only a parent. BecomeMdiFrame creates it and deletes it
// again.
TMDIClient::TMDIClient(TCustomForm& Frame) : TWinControl(nullptr), frame_(Frame) {
    SetParentColor(false);
    SetColor(clAppWorkSpace);
    SetAlign(alClient);
    SetParent(&Frame);
}

TMDIClient::~TMDIClient() {
    // Every child, whoever owns it, tells the client as it goes: it goes while the lists live.
    Destroying();
    DestroyControls();
    // The items hang in the frame's menu, which can outlive this client, and their OnClick holds a
    // pointer to it, so they must go here.
    ClearWindowList();
}

// With children_ holding A, B, C and B active, index 0 gives B, 1 gives A and 2 gives C. An index
// out of range gives nullptr; MDIChildren on the form throws before it gets that far.
TCustomForm* TMDIClient::Child(int Index) const {
    if (Index < 0 || Index >= ChildCount()) {
        return nullptr;
    }
    // With no active child nothing is moved to the front, so the index is the place in the stack.
    if (active_ == nullptr) {
        return children_[std::size_t(Index)];
    }
    if (Index == 0) {
        return active_;
    }
    // The active child stands first; the others keep their stacking order.
    int seen = 0;
    for (TCustomForm* const child : children_) {
        if (child != active_ && ++seen == Index) {
            return child;
        }
    }
    return nullptr;
}

// A maximised child that is not the active one does not count here, so the frame's title and the
// refit on WM_SIZE follow the active child.
TCustomForm* TMDIClient::MaximizedChild() const {
    return active_ != nullptr && active_->WindowState() == wsMaximized ? active_ : nullptr;
}

// The new child goes on top of the stack but is not made active here; that takes a separate
// ActivateChild.
void TMDIClient::AddChild(TCustomForm& Child) {
    children_.insert(children_.begin(), &Child);
    joined_.push_back(&Child);
    RefreshMenu();
}

// The child leaves both lists first, so the search for a successor below cannot find it again.
void TMDIClient::RemoveChild(TCustomForm& Child) {
    children_.erase(std::remove(children_.begin(), children_.end(), &Child), children_.end());
    joined_.erase(std::remove(joined_.begin(), joined_.end(), &Child), joined_.end());
    // While the frame itself goes down no successor is activated and no menu or title is touched;
    // only the pointer to the leaving child is dropped.
    if (frame_.HasState(csDestroying)) {
        if (active_ == &Child) {
            active_ = nullptr;
        }
        return;
    }
    if (active_ == &Child) {
        // Read before active_ is cleared. After that ActivateChild sees no previous child to take
        // the maximised state from, so it has to be carried over by this flag.
        const bool wasMaximized = Child.WindowState() == wsMaximized;
        active_ = nullptr;
        Child.active_ = false;
        const auto next = std::find_if(children_.begin(), children_.end(),
                                       [](const TCustomForm* Other) { return Other->Showing(); });
        if (next != children_.end()) {
            if (wasMaximized) {
                (*next)->SetWindowState(wsMaximized);
            }
            ActivateChild(**next);
            return;  // the activation refreshes the menu
        }
        // No other child is showing, so the frame's menu and title go back to standing without a
        // child.
        MenusChanged();
        UpdateFrame();
    }
    RefreshMenu();
}

// Ignores a child that is not showing or is not in this client. The one activated moves to the
// front of children_ and its window to the top, so list and screen keep the same order.
void TMDIClient::ActivateChild(TCustomForm& Child) {
    if (!Child.Showing() ||
        std::find(children_.begin(), children_.end(), &Child) == children_.end()) {
        return;
    }
    // The frame comes first, because SetActive gives the child the focus only when the frame is
    // active.
    if (!frame_.Active() && frame_.Showing() && Screen->ActiveForm() != &frame_) {
        frame_.Activate();
    }
    children_.erase(std::find(children_.begin(), children_.end(), &Child));
    children_.insert(children_.begin(), &Child);
    Child.BringToFront();
    // An active child is still raised by the lines above, but gets no second round of messages and
    // events.
    if (active_ == &Child) {
        return;
    }
    TCustomForm* const previous = active_;
    // A maximised child hands the maximised state on to the one that takes its place.
    if (previous != nullptr && previous->WindowState() == wsMaximized &&
        Child.WindowState() != wsMaximized) {
        Child.SetWindowState(wsMaximized);
    }
    SetActive(&Child, previous);
}

// Child must not be null; Previous is null when no child was active before. The old child is told
// first, then the new one, and active_ already names the new one while the old one's handlers run.
void TMDIClient::SetActive(TCustomForm* Child, TCustomForm* Previous) {
    active_ = Child;
    // Both handles are read before any handler runs, so the two WM_MDIACTIVATE messages carry the
    // same pair.
    const HWND previousWindow = Previous != nullptr ? Previous->Handle() : nullptr;
    const HWND childWindow = Child->Handle();
    if (Previous != nullptr) {
        Previous->active_ = false;
        Previous->Perform(WM_NCACTIVATE, 0);
        Previous->Perform(WM_MDIACTIVATE, WPARAM(previousWindow), LPARAM(childWindow));
        Previous->InvalidateNonClient();
        if (Previous->OnDeactivate) {
            Previous->OnDeactivate(Previous);
        }
    }
    if (active_ != Child) {
        return;  // a handler activated another child meanwhile
    }
    Child->active_ = true;
    Child->Perform(WM_NCACTIVATE, 1);
    Child->Perform(WM_MDIACTIVATE, WPARAM(previousWindow), LPARAM(childWindow));
    Child->InvalidateNonClient();
    MenusChanged();
    UpdateFrame();
    // The messages, the menu merge and the frame update can also run code that activates another
    // child; OnActivate then must not fire for this one.
    if (active_ != Child) {
        return;
    }
    if (Child->OnActivate) {
        Child->OnActivate(Child);
    }
    // A child activated while its frame is inactive does not pull the focus to itself.
    if (active_ == Child && frame_.Active()) {
        Child->SetWindowFocus();
    }
    // The list ticks the active child, so it is built again once the activation has settled.
    RefreshMenu();
}

// Unlike a removed child, a hidden one stays in both lists and can be activated when it shows
// again. It must already report Showing() as false, or the search below could pick it once more.
void TMDIClient::ChildHidden(TCustomForm& Child) {
    if (active_ != &Child) {
        return;
    }
    active_ = nullptr;
    Child.active_ = false;
    Child.Perform(WM_NCACTIVATE, 0);
    const auto next = std::find_if(children_.begin(), children_.end(),
                                   [](const TCustomForm* Other) { return Other->Showing(); });
    if (next != children_.end()) {
        ActivateChild(**next);
        return;
    }
    MenusChanged();
    UpdateFrame();
    RefreshMenu();
}

void TMDIClient::ChildStateChanged(TCustomForm& Child, TWindowState Before) {
    // Saved before the switch moves the child; the wsNormal case puts these bounds back. Going
    // from minimised to maximised leaves the saved bounds as they are.
    if (Before == wsNormal) {
        Child.mdiNormalBounds_ = Child.BoundsRect();
    }
    if (Before == wsMaximized || Child.WindowState() == wsMaximized) {
        Child.ClientInsetChanged();  // the frame comes or goes
    }
    switch (Child.WindowState()) {
        case wsMaximized:
            // At most one child stays maximised: the others go back to normal before this one
            // fills the client.
            for (TCustomForm* const other : children_) {
                if (other != &Child && other->WindowState() == wsMaximized) {
                    other->SetWindowState(wsNormal);
                }
            }
            FitMaximized(Child);
            break;
        case wsMinimized: {
            // FrameOrigin().Y covers the top frame and the caption band, and X is the frame's
            // width, added for the bottom edge. An origin of (4, 23) gives a height of 27, with no
            // room left for a client area.
            const int height = Child.FrameOrigin().Y + Child.FrameOrigin().X;
            int place = 0;
            // Counts the other minimised children to find the place in the row: with two of them
            // the child starts at 2 * 160 = 320.
            for (const TCustomForm* const other : children_) {
                place += other != &Child && other->WindowState() == wsMinimized ? 1 : 0;
            }
            Child.SetBounds(place * kMinimizedMdiChildWidth, ClientHeight() - height,
                            kMinimizedMdiChildWidth, height);
            break;
        }
        case wsNormal:
            Child.SetBoundsRect(Child.mdiNormalBounds_);
            break;
    }
    Child.InvalidateNonClient();
    // WM_SIZE refits the active child alone, so a maximised child that is showing is made active.
    if (Child.WindowState() == wsMaximized && Child.Showing()) {
        ActivateChild(Child);
    }
    UpdateFrame();
}

// Fills the client area from its corner. It is needed on entering the state and again whenever the
// client changes size.
void TMDIClient::FitMaximized(TCustomForm& Child) const {
    Child.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

// The caption can show in three places: the child's own band, the frame's title while the child is
// maximised, and the Window menu.
void TMDIClient::ChildCaptionChanged(TCustomForm& Child) {
    Child.InvalidateNonClient();
    if (MaximizedChild() == &Child) {
        UpdateFrame();
    }
    RefreshMenu();
}

// Does nothing for a frame without a main menu. Null is passed on when no child is active or the
// active one has no menu.
void TMDIClient::MenusChanged() {
    if (TMainMenu* const menu = frame_.Menu()) {
        menu->Merge(active_ != nullptr ? active_->Menu() : nullptr);
    }
}

void TMDIClient::UpdateFrame() {
    frame_.UpdateWindowTitle();
    frame_.MenuBar().Layout();
    frame_.InvalidateNonClient();
    // A bar redrawn for the children is a change of the frame's window, as on the platform:
    // what hooks the frame (a toolbar standing in for its bar) follows the children with it.
    WINDOWPOS pos;
    // A frame whose window is not made yet is reported with a null handle.
    pos.hwnd = frame_.HandleAllocated() ? frame_.Handle() : nullptr;
    pos.x = frame_.Left();
    pos.y = frame_.Top();
    pos.cx = frame_.Width();
    pos.cy = frame_.Height();
    // The flags say that place, size, order and activation are unchanged; the bounds above are
    // simply the current ones. The record lives on the stack, so a handler must not keep its
    // address.
    pos.flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    frame_.Perform(WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
}

// Left out while the frame is being destroyed, because filling the list reaches into the frame's
// menus.
void TMDIClient::RefreshMenu() {
    if (!frame_.HasState(csDestroying)) {
        Perform(WM_MDIREFRESHMENU);
    }
}

void TMDIClient::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        // WParam names the child to activate. A handle that belongs to no child of this client is
        // ignored; the Window menu items send their clicks this way.
        case WM_MDIACTIVATE: {
            auto* const child = dynamic_cast<TCustomForm*>(
                WindowHandles::ControlOf(reinterpret_cast<HWND>(Message.WParam)));
            if (child != nullptr && child->mdiClient_ == this) {
                ActivateChild(*child);
            }
            Message.Result = 0;
            return;
        }
        case WM_MDIGETACTIVE:
            // LParam may be zero. Otherwise it must point to a C++ bool, not to the wider BOOL of
            // Win32.
            if (Message.LParam != 0) {
                *reinterpret_cast<bool*>(Message.LParam) = MaximizedChild() != nullptr;
            }
            Message.Result = active_ != nullptr ? LRESULT(active_->Handle()) : 0;
            return;
        case WM_MDIREFRESHMENU:
            FillWindowMenu();
            Message.Result = frame_.Menu() != nullptr ? LRESULT(frame_.Menu()->Handle()) : 0;
            return;
        case WM_MDINEXT:
            Next();
            Message.Result = 0;
            return;
        case WM_MDICASCADE:
            Cascade();
            Message.Result = 1;
            return;
        case WM_MDITILE:
            Tile((Message.WParam & MDITILE_HORIZONTAL) != 0);
            Message.Result = 1;
            return;
        case WM_SIZE:
            // The base class handles the new size first, then the maximised child is fitted to the
            // client area.
            TWinControl::WndProc(Message);
            if (TCustomForm* const maximized = MaximizedChild()) {
                FitMaximized(*maximized);
            }
            return;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

std::vector<TCustomForm*> TMDIClient::ArrangedChildren() const {
    // Bottom of the stack first, so the active child ends on top and in the last place. A
    // hidden frame's children are arranged for when it shows.
    std::vector<TCustomForm*> shown;
    // With children_ holding A, B, C from the top, the result is C, B, A. It is a copy, so callers
    // may change states and stacking while they walk through it.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->WindowState() != wsMinimized) {
            shown.push_back(*it);
        }
    }
    return shown;
}

void TMDIClient::Cascade() {
    const std::vector<TCustomForm*> shown = ArrangedChildren();
    if (shown.empty()) {
        return;
    }
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1;
    // Each window keeps three quarters of the client; the steps begin again where one would
    // leave it.
    const int width = std::max(ClientWidth() * 3 / 4, 1);
    const int height = std::max(ClientHeight() * 3 / 4, 1);
    // The number of steps that fit. In a client of 800 x 600 the windows are 600 x 450, which
    // leaves 200 and 150; with a step of 22 that is 150 / 22 = 6, so the offsets run from 0 to 132
    // and the eighth window starts at 0 again.
    const int room = std::max(std::min(ClientWidth() - width, ClientHeight() - height) / step, 0);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The state comes before the bounds, since a return to normal puts the saved bounds back
        // and would undo the placing.
        shown[i]->SetWindowState(wsNormal);
        const int offset = step * int(room > 0 ? i % std::size_t(room + 1) : 0);
        shown[i]->SetBounds(offset, offset, width, height);
    }
}

void TMDIClient::Tile(bool Horizontal) {
    std::vector<TCustomForm*> shown = ArrangedChildren();
    if (shown.empty()) {
        return;
    }
    std::reverse(shown.begin(), shown.end());  // the active child takes the first place
    const int count = int(shown.size());
    // Rows (horizontal) or columns (vertical) as near a square grid as the count allows.
    int lines = 1;
    // Ends at the whole part of the square root: 5 children give 2 lines, 9 give 3.
    while ((lines + 1) * (lines + 1) <= count) {
        ++lines;
    }
    int index = 0;
    for (int line = 0; line < lines; ++line) {
        // The first lines take one child more when the count does not divide evenly: 5 children in
        // 2 lines stand as 3 and 2.
        const int inLine = count / lines + (line < count % lines ? 1 : 0);
        for (int k = 0; k < inLine; ++k, ++index) {
            TCustomForm* const child = shown[std::size_t(index)];
            child->SetWindowState(wsNormal);
            if (Horizontal) {
                // Each edge is worked out from the full size, and the width is the distance to the
                // next edge, so rounding leaves no gap. A width of 100 for three children gives
                // edges 0, 33, 66 and 100.
                const int top = ClientHeight() * line / lines;
                const int left = ClientWidth() * k / inLine;
                child->SetBounds(left, top, ClientWidth() * (k + 1) / inLine - left,
                                 ClientHeight() * (line + 1) / lines - top);
            } else {
                // The same sums with the axes exchanged: the lines are columns, and the children
                // of a line stand below one another.
                const int left = ClientWidth() * line / lines;
                const int top = ClientHeight() * k / inLine;
                child->SetBounds(left, top, ClientWidth() * (line + 1) / lines - left,
                                 ClientHeight() * (k + 1) / inLine - top);
            }
        }
    }
}

void TMDIClient::Next() {
    // The active child goes to the bottom of the stack; the one under it becomes active.
    if (active_ == nullptr) {
        return;
    }
    const auto next = std::find_if(children_.begin() + 1, children_.end(),
                                   [](const TCustomForm* Other) { return Other->Showing(); });
    if (next == children_.end()) {
        return;
    }
    // Both pointers are taken out of the list now, because ActivateChild reorders children_ and
    // makes the iterator invalid.
    TCustomForm* const current = active_;
    TCustomForm* const target = *next;
    ActivateChild(*target);
    // List and window both go to the bottom, so repeated calls go round the children: A, B, C
    // becomes B, C, A.
    children_.erase(std::find(children_.begin(), children_.end(), current));
    children_.push_back(current);
    current->SendToBack();
}

void TMDIClient::ClearWindowList() {
    // The member is emptied before the items are deleted, so a removal notice cannot change the
    // list being walked.
    for (TMenuItem* const item : std::exchange(windowList_, {})) {
        item->RemoveFreeNotification(this);
        delete item;
    }
}

void TMDIClient::FillWindowMenu() {
    ClearWindowList();
    TMenuItem* const windowMenu = frame_.WindowMenu();
    // The list belongs to the frame's own bar; a menu shown elsewhere (a toolbar standing in
    // for the bar) lists the windows itself.
    if (windowMenu == nullptr || children_.empty() || frame_.Menu() == nullptr ||
        windowMenu->GetParentMenu() != frame_.Menu()) {
        return;
    }
    const auto add = [&](const String& Caption) {
        auto* const item = new TMenuItem(nullptr);
        item->SetCaption(Caption);
        // If the menu frees the item first, Notification takes it off windowList_ and
        // ClearWindowList does not delete it a second time.
        item->FreeNotification(this);
        windowList_.push_back(item);
        windowMenu->Add(item);
        return item;
    };
    add(QStringLiteral("-"));
    int number = 0;
    // Numbered in the order of arrival, so activating a child does not renumber the list.
    for (TCustomForm* const child : joined_) {
        if (!child->Visible()) {
            continue;  // a hidden child is no window to choose
        }
        // The number goes in before the caption, so a caption that itself holds a percent mark and
        // a digit is kept as it is.
        TMenuItem* const item = add(QStringLiteral("&%1 %2").arg(++number).arg(child->Caption()));
        // The item carries the window handle rather than the form's pointer; WM_MDIACTIVATE looks
        // the form up again when the item is chosen.
        item->Tag = std::intptr_t(child->Handle());
        item->SetChecked(child == active_);
        item->OnClick = [this](TObject* Sender) {
            Perform(WM_MDIACTIVATE, WPARAM(static_cast<TMenuItem*>(Sender)->Tag));
        };
    }
}

// Compares pointers alone, so a component that is not in the list changes nothing.
void TMDIClient::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove) {
        windowList_.erase(std::remove(windowList_.begin(), windowList_.end(), AComponent),
                          windowList_.end());
    }
}
