// A ribbon toolbar collapses into one drop-down glow button (compact mode): its controls move
// to a clone toolbar inside the compact popup, and come back when the page has room again.
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/core/MemoryStream.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// Serves as both the fill behind the image and the bitmap's transparent colour. The two must
// match, or the uncovered pixels would show.
constexpr TColor kCompactImageTransparent = TColor(0x00FFFFFF);

// The child controls that move between a compact toolbar and its clone: its items, not the
// popup forms it owns.
std::vector<TControl*> MovableControls(const TWinControl& From) {
    // The list is a copy, because SetParent in MoveItems takes controls out of From while the loop
    // runs; walking From itself would skip some.
    std::vector<TControl*> controls;
    for (int i = 0; i < From.ControlCount(); ++i) {
        if (dynamic_cast<TToolBarPopupForm*>(From.Controls(i)) == nullptr) {
            controls.push_back(From.Controls(i));
        }
    }
    return controls;
}

// Moves the controls keeping their places; the target's item order becomes Order when every
// control arrived.
void MoveItems(TWinControl& From, TAdvCustomToolBar& To, const std::vector<TControl*>& Order) {
    for (TControl* const control : MovableControls(From)) {
        // Read before the change of parent and set again after it, since the new parent's layout
        // may move an arriving control.
        const TRect bounds = control->BoundsRect();
        control->SetParent(&To);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    To.TakeItemOrder(Order);
}

// Callers take this before moving anything, as the source's item list changes once its controls
// leave.
std::vector<TControl*> ItemOrder(const TAdvCustomToolBar& ToolBar) {
    std::vector<TControl*> order;
    for (int i = 0; i < ToolBar.ToolBarControlCount(); ++i) {
        order.push_back(ToolBar.ToolBarControls(i));
    }
    return order;
}

}  // namespace

// Reorders only when Order has as many entries as there are items and each is already an item;
// otherwise the present order stays untouched. Order must hold no duplicates, since the test does
// not look for them.
void TAdvCustomToolBar::TakeItemOrder(const std::vector<TControl*>& Order) {
    if (atbControls_->Count() != int(Order.size()) ||
        !std::ranges::all_of(Order,
                             [this](TControl* C) { return atbControls_->IndexOf(C) >= 0; })) {
        return;
    }
    atbControls_->Clear();
    for (TControl* const control : Order) {
        atbControls_->Add(control);
    }
}

bool TAdvCustomToolBar::OnRibbonPage() const {
    return dynamic_cast<IRibbonPage*>(Parent()) != nullptr;
}

// Answers null while EnterCompact is still at work: the button is made there before compact_ is
// set.
TAdvCustomGlowButton* TAdvCustomToolBar::CompactButton() const {
    return compact_ ? compactBtn_ : nullptr;
}

// Tells how the bar may be collapsed, not whether it is: compactMode_ is set by an explicit
// SetCompact(true), and without it the answer is true even for an expanded bar.
bool TAdvCustomToolBar::IsAutoCompact() const {
    return !compactMode_;
}

void TAdvCustomToolBar::MarkCompactSmallest() {
    compactSmallest_ = true;
}

// While the bar is compact its items live in the clone, so the clone's width is what the bar would
// need. In other cases the bar's own width is the answer.
int TAdvCustomToolBar::GetExpandedWidth() const {
    if (!compact_ || !OnRibbonPage() || selfClone_ == nullptr) {
        return Width();
    }
    // Shrinks only a bar that positioned and sized itself before it collapsed. The flag, set from
    // this const getter, keeps later calls from shrinking the clone again.
    if (oldAutoPosition_ && oldAutoSize_ && !compactSmallest_) {
        // The page compares the clone in its smallest layout.
        ShrinkToolBarToSmallest(selfClone_);
        const_cast<TAdvCustomToolBar*>(this)->compactSmallest_ = true;
    }
    return selfClone_->Width();
}

int TAdvToolBar::GetCompactWidth() const {
    if (!OnRibbonPage()) {
        return Width();
    }
    // Without a button or a caption there is nothing to measure, so the minimum width stands.
    // EnterCompact therefore gets a different answer before and after it creates the button.
    if (compactBtn_ == nullptr || compactCaption_.isEmpty()) {
        return compactMinWidth_;
    }
    TPoint size;
    compactBtn_->CalcGlowButtonSize(bsLarge, size);
    return std::max(size.X, compactMinWidth_);
}

void TAdvToolBar::SwitchCompact(bool Value) {
    // compactMode_ blocks switching in both directions, which is why SetCompact sets it after
    // collapsing and clears it before expanding.
    if (Value == compact_ || !OnRibbonPage() || !propertiesLoaded_ || compactMode_) {
        return;
    }
    if (Value) {
        EnterCompact();
    } else {
        LeaveCompact();
    }
}

void TAdvToolBar::EnterCompact() {
    // Stays set until the end, so code that tests it can tell this transition from an ordinary
    // resize.
    compactChanging_ = true;
    // The three layout settings are saved first and then switched off, so that no automatic layout
    // rearranges the items while they move. LeaveCompact puts them back.
    oldAutoPosition_ = autoPositionControls_;
    oldAutoSize_ = autoSize_;
    oldAutoArrangeButtons_ = autoArrangeButtons_;
    SetAutoPositionControls(false);
    SetAutoSize(false);
    SetAutoArrangeButtons(false);
    if (compactWindow_ == nullptr) {
        compactWindow_ = new TCompactWindow(this, 0);
        if (!Name().isEmpty()) {
            compactWindow_->SetName(Name() + QStringLiteral("_CompactWindow"));
        }
        compactWindow_->SetParent(this);
        compactWindow_->SetBorderIcons(0);
        compactWindow_->SetBorderStyle(bsNone);
        compactWindow_->SetCtl3D(false);
        compactWindow_->SetFormStyle(fsStayOnTop);
        compactWindow_->SetVisible(false);
        compactWindow_->SetBounds(compactWindow_->Left(), compactWindow_->Top(), 30, 30);
        compactWindow_->SetAutoScroll(false);
        compactWindow_->OnCloseQuery = onCompactCloseQuery_;
        if (const TCustomForm* const form = GetParentForm(this)) {
            compactWindow_->Font()->Assign(form->Font());
        }
    }
    if (selfClone_ == nullptr) {
        // The popup window is both owner and parent of the clone, and the clone's own selfClone_
        // points back to this bar.
        selfClone_ = new TAdvCustomToolBar(compactWindow_);
        if (!Name().isEmpty()) {
            selfClone_->SetName(Name() + QStringLiteral("_SelfClone"));
        }
        selfClone_->SetParent(compactWindow_);
        selfClone_->selfClone_ = this;
        selfClone_->OnDblClick = OnDblClick;
        selfClone_->OnKeyPress = OnKeyPress;
        selfClone_->OnKeyDown = OnKeyDown;
        selfClone_->OnKeyUp = OnKeyUp;
    }
    compactWindow_->SetAdvCustomToolBar(selfClone_);
    compactWindow_->SetWindowSize();
    // Must come before the width shrinks, because the clone takes over the bar's current size. It
    // must also come before the button exists, or the button would move into the clone with the
    // items.
    SyncSelfClone(true);
    SetWidth(GetCompactWidth());
    CreateCompactButton();
    // Set again now that the caption can be measured through the button; the first call could use
    // only the minimum width.
    SetWidth(GetCompactWidth());
    compactChanging_ = false;
    compact_ = true;
}

void TAdvToolBar::CreateCompactButton() {
    compactBtn_ = new TAdvGlowButton(this);
    TAdvGlowButton& button = *compactBtn_;
    button.SetParent(this);
    button.SetFocusType(ftNone);
    button.SetPicture(CompactPicture());
    TakeCompactImage(button);
    button.SetCaption(compactCaption_);
    button.SetWideCaption(wideCompactCaption_);
    button.SetLayout(blGlyphTop);
    button.SetBounds(0, 0, GetCompactWidth(), Height());
    button.SetVisible(true);
    // The styler's appearance is copied whole, so the pager's tones have to follow it to survive.
    if (currentToolBarStyler_ != nullptr) {
        button.Appearance()->Assign(currentToolBarStyler_->CompactGlowButtonAppearance());
    }
    if (UsesPagerTones()) {
        TakeCompactButtonTones();
    }
    button.SetDropDownButton(true);
    button.SetDropDownPosition(dpBottom);
    button.SetDropDownSplit(false);
    button.SetOfficeHint(OfficeHint());
    button.OnClick = [this](TObject* Sender) { ShowCompactWindow(Sender); };
    button.SetStyle(bsCheck);
    button.SetShortCutHint(compactShortCutHint_);
    button.SetShortCutHintPos(shpBelowBottomCenter);
}

// With an empty picture, the image of the toolbar's list at CompactImageIndex: a platform
// image list is shared, any other list's image goes into the picture as a bitmap.
void TAdvCustomToolBar::TakeCompactImage(TAdvGlowButton& Button) const {
    // A picture of its own takes precedence, and without a list or a valid index the button simply
    // stays without an image.
    if (!CompactPicture()->Empty() || images_ == nullptr || compactImageIndex_ < 0) {
        return;
    }
    if (dynamic_cast<TImageList*>(images_) != nullptr) {
        Button.SetImages(images_);
        Button.SetImageIndex(compactImageIndex_);
        Button.Picture()->Assign(nullptr);
        return;
    }
    // A disabled bar draws from its disabled list if it has one, with the same index, so both
    // lists need the same order.
    TCustomImageList* const source =
        !Enabled() && disabledImages_ != nullptr ? disabledImages_ : images_;
    TBitmap bitmap(source->Width(), source->Height());
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetTransparentColor(kCompactImageTransparent);
    bitmap.SetTransparentMode(tmAuto);
    bitmap.Canvas()->Brush()->SetColor(kCompactImageTransparent);
    bitmap.Canvas()->FillRect(TRect(0, 0, source->Width(), source->Height()));
    source->Draw(bitmap.Canvas(), 0, 0, compactImageIndex_);
    TMemoryStream stream;
    bitmap.SaveToStream(&stream);
    // Saving leaves the stream at its end; without the rewind the picture would find nothing to
    // read.
    stream.SetPosition(0);
    Button.Picture()->LoadFromStream(&stream);
    // Cleared so that the button shows the picture alone, just as the shared list branch empties
    // the picture.
    Button.SetImageIndex(-1);
}

// Leaves a flat button: the pager gives the plain colour, and the gradient and mirror colours of
// the normal and checked states become clNone. The checked base colour is kept.
void TAdvCustomToolBar::TakeCompactButtonTones() {
    const IRibbonPager* const pager = GetToolBarPager();
    if (compactBtn_ == nullptr || pager == nullptr || pager->GlowButtonAppearance() == nullptr) {
        return;
    }
    TGlowButtonAppearance& appearance = *compactBtn_->Appearance();
    appearance.SetColor(pager->GlowButtonAppearance()->Color());
    appearance.SetColorTo(clNone);
    appearance.SetColorMirror(clNone);
    appearance.SetColorMirrorTo(clNone);
    appearance.SetColorCheckedTo(clNone);
    appearance.SetColorMirrorChecked(clNone);
    appearance.SetColorMirrorCheckedTo(clNone);
}

// Copies the bar's settings to its clone. With MoveControls false it stops there, so it can
// refresh a clone that already holds the items.
void TAdvToolBar::SyncSelfClone(bool MoveControls) {
    TAdvCustomToolBar* const clone = selfClone_;
    if (clone == nullptr) {
        return;
    }
    clone->SetToolBarStyler(toolBarStyler_);
    // Without layout: the clone keeps the places the controls had; its size is free.
    clone->SetAutoPositionControls(false);
    clone->SetAutoArrangeButtons(false);
    clone->SetAllowFloating(allowFloating_);
    clone->SetAutoOptionMenu(autoOptionMenu_);
    clone->SetCaption(caption_);
    clone->CaptionFont()->Assign(captionFont_.get());
    clone->SetCaptionHeight(captionHeight_);
    clone->SetCaptionPosition(captionPosition_);
    clone->SetCaptionAlignment(captionAlignment_);
    clone->SetShowRightHandle(showRightHandle_);
    clone->SetShowClose(showClose_);
    clone->SetShowOptionIndicator(showOptionIndicator_);
    clone->SetEnabled(Enabled());
    clone->SetImages(images_);
    clone->SetDisabledImages(disabledImages_);
    clone->SetShowHint(ShowHint());
    clone->Font()->Assign(Font());
    clone->SetOptionMenu(optionMenu_);
    // Pictures inherited from the pager are looked up here and handed over ready, and the clone's
    // own inheritance is switched off below.
    const IRibbonPager* const pager = parentOptionPicture_ ? GetToolBarPager() : nullptr;
    clone->SetOptionPicture(pager != nullptr ? pager->OptionPicture() : OptionPicture());
    clone->SetOptionDisabledPicture(pager != nullptr ? pager->OptionDisabledPicture()
                                                     : OptionDisabledPicture());
    clone->SetParentOptionPicture(false);
    clone->OnOptionClick = OnOptionClick;
    if (!MoveControls) {
        return;
    }
    const std::vector<TControl*> order = ItemOrder(*this);
    clone->SetBounds(clone->Left(), clone->Top(), Width(), Height());
    // The clone takes the caption setting before the bar's own is turned off; LeaveCompact reads
    // it back from the clone.
    clone->SetShowCaption(showCaption_);
    SetShowCaption(false);
    MoveItems(*this, *clone, order);
    clone->RebuildCtrlVisList();
}

void TAdvToolBar::LeaveCompact() {
    if (compactWindow_ != nullptr) {
        compactWindow_->Hide();
    }
    compactChanging_ = true;
    // Taken while the clone still holds the items; it is also how any order changed in the clone
    // gets back to the bar.
    const std::vector<TControl*> order =
        selfClone_ != nullptr ? ItemOrder(*selfClone_) : std::vector<TControl*>();
    // Needs compact_ still set and the clone alive, otherwise GetExpandedWidth would return the
    // present compact width.
    SetWidth(GetExpandedWidth());
    if (selfClone_ != nullptr) {
        SetShowCaption(selfClone_->ShowCaption());
    }
    SetAutoPositionControls(false);
    SetAutoSize(false);
    SetAutoArrangeButtons(false);
    // Goes before the items return: if it still counted among them, TakeItemOrder would see one
    // item too many and ignore the order.
    delete std::exchange(compactBtn_, nullptr);
    if (selfClone_ != nullptr) {
        MoveItems(*selfClone_, *this, order);
    }
    if (compactWindow_ != nullptr) {
        // The clone lets go of the styler, then is deleted ahead of the window that owns it.
        // std::exchange empties each member before the delete runs, so nothing called from a
        // destructor finds the old pointer.
        selfClone_->SetToolBarStyler(nullptr);
        delete std::exchange(selfClone_, nullptr);
        delete std::exchange(compactWindow_, nullptr);
    }
    compact_ = false;
    // Restored only now, with all items back and compact_ cleared, so automatic layout works on
    // the complete expanded bar.
    SetAutoPositionControls(oldAutoPosition_);
    SetAutoSize(oldAutoSize_);
    SetAutoArrangeButtons(oldAutoArrangeButtons_);
    compactChanging_ = false;
}

// The explicit switch, which works only for a TAdvToolBar on a ribbon page. The page then updates
// its toolbars, since the others may gain or lose room.
void TAdvCustomToolBar::SetCompact(bool Value) {
    auto* const page = dynamic_cast<IRibbonPage*>(Parent());
    auto* const self = dynamic_cast<TAdvToolBar*>(this);
    if (Value == compact_ || page == nullptr || self == nullptr) {
        return;
    }
    if (Value) {
        self->SwitchCompact(true);
        compactMode_ = true;
    } else {
        compactMode_ = false;
        self->SwitchCompact(false);
    }
    page->UpdateAllToolBars();
}

// Replaces the whole appearance, including tones from TakeCompactButtonTones, so those must be
// applied after it.
void TAdvCustomToolBar::UpdateCompactButtonStyle() {
    if (compact_ && compactBtn_ != nullptr && currentToolBarStyler_ != nullptr) {
        compactBtn_->Appearance()->Assign(currentToolBarStyler_->CompactGlowButtonAppearance());
    }
}

}  // namespace AdvToolBar
