// The floating ribbon: while the ribbon is collapsed, the active page shows in a popup right
// under the tab strip, on a copy of the page that borrows its toolbars.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"

namespace AdvToolBar {

void TAdvToolBarPager::CreateMinimizedRibbonWindow() {
    TAdvPage* const active = ActivePage();
    if (active == nullptr) {
        return;
    }
    if (minimizedRibbonWindow_ == nullptr) {
        auto* const window = new TMinimizedRibbonWindow(this, 0);
        if (!Name().isEmpty()) {
            window->SetName(Name() + QStringLiteral("_RibbonWindow"));
        }
        window->SetParent(this);
        window->SetBorderIcons(0);
        window->SetBorderStyle(bsNone);
        window->SetCtl3D(false);
        window->SetFormStyle(fsStayOnTop);
        window->SetVisible(false);
        window->SetBounds(window->Left(), window->Top(), 0, 0);
        window->SetAutoScroll(false);
        window->SetAdvToolBarPager(this);
        window->OnHide = [this](TObject*) { UpdateExpCollapsGlyph(); };
        if (currentToolBarStyler_ != nullptr) {
            window->SetColor(currentToolBarStyler_->PagerCaption()->BorderColor());
        }
        minimizedRibbonWindow_ = window;
    }
    if (minimizedRibbonWindow_->AdvPage() == nullptr) {
        minimizedRibbonWindow_->SetAdvPage(active->CreateSelfClone(minimizedRibbonWindow_));
    }
}

// Shown at 1 x 1 first, so it does not flash at its full size before it is placed.
void TAdvToolBarPager::ShowFloatingRibbon() {
    if (ActivePage() == nullptr) {
        return;
    }
    CreateMinimizedRibbonWindow();
    TMinimizedRibbonWindow* const window = minimizedRibbonWindow_;
    window->SetWindowSize();
    const int width = window->Width();
    const int height = window->Height();
    window->SetBounds(window->Left(), window->Top(), 1, 1);
    window->SetVisible(true);
    const TPoint at = ClientToScreen(TPoint(GetPageRect().Left - 2, GetTabStripRect().Bottom));
    window->SetBounds(at.X, at.Y, width, height);
    UpdateExpCollapsGlyph();
}

void TAdvToolBarPager::HideFloatingRibbon() {
    if (minimizedRibbonWindow_ == nullptr) {
        return;
    }
    bool canHide = true;
    if (OnFloatingRibbonHide) {
        OnFloatingRibbonHide(this, canHide);
    }
    if (canHide && minimizedRibbonWindow_ != nullptr) {
        minimizedRibbonWindow_->Hide();
        FreeMinimizedRibbonWindow();
    }
}

// The toolbars go back to the page the copy stands for, wherever the page list has moved it
// meanwhile; left in the copy they would be freed with the popup.
void TAdvToolBarPager::FreeMinimizedRibbonWindow() {
    TMinimizedRibbonWindow* const window = minimizedRibbonWindow_;
    if (window == nullptr) {
        return;
    }
    minimizedRibbonWindow_ = nullptr;
    if (TAdvPage* const clone = window->AdvPage()) {
        if (TAdvPage* const page = clone->selfClone_) {
            page->FreeSelfClone();
        }
    }
    window->SetAdvPage(nullptr);
    if (window->InHideTick()) {
        window->Release();
    } else {
        delete window;
    }
}

bool TAdvToolBarPager::IsFloatingRibbonShowing() const {
    return minimizedRibbonWindow_ != nullptr && minimizedRibbonWindow_->Visible() && !expanded_;
}

}  // namespace AdvToolBar
