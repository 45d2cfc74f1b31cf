// TComboBox: a drop-down list over QComboBox. csDropDown lets the user type a text of his own;
// csDropDownList only picks an item. OnChange fires when the user picks an item or edits the
// text, not when code sets ItemIndex or Text. csOwnerDrawFixed picks like a list, and its
// owner draws the chosen item in the closed box and each row of the drop-down (DrawItem,
// OnDrawItem), all rows ItemHeight pixels high.
#pragma once

#include "platform/core/StringList.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/WinControl.h"

#include <functional>
#include <memory>

class QComboBox;
class QPainter;
class TCanvas;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed };

// The item being drawn is the chosen one in the closed box, not a row of the drop-down.
inline constexpr TOwnerDrawState odComboBoxEdit = 1u << 10;

// Draws one item on Control's canvas: Index -1 for the closed box without a chosen item.
using TDrawItemEvent =
    std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    void WndProc(TMessage& Message) override;

    TStrings* Items() const { return items_.get(); }
    void SetItems(TStrings* Value) { items_->Assign(Value); }
    // -1: none.
    int ItemIndex() const;
    void SetItemIndex(int Value);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle Value);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int Value);
    // The height of an owner-drawn row; the closed box is 6 pixels higher.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int Value);
    bool OwnerDrawn() const { return style_ == csOwnerDrawFixed; }
    // The canvas an owner draws on while an item is being drawn.
    TCanvas* Canvas() const { return canvas_.get(); }

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TDrawItemEvent OnDrawItem;

protected:
    virtual void Change();
    virtual void Select();
    // Draws an owner-drawn item with the canvas's font and brush already set (the highlight
    // colours when selected): OnDrawItem, or else the item's text 2 pixels in.
    virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
    String GetText() const override;
    void SetTextValue(const String& Value) override;
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void DefaultHandler(TMessage& Message) override;

private:
    friend class ComboBoxOwnerDrawing;
    // Sets the canvas up on Painter and draws the item.
    void PaintItem(QPainter& Painter, int Index, TRect Rect, TOwnerDrawState State);
    void FitOwnerDrawnHeight();
    // A list or owner-drawn box: no text of the user's own.
    bool PicksOnly() const { return style_ == csDropDownList || style_ == csOwnerDrawFixed; }
    QComboBox* Box() const;
    void ItemsChanged();
    void FillWindow();
    void UserPicked(int Index);

    std::unique_ptr<TStringList> items_;
    TComboBoxStyle style_ = csDropDown;
    int itemIndex_ = -1;
    String text_;
    int dropDownCount_ = 8;
    int itemHeight_ = 16;
    std::unique_ptr<TCanvas> canvas_;
};
