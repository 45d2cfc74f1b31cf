// TRadioGroup: a captioned frame holding one radio button per item of Items, in Columns
// columns; ItemIndex is the chosen one (-1: none). OnClick fires when the choice changes.
#pragma once

#include "platform/core/StringList.h"
#include "platform/ui/WinControl.h"

#include <memory>
#include <vector>

class QRadioButton;

class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    void WndProc(TMessage& Message) override;

    TStrings* Items() const { return items_.get(); }
    void SetItems(TStrings* Value) { items_->Assign(Value); }
    int ItemIndex() const { return itemIndex_; }
    // Out of range: no choice.
    void SetItemIndex(int Value);
    int Columns() const { return columns_; }
    void SetColumns(int Value);

    // The radio button of an item (its window), or nullptr before the window exists.
    QRadioButton* Button(int Index) const;

protected:
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    void BuildButtons();
    void ArrangeButtons();
    void ShowChoice();
    void ButtonClicked(int Index);

    std::unique_ptr<TStringList> items_;
    std::vector<QRadioButton*> buttons_;  // children of the window, which frees them
    int itemIndex_ = -1;
    int columns_ = 1;
};
