// What a toolbar asks of the ribbon controls that host it. A toolbar finds them with
// dynamic_cast on its parent (and on its parent's parent), so the toolbar is built and tested
// before the ribbon; the pager, its pages, the minimized-ribbon window and the quick access
// toolbar implement these roles.
#pragma once

class TCustomControl;
class TCustomImageList;
class TWinControl;
struct TRect;

namespace AdvToolBar {

class TAdvCustomToolBar;
class TCustomAdvToolBarStyler;

class IRibbonPager {
public:
    // The styler in force and the pager's private one; a styler being destroyed is never taken.
    virtual TCustomAdvToolBarStyler* CurrentToolBarStyler() const = 0;
    virtual bool CurrentToolBarStylerDestroying() const = 0;
    virtual TCustomAdvToolBarStyler* InternalToolBarStyler() const = 0;
    virtual bool InternalToolBarStylerDestroying() const = 0;
    // Set while the pager applies colour tones to its controls.
    virtual bool UsesColorTones() const = 0;

protected:
    ~IRibbonPager() = default;
};

// A page's parent is a pager, or a minimized-ribbon window when the page is a copy shown in
// that popup.
class IRibbonPage {
public:
    // The page this one copies in the minimized-ribbon popup, or none.
    virtual IRibbonPage* ClonedPage() const = 0;
    // The page's toolbars, in the order the page arranges them.
    virtual int ToolBarIndex(const TAdvCustomToolBar* ToolBar) const = 0;
    virtual int ToolBarCount() const = 0;
    virtual void MoveToolBar(int FromIndex, int ToIndex) = 0;
    virtual void ArrangePageToolBars() = 0;

protected:
    ~IRibbonPage() = default;
};

class IMinimizedRibbonWindow {
public:
    // The pager whose pages the window shows, or none.
    virtual IRibbonPager* Pager() const = 0;

protected:
    ~IMinimizedRibbonWindow() = default;
};

// A quick access toolbar places its items itself; an item only keeps the link.
class IQuickAccessToolBar {
public:
    virtual TWinControl* QuickAccessControl() = 0;
    // What its buttons draw and measure with: the image lists, whether it paints on glass
    // and is not shown at full size, the rectangle its buttons sit in, and the pager's styler
    // (none without a pager).
    virtual TCustomImageList* Images() const = 0;
    virtual TCustomImageList* DisabledImages() const = 0;
    virtual bool IsAeroVista() const = 0;
    virtual bool FullSize() const = 0;
    virtual TRect GetButtonsRect() const = 0;
    virtual TCustomAdvToolBarStyler* GetPagerStyler() const = 0;
    // A clicked button closes the window of the buttons that did not fit.
    virtual void HideOverflowWindow() = 0;
    // A control left the option drop-down's panel: the toolbar forgets hidden controls that
    // are gone (not while it repositions its controls itself).
    virtual void CleanHiddenCtrlList() = 0;

protected:
    ~IQuickAccessToolBar() = default;
};

}  // namespace AdvToolBar
