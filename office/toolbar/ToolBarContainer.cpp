/*
 * Draws a captioned frame over its parent's background and keeps child controls inside a margin.
 * The link to a toolbar drives much of the rest: it is passed to child items, receives the key
 * presses of child glow buttons, and supplies the styler for their looks and, on request, for the
 * frame lines. Children are hooked both when the toolbar changes and when they are inserted, so
 * either order works. Margin changes and alignment both end in the same pass that pushes children
 * back inside.
 */
#include "office/toolbar/ToolBarContainer.h"

#include "edits/ParentBackground.h"
#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarControl.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Messages.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace AdvToolBar {

namespace {

// Upper limit that SetMargins accepts for margins_.
constexpr int kMaxMargins = 14;
// Where the caption starts, and where the top line stops before it.
constexpr int kCaptionLeft = 10;
constexpr TColor kHighlight = TColor(0x00FFFFFF);

}  // namespace

TAdvToolBarContainer::TAdvToolBarContainer(TComponent* AOwner)
    : TCustomControl(AOwner),
      background_(std::make_unique<TGradientBackground>()),
      officeHint_(std::make_unique<TAdvHintInfo>()) {
    // The control does not fill its whole area itself, so it must not claim to be opaque; Paint
    // fetches the parent's background instead.
    SetControlStyle((ControlStyle() | csAcceptsControls) & ~csOpaque);
    SetDoubleBuffered(true);
    background_->OnChange = [this](TObject*) { BackgroundChanged(); };
}

TAdvToolBarContainer::~TAdvToolBarContainer() = default;

// A container placed on a toolbar takes it as its toolbar.
void TAdvToolBarContainer::SetParent(TWinControl* AParent) {
    TCustomControl::SetParent(AParent);
    if (auto* const toolBar = dynamic_cast<TAdvCustomToolBar*>(AParent)) {
        SetAdvToolBar(toolBar);
    }
}

void TAdvToolBarContainer::SetAdvToolBar(TAdvCustomToolBar* Value) {
    if (Value == advToolBar_) {
        return;
    }
    // The field is set before the loop because HookGlowButton reads advToolBar_ for the handler it
    // installs.
    advToolBar_ = Value;
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(Controls(i))) {
            item->advToolBar_ = Value;
        }
        HookGlowButton(Controls(i));
    }
    Invalidate();
}

void TAdvToolBarContainer::HookGlowButton(TControl* Control) const {
    auto* const button = dynamic_cast<TAdvCustomGlowButton*>(Control);
    if (button == nullptr || advToolBar_ == nullptr) {
        return;
    }
    // The handler captures the toolbar itself, not the container, so it keeps calling the toolbar
    // it was hooked with. That is why SetAdvToolBar hooks the children again on a change.
    TAdvCustomToolBar* const toolBar = advToolBar_;
    button->OnInternalKeyDown = [toolBar](TObject* Sender, std::uint16_t& Key, TShiftState Shift) {
        toolBar->GlowButtonKeyDown(Sender, Key, Shift);
    };
}

// Shared by the simple setters. It does not compare old and new values, so setting the same value
// repaints as well.
void TAdvToolBarContainer::SetRepainting(auto& Field, auto Value) {
    Field = Value;
    Invalidate();
}

void TAdvToolBarContainer::SetCaption(const String& Value) {
    SetRepainting(caption_, Value);
}

void TAdvToolBarContainer::SetLineColor(TColor Value) {
    SetRepainting(lineColor_, Value);
}

void TAdvToolBarContainer::SetLine3D(bool Value) {
    SetRepainting(line3D_, Value);
}

void TAdvToolBarContainer::SetParentStyler(bool Value) {
    SetRepainting(parentStyler_, Value);
}

void TAdvToolBarContainer::SetBackground(TGradientBackground* Value) {
    background_->Assign(Value);
    Invalidate();
}

void TAdvToolBarContainer::SetOfficeHint(TAdvHintInfo* Value) {
    officeHint_->Assign(Value);
}

void TAdvToolBarContainer::SetMargins(int Value) {
    // Values out of range are ignored, not clamped: 14 is taken, while 15 or -1 leaves the old
    // margin in place.
    if (Value == margins_ || Value < 0 || Value > kMaxMargins) {
        return;
    }
    margins_ = Value;
    KeepControlsInside();
}

// Copies the gradient's colour to the control's own colour, so the two stay in step whenever the
// background object reports a change.
void TAdvToolBarContainer::BackgroundChanged() {
    SetColor(background_->Color());
    Invalidate();
}

void TAdvToolBarContainer::ApplyStylerToControls() {
    TCustomAdvToolBarStyler* const styler =
        advToolBar_ != nullptr ? advToolBar_->CurrentToolBarStyler() : nullptr;
    if (styler == nullptr) {
        return;
    }
    // With tsCustom no style is pushed to the children, but glow buttons still receive the
    // styler's button appearance.
    const bool styled =
        dynamic_cast<IAdvStyle*>(styler) != nullptr && styler->AdvStyle() != tsCustom;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const child = Controls(i);
        if (auto* const button = dynamic_cast<TAdvGlowButton*>(child)) {
            button->Appearance()->Assign(styler->GlowButtonAppearance());
        }
        // A glow button that also implements IAdvStyle gets both, the appearance first and then
        // the style.
        if (auto* const style = dynamic_cast<IAdvStyle*>(child); styled && style != nullptr) {
            style->SetComponentStyle(styler->AdvStyle());
        }
    }
}

void TAdvToolBarContainer::Loaded() {
    TCustomControl::Loaded();
    // Waits until loading is done, when the children and the toolbar link read with them are in
    // place.
    ApplyStylerToControls();
    Invalidate();
}

void TAdvToolBarContainer::AdjustClientRect(TRect& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    // Aligned children are laid out in the reduced area: with margins_ at 4, a 100 by 50 rectangle
    // becomes 4, 4 to 96, 46.
    Rect = TRect(Rect.Left + margins_, Rect.Top + margins_, Rect.Right - margins_,
                 Rect.Bottom - margins_);
}

void TAdvToolBarContainer::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    // Children that the base alignment leaves where they are can still cross the margin, so they
    // are checked afterwards.
    KeepControlsInside();
}

// Moving a child re-aligns the container, so the run is guarded against itself.
void TAdvToolBarContainer::KeepControlsInside() {
    if (internalUpdating_) {
        return;
    }
    internalUpdating_ = true;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const child = Controls(i);
        if (child->Left() < margins_) {
            child->SetLeft(margins_);
        }
        if (child->Top() < margins_) {
            child->SetTop(margins_);
        }
        // Tested after the left edge, so the right margin has the last word. In a container 100
        // wide with margins_ at 4, a child 30 wide at 80 ends at 110, beyond 96, and moves to 100
        // - 30 - 4 = 66.
        if (child->Left() + child->Width() > Width() - margins_) {
            child->SetLeft(Width() - child->Width() - margins_);
        }
        if (child->Top() + child->Height() > Height() - margins_) {
            child->SetTop(Height() - child->Height() - margins_);
        }
    }
    internalUpdating_ = false;
}

void TAdvToolBarContainer::WndProc(TMessage& Message) {
    // The base class handles the message first, so the erase result set below is not overwritten
    // by it.
    TCustomControl::WndProc(Message);
    if (Message.Msg == WM_ERASEBKGND) {
        // Tells Windows that the background is dealt with, as Paint draws it.
        Message.Result = 1;
    } else if (Message.Msg == CM_MOUSEENTER) {
        Invalidate();
    } else if (Message.Msg == CM_CONTROLCHANGE && Message.LParam != 0) {
        auto* const control = reinterpret_cast<TControl*>(Message.WParam);
        HookGlowButton(control);
        // At design time a new control is put directly right of its siblings. If they end at 40
        // and 75 in a container 200 wide, it goes to 75; with no siblings, or no room left, it
        // stays where it was put.
        if (HasState(csDesigning)) {
            int rightmost = 0;
            for (int i = 0; i < ControlCount(); ++i) {
                if (Controls(i) != control) {
                    rightmost = std::max(rightmost, Controls(i)->Left() + Controls(i)->Width());
                }
            }
            if (rightmost > 0 && rightmost < Width()) {
                control->SetLeft(rightmost);
            }
        }
    }
}

void TAdvToolBarContainer::Paint() {
    TCanvas& canvas = *Canvas();
    PaintParentBackground(*this, canvas.Handle());
    bool line3D = line3D_;
    TColor lineColor = lineColor_;
    // The styler's line settings replace the container's own for this paint only; the fields keep
    // their values for when parentStyler_ is off.
    if (parentStyler_ && advToolBar_ != nullptr && advToolBar_->CurrentToolBarStyler() != nullptr) {
        const TContainerAppearance* const look =
            advToolBar_->CurrentToolBarStyler()->ContainerAppearance();
        line3D = look->Line3D();
        lineColor = look->LineColor();
    }
    // Without a line colour the caption is left out too, and only the parent's background shows.
    if (lineColor == clNone) {
        return;
    }
    const TRect r = ClientRect();
    // margin_ insets the drawn frame and is a different field from margins_, which bounds the
    // children.
    const int m = margin_;
    const int y = r.Top + m + 2;
    const int right = r.Right - m;
    const int bottom = r.Bottom - m;
    // A clear brush lets the caption be written without a filled box behind it.
    canvas.Brush()->SetStyle(bsClear);
    // The top line in one or two pieces, the gap holding the caption.
    std::vector<std::pair<int, int>> top{{r.Left, right}};
    if (!caption_.isEmpty()) {
        canvas.Font()->SetColor(TColor(0x00000000));
        canvas.TextOut(r.Left + kCaptionLeft, r.Top, caption_);
        const int end = r.Left + kCaptionLeft + canvas.TextWidth(caption_);
        // With r.Left at 0, a caption 50 wide and right at 190, the line runs from 0 to 9 and from
        // 61 to 190.
        top = {{r.Left, r.Left + kCaptionLeft - 1}, {end + 1, right}};
    }
    const auto line = [&](TColor Color, int X1, int Y1, int X2, int Y2) {
        canvas.Pen()->SetColor(Color);
        canvas.MoveTo(X1, Y1);
        canvas.LineTo(X2, Y2);
    };
    for (const auto& [from, to] : top) {
        line(lineColor, from, y, to, y);
        if (line3D) {
            line(kHighlight, from, y + 1, to, y + 1);
        }
    }
    line(lineColor, r.Left, y, r.Left, bottom);
    line(lineColor, r.Left, bottom, right, bottom);
    line(lineColor, right, bottom, right, y);
    // The highlight repeats the frame one pixel further right and down, which gives the line its
    // engraved look.
    if (line3D) {
        line(kHighlight, r.Left + 1, y + 1, r.Left + 1, bottom);
        line(kHighlight, r.Left + 1, bottom + 1, right + 1, bottom + 1);
        line(kHighlight, right + 1, bottom + 1, right + 1, y);
    }
}

}  // namespace AdvToolBar
