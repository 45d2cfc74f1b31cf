/*
 * Runs an editable or pick-only combo box whose items, chosen index and text are held in the
 * control, with QComboBox as their display. Changes to items_ come back through ItemsChanged,
 * which corrects the index and text and refills the widget; SetItemIndex and SetTextValue write
 * the fields first and then the widget, with its signals blocked. User input arrives the other
 * way, through the signals connected in CreateWindowHandle, and ends in Change and, for a picked
 * item, Select. Owner-drawn painting of both the closed face and the rows goes through PaintItem.
 */
#include "platform/ui/ComboBox.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Edit.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>

namespace {

constexpr int kComboTextIndent = 2;
// The closed box's frame and button round an owner-drawn item.
constexpr int kOwnerDrawnFrameHeight = 6;

TComboBox* ComboOf(QWidget* Widget) {
    const ControlHost* const host = ControlHost::FromWidget(Widget);
    return host != nullptr ? static_cast<TComboBox*>(host->Control()) : nullptr;
}

// A combo box widget whose closed face its owner draws when the box is owner-drawn.
class OwnerDrawableComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

using ComboHost = ControlHostT<OwnerDrawableComboWidget>;

}  // namespace

// Draws the owner-drawn rows of the drop-down list.
class ComboBoxOwnerDrawing final : public QAbstractItemDelegate {
public:
    ComboBoxOwnerDrawing(TComboBox* Combo, QObject* Parent)
        : QAbstractItemDelegate(Parent), combo_(Combo) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        TOwnerDrawState state = 0;
        if ((Option.state & QStyle::State_Selected) != 0) {
            state |= odSelected;
        }
        if ((Option.state & QStyle::State_HasFocus) != 0) {
            state |= odFocused;
        }
        const QRect r = Option.rect;
        // QRect's right() and bottom() are the last pixels inside, TRect's are one past them: a
        // row 100 wide at 0 has right() 99 and becomes 0 to 100.
        combo_->PaintItem(*Painter, Index.row(),
                          TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), state);
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override {
        return QSize(Option.rect.width(), combo_->ItemHeight());
    }
    // The closed face: the box's frame and button, the chosen item drawn by the owner inside.
    static void PaintFace(QComboBox& Widget, TComboBox& Combo) {
        // Stands in this class because PaintItem is private and TComboBox names this class as its
        // friend. The frame must be drawn first, as the item goes on top of its edit field area.
        QStylePainter painter(&Widget);
        QStyleOptionComboBox option;
        option.initFrom(&Widget);
        option.editable = false;
        option.frame = true;
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = Widget.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, &Widget);
        TOwnerDrawState state = odComboBoxEdit;
        if (Widget.hasFocus()) {
            state |= odSelected | odFocused;
        }
        Combo.PaintItem(painter, Combo.ItemIndex(),
                        TRect(field.left(), field.top(), field.right() + 1, field.bottom() + 1),
                        state);
    }

private:
    TComboBox* combo_;
};

namespace {

void OwnerDrawableComboWidget::paintEvent(QPaintEvent* Event) {
    TComboBox* const combo = ComboOf(this);
    if (combo == nullptr || !combo->OwnerDrawn()) {
        QComboBox::paintEvent(Event);
        return;
    }
    ComboBoxOwnerDrawing::PaintFace(*this, *combo);
}

}  // namespace

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner),
      items_(std::make_unique<TStringList>()),
      canvas_(std::make_unique<TCanvas>()) {
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

TComboBox::~TComboBox() {
    // The widget goes while the object is still a TComboBox: virtual calls made during the
    // teardown can then reach DestroyWnd here, and items_ and text_ still exist.
    Destroying();
    DestroyHandle();
}

QComboBox* TComboBox::Box() const {
    return HandleAllocated() ? static_cast<ComboHost*>(Host()) : nullptr;
}

void TComboBox::SetItemHeight(int Value) {
    if (Value > 0) {
        itemHeight_ = Value;
        FitOwnerDrawnHeight();
    }
}

void TComboBox::FitOwnerDrawnHeight() {
    if (OwnerDrawn()) {
        SetBounds(Left(), Top(), Width(), itemHeight_ + kOwnerDrawnFrameHeight);
        Invalidate();
    }
}

void TComboBox::PaintItem(QPainter& Painter, int Index, TRect Rect, TOwnerDrawState State) {
    canvas_->Attach(&Painter);
    canvas_->SetFont(Font());
    canvas_->Brush()->SetStyle(bsSolid);
    canvas_->Brush()->SetColor(Color());
    if ((State & odSelected) != 0) {
        canvas_->Brush()->SetColor(clHighlight);
        canvas_->Font()->SetColor(clHighlightText);
    }
    // The owner's drawing stays inside its row.
    Painter.save();
    Painter.setClipRect(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top),
                        Qt::IntersectClip);
    // No item is chosen, so only the background is filled; DrawItem and the owner's handler are
    // not called.
    if (Index < 0) {
        canvas_->FillRect(Rect);
    } else {
        DrawItem(Index, Rect, State);
    }
    Painter.restore();
    canvas_->Detach();
}

void TComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    canvas_->FillRect(Rect);
    canvas_->TextOut(Rect.Left + kComboTextIndent, Rect.Top, items_->Get(Index));
}

int TComboBox::ItemIndex() const {
    // Kept here rather than read from the box: a text typed into the field picks no item,
    // while QComboBox keeps its last current index.
    return itemIndex_;
}

void TComboBox::SetItemIndex(int Value) {
    // An index outside the list counts as none: with 3 items, 3 and -5 both give -1 and an empty
    // text.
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
    // A pick-only box given a text that no item has ends with index -1 and empty text; an editable
    // one keeps the text and only loses its index.
    if (PicksOnly()) {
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
        // Editability and the item delegate are settled in CreateWindowHandle, so a new style
        // needs a new widget.
        RecreateWnd();
        FitOwnerDrawnHeight();
    }
}

void TComboBox::SetDropDownCount(int Value) {
    dropDownCount_ = Value;
    if (QComboBox* const box = Box()) {
        box->setMaxVisibleItems(Value);
    }
}

void TComboBox::ItemsChanged() {
    // With 5 items and index 4, deleting one leaves 4 items and the index falls to -1. An index
    // still in range keeps its number, whatever item now stands there.
    if (itemIndex_ >= items_->Count()) {
        itemIndex_ = -1;
    }
    if (PicksOnly() || items_->Count() == 0) {
        // A list shows only its chosen item; an emptied box keeps no text.
        text_ = itemIndex_ >= 0 ? items_->Get(itemIndex_) : String();
    }
    FillWindow();
}

ControlHost* TComboBox::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new ComboHost(this, Params.WndParent);
    host->setEditable(!PicksOnly());
    // Enter in the field would otherwise add the typed text to the widget's list, which would then
    // no longer match items_ index for index.
    host->setInsertPolicy(QComboBox::NoInsert);
    if (OwnerDrawn()) {
        host->setItemDelegate(new ComboBoxOwnerDrawing(this, host));
    }
    host->setMaxVisibleItems(dropDownCount_);
    QObject::connect(host, &QComboBox::activated, host,
                     [this](int index) { GuardedCall([&] { UserPicked(index); }, this); });
    // Only an editable box has a line edit. textEdited comes from typing, not from setEditText, so
    // changes by code do not raise Change; typed text drops the index even when it equals an item.
    if (QLineEdit* const edit = host->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, host, [this](const QString& text) {
            text_ = text;
            itemIndex_ = -1;
            GuardedCall([this] { Change(); }, this);
        });
    }
    return host;
}

void TComboBox::CreateWnd() {
    // The base call comes first: FillWindow works through Box(), which is null until the handle is
    // allocated.
    TWinControl::CreateWnd();
    FillWindow();
}

void TComboBox::DestroyWnd() {
    // Saved before the base call, because without a widget GetText answers from text_.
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
    // Adding the first item makes Qt select it, so the kept index, -1 included, is put back once
    // the list is full, and the typed text after it.
    box->setCurrentIndex(itemIndex_);
    if (box->isEditable()) {
        box->setEditText(text_);
    }
}

void TComboBox::UserPicked(int Index) {
    // Both fields are set before the events, so a handler reads the new choice; OnChange runs
    // before OnSelect. Qt also reports picking the item already chosen, which raises both again.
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
