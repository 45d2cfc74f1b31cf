// One button of the spin pair: auto-repeat on a timer and the four painting looks.
#include "edits/ASXPVS.h"
#include "edits/AdvSpinButton.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Timer.h"

#include <vector>

namespace {

// A press waits four times longer for its first repeat than for later ones, so a short click steps
// once and only a held button runs on.
constexpr std::uint32_t kFirstRepeat = 400;
constexpr std::uint32_t kNextRepeat = 100;

// The visual-styles part of each direction, and the states.
constexpr int kThemePart[] = {
    4, 3, 1, 2};  // AdvSpin::bdLeft, AdvSpin::bdRight, AdvSpin::bdUp, AdvSpin::bdDown
constexpr int kThemeDisabled = 4;
constexpr int kThemePressed = 3;
constexpr int kThemeHot = 2;
constexpr int kThemeNormal = 1;

// Version 5.1 and anything above it passes, so 5.0 fails while 6.0 is accepted by its major number
// alone.
bool WindowsXPOrLater() {
    winapi::OSVERSIONINFO info;
    winapi::GetVersionEx(info);
    return info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion >= 1);
}

// The triangle of the high-contrast look, from the right edge R and the top T.
std::vector<TPoint> HighContrastArrow(AdvSpin::TButtonDirection Direction, int R, int T) {
    // With R = 15 and T = 0, bdLeft gives (12,5), (9,7), (12,9): the tip lies three pixels left of
    // the base.
    switch (Direction) {
        case AdvSpin::bdLeft:
            return {{R - 3, T + 5}, {R - 6, T + 7}, {R - 3, T + 9}};
        case AdvSpin::bdRight:
            return {{R - 6, T + 5}, {R - 3, T + 7}, {R - 6, T + 9}};
        case AdvSpin::bdUp:
            return {{R - 10, T + 6}, {R - 4, T + 6}, {R - 7, T + 3}};
        case AdvSpin::bdDown:
            return {{R - 10, T + 3}, {R - 4, T + 3}, {R - 7, T + 6}};
    }
    return {};
}

// The triangle of the custom-colour look, from the left edge L and the top T.
std::vector<TPoint> CustomColorArrow(AdvSpin::TButtonDirection Direction, int L, int T) {
    // With L = 0 and T = 0, bdUp gives (4,4), (8,4), (6,2): a base four pixels wide with its tip
    // two pixels higher.
    switch (Direction) {
        case AdvSpin::bdLeft:
            return {{L + 5, T + 5}, {L + 3, T + 7}, {L + 5, T + 9}};
        case AdvSpin::bdRight:
            return {{L + 3, T + 5}, {L + 5, T + 7}, {L + 3, T + 9}};
        case AdvSpin::bdUp:
            return {{L + 4, T + 4}, {L + 8, T + 4}, {L + 6, T + 2}};
        case AdvSpin::bdDown:
            return {{L + 4, T + 2}, {L + 8, T + 2}, {L + 6, T + 4}};
    }
    return {};
}

// The pen takes the face colour first so that the rectangle shows no outline. The canvas is left
// with pen and brush in the arrow colour.
void FillShape(TCanvas* Canvas, TColor Face, const TRect& Rect, TColor Arrow,
               const std::vector<TPoint>& Points) {
    Canvas->Pen()->SetColor(Face);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Face);
    Canvas->Rectangle(Rect);
    Canvas->Pen()->SetColor(Arrow);
    Canvas->Brush()->SetColor(Arrow);
    Canvas->Polygon(Points);
}

}  // namespace

TAdvTimerSpeedButton::TAdvTimerSpeedButton(TComponent* AOwner)
    : TSpeedButton(AOwner), isWinXP_(WindowsXPOrLater()) {}

// Null without a parent or when the parent is of another class; Paint then passes over the custom
// colours.
TAdvSpinButton* TAdvTimerSpeedButton::Pair() const {
    return dynamic_cast<TAdvSpinButton*>(Parent());
}

// Only the next MouseDown reads this, so a change during a press does not stop a timer that is
// already running.
void TAdvTimerSpeedButton::SetTimeBtnState(AdvSpin::TTimeBtnState Value) {
    timeBtnState_ = Value;
}

void TAdvTimerSpeedButton::SetButtonDirection(AdvSpin::TButtonDirection Value) {
    direction_ = Value;
    Invalidate();
}

void TAdvTimerSpeedButton::WndProc(TMessage& Message) {
    if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) {
        mouseOver_ = Message.Msg == CM_MOUSEENTER;
        Invalidate();
    }
    TSpeedButton::WndProc(Message);
}

void TAdvTimerSpeedButton::InvalidateParent() {
    if (Parent() != nullptr) {
        Parent()->Invalidate();
    }
}

void TAdvTimerSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The base class goes first because TimerExpired clicks only when the button is down and holds
    // the mouse capture.
    TSpeedButton::MouseDown(Button, Shift, X, Y);
    if (timeBtnState_ & AdvSpin::tbAllowTimer) {
        // The timer is made on the first press that needs it, owned by the button, and reused
        // afterwards.
        if (repeatTimer_ == nullptr) {
            repeatTimer_ = new TTimer(this);
        }
        repeatTimer_->OnTimer = [this](TObject*) { TimerExpired(); };
        // Needed on each press, since the last repeat left the shorter interval in place.
        repeatTimer_->SetInterval(kFirstRepeat);
        repeatTimer_->SetEnabled(true);
    }
    InvalidateParent();
}

void TAdvTimerSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TSpeedButton::MouseUp(Button, Shift, X, Y);
    if (repeatTimer_ != nullptr) {
        repeatTimer_->SetEnabled(false);
    }
    InvalidateParent();
}

void TAdvTimerSpeedButton::TimerExpired() {
    repeatTimer_->SetInterval(kNextRepeat);
    // With the pointer dragged off the held button a tick does nothing, but the timer keeps
    // running, so the repeat resumes when the pointer returns.
    if (State() == bsDown && MouseCapture()) {
        try {
            Click();
        } catch (...) {
            // Without this stop, a failing click handler would be called again on the next tick.
            repeatTimer_->SetEnabled(false);
            throw;
        }
    }
}

// ---- painting ----

void TAdvTimerSpeedButton::Paint() {
    const TAdvSpinButton* const pair = Pair();
    // The looks are tried in a fixed order: high contrast overrides the pair's colours, these
    // override the theme, and the classic look is drawn only when PaintThemed reports that it drew
    // nothing.
    if (winapi::HighContrastOn()) {
        PaintHighContrast();
    } else if (pair != nullptr && pair->ButtonColor() != clNone) {
        TColor face = pair->ButtonColor();
        if (Pressed()) {
            face = pair->ButtonColorDown();
        } else if (mouseOver_) {
            face = pair->ButtonColorHot();
        }
        PaintCustomColor(face);
    } else if (!PaintThemed()) {
        PaintClassic();
    }
}

void TAdvTimerSpeedButton::PaintHighContrast() {
    const TRect r = ClientRect();
    FillShape(Canvas(), clBlack, r, clWhite, HighContrastArrow(direction_, r.Right, r.Top));
}

void TAdvTimerSpeedButton::PaintCustomColor(TColor Face) {
    const TRect r = ClientRect();
    FillShape(Canvas(), Face, r, clBlack, CustomColorArrow(direction_, r.Left, r.Top));
}

bool TAdvTimerSpeedButton::PaintThemed() {
    const ASXPVS::TIsThemeActive isThemeActive = ASXPVS::IsThemeActive();
    // The order matters: the function pointer is checked for null before it is called. The parent
    // is required because its widget opens the theme below.
    if (!isWinXP_ || !ASXPVS::UxThemeLoaded() || isThemeActive == nullptr || isThemeActive() == 0 ||
        Parent() == nullptr) {
        return false;
    }
    TRect r = ClientRect();
    if (direction_ == AdvSpin::bdUp) {
        // The up button's part is drawn from one pixel above the client area, so its top row falls
        // outside the button.
        r.Top -= 1;
    }
    int state = kThemeNormal;
    // A theme part takes a single state, so disabled wins over pressed, and pressed over hot.
    if (!Enabled()) {
        state = kThemeDisabled;
    } else if (Pressed()) {
        state = kThemePressed;
    } else if (mouseOver_) {
        state = kThemeHot;
    }
    const ASXPVS::HTHEME theme = ASXPVS::OpenThemeData()(Parent()->Widget(), u"spin");
    // The direction's enum value indexes kThemePart directly, so the table must keep the
    // enumeration's order.
    ASXPVS::DrawThemeBackground()(theme, Canvas()->Handle(), kThemePart[direction_], state, &r,
                                  nullptr);
    ASXPVS::CloseThemeData()(theme);
    return true;
}

void TAdvTimerSpeedButton::PaintClassic() {
    if (direction_ == AdvSpin::bdUp || direction_ == AdvSpin::bdDown) {
        TSpeedButton::Paint();
        return;
    }
    // Unlike the theme states these are flags that add up: a disabled flat left button gets
    // DFCS_SCROLLLEFT, DFCS_INACTIVE and DFCS_FLAT together.
    unsigned state = direction_ == AdvSpin::bdLeft ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    if (!Enabled()) {
        state |= DFCS_INACTIVE;
    }
    if (Pressed()) {
        state |= DFCS_PUSHED;
    }
    if (Flat()) {
        state |= DFCS_FLAT;
    }
    TRect r = ClientRect();
    DrawFrameControl(Canvas()->Handle(), &r, DFC_SCROLL, state);
}
