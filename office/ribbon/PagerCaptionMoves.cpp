// The ribbon's caption band acting as the form's title bar: the system menu on a right click,
// the move by mouse on a left press, the restore of a maximized form by dragging its caption,
// the maximize or restore on a double click, and the same for the glass caption layer.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabSettings.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/SystemParameters.h"

#include <cstdlib>

namespace AdvToolBar {

namespace {

// SC_MOVE with the caption's hit code: the window manager moves the form with the mouse.
constexpr UINT kMoveByMouse = SC_MOVE | 0x1;
// A maximized form this close to the work area's width fills it: there is nothing to move.
constexpr int kFullWidthSlack = 10;
// How far the pointer travels on a maximized form's caption before the form is restored.
constexpr int kRestoreDragSlack = 2;

TRect WorkAreaNear(TPoint Point) {
    if (const TMonitor* const monitor = Screen->MonitorFromPoint(Point, mdNearest)) {
        return monitor->WorkareaRect();
    }
    TRect area;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

bool IsWindowsXPOr2003() {
    winapi::OSVERSIONINFO version;
    winapi::GetVersionEx(version);
    return version.dwMajorVersion == 5 &&
           (version.dwMinorVersion == 1 || version.dwMinorVersion == 2);
}

}  // namespace

HWND TAdvToolBarPager::SystemMenuOwner() const {
    if (IsWindowsXPOr2003() && Application != nullptr && Application->MainForm() != nullptr) {
        return Application->MainForm()->Handle();
    }
    return Parent() != nullptr ? Parent()->Handle() : nullptr;
}

bool TAdvToolBarPager::ShowCaptionSystemMenu(int X, int Y, bool GroupCancels, HWND Owner) {
    TWinControl* const parent = Parent();
    if (!caption_->Visible() || parent == nullptr) {
        return false;
    }
    TRect area = GetCaptionRect();
    bool cancelled = GroupCancels && TabGroupAtPos(X, Y) >= 0;
    if (GetWin7ScenicRibbonFlag()) {
        // The scenic caption reaches over the tab strip, but not over its tabs and groups.
        area.Bottom += tabSettings_->Height();
        cancelled = TabGroupAtPos(X, Y) >= 0 || TabAtPos(X, Y) >= 0;
    }
    if (cancelled || !area.Contains(TPoint(X, Y))) {
        return false;
    }
    const TPoint at = ClientToScreen(TPoint(X, Y));
    const int command =
        TrackPopupMenu(GetSystemMenu(parent->Handle(), false), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                       at.X, at.Y, 0, Owner, nullptr);
    if (command != 0) {
        parent->Perform(WM_SYSCOMMAND, WPARAM(command), 0);
    }
    return true;
}

bool TAdvToolBarPager::StartCaptionMove(int X, int Y, int Group, TCustomForm* Form, bool Layer) {
    if (!caption_->Visible()) {
        return false;
    }
    TRect area = GetCaptionRect();
    bool hit = Group >= 0;
    if (!Layer && !hit && IsGlassRibbon(true)) {
        // On glass the tab strip drags the form too, between its tabs.
        area.Bottom += tabSettings_->Height();
        hit = TabAtPos(X, Y) >= 0;
    }
    if (!area.Contains(TPoint(X, Y)) || !canMove_ || hit || Form == nullptr) {
        return false;
    }
    const bool maximized = Form->WindowState() == wsMaximized;
    const TRect work = WorkAreaNear(ClientToScreen(TPoint(X, Y)));
    if (!maximized || Form->Width() < work.Width() - kFullWidthSlack) {
        SetMouseCapture(false);
        Form->Perform(WM_SYSCOMMAND, kMoveByMouse, 0);
    }
    if (!Layer && maximized && office2013_) {
        captionClickXY_ = TPoint(X, Y);
    }
    return true;
}

void TAdvToolBarPager::RestoreByCaptionDrag(int X, int Y) {
    if (captionClickXY_.X == -1 || (std::abs(X - captionClickXY_.X) <= kRestoreDragSlack &&
                                    std::abs(Y - captionClickXY_.Y) <= kRestoreDragSlack)) {
        return;
    }
    if (TCustomForm* const form = GetParentForm(this);
        form != nullptr && form->WindowState() == wsMaximized) {
        form->SetWindowState(wsNormal);
    }
}

void TAdvToolBarPager::ToggleMaximizedByCaption(int X, int Y, bool Layer) {
    if ((captionButtons_ & (1u << cbMaximize)) == 0 || !GetCaptionRect().Contains(TPoint(X, Y))) {
        return;
    }
    TCustomForm* const form = GetParentForm(this);
    if (form == nullptr) {
        return;
    }
    if (form->WindowState() != wsNormal) {
        form->SetWindowState(wsNormal);
    } else if (!Layer || (form->BorderIcons() & biMaximize) != 0) {
        form->SetWindowState(wsMaximized);
    }
    UpdateCaptionButtons(true);
}

void TAdvToolBarPager::CaptionLayerMouseDown(TObject* Sender, TMouseButton Button, TShiftState,
                                             int X, int Y) {
    const auto* const layer = dynamic_cast<TControl*>(Sender);
    if (!isAeroVista_ || layer == nullptr) {
        return;
    }
    X += layer->Left();
    Y += layer->Top();
    if (Button == mbRight) {
        if (Parent() != nullptr) {
            ShowCaptionSystemMenu(X, Y, true, Parent()->Handle());
        }
    } else if (Button == mbLeft) {
        StartCaptionMove(X, Y, TabGroupAtPos(X, Y), GetParentForm(layer), true);
    }
}

void TAdvToolBarPager::CaptionLayerMouseUp(TObject* Sender, TMouseButton, TShiftState, int X,
                                           int Y) {
    const auto* const layer = dynamic_cast<TControl*>(Sender);
    if (!isAeroVista_ || layer == nullptr) {
        return;
    }
    if (const int group = TabGroupAtPos(X + layer->Left(), Y + layer->Top()); group >= 0) {
        SelectTabGroupPage(group);
    }
}

void TAdvToolBarPager::CaptionLayerDblClick(TObject* Sender) {
    if (!isAeroVista_ || dynamic_cast<TControl*>(Sender) == nullptr || HasState(csDesigning)) {
        return;
    }
    const TPoint at = ScreenToClient(MouseInput::CursorPos());
    TabDblClicked(at.X, at.Y, true);
}

}  // namespace AdvToolBar
