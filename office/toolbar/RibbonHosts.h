// What a toolbar asks of the ribbon controls that host it. A toolbar finds them with
// dynamic_cast on its parent (and on its parent's parent), so the toolbar is built and tested
// before the ribbon; the pager, its pages, the minimized-ribbon window and the quick access
// toolbar implement these roles.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TAdvCustomGlowButton;
#include <vector>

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

    // ---- the keyboard and key tips of its toolbars ----
    // Disabled controls on its toolbars show their own hints.
    virtual bool ShowDisabledControlsHint() const = 0;
    // Gives the focus back to the control that had it before key-tip navigation began.
    virtual void RestoreFocusControl() = 0;
    // The keyboard leaves a toolbar for the tabs: the next page change counts as made by key,
    // and the pager takes the focus.
    virtual void FocusByKeyPress() = 0;
    // Back to the key tips of the tabs.
    virtual void ShowTabShortCutHints() = 0;
    // The popup that shows a page of the collapsed ribbon.
    virtual void HideFloatingRibbon() = 0;
    virtual bool IsFloatingRibbonShowing() const = 0;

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
    // The height it gives the toolbars it places; 0 when it leaves them where they are.
    virtual int ToolBarHeight() const = 0;
    // The colour the page paints at one of its client points (toolbars cut their corners in it).
    virtual TColor PaintedPixel(TPoint Pos) = 0;
    // Fitting the toolbars into the page's width: after one grew or was shown, after one
    // narrowed or was hidden, and the whole pass.
    virtual void CompactToolBarsToFit() = 0;
    virtual void ExpandToolBarsToFit() = 0;
    virtual void UpdateAllToolBars() = 0;

    // ---- its toolbars' keyboard, key tips and fitting ----
    // The page's own tab key tip is on screen.
    virtual bool ShowsTabShortCutHint() const = 0;
    // Toolbar key-tip mode, and the characters typed since it began.
    virtual bool ToolBarShortCutShowing() const = 0;
    virtual String ShortCutChars() const = 0;
    virtual void SetShortCutChars(const String& Value) = 0;
    virtual void ShowToolBarShortCutHints() = 0;
    virtual void HideToolBarShortCutHints() = 0;
    // Matches the typed characters against its toolbars' key tips; true when one fired.
    virtual bool HandleToolBarShortCutKey(const String& Chars) = 0;
    // Its shown toolbars ordered by Left.
    virtual void CollectToolBarsByLeft(std::vector<TAdvCustomToolBar*>* List) = 0;
    // A toolbar on it was shown or hidden: it arranges its toolbars, then makes room by
    // compacting them (shown) or uses the room given back (hidden).
    virtual void ToolBarVisibilityChanged(bool Visible) = 0;

protected:
    ~IRibbonPage() = default;
};

class IMinimizedRibbonWindow {
public:
    // The pager whose pages the window shows, or none.
    virtual IRibbonPager* Pager() const = 0;
    // Hides when it loses the activation; a key tip clears it while it opens a compact popup.
    virtual bool HideOnDeActivate() const = 0;
    virtual void SetHideOnDeActivate(bool Value) = 0;
    // Its close query succeeds and it hides when it loses the activation.
    virtual bool RibbonPopupHidesOnDeactivate() = 0;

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
