// The page's side of the ribbon's key tips: the badge on its tab, and the mode in which its
// toolbars show the key tips of their buttons and take the typed characters.
#include "office/glow/GlowAppearance.h"
#include "office/glow/GlowKeyTip.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/system/Beep.h"

namespace AdvToolBar {

namespace {

// The page's visible ribbon toolbars in child order.
template <typename Action>
void ForEachShownToolBar(TAdvPage& Page, Action&& Act) {
    for (int i = 0; i < Page.ControlCount(); ++i) {
        auto* const toolBar = dynamic_cast<TAdvToolBar*>(Page.Controls(i));
        if (toolBar != nullptr && toolBar->Visible() && Act(*toolBar)) {
            return;
        }
    }
}

// Where the tab's badge goes: Corner is the tab's top-left corner on the screen, W x H the
// tab's size and w x h the badge's. Positions other than the four edges keep Current.
TPoint TabBadgePlace(TShortCutHintPos Position, TPoint Corner, int W, int H, int w, int h,
                     TPoint Current) {
    switch (Position) {
        case shpLeft:
            return {Corner.X - w / 2, Corner.Y + (H - h) / 2};
        case shpTop:
            return {Corner.X + (W - w) / 2, Corner.Y - h / 2};
        case shpRight:
            return {Corner.X + W - w / 2, Corner.Y + (H - h) / 2};
        case shpBottom:
            return {Corner.X + (W - w) / 2, Corner.Y + H - h / 2};
        default:
            return Current;
    }
}

}  // namespace

bool TAdvPage::ShowsTabShortCutHint() const {
    return shortCutHint_ != nullptr && shortCutHint_->Visible();
}

void TAdvPage::ShowShortCutHint() {
    if (advToolBarPager_ == nullptr || !tabEnabled_ || !tabVisible_) {
        return;
    }
    if (shortCutHint_ == nullptr) {
        shortCutHint_ = advToolBarPager_->CreateShortCutHintWindow();
    }
    shortCutHint_->Hide();
    shortCutHint_->SetCaption(shortCutHintText_);
    shortCutHint_->SetColor(clWhite);
    const TGlowButtonAppearance* const own = advToolBarPager_->PageGlowButtonAppearance();
    if (own != nullptr && advToolBarPager_->UsesColorTones()) {
        shortCutHint_->SetColorTo(own->Color());
    } else if (TCustomAdvToolBarStyler* const styler = advToolBarPager_->CurrentToolBarStyler()) {
        shortCutHint_->SetColorTo(styler->GlowButtonAppearance()->Color());
    }
    const TRect tab = advToolBarPager_->GetTabRect(this);
    const TPoint corner = advToolBarPager_->ClientToScreen(TPoint(tab.Left, tab.Top));
    const TPoint size = shortCutHint_->SizeFor(shortCutHintText_);
    const TPoint at = TabBadgePlace(shortCutHintPos_, corner, tab.Width(), tab.Height(), size.X,
                                    size.Y, TPoint(shortCutHint_->Left(), shortCutHint_->Top()));
    shortCutHint_->SetBounds(at.X, at.Y, size.X, size.Y);
    shortCutHint_->Show();
}

void TAdvPage::HideShortCutHint() {
    if (shortCutHint_ == nullptr || advToolBarPager_ == nullptr) {
        return;
    }
    shortCutHint_->Hide();
    advToolBarPager_->FreeShortCutHintWindow(shortCutHint_);
    shortCutHint_ = nullptr;
}

void TAdvPage::ShowToolBarShortCutHints() {
    if (!toolBarShortCutShowing_) {
        SetMouseCapture(true);
    }
    ForEachShownToolBar(*this, [](TAdvToolBar& ToolBar) {
        if (ToolBar.Enabled()) {
            ShowShortCutHints(&ToolBar);
        }
        return false;
    });
    toolBarShortCutShowing_ = true;
    shortCutChars_.clear();
}

void TAdvPage::HideToolBarShortCutHints() {
    if (MouseCapture()) {
        SetMouseCapture(false);
    }
    ForEachShownToolBar(*this, [](TAdvToolBar& ToolBar) {
        HideShortCutHints(&ToolBar);
        return false;
    });
    toolBarShortCutShowing_ = false;
    shortCutChars_.clear();
}

bool TAdvPage::HandleToolBarShortCutKey(const String& Chars) {
    bool handled = false;
    int partial = 0;
    ForEachShownToolBar(*this, [&](TAdvToolBar& ToolBar) {
        handled = HandleShortCutHintKey(&ToolBar, Chars, partial);
        return handled;
    });
    if (!handled && partial == 0) {
        // The badges stay on screen; only the mode ends.
        toolBarShortCutShowing_ = false;
        winapi::MessageBeep(winapi::MB_OK);
    }
    return handled;
}

void TAdvPage::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (toolBarShortCutShowing_) {
        HideToolBarShortCutHints();
    }
}

}  // namespace AdvToolBar
