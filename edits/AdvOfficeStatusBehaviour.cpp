// What the bar does by itself: the 100 ms timer, automatic widths, anchors and the mouse.
#include "edits/AdvOfficeStatusBar.h"
#include "edits/HtmlCanvas.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"
#include "platform/system/ShellOpen.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace AdvOfficeStatusBar {

namespace {

// AnchorAtPoint takes this off the right end of the last panel, and it has to stay equal to the
// class's kGripWidth, so change both together.
constexpr int kStatusGripWidth = 15;

// The text a lock-key panel shows while its key is on.
String LockKeyText(TAdvOfficeStatusPanelStyle Style) {
    // Bit 0 of GetKeyState is the toggle state, which stays set after the key is released, so the
    // text follows the lock and not the press. The default branch answers for scroll lock, so pass
    // lock-key styles only.
    switch (Style) {
        case psNumLock:
            return (GetKeyState(VK_NUMLOCK) & 1) != 0 ? QStringLiteral("NUM") : String();
        case psCapsLock:
            return (GetKeyState(VK_CAPITAL) & 1) != 0 ? QStringLiteral("CAP") : String();
        default:
            return (GetKeyState(VK_SCROLL) & 1) != 0 ? QStringLiteral("SCRL") : String();
    }
}

// Rewrites a text so the bar repaints although the text stays.
void Rewrite(TAdvOfficeStatusPanel& Panel, const String& Between) {
    // The copy has to be taken first, because the next call overwrites the panel's text.
    const String text = Panel.Text();
    Panel.SetText(Between);
    Panel.SetText(text);
}

}  // namespace

// The base call comes first because UpdateTickTimer starts the timer only once HandleAllocated is
// true.
void TAdvOfficeStatusBar::CreateWnd() {
    TCustomControl::CreateWnd();
    UpdateTickTimer();
}

void TAdvOfficeStatusBar::DestroyWnd() {
    // Stopped directly and before the base call: the handle still exists here, so UpdateTickTimer
    // could leave the timer running.
    timer_->SetEnabled(false);
    TCustomControl::DestroyWnd();
}

// One panel that changes with time is enough, so the search stops at the first.
bool TAdvOfficeStatusBar::PanelsNeedTicks() const {
    for (int i = 0; i < panels_->Count(); ++i) {
        const TAdvOfficeStatusPanel& panel = *panels_->GetItem(i);
        switch (panel.Style()) {
            case psHTML:
                // The tag is matched without its closing bracket and in either case, so "<blink>"
                // counts as well.
                if (panel.Text().contains(QStringLiteral("<BLINK"), Qt::CaseInsensitive)) {
                    return true;
                }
                break;
            case psTime:
            case psDate:
            case psNumLock:
            case psCapsLock:
            case psScrollLock:
                return true;
            case psAnimation:
                // Without an image list there are no frames to advance, so such a panel does not
                // keep the timer alive.
                if (panel.AnimationImages() != nullptr) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

void TAdvOfficeStatusBar::UpdateTickTimer() {
    // Panels can call this while the collection is not yet set or the bar is being destroyed; both
    // cases leave the timer alone.
    if (panels_ == nullptr || HasState(csDestroying)) {
        return;
    }
    timer_->SetEnabled(HandleAllocated() && PanelsNeedTicks());
}

void TAdvOfficeStatusBar::Loaded() {
    TCustomControl::Loaded();
    // The order matters: AutoSizePanels measures the panel texts in the current font, so the clock
    // texts and the font must be in place. A clock panel whose text is still empty would be passed
    // over.
    StatusBarTimerTick();
    UpdateSystemFont();
    AutoSizePanels();
}

// Clock, date and lock-key panels get their text replaced here, so whatever a program writes into
// one lasts only until the next tick.
void TAdvOfficeStatusBar::StatusBarTimerTick() {
    if (HasState(csDestroying)) {
        return;
    }
    for (int i = 0; i < panels_->Count(); ++i) {
        TAdvOfficeStatusPanel& panel = *panels_->GetItem(i);
        switch (panel.Style()) {
            case psHTML:
                if (panel.Text().toUpper().contains(QStringLiteral("<BLINK")) &&
                    (timerCount_ == 5 || timerCount_ == 10)) {
                    Rewrite(panel, String());
                }
                break;
            case psTime:
                panel.SetText(FormatDateTime(panel.TimeFormat(), Now()));
                break;
            case psDate:
                panel.SetText(FormatDateTime(panel.DateFormat(), Now()));
                break;
            case psNumLock:
            case psCapsLock:
            case psScrollLock:
                panel.SetText(LockKeyText(panel.Style()));
                break;
            case psAnimation:
                // The added 1 keeps the divisor above zero for a delay of 0.
                if (panel.AnimationImages() != nullptr &&
                    timerCount_ % (panel.AnimationDelay() + 1) == 0) {
                    const int next = panel.AnimIndex() + 1;
                    // Wraps after the last frame: with 4 images, index 3 gives 4, which becomes 0.
                    // An empty list also gives 0.
                    panel.SetAnimIndex(next >= panel.AnimationImages()->Count() ? 0 : next);
                    // An animation panel may have no text, and then an empty string in between
                    // would be no change at all; "*" differs from it.
                    Rewrite(panel, QStringLiteral("*"));
                }
                break;
            default:
                break;
        }
    }
}

TCanvas* TAdvOfficeStatusBar::MeasureCanvas() {
    // One pixel is enough, as the canvas only measures. The bitmap is made on first use and kept
    // by the bar, so callers must not free the canvas.
    if (measure_ == nullptr) {
        measure_ = std::make_unique<TBitmap>(1, 1);
    }
    TCanvas* const canvas = measure_->Canvas();
    // Assigned on each call, so measurements follow a font changed since the last one.
    canvas->Font()->Assign(Font());
    return canvas;
}

// Measures each AutoSize panel's content, adds a margin and applies MinWidth as the lower limit.
// HTML is measured by the renderer, other texts by DrawText.
void TAdvOfficeStatusBar::AutoSizePanels() {
    TCanvas* const canvas = MeasureCanvas();
    for (int i = 0; i < panels_->Count(); ++i) {
        TAdvOfficeStatusPanel& panel = *panels_->GetItem(i);
        if (!panel.AutoSize()) {
            continue;
        }
        if (panel.Style() == psHTML) {
            THtmlCanvasParams params;
            // The 1000 by 100 box is only room for the layout; nothing is painted. A result 80
            // wide with MinWidth 50 sets the panel to 90.
            PrepareHtml(params, canvas, panel.Text(), TRect(0, 0, 1000, 100));
            params.Calc = true;
            params.NoPaint = true;
            THtmlCanvasResults results;
            DrawHtmlText(params, results);
            panel.SetWidth(std::max(panel.MinWidth(), results.XSize + 10));
            continue;
        }
        String text;
        int imageWidth = 0;
        switch (panel.Style()) {
            case psImage:
                if (images_ != nullptr && panel.ImageIndex() >= 0) {
                    imageWidth = images_->Width();
                }
                // An image panel is as wide as its image plus its text, so it goes on to fetch the
                // text too.
                [[fallthrough]];
            case psText:
            case psTime:
            case psDate:
                text = panel.Text();
                break;
            case psNumLock:
                // Lock-key panels are measured by the text of the "on" state, not the current one,
                // so the width does not jump when the key is toggled.
                text = QStringLiteral("NUM");
                break;
            case psCapsLock:
                text = QStringLiteral("CAP");
                break;
            case psScrollLock:
                text = QStringLiteral("SCRL");
                break;
            default:
                break;
        }
        // Nothing to measure leaves the width as it was; styles that end in the default branch
        // above arrive here too.
        if (text.isEmpty()) {
            continue;
        }
        TRect measured(0, 0, 1000, 100);
        // DT_CALCRECT makes DrawText fit the rectangle to the text instead of drawing.
        DrawText(canvas->Handle(), text, -1, &measured,
                 DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | DT_CALCRECT);
        // A text 60 wide with an image of 16 gives 88. With MinWidth 50 the panel becomes 88, or
        // 104 when it is the last one and the grip is switched on.
        const int w = measured.Width() + imageWidth + 12;
        const bool lastWithGrip = i == panels_->Count() - 1 && sizeGrip_;
        panel.SetWidth(std::max(panel.MinWidth(), w) + (lastWithGrip ? 16 : 0));
    }
}

// Runs the HTML renderer without painting and lets it report the anchor under the point. Both
// results are cleared first, so a point outside the panels or beside an anchor leaves them empty.
void TAdvOfficeStatusBar::AnchorAtPoint(int X, int Y, String& Anchor, String& Title) {
    Anchor.clear();
    Title.clear();
    TRect r;
    String text;
    int offsetX = 0;
    TAlignment alignment = taLeftJustify;
    if (simplePanel_) {
        r = TRect(1, 1, Width() - 1, Height() - 1);
        text = simpleText_;
    } else {
        const int index = GetPanel(X);
        if (index < 0) {
            return;
        }
        const TAdvOfficeStatusPanel& panel = *panels_->GetItem(index);
        r = GetPanelRect(index);
        // For a panel from 100 to 200 with HTMLOffsetX 3, the text area runs from 105 to 198, or
        // to 183 when the visible grip takes its share.
        r.Left += panel.HTMLOffsetX() + 2;
        r.Top += panel.HTMLOffsetY() + 2;
        r.Right -= 2;
        if (index == panels_->Count() - 1 && SizeGripVisible()) {
            r.Right -= kStatusGripWidth;
        }
        text = panel.Text();
        offsetX = panel.HTMLOffsetX();
        alignment = panel.Alignment();
    }
    THtmlCanvasParams params;
    PrepareHtml(params, MeasureCanvas(), text, r);
    // Right or centred text starts further in, so the rectangle is shifted before the point is
    // tested; otherwise anchors would be looked for at the left edge.
    AlignHtml(params, alignment, offsetX);
    params.X = X;
    params.Y = Y;
    params.NoPaint = true;
    params.Blink = true;
    params.Selected = true;
    THtmlCanvasResults results;
    if (DrawHtmlText(params, results)) {
        Anchor = results.AnchorVal;
        Title = results.FocusAnchor;
    }
}

// State is hotPanelIndex_ or downPanelIndex_, passed by reference. A panel without Button leaves
// it at -1. Index must be -1 or an existing panel, as GetPanel returns.
void TAdvOfficeStatusBar::SetPanelState(int& State, int Index) {
    if (State == Index) {
        return;
    }
    const int old = State;
    State = -1;
    // The old panel may have been removed since it was stored, so its index is checked before its
    // area is invalidated.
    if (old >= 0 && old < panels_->Count()) {
        InvalidateArea(GetPanelRect(old), true);
    }
    if (Index >= 0 && panels_->GetItem(Index)->Button()) {
        State = Index;
        InvalidateArea(GetPanelRect(Index), true);
    }
}

void TAdvOfficeStatusBar::MouseMove(TShiftState Shift, int X, int Y) {
    String anchor;
    String title;
    AnchorAtPoint(X, Y, anchor, title);
    const int panel = GetPanel(X);
    if (panel != mousePanel_) {
        RestartHint();
        mousePanel_ = panel;
    }
    // GetPanel looks at X only, so the height is checked here; a pointer above or below the bar
    // makes no panel hot.
    SetPanelState(hotPanelIndex_, Y > 0 && Y < Height() ? panel : -1);
    if (!anchor.isEmpty()) {
        // The hand cursor doubles as the sign that the pointer is over an anchor. Moves within one
        // anchor stay silent, while going straight from one anchor to another fires OnAnchorEnter
        // again with no OnAnchorExit between.
        if (Cursor() == crDefault || anchor != anchor_) {
            anchor_ = anchor;
            SetCursor(crHandPoint);
            if (anchorHint_) {
                RestartHint();
            }
            if (OnAnchorEnter) {
                OnAnchorEnter(this, anchor);
            }
        }
    } else if (Cursor() == crHandPoint) {
        anchor_.clear();
        SetCursor(crDefault);
        if (OnAnchorExit) {
            OnAnchorExit(this, String());
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TAdvOfficeStatusBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    const int panel = GetPanel(X);
    // Kept for DblClick, which receives no coordinates.
    pressPanel_ = panel;
    SetPanelState(downPanelIndex_, panel);
    // Click events fire on the press, not the release, and get -1 when no panel is under X.
    if (Button == mbLeft && OnPanelClick) {
        OnPanelClick(this, panel);
    } else if (Button == mbRight && OnPanelRightClick) {
        OnPanelRightClick(this, panel);
    }
    String anchor;
    String title;
    AnchorAtPoint(X, Y, anchor, title);
    if (anchor.isEmpty()) {
        return;
    }
    // Links with "://" or "mailto:" go to the shell and do not reach OnAnchorClick; an anchor such
    // as "details" goes to the handler.
    if (anchor.contains(QStringLiteral("://")) || anchor.contains(QStringLiteral("mailto:"))) {
        winapi::ShellExecute(nullptr, QStringLiteral("open"), anchor, String(), String(),
                             winapi::SW_SHOWNORMAL);
    } else if (OnAnchorClick) {
        OnAnchorClick(this, anchor);
    }
}

void TAdvOfficeStatusBar::DblClick() {
    TCustomControl::DblClick();
    if (OnPanelDblClick) {
        OnPanelDblClick(this, pressPanel_);
    }
}

void TAdvOfficeStatusBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Releases the pressed panel wherever the pointer is by then; the hot panel stays.
    SetPanelState(downPanelIndex_, -1);
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TAdvOfficeStatusBar::WndProc(TMessage& Message) {
    // The base runs first because EdgeHitTest starts from the hit-test answer it leaves in
    // Message.Result.
    TCustomControl::WndProc(Message);
    if (Message.Msg == CM_MOUSELEAVE) {
        SetPanelState(downPanelIndex_, -1);
        SetPanelState(hotPanelIndex_, -1);
    } else if (Message.Msg == WM_NCHITTEST) {
        Message.Result = EdgeHitTest(Message.LParam, Message.Result);
    } else if (Message.Msg == CM_SYSFONTCHANGED ||
               (Message.Msg == WM_SETTINGCHANGE &&
                (Message.WParam == 0 || Message.WParam == SPI_SETNONCLIENTMETRICS))) {
        UpdateSystemFont();
    } else if (Message.Msg == CM_HINTSHOW) {
        PanelHint(*reinterpret_cast<THintInfo*>(Message.LParam));
        Message.Result = 0;
    } else if (Message.Msg == CM_PARENTFONTCHANGED && ParentFont()) {
        useSystemFont_ = false;
    }
}

LRESULT TAdvOfficeStatusBar::EdgeHitTest(LPARAM ScreenPos, LRESULT Answer) {
    // The halves are read as signed 16-bit values, since monitors left of or above the primary one
    // have negative coordinates: 0xFFF6 is -10.
    const TPoint screen(std::int16_t(ScreenPos & 0xFFFF), std::int16_t((ScreenPos >> 16) & 0xFFFF));
    const TPoint p = ScreenToClient(screen);
    const auto* const form = dynamic_cast<const TCustomForm*>(Parent());
    if (form == nullptr ||
        (form->BorderStyle() != bsSizeable && form->BorderStyle() != bsSizeToolWin) || metro_) {
        return Answer;
    }
    // Tested before the edge bands, which overlap this corner and would otherwise take its
    // outermost pixels.
    if (p.Y > Height() - GetSystemMetrics(SM_CYHSCROLL) &&
        p.X > Width() - GetSystemMetrics(SM_CXHSCROLL) && Answer == HTCLIENT && SizeGripVisible()) {
        BringToFront();
        return HTBOTTOMRIGHT;
    }
    // On a bar 400 wide this starts at X 396. HTTRANSPARENT makes Windows ask the window
    // underneath, so the form's own border can answer.
    if (p.X >= Width() - 4 || p.Y >= Height() - 4) {
        return HTTRANSPARENT;
    }
    return Answer;
}

}  // namespace AdvOfficeStatusBar
