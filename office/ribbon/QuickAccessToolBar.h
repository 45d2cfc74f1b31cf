// The quick access toolbar: the small row of buttons a ribbon shows in its caption band, next
// to the application icon, or as a full-width strip below the ribbon. It lays its buttons out
// from the left, moves those that do not fit into an overflow popup opened by a scroll button,
// offers a customize button with a menu, shows the application icon with the system menu of a
// window icon, takes part in the ribbon's key tips and follows the pager's styler, tones and
// glass.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/core/DbgList.h"
#include "platform/ui/CustomControl.h"

#include <cstdint>
#include <memory>

class TCustomImageList;
class TPopupMenu;

namespace AdvToolBar {

class TAdvToolBarPager;
class TAdvVistaButton;
class TControlSelectorPanel;
class TOptionSelectorWindow;

// Marks the application icon among the toolbar's children.
class TAppIconGlowButton : public TAdvGlowButton {
public:
    using TAdvGlowButton::TAdvGlowButton;
};

class TAdvCustomQuickAccessToolBar : public TCustomControl, public IQuickAccessToolBar {
public:
    explicit TAdvCustomQuickAccessToolBar(TComponent* AOwner);
    ~TAdvCustomQuickAccessToolBar() override;

    // ---- what its buttons ask (IQuickAccessToolBar) ----
    TWinControl* QuickAccessControl() override { return this; }
    TCustomImageList* Images() const override { return images_; }
    TCustomImageList* DisabledImages() const override { return disabledImages_; }
    bool IsAeroVista() const override { return isAeroVista_; }
    bool FullSize() const override { return fullSize_; }
    TRect GetButtonsRect() const override;
    TCustomAdvToolBarStyler* GetPagerStyler() const override;
    void HideOverflowWindow() override;
    void CleanHiddenCtrlList() override;

    void SetImages(TCustomImageList* Value);
    void SetDisabledImages(TCustomImageList* Value);

    // ---- life cycle ----
    // Only a ribbon pager (or none) may hold it: anything else raises "Invalid Parent".
    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // The icon, the layout and the buttons' looks brought up to date.
    void Update() override;
    void WndProc(TMessage& Message) override;
    // Redrawing stops until the last EndUpdate, which lays the buttons out anew. Nothing while
    // the toolbar is hidden.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // ---- items ----
    // Parents the control to the toolbar, at its end, unless it is a child already.
    void AddToolBarControl(TControl* AControl);
    // Frees every user control, shown or hidden.
    void Clear();
    // The shown user controls ordered by Left, and those moved to the overflow, left to right.
    const TDbgList& CtrlList() const { return *ctrlList_; }
    const TDbgList& HiddenCtrlList() const { return *hiddenCtrlList_; }
    // Not the toolbar's own buttons, icon or overflow popup.
    bool IsUserControl(const TControl* Control) const;

    // ---- layout ----
    virtual bool IsOffice2013Look() const;
    // The scenic flag or the flat Office 2013 look: the icon sits in the toolbar.
    bool IsWideLook() const;
    void CollectControlsByLeft(TDbgList& List) const;
    void UpdateCtrlList();
    TRect GetFrameRect() const;
    int GetLeftMargin() const;
    int GetRightMargin() const;
    static int GetMinWidth() { return 60; }
    int GetFullWidth() const;
    TRect GetScrollButtonRect() const;
    void UpdateSize();
    void UpdateControlPositions(bool AlsoSize);
    void UpdateHiddenControls();
    void SetFullSize(bool Value);
    int ButtonWidth() const { return buttonWidth_; }
    int ButtonGap() const { return buttonGap_; }

    // ---- overflow and customize ----
    bool ScrollButtonVisible() const;
    void SetScrollButtonVisible(bool Value);
    void UpdateOverflowWindow();
    // Below the toolbar's right end unless AtPoint, kept in the work area.
    void ShowOverflowWindow(int X, int Y, bool AtPoint);
    TAdvVistaButton* ScrollButton() const { return scrollButton_; }
    TAdvVistaButton* CustomizeButton() const { return customizeButton_; }
    TOptionSelectorWindow* OverflowWindow() const { return overflowWindow_; }
    TControlSelectorPanel* OverflowPanel() const { return overflowWindowPanel_; }
    bool ShowCustomizeOption() const { return showCustomizeOption_; }
    void SetShowCustomizeOption(bool Value);
    String CustomizeHint() const { return customizeHint_; }
    void SetCustomizeHint(const String& Value);
    TPopupMenu* DropDownPopupMenu() const { return dropDownPopupMenu_; }
    void SetDropDownPopupMenu(TPopupMenu* Value);

    // ---- application icon ----
    TAppIconGlowButton* App() const { return app_; }
    bool AppIconAlphaBlended() const { return appIconAlphaBlended_; }
    void SetAppIconAlphaBlended(bool Value);
    void UpdateAppIcon();

    // ---- key tips (the pager's Alt mode) ----
    void ShowShortCutHints();
    void HideShortCutHints();
    // Presses the button whose key tip is Chars and answers true; else hides the key tips that
    // no longer match and counts those that still do.
    bool HandleShortCutHintKey(const String& Chars, int& Count);
    void RestorePagerFocus();

    // ---- styler, tones and glass (the pager calls) ----
    void UpdateButtonAppearances();
    void StylerChanged(int Code);
    void ApplyColorTones(const TColorTones& Tones);
    void SetAeroVista(bool Value);

    // ---- painting ----
    int ButtonCount() const;
    void PaintToolBarButtons();
    void PaintGlowButtons();
    void RefreshGlass();

    TNotifyEvent OnCustomizeClick;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void RequestAlign() override;
    void Paint() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    // The customize button was clicked.
    virtual void CustomizeButtonClick() {}

private:
    TAdvToolBarPager* Pager() const;
    bool IsSpecialControl(const TControl* Control) const;
    bool InOverflowPanel(const TControl* Control) const;
    void Relayout();
    void ControlChanged(TControl* Control, bool Inserted);
    // Glow buttons leaving the toolbar keep no handlers that point at it.
    void ReleaseGlowButton(TControl* Control) const;
    void ScrollButtonMouseDown();
    void OverflowWindowHide();
    void ButtonInternalClick();
    void AppButtonClick();
    void ReestablishCustomizeButton();
    void ReSizeItems();
    void VisibleChanged();
    void HintShow(TMessage& Message);
    // The looks of Office 2013, full size, the caption and glass.
    void PaintOffice2013();
    void PaintFullSize(TRect R);
    void PaintInCaption(TRect R);
    void PaintOnGlass(TRect R);

    bool isAeroVista_ = false;
    bool isWin7_ = false;
    bool fullSize_ = false;
    std::unique_ptr<TDbgList> ctrlList_ = std::make_unique<TDbgList>();
    std::unique_ptr<TDbgList> hiddenCtrlList_ = std::make_unique<TDbgList>();
    bool internalUpdatingControlPos_ = false;
    bool internalUpdatingSize_ = false;
    TAdvVistaButton* customizeButton_ = nullptr;  // owned as components
    TAdvVistaButton* scrollButton_ = nullptr;
    TOptionSelectorWindow* overflowWindow_ = nullptr;
    TControlSelectorPanel* overflowWindowPanel_ = nullptr;
    TCustomImageList* images_ = nullptr;
    TCustomImageList* disabledImages_ = nullptr;
    int buttonWidth_ = 14;
    int buttonGap_ = 2;
    TPopupMenu* dropDownPopupMenu_ = nullptr;
    int updateCount_ = 0;
    String customizeHint_;
    bool showCustomizeOption_ = false;
    TAppIconGlowButton* app_ = nullptr;
    std::uint32_t appButtonTime_ = 0;
    bool appButtonTimed_ = false;  // a first click is waiting for a second
    bool appIconAlphaBlended_ = false;
    TAdvGlowButton* refGlowButton_ = nullptr;
    bool ref_ = false;
    bool visibleChanged_ = false;
    TControl* hintCtrl_ = nullptr;
    TControl* leavingControl_ = nullptr;  // being removed, not laid out any more
};

class TAdvQuickAccessToolBar : public TAdvCustomQuickAccessToolBar {
public:
    using TAdvCustomQuickAccessToolBar::TAdvCustomQuickAccessToolBar;

protected:
    // OnCustomizeClick, then the menu below the button, held down while it is open.
    void CustomizeButtonClick() override;
};

}  // namespace AdvToolBar
