// The ribbon form's construction, its switches and predicates, the client area it leaves its
// controls, and the flat look colour tones give it.
#include "office/ribbon/ToolBarForm.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabSettings.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/ControlCanvas.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowStyles.h"

namespace AdvToolBar {

namespace {

// Common controls 6, Vista or later, the style services and composition.
bool SystemOffersGlass() {
    return IsComCtl32V6() && IsWindowsVistaOrLater() && StyleServicesEnabled() &&
           IsCompositionEnabled();
}

// The major version alone settles anything above 6, so 10.0 passes; within 6 the minor version
// decides, so 6.1 passes and 6.0 (Vista) does not.
bool RunsWindows7OrLater() {
    winapi::OSVERSIONINFO version;
    winapi::GetVersionEx(version);
    return version.dwMajorVersion > 6 ||
           (version.dwMajorVersion == 6 && version.dwMinorVersion >= 1);
}

}  // namespace

// InitLook has to come before InitColorTones: when tones are already current, the latter can reach
// EnableMetro, which saves isAeroVista_ for DisableMetro to restore.
TAdvToolBarForm::TAdvToolBarForm(TComponent* AOwner) : TForm(AOwner) {
    InitLook();
    borderWidth_ = 2;
    InitColorTones();
}

TAdvToolBarForm::TAdvToolBarForm(TComponent* AOwner, int Dummy) : TForm(AOwner, Dummy) {
    InitLook();
    InitColorTones();
}

TAdvToolBarForm::~TAdvToolBarForm() {
    destroying_ = true;
}

void TAdvToolBarForm::InitLook() {
    // In the designer the form stays without glass whatever the system offers.
    isAeroVista_ = SystemOffersGlass() && !HasState(csDesigning);
    if (isAeroVista_) {
        SetDoubleBuffered(true);
    }
    isWin7_ = RunsWindows7OrLater();
    // The platform fires the form's inherited event on every activation.
    TCustomForm::OnActivate = [this](TObject*) { Activated(); };
    created_ = true;
}

void TAdvToolBarForm::InitColorTones() {
    // Set first, since SetColorTones replaces it with the tones' selected brush colour.
    sizeGripColor_ = TColor(0x00F2BC00);
    if (!ColorTonesEmpty(CurrentColorTones) && !office2013_) {
        SetColorTones(CurrentColorTones);
    }
}

TCanvas* TAdvToolBarForm::Canvas() const {
    return ControlCanvasIn(canvas_, this);
}

void TAdvToolBarForm::PaintWindow(HDC DC) {
    const TControlCanvas::PaintScope scope(Canvas(), DC);
    Paint();
}

TAdvToolBarPager* TAdvToolBarForm::Pager() const {
    // The children are searched on each call and nothing is cached, so a ribbon added or removed
    // later needs no notice here. Callers have to expect null.
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* const pager = dynamic_cast<TAdvToolBarPager*>(Controls(i))) {
            return pager;
        }
    }
    return nullptr;
}

bool TAdvToolBarForm::IsWindowsXPProper() const {
    winapi::OSVERSIONINFO version;
    winapi::GetVersionEx(version);
    // True for 5.1 and 5.2, false for 5.0 and for Vista and later, so this is not an "XP or later"
    // test.
    return version.dwMajorVersion == 5 && version.dwMinorVersion >= 1;
}

bool TAdvToolBarForm::IsGlassMaximized() const {
    return isAeroVista_ && WindowState() == wsMaximized && GetGlassTabsFlag() &&
           GetWin7ScenicRibbonFlag() && isWin7_;
}

int TAdvToolBarForm::GetGlassFrameHeight() const {
    if (!isAeroVista_ || HasState(csDesigning) ||
        (WindowState() == wsMaximized && !IsGlassMaximized())) {
        return -1;
    }
    const TAdvToolBarPager* const pager = Pager();
    // The -1 for "no glass ribbon" is meant to be added to: GlassFrameTop adds 29 and gets 28, a
    // plain caption. With tabs 26 high this returns 25 and the top becomes 54, the same as the
    // maximized value there.
    return pager != nullptr && pager->IsGlassRibbon(true) ? pager->TabSettings()->Height() - 1 : -1;
}

int TAdvToolBarForm::GlassFrameTop(TWindowState State) const {
    if (State == wsMaximized) {
        return IsGlassMaximized() ? 54 : 35;
    }
    return GetGlassFrameHeight() + 29;
}

// singleBorder_ holds what was asked for; this tells whether it takes effect, which glass and
// Windows 5.1 or 5.2 both prevent.
bool TAdvToolBarForm::IsSingleBorderActive() const {
    return singleBorder_ && !isAeroVista_ && !IsWindowsXPProper();
}

bool TAdvToolBarForm::FillsWorkArea() const {
    if (WindowState() != wsMaximized) {
        return false;
    }
    const TSizeConstraints* const limits = const_cast<TAdvToolBarForm*>(this)->Constraints();
    // A maximum of 0 means no limit, so the maximized form is taken to cover the area without
    // measuring.
    if (limits->MaxWidth() == 0 && limits->MaxHeight() == 0) {
        return true;
    }
    TRect area = Screen->WorkAreaRect();
    // A form inside a parent is measured against the monitor that holds the parent's client
    // origin; if that lookup fails, the screen's work area stays in use.
    if (const TWinControl* const parent = Parent()) {
        const TPoint origin = parent->ClientToScreen(TPoint(0, 0));
        MONITORINFO info;
        if (GetMonitorInfo(MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST), &info)) {
            area = info.rcWork;
        }
    }
    // The slack allows for frames and rounding down: on a work area of 1920 by 1040 a form of 1910
    // by 1010 still counts as filling it.
    return Width() >= area.Width() - 10 && Height() >= area.Height() - 30;
}

void TAdvToolBarForm::Loaded() {
    TForm::Loaded();
    // InitLook looks at neither the border style nor the form style, so glass is decided again for
    // these two cases.
    if (isAeroVista_ && (BorderStyle() == bsNone || FormStyle() == fsMDIChild)) {
        UpdateAeroVista();
    }
    if (isAeroVista_) {
        SetHeight(Height() - 27);
        // The two steps cancel out; they are there for the resizing they set off.
        SetWidth(Width() - 1);
        SetWidth(Width() + 1);
        TAdvToolBarPager* const pager = Pager();
        if (pager != nullptr && (BorderStyle() == bsSizeToolWin || Position() == poDefault ||
                                 Position() == poDefaultSizeOnly)) {
            pager->Resize();
        }
    }
    // Activated may have run while the form was still loading, so the event is raised here for
    // that case. Clearing the flag afterwards means SetColorTones brings the form to the front
    // only after a later activation.
    if (activated_ && OnActivate) {
        OnActivate(this);
    }
    activated_ = false;
    // SetColorTones put the tones off during loading. The posted message reaches
    // HandleTonesMessage once the queue is served, and that clears the flag and applies them.
    if (doSetMetro_) {
        PostMessage(this, WM_TBSETMETRO, 1, 0);
    }
}

void TAdvToolBarForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    if (IsSingleBorderActive()) {
        return;
    }
    if (!subClassAsRibbon_) {
        if (switchingOnXP_) {
            SetBorderStyleKeepingBounds(bsSizeable);
        }
        return;
    }
    if (isAeroVista_) {
        if (FormStyle() == fsMDIChild) {
            SetBorderStyleKeepingBounds(bsNone);
            // WS_CAPTION combines WS_BORDER and WS_DLGFRAME, so clearing it takes the thin border
            // away together with the title bar.
            Params.Style &= ~WS_CAPTION;
        }
        return;
    }
    if (!itones_) {
        SetBorderStyleKeepingBounds(switchingOnXP_ ? bsSizeable : bsSingle);
    }
    if (!office2013_) {
        Params.Style = (Params.Style & ~WS_CAPTION) | WS_POPUP | WS_SYSMENU;
    }
}

void TAdvToolBarForm::CreateWnd() {
    TForm::CreateWnd();
    // The window class carries the shadow: asked for unless told not to, or before Windows XP,
    // or when an auto-hiding task bar would sit under it.
    const bool shadow = subClassAsRibbon_ && !isAeroVista_ && !noDropShadow_ &&
                        !HasState(csDesigning) && IsWindowsXPOrLater() && !IsTaskBarAutoHide();
    // The tones look gets the shadow whatever the conditions above say, noDropShadow_ included.
    SetDropShadowClassStyle(shadow || itones_);
}

void TAdvToolBarForm::SetBorderStyleKeepingBounds(TFormBorderStyle Value) {
    // The window keeps its place and size; only the frame inside it changes.
    const TRect bounds = BoundsRect();
    SetBorderStyle(Value);
    SetBoundsRect(bounds);
}

void TAdvToolBarForm::SetDropShadowClassStyle(bool On) {
    // Without a handle there is no class to change yet; CreateWnd works out the shadow itself when
    // the window is made.
    if (!HandleAllocated()) {
        return;
    }
    const ULONG_PTR style = GetClassLongPtr(Handle(), GCL_STYLE);
    // The style belongs to the window class, so the change reaches all windows of that class, not
    // just this one.
    SetClassLongPtr(Handle(), GCL_STYLE, On ? style | CS_DROPSHADOW : style & ~CS_DROPSHADOW);
}

void TAdvToolBarForm::AdjustClientRect(TRect& Rect) {
    TForm::AdjustClientRect(Rect);
    if (!subClassAsRibbon_) {
        return;
    }
    if (itones_) {
        Rect.Left += 2;
        Rect.Right -= 2;
        // The 16 pixels keep the controls off the size grip, whose squares reach 14 pixels in from
        // the client edge.
        Rect.Bottom -= sizeGrip_ ? 16 : 2;
    } else if (!IsWindowsVistaOrLater()) {
        Rect.Left += 1;
        Rect.Top += 1;
        Rect.Right -= 2;
        Rect.Bottom -= 2;
    } else if (isAeroVista_) {
        if (WindowState() == wsMaximized && !IsGlassMaximized()) {
            // The glass band is 33 deep on such a form instead of 27, and these 6 pixels make up
            // the difference.
            Rect.Top += 6;
        }
        Rect.Left += 1;
        Rect.Right -= 1;
    } else if (IsSingleBorderActive()) {
        // The inset equals the pen width PaintBorders uses for the same case, so controls do not
        // cover the border.
        const int inset = thickBorder_ && WindowState() != wsMaximized ? 6 : 1;
        Rect = TRect(Rect.Left + inset, Rect.Top + inset, Rect.Right - inset, Rect.Bottom - inset);
    }
}

void TAdvToolBarForm::UpdateAeroVista() {
    if (HasState(csDesigning) || !subClassAsRibbon_) {
        return;
    }
    const bool old = isAeroVista_;
    isAeroVista_ = SystemOffersGlass() && FormStyle() != fsMDIChild;
    // This runs before the bsNone test: with glass on it makes the frame sizeable, so a form that
    // was borderless can keep its glass. Without glass it may set bsNone itself.
    ApplySingleBorder(isAeroVista_ ? false : singleBorder_);
    if (BorderStyle() == bsNone) {
        isAeroVista_ = false;
    }
    if (old != isAeroVista_) {
        SetDoubleBuffered(isAeroVista_);
        GlassFrame()->SetEnabled(isAeroVista_);
    }
    if (TAdvToolBarPager* const pager = Pager()) {
        pager->SetIsAeroVista(isAeroVista_);
    }
    // The frame redraws itself at once here: no minimize and restore is needed to show it.
}

void TAdvToolBarForm::ApplySingleBorder(bool ASingle) {
    if (HasState(csDesigning)) {
        return;
    }
    if (isAeroVista_) {
        SetBorderStyleKeepingBounds(bsSizeable);
    } else if (ASingle && !IsWindowsXPProper()) {
        SetBorderStyleKeepingBounds(bsNone);
    }
}

void TAdvToolBarForm::SetSingleBorder(bool Value) {
    singleBorder_ = Value;
    ApplySingleBorder(Value);
}

void TAdvToolBarForm::SetSizeGrip(bool Value) {
    if (sizeGrip_ == Value) {
        return;
    }
    sizeGrip_ = Value;
    Invalidate();
    // The width goes down and up again so that the controls are laid out anew: AdjustClientRect
    // now reserves 16 pixels at the bottom instead of 2, or the reverse.
    SetWidth(Width() - 1);
    SetWidth(Width() + 1);
}

void TAdvToolBarForm::SetSizeGripColor(TColor Value) {
    if (sizeGripColor_ != Value) {
        sizeGripColor_ = Value;
        Invalidate();
    }
}

void TAdvToolBarForm::SetThickBorder(bool Value) {
    if (thickBorder_ != Value) {
        thickBorder_ = Value;
        Invalidate();
    }
}

void TAdvToolBarForm::SetSubclassAsRibbon(bool Value) {
    // Stored before UpdateAeroVista is called, which returns at once while this is false.
    subClassAsRibbon_ = Value;
    GlassFrame()->SetEnabled(Value);
    if (Value) {
        UpdateAeroVista();
    } else {
        isAeroVista_ = false;
    }
    SetWidth(Width() + 1);
    SetWidth(Width() - 1);
}

void TAdvToolBarForm::SetAutoScale(bool Value) {
    if (autoScale_ == Value) {
        return;
    }
    autoScale_ = Value;
    if (!Value || HasState(csDesigning | csLoading | csReading)) {
        return;
    }
    // Only a form given a resolution of its own differs from the screen's, and the layouts
    // here are not scaled, so the form only stops scaling itself.
    if (Scaled()) {
        SetScaled(false);
    }
}

void TAdvToolBarForm::SetColorTones(const TColorTones& ATones) {
    // Guards against re-entry: a call that comes back while the pager or the frame is being
    // changed is dropped.
    if (itonesBeingSet_) {
        return;
    }
    office2013_ = false;
    itonesBeingSet_ = true;
    CurrentColorTones = ATones;
    borderClr_ = sizeGripColor_ = ATones.Selected.BrushColor;
    // The tones are already stored in CurrentColorTones, so of several calls made before the
    // posted message arrives, the last one's tones are applied. While doSetMetro_ is set, later
    // calls are put off too.
    if (HasState(csLoading) || doSetMetro_) {
        itonesBeingSet_ = false;
        doSetMetro_ = true;
        return;
    }
    EnableMetro();
    if (TAdvToolBarPager* const pager = Pager()) {
        pager->SetColorTones(ATones);
    }
    Invalidate();
    itonesBeingSet_ = false;
    if (activated_) {
        BringToFront();
    }
}

void TAdvToolBarForm::EnableMetro() {
    // A second call must not run on, or the saved values would be overwritten with those of the
    // flat look and DisableMetro could not restore the frame.
    if (itones_) {
        return;
    }
    oldAeroVista_ = std::exchange(isAeroVista_, false);
    // Set before the border style changes: if that recreates the window, CreateParams and
    // CreateWnd already see the flat look.
    itones_ = true;
    oldGlassFrameEnabled_ = GlassFrame()->Enabled();
    GlassFrame()->SetEnabled(false);
    oldBorderWidth_ = std::exchange(formBorderWidth_, 0);
    oldBorderStyle_ = BorderStyle();
    SetBorderStyleKeepingBounds(bsNone);
    oldCtl3D_ = Ctl3D();
    SetCtl3D(false);
    SetDropShadowClassStyle(true);
    // The new frame shows at once here: no minimize and restore of the application is needed.
}

void TAdvToolBarForm::DisableMetro() {
    if (!itones_) {
        return;
    }
    itones_ = false;
    // The Office 2013 look ends with the tones: the form takes back its own frame.
    office2013_ = false;
    isAeroVista_ = oldAeroVista_;
    GlassFrame()->SetEnabled(oldGlassFrameEnabled_);
    formBorderWidth_ = oldBorderWidth_;
    SetBorderStyleKeepingBounds(oldBorderStyle_);
    SetCtl3D(oldCtl3D_);
    // The restored isAeroVista_ is what held when the tones came on; composition may have changed
    // since, so it is worked out again.
    UpdateAeroVista();
    SetDropShadowClassStyle(false);
    Resize();
    // A deactivation followed by an activation, posted so that they arrive after this call. On
    // glass the activation extends the frame again.
    PostMessage(this, WM_ACTIVATE, 0, 0);
    PostMessage(this, WM_ACTIVATE, 1, 1);
}

}  // namespace AdvToolBar
