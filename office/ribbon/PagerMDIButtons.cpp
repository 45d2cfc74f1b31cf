// The minimize, restore and close buttons of the parent form's maximized MDI child at the
// right end of the ribbon's tab strip, and the watch on the parent form that repaints the
// ribbon when the form moves or sizes.
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PagerHints.h"
#include "office/ribbon/PagerPictures.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/CaptionGlyphs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowProcedures.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace AdvToolBar {

namespace {

// Puts three buttons beside the tabs that act on the parent form's maximized MDI child. The
// pager's Paint runs UpdateMDIState, which works out mdiButtonsVisible_ and, when that changes,
// calls UpdateMDIButtons to hide the buttons or to create, place, draw and enable them, in that
// order. A click asks MDIClickChild for the child again, because the flag is only as fresh as the
// last paint. The form watch closes the circle: its procedure turns a change of the form's
// position into a repaint, which leads back to UpdateMDIState.
constexpr int kMDIGlyphSize = 14;

// A form whose procedure chain holds the watch: the pager it repaints and the procedure the
// watch's link passes messages on to. Each watch is its own link of the form's chain, so a
// toolbar watching the same form keeps its own link.
struct TMDIFormHook {
    HWND form;
    TAdvToolBarPager* pager;
    // Kept in the type SetWindowLongPtr returns and takes, so RemoveMDIHook can hand it back
    // unchanged.
    LONG_PTR previous;
};

// One list for all pagers, built on first use. Nothing locks it, and push_back or erase makes
// iterators from earlier searches invalid.
std::vector<TMDIFormHook>& MDIFormHooks() {
    static std::vector<TMDIFormHook> hooks;
    return hooks;
}

std::vector<TMDIFormHook>::iterator FindMDIFormHook(HWND Form) {
    return std::find_if(MDIFormHooks().begin(), MDIFormHooks().end(),
                        [Form](const TMDIFormHook& Hook) { return Hook.form == Form; });
}

LRESULT PagerMDIFormWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const auto hook = FindMDIFormHook(Window);
    if (hook == MDIFormHooks().end()) {
        return DefWindowProc(Window, Msg, WParam, LParam);
    }
    // Copied out of the entry before Invalidate runs, so the final call no longer depends on the
    // iterator.
    const auto previous = reinterpret_cast<WNDPROC>(hook->previous);
    if (Msg == WM_WINDOWPOSCHANGED && hook->pager != nullptr) {
        hook->pager->Invalidate();
    }
    // SetWindowLongPtr may return a handle instead of a plain function address, so the old
    // procedure must be reached through CallWindowProc.
    return CallWindowProc(previous, Window, Msg, WParam, LParam);
}

// The active child of the pager's form; none without an MDI frame.
TCustomForm* ActiveChildOf(const TAdvToolBarPager& Pager) {
    const TCustomForm* const form = GetParentForm(&Pager);
    return form != nullptr ? form->ActiveMDIChild() : nullptr;
}

// BorderIcons is a set of bits, one for each icon.
bool HasIcon(const TCustomForm& Form, TBorderIcon Icon) {
    return (Form.BorderIcons() & Icon) != 0;
}

}  // namespace

// Ties the end of the watch to the lifetime of this link. The result can be ignored, since having
// no hook is a normal case, and RemoveMDIHook compares only the pager's address.
TAdvToolBarPager::TMDIHookLink::~TMDIHookLink() {
    pager->RemoveMDIHook();
}

void TAdvToolBarPager::InstallMDIHook() {
    TCustomForm* const form = GetParentForm(this);
    if (form == nullptr) {
        return;
    }
    const HWND window = form->Handle();
    // A form gets one entry at most. Hooking it a second time would save PagerMDIFormWndProc as
    // its own previous procedure, and each message would then recurse without end. A later pager
    // on the same form takes over the entry instead.
    if (const auto hook = FindMDIFormHook(window); hook != MDIFormHooks().end()) {
        hook->pager = this;
        return;
    }
    const LONG_PTR previous =
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PagerMDIFormWndProc));
    MDIFormHooks().push_back({window, this, previous});
}

bool TAdvToolBarPager::RemoveMDIHook() {
    // Searched by pager and not by form, so the entry is found even if the pager has since lost or
    // changed its parent.
    const auto hook = std::find_if(MDIFormHooks().begin(), MDIFormHooks().end(),
                                   [this](const TMDIFormHook& Hook) { return Hook.pager == this; });
    if (hook == MDIFormHooks().end()) {
        return false;
    }
    // Handed back what it replaced, the chain drops this link wherever it stands now.
    SetWindowLongPtr(hook->form, GWLP_WNDPROC, hook->previous);
    // Erased last, because the form and the previous procedure are read from this entry.
    MDIFormHooks().erase(hook);
    return true;
}

void TAdvToolBarPager::SetAutoMDIButtons(bool Value) {
    autoMDIButtons_ = Value;
    // While designing or loading, only the flag is stored and no form is hooked.
    if (HasState(csDesigning | csLoading)) {
        return;
    }
    if (Value) {
        InstallMDIHook();
    } else if (RemoveMDIHook()) {
        // A null region gives the form back its full window rectangle. This runs only if a hook
        // was really removed.
        if (TCustomForm* const form = GetParentForm(this)) {
            SetWindowRgn(form->Handle(), nullptr, true);
        }
        // The repaint runs UpdateMDIState, which clears mdiButtonsVisible_ now that the automatic
        // buttons are off.
        Invalidate();
    }
    UpdateMDIButtons(true);
}

void TAdvToolBarPager::UpdateMDIState() {
    const bool wasVisible = mdiButtonsVisible_;
    const TCustomForm* const child = autoMDIButtons_ ? ActiveChildOf(*this) : nullptr;
    mdiButtonsVisible_ = child != nullptr && child->WindowState() == wsMaximized;
    // This runs on every paint, so the work is done only on a change; otherwise each paint would
    // rebuild the glyphs.
    if (mdiButtonsVisible_ != wasVisible) {
        UpdateMDIButtons(true);
        UpdateHelpButton();
        UpdateExpCollapsButton();
    }
}

TRect TAdvToolBarPager::GetMDIButtonsRect() const {
    if (!mdiButtonsVisible_ || !autoMDIButtons_) {
        return kNoRect;
    }
    const TRect base = GetTabsRect();
    // Three cells of width plus space, starting 2 pixels right of the tabs. With base.Right 300,
    // width 20 and space 1 the rectangle runs from 302 to 365.
    return {base.Right + 2, base.Top, base.Right + (mdiButtonsWidth_ + mdiButtonsSpace_) * 3 + 2,
            base.Bottom};
}

bool TAdvToolBarPager::MDIButtonsWanted() const {
    const TCustomForm* const form = GetParentForm(this);
    if (!mdiButtonsVisible_ || !autoMDIButtons_ || form == nullptr || form->BorderIcons() == 0) {
        return false;
    }
    const TCustomForm* const child = form->ActiveMDIChild();
    // With no active child the answer is still yes: mdiButtonsVisible_ dates from the last paint,
    // and until the next one EnableMDIButtons shows the buttons disabled.
    return child == nullptr || child->WindowState() == wsMaximized;
}

// Force decides only whether the glyphs are drawn anew; position and enabled state are refreshed
// on every call that keeps the buttons.
void TAdvToolBarPager::UpdateMDIButtons(bool Force) {
    if (HasState(csDesigning)) {
        return;
    }
    if (!MDIButtonsWanted()) {
        // Hidden buttons are kept for reuse, and the pointers are null until CreateMDIButtons has
        // run once.
        for (TAdvGlowButton* const button : {mdiCloseBtn_, mdiMinBtn_, mdiMaxBtn_}) {
            if (button != nullptr) {
                button->Hide();
            }
        }
        return;
    }
    // Must come before the layout, which reads the sizes of all three buttons.
    CreateMDIButtons();
    const TRect rect = GetMDIButtonsRect();
    // Centred in the strip, then raised by 4. With Top 30, strip height 26 and button height 18
    // this gives 30 + 4 - 4 = 30.
    const int top = rect.Top + (rect.Height() - mdiCloseBtn_->Height()) / 2 - 4;
    const int minLeft = rect.Left;
    const int maxLeft = minLeft + mdiMinBtn_->Width() + mdiButtonsSpace_;
    const int closeLeft = maxLeft + mdiMaxBtn_->Width() + mdiButtonsSpace_;
    mdiMinBtn_->SetBounds(minLeft, top, mdiMinBtn_->Width(), mdiMinBtn_->Height());
    mdiMaxBtn_->SetBounds(maxLeft, top, mdiMaxBtn_->Width(), mdiMaxBtn_->Height());
    mdiCloseBtn_->SetBounds(closeLeft, top, mdiCloseBtn_->Width(), mdiCloseBtn_->Height());
    // DrawMDIGlyphs reads the caption colour from the styler without a check of its own.
    if (currentToolBarStyler_ != nullptr && Force) {
        DrawMDIGlyphs();
    }
    EnableMDIButtons();
}

void TAdvToolBarPager::CreateMDIButtons() {
    // Button is a reference to the member, so a new button is stored there and later calls find
    // it.
    const auto make = [this](TAdvGlowButton*& Button, void (TAdvToolBarPager::*Click)(),
                             const String& Hint) {
        if (Button == nullptr) {
            Button = NewSystemButton(mdiButtonsWidth_);
            Button->OnClick = [this, Click](TObject*) { (this->*Click)(); };
            SetHintOf(Button, Hint);
        }
        // Outside the creation branch, so buttons that already exist are skinned again on each
        // call.
        SkinSystemButton(Button);
    };
    make(mdiCloseBtn_, &TAdvToolBarPager::MDICloseBtnClick, hints_->MDICloseBtnHint());
    make(mdiMinBtn_, &TAdvToolBarPager::MDIMinBtnClick, hints_->MDIMinimizeBtnHint());
    make(mdiMaxBtn_, &TAdvToolBarPager::MDIMaxBtnClick, hints_->MDIMaximizeBtnHint());
}

void TAdvToolBarPager::DrawMDIGlyphs() {
    if (mdiBtnImages_ == nullptr) {
        mdiBtnImages_ = new TImageList(this);
        mdiBtnImages_->SetSize(kMDIGlyphSize, kMDIGlyphSize);
        mdiBtnImages_->SetDrawingStyle(dsTransparent);
        mdiBtnImages_->SetMasked(true);
    }
    // Restarts the indexes at 0 and keeps the list from growing with each redraw.
    mdiBtnImages_->Clear();
    const bool hasChild = ActiveChildOf(*this) != nullptr;
    // Here the buttons take whole pictures from resources, and the method returns before any image
    // index is set.
    if (GetWin7ScenicRibbonFlag() && IsGlassRibbon(true)) {
        LoadPictureFromBitmapResource(*mdiCloseBtn_->Picture(), "ATBECCLOSE");
        if (hasChild) {
            LoadPictureFromBitmapResource(*mdiMaxBtn_->Picture(), "ATBECMAX");
        }
        LoadPictureFromBitmapResource(*mdiMinBtn_->Picture(), "ATBECMIN");
        return;
    }
    const TColor color = currentToolBarStyler_->PagerCaption()->TextColor();
    const bool office2013 = groupStyle_ == gsOffice2013;
    const auto addGlyph = [this](const TGlyphDrawing& Draw) {
        TBitmap bitmap;
        DrawGlyphBitmap(bitmap, kMDIGlyphSize, Draw);
        // Pixels in clFuchsia become transparent, so a glyph drawn in that colour would vanish.
        return mdiBtnImages_->AddMasked(&bitmap, clFuchsia);
    };
    const int closeImage = addGlyph([color, office2013](TCanvas& Canvas, const TRect& R) {
        DrawCloseGlyph(Canvas, R, color, office2013 ? 8 : 7, office2013 ? 2 : 1);
    });
    // Indexes follow the order of adding: with a child close is 0, restore 1 and minimize 2;
    // without one restore is -1, meaning no image, and minimize is 1.
    const int restoreImage = hasChild ? addGlyph([color](TCanvas& Canvas, const TRect& R) {
        DrawRestoreGlyph(Canvas, R, color, true);
    })
                                      : -1;
    const int minimizeImage = addGlyph(
        [color](TCanvas& Canvas, const TRect& R) { DrawMinimizeGlyph(Canvas, R, color, true); });
    for (const auto& [button, image] :
         {std::pair{mdiCloseBtn_, closeImage}, std::pair{mdiMaxBtn_, restoreImage},
          std::pair{mdiMinBtn_, minimizeImage}}) {
        button->SetImages(mdiBtnImages_);
        button->SetImageIndex(image);
    }
}

void TAdvToolBarPager::EnableMDIButtons() {
    const TCustomForm* const child = ActiveChildOf(*this);
    // The icons tested are the child's, not the parent form's. Without a child all three buttons
    // are disabled but still shown below.
    mdiCloseBtn_->SetEnabled(child != nullptr && HasIcon(*child, biSystemMenu));
    mdiMinBtn_->SetEnabled(child != nullptr && HasIcon(*child, biMinimize));
    mdiMaxBtn_->SetEnabled(child != nullptr && HasIcon(*child, biMaximize));
    for (TAdvGlowButton* const button : {mdiMinBtn_, mdiMaxBtn_, mdiCloseBtn_}) {
        button->Show();
        button->BringToFront();
    }
}

TCustomForm* TAdvToolBarPager::MDIClickChild() const {
    TCustomForm* const child = ActiveChildOf(*this);
    const bool acts = autoMDIButtons_ && child != nullptr && child->WindowState() == wsMaximized &&
                      mdiButtonsVisible_;
    return acts ? child : nullptr;
}

void TAdvToolBarPager::MDICloseBtnClick() {
    if (TCustomForm* const child = MDIClickChild()) {
        // Close may be refused or may end the child, so the pointer is not used afterwards;
        // UpdateMDIButtons looks up the active child afresh.
        child->Close();
    }
    UpdateMDIButtons(true);
}

void TAdvToolBarPager::MDIMaxBtnClick() {
    if (TCustomForm* const child = MDIClickChild();
        child != nullptr && HasIcon(*child, biMaximize)) {
        child->SetWindowState(wsNormal);
    }
    // The child is no longer maximized, so MDIButtonsWanted turns false and the buttons hide at
    // once, ahead of the next paint.
    UpdateMDIButtons(true);
}

void TAdvToolBarPager::MDIMinBtnClick() {
    if (TCustomForm* const child = MDIClickChild();
        child != nullptr && HasIcon(*child, biMinimize)) {
        child->SetWindowState(wsMinimized);
    }
}

}  // namespace AdvToolBar
