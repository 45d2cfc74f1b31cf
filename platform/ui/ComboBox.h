// TComboBox: a drop-down list over QComboBox. csDropDown lets the user type a text of his own;
// csDropDownList only picks an item. OnChange fires when the user picks an item or edits the
// text, not when code sets ItemIndex or Text.
#pragma once

#include "platform/core/StringList.h"
#include "platform/ui/WinControl.h"

#include <memory>

class QComboBox;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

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

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;

protected:
    virtual void Change();
    virtual void Select();
    String GetText() const override;
    void SetTextValue(const String& Value) override;
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void DefaultHandler(TMessage& Message) override;

private:
    QComboBox* Box() const;
    void ItemsChanged();
    void FillWindow();
    void UserPicked(int Index);

    std::unique_ptr<TStringList> items_;
    TComboBoxStyle style_ = csDropDown;
    int itemIndex_ = -1;
    String text_;
    int dropDownCount_ = 8;
};
