/*
 * Turns a held mouse button into a series of clicks and draws the button in the colours of its
 * current state. The mouse handlers set mouseEnter_ and mouseDown_ and ask for a repaint, and
 * Paint reads both back through StateColors. A left press only starts the timer; clicks come from
 * its ticks and from the release, so a short press clicks once, when it ends. Paint draws the
 * face, then the arrow, then the parent's background over the corners, and that order matters.
 */
#include "office/ribbon/PageScrollButton.h"

#include "edits/ParentBackground.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowAppearance.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/VistaButtonFace.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timer.h"

#include <vector>

namespace AdvToolBar {

TAdvPageScrollButton::TAdvPageScrollButton(TComponent* AOwner)
    : TCustomControl(AOwner), appearance_(std::make_unique<TGlowButtonAppearance>()) {
    appearance_->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 22, 23);
    // csCaptureMouse gives the button the mouse capture on a press. RepeatTimerTick tests for it,
    // so without this style holding the button down would not repeat.
    SetControlStyle(csCaptureMouse | csDoubleClicks);
    SetParentFont(true);
    Font()->SetName(QStringLiteral("Tahoma"));
    SetShowHint(false);
}

// Defined here because the header only declares TGlowButtonAppearance, and unique_ptr needs the
// complete type to delete it.
TAdvPageScrollButton::~TAdvPageScrollButton() = default;

void TAdvPageScrollButton::SetScrollArrow(TScrollArrow Value) {
    scrollArrow_ = Value;
    Invalidate();
}

void TAdvPageScrollButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSEENTER:
            MouseEntered(true);
            return;
        case CM_MOUSELEAVE:
            MouseEntered(false);
            return;
        case WM_ERASEBKGND:
            Message.Result = 1;
            break;
        default:
            break;
    }
    TCustomControl::WndProc(Message);
}

// The inherited handling only fires the enter and leave events, which this button fires once
// per change of its own state.
void TAdvPageScrollButton::MouseEntered(bool Inside) {
    if (HasState(csDesigning) || mouseEnter_ == Inside) {
        return;
    }
    mouseEnter_ = Inside;
    // A disabled button keeps its Disabled colours, so it needs no repaint, but the events below
    // fire all the same.
    if (Enabled()) {
        Invalidate();
    }
    auto& event = Inside ? OnMouseEnter : OnMouseLeave;
    if (event) {
        event(this);
    }
}

void TAdvPageScrollButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled() || HasState(csDesigning)) {
        return;
    }
    if (repeatTimer_ == nullptr) {
        repeatTimer_ = new TTimer(this);
        repeatTimer_->OnTimer = [this](TObject*) { RepeatTimerTick(); };
    }
    // Set on each press, because the ticks leave the timer at the short pause; otherwise a second
    // press would start repeating after 100 ms instead of 400.
    repeatTimer_->SetInterval(kInitRepeatPause);
    repeatTimer_->SetEnabled(true);
    mouseDown_ = true;
    Invalidate();
}

// A button held for 650 ms clicks at about 400, 500 and 600 ms, and once more on release.
void TAdvPageScrollButton::RepeatTimerTick() {
    repeatTimer_->SetInterval(kRepeatPause);
    if (!mouseDown_ || !MouseCapture()) {
        return;
    }
    try {
        Click();
    } catch (...) {
        // Stops the repeat, so that a failing click handler does not raise again at every tick.
        repeatTimer_->SetEnabled(false);
        throw;
    }
}

void TAdvPageScrollButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (HasState(csDesigning)) {
        return;
    }
    Invalidate();
    // Cleared before the click, so an OnClick handler already sees LeftPressed() as false.
    mouseDown_ = false;
    // Stopped before the click, so that a click that raises leaves no timer running.
    if (repeatTimer_ != nullptr) {
        repeatTimer_->SetEnabled(false);
    }
    if (Enabled()) {
        Click();
    }
}

// Disabled wins over pressed, and pressed over hot.
TGlowColorSet TAdvPageScrollButton::StateColors() const {
    if (!Enabled()) {
        return appearance_->Set(GlowSet::Disabled);
    }
    if (mouseDown_) {
        TGlowColorSet colors = appearance_->Set(GlowSet::Down);
        // Within a segmented group a pressed button keeps the normal border, so the press does not
        // change the group's outline.
        if (buttonPosition_ != bpStandalone) {
            colors.BorderColor = appearance_->Set(GlowSet::Normal).BorderColor;
        }
        return colors;
    }
    return appearance_->Set(mouseEnter_ ? GlowSet::Hot : GlowSet::Normal);
}

void TAdvPageScrollButton::Paint() {
    const TGlowColorSet colors = StateColors();
    // Glass tabs take square, stand-alone faces.
    const bool glass = GetGlassTabsFlag();
    TVistaButtonFace face;
    face.Canvas = Canvas();
    face.R = ClientRect();
    face.Color = colors.Color;
    face.ColorTo = colors.ColorTo;
    face.ColorMirror = colors.ColorMirror;
    face.ColorMirrorTo = colors.ColorMirrorTo;
    face.BorderColor = colors.BorderColor;
    face.Gradient = colors.Gradient;
    face.GradientMirror = colors.GradientMirror;
    face.Font = Font();
    face.Enabled = Enabled();
    face.AntiAlias = aaNone;
    face.Hot = mouseEnter_;
    face.ButtonPosition = glass ? bpStandalone : buttonPosition_;
    face.Rounded = !glass;
    DrawVistaButtonFace(face);
    PaintArrow(colors.BorderColor);
    PaintParentCorners();
}

void TAdvPageScrollButton::PaintArrow(TColor Border) {
    if (scrollArrow_ != saLeft && scrollArrow_ != saRight) {
        return;
    }
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(BlendColor(clBlack, Border, 50));
    const int cx = Width() / 2;
    const int cy = Height() / 2;
    // Columns of 1, 3 and 5 pixels from the tip outwards.
    const int step = scrollArrow_ == saLeft ? 1 : -1;
    for (int column = 0; column < 3; ++column) {
        // At a width of 22, cx is 11: a left arrow fills columns 10, 11 and 12 with heights 1, 3
        // and 5, a right arrow 12, 11 and 10. The middle column is cx both ways.
        const int x = cx - step + column * step;
        canvas.FillRect(TRect(x, cy - column, x + 1, cy + column + 1));
    }
}

// Only the outer ends of a group have open corners: bpLeft restores the two on the left, bpRight
// the two on the right, a stand-alone button all four, and other positions none.
void TAdvPageScrollButton::PaintParentCorners() {
    if (Parent() == nullptr) {
        return;
    }
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    std::vector<TPoint> corners;
    if (buttonPosition_ == bpStandalone || buttonPosition_ == bpLeft) {
        corners.insert(corners.end(), {TPoint(0, 0), TPoint(0, bottom)});
    }
    if (buttonPosition_ == bpStandalone || buttonPosition_ == bpRight) {
        corners.insert(corners.end(), {TPoint(right, 0), TPoint(right, bottom)});
    }
    const HDC dc = Canvas()->Handle();
    for (const TPoint& corner : corners) {
        // The clip limits the parent's painting to a single pixel. Clips only ever shrink by
        // intersection, so without the restore the second corner would be left with an empty
        // region and stay unpainted.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, corner.X, corner.Y, corner.X + 1, corner.Y + 1);
        PaintParentBackground(*this, dc);
        RestoreDC(dc, saved);
    }
}

}  // namespace AdvToolBar
