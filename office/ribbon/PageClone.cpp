// The copy of a page that the collapsed ribbon's popup shows: it borrows the page's toolbars
// for as long as the popup lives and gives them back in their order.
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabSettings.h"
#include "office/toolbar/AdvToolBar.h"

#include <algorithm>
#include <utility>

namespace AdvToolBar {

namespace {

// Neither toolbar list changes while the toolbars change parent between page and copy.
class TCloningScope {
public:
    TCloningScope(bool& PageCloning, bool& CloneCloning)
        : pageCloning_(PageCloning),
          cloneCloning_(CloneCloning),
          pageWas_(std::exchange(PageCloning, true)),
          cloneWas_(std::exchange(CloneCloning, true)) {}
    ~TCloningScope() {
        pageCloning_ = pageWas_;
        cloneCloning_ = cloneWas_;
    }
    TCloningScope(const TCloningScope&) = delete;
    TCloningScope& operator=(const TCloningScope&) = delete;

private:
    bool& pageCloning_;
    bool& cloneCloning_;
    const bool pageWas_;
    const bool cloneWas_;
};

}  // namespace

TAdvPage* TAdvPage::CreateSelfClone(TMinimizedRibbonWindow* Owner) {
    if (Owner == nullptr || advToolBarPager_ == nullptr) {
        return nullptr;
    }
    FreeSelfClone();
    oldAutoPosition_ = autoPosition_;
    SetAutoPosition(false);

    auto* const clone = new TAdvPage(Owner);
    selfClone_ = clone;
    clone->standsIn_ = true;
    clone->SetParent(Owner);
    clone->selfClone_ = this;
    // Not listed by the pager: the copy stands for this page.
    clone->AttachPagerUnlisted(advToolBarPager_);
    clone->SetAutoPosition(false);
    clone->caption_ = caption_;
    clone->wideCaption_ = wideCaption_;
    clone->SetFont(Font());
    clone->SetShowHint(ShowHint());
    clone->SetOfficeHint(officeHint_.get());
    clone->shortCutHintPos_ = shortCutHintPos_;
    clone->OnMouseDown = OnMouseDown;
    clone->OnMouseMove = OnMouseMove;
    clone->OnMouseUp = OnMouseUp;

    const TAdvToolBarPager& pager = *advToolBarPager_;
    int height = pager.ExpandedHeight() - pager.TabSettings()->Height() - pager.GetPageBorder() - 1;
    if (pager.Caption()->Visible()) {
        height -= pager.Caption()->Height();
    }
    clone->SetBounds(clone->Left(), clone->Top(), Width(), height);

    clone->cloning_ = true;
    MoveToolBarsToClone();
    clone->cloning_ = false;
    clone->SetAutoPosition(true);
    clone->ArrangePageToolBars();
    return clone;
}

void TAdvPage::MoveToolBarsToClone() {
    if (selfClone_ == nullptr) {
        return;
    }
    selfClone_->advToolBars_->AssignList(*advToolBars_);
    const TCloningScope scope(cloning_, selfClone_->cloning_);
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        AdvToolBars(i)->SetParent(selfClone_);
    }
}

void TAdvPage::MoveToolBarsFromClone() {
    if (selfClone_ == nullptr) {
        return;
    }
    const TCloningScope scope(cloning_, selfClone_->cloning_);
    const int count = std::min(AdvToolBarCount(), selfClone_->AdvToolBarCount());
    for (int i = 0; i < count; ++i) {
        AdvToolBars(i)->SetParent(this);
    }
}

// The width steps make the page lay out and fit its toolbars again.
void TAdvPage::FreeSelfClone() {
    MoveToolBarsFromClone();
    if (selfClone_ == nullptr) {
        return;
    }
    TAdvPage* const clone = std::exchange(selfClone_, nullptr);
    clone->selfClone_ = nullptr;
    delete clone;
    SetAutoPosition(oldAutoPosition_);
    SetWidth(Width() - 1);
    SetWidth(Width() + 1);
}

// A copy freed with its popup hands the toolbars back first: freed with it, they would be
// lost to the page. A page freed while its copy shows takes them back to free them itself.
void TAdvPage::EndSelfClone() {
    if (standsIn_) {
        advToolBarPager_ = nullptr;  // never listed there; the pager may be going itself
    }
    if (selfClone_ == nullptr) {
        return;
    }
    if (!standsIn_) {
        FreeSelfClone();
        return;
    }
    TAdvPage* const page = std::exchange(selfClone_, nullptr);
    page->MoveToolBarsFromClone();
    page->selfClone_ = nullptr;
    page->SetAutoPosition(page->oldAutoPosition_);
}

void TAdvPage::FitCompactPartsToHeight(TAdvToolBar* ToolBar) {
    if (dynamic_cast<TMinimizedRibbonWindow*>(Parent()) == nullptr) {
        return;
    }
    TAdvCustomGlowButton* const button = ToolBar->CompactButton();
    if (button == nullptr) {
        return;
    }
    button->SetHeight(ToolBar->Height());
    if (TAdvCustomToolBar* const popupCopy = ToolBar->SelfClone()) {
        popupCopy->SetHeight(ToolBar->Height());
    }
}

}  // namespace AdvToolBar
