// One tab page of the ribbon: a control on the pager that hosts ribbon toolbars side by side,
// keeps them in a list in layout order and places them, and carries the text, image, hint and
// key tip of its tab.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/ribbon/PageFitSeam.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/core/DbgList.h"
#include "platform/ui/CustomControl.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TAdvCustomGlowButton;
class TAdvHintInfo;
class TBitmap;
class TCanvas;
class TShortCutHintWindow;
class TTimer;

namespace AdvToolBar {

class TAdvPageScrollButton;
class TAdvToolBar;
class TAdvToolBarPager;
class TATBTabScroller;
class TMinimizedRibbonWindow;

class TAdvPage : public TCustomControl, public IRibbonPage {
public:
    explicit TAdvPage(TComponent* AOwner);
    ~TAdvPage() override;

    // ---- toolbar list ----
    // A new "Untitled" toolbar owned by the page, 120 x 26, its caption centred at the bottom.
    TAdvToolBar* CreateAdvToolBar();
    // -1 for none, a listed toolbar or while toolbars move to or from a clone.
    int AddAdvToolBar(TAdvToolBar* ToolBar);
    void InsertAdvToolBar(int Index, TAdvToolBar* ToolBar);
    void RemoveAdvToolBar(TAdvToolBar* ToolBar);
    void MoveAdvToolBar(int CurIndex, int NewIndex);
    int IndexOfAdvToolBar(const TAdvToolBar* ToolBar) const;
    // None for an index outside the list.
    TAdvToolBar* AdvToolBars(int Index) const;
    int AdvToolBarCount() const { return advToolBars_->Count(); }
    // The first listed toolbar (the first visible one with VisibleOnly), or none.
    TAdvToolBar* GetFirstToolBar(bool VisibleOnly) const;

    // ---- layout ----
    // Places the visible toolbars side by side, 3 pixels from the edges and apart.
    void ArrangePageToolBars() override;
    int ToolBarHeight() const override { return autoPosition_ ? Height() - 6 : 0; }
    bool AutoPosition() const { return autoPosition_; }
    void SetAutoPosition(bool Value);
    // A visible page holds its layout until the last EndUpdate; a hidden page ignores both.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }
    int OldWidth() const { return oldWidth_; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void WndProc(TMessage& Message) override;

    // ---- what the pager asks of its page's toolbars ----
    void InvalidateToolBars();
    void HideCompactWindows();
    // The compact button of a compact toolbar whose window is Wnd, or none.
    TAdvCustomGlowButton* FindCompactButton(HWND Wnd) const;
    void UpdateToolBarTones();
    // Every listed toolbar gives its controls the styler's look.
    void RestyleToolBars();
    void UpdateCompactButtonStyles();

    // ---- fitting the toolbars into the page's width ----
    // The shown toolbars ordered by Left (child order among equals).
    void CollectToolBarsByLeft(std::vector<IPageFitToolBar*>* List);
    void CompactToolBarsToFit() override;
    void ExpandToolBarsToFit() override;
    void CollectToolBarsByLeft(std::vector<TAdvCustomToolBar*>* List) override;
    void UpdateAllToolBars() override;
    // A toolbar on the page was shown or hidden.
    void ToolBarVisibilityChanged(bool Visible) override;
    void SetFitSource(std::unique_ptr<IPageFitSource> Source);
    // ---- scrolling the toolbars once all are compact ----
    int VisibleToolBarCount();
    bool AllToolBarsCompact();
    int CountFittingToolBars(int Index, bool Forward);
    void UpdateToolBarScroller();
    void ResetToolBarScroller();
    int ScrollToolBars(int Count);
    void ScrollToToolBar(int Index);
    void ScrollToolBarsLeft() { ScrollToolBars(-1); }
    void ScrollToolBarsRight() { ScrollToolBars(1); }
    void InvalidateScrollButtons();
    TATBTabScroller* ToolBarScroller() const { return toolBarScroller_.get(); }
    int LeftATBIndex() const { return leftATBIndex_; }
    TAdvPageScrollButton* LeftScrollButton() const { return leftScrollBtn_; }
    TAdvPageScrollButton* RightScrollButton() const { return rightScrollBtn_; }

    // ---- tab ----
    String Caption() const { return caption_; }
    void SetCaption(const String& Value);
    String WideCaption() const { return wideCaption_; }
    void SetWideCaption(const String& Value);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool Value);
    bool TabEnabled() const { return tabEnabled_; }
    void SetTabEnabled(bool Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    // The page's index in its pager; -1 without one.
    int PageIndex() const;
    void SetPageIndex(int Value);
    TAdvToolBarPager* AdvToolBarPager() const { return advToolBarPager_; }
    void SetAdvToolBarPager(TAdvToolBarPager* Value);
    // Links the page to a pager that does not list it: a copy of a page shown in the
    // collapsed ribbon's popup stands for that page.
    void AttachPagerUnlisted(TAdvToolBarPager* Value) { advToolBarPager_ = Value; }
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
    void SetOfficeHint(TAdvHintInfo* Value);
    String TabHint() const { return tabHint_; }
    void SetTabHint(const String& Value) { tabHint_ = Value; }
    String ShortCutHint() const { return shortCutHintText_; }
    void SetShortCutHint(const String& Value) { shortCutHintText_ = Value; }
    TShortCutHintPos ShortCutHintPos() const { return shortCutHintPos_; }
    void SetShortCutHintPos(TShortCutHintPos Value) { shortCutHintPos_ = Value; }

    // ---- tab geometry kept for the pager's tab layout ----
    int TabWidth() const;
    bool IsInTabGroup() const;
    int TabLeft() const { return tabLeft_; }
    void SetTabLeft(int Value) { tabLeft_ = Value; }
    int TabClientWidth() const { return tabClientWidth_; }
    void SetTabClientWidth(int Value) { tabClientWidth_ = Value; }
    int TabRealClientWidth() const { return tabRealClientWidth_; }
    void SetTabRealClientWidth(int Value) { tabRealClientWidth_ = Value; }

    // ---- tab glow (started by the pager's mouse handling) ----
    TTimer* GlowTimer() const { return timer_; }
    TGlowState GlowState() const { return glowState_; }
    int StepHover() const { return stepHover_; }
    int StepPush() const { return stepPush_; }

    // ---- copy shown in the collapsed ribbon's popup ----
    // A copy of the page inside Owner that takes over the page's toolbars while the page
    // stops placing them; none without Owner or pager.
    TAdvPage* CreateSelfClone(TMinimizedRibbonWindow* Owner);
    // The toolbars come back in their order, the copy goes and the page places them again.
    void FreeSelfClone();
    void MoveToolBarsToClone();
    void MoveToolBarsFromClone();
    // On a page, its copy in the popup; on the copy, the page it stands for.
    TAdvPage* SelfClone() const { return selfClone_; }

    // ---- IRibbonPage ----
    IRibbonPage* ClonedPage() const override;
    int ToolBarIndex(const TAdvCustomToolBar* ToolBar) const override;
    int ToolBarCount() const override { return AdvToolBarCount(); }
    void MoveToolBar(int FromIndex, int ToIndex) override { MoveAdvToolBar(FromIndex, ToIndex); }
    // What the page's paint draws at the point; its colour while it cannot paint.
    TColor PaintedPixel(TPoint Pos) override;
    // The pager, done painting, hands over the pixels just outside the page's corners that
    // this paint drew: the rounded corners take them without painting the pager again.
    void KeepPagerPixels(TCanvas& PagerCanvas);
    // The pager painted nothing the corners could take.
    void ForgetPagerPixels();
    // Toolbar key-tip mode (PagerToolBarSeams.cpp until the page's key tips are built).
    bool ShowsTabShortCutHint() const override;
    bool ToolBarShortCutShowing() const override { return toolBarShortCutShowing_; }
    String ShortCutChars() const override { return shortCutChars_; }
    void SetShortCutChars(const String& Value) override { shortCutChars_ = Value; }
    void ShowToolBarShortCutHints() override;
    void HideToolBarShortCutHints() override;
    bool HandleToolBarShortCutKey(const String& Chars) override;
    // The tab's key-tip badge, made by the pager and placed by ShortCutHintPos; none for a
    // disabled or hidden tab.
    void ShowShortCutHint();
    void HideShortCutHint();
    TShortCutHintWindow* ShortCutHintWindow() const { return shortCutHint_; }

protected:
    void Paint() override;
    void Loaded() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TAdvToolBarPager;

    void ControlChanged(TControl* Control, bool Inserted);
    void ForgetFreedToolBar(TComponent* AComponent);
    // The pager's reaction to a change of the tab's text.
    void TabTextChanged();
    bool Designing() const { return HasState(csDesigning); }
    bool Loading() const { return HasState(csLoading); }
    // The fitting passes run: not at design time, nor under a pager that has them off.
    bool FitsToolBars() const;
    int FreeWidth(const std::vector<IPageFitToolBar*>& List) const;
    int FitBorder() const;
    void RunFitRounds(const std::function<bool(std::vector<IPageFitToolBar*>&)>& Round);
    void ShowToolBarScrollButton(TAdvPageScrollButton*& Button, bool Needed, bool Left);

    std::unique_ptr<TDbgList> advToolBars_ = std::make_unique<TDbgList>();
    TAdvToolBarPager* advToolBarPager_ = nullptr;
    String caption_;
    String wideCaption_;
    bool tabVisible_ = true;
    bool tabEnabled_ = true;
    int imageIndex_ = -1;
    bool autoPosition_ = true;
    bool updatingATBPosition_ = false;
    int updateCount_ = 0;
    int oldWidth_ = 0;

    // Tab glow.
    void GlowTimerTick();
    void FreeGlowTimer();
    TTimer* timer_ = nullptr;
    int timeInc_ = 0;
    int stepHover_ = 0;
    int stepPush_ = 0;
    TGlowState glowState_ = gsHover;

    // Hints and key tips.
    String tabHint_;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    bool updatingParent_ = false;
    TShortCutHintWindow* shortCutHint_ = nullptr;
    TShortCutHintPos shortCutHintPos_ = shpBottom;
    String shortCutHintText_;
    bool toolBarShortCutShowing_ = false;
    String shortCutChars_;

    // Toolbar scrolling.
    std::unique_ptr<TATBTabScroller> toolBarScroller_;
    int leftATBIndex_ = 0;
    TAdvPageScrollButton* leftScrollBtn_ = nullptr;
    TAdvPageScrollButton* rightScrollBtn_ = nullptr;
    std::unique_ptr<IPageFitSource> fitSource_;

    // Tab geometry.
    int tabLeft_ = 0;
    int tabClientWidth_ = 0;
    int tabRealClientWidth_ = 0;

    // Clone in the minimized-ribbon popup.
    TAdvPage* selfClone_ = nullptr;
    bool cloning_ = false;
    bool oldAutoPosition_ = true;
    // This page is the copy in the popup.
    bool standsIn_ = false;
    // A page going away first ends the lending of its toolbars, whichever side it is.
    void EndSelfClone();
    // In the popup a compact toolbar's button and popup copy take the toolbar's height.
    void FitCompactPartsToHeight(TAdvToolBar* ToolBar);

    // Painting: the background is drawn into an image kept for what the toolbars ask.
    bool RenderBackground();
    void PaintActiveJoint(TCanvas& Canvas, TColor Base, bool Tones);
    void PaintBrandingPicture(TCanvas& Canvas);
    std::unique_ptr<TBitmap> paintedImage_;
    // The pager's pixels outside the corners, as its last paint drew them.
    struct TPagerPixel {
        TPoint at{-1, -1};
        TColor color = 0;
        bool known = false;
    };
    std::array<TPagerPixel, 6> pagerPixels_;
    std::array<TColor, 6> PagerPixelsAround();
};

}  // namespace AdvToolBar
