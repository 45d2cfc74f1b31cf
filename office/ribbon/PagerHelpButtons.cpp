// The help and expand/collapse buttons at the right end of the ribbon's tab strip, the hints
// of the ribbon's buttons, the place of the quick access toolbar and the edges the ribbon
// leaves to the form beneath.
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/PagerHints.h"
#include "office/ribbon/PagerPictures.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabScroller.h"
#include "office/ribbon/TabSettings.h"
#include "platform/ui/Messages.h"

#include <algorithm>
#include <limits>

namespace AdvToolBar {

namespace {

// Side of the square strip buttons. NewSystemButton gets the same number, so the control and the
// rectangle worked out for it agree.
constexpr int kStripButtonSize = 20;
constexpr int kHitEdge = 3;
constexpr int kHitRightEdge = 6;
constexpr int kQATMinWidth = 60;

// The strip button's rectangle with its right edge at Right.
TRect StripButtonRect(const TAdvToolBarPager& Pager, int Right) {
    const TRect strip = Pager.GetTabStripRect();
    // Centres the button in the strip, then drops it one pixel: a strip with Top 10 and Height 26
    // gives 10 + 3 + 1 = 14, so the button spans 14 to 34.
    const int top = strip.Top + (strip.Height() - kStripButtonSize) / 2 + 1;
    return {Right - kStripButtonSize, top, Right, top + kStripButtonSize};
}

// Where the strip's buttons end at the right: left of the MDI buttons while they show.
int StripButtonsRight(const TAdvToolBarPager& Pager) {
    const TRect mdi = Pager.GetMDIButtonsRect();
    return mdi != kNoRect ? mdi.Left - 2
                          : Pager.GetTabStripRect().Right - (Pager.GetPageBorder() + 2);
}

}  // namespace

void TAdvToolBarPager::SetHintOf(TAdvGlowButton* Button, const String& Hint) {
    // The help button exists only while it is shown, so HintsChanged may pass null here.
    // UpdateHelpButton sets the text itself when it creates the button.
    if (Button != nullptr) {
        Button->SetHint(Hint);
        // An empty text switches the hint off.
        Button->SetShowHint(!Hint.isEmpty());
    }
}

void TAdvToolBarPager::HintsChanged() {
    SetHintOf(mdiCloseBtn_, hints_->MDICloseBtnHint());
    SetHintOf(mdiMinBtn_, hints_->MDIMinimizeBtnHint());
    SetHintOf(mdiMaxBtn_, hints_->MDIMaximizeBtnHint());
    SetHintOf(helpBtn_, hints_->HelpBtnHint());
}

void TAdvToolBarPager::SetShowHelpButton(bool Value) {
    if (Value == showHelpButton_) {
        return;
    }
    showHelpButton_ = Value;
    UpdateHelpButton();
    // The expand button stands to the left of the help button, so it has to move whenever that one
    // comes or goes.
    if (showExpandCollapsButton_) {
        UpdateExpCollapsButton();
    }
}

void TAdvToolBarPager::SetShowExpandCollapsButton(bool Value) {
    if (Value == showExpandCollapsButton_) {
        return;
    }
    showExpandCollapsButton_ = Value;
    UpdateExpCollapsButton();
}

void TAdvToolBarPager::SetHelpButtonPicture(TGDIPPicture* Value) {
    helpButtonPicture_->Assign(Value);
    UpdateHelpButton();
}

TRect TAdvToolBarPager::GetHelpButtonRect() const {
    if (!showHelpButton_) {
        return kNoRect;
    }
    return StripButtonRect(*this, StripButtonsRight(*this));
}

TRect TAdvToolBarPager::GetExpCollapsButtonRect() const {
    if (!showExpandCollapsButton_) {
        return kNoRect;
    }
    // With the strip's buttons ending at 790, the help button spans 770 to 790 and this one 749 to
    // 769. Without the help button it takes 770 to 790 itself.
    const int right = showHelpButton_ ? GetHelpButtonRect().Left - 1 : StripButtonsRight(*this);
    return StripButtonRect(*this, right);
}

void TAdvToolBarPager::UpdateHelpButton() {
    if (!showHelpButton_) {
        // Hiding destroys the button. The pointer must become null with it, since SetHintOf and
        // the next showing both test it.
        delete helpBtn_;
        helpBtn_ = nullptr;
        return;
    }
    if (helpBtn_ == nullptr) {
        helpBtn_ = NewSystemButton(kStripButtonSize);
        // The event is looked up at click time, so a handler assigned later still runs. It
        // receives the pager as sender, not the button.
        helpBtn_->OnClick = [this](TObject*) {
            if (OnHelpClick) {
                OnHelpClick(this);
            }
        };
        SetHintOf(helpBtn_, hints_->HelpBtnHint());
    }
    // The glyph is loaded on every update, so the styler's reload request is met here.
    updateHelpButtonRes_ = false;
    LoadHelpGlyph();
    SkinSystemButton(helpBtn_);
    helpBtn_->SetBoundsRect(GetHelpButtonRect());
    helpBtn_->BringToFront();
}

void TAdvToolBarPager::LoadHelpGlyph() {
    // A picture set by the host wins over the built-in glyphs. The button must already exist here;
    // UpdateHelpButton creates it before calling.
    if (!helpButtonPicture_->Empty()) {
        helpBtn_->Picture()->Assign(helpButtonPicture_.get());
        return;
    }
    const bool second =
        (GetWin7ScenicRibbonFlag() && IsGlassRibbon(true)) || groupStyle_ != gsClassic;
    LoadPictureFromBitmapResource(*helpBtn_->Picture(), second ? "ATBHELP_BTN2" : "ATBHELP_BTN");
}

void TAdvToolBarPager::UpdateExpCollapsButton() {
    if (!showExpandCollapsButton_) {
        delete expCollapsBtn_;
        expCollapsBtn_ = nullptr;
        return;
    }
    if (expCollapsBtn_ == nullptr) {
        expCollapsBtn_ = NewSystemButton(kStripButtonSize);
        expCollapsBtn_->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            ExpCollapsBtnMouseUp();
        };
    }
    SkinSystemButton(expCollapsBtn_);
    UpdateExpCollapsGlyph();
    expCollapsBtn_->SetBoundsRect(GetExpCollapsButtonRect());
    expCollapsBtn_->BringToFront();
}

bool TAdvToolBarPager::FloatingRibbonShowing() const {
    // All three conditions count: an expanded ribbon or a hidden window means no floating ribbon
    // is showing.
    return !expanded_ && minimizedRibbonWindow_ != nullptr && minimizedRibbonWindow_->Visible();
}

void TAdvToolBarPager::ExpCollapsBtnMouseUp() {
    // While the floating ribbon shows, a release leaves the expanded state alone; otherwise it
    // flips it.
    if (!FloatingRibbonShowing()) {
        SetExpanded(!expanded_);
    }
}

void TAdvToolBarPager::UpdateExpCollapsGlyph() {
    if (expCollapsBtn_ == nullptr || !showExpandCollapsButton_) {
        return;
    }
    const bool flat = groupStyle_ != gsClassic;
    const char* name = nullptr;
    // Tested before expanded_, because the ribbon is collapsed in this case too and would
    // otherwise get the plain "down" glyph.
    if (FloatingRibbonShowing()) {
        name = flat ? "ATBECNCHF_BTN" : "ATBECNCH_BTN";
    } else if (expanded_) {
        name = flat ? "ATBECUPF_BTN" : "ATBECUP_BTN";
    } else {
        name = flat ? "ATBECDOWNF_BTN" : "ATBECDOWN_BTN";
    }
    LoadPictureFromBitmapResource(*expCollapsBtn_->Picture(), name);
}

TRect TAdvToolBarPager::GetQATRect() const {
    if (quickAccessToolBar_ == nullptr) {
        return kNoRect;
    }
    const TRect client = ClientRect();
    if (showQATBelow_) {
        const int height = ShownQATBelowHeight();
        if (IsGlassRibbon(false) && GetWin7ScenicRibbonFlag()) {
            return {client.Left, client.Bottom - height, client.Right, client.Bottom};
        }
        return {client.Left + 2, client.Bottom - height, client.Right - 2, client.Bottom};
    }
    if (!caption_->Visible()) {
        return kNoRect;
    }
    int reserved = caption_->MinWidth();
    if (captionButtons_ != 0) {
        // Adds the span from the caption buttons to the right edge. With Width 800, buttons
        // starting at 700 and a MinWidth of 100, 202 is reserved and the toolbar's right limit is
        // 598.
        reserved += Width() - GetCaptionButtonsRect().Left + 2;
    }
    // Capped at the ribbon's width, so the right limit computed below cannot go negative on a
    // narrow form.
    const int width = std::min(Width(), reserved);
    const TRect caption = GetCaptionRect();
    const bool glassMaximized = IsGlassMaximized();
    TRect rect;
    if (!GetWin7ScenicRibbonFlag() && !itones_) {
        rect.Left = tabSettings_->StartMargin() - 6;
    } else {
        rect.Left = glassMaximized ? 7 : 5;
    }
    rect.Top = caption.Bottom - quickAccessToolBar_->Height() + (glassMaximized ? 5 : 0);
    rect.Right = Width() - width;
    rect.Bottom = caption.Bottom;
    if (HasState(csDesigning) || hideState_ || tabScroller_->Visible()) {
        return rect;
    }
    // A tab group from the third tab on keeps the toolbar from reaching over it.
    int groupsLeft = std::numeric_limits<int>::max();
    // groupsLeft ends as the leftmost edge among the groups that count. If there are none it stays
    // at the maximum, and the test after the loop changes nothing.
    for (int group = 0; group < tabGroups_->Count(); ++group) {
        bool leftVisible = false;
        bool rightVisible = false;
        TRect groupRect;
        GetTabGroupRect(group, leftVisible, groupRect, rightVisible);
        if (tabGroups_->Items(group)->TabIndexStart() >= 2 && groupRect != kNoRect &&
            groupRect.Left < groupsLeft) {
            groupsLeft = groupRect.Left;
        }
    }
    if (groupsLeft > 0 && groupsLeft < rect.Right) {
        // The minimum width wins over the group: with Left 50 and a group at 90, Right becomes
        // 110, not 90.
        rect.Right = std::max(groupsLeft, rect.Left + kQATMinWidth);
    }
    return rect;
}

void TAdvToolBarPager::HandleNonClientHitTest(TMessage& Message) const {
    if (HasState(csDesigning)) {
        return;
    }
    const TWMMouse mouse(Message);
    const TPoint at = ScreenToClient(TPoint(mouse.XPos(), mouse.YPos()));
    // HTTRANSPARENT passes the hit test on to the form beneath. At Width 800 this covers X 0 to 2
    // and 795 to 799, and Y 0 to 2; elsewhere the result is left as it was.
    if (at.Y < kHitEdge || at.X < kHitEdge || at.X > Width() - kHitRightEdge) {
        Message.Result = HTTRANSPARENT;
    }
}

}  // namespace AdvToolBar
