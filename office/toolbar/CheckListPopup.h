// The check-list popup menu of the option drop-down: one item with the toolbar's caption whose
// sub-menu lists every item of the toolbar with a check mark; a click shows or hides that item.
// Owner-drawn in a menu styler's colours and glyphs; sub-menus open on hover; the chain hides
// itself when it loses activation.
#pragma once

#include "office/toolbar/OptionSelectorBase.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/core/DbgList.h"
#include "platform/core/String.h"

#include <memory>
#include <vector>

class TCustomAdvMenuStyler;

namespace AdvToolBar {

class TATBPopupWindow;

// A node of the item tree; owns its children. Objects is the toolbar control it stands for.
class TATBMenuItem {
public:
    TATBMenuItem() = default;
    TATBMenuItem(const TATBMenuItem&) = delete;
    TATBMenuItem& operator=(const TATBMenuItem&) = delete;

    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    bool AutoCheck = false;
    String Caption;
    String Hint;
    int Height = 0;
    int Width = 0;
    TRect BoundRect;
    TObject* Objects = nullptr;

    TATBMenuItem* ParentItem() const { return parentItem_; }
    int Count() const { return int(items_.size()); }
    // Raises EListError for a bad index.
    TATBMenuItem* GetItem(int Index) const;
    bool HasChildren() const { return !items_.empty(); }
    TATBMenuItem* Add();
    void Clear();
    // Kept for callers; children leave only by Clear.
    void RemoveItem(int) {}

private:
    TATBMenuItem* parentItem_ = nullptr;
    // The list reads through, so that a bad index raises its error; owned below.
    TDbgList list_;
    std::vector<std::unique_ptr<TATBMenuItem>> items_;
};

class TATBCustomPopupPanel : public TSelectorPanelBase {
public:
    explicit TATBCustomPopupPanel(TComponent* AOwner) : TSelectorPanelBase(AOwner, 2) {}
};

class TATBPopupPanel : public TATBCustomPopupPanel {
public:
    explicit TATBPopupPanel(TComponent* AOwner);

    TATBMenuItem* Items() const { return items_; }
    void SetItems(TATBMenuItem* Value);
    TCustomAdvMenuStyler* AdvMenuStyler() const { return advMenuStyler_; }
    void SetAdvMenuStyler(TCustomAdvMenuStyler* Value) { advMenuStyler_ = Value; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int Value) { itemHeight_ = Value; }
    int HotItem() const { return hotItem_; }
    void SetHotItem(int Value);
    int PopupItem() const { return popupItem_; }
    bool ShowImageBar() const { return showImageBar_; }
    void SetShowImageBar(bool Value) { showImageBar_ = Value; }
    bool ShowIconBar() const { return showIconBar_; }
    void SetShowIconBar(bool Value) { showIconBar_ = Value; }
    int ImageBarSize() const { return imageBarSize_; }
    void SetImageBarSize(int Value) { imageBarSize_ = Value; }
    TColor ImageBarColor() const { return imageBarColor_; }
    TColor ImageBarColorTo() const { return imageBarColorTo_; }
    TATBPopupWindow* ItemPopup() const { return itemPopup_; }

    void ArrangeItems();
    int IndexOfItemAt(int X, int Y) const;
    void ToggleCheck(int Index);
    void InvalidateItem(int ItemIndex);
    void ResetHotItem();
    void HideItemPopup();
    void ShowItemPopup();

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    TATBPopupWindow* Form() const;
    TATBMenuItem* Child(int Index) const;
    void PaintBar(const TRect& Bar, TColor From, TColor To);
    void DrawItem(int Index);
    void DrawCheck(const TRect& Cell, bool Hot);
    void DrawImage(const TATBMenuItem& Item, const TRect& Cell);
    void CreateItemPopup();
    void ItemPopupHide();
    void ItemPopupDeActivateHide();

    TATBMenuItem* items_ = nullptr;
    TCustomAdvMenuStyler* advMenuStyler_ = nullptr;
    int itemHeight_ = 24;
    int hotItem_ = -1;
    int popupItem_ = -1;
    bool showImageBar_ = false;
    bool showIconBar_ = false;
    int imageBarSize_ = 20;
    TColor imageBarColor_ = clGray;
    TColor imageBarColorTo_ = clNone;
    TATBPopupWindow* itemPopup_ = nullptr;  // owned as a component
};

class TATBPopupWindow : public TSelfHidingPopupForm {
public:
    // Without a panel (it only hides).
    explicit TATBPopupWindow(TComponent* AOwner);
    // With its panel, owned by and parented to the form.
    TATBPopupWindow(TComponent* AOwner, int Dummy);
    ~TATBPopupWindow() override;

    TATBPopupPanel* PopupPanel() const { return popupPanel_; }
    // The root of a new item tree, owned by the form, shown by the panel.
    void CreateItems();
    TATBMenuItem* Items() const { return items_.get(); }
    // The panel drops its hot item and closes its sub-menu; the form hides.
    void Hide();
    TWinControl* GetRootOwnerWindow() const override;

    // The form hid because it lost activation.
    TNotifyEvent OnDeActivateHide;

protected:
    TSelectorPanelBase* ContentPanel() const override;
    void TimedHide() override;
    // However it hides (with the form it was opened from, too), it shows no hot item next time.
    void DoHide() override;

private:
    void ResetPanel();

    TATBPopupPanel* popupPanel_ = nullptr;
    std::unique_ptr<TATBMenuItem> items_;
};

// Gives a drop-down form its borderless, stay-on-top, hidden 10 x 10 start.
void SetUpDropDownForm(TCustomForm& Form);

}  // namespace AdvToolBar
