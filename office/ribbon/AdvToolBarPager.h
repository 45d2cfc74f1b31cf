// The ribbon: a control docked at the top of a form with a caption band, a strip of page tabs
// (optionally in coloured tab groups) and, below it, the active page that holds ribbon
// toolbars. This header holds the pager's model: its settings and defaults, the page list and
// the active-page change, its parents, loading and layout, and the rectangles of its bands.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/stylers/StylerClients.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarTypes.h"
#include "platform/core/DbgList.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "smooth/AdvSmoothTabPager.h"

#include <functional>
#include <memory>

class TAdvCustomGlowButton;
class TAdvGlowButton;
class TAdvHintInfo;
class TCustomImageList;
class TGDIPPicture;
class TGlowButtonAppearance;
class TPopupMenu;
class TShortCutHintWindow;
class TTimer;

namespace AdvToolBar {

class TAdvPage;
class TAdvPageCaption;
class TAdvPageScrollButton;
class TAdvQuickAccessToolBar;
class TCaptionLayer;
class TAdvToolBarOfficeStyler;
class TCaptionAppearance;
struct TTabFace;
class TCustomTabAppearance;
class TGroupAppearance;
class TTabAppearance;
class TVistaPageBackground;
class TATBTabScroller;
class TATBTabSettings;
class TCustomAdvToolBarStyler;
class TMinimizedRibbonWindow;
class TPagerHints;
class TPersistence;
class TTabGroups;
class TTabAppearance;
class TVistaBackground;
class TCaptionAppearance;
struct TPagerOwnLooks;
struct TPagerOwnLooksDeleter {
    void operator()(TPagerOwnLooks* Looks) const;
};

enum TCaptionButton { cbClose, cbMinimize, cbMaximize };
using TCaptionButtons = unsigned;  // bits 1 << TCaptionButton
inline constexpr TCaptionButtons kAllCaptionButtons =
    (1u << cbClose) | (1u << cbMinimize) | (1u << cbMaximize);

using TTabClickEvent = std::function<void(TObject* Sender, int Page)>;
using TTabGroupClickEvent = std::function<void(TObject* Sender, int TabGroup)>;
using TRibbonHideEvent = std::function<void(TObject* Sender, bool& CanHide)>;
using THintHelpEvent = std::function<void(TObject* Sender, TControl* AControl)>;
// Streams one child of the pager (the form builder's order of children).
using TGetChildProc = std::function<void(TComponent* Child)>;

// The pager's rectangles use (-1, -1, -1, -1) for "none".
inline constexpr TRect kNoRect{-1, -1, -1, -1};

class TAdvToolBarPager : public TCustomControl,
                         public IRibbonPager,
                         public IPagerStylerClient,
                         public IAdvTones {
public:
    explicit TAdvToolBarPager(TComponent* AOwner);
    ~TAdvToolBarPager() override;

    // ---- page list ----
    // Takes the page (parent, back-reference, bounds); a page that is not active is hidden.
    // Answers the page's index, also when it was listed already.
    int AddAdvPage(TAdvPage* AdvPage);
    // A new page owned by the pager with the caption.
    int AddAdvPage(const String& PageCaption);
    void RemoveAdvPage(TAdvPage* AdvPage);
    void MoveAdvPage(int CurIndex, int NewIndex);
    int IndexOfPage(const TAdvPage* AdvPage) const;
    int AdvPageCount() const;
    // Raises the list's range error for an index outside the list.
    TAdvPage* AdvPages(int Index) const;
    // The pages in list order, then every other child owned by Root.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) const;

    // ---- active page ----
    TAdvPage* ActivePage() const;
    void SetActivePage(TAdvPage* Value);
    int ActivePageIndex() const { return activePageIndex_; }
    void SetActivePageIndex(int Value);
    void SelectNextPage(bool GoForward);
    TAdvPage* FindNextPage(TAdvPage* CurPage, bool GoForward, bool CheckTabVisible) const;
    void NextActivePage();
    void PrevActivePage();

    // ---- rectangles (client coordinates) ----
    int GetPageBorder() const;
    TRect GetCaptionRect() const;
    TRect GetCaptionHitRect() const { return GetCaptionRect(); }
    TRect GetTabStripRect() const;
    TRect GetTabsRect() const;
    TRect GetPageRect() const;
    // The height of the quick access toolbar shown below the ribbon; 0 while it is not.
    int ShownQATBelowHeight() const;
    void AlignPages();
    void AlignPage(TAdvPage* Page);

    // ---- tab layout (filled by the tab-strip layout) ----
    void UpdateTabs();
    void FitTabs();
    void PlaceTabs();
    void RepackTabs();
    void ResetTabScroller();
    void UpdateTabScroller();
    void TabGroupsChanged();
    // The first tab group covering the page; -1 for none or an invalid index.
    int TabGroupOfPage(int PageIndex) const;
    // The extra margin each tab of the group has on either side after squeezing.
    int TabGroupExtraMargin(int Group) const;

    // ---- tab measuring, fitting, scrolling and hit tests ----
    static constexpr int MinTabWidth = 24;
    // The tab's width with the settings' margins; ClientWidth its content. 0 for an invalid
    // index (ClientWidth untouched).
    int MeasureTab(int Index, int& ClientWidth);
    void MeasureTabClientWidth(int Index);
    void UpdateTabGroupMargins();
    // The visible tabs of the range with the spacing after each but the pager's last page.
    int GetTabsWidth(int From, int To) const;
    int GetTotalTabsWidth() const;
    int FirstVisibleTabIndex() const;
    int LastVisibleTabIndex() const;
    int CountVisibleTabs(int From, int To) const;
    int VisibleTabCount() const;
    int WidestTabIndex(bool IncludeGrouped) const;
    int NarrowestShrunkTabIndex(bool PreferGrouped) const;
    bool HasTabWiderThanMin(bool IncludeGrouped) const;
    bool HasShrunkTab() const;
    // How much the visible grouped tabs are squeezed below their measured widths.
    int GetGroupTabsShrink() const;
    // The tabs from From that fit the tabs' area laid out from its left edge; Last gets the
    // last one counted.
    int CountFittingTabs(int From, bool Forward, int& Last) const;
    int ScrollTabs(int Delta);
    void ScrollToTab(int Index);
    void ScrollTabsLeft() { ScrollTabs(-1); }
    void ScrollTabsRight() { ScrollTabs(1); }
    int StartTabIndex() const { return startTabIndex_; }
    TAdvPageScrollButton* LeftScrollButton() const { return leftScrollBtn_; }
    TAdvPageScrollButton* RightScrollButton() const { return rightScrollBtn_; }
    TRect GetTabRect(int Index) const;
    TRect GetTabRect(const TAdvPage* Page) const { return GetTabRect(IndexOfPage(Page)); }
    TRect GetVisibleTabRect(int Index) const;
    TRect GetVisibleTabRect(const TAdvPage* Page) const {
        return GetVisibleTabRect(IndexOfPage(Page));
    }
    void GetTabGroupRect(int Group, bool& LeftVisible, TRect& Rect, bool& RightVisible) const;
    int TabAtPos(int X, int Y) const;
    int TabGroupAtPos(int X, int Y) const;
    int GetTabGroupTabCount(int Group) const;
    void InvalidateTab(int Index);
    void InvalidatePageTop();
    bool NeedsTabSeparator(int Index) const;

    // ---- caption, MDI, help and expand/collapse buttons; glass; state (later) ----
    void UpdateCaptionButtons(bool Force);
    void UpdateMDIButtons(bool Force);
    void UpdateHelpButton() override;
    void UpdateExpCollapsButton();
    void UpdateCaptionLayer();
    void InvalidateCaptionLayer();
    bool IsGlassRibbon(bool FormCheck) const;
    void LoadState();
    void SaveState();
    void InstallRibbonKeyHook();
    void RemoveRibbonKeyHook();
    // Watches the nearest parent form's messages; answers whether the form owns a component
    // named as the pager with "1" after it.
    bool SubclassParentForm();
    void FreeMinimizedRibbonWindow();

    // ---- update bracket ----
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // ---- styler link (IRibbonPager, IPagerStylerClient) ----
    TCustomAdvToolBarStyler* CurrentToolBarStyler() const override { return currentToolBarStyler_; }
    bool CurrentToolBarStylerDestroying() const override;
    TCustomAdvToolBarStyler* InternalToolBarStyler() const override {
        return internalToolBarStyler_;
    }
    bool InternalToolBarStylerDestroying() const override;
    bool UsesColorTones() const override { return itones_; }
    TAdvToolBarOfficeStyler* OfficeToolBarStyler() const { return officeToolBarStyler_; }
    void StylerChanged(int Code) override;
    TCustomAdvToolBarStyler* ToolBarStyler() const override { return toolBarStyler_; }
    void SetToolBarStyler(TCustomAdvToolBarStyler* Value) override;
    void ClearOfficeTones() override;
    void SetOfficeTones(const TOfficeTones& ATones, TGroupStyle GroupStyle) override;
    bool TabSettingsGlass() const override;
    void SetTabSettingsGlass(bool Value) override;
    void SetWin7ScenicRibbon(bool Value) override;
    bool IsAeroVista() const override { return isAeroVista_; }
    bool TabBackGroundShaded() const override { return tabBackGroundShaded_; }
    void SetTabBackGroundShaded(bool Value) override { tabBackGroundShaded_ = Value; }
    bool UpdateHelpButtonRes() const override { return updateHelpButtonRes_; }
    void SetUpdateHelpButtonRes(bool Value) override { updateHelpButtonRes_ = Value; }
    // IAdvTones.
    void SetColorTones(const TColorTones& ATones) override;

    // ---- what its toolbars paint with (IRibbonPager) ----
    int TabGroupOfPage(const IRibbonPage* Page) const override;
    IRibbonPage* ActiveRibbonPage() const override;
    bool Office2013Look() const override { return office2013_; }
    bool TabGroupDefaultAppearance(int Group) const override;
    TGroupAppearance* TabGroupAppearance(int Group) const override;
    // The pager's own toolbar and glow-button looks: none until colour tones are first applied.
    TToolBarAppearance* ToolBarAppearance() const override;
    TColor ToolBarCaptionTextColor() const override { return toolBarCaptionTextColor_; }
    TGlowButtonAppearance* GlowButtonAppearance() const override;
    bool IsGlassRibbon() const override { return IsGlassRibbon(true); }
    // Compact popups (PagerCompactSeams.cpp).
    void SetLastDroppedCompactBtn(TAdvCustomGlowButton* Button) override;
    void ClickGlowButtonUnderCursor() override;
    // ---- its toolbars' keyboard and key tips (PagerToolBarSeams.cpp until the pager's key
    // tips and collapsed ribbon are built) ----
    void RestoreFocusControl() override;
    void FocusByKeyPress() override;
    void ShowTabShortCutHints() override;
    void HideFloatingRibbon() override;
    bool IsFloatingRibbonShowing() const override;

    // ---- the ribbon's keyboard, key tips and tab hints (PagerKeys*.cpp, PagerKeyTips*.cpp,
    // PagerTabHints.cpp, PagerFormHook.cpp) ----
    // Milliseconds Alt is held before the key tips show without its release.
    static constexpr int AltHoldDelay = 700;
    void ShowShortCutHint() { ShowTabShortCutHints(); }
    void HideShortCutHint() { HideTabShortCutHints(true); }
    // Leaves tab key-tip mode; AllLevels also the pages' toolbar key tips and the application
    // button's.
    void HideTabShortCutHints(bool AllLevels);
    bool TabShortCutHintShowing() const { return tabShortCutHintShowing_; }
    String TabShortCutChars() const { return tabShortCutChars_; }
    // A badge for a page tab, owned by the pager and listed until freed.
    TShortCutHintWindow* CreateShortCutHintWindow();
    void FreeShortCutHintWindow(TShortCutHintWindow* AWindow);
    bool IsTabVisible(int Index) const;
    // Whether AWnd lies inside AParent (within 50 parent steps; not when both are equal).
    bool IsDescendantWindow(HWND AParent, HWND AWnd) const;
    bool ChangeByKeyPress() const { return changeByKeyPress_; }
    TAdvCustomGlowButton* LastDroppedCompactBtn() const { return lastDroppedCompactBtn_; }
    bool Subclassed() const { return subclassed_; }
    // The form's messages through the pager's link of its procedure chain: the part before
    // the form sees a message (true: taken, the form does not see it) and the part after.
    bool FormMessageBefore(TMessage& Message);
    void FormMessageAfter(const TMessage& Message);
    void SetShowTabHint(bool Value) { showTabHint_ = Value; }
    void SetEnableWheel(bool Value) { enableWheel_ = Value; }
    void SetNonActiveMouseWheelOnFocus(bool Value) { nonActiveMouseWheelOnFocus_ = Value; }

    // ---- settings ----
    TATBTabSettings* TabSettings() const { return tabSettings_.get(); }
    TAdvPageCaption* Caption() const { return caption_.get(); }
    TTabGroups* TabGroups() const { return tabGroups_.get(); }
    TATBTabScroller* TabScroller() const { return tabScroller_.get(); }
    TPagerHints* Hints() const { return hints_.get(); }
    TPersistence* Persistence() const { return persistence_.get(); }
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
    TGDIPPicture* OptionPicture() const { return optionPicture_.get(); }
    TGDIPPicture* OptionDisabledPicture() const { return optionDisabledPicture_.get(); }
    TGDIPPicture* HelpButtonPicture() const { return helpButtonPicture_.get(); }
    TGDIPPicture* BrandingPicture() const { return brandingPicture_.get(); }
    TTimer* ShortCutTimer() const { return shortCutTimer_.get(); }
    TTimer* DblClickTimer() const { return dblClickTimer_.get(); }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TCustomImageList* Value);
    int PageLeftMargin() const { return pageLeftMargin_; }
    void SetPageLeftMargin(int Value);
    int PageRightMargin() const { return pageRightMargin_; }
    void SetPageRightMargin(int Value);
    bool AutoMDIButtons() const { return autoMDIButtons_; }
    void SetAutoMDIButtons(bool Value);
    bool ShowNonSelectedTabs() const { return showNonSelectedTabs_; }
    void SetShowNonSelectedTabs(bool Value);
    TAntiAlias AntiAlias() const { return antiAlias_; }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool Value) { canMove_ = Value; }
    TCaptionButtons CaptionButtons() const { return captionButtons_; }
    bool HidePagesOnDblClick() const { return hidePagesOnDblClick_; }
    bool EnableWheel() const { return enableWheel_; }
    bool ShowDisabledControlsHint() const override { return showDisabledControlsHint_; }
    bool ShowHelpButton() const { return showHelpButton_; }
    bool ShowExpandCollapsButton() const { return showExpandCollapsButton_; }
    bool ShowTabHint() const { return showTabHint_; }
    bool ShowQATBelow() const { return showQATBelow_; }
    bool Expanded() const { return expanded_; }
    int ExpandedHeight() const { return expandedHeight_; }
    int HotPageIndex() const { return hotPageIndex_; }
    bool NonActiveMouseWheelOnFocus() const { return nonActiveMouseWheelOnFocus_; }
    bool MinimizeApp() const { return minimizeApp_; }
    bool AutoCompactToolBars() const { return autoCompactToolBars_; }
    // Switched on, every page fits its toolbars at once.
    void SetAutoCompactToolBars(bool Value);
    TAdvQuickAccessToolBar* QuickAccessToolBar() const { return quickAccessToolBar_; }
    TDockAlign GetDockAlign() const { return dockAlign_; }
    bool PropertiesLoaded() const { return propertiesLoaded_; }
    bool IsWin7() const { return isWin7_; }
    bool IsWin8() const { return isWin8_; }
    int CurrentTabSpacing() const { return currentTabSpacing_; }
    int CurrentTabLeftMargin() const { return currentTabLeftMargin_; }
    int CurrentTabRightMargin() const { return currentTabRightMargin_; }
    int CurrentGroupTabLeftMargin() const { return currentGroupTabLeftMargin_; }
    int CurrentGroupTabRightMargin() const { return currentGroupTabRightMargin_; }

    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void WndProc(TMessage& Message) override;
    void Invalidate() override;
    // Brings a pager made at run time to its loaded state the first time.
    void Update() override;

    // ---- popup menu, application button, glass switches ----
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    // An office popup menu takes the current styler's menu styler.
    void SetPopupMenu(TPopupMenu* Value);
    // Repaints the application button; on glass it takes the tab background colour.
    void ShapeButtonRefreshed();
    // The application button among the pager's children; none when there is none.
    static TControl* FindAppShapeButton(const TAdvToolBarPager* Pager);
    // Gives a caption, MDI or help button the look of the applied tones.
    void ApplyTonesToGlowButton(TAdvCustomGlowButton* Button) const;
    // The ribbon form switches glass on or off.
    void SetIsAeroVista(bool Value);
    // The parent form's window state; wsNormal without a parent form.
    TWindowState GetParentFormState() const;
    // Shaded glass tabs on a maximized form from Windows 7 on keep their glass.
    bool IsGlassMaximized() const;

    // ---- the caption layer and the window region on glass ----
    // Made on glass (not while designing), then placed.
    void CreateCaptionLayer();
    TCaptionLayer* CaptionLayer() const { return captionLayer_; }
    // Cuts the top-right corner out of the window on glass; ClearRegion gives it back.
    void UpdateRegion();
    void ClearRegion();
    bool RegionSet() const { return regionSet_; }
    void Resize() override;
    // On glass the caption band keeps its height.
    void HoldGlassCaptionHeight();

    // ---- caption, MDI, help and expand/collapse buttons ----
    void SetCaptionButtons(TCaptionButtons Value);
    void SetShowHelpButton(bool Value);
    void SetShowExpandCollapsButton(bool Value);
    void SetHelpButtonPicture(TGDIPPicture* Value);
    void SetMinimizeApp(bool Value) { minimizeApp_ = Value; }
    TAdvGlowButton* CaptionCloseButton() const { return captionCloseBtn_; }
    TAdvGlowButton* CaptionMinButton() const { return captionMinBtn_; }
    TAdvGlowButton* CaptionMaxButton() const { return captionMaxBtn_; }
    TAdvGlowButton* MDICloseButton() const { return mdiCloseBtn_; }
    TAdvGlowButton* MDIMinButton() const { return mdiMinBtn_; }
    TAdvGlowButton* MDIMaxButton() const { return mdiMaxBtn_; }
    TAdvGlowButton* HelpButton() const { return helpBtn_; }
    TAdvGlowButton* ExpandCollapsButton() const { return expCollapsBtn_; }
    bool MDIButtonsVisible() const { return mdiButtonsVisible_; }
    // Each rectangle is (-1, -1, -1, -1) while its buttons are not wanted.
    TRect GetCaptionButtonsRect() const;
    TRect GetMDIButtonsRect() const;
    TRect GetHelpButtonRect() const;
    TRect GetExpCollapsButtonRect() const;
    // Where the quick access toolbar goes: the caption band or below the ribbon.
    TRect GetQATRect() const;
    // Follows the parent form's maximized MDI child (the paint asks).
    void UpdateMDIState();
    void UpdateExpCollapsGlyph();
    void HintsChanged();
    void UpdateAppButton() { ShapeButtonRefreshed(); }
    // Collapses or expands the ribbon.
    void SetExpanded(bool Value);

    // ---- collapse, floating ribbon, saved state, hide state ----
    void Collaps() { SetExpanded(false); }
    void Expand() { SetExpanded(true); }
    // Ctrl+F1 without Shift and Alt collapses an expanded ribbon and expands a collapsed one.
    void ToggleOnCtrlF1(std::uint16_t Key);
    // The pager whose Ctrl+F1 filter is installed; none while there is no filter.
    static TAdvToolBarPager* RibbonKeyHookPager();
    // The popup that shows the active page of the collapsed ribbon; none while it is closed.
    TMinimizedRibbonWindow* MinimizedRibbonWindow() const { return minimizedRibbonWindow_; }
    void CreateMinimizedRibbonWindow();
    void ShowFloatingRibbon();
    // Moves the quick access toolbar below the ribbon or back into the caption band.
    void SetShowQATBelow(bool Value);
    // The quick access toolbar was shown or hidden.
    void QATVisibleChanged();
    // A very narrow ribbon form shows the caption band alone.
    void SetHideState(bool Value);
    bool HideState() const { return hideState_; }
    // Copies the settings.
    void SetPersistence(TPersistence* Value);

    // ---- colour tones and looks ----
    void EnableMetro();
    void DisableMetro();
    // Tabs, pages and the quick access toolbar laid out again once the tones are gone.
    void RealignWithoutTones();
    // The glow interval of every glow button in ms; 0 or less also stops the tab glow.
    void SetGlowSpeed(int Speed);
    bool Metro() const { return metro_; }
    TGroupStyle GroupStyle() const { return groupStyle_; }
    bool Win7ScenicRibbon() const;
    String Version() const;
    // The version is fixed: a written one is ignored.
    void SetVersion(const String&) {}
    static int GetVersionNr();
    void SetBrandingPicture(TGDIPPicture* Value);
    void SetOfficeHint(TAdvHintInfo* Value);
    void SetAntiAlias(TAntiAlias Value);
    // The pager's own switches while tones are applied, else the styler's.
    bool GetShow3D() const;
    bool GetShadow() const;
    bool TabRoundEdges() const { return tabRoundEdges_; }
    void SetTabRoundEdges(bool Value) { tabRoundEdges_ = Value; }
    void SetShadow(bool Value) { shadow_ = Value; }
    void SetShow3D(bool Value) { show3D_ = Value; }
    // The own looks the tones fill; none until tones are first applied.
    TVistaPageBackground* PageAppearance() const;
    TTabAppearance* TabAppearance() const;
    TCaptionAppearance* CaptionAppearance() const;
    TGroupAppearance* GroupAppearance() const;
    TGlowButtonAppearance* PageGlowButtonAppearance() const;
    // ---- painting ----
    void DrawTabs();
    void DrawTab(int Index);
    void DrawTabGroups();
    void DrawCaption();
    void DrawOffice2013Caption();
    // The title's rectangle and alignment (0 left, 2 centred); none while the caption is hidden.
    void GetCaptionTextRect(TRect& R, int& Alignment);
    void DrawGlassCaption();
    // Text with a glow around it through the visual-styles library (Theme: its theme data).
    static void DrawGlowingThemeText(HDC DC, const String& Caption, const String& WideCaption,
                                     TColor Color, int GlowSize, unsigned Flags, void* Theme,
                                     const TRect& R);
    // The caption layer's text paint.
    void CaptionLayerTextPaint() { DrawGlassCaption(); }
    // The strip's look: the tones' while they are applied, else the styler's.
    TCustomTabAppearance* CurrentTabAppearance() const;
    // The tabs' look: as the strip's, but the tones' only where the styler's uses the system
    // font.
    TCustomTabAppearance* TabFaceAppearance() const;
    // The 3D lines and shadows in force.
    bool Show3DInForce() const;
    bool ShadowInForce() const;

    // ---- mouse: tab hot-tracking and glow, clicks, the caption's system menu and moves ----
    int DownPageIndex() const { return downPageIndex_; }
    void SetHidePagesOnDblClick(bool Value) { hidePagesOnDblClick_ = Value; }
    // The caption layer's mouse events; Sender is the layer, X and Y in its coordinates.
    void CaptionLayerMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                               int Y);
    void CaptionLayerMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // At the cursor's position.
    void CaptionLayerDblClick(TObject* Sender);
    // The window owning the caption's system menu: the parent's, on Windows XP and Server 2003
    // the application's (its main form's).
    HWND SystemMenuOwner() const;

    // ---- what the quick access toolbar hears (PagerQAT.cpp) ----
    void QATPagerSized();
    void QATTabSettingsChanged();
    void QATTonesApplied(const TColorTones& Tones, TColor Background);
    void QATTonesLeft();
    // Its size, place and application icon in the look in force.
    void PlaceQAT();
    void QATStylerChanged(int Code);
    void QATAeroVistaChanged(bool Value);

    // ---- events ----
    TNotifyEvent OnCloseButtonClick;
    TNotifyEvent OnMinButtonClick;
    TNotifyEvent OnMaxButtonClick;
    TNotifyEvent OnHelpClick;
    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;
    TNotifyEvent OnTabChanged;
    TTabClickEvent OnTabClick;
    TTabClickEvent OnTabDblClick;
    TTabGroupClickEvent OnTabGroupClick;
    TNotifyEvent OnExpand;
    TNotifyEvent OnCollaps;
    TRibbonHideEvent OnFloatingRibbonHide;
    THintHelpEvent OnHintHelpF1;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void Paint() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    // Marks the tab strip for repainting (each step of a tab scroll does).
    virtual void InvalidateTabStrip();
    void KeyUp(std::uint16_t& Key, TShiftState Shift) override;
    void CreateWnd() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // Drops the page from the list without choosing another to show.
    void ForgetAdvPage(int Index);
    friend class TAdvPage;

    void ChangeActivePage(int Index);
    void HandleSize();
    void ControlChanged(TControl* Control, bool Inserted);
    // The index to show after a list change, when the page shown moved or left.
    void ReselectShownPage(TAdvPage* Shown, int Requested);
    bool PageUsable(int Index) const;
    void LoadOptionPictures();
    void CreateSettings();
    void CaptionChanged();
    void TabSettingsChanged();
    void GlassChanged();
    // Glass tabs on Aero shade the tab background from then on.
    void ShadeTabBackGroundOnGlass();
    static bool IsAppShapeButton(const TControl& Control);
    // On glass the application button takes the tab background colour.
    void ColorAppButtonOnGlass(TControl& Button) const;

    // Tab fitting and scrolling.
    void ShiftTabsAfter(int Index, int Delta);
    void SqueezeTabs(int Avail);
    void ShrinkTabs(int Over);
    void WidenTabs(int Avail);
    void GiveBackPair(int& Left, int& Right, int Avail);
    void ShowTabScrollButton(TAdvPageScrollButton*& Button, bool Needed, bool Left);
    void ShiftAllTabs(int Delta);

    // Pages and tabs.
    std::unique_ptr<TDbgList> advPages_ = std::make_unique<TDbgList>();
    int activePageIndex_ = -1;
    // The page last made visible by an active-page change: a list change never loses it.
    TAdvPage* shownPage_ = nullptr;
    int hotPageIndex_ = -1;
    int oldHotPageIndex_ = -1;
    int downPageIndex_ = -1;
    int hintPageIndex_ = -1;
    int startTabIndex_ = 0;
    std::unique_ptr<TATBTabSettings> tabSettings_;
    int currentTabSpacing_ = 0;
    int currentTabLeftMargin_ = 0;
    int currentTabRightMargin_ = 0;
    int currentGroupTabLeftMargin_ = 0;
    int currentGroupTabRightMargin_ = 0;
    std::unique_ptr<TATBTabScroller> tabScroller_;
    TAdvPageScrollButton* leftScrollBtn_ = nullptr;
    TAdvPageScrollButton* rightScrollBtn_ = nullptr;
    std::unique_ptr<TTabGroups> tabGroups_;
    std::unique_ptr<TAdvPageCaption> caption_;

    // Stylers (owned as components) and tones.
    TCustomAdvToolBarStyler* internalToolBarStyler_ = nullptr;
    TAdvToolBarOfficeStyler* officeToolBarStyler_ = nullptr;
    TCustomAdvToolBarStyler* toolBarStyler_ = nullptr;
    TCustomAdvToolBarStyler* currentToolBarStyler_ = nullptr;
    bool itones_ = false;
    bool metro_ = false;
    bool office2013_ = false;
    TColor toolBarCaptionTextColor_ = clBlack;
    bool itonesBeingSet_ = false;
    TGroupStyle groupStyle_ = gsClassic;
    bool tabRoundEdges_ = true;
    bool show3D_ = true;
    bool shadow_ = true;
    TAntiAlias antiAlias_ = aaClearType;

    // Look of the system.
    bool isAeroVista_ = false;
    bool oldAeroVista_ = false;
    bool isWin7_ = false;
    bool isWin8_ = false;
    bool useCaptionLayer_ = true;
    bool tabBackGroundShaded_ = false;
    bool updateHelpButtonRes_ = false;
    TCaptionLayer* captionLayer_ = nullptr;
    bool regionSet_ = false;
    // WM_ERASEBKGND: glass is not erased; true when taken.
    bool EraseOnGlass(TMessage& Message) const;

    // Life cycle.
    bool firstRun_ = true;
    bool propertiesLoaded_ = false;
    int updateCount_ = 0;
    TDockAlign dockAlign_ = daTop;

    // Caption, collapse, clicks and key tips.
    TCaptionButtons captionButtons_ = kAllCaptionButtons;
    bool canMove_ = true;
    TPoint captionClickXY_{-1, -1};
    bool expanded_ = true;
    int expandedHeight_ = 0;
    int oldHeight_ = 0;
    bool hideState_ = false;
    TMinimizedRibbonWindow* minimizedRibbonWindow_ = nullptr;
    bool hidePagesOnDblClick_ = true;
    std::unique_ptr<TTimer> dblClickTimer_;
    int clickCount_ = 0;
    std::unique_ptr<TTimer> shortCutTimer_;
    int shortCutDelay_ = 0;
    std::unique_ptr<TDbgList> shortCutHintWinList_;
    bool ignoreALT_ = false;
    HWND focusCtrlH_ = nullptr;

    // MDI and help buttons.
    bool autoMDIButtons_ = false;
    bool mdiButtonsVisible_ = false;
    int mdiButtonsWidth_ = 16;
    int mdiButtonsSpace_ = 2;
    bool showHelpButton_ = true;
    bool showExpandCollapsButton_ = false;

    // Pictures, hints, persistence.
    std::unique_ptr<TGDIPPicture> optionPicture_;
    std::unique_ptr<TGDIPPicture> optionDisabledPicture_;
    std::unique_ptr<TGDIPPicture> helpButtonPicture_;
    std::unique_ptr<TGDIPPicture> brandingPicture_;
    std::unique_ptr<TPagerHints> hints_;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    std::unique_ptr<TPersistence> persistence_;

    // Quick access toolbar and other children.
    TAdvQuickAccessToolBar* quickAccessToolBar_ = nullptr;
    bool showQATBelow_ = false;
    int qatOldVisible_ = -1;
    int shapeBtnOldVisible_ = -1;
    TCustomImageList* images_ = nullptr;
    TCustomImageList* disabledImages_ = nullptr;
    int pageLeftMargin_ = 0;
    int pageRightMargin_ = 0;

    // Published switches.
    bool showNonSelectedTabs_ = false;
    bool showTabHint_ = false;
    bool enableWheel_ = true;
    bool nonActiveMouseWheelOnFocus_ = false;
    bool autoCompactToolBars_ = true;
    bool minimizeApp_ = true;
    bool showDisabledControlsHint_ = false;
    TWindowState formWindowState_ = wsNormal;
    bool changeActiveTab_ = false;
    bool menuFrameShown_ = false;

    // Popup menu.
    TPopupMenu* popupMenu_ = nullptr;

    // Keyboard, key tips and tab hints.
    bool HandleKeyMessage(TMessage& Message);
    void DialogKey(TMessage& Message);
    void DialogChar(TMessage& Message);
    void KeyDownMessage(TMessage& Message);
    void MatchTabShortCut(std::uint16_t Key);
    bool MatchPageShortCuts(const String& Typed, int& Shown);
    void OpenPageToolBarShortCuts(TAdvPage* Page);
    bool MatchAppButtonShortCut(const String& Typed);
    void ShortCutTimerTick();
    void ShowArmedShortCutHints();
    void FocusChanged(const TMessage& Message);
    void HintHelpF1();
    void TabHintShow(TMessage& Message);
    void NotifyParentFormChanged();
    // The quick access toolbar's key tips (PagerKeyTipsQATSeam.cpp until it has them).
    void ShowQATShortCutHints();
    void HideQATShortCutHints();
    // True when Typed pressed one of its buttons; Shown counts its buttons still matching.
    bool MatchQATShortCut(const String& Typed, int& Shown);
    void UnsubclassParentForm();
    bool tabShortCutHintShowing_ = false;
    String tabShortCutChars_;
    bool onlyALT_ = false;
    bool altDown_ = false;
    bool changeByKeyPress_ = false;
    TAdvCustomGlowButton* lastDroppedCompactBtn_ = nullptr;
    bool subclassed_ = false;

    // Caption, MDI, help and expand/collapse buttons.
    TAdvGlowButton* NewSystemButton(int Size);
    void SkinSystemButton(TAdvGlowButton* Button) const;
    void GiveCloseButtonRedLook(TAdvGlowButton* Button) const;
    bool StylerSkinsSystemButtons() const;
    void FreeCaptionButtons();
    void DrawCaptionGlyphs();
    void PlaceCaptionButtons();
    void ShowCaptionButtons();
    void CaptionCloseBtnClick();
    void CaptionMaxBtnClick();
    void CaptionMinBtnClick();
    bool MDIButtonsWanted() const;
    void CreateMDIButtons();
    void DrawMDIGlyphs();
    void EnableMDIButtons();
    // The active child a click acts on: none unless it is maximized and its buttons show.
    TCustomForm* MDIClickChild() const;
    void MDICloseBtnClick();
    void MDIMaxBtnClick();
    void MDIMinBtnClick();
    void InstallMDIHook();
    // Whether this pager's watch was on a form.
    bool RemoveMDIHook();
    void LoadHelpGlyph();
    void ExpCollapsBtnMouseUp();
    bool FloatingRibbonShowing() const;
    void SetHintOf(TAdvGlowButton* Button, const String& Hint);
    void HandleNonClientHitTest(TMessage& Message) const;
    // Tones.
    bool TonesGuarded() const;
    TPagerOwnLooks& OwnLooks();
    void RetoneToolBars();
    void RefreshSystemButtons();
    void NudgeWidth();
    void SendToAppButton(std::uint16_t Msg, WPARAM WParam);

    TAdvGlowButton* captionCloseBtn_ = nullptr;
    TAdvGlowButton* captionMinBtn_ = nullptr;
    TAdvGlowButton* captionMaxBtn_ = nullptr;
    int oldCapRightIndent_ = 0;
    TAdvGlowButton* mdiCloseBtn_ = nullptr;
    TAdvGlowButton* mdiMinBtn_ = nullptr;
    TAdvGlowButton* mdiMaxBtn_ = nullptr;
    TCustomImageList* mdiBtnImages_ = nullptr;
    TAdvGlowButton* helpBtn_ = nullptr;
    TAdvGlowButton* expCollapsBtn_ = nullptr;
    std::unique_ptr<TPagerOwnLooks, TPagerOwnLooksDeleter> ownLooks_;
    // The parent form's procedure link while this pager watches its MDI child; removed first
    // when the pager ends.
    struct TMDIHookLink {
        TAdvToolBarPager* pager = nullptr;
        ~TMDIHookLink();
    };
    TMDIHookLink mdiHookLink_{this};

    // Mouse.
    void HandleMouseMessages(TMessage& Message);
    void MouseLeft();
    // Over a tab OnTabDblClick; over the caption the form is maximized or restored.
    void TabDblClicked(int X, int Y, bool Layer);
    void DesignHitTest(TMessage& Message) const;
    void DblClickTimerTick();
    // Starts the glow of the page's tab (a timer made unless one runs) and sets its step.
    void StartTabGlow(int Index, int Inc);
    void ReleaseDownTab();
    // The hot tab fades out.
    void LeaveHotTab();
    // A press on a tab: OnTabClick, then the tab is activated or shown pressed.
    void ClickTab(int Index);
    // Activates the clicked tab (a veto leaves it), with a push glow if asked; OnTabChanged.
    void ActivateClickedTab(int Index, bool PushGlow);
    // A release on another tab of a collapsed ribbon activates it and opens the floating ribbon.
    void ClickCollapsedTab(int Index);
    // A release on the active tab that did not activate it counts towards a double click.
    void CountActiveTabClick(int Index);
    // The group's first usable page becomes active; then OnTabGroupClick.
    void SelectTabGroupPage(int Group);
    void NotifyRibbonActivated();
    // Whether the point counts for the system menu (then shown, its command sent to the parent).
    bool ShowCaptionSystemMenu(int X, int Y, bool GroupCancels, HWND Owner);
    // Whether the point lies in the band that drags the form (then the move is started).
    bool StartCaptionMove(int X, int Y, int Group, TCustomForm* Form, bool Layer);
    void RestoreByCaptionDrag(int X, int Y);
    void ToggleMaximizedByCaption(int X, int Y, bool Layer);

    // Painting.
    void PaintPageShadow(TCanvas& Canvas);
    void PaintFormCorners(TCanvas& Canvas);
    // The strip's background in Rect, as the current tab look gives it.
    void FillTabBackGround(TCanvas& Canvas, const TRect& Rect) const;
    void DrawTabSeparator(TCanvas& Canvas, int Index, const TRect& R);
    void DrawTabText(TCanvas& Target, int Index, const TRect& R, const TTabFace& Face);
    void DrawTabGroup(int Group);
    void DrawTwoColorTitle(TCanvas& Canvas, TRect R, const String& Title, bool GroupsVisible);
    // The caption's text rectangle before its alignment: after the indent or the quick
    // access toolbar and left of the right indent, right of the visible tab groups.
    TRect CaptionTextBounds(int QATGap) const;
    // The right edge of the union of the tab groups shown; -1 for none.
    int TabGroupsRight() const;
    bool IsFloatingRibbonShown() const;
    // The tab groups' frames and captions on the glass caption's memory context.
    void DrawGlassTabGroups(HDC DC, void* Theme, int Offset, const TRect& R);
};

}  // namespace AdvToolBar
