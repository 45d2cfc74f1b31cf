// The minimize, restore and close buttons of a maximized active MDI child at the far end of a
// menu-bar toolbar: where they lie, their hot and pressed states under the mouse, and what a
// release on them does.
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Forms.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

constexpr int kMDIButtonSize = 18;
// The close button's distance from the far end, and the step from one button to the next.
constexpr int kMDICloseInset = 21;
constexpr int kMDIButtonStep = 19;

constexpr TAdvCustomToolBar::TMDIButtonKind kMDIButtonKinds[] = {
    TAdvCustomToolBar::mdiClose, TAdvCustomToolBar::mdiMax, TAdvCustomToolBar::mdiMin};

}  // namespace

TCustomForm* TAdvCustomToolBar::MDIChildForm() const {
    const TCustomForm* const form = GetOwnerForm();
    return form != nullptr ? form->ActiveMDIChild() : nullptr;
}

bool TAdvCustomToolBar::ShowsMDIButtons() const {
    const TCustomForm* const child = MDIChildForm();
    return autoMDIButtons_ && child != nullptr && child->WindowState() == wsMaximized &&
           toolBarState_ != tsFloating;
}

TRect TAdvCustomToolBar::GetMDIButtonRect(TMDIButtonKind Kind) const {
    const TCustomForm* const child = MDIChildForm();
    if (child == nullptr || (child->BorderIcons() & biSystemMenu) == 0 ||
        (Kind != mdiClose && toolBarState_ == tsFloating)) {
        return TRect();
    }
    const int inset =
        kMDICloseInset + (showOptionIndicator_ && !fullSize_ ? popupIndicatorWidth_ : 0);
    const int step = kMDIButtonStep * int(Kind);  // the buttons line up from the close button
    if (IsHorizontal()) {
        const int x = Width() - inset - step;
        const int y = std::max(2, (Height() - kMDIButtonSize) / 2);
        return TRect(x, y, x + kMDIButtonSize, y + kMDIButtonSize);
    }
    const int x = std::max(2, (Width() - kMDIButtonSize) / 2);
    const int y = Height() - inset - step;
    return TRect(x, y, x + kMDIButtonSize, y + kMDIButtonSize);
}

TRect TAdvCustomToolBar::GetMDICloseRect() const {
    return GetMDIButtonRect(mdiClose);
}

TRect TAdvCustomToolBar::GetMDIMaxRect() const {
    return GetMDIButtonRect(mdiMax);
}

TRect TAdvCustomToolBar::GetMDIMinRect() const {
    return GetMDIButtonRect(mdiMin);
}

bool TAdvCustomToolBar::PtInMDIButton(TMDIButtonKind Kind, TPoint P) const {
    if (!GetMDIButtonRect(Kind).Contains(P)) {
        return false;
    }
    const TBorderIcons icons = MDIChildForm()->BorderIcons();
    return Kind == mdiClose || (icons & (Kind == mdiMax ? biMaximize : biMinimize)) != 0;
}

bool TAdvCustomToolBar::PtInMDIClose(TPoint P) const {
    return PtInMDIButton(mdiClose, P);
}

bool TAdvCustomToolBar::PtInMDIMax(TPoint P) const {
    return PtInMDIButton(mdiMax, P);
}

bool TAdvCustomToolBar::PtInMDIMin(TPoint P) const {
    return PtInMDIButton(mdiMin, P);
}

void TAdvCustomToolBar::MDICloseClick() {
    if (ShowsMDIButtons()) {
        MDIChildForm()->Close();
    }
}

void TAdvCustomToolBar::MDIRestoreClick() {
    TCustomForm* const child = MDIChildForm();
    if (ShowsMDIButtons() && (child->BorderIcons() & biMaximize) != 0) {
        child->SetWindowState(wsNormal);
    }
}

void TAdvCustomToolBar::MDIMinimizeClick() {
    TCustomForm* const child = MDIChildForm();
    if (ShowsMDIButtons() && (child->BorderIcons() & biMinimize) != 0) {
        child->SetWindowState(wsMinimized);
    }
}

void TAdvCustomToolBar::DrawMDIButtons() {
    for (const TMDIButtonKind kind : kMDIButtonKinds) {
        InvalidatePart(GetMDIButtonRect(kind), false);
    }
}

// Only buttons that show take the mouse: a press where no button is drawn stays the toolbar's.
void TAdvCustomToolBar::MDIMouseDown(TMouseButton Button, int X, int Y) {
    if (Button != mbLeft || HasState(csDesigning) || !ShowsMDIButtons()) {
        return;
    }
    for (const TMDIButtonKind kind : kMDIButtonKinds) {
        if (PtInMDIButton(kind, TPoint(X, Y))) {
            mdiButtons_[kind].down = true;
            DrawMDIButtons();
        }
    }
}

void TAdvCustomToolBar::MDIMouseMove(int X, int Y) {
    if (HasState(csDesigning) || !autoMDIButtons_) {
        return;
    }
    const bool shown = ShowsMDIButtons();
    for (const TMDIButtonKind kind : kMDIButtonKinds) {
        const bool hot = shown && PtInMDIButton(kind, TPoint(X, Y));
        if (mdiButtons_[kind].hot != hot) {
            mdiButtons_[kind].hot = hot;
            DrawMDIButtons();
        }
    }
}

void TAdvCustomToolBar::MDIMouseUp(TMouseButton Button, int X, int Y) {
    if (Button != mbLeft || HasState(csDesigning) || !autoMDIButtons_) {
        return;
    }
    for (const TMDIButtonKind kind : kMDIButtonKinds) {
        if (!mdiButtons_[kind].down) {
            continue;
        }
        mdiButtons_[kind] = TMDIButtonState();
        DrawMDIButtons();
        // Closing asks for the pointer still over the button; the others act wherever it is.
        if (kind == mdiClose && PtInMDIClose(TPoint(X, Y))) {
            MDICloseClick();
        } else if (kind == mdiMax) {
            MDIRestoreClick();
        } else if (kind == mdiMin) {
            MDIMinimizeClick();
        }
        return;  // the action may have freed the toolbar with the child
    }
}

void TAdvCustomToolBar::MDIMouseLeave() {
    if (toolBarState_ == tsFloating) {
        return;
    }
    for (const TMDIButtonKind kind : kMDIButtonKinds) {
        if (mdiButtons_[kind].hot || mdiButtons_[kind].down) {
            mdiButtons_[kind] = TMDIButtonState();
            InvalidatePart(GetMDIButtonRect(kind), true);
        }
    }
}

bool TAdvCustomToolBar::SuppressesMDIClick(int X, int Y) const {
    if (!ShowsMDIButtons()) {
        return false;
    }
    const TPoint p(X, Y);
    return std::any_of(std::begin(kMDIButtonKinds), std::end(kMDIButtonKinds),
                       [&](TMDIButtonKind Kind) { return GetMDIButtonRect(Kind).Contains(p); });
}

}  // namespace AdvToolBar
