// The Office-style toolbar: a windowed control that holds items (toolbar buttons, separators,
// glow buttons, any other control) and lays them out in a line. Its parent decides its state:
// docked in a dock panel, floating in its floating window, or fixed anywhere else (a form, a
// ribbon page, the compact popup). Its colours come from a toolbar styler: its own, the one
// assigned to it, or the one of its dock panel or ribbon pager.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowTypes.h"
#include "office/stylers/StylerClients.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarTypes.h"
#include "platform/core/DbgList.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Edit.h"

#include <memory>
#include <vector>

class TAdvCustomGlowButton;
class TAdvGlowButton;
class TAdvHintInfo;
struct THintInfo;
class TCustomForm;
class TAdvPopupMenu;
class TCustomImageList;
class TFont;
class TGDIPPicture;
class TMainMenu;
class TMenuItem;
class TPopupMenu;
class TTimer;

namespace AdvToolBar {

class IRibbonPage;
class IRibbonPager;
class TAdvCustomToolBarButton;
class TAdvDockPanelBase;
class TFloatingWindow;
class TCompactWindow;
class TOptionSelectorWindow;
class TControlSelectorPanel;
class TPersistence;
struct TToolBarPaintColors;
class ROdeVavaZirUrezivedez;

enum TDockMode { dmAll, dmAllParentDockPanels, dmParentDockPanelOnly };
enum TCaptionPosition { cpTop, cpBottom };
using TDockableTo = unsigned;  // bits 1 << TDockAlign
inline constexpr TDockableTo kDockableToAll =
    (1u << daLeft) | (1u << daTop) | (1u << daRight) | (1u << daBottom);

using TDockedEvent = std::function<void(TObject* Sender, TAdvDockPanelBase* AdvDockPanel)>;
using TOptionEvent = std::function<void(TObject* Sender, TPoint ClientPoint, TPoint ScreenPoint)>;
using TCanFloatEvent = std::function<void(TObject* Sender, bool& Allow)>;
using TCompactCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TAdvCustomToolBar : public TCustomControl, public IToolBarStylerClient {
public:
    explicit TAdvCustomToolBar(TComponent* AOwner);
    ~TAdvCustomToolBar() override;

    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void WndProc(TMessage& Message) override;

    // ---- styler link ----
    void StylerChanged(int Setting) override;
    // While compact, the clone in the popup gets the styler's broadcast first.
    IToolBarStylerClient* CompactClone() const override { return compact_ ? selfClone_ : nullptr; }
    TCustomAdvToolBarStyler* ToolBarStyler() const { return toolBarStyler_; }
    void SetToolBarStyler(TCustomAdvToolBarStyler* Value);
    TCustomAdvToolBarStyler* CurrentToolBarStyler() const { return currentToolBarStyler_; }
    TCustomAdvToolBarStyler* InternalToolBarStyler() const { return internalToolBarStyler_; }
    bool ParentStyler() const { return parentStyler_; }
    void SetParentStyler(bool Value);
    TDragGripStyle DragGripStyle() const;
    void SetDragGripStyle(TDragGripStyle Value);
    // Gives the items the styler's look.
    void ApplyStylerToControls();
    // The ribbon pager behind the toolbar, or none, and whether it paints with colour tones.
    IRibbonPager* GetToolBarPager() const;
    bool UsesPagerTones() const;
    // Gives the glow-button items the unit's colour tones while the pager applies them.
    void UpdateGlowButtonTones();
    // Connects the ribbon handlers to the glow-button items of a toolbar on a ribbon page.
    void HookGlowButtonEvents();
    void InvalidateContainers();

    // ---- state and docking ----
    TToolBarState GetToolBarState() const { return toolBarState_; }
    TDockAlign Position() const { return position_; }
    void SetPosition(TDockAlign Value);
    bool IsHorizontal() const { return position_ == daTop || position_ == daBottom; }
    TAdvDockPanelBase* AdvDockPanel() const { return currentDock_; }
    void SetAdvDockPanel(TAdvDockPanelBase* Value);
    // The dock panel records itself here when it takes the toolbar.
    void SetCurrentDock(TAdvDockPanelBase* Value);
    TAdvDockPanelBase* LastDockPanel() const { return lastDock_; }
    TFloatingWindow* FloatingWindow() const { return floatingWindow_; }
    void SetFloatingWindow(TFloatingWindow* Value);
    int ToolBarIndex() const;
    void SetToolBarIndex(int Value);
    int Row() const { return row_; }
    void SetRow(int Value) { row_ = Value; }
    bool AllowBoundChange() const { return allowBoundChange_; }
    void SetAllowBoundChange(bool Value) { allowBoundChange_ = Value; }
    int SizeAtDock() const { return sizeAtDock_; }
    int MinLength() const { return minLength_; }
    int MaxLength() const { return maxLength_; }
    bool FullSize() const { return fullSize_; }
    void SetFullSize(bool Value);
    TDockableTo DockableTo() const { return dockableTo_; }
    void SetDockableTo(TDockableTo Value) { dockableTo_ = Value; }
    TDockMode DockMode() const { return dockMode_; }
    void SetDockMode(TDockMode Value) { dockMode_ = Value; }
    bool AllowFloating() const { return allowFloating_; }
    void SetAllowFloating(bool Value);
    bool Locked() const { return locked_; }
    void SetLocked(bool Value);
    bool AutoDockOnClose() const { return autoDockOnClose_; }
    void SetAutoDockOnClose(bool Value) { autoDockOnClose_ = Value; }
    bool HideOnEmpty() const { return hideOnEmpty_; }
    void SetHideOnEmpty(bool Value) { hideOnEmpty_ = Value; }
    TPersistence* Persistence() const { return persistence_.get(); }
    // The position store: the floating state and place and the items' visibility, in the
    // toolbar's own section. A toolbar without a Name keeps nothing there.
    void SavePosition();
    void LoadPosition();
    // Where the toolbar is: its floating window's place while floating, else its own.
    TPoint GetPosition() const;
    bool PersistSettingLoaded() const { return persistSettingLoaded_; }

    // ---- layout and sizing ----
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    bool AutoPositionControls() const { return autoPositionControls_; }
    void SetAutoPositionControls(bool Value);
    void SortToolBarControls();
    void BuildSequenceList(TDbgList* List, bool VisibleOnly) const;
    void PositionControls(bool Resize);
    void UpdateSize();
    int GetDockedSize(bool ForFloating) const;
    int GetShrinkableLength();
    int GetMissingLength();
    int GetItemsLength() const;
    // Floating rows: the most rows the items can wrap into, and the size for a row count.
    int FloatingRows() const { return floatingRows_; }
    void SetFloatingRows(int Rows);
    int GetMaxFloatingRows() const;
    void CalcFloatingLayout(int& Height, int& Width) const;
    bool CalcFloatingSizeForRows(int Rows, int& Height, int& Width) const;
    TRect GetCaptionRect() const;
    TRect GetControlsRect() const;
    TRect GetCloseButtonRect() const;
    TRect GetOptionButtonRect() const;
    TRect GetOptionIndicatorRect() const;
    // The far end of the items' band that the right handle takes; a caption bar stays whole.
    TRect GetRightHandleZone() const;
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TCustomImageList* Value);
    int DragGripWidth() const { return dragGripWidth_; }
    int PopupIndicatorWidth() const { return popupIndicatorWidth_; }
    bool ShowPopupIndicator() const { return showPopupIndicator_; }
    void SetShowPopupIndicator(bool Value);

    // ---- items ----
    int ToolBarControlCount() const { return atbControls_->Count(); }
    TControl* ToolBarControls(int Index) const;
    int IndexOfToolBarControl(TControl* AControl) const;
    int AddToolBarControl(TControl* AControl);
    void InsertToolBarControl(int Index, TControl* AControl);
    void ControlInserted(TControl* Control);
    void ControlRemoved(TControl* Control);
    void ControlRealigned(TControl* Control);
    // After its items were added, changed and reordered all at once (a customized layout
    // applied, the designed one brought back): measures them again and lays itself out as a
    // toolbar built with them.
    void ItemsRearranged();
    // An item moved or resized itself: as AlignControls for that item.
    void ItemRealigned(TControl* Control);
    int GetInsertIndex(int SkipIndex, int X, int Y) const;
    int RepositionControl(int Index, int X, int Y);
    bool IsHidden(TControl* Control) const { return luHidedControls_->IndexOf(Control) >= 0; }
    const TDbgList& RUControls() const { return *ruControls_; }
    const TDbgList& SeqControlList() const { return *seqControlList_; }
    void MoveToolBarControl(int FromIndex, int ToIndex);
    void MoveUpInRUList(TControl* aControl);
    void EnableAllControls(bool Value);
    const TDbgList& HiddenControls() const { return *luHidedControls_; }

    // ---- recently-used arrangement ----
    // Hides the least recently used items that do not fit and brings hidden ones back when
    // room returns; separators follow their group.
    void ArrangeRecentlyUsed();
    // Moves an item to the front of the recently-used list, bringing it back when hidden.
    void PromoteControl(TControl* Control);
    void RestoreAllHiddenControls();
    void RestoreHiddenOnFirstPaint();
    void SetAutoArrangeButtons(bool Value);
    void SetAutoOptionMenu(bool Value) { autoOptionMenu_ = Value; }

    // ---- update bracket ----
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }
    void Update() override;

    // ---- option drop-down ----
    // Fills the drop-down with the hidden items and the option entries (made on first use).
    void PrepareOptionDropDown();
    // Opens it below the right handle (or at the floating anchor), or at X, Y with UsePoint;
    // not when it would be empty.
    void ShowOptionDropDown(int X, int Y, bool UsePoint);
    void HideOptionDropDown();
    TOptionSelectorWindow* OptionWindow() const { return optionWindow_; }
    TControlSelectorPanel* OptionWindowPanel() const { return optionWindowPanel_; }

    // A large glow button on a ribbon toolbar takes the height below the caption.
    void GlowButtonSetSize(TObject* Sender, int& Width, int& Height);
    // Glow buttons on a dock panel close the option drop-down when clicked.
    void DockGlowButtonClick() { HideOptionDropDown(); }
    // Every toolbar button (MenuButtonsOnly: every menu-bar button) re-measures itself.
    void AdjustItemSizes(bool MenuButtonsOnly);

    // ---- caption, grip, handles ----
    String Caption() const { return caption_; }
    void SetCaption(const String& Value);
    String WideCaption() const { return wideCaption_; }
    void SetWideCaption(const String& Value);
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool Value);
    int CaptionHeight() const { return captionHeight_; }
    void SetCaptionHeight(int Value);
    TCaptionPosition CaptionPosition() const { return captionPosition_; }
    void SetCaptionPosition(TCaptionPosition Value);
    TAlignment CaptionAlignment() const { return captionAlignment_; }
    void SetCaptionAlignment(TAlignment Value);
    TFont* CaptionFont() const { return captionFont_.get(); }
    void SetCaptionFont(TFont* Value);
    bool ShowRightHandle() const { return showRightHandle_; }
    void SetShowRightHandle(bool Value);
    bool ShowOptionIndicator() const { return showOptionIndicator_; }
    void SetShowOptionIndicator(bool Value);
    bool ShowClose() const { return showClose_; }
    void SetShowClose(bool Value) { showClose_ = Value; }
    TAntiAlias AntiAlias() const { return antiAlias_; }
    void SetAntiAlias(TAntiAlias Value);
    TGDIPPicture* OptionPicture() const { return optionPicture_.get(); }
    void SetOptionPicture(TGDIPPicture* Value);
    TGDIPPicture* OptionDisabledPicture() const { return optionDisabledPicture_.get(); }
    void SetOptionDisabledPicture(TGDIPPicture* Value);
    bool ParentOptionPicture() const { return parentOptionPicture_; }
    void SetParentOptionPicture(bool Value);
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }

    // ---- option drop-down texts and menu ----
    bool AutoArrangeButtons() const { return autoArrangeButtons_; }
    bool AutoOptionMenu() const { return autoOptionMenu_; }
    TPopupMenu* OptionMenu() const { return optionMenu_; }
    void SetOptionMenu(TPopupMenu* Value);
    String TextAutoOptionMenu;
    String TextOptionMenu;
    String HintOptionButton;
    String HintCloseButton;

    // ---- version ----
    static constexpr int GetVersionNr() { return 0x06010300; }
    String Version() const;
    void SetVersion(const String&) {}

    bool PropertiesLoaded() const { return propertiesLoaded_; }

    // ---- painted elements and the mouse on them ----
    // Each repaints its element (the hot and pressed looks change through these).
    void DrawDragGrip();
    void DrawRightHandle();
    void DrawCloseButton();
    void DrawOptionButton();
    void InvalidateCaptionOptionIndicator();
    void InvalidateCaption();
    // One step of the caption option indicator's hover or push animation.
    void OptionTimerTick();
    bool PtInDragGrip(int X, int Y) const;
    bool PtInRightHandle(int X, int Y) const;
    bool PtInFloatingCaption(int X, int Y) const;
    bool PtInCloseButton(int X, int Y) const;
    bool PtInOptionButton(int X, int Y) const;
    // OnOptionClick at the handle's anchor, then the option drop-down.
    void RightHandleClick();
    // OnOptionClick, else OptionMenu, at the caption option indicator's anchor.
    void CaptionOptionClick();
    // Docks a floating toolbar back (AutoDockOnClose) or hides it and fires OnClose.
    void CloseFloating();
    // ---- dragging, docking and floating ----
    // Runs a whole drag from a press at (X, Y): moves the toolbar within and between dock
    // panels, tears it off into a floating window and docks it again, until the release.
    void DragToolBar(TShiftState Shift, int X, int Y);
    // One step of the drag to the pointer at (X, Y).
    void DragMove(TShiftState Shift, int X, int Y);
    // Ends a drag; harmless when none runs.
    void StopDragging();
    bool Dragging() const { return draging_; }
    bool CanDockTo(TAdvDockPanelBase* Panel);
    // Puts the toolbar into a new floating window at (X, Y), or at the cursor.
    void MakeFloating(int X, int Y, bool UsePoint);
    // Moves the floating window to P, or makes the toolbar float there.
    void SetToolBarFloating(TPoint P);
    // Docks the toolbar into the panel (nothing for none) and frees its floating window.
    void Dock(TAdvDockPanelBase* NewDockSite);
    // The form whose visibility the floating window follows, and whether the window is hidden
    // only because that form is.
    TCustomForm* ParentForm() const { return parentForm_; }
    bool AutoHiding() const { return autoHiding_; }
    // The identifier of the running visibility poll, 0 when none runs.
    int FloatingPollTimer() const { return timerID_; }
    // Whether hints of disabled items show (answered by the ribbon key and hint code).
    bool ShowsDisabledControlHints() const;
    bool OptionTimerRunning() const { return optionTimer_ != nullptr; }
    TGlowState OptionGlowState() const { return optionGlowState_; }
    int OptionStepHover() const { return optionStepHover_; }
    int OptionStepPush() const { return optionStepPush_; }

    // ---- toolbar buttons ----
    // The largest length a turning button has once the toolbar is horizontal.
    int GetMaxButtonExtent() const;
    // With images, every item re-measures and every button rebuilds its shade.
    void UpdateImagesShade();
    // The image list is being freed: no button keeps an index into it.
    void ImagesFreed();
    // A button's Hot changed: one hot button at a time.
    void MenuButtonHotChanged(TAdvCustomToolBarButton* Button);
    // Makes Button hot, or none; false when there was nothing to change.
    bool SetHotMenuButton(TAdvCustomToolBarButton* Button);
    TAdvCustomToolBarButton* HotButton() const;
    bool InMenuLoop() const { return inMenuLoop_; }
    bool MenuFocused() const { return menuFocused_; }
    // ---- ribbon page ----
    // A ribbon page marks a toolbar it adds at run time as loaded.
    void MarkPropertiesLoaded() { propertiesLoaded_ = true; }
    // Set while SetParent runs.
    bool ChangingParent() const { return changingParent_; }
    // Ribbon compaction: closes the compact popup; gives the compact button the styler's
    // look; the compact button while the toolbar is compact, else none.
    void HideCompactWindow();
    void UpdateCompactButtonStyle();
    TAdvCustomGlowButton* CompactButton() const;
    // Ribbon compaction's measures and steps: compact (FCompact); not made compact through
    // the Compact property; the clone is in its smallest layout; the width it takes expanded.
    bool Compact() const { return compact_; }
    bool IsAutoCompact() const;
    void MarkCompactSmallest();
    int GetExpandedWidth() const;
    // ---- ribbon compaction (ToolBarCompact*.cpp) ----
    // Forces compact mode on a ribbon page (the page's fitting then leaves it alone), or
    // gives the toolbar back to the fitting; the page re-fits its toolbars either way.
    void SetCompact(bool Value);
    bool IsCompact() const { return compact_; }
    bool CompactMode() const { return compactMode_; }
    TCompactWindow* CompactWindow() const { return compactWindow_; }
    // On a compact toolbar the clone in its popup; on the clone the compact toolbar.
    TAdvCustomToolBar* SelfClone() const { return selfClone_; }
    bool CompactSmallest() const { return compactSmallest_; }
    String CompactCaption() const { return compactCaption_; }
    void SetCompactCaption(const String& Value);
    String WideCompactCaption() const { return wideCompactCaption_; }
    void SetWideCompactCaption(const String& Value) { wideCompactCaption_ = Value; }
    // Made on first use.
    TGDIPPicture* CompactPicture() const;
    void SetCompactPicture(TGDIPPicture* Value);
    int CompactImageIndex() const { return compactImageIndex_; }
    void SetCompactImageIndex(int Value);
    String CompactShortCutHint() const { return compactShortCutHint_; }
    void SetCompactShortCutHint(const String& Value) { compactShortCutHint_ = Value; }
    TCompactCloseQueryEvent OnCompactCloseQuery() const { return onCompactCloseQuery_; }
    void SetOnCompactCloseQuery(TCompactCloseQueryEvent Value);
    // The compact button's click: opens the popup with the toolbar's controls below it.
    void ShowCompactWindow(TObject* Sender);
    // A compact toolbar's page re-measures after controls in the popup were shown or hidden.
    void UpdateControlsVisibility();
    void PostCompactWinHide();
    // Tells the ribbon pager which compact button closed last, so a press on another compact
    // button both closes this popup and opens that one.
    void CompactWindowClosed();
    // A glow button among the items, at any depth, has its drop-down menu open.
    bool HasDroppedDownButton() const;
    // The item list in this order, when it holds as many items.
    void TakeItemOrder(const std::vector<TControl*>& Order);

    // ---- keys, focus, key tips and hover on a ribbon page (ToolBarRibbonKeys*.cpp,
    // ToolBarKeyTips.cpp, ToolBarButtonRows.cpp, ToolBarHover.cpp) ----
    // The glow buttons' key handler on a page: key-tip typing, the way back to the tabs and
    // the arrow keys across the page's toolbars.
    void GlowButtonKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    // Where a small glow button's key tip goes: by the row it sits in.
    void GlowButtonShortCutHintPos(TObject* Sender, TButtonSizeState State, TShortCutHintPos& Pos);
    // The Tops of up to three rows of items, ascending; -100 for a row not there.
    void UpdateButtonRows();
    int ButtonRow(int Index) const { return buttonRows_[Index]; }
    // The first (last) windowed item in tab order, or the compact button of a compact
    // toolbar; with OnlyFocusable only one that can take the focus. None when there is none.
    TWinControl* GetFirstFocusControl(bool OnlyFocusable) const;
    TWinControl* GetLastFocusControl(bool OnlyFocusable) const;
    // The ribbon pager gives the focus back to where it was before key-tip navigation.
    void RestorePagerFocus();
    // Fires one of its glow buttons by the button's key tip; true (the key tip was used).
    bool ActivateByKeyTip(TAdvCustomGlowButton* Button);
    // Expires when the toolbar is freed: code that runs a button's click checks it after.
    std::weak_ptr<int> LifeToken() const { return lifeToken_; }
    // The clone in a compact popup shows its buttons' key tips.
    bool CompactShortCutHintShowing() const { return compactShortCutHintShowing_; }
    void SetCompactShortCutHintShowing(bool Value) { compactShortCutHintShowing_ = Value; }
    // The hover glow of a toolbar on a page: one step per tick of the glow interval.
    void HoverTimerTick();
    bool HoverTimerRunning() const { return timer_ != nullptr; }
    int StepHover() const { return stepHover_; }
    TGlowState GlowState() const { return glowState_; }
    bool Hot() const { return hot_; }

    // ---- menu bar (ToolBarMenuBar.cpp) ----
    // Every top-level item of the menu becomes a menu-bar button, in menu order.
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* Value);
    // Copies the items into their buttons again; rebuilds when an item has no button.
    void UpdateMenu();
    // The items of AMenu take the places of the bar's items of the same GroupIndex.
    void MergeMenu(TMainMenu* AMenu);
    void UnmergeMenu(TMainMenu* AMenu);
    TMainMenu* MergedMenu() const { return mergedMenu_; }
    // Every item of the menu at every depth.
    int CountMenuItems() const;
    TCustomForm* GetOwnerForm() const;
    // The menu's shortcuts; with ConsiderButtons also the actions of the buttons inside.
    bool IsShortCut(std::uint16_t Key, TShiftState Shift, bool ConsiderButtons);
    // Shows the popup of a menu-bar button below it (beside it on a vertical toolbar) and
    // returns once it has closed; false when there was nothing to show or the toolbar was
    // freed meanwhile (ToolBarMenuLoop.cpp).
    virtual bool DropDownButtonMenu(TAdvCustomToolBarButton* Button);
    // Gives the sub-items lent to the popup back to their menu item.
    void RestoreButtonMenu();
    TAdvPopupMenu* ActiveMenu() const { return tempMenu_; }
    bool MenuDropped() const { return menuDropped_; }

    // ---- keyboard menu mode (ToolBarMenuKeys.cpp, ToolBarMenuHooks.cpp) ----
    // Alt or F10 (or Alt with an item's letter) walks the menu-bar buttons from the keyboard:
    // RunMenuLoop holds the keyboard and runs the messages until the mode ends.
    virtual void EndMenuMode();
    // Switches the open popup to Button's, as a click on it (FromMouse: a real one).
    virtual void MoveToMenuButton(TAdvCustomToolBarButton* Button, bool FromMouse);
    // True when Return chose an entry of a popup meanwhile.
    virtual bool RunMenuLoop(TAdvCustomToolBarButton* Button);
    virtual void StartMenuMode(TAdvCustomToolBarButton* Button);
    // The first visible, enabled button whose caption has Key as its accelerator.
    TAdvCustomToolBarButton* FindAccelButton(Char Key) const;
    // The Index-th menu-bar button that can be highlighted becomes hot; -1: none.
    bool SetHotMenuIndex(int Index);
    // The deferred highlight after a switch to an item without sub-items.
    void MenuItemTimerTick();
    // The visible, enabled button at the point (edges inclusive), or none.
    TAdvCustomToolBarButton* MenuButtonAtPos(int X, int Y) const;
    // ---- customizer (CustomizerLink.cpp) ----
    ROdeVavaZirUrezivedez* Customizer() const { return customizer_; }
    // Stores the link; the customizer sets it.
    void SetCustomizer(ROdeVavaZirUrezivedez* Value);
    // The linked customizer shows its dialog.
    void ShowCustomizer();

    TNotifyEvent OnClose;
    TOptionEvent OnOptionClick;
    TCanFloatEvent OnCanFloat;
    TDockedEvent OnDocked;
    TNotifyEvent OnUnDocked;

    // ---- MDI support of a menu bar (ToolBarMDI*.cpp) ----
    // The MDI children listed at the end of the owner form's window menu while it drops down
    // from this toolbar: one radio entry each (its caption, or the child's), the active one
    // checked. Ignored without an owner form, window menu, Menu or child.
    void AddMDIChildMenu(TCustomForm* ChildForm, const String& Caption);
    // Drops the first registration of the child whose caption (or, for an empty Caption, the
    // child's caption) matches without regard to case.
    void RemoveMDIChildMenu(TCustomForm* ChildForm, const String& Caption);
    void RemoveAllMDIChildMenu();
    int MDIChildMenuCount() const { return int(mdiChildMenus_.size()); }
    // An entry was chosen: its child is focused, which activates it.
    void MDIChildMenuClick(TObject* Sender);
    // The minimize, restore and close buttons of a maximized active MDI child at the far end
    // of a full-size menu-bar toolbar. Switching on hooks the owner form's window procedure so
    // that the buttons follow the form; it stays off without FullSize, Menu or owner form.
    bool AutoMDIButtons() const { return autoMDIButtons_; }
    void SetAutoMDIButtons(bool Value);
    // The buttons' rectangles, empty without an active child or without its system menu (the
    // restore and minimize buttons also while floating), and whether P hits a button that acts.
    TRect GetMDICloseRect() const;
    TRect GetMDIMaxRect() const;
    TRect GetMDIMinRect() const;
    bool PtInMDIClose(TPoint P) const;
    bool PtInMDIMax(TPoint P) const;
    bool PtInMDIMin(TPoint P) const;
    // Close, restore or minimize the active child while its buttons show.
    void MDICloseClick();
    void MDIRestoreClick();
    void MDIMinimizeClick();
    // Repaints the three buttons.
    void DrawMDIButtons();
    enum TMDIButtonKind { mdiClose, mdiMax, mdiMin };

private:
    void KeepFloatingWindowReachable();
    // Places the items, sizes the toolbar and its row, and refills a shown drop-down.
    void LayOutItems();
    struct TMDIButtonState {
        bool hot = false;
        bool down = false;
    };
    struct TMDIChildMenu {
        String caption;
        TCustomForm* form;
    };
    TCustomForm* MDIChildForm() const;
    bool ShowsMDIButtons() const;
    TRect GetMDIButtonRect(TMDIButtonKind Kind) const;
    bool PtInMDIButton(TMDIButtonKind Kind, TPoint P) const;
    void AddMDIChildItems();
    void RemoveMDIChildItems();
    void PaintMDIButtons(TCanvas& Canvas);
    void MDIMouseDown(TMouseButton Button, int X, int Y);
    void MDIMouseMove(int X, int Y);
    void MDIMouseUp(TMouseButton Button, int X, int Y);
    void MDIMouseLeave();
    bool SuppressesMDIClick(int X, int Y) const;
    void LoadedAutoMDIButtons();
    void UnhookMDIForm();
    // Ends the MDI support of a toolbar being freed: the form gets its procedure back.
    void ReleaseMDISupport();
    // A registered child or a window-menu entry was freed.
    void MDILinkFreed(TComponent* AComponent);
    TComponent& MDILinkWatch();
    std::vector<TMDIChildMenu> mdiChildMenus_;
    std::vector<TMenuItem*> mdiChildMenuItems_;  // owned by the toolbar while they are shown
    std::unique_ptr<TComponent> mdiLinkWatch_;
    HWND mdiHookedWindow_ = nullptr;  // the owner form's window this toolbar hooked
    TMDIButtonState mdiButtons_[3];

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AdjustClientRect(TRect& Rect) override;
    // An item that moved or resized itself (a glow button sizing itself to its caption) makes
    // the toolbar lay its items out again.
    void AlignControls(TControl* AControl, TRect& Rect) override;
    // Nothing inside an update bracket; the first paint brings back hidden items there is room
    // for; then the caption bar, background, bevel, grip, right handle or caption option
    // indicator, cut corners and border.
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Click() override;

private:
    // The distance of the first item from the start edge: after the grip when there is one.
    int Lead() const;
    bool ShowsGrip() const;
    bool OnRibbonLayout() const;
    int ItemExtent(const TControl* Control) const;
    void SelectStyler(TCustomAdvToolBarStyler* Value);
    void SetDockLink(TAdvDockPanelBase*& Link, TAdvDockPanelBase* Value);
    void LeaveCurrentDock();
    void PositionRibbonRow(int X, int Y0);
    void PositionRow(int X, int Y0);
    void PositionColumn(int Y, int X0);
    void PositionFloatingRows();
    struct TItemGroup;
    TItemGroup GroupAround(int Index, bool HiddenSeparatorsBound) const;
    TControl* LastShownItem(bool SeparatorsCount) const;
    int FreeEnd() const;
    int FarEdge(const TControl* Control) const;
    void ReparentHiddenItem(TControl* Control);
    void BringBack(TControl* Control);
    void HideForRoom(int Over);
    void ShowForRoom(int Free);
    void RestoreIntoEmptyToolBar();
    void HookRibbonHandlers(TAdvCustomGlowButton* Button);
    void TakeStylerLook(TAdvCustomGlowButton* Button) const;
    void CalcRowsLayout(int Rows, bool VisibleOnly, int& Height, int& Width) const;
    void UpdateHorizontalSize(int Lead);
    // The height a host gives the toolbar whatever its items are; 0 for none.
    int GivenThickness() const;
    void UpdateVerticalSize(int Lead);
    int LeastLength() const;
    void SetConstraintsForLength();
    void RelayoutOnShow();
    bool TellDockOfVisibility();
    bool ItemsReady() const;
    void ReMeasureToolBarControls();
    void CreateOptionDropDown();
    void FillOptionDropDown();
    TPoint OptionDropDownPoint() const;
    void OptionDropDownHide();
    bool Loading() const { return HasState(csLoading); }

    // Painting (ToolBarPaint*.cpp).
    TWinControl* ReferenceParent() const;
    IRibbonPager* RibbonPagerOfPage() const;
    bool InTabGroup() const;
    bool Toned() const;
    bool Animating() const;
    bool ShowingHotLook() const;
    bool ShowsCaptionOptionIndicator() const;
    bool ShowsRightHandle() const;
    TRect CornerRect() const;
    TRect RightHandleRect() const;
    void PaintFloatingCaption(TCanvas& Canvas);
    TFont* FloatingCaptionFont() const;
    // The parts of a floating caption bar Bar: its buttons, and the part left of them where the
    // caption is written.
    TRect CloseButtonRectIn(const TRect& Bar) const;
    TRect OptionButtonRectIn(const TRect& Bar) const;
    TRect FloatingCaptionTextRect(const TRect& Bar) const;
    // The least width that shows the whole caption of the floating window beside its buttons.
    int FloatingCaptionWidth() const;
    void PaintDockedCaption(TCanvas& Canvas, TToolBarPaintColors& Colors);
    void PaintBackground(TCanvas& Canvas, TToolBarPaintColors& Colors);
    void PaintBackgroundPicture(TCanvas& Canvas, const TRect& R2);
    void PaintBevel(TCanvas& Canvas);
    void PaintDragGrip(TCanvas& Canvas);
    void PaintRightHandle(TCanvas& Canvas);
    void PaintHandleCorners(TCanvas& Canvas, const TRect& H, TColor Start, TColor End);
    void PaintCaptionOptionIndicator(TCanvas& Canvas);
    void PaintCloseButton(TCanvas& Canvas);
    void PaintOptionButton(TCanvas& Canvas);
    void PaintRoundedCorners(TCanvas& Canvas, const TToolBarPaintColors& Colors);
    void PaintBorder(TCanvas& Canvas, const TToolBarPaintColors& Colors);
    TColor OutsideColor(TPoint Pixel, TPoint Outside);
    void InvalidatePart(const TRect& R, bool Erase);
    // Mouse (ToolBarMouse.cpp, ToolBarOptionIndicator.cpp).
    bool HandleMouseMessage(TMessage& Message);
    // The messages of a toolbar on a ribbon page (ToolBarRibbonKeys.cpp, ToolBarHover.cpp).
    bool HandleRibbonMessage(TMessage& Message);
    IRibbonPager* KeyPager() const;
    TWinControl* FocusControlAt(bool First, bool OnlyFocusable) const;
    void TypeKeyTipKey(IRibbonPage* Page, std::uint16_t Key);
    void MoveFocusAcross(TWinControl* Sender, bool Forward);
    bool RibbonKeyDown(TMessage& Message);
    static void FocusWhenPossible(TWinControl* Control);
    // Adds the key-tip character of Key to the page's typed text; false for a key that types
    // none.
    static bool AppendKeyTipChar(IRibbonPage* Page, std::uint16_t Key);
    // Keys in a compact popup (ToolBarRibbonKeysPopup.cpp), on the clone or its buttons. The
    // page of the toolbar a clone in a compact popup stands for; none for other toolbars.
    IRibbonPage* CompactPage() const;
    bool PopupKeyDown(std::uint16_t Key);
    void PopupButtonKeyDown(TWinControl* Sender, std::uint16_t Key);
    bool PopupSharedKey(IRibbonPage* Page, std::uint16_t Key);
    bool TypePopupKeyTipKey(IRibbonPage* Page, std::uint16_t Key);
    void RibbonFocusChanged(const TMessage& Message);
    bool RibbonVisibilityChanged(TMessage& Message);
    void ShowDisabledControlHint(THintInfo& Info) const;
    bool OnPageOrCompactWindow() const;
    void StartHover(bool Entering);
    void RepaintHoveredItems();
    void RepaintContainerControls();
    bool compactShortCutHintShowing_ = false;
    void ShowHints(THintInfo& Info) const;
    void StartOptionAnimation(int Increment, TGlowState State);
    void EndOptionPhase();
    TPoint OptionAnchor(bool Floating) const;
    // Dragging and floating (ToolBarDrag.cpp, ToolBarFloating.cpp).
    struct TDockCandidate {
        TAdvDockPanelBase* Panel;
        TRect Rect;  // in screen coordinates, reaching 15 px further into the form
    };
    void CollectDockCandidates(TControl* Control);
    void ExtendCandidateRects();
    TWinControl* DragSearchStart() const;
    bool DragHorizontal(int X, int Y);
    bool DragVertical(int X, int Y);
    bool DockUnderPointer(TPoint Pointer);
    void TearOff();
    void BeforeFloatingMessage(TMessage& Message);
    void AfterFloatingMessage(const TMessage& Message);
    void PollParentForm();
    void FreeFloatingWindow();
    // Ribbon compaction (ToolBarCompact*.cpp).
    friend struct TButtonSizeStep;
    friend class TAdvToolBar;
    void HandleCompactMessage(const TMessage& Message);
    bool OnRibbonPage() const;
    void RebuildCtrlVisList();
    bool CtrlVisListCurrent() const;
    void CompactPictureChanged();
    void TakeCompactImage(TAdvGlowButton& Button) const;
    void TakeCompactButtonTones();
    mutable std::unique_ptr<TGDIPPicture> compactPicture_;
    // Per item of the clone: visible at its last layout.
    std::vector<bool> ctrlVisList_;
    TCompactCloseQueryEvent onCompactCloseQuery_;
    bool compactChanging_ = false;
    bool compactSmallest_ = false;
    bool oldAutoPosition_ = false;
    bool oldAutoSize_ = false;
    bool oldAutoArrangeButtons_ = false;
    std::vector<TDockCandidate> dockList_;
    // Expires when the toolbar is freed, so a drag loop notices it.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

    // Styler link.
    TCustomAdvToolBarStyler* internalToolBarStyler_ = nullptr;  // owned as a component
    TCustomAdvToolBarStyler* toolBarStyler_ = nullptr;
    TCustomAdvToolBarStyler* currentToolBarStyler_ = nullptr;
    bool parentStyler_ = true;

    // Items.
    std::unique_ptr<TDbgList> atbControls_;
    std::unique_ptr<TDbgList> seqControlList_;
    std::unique_ptr<TDbgList> ruControls_;
    std::unique_ptr<TDbgList> luHidedControls_;
    bool autoRUL_ = true;
    bool internalControlPositioning_ = false;
    bool internalControlUpdation_ = false;
    bool updatingControls_ = false;
    int updateCount_ = 0;
    bool autoPositionControls_ = true;
    bool autoSize_ = true;
    bool autoArrangeButtons_ = true;
    bool hideOnEmpty_ = false;

    // Docking and floating.
    TToolBarState toolBarState_ = tsDocked;
    TToolBarState oldState_ = tsDocked;
    TDockAlign position_ = daTop;
    TAdvDockPanelBase* currentDock_ = nullptr;
    TAdvDockPanelBase* lastDock_ = nullptr;
    int row_ = -1;
    int sizeAtDock_ = 26;
    int minLength_ = 60;
    int maxLength_ = 60;
    bool allowBoundChange_ = false;
    bool doCheckBoundChange_ = false;
    bool fullSize_ = false;
    TDockableTo dockableTo_ = kDockableToAll;
    TDockMode dockMode_ = dmAll;
    bool allowFloating_ = true;
    bool locked_ = false;
    bool autoDockOnClose_ = false;
    bool draging_ = false;
    bool changingParent_ = false;
    TFloatingWindow* floatingWindow_ = nullptr;
    int floatingRows_ = 1;
    int timerID_ = 0;
    TComponent* owner_ = nullptr;

    // Caption, grip and buttons.
    String caption_;
    String wideCaption_;
    std::unique_ptr<TFont> captionFont_;
    int captionHeight_ = 16;
    bool showCaption_ = false;
    TCaptionPosition captionPosition_ = cpTop;
    TAlignment captionAlignment_ = taLeftJustify;
    int dragGripWidth_ = 7;
    int popupIndicatorWidth_ = 14;
    bool showPopupIndicator_ = true;
    bool showRightHandle_ = true;
    bool showOptionIndicator_ = true;
    bool showClose_ = true;
    TAntiAlias antiAlias_ = aaClearType;

    // Option drop-down.
    TPopupMenu* optionMenu_ = nullptr;
    bool autoOptionMenu_ = false;
    std::unique_ptr<TGDIPPicture> optionPicture_;
    std::unique_ptr<TGDIPPicture> optionDisabledPicture_;
    bool parentOptionPicture_ = true;

    // Other areas.
    TCustomImageList* images_ = nullptr;
    TPoint imagesSize_;
    TCustomImageList* disabledImages_ = nullptr;
    std::unique_ptr<TPersistence> persistence_;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    int compactMinWidth_ = 45;
    int compactImageIndex_ = -1;
    int buttonRows_[3] = {-100, -100, -100};
    bool firstRun_ = true;
    bool firstShowing_ = true;
    bool propertiesLoaded_ = false;

    // Read by the painting, mouse, menu-bar, key-tip, compaction and option drop-down code.
    int oldMouseX_ = 0;
    int oldMouseY_ = 0;
    TCursor oldCursor_ = crDefault;
    TCustomForm* parentForm_ = nullptr;
    bool autoHiding_ = false;
    bool hotPopupIndicator_ = false;
    bool downPopupIndicator_ = false;
    bool hotCustomizedBtn_ = false;
    bool downCustomizedBtn_ = false;
    bool hotCloseBtn_ = false;
    bool downCloseBtn_ = false;
    bool capOptIndicatorHot_ = false;
    bool capOptIndicatorDown_ = false;
    bool hot_ = false;
    bool active_ = false;
    int timeInc_ = 0;
    int stepHover_ = 0;
    TGlowState glowState_ = gsNone;
    int optionStepHover_ = 0;
    int optionStepPush_ = 0;
    int optionTimeInc_ = 0;
    TGlowState optionGlowState_ = gsNone;
    TTimer* optionTimer_ = nullptr;  // owned as a component
    TTimer* timer_ = nullptr;        // the hover timer, owned as a component
    TOptionSelectorWindow* optionWindow_ = nullptr;
    TControlSelectorPanel* optionWindowPanel_ = nullptr;
    int tempMenuItemCount_ = 0;
    TControl* hotButton_ = nullptr;
    TControl* nextMenuHotButton_ = nullptr;
    bool autoMDIButtons_ = false;
    bool compact_ = false;
    bool compactMode_ = false;
    String compactCaption_;
    String wideCompactCaption_;
    String compactShortCutHint_;
    TAdvCustomToolBar* selfClone_ = nullptr;
    TCompactWindow* compactWindow_ = nullptr;
    TAdvGlowButton* compactBtn_ = nullptr;  // owned as a component
    TControl* hintCtrl_ = nullptr;
    bool supressClick_ = false;
    bool persistSettingLoaded_ = false;
    bool inMenuLoop_ = false;
    bool menuFocused_ = false;

    // Menu bar (ToolBarMenuBar.cpp).
    void FreeToolBarMenuButtons(bool MergedOnly);
    void BuildMergedMenuButtons();
    void OrderMenuButtonsByGroup();
    void RemoveMergedMenuButtons();
    // A freed component was the menu or the merged menu.
    void MenuLinkRemoved(TComponent* AComponent);
    TMainMenu* menu_ = nullptr;
    TMainMenu* mergedMenu_ = nullptr;
    // Menu loop (ToolBarMenuLoop.cpp).
    bool HandleMenuMessage(TMessage& Message);
    void MenuClosed();
    void PostMenuClosed();
    TPoint MenuPopupPoint(TAdvCustomToolBarButton* Button, int Width) const;
    // Ends what a toolbar being freed still has open.
    void LeaveMenuBar();
    TAdvPopupMenu* tempMenu_ = nullptr;  // owned as a component
    TMenuItem* buttonMenu_ = nullptr;
    TAdvCustomToolBarButton* menuButton_ = nullptr;
    TAdvCustomToolBarButton* lastMenuButton_ = nullptr;
    bool menuDropped_ = false;
    bool captureChangeCancels_ = false;
    // Cleared when the toolbar is freed: a handler run from its popup may free it.
    std::shared_ptr<bool> menuBarAlive_ = std::make_shared<bool>(true);
    // Keyboard menu mode (ToolBarMenuKeys.cpp, ToolBarMenuHooks.cpp).
    friend struct TMenuHookAccess;
    bool HandleMenuKeyMessage(TMessage& Message);
    // RestoreButtonMenu without its conditions: a toolbar being freed gives the items back.
    void GiveBackButtonMenu();
    // The next (Forward) or previous menu-bar button that can be highlighted from the hot
    // one, wrapping; from none the first or the last.
    TAdvCustomToolBarButton* StepHotMenuButton(bool Forward) const;
    bool CanBeMenuHot(TControl* Control) const;
    void ReleaseMenuCapture();
    bool menuResult_ = false;
    TTimer* menuItemTimer_ = nullptr;  // owned as a component, made on first use
    // Set while the popup shows: a toolbar freed meanwhile leaves the popup here, for the
    // call showing it to free once it has returned.
    std::shared_ptr<TAdvPopupMenu*> showingPopup_;
    // Customizer (CustomizerLink.cpp): once loaded, the designed layout is snapshot and the
    // customized one applied; a freed customizer is forgotten.
    void LoadCustomizedLayout();
    void CustomizerLinkRemoved(TComponent* AComponent);
    ROdeVavaZirUrezivedez* customizer_ = nullptr;
};

// The published class.
class TAdvToolBar : public TAdvCustomToolBar {
public:
    using TAdvCustomToolBar::TAdvCustomToolBar;
    // Enters or leaves compact mode on a ribbon page; the width of its compact button.
    void SwitchCompact(bool Value);
    int GetCompactWidth() const;
    // Gives the clone the toolbar's settings and, with MoveControls, its controls.
    void SyncSelfClone(bool MoveControls);

private:
    void EnterCompact();
    void LeaveCompact();
    void CreateCompactButton();
};

// One shrink or grow step of a ribbon toolbar's glow buttons (Apply) or its measure: the
// width gained or needed, 0 for none; NewState gets the size state the step goes to.
int ShrinkToolBarButtons(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState, bool Apply);
int GrowToolBarButtons(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState, bool Apply);
// The measures of those steps, and the steps repeated until none is left.
int ToolBarShrinkWidth(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState);
int ToolBarGrowWidth(TAdvCustomToolBar* ToolBar, TButtonSizeState& NewState);
void ShrinkToolBarToSmallest(TAdvCustomToolBar* ToolBar);
void GrowToolBarToLargest(TAdvCustomToolBar* ToolBar);
// A glow button that sizes itself and may step down (up) from State.
bool CanShrinkButton(const TControl* Control, TButtonSizeState State);
bool CanGrowButton(const TControl* Control, TButtonSizeState State);

// The toolbar side of ribbon key tips, which the page runs over its toolbars: every enabled
// and shown glow button, also inside windowed items, shows or hides its badge; a key text
// fires the button whose key tip it is (true) or counts the key tips it begins in
// PartialCount and hides the badges it does not begin.
void ShowShortCutHints(TAdvCustomToolBar* ToolBar);
void HideShortCutHints(TAdvCustomToolBar* ToolBar);
bool HandleShortCutHintKey(TAdvCustomToolBar* ToolBar, const String& Text, int& PartialCount);

}  // namespace AdvToolBar
