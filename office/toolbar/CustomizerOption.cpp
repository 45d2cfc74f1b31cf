// The Customize entry, and the option drop-down's popup that holds it.
#include "office/toolbar/CustomizerOption.h"

#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarGradients.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Messages.h"

#include <utility>

namespace AdvToolBar {

namespace {
constexpr int kCustomizeEntryHeight = 25;
// Room beyond the text and the two margins; the text inset on both sides is taken out of it.
constexpr int kCustomizeEntryExtraWidth = 12;
constexpr int kCustomizeGradientSteps = 40;
constexpr int kCustomizeTextInset = 4;
constexpr int kCustomizeWindowWidth = 100;
constexpr int kCustomizeWindowHeight = 40;
}  // namespace

// Paint reads clNone as a missing colour: without from there is no background, with from alone a
// plain fill, with both a gradient.
struct TCustomizeOption::TEntryColors {
    TColor from = clNone;
    TColor to = clNone;
    TColor text = clNone;
};

TCustomizeOption::TCustomizeOption(TComponent* AOwner)
    : TOptionSelectorPanel(AOwner), owner_(AOwner) {}

void TCustomizeOption::UpdateSize() {
    // The text must be set first, since its width decides the result. With a text 90 wide and a
    // margin of 3, the entry is 90 + 6 + 12 = 108 wide, the button 102, and the text area inside
    // its insets 94.
    const int width =
        Canvas()->TextWidth(customizeText_) + 2 * MarginX() + kCustomizeEntryExtraWidth;
    SetBounds(Left(), Top(), width, kCustomizeEntryHeight);
}

TRect TCustomizeOption::GetButtonRect() const {
    // Painting and hit testing share this rectangle, so the area that reacts is the area that is
    // drawn.
    return TRect(MarginX(), MarginY(), Width() - MarginX(), Height() - MarginY());
}

bool TCustomizeOption::InsideButton(int X, int Y) const {
    // PtInRect leaves out the right and bottom edges: in a 108 wide entry with a margin of 3, X =
    // 104 is inside and 105 is not.
    return PtInRect(GetButtonRect(), TPoint(X, Y));
}

void TCustomizeOption::SetHotAndDown(bool Value) {
    // Both flags move together, so an entry under the pointer takes the down colours, which
    // ChooseColors tests first.
    customizeBtnHot_ = Value;
    customizeBtnDown_ = Value;
    Invalidate();
}

// The menu bar's root-item colours while the toolbar shows a menu, else its button colours.
TCustomizeOption::TEntryColors TCustomizeOption::ChooseColors() const {
    // Toolbar and styler are dereferenced unchecked; Paint returns before calling this when either
    // is missing.
    const TCustomAdvToolBarStyler& styler = *AdvToolBar()->CurrentToolBarStyler();
    const TRootItem* const root =
        AdvToolBar()->Menu() != nullptr && styler.CurrentAdvMenuStyler() != nullptr
            ? styler.CurrentAdvMenuStyler()->RootItem()
            : nullptr;
    const TButtonAppearance& look = *styler.ButtonAppearance();
    if (customizeBtnDown_) {
        return root != nullptr ? TEntryColors{root->GetSelectedColor(0), root->GetSelectedColor(1),
                                              root->SelectedTextColor()}
                               : TEntryColors{look.ColorDown(), look.ColorDownTo(),
                                              look.CaptionTextColorDown()};
    }
    if (customizeBtnHot_) {
        return root != nullptr
                   ? TEntryColors{root->GetHoverColor(0), root->GetHoverColor(1),
                                  root->HoverTextColor()}
                   : TEntryColors{look.ColorHot(), look.ColorHotTo(), look.CaptionTextColorHot()};
    }
    return {clNone, clNone, root != nullptr ? root->SelectedTextColor() : look.CaptionTextColor()};
}

void TCustomizeOption::Paint() {
    TOptionSelectorPanel::Paint();
    if (AdvToolBar() == nullptr || AdvToolBar()->CurrentToolBarStyler() == nullptr) {
        return;
    }
    TCanvas& canvas = *Canvas();
    const TEntryColors colors = ChooseColors();
    const TRect r = GetButtonRect();
    canvas.Font()->SetColor(colors.text);
    if (colors.from != clNone && colors.to != clNone) {
        DrawGradient(canvas, colors.from, colors.to, kCustomizeGradientSteps, r, false);
        canvas.Pen()->SetColor(TColor(0x00000000));
        // A clear brush makes Rectangle draw just the outline, so the gradient beneath survives.
        canvas.Brush()->SetStyle(bsClear);
        canvas.Rectangle(r);
    } else if (colors.from != clNone) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(colors.from);
        canvas.Rectangle(r);
    }
    TRect text(r.Left + kCustomizeTextInset, r.Top, r.Right - kCustomizeTextInset, r.Bottom);
    canvas.Brush()->SetStyle(bsClear);
    // DT_VCENTER takes effect only together with DT_SINGLELINE. The clear brush keeps the text
    // from painting a box over the background.
    DrawText(canvas.Handle(), customizeText_, -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void TCustomizeOption::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TOptionSelectorPanel::MouseDown(Button, Shift, X, Y);
    if (InsideButton(X, Y) && !customizeBtnDown_) {
        SetHotAndDown(true);
    }
}

void TCustomizeOption::MouseMove(TShiftState Shift, int X, int Y) {
    TOptionSelectorPanel::MouseMove(Shift, X, Y);
    if (InsideButton(X, Y)) {
        // A pointer dragged in with the left button held does not light the entry, so a press
        // begun elsewhere is not taken as a click on release. The same holds for a press that
        // leaves the button and comes back. The hot test avoids a repaint on every move.
        if (!customizeBtnHot_ && (Shift & ssLeft) == 0) {
            SetHotAndDown(true);
        }
    } else if (customizeBtnHot_) {
        SetHotAndDown(false);
    }
}

void TCustomizeOption::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TOptionSelectorPanel::MouseUp(Button, Shift, X, Y);
    // Leaving the button clears the down flag, so dragging out before the release cancels the
    // click.
    if (!customizeBtnDown_ || !InsideButton(X, Y)) {
        return;
    }
    SetHotAndDown(false);
    if (auto* const window = dynamic_cast<TOptionSelectorWindow*>(owner_)) {
        // Hiding comes before the dialog. It also reaches CustomizeWindowHide through OnHide,
        // which closes the option drop-down too.
        window->Hide();
    }
    if (AdvToolBar() != nullptr) {
        AdvToolBar()->ShowCustomizer();
    }
}

void TCustomizeOption::WndProc(TMessage& Message) {
    TOptionSelectorPanel::WndProc(Message);
    // The pointer can leave the control without a last MouseMove outside the button, which would
    // leave the entry lit.
    if (Message.Msg == CM_MOUSELEAVE && (customizeBtnHot_ || customizeBtnDown_)) {
        SetHotAndDown(false);
    }
}

// ---- the option drop-down's side ----

TOptionSelectorWindow* TControlSelectorPanel::CustomizeOptionWindow() const {
    // Null until PrepareCustomizeWindow has run for the first time.
    return customizeOptionWindow_;
}

TCustomizeOption* TControlSelectorPanel::CustomizeOptionPanel() const {
    return customizeOptionPanel_;
}

int TControlSelectorPanel::PrepareCustomizeWindow() {
    // Window and panel are made once and then reused; the toolbar, text and size below are
    // refreshed on each call. This panel owns the window, and the window owns the entry.
    if (customizeOptionWindow_ == nullptr) {
        customizeOptionWindow_ = new TOptionSelectorWindow(this);
        customizeOptionWindow_->SetParent(AdvToolBar());
        SetUpDropDownForm(*customizeOptionWindow_);
        customizeOptionWindow_->SetBounds(customizeOptionWindow_->Left(),
                                          customizeOptionWindow_->Top(), kCustomizeWindowWidth,
                                          kCustomizeWindowHeight);
        customizeOptionWindow_->OnHide = [this](TObject*) { CustomizeWindowHide(); };
        customizeOptionPanel_ = new TCustomizeOption(customizeOptionWindow_);
        customizeOptionPanel_->SetParent(customizeOptionWindow_);
    }
    customizeOptionPanel_->SetAdvToolBar(AdvToolBar());
    // The customizer and the toolbar must both be set before this call, as neither is checked. A
    // toolbar captioned "File" gives "Customize File" with the default text.
    customizeOptionPanel_->SetCustomizeText(customizer_->DialogSettings()->Customize +
                                            QLatin1Char(' ') + AdvToolBar()->Caption());
    // The order matters: the entry is measured from the new text, and the window is sized after
    // the entry it holds.
    customizeOptionPanel_->UpdateSize();
    customizeOptionWindow_->SetOptionsPanel(customizeOptionPanel_);
    customizeOptionWindow_->SetWindowSize();
    return customizeOptionWindow_->Width();
}

void TControlSelectorPanel::HideCustomizeWindowInternally() {
    if (customizeOptionWindow_ != nullptr) {
        // While the flag is set, CustomizeWindowHide leaves the drop-down open. The earlier value
        // is put back instead of false, so a nested call does not end the outer one's protection.
        const bool saved = std::exchange(internalHiding_, true);
        customizeOptionWindow_->Hide();
        internalHiding_ = saved;
    }
}

// The Customize popup closing on its own (a click, losing activation) closes the drop-down.
void TControlSelectorPanel::CustomizeWindowHide() {
    if (!internalHiding_) {
        if (TOptionSelectorWindow* const form = OptionForm()) {
            form->Hide();
        }
    }
}

}  // namespace AdvToolBar
