// What a toolbar asks of the ribbon controls that host it. A toolbar finds them with
// dynamic_cast on its parent (and on its parent's parent), so the toolbar is built and tested
// before the ribbon; the pager, its pages, the minimized-ribbon window and the quick access
// toolbar implement these roles.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TAdvCustomGlowButton;
class TCustomControl;
class TGDIPPicture;
class TGlowButtonAppearance;
class TCustomImageList;
class TWinControl;
struct TRect;

namespace AdvToolBar {

class TAdvCustomToolBar;
class TCustomAdvToolBarStyler;
class TGroupAppearance;
class TToolBarAppearance;
class IRibbonPage;

class IRibbonPager {
public:
    // The styler in force and the pager's private one; a styler being destroyed is never taken.
    virtual TCustomAdvToolBarStyler* CurrentToolBarStyler() const = 0;
    virtual bool CurrentToolBarStylerDestroying() const = 0;
    virtual TCustomAdvToolBarStyler* InternalToolBarStyler() const = 0;
    virtual bool InternalToolBarStylerDestroying() const = 0;
    // Set while the pager applies colour tones to its controls.
    virtual bool UsesColorTones() const = 0;

    // What its toolbars paint with. The tab group a page belongs to (-1: none), the page shown,
    // and whether the pager has the Office 2013 look (where groups do not colour toolbars).
    virtual int TabGroupOfPage(const IRibbonPage* Page) const = 0;
    virtual IRibbonPage* ActiveRibbonPage() const = 0;
    virtual bool Office2013Look() const = 0;
    // A tab group's colours: the styler's group appearance while DefaultAppearance is set.
    virtual bool TabGroupDefaultAppearance(int Group) const = 0;
    virtual TGroupAppearance* TabGroupAppearance(int Group) const = 0;
    // The toolbar colours used with colour tones (none when the pager has none).
    virtual TToolBarAppearance* ToolBarAppearance() const = 0;
    virtual TColor ToolBarCaptionTextColor() const = 0;
    virtual TGlowButtonAppearance* GlowButtonAppearance() const = 0;
    // The picture of the option indicator in toolbar captions, enabled and disabled.
    virtual TGDIPPicture* OptionPicture() const = 0;
    virtual TGDIPPicture* OptionDisabledPicture() const = 0;
    // The ribbon is painted on glass.
    virtual bool IsGlassRibbon() const = 0;
    // Compact popups: the compact button whose popup closed last, and a press of the compact
    // button under the cursor (a press on another compact button opens its popup).
    virtual void SetLastDroppedCompactBtn(TAdvCustomGlowButton* Button) = 0;
    virtual void ClickGlowButtonUnderCursor() = 0;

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
    // The colour the page paints at one of its client points (toolbars cut their corners in it).
    virtual TColor PaintedPixel(TPoint Pos) = 0;
    // Fitting the toolbars into the page's width: after one grew or was shown, after one
    // narrowed or was hidden, and the whole pass.
    virtual void CompactToolBarsToFit() = 0;
    virtual void ExpandToolBarsToFit() = 0;
    virtual void UpdateAllToolBars() = 0;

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
