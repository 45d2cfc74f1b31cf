// The option drop-down's panels: the base that a toolbar or the quick access toolbar fills,
// and the content panel that lists the toolbar's hidden items above two option entries:
// "Add or Remove Buttons" (the check-list of every item) and "Options" (the option menu).
// Entries open on hover.
#pragma once

#include "office/toolbar/OptionSelectorBase.h"
#include "platform/core/DbgList.h"
#include "platform/core/String.h"

#include <memory>

class TCanvas;
class TPopupMenu;
class TRootItem;
class TTimer;

namespace AdvToolBar {

class TButtonAppearance;

class TAdvCustomToolBar;
class TAdvToolBarSeparator;
class TATBPopupWindow;
class IQuickAccessToolBar;
class ROdeVavaZirUrezivedez;
class TCustomizeOption;
class TOptionSelectorWindow;

class TOptionSelectorPanel : public TSelectorPanelBase {
public:
    explicit TOptionSelectorPanel(TComponent* AOwner);

    TAdvCustomToolBar* AdvToolBar() const { return advToolBar_; }
    void SetAdvToolBar(TAdvCustomToolBar* Value) { advToolBar_ = Value; }
    IQuickAccessToolBar* AdvQuickAccessToolBar() const { return quickAccessToolBar_; }
    void SetAdvQuickAccessToolBar(IQuickAccessToolBar* Value) { quickAccessToolBar_ = Value; }

    // The form hides.
    virtual void WindowHide() {}

private:
    TAdvCustomToolBar* advToolBar_ = nullptr;
    IQuickAccessToolBar* quickAccessToolBar_ = nullptr;
};

// One option entry and its rectangle on the panel.
class TSelectorItem {
public:
    String Caption;
    int Height = 20;
    int Width = 30;
    TRect BRect;
};

class TControlSelectorPanel : public TOptionSelectorPanel {
public:
    explicit TControlSelectorPanel(TComponent* AOwner);
    ~TControlSelectorPanel() override;

    // Re-parents the control to the panel and lists it once; its index, -1 for none.
    int AddControl(TControl* Control);
    // A copy of Source, owned by the panel until the form hides, added as a control.
    TAdvToolBarSeparator* AddSeparator(TAdvToolBarSeparator* Source);
    void RemoveControl(TControl* Control);
    // Flows the listed controls in lines and puts the entries below them; unlisted children
    // go out of sight.
    void ArrangeControls();
    bool IsEmpty() const;
    int ControlCount() const { return controlList_->Count(); }
    TControl* ListedControl(int Index) const;
    void ClearControls() { controlList_->Clear(); }
    void WindowHide() override;

    bool ShowAddAndRemoveBtn() const { return showAddAndRemoveBtn_; }
    void SetShowAddAndRemoveBtn(bool Value) { showAddAndRemoveBtn_ = Value; }
    bool ShowOptionsBtn() const { return optionsMenu_ != nullptr || customizer_ != nullptr; }
    String TextAutoOptionMenu() const { return addAndRemoveBtn_.Caption; }
    void SetTextAutoOptionMenu(const String& Value);
    String TextOptionMenu() const { return optionsBtn_.Caption; }
    void SetTextOptionMenu(const String& Value);
    TPopupMenu* OptionsMenu() const { return optionsMenu_; }
    void SetOptionsMenu(TPopupMenu* Value) { optionsMenu_ = Value; }
    // Both entries as wide as the wider caption needs ("Tahoma" 8 pt), at least 130.
    void UpdateItemWidths();

    const TSelectorItem& AddAndRemoveBtn() const { return addAndRemoveBtn_; }
    const TSelectorItem& OptionsBtn() const { return optionsBtn_; }
    bool AddAndRemoveBtnHot() const { return addAndRemoveBtnHot_; }
    bool AddAndRemoveBtnDown() const { return addAndRemoveBtnDown_; }
    bool OptionsBtnHot() const { return optionsBtnHot_; }
    TATBPopupWindow* AddAndRemovePopup() const { return addAndRemovePopup_; }

    TColor ItemColorHot = TColor(0x00D2BDB6);
    TColor ItemColorHotTo = clNone;
    TColor ItemColorDown = clGray;
    TColor ItemColorDownTo = clNone;
    TColor ItemTextColor = clBlack;
    TColor ItemTextColorHot = clWhite;
    TColor ItemTextColorDown = clBlack;
    // The entries' hot, down and text colours from a styler's button look.
    void TakeItemColors(const TButtonAppearance& Look);
    // ... or from a menu styler's root item, for the drop-down of a menu bar.
    void TakeItemColors(const TRootItem& Root);

    void ShowAddAndRemovePopup();
    void HideAddAndRemovePopup();
    void ShowOptions();

    // The toolbar's customizer: without an option menu, "Options" opens the Customize entry in
    // its own popup, made on first use (CustomizerOption.cpp).
    ROdeVavaZirUrezivedez* Customizer() const { return customizer_; }
    void SetCustomizer(ROdeVavaZirUrezivedez* Value) { customizer_ = Value; }
    TOptionSelectorWindow* CustomizeOptionWindow() const;
    TCustomizeOption* CustomizeOptionPanel() const;

    void WndProc(TMessage& Message) override;

protected:
    void AlignControls(TControl*, TRect&) override {}
    void Paint() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

private:
    struct EntryColors;
    // The entries' captions are measured and drawn in "Tahoma" 8 pt.
    static void SelectEntryFont(TCanvas& Canvas);
    EntryColors ColorsFor(bool Hot, bool Down) const;
    void PaintEntry(const TSelectorItem& Entry, bool Hot, bool Down, bool AddAndRemove);
    void MouseLeft();
    void ControlChanged(TControl* Control, bool Inserting);
    void CreateAddAndRemovePopup();
    void FillAddAndRemovePopup();
    class TOptionSelectorWindow* OptionForm() const;
    void TimerTick();

    std::unique_ptr<TDbgList> controlList_;
    std::unique_ptr<TDbgList> separatorList_;
    TSelectorItem addAndRemoveBtn_;
    TSelectorItem optionsBtn_;
    bool addAndRemoveBtnHot_ = false;
    bool addAndRemoveBtnDown_ = false;
    bool optionsBtnHot_ = false;
    bool optionsBtnDown_ = false;
    int separatorSize_ = 8;
    bool showAddAndRemoveBtn_ = true;
    TPopupMenu* optionsMenu_ = nullptr;
    TATBPopupWindow* addAndRemovePopup_ = nullptr;  // owned as a component
    std::unique_ptr<TTimer> timer_;
    // The Customize popup, sized for the toolbar now served; its width.
    int PrepareCustomizeWindow();
    // Hides the Customize popup without closing the drop-down.
    void HideCustomizeWindowInternally();
    void CustomizeWindowHide();
    ROdeVavaZirUrezivedez* customizer_ = nullptr;
    TOptionSelectorWindow* customizeOptionWindow_ = nullptr;  // owned as a component
    TCustomizeOption* customizeOptionPanel_ = nullptr;
    bool internalHiding_ = false;
};

}  // namespace AdvToolBar
