#include "platform/ui/ComboBox.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/Edit.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace {

using ComboHost = ControlHostT<QComboBox>;

}  // namespace

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), items_(std::make_unique<TStringList>()) {
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

TComboBox::~TComboBox() {
    Destroying();
    DestroyHandle();
}

QComboBox* TComboBox::Box() const {
    return HandleAllocated() ? static_cast<ComboHost*>(Host()) : nullptr;
}

int TComboBox::ItemIndex() const {
    // Kept here rather than read from the box: a text typed into the field picks no item,
    // while QComboBox keeps its last current index.
    return itemIndex_;
}

void TComboBox::SetItemIndex(int Value) {
    itemIndex_ = Value >= 0 && Value < items_->Count() ? Value : -1;
    text_ = itemIndex_ >= 0 ? items_->Get(itemIndex_) : String();
    if (QComboBox* const box = Box()) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(itemIndex_);
        if (box->isEditable()) {
            box->setEditText(text_);
        }
    }
}

String TComboBox::GetText() const {
    if (const QComboBox* const box = Box()) {
        return box->currentText();
    }
    return text_;
}

void TComboBox::SetTextValue(const String& Value) {
    // A list only shows its items: the text picks the item that has it.
    const int index = items_->IndexOf(Value);
    if (style_ == csDropDownList) {
        SetItemIndex(index);
        return;
    }
    itemIndex_ = index;
    text_ = Value;
    if (QComboBox* const box = Box()) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
        box->setEditText(Value);
    }
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
    if (style_ != Value) {
        style_ = Value;
        RecreateWnd();
    }
}

void TComboBox::SetDropDownCount(int Value) {
    dropDownCount_ = Value;
    if (QComboBox* const box = Box()) {
        box->setMaxVisibleItems(Value);
    }
}

void TComboBox::ItemsChanged() {
    if (itemIndex_ >= items_->Count()) {
        itemIndex_ = -1;
    }
    if (style_ == csDropDownList || items_->Count() == 0) {
        // A list shows only its chosen item; an emptied box keeps no text.
        text_ = itemIndex_ >= 0 ? items_->Get(itemIndex_) : String();
    }
    FillWindow();
}

ControlHost* TComboBox::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new ComboHost(this, Params.WndParent);
    host->setEditable(style_ != csDropDownList);
    host->setInsertPolicy(QComboBox::NoInsert);
    host->setMaxVisibleItems(dropDownCount_);
    QObject::connect(host, &QComboBox::activated, host, [this](int index) { UserPicked(index); });
    if (QLineEdit* const edit = host->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, host, [this](const QString& text) {
            text_ = text;
            itemIndex_ = -1;
            Change();
        });
    }
    return host;
}

void TComboBox::CreateWnd() {
    TWinControl::CreateWnd();
    FillWindow();
}

void TComboBox::DestroyWnd() {
    if (const QComboBox* const box = Box()) {
        text_ = box->currentText();
    }
    TWinControl::DestroyWnd();
}

void TComboBox::FillWindow() {
    QComboBox* const box = Box();
    if (box == nullptr) {
        return;
    }
    const QSignalBlocker blocker(box);
    box->clear();
    for (int i = 0; i < items_->Count(); ++i) {
        box->addItem(items_->Get(i));
    }
    box->setCurrentIndex(itemIndex_);
    if (box->isEditable()) {
        box->setEditText(text_);
    }
}

void TComboBox::UserPicked(int Index) {
    itemIndex_ = Index;
    text_ = Index >= 0 ? items_->Get(Index) : String();
    Change();
    Select();
}

void TComboBox::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

void TComboBox::Select() {
    if (OnSelect) {
        OnSelect(this);
    }
}

void TComboBox::WndProc(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;  // the arrows step the value
        return;
    }
    TWinControl::WndProc(Message);
}

void TComboBox::DefaultHandler(TMessage& Message) {
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}
