// The ribbon form's painting and sizing: its borders per look, the size grip of the flat look,
// the area below the glass band, the rounded window region of the classic look, and the
// system shadow kept behind the flat form.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvDWM.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "office/toolbar/ToolBarGlassText.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/WindowApi.h"

namespace AdvToolBar {

namespace {

// Used when the form has no ribbon or the ribbon has no styler.
constexpr TColor kDefaultFormBorder = TColor(0x00808080);
// The glass band at the top of the client area; deeper on a maximized form.
constexpr int kGlassBand = 27;
constexpr int kMaximizedGlassBand = 33;
// The size grip: rows of 4, 3, 2 and 1 squares of 2 x 2 pixels, 3 pixels apart.
constexpr int kGripRows = 4;
constexpr int kGripSquare = 2;
constexpr int kGripPitch = 3;

// Enumeration state: the form's top-left, and the shadow window found.
struct TShadowSearch {
    TPoint origin;
    HWND found = nullptr;
};

// Returning false ends the enumeration at the first match. The tests run left to right, so the
// form is checked for null before it is used, and bounds is read only after GetWindowRect has
// filled it.
bool FindSysShadowProc(HWND Window, LPARAM Data) {
    auto& search = *reinterpret_cast<TShadowSearch*>(Data);
    const TCustomForm* const form = FormOfWindow(Window);
    RECT bounds;
    if (form != nullptr && form->Visible() && form->ClassName() == QStringLiteral("SysShadow") &&
        GetWindowRect(Window, &bounds) && bounds.Left == search.origin.X &&
        bounds.Top == search.origin.Y) {
        search.found = Window;
        return false;
    }
    return true;
}

}  // namespace

bool TAdvToolBarForm::MaximizedWithoutGlassTabs() const {
    return WindowState() == wsMaximized && !IsGlassMaximized();
}

void TAdvToolBarForm::Sized(TMessage& Message) {
    const bool designing = HasState(csDesigning);
    const bool vista = IsWindowsVistaOrLater();
    if (!designing) {
        // Below 300 pixels the ribbon hides, above 300 it shows, and at exactly 300 it stays as it
        // was.
        FollowWidthWithHideState();
    }
    // Applies the width GetMinMaxInfo stored for a secondary monitor before Vista: with maxX_ 1280
    // a form 1286 wide becomes 1280. SetWidth brings another WM_SIZE in here, and updatingSize_
    // stops that one from doing the same again.
    if (!isAeroVista_ && MaximizedWithoutGlassTabs() && !vista && !updatingSize_ && maxX_ > 0 &&
        maxX_ < Width() && FillsWorkArea()) {
        updatingSize_ = true;
        SetWidth(maxX_);
        updatingSize_ = false;
    }
    UpdateSysShadow();
    if (itones_) {
        Invalidate();
    }
    if (!designing && !vista && !doNotSizeWindow_ && HandleAllocated()) {
        if (MaximizedWithoutGlassTabs() && FillsWorkArea()) {
            // A null region gives the window back its full rectangle. In the other branch the
            // system owns the region once it is set, so it must not be deleted here.
            SetWindowRgn(Handle(), nullptr, true);
        } else {
            SetWindowRgn(Handle(), CreateRoundRectRgn(3, 3, Width() - 3, Height() - 3, 6, 6),
                         Visible());
        }
        Invalidate();
    }
    if (IsSingleBorderActive()) {
        Invalidate();
    }
    TForm::WndProc(Message);
    if (isAeroVista_ && subClassAsRibbon_) {
        Invalidate();  // the area below the glass band is filled by the paint
    }
}

void TAdvToolBarForm::EraseBackground(TMessage& Message) {
    if (!isAeroVista_ || !subClassAsRibbon_) {
        TForm::WndProc(Message);
        return;
    }
    // Reports the background as erased even when nothing is filled below, because the paint covers
    // the area under the glass band.
    Message.Result = 1;
    const auto dc = reinterpret_cast<HDC>(Message.WParam);
    if (Message.WParam == WPARAM(Message.LParam) && dc != nullptr && HandleAllocated()) {
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.Brush()->SetColor(Color());
        const TRect client = ClientRect();
        // The top 27 rows are left out so that the glass there is not painted over.
        canvas.FillRect(TRect(client.Left, kGlassBand, client.Right - 2, client.Bottom));
        // The device context belongs to the sender of the message, so the canvas lets go of it
        // before it is destroyed.
        canvas.SetHandle(nullptr);
    }
}

void TAdvToolBarForm::FillBelowGlassBand(TCanvas& Target) {
    const TRect client = ClientRect();
    Target.Brush()->SetStyle(bsSolid);
    Target.Brush()->SetColor(Color());
    Target.Pen()->SetColor(clBlack);
    Target.Pen()->SetWidth(1);
    Target.Rectangle(client.Left, MaximizedWithoutGlassTabs() ? kMaximizedGlassBand : kGlassBand,
                     client.Right, client.Bottom);
}

void TAdvToolBarForm::CheckWindowStateChange() {
    if (!isAeroVista_ || WindowState() == oldWndState_) {
        return;
    }
    // Stored before the message is sent, so that a paint set off by it finds the state unchanged
    // and does not send another.
    oldWndState_ = WindowState();
    internalActivate_ = true;
    SendMessage(this, WM_ACTIVATE, 1, 0);
    internalActivate_ = false;
}

void TAdvToolBarForm::Paint() {
    if (!subClassAsRibbon_) {
        return;
    }
    const bool vista = IsWindowsVistaOrLater();
    if (!isAeroVista_ && MaximizedWithoutGlassTabs() && !vista && maxY_ > 0 && maxY_ < Height() &&
        IsTaskBarAutoHide() && FillsWorkArea()) {
        // After this the height equals maxY_, so the next paint does not shrink the form again.
        SetHeight(maxY_);
    }
    const TAdvToolBarPager* const pager = Pager();
    const TColor border = pager != nullptr && pager->CurrentToolBarStyler() != nullptr
                              ? pager->CurrentToolBarStyler()->FormBorderColor()
                              : kDefaultFormBorder;
    CheckWindowStateChange();
    TCanvas& canvas = *Canvas();
    // isAeroVista_ can still be set while composition is off. The band is then drawn without the
    // borders and the grip.
    if (isAeroVista_ && !AdvDWM::IsDwmCompositionActive()) {
        const TRect client = ClientRect();
        DrawGlassCaptionText(*this, String(),
                             TRect(client.Right - 150, client.Top, client.Right,
                                   MaximizedWithoutGlassTabs() ? kMaximizedGlassBand : kGlassBand),
                             false, TRect(), clNone, false);
        FillBelowGlassBand(canvas);
        return;
    }
    if (isAeroVista_) {
        FillBelowGlassBand(canvas);
    }
    PaintBorders(canvas, border);
    PaintSizeGrip(canvas);
}

void TAdvToolBarForm::PaintBorders(TCanvas& Target, TColor Color) {
    const int w = Width();
    const int h = Height();
    const bool vista = IsWindowsVistaOrLater();
    // How far the classic frame stops short of the window's size: with a border width of 2 it is
    // 11, so an 800 wide form is framed to 789.
    const int classic = 7 + 2 * formBorderWidth_;
    if (BorderStyle() != bsNone) {
        Target.Brush()->SetStyle(bsClear);
        Target.Pen()->SetColor(Color);
        Target.Pen()->SetWidth(1);
        if (MaximizedWithoutGlassTabs() && (isAeroVista_ || FillsWorkArea())) {
            if (vista) {
                Target.Rectangle(0, 0, w - 6, h - 6);
            } else {
                Target.Rectangle(0, 0, w - classic, h - classic);
            }
        } else if (!vista) {
            Target.RoundRect(0, 0, w - classic, h - classic, 8, 8);
        }
    }
    // Past this point a second border is drawn, for an active single border or for the tones look
    // outside the designer.
    if (!IsSingleBorderActive() && !(itones_ && !HasState(csDesigning))) {
        return;
    }
    Target.Brush()->SetStyle(bsClear);
    Target.Pen()->SetColor(itones_ ? borderClr_ : Color);
    if (thickBorder_ && WindowState() != wsMaximized) {
        Target.Pen()->SetWidth(6);
        // A pen is centred on its line, so a 6 pixel pen at 3 reaches out to the window's edge.
        Target.Rectangle(3, 3, w - 2, h - 2);
    } else if (itones_) {
        Target.Pen()->SetWidth(borderWidth_);
        Target.Rectangle(1, 0, w, h);
    } else {
        Target.Pen()->SetWidth(1);
        Target.Rectangle(0, 0, w, h);
    }
}

void TAdvToolBarForm::PaintSizeGrip(TCanvas& Target) {
    if (!itones_ || !sizeGrip_ || WindowState() == wsMaximized || HasState(csDesigning)) {
        return;
    }
    const TRect client = ClientRect();
    const int right = client.Right - 3;
    const int bottom = client.Bottom - 3;
    Target.Brush()->SetStyle(bsSolid);
    Target.Brush()->SetColor(sizeGripColor_);
    // Rows go upwards from the bottom and lose one square each, which leaves a triangle in the
    // corner. On a client area of 800 by 600 the first square spans 795 to 797 across and 595 to
    // 597 down, and the single square of the top row ends at 588.
    for (int row = 0; row < kGripRows; ++row) {
        for (int i = 0; i < kGripRows - row; ++i) {
            const int r = right - i * kGripPitch;
            const int b = bottom - row * kGripPitch;
            Target.FillRect(TRect(r - kGripSquare, b - kGripSquare, r, b));
        }
    }
}

void TAdvToolBarForm::UpdateSysShadow() {
    if (!itones_ || HasState(csDesigning) || !HandleAllocated() || !Visible() ||
        (GetClassLongPtr(Handle(), GCL_STYLE) & CS_DROPSHADOW) == 0) {
        return;
    }
    // The shadow is found by its position, which must equal the form's at that moment. Once found,
    // the handle is kept and later calls skip the search; if none is found, the next call tries
    // again.
    if (sysShadowHandle_ == nullptr) {
        TShadowSearch search{TPoint(Left(), Top())};
        EnumThreadWindows(GetCurrentThreadId(), &FindSysShadowProc, LPARAM(&search));
        sysShadowHandle_ = search.found;
    }
    if (sysShadowHandle_ != nullptr) {
        // Passing the form's handle puts the shadow directly behind it. The flags keep its place
        // and size, so the zeros are ignored, and it is not activated.
        SetWindowPos(sysShadowHandle_, Handle(), 0, 0, 0, 0,
                     SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    }
}

}  // namespace AdvToolBar
