#include "platform/ui/Menus.h"

#include "platform/ui/MenuItemView.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace {

bool InTree(const TMenuItem* Root, const TMenuItem* Item) {
    if (Root == Item) {
        return true;
    }
    for (int i = 0; i < Root->Count(); ++i) {
        if (InTree(Root->Items(i), Item)) {
            return true;
        }
    }
    return false;
}

}  // namespace

TMenu::TMenu() : items_(std::make_unique<TMenuItem>(nullptr)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    items_->menu_ = nullptr;  // the items go without telling a menu that is going too
}

void TMenu::SetOwnerDraw(bool Value) {
    if (ownerDraw_ != Value) {
        ownerDraw_ = Value;
        MenuChanged(nullptr, nullptr, true);
    }
}

TMenuItem* TMenu::FindItemByShortCut(TShortCut Value) const {
    return items_->FindShortCut(Value);
}

bool TMenu::IsShortCut(std::uint16_t Key, TShiftState Shift) {
    TMenuItem* const item = FindItemByShortCut(ShortCut(Key, Shift));
    if (item == nullptr) {
        return false;
    }
    item->Click();
    return true;
}

void TMenu::ClickIfPresent(TMenuItem* Item) const {
    if (Item != nullptr && InTree(items_.get(), Item)) {
        Item->Click();
    }
}

void TMenu::FillQtMenu(QMenu* Menu, TMenuItem* Parent, const TChosenProc& Chosen) {
    for (int i = 0; i < Parent->Count(); ++i) {
        TMenuItem* const item = Parent->Items(i);
        if (!item->Visible()) {
            continue;
        }
        if (item->Count() > 0) {
            QMenu* const sub = Menu->addMenu(MenuItemView::CaptionText(item));
            sub->setEnabled(item->Enabled());
            FillQtMenu(sub, item, Chosen);
            continue;
        }
        if (item->IsLine() && !item->IsOwnerDrawn()) {
            Menu->addSeparator();
            continue;
        }
        QAction* const action = item->IsOwnerDrawn() ? MenuItemView::CreateOwnerDrawn(Menu, item)
                                                     : MenuItemView::CreatePlain(Menu, item);
        Menu->addAction(action);
        QObject::connect(action, &QAction::triggered, Menu, [Chosen, item] { Chosen(item); });
    }
}

QMenuBar* TMainMenu::CreateMenuBar(QWidget* Parent) {
    auto* const bar = new QMenuBar(Parent);
    const TChosenProc chosen = [this](TMenuItem* item) { ClickIfPresent(item); };
    for (int i = 0; i < Items()->Count(); ++i) {
        TMenuItem* const item = Items()->Items(i);
        if (!item->Visible()) {
            continue;
        }
        if (item->Count() > 0) {
            QMenu* const menu = bar->addMenu(MenuItemView::CaptionText(item));
            menu->setEnabled(item->Enabled());
            FillQtMenu(menu, item, chosen);
        } else {
            QAction* const action = MenuItemView::CreatePlain(bar, item);
            bar->addAction(action);
            QObject::connect(action, &QAction::triggered, bar, [chosen, item] { chosen(item); });
        }
    }
    return bar;
}
