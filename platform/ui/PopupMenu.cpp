#include "platform/ui/PopupMenu.h"

#include <QtWidgets/QMenu>

#include <utility>

namespace {

TPopupMenuDriver& Driver() {
    static TPopupMenuDriver driver;
    return driver;
}

}  // namespace

TPopupMenuDriver TPopupMenu::SetPopupDriver(TPopupMenuDriver Driver) {
    return std::exchange(::Driver(), std::move(Driver));
}

void TPopupMenu::Popup(int X, int Y) {
    DoPopup();
    if (Items()->Count() == 0) {
        return;
    }
    TMenuItem* chosen = nullptr;
    {
        QMenu menu;
        FillQtMenu(&menu, Items(), [&chosen](TMenuItem* item) { chosen = item; });
        QPoint pos(X, Y);
        const int width = menu.sizeHint().width();
        if (alignment_ == paRight) {
            pos.rx() -= width;
        } else if (alignment_ == paCenter) {
            pos.rx() -= width / 2;
        }
        const TPopupMenuDriver driver = ::Driver();
        if (driver) {
            menu.popup(pos);
            driver(menu);
            menu.close();
        } else {
            menu.exec(pos);
        }
    }
    // The item runs after the menu has closed, as a command sent once the menu is gone.
    ClickIfPresent(chosen);
}
