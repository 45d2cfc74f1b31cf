// TListBox: a list of text rows with one selected, drawn by the control itself as the
// platform's owner-drawn fixed-row list box draws by default (the selected row in the highlight
// colours, the text 2 pixels in). Rows scroll with the selection, the wheel and the keys. In
// automatic drag mode a press still selects; moving past the drag threshold drags the list.
#pragma once

#include "platform/core/StringList.h"
#include "platform/ui/CustomControl.h"

#include <memory>

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };

class TListBox : public TCustomControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    void WndProc(TMessage& Message) override;

    // The rows; each may carry an object. Changes repaint the list.
    TStringList* Items() const { return items_.get(); }
    int Count() const { return items_->Count(); }
    // The selected row, -1 for none; setting it scrolls the row into view.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int Value);
    // The first row shown.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int Value);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int Value);
    // The rows in alphabetical order from now on.
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool Value) { items_->SetSorted(Value); }
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle Value) { style_ = Value; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle Value);
    TWindowFrame WindowFrame() const override;
    // The row at a client point, -1 when none.
    int ItemAtPos(TPoint Pos) const;
    TRect ItemRect(int Index) const;

    TNotifyEvent OnClick;

protected:
    void Paint() override;
    // Draws one row: the default fills it and writes the text 2 pixels in.
    virtual void DrawItem(int Index, TRect Rect, bool Selected);
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

private:
    void PressThenArmDrag(TMessage& Message);
    int VisibleRows() const;
    void Select(int Index);

    std::unique_ptr<TStringList> items_;
    int itemIndex_ = -1;
    int topIndex_ = 0;
    int itemHeight_ = 13;
    TListBoxStyle style_ = lbStandard;
    TBorderStyle borderStyle_ = bsSingle;
};
