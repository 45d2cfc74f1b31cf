/*
 * Keeps a set of Qt radio buttons in step with a string list and one chosen index. A change of the
 * list or a new window rebuilds the buttons, while a resize or a new column count only moves them.
 * Clicks and code both go through SetItemIndex, which stores the index first and then makes the
 * buttons show it. Items and index also hold without a window, and CreateWnd builds the buttons
 * from them.
 */
#include "platform/ui/RadioGroup.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>

namespace {

using GroupHost = ControlHostT<QGroupBox>;

// Room the frame's caption takes above the buttons, and the frame's inner margin.
constexpr int kCaptionHeight = 16;
constexpr int kMargin = 8;

}  // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TWinControl(AOwner), items_(std::make_unique<TStringList>()) {
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 185, 105);
    SetTabStop(true);
    // The choice is kept by position: with index 2 chosen, a list cut to 2 items drops it to -1,
    // without a Click.
    items_->OnChange = [this](TObject*) {
        if (itemIndex_ >= items_->Count()) {
            itemIndex_ = -1;
        }
        BuildButtons();
    };
}

// The window is destroyed here because a virtual call made from the base destructor would no
// longer reach this class's DestroyWnd.
TRadioGroup::~TRadioGroup() {
    Destroying();
    DestroyHandle();
}

ControlHost* TRadioGroup::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new GroupHost(this, Params.WndParent);
    host->setTitle(Caption());
    return host;
}

void TRadioGroup::CreateWnd() {
    TWinControl::CreateWnd();
    BuildButtons();
}

void TRadioGroup::DestroyWnd() {
    buttons_.clear();  // they go with the window
    TWinControl::DestroyWnd();
}

QRadioButton* TRadioGroup::Button(int Index) const {
    return Index >= 0 && Index < int(buttons_.size()) ? buttons_[std::size_t(Index)] : nullptr;
}

void TRadioGroup::SetItemIndex(int Value) {
    if (Value < 0 || Value >= items_->Count()) {
        Value = -1;
    }
    if (itemIndex_ != Value) {
        itemIndex_ = Value;
        ShowChoice();
        if (!HasState(csLoading)) {
            Click();
        }
    }
}

void TRadioGroup::SetColumns(int Value) {
    // At least 1, since ArrangeButtons divides by it.
    columns_ = std::clamp(Value, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::BuildButtons() {
    if (!HandleAllocated()) {
        return;
    }
    for (QRadioButton* const button : buttons_) {
        delete button;
    }
    buttons_.clear();
    QWidget* const frame = Host()->Widget();
    for (int i = 0; i < items_->Count(); ++i) {
        auto* const button = new QRadioButton(items_->Get(i), frame);
        button->setAutoExclusive(false);  // the group decides which one is checked
        QObject::connect(button, &QRadioButton::clicked, button,
                         [this, i] { GuardedCall([&] { ButtonClicked(i); }, this); });
        button->show();
        buttons_.push_back(button);
    }
    ArrangeButtons();
    ShowChoice();
}

void TRadioGroup::ArrangeButtons() {
    if (buttons_.empty()) {
        return;
    }
    const int count = int(buttons_.size());
    // Rounded up, and filled column by column: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so
    // item 3 tops the second column (3 / 3 = 1, 3 % 3 = 0).
    const int rows = (count + columns_ - 1) / columns_;
    const int columnWidth = (Width() - 2 * kMargin) / columns_;
    const int rowHeight = std::max((Height() - kCaptionHeight - kMargin) / rows, 1);
    for (int i = 0; i < count; ++i) {
        buttons_[std::size_t(i)]->setGeometry(kMargin + (i / rows) * columnWidth,
                                              kCaptionHeight + (i % rows) * rowHeight, columnWidth,
                                              rowHeight);
    }
}

void TRadioGroup::ShowChoice() {
    for (int i = 0; i < int(buttons_.size()); ++i) {
        QRadioButton* const button = buttons_[std::size_t(i)];
        const QSignalBlocker blocker(button);
        // With autoExclusive off Qt unchecks no other button, so each one is set here; an index of
        // -1 matches none.
        button->setChecked(i == itemIndex_);
    }
}

void TRadioGroup::ButtonClicked(int Index) {
    // Qt has already toggled the button by now, and SetItemIndex does nothing for an unchanged
    // index.
    SetItemIndex(Index);
    ShowChoice();  // a click on the chosen button leaves it chosen
}

void TRadioGroup::WndProc(TMessage& Message) {
    TWinControl::WndProc(Message);
    switch (Message.Msg) {
        case CM_TEXTCHANGED:
            if (HandleAllocated()) {
                static_cast<GroupHost*>(Host())->setTitle(Caption());
            }
            break;
        case WM_SIZE:
            ArrangeButtons();
            break;
        default:
            break;
    }
}
