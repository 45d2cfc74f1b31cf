// The popup that shows the active page of a collapsed ribbon: a borderless top-level window
// right under the tab strip, holding a copy of the page that borrows the page's toolbars. It
// hides itself one timer tick after it loses the activation, or when the program does.
#pragma once

#include "office/toolbar/ActivationWordWatch.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/ui/Forms.h"

#include <memory>

class TCanvas;
class TTimer;

namespace AdvToolBar {

class TAdvPage;
class TAdvToolBarPager;

class TMinimizedRibbonWindow : public TCustomForm, public IMinimizedRibbonWindow {
public:
    explicit TMinimizedRibbonWindow(TComponent* AOwner);
    // CreateNew: the form without a designed layout (the pager makes its popup this way).
    TMinimizedRibbonWindow(TComponent* AOwner, int Dummy);
    ~TMinimizedRibbonWindow() override;

    IRibbonPager* Pager() const override;
    TAdvToolBarPager* AdvToolBarPager() const { return pager_; }
    void SetAdvToolBarPager(TAdvToolBarPager* Value) { pager_ = Value; }
    // The copy of the pager's active page shown here.
    TAdvPage* AdvPage() const { return page_; }
    void SetAdvPage(TAdvPage* Value) { page_ = Value; }
    TComponent* FormOwner() const { return formOwner_; }
    bool HideOnDeActivate() const override { return hideOnDeActivate_; }
    void SetHideOnDeActivate(bool Value) override { hideOnDeActivate_ = Value; }
    bool RibbonPopupHidesOnDeactivate() override { return CloseQuery() && hideOnDeActivate_; }
    bool HidesWithOpener() const override { return true; }
    TTimer* HideTimer() const { return hideTimer_.get(); }
    // Fits the window around its page: the page at (2, 0), three pixels more each way.
    void SetWindowSize();
    // Set while the hide timer's handler runs: the window must outlive it.
    bool InHideTick() const { return inHideTick_; }

    void WndProc(TMessage& Message) override;

protected:
    // A top-level popup although its Parent is the pager, with a drop shadow.
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DoShow() override;
    // The whole client area in Color.
    void PaintWindow(HDC DC) override;

private:
    void Activated();
    bool HidesOnDeactivation();
    bool PagerHasFocus() const;
    void HideTimerTick();

    TComponent* formOwner_;
    TAdvToolBarPager* pager_ = nullptr;
    TAdvPage* page_ = nullptr;
    bool hideOnDeActivate_ = true;
    bool inHideTick_ = false;
    std::unique_ptr<TTimer> hideTimer_;
    TActivationWordWatch activationWords_;
    TActivationWordWatch::TReactions activationReactions_;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace AdvToolBar
