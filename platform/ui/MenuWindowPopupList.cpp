/*
 * Keeps one hidden window and a list of menus for the whole program. A WM_MEASUREITEM sent to the
 * window is answered by looking up the item's command in the listed menus and letting that item
 * measure itself; other messages take the usual TWinControl route. The menus are held as bare
 * pointers, so a menu must be removed before it is freed.
 */
#include "platform/ui/MenuWindowPopupList.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/MeasuringCanvas.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<TMenu*>& ListedMenus() {
    static std::vector<TMenu*> menus;
    return menus;
}

class TPopupListWindow final : public TWinControl {
public:
    TPopupListWindow() : TWinControl(nullptr) { SetVisible(false); }

protected:
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_MEASUREITEM) {
            Message.Result = MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam));
            return;
        }
        TWinControl::WndProc(Message);
    }

private:
    // The item's measure from the structure's size, on a canvas with the menu font; 1 when an
    // item was measured.
    static LRESULT MeasureItem(MEASUREITEMSTRUCT* Measure) {
        if (Measure == nullptr || Measure->CtlType != ODT_MENU) {
            return 0;
        }
        // The menus are asked in the order they were added, so the earlier one answers for a
        // command that two of them share.
        for (TMenu* const menu : ListedMenus()) {
            if (TMenuItem* const item = menu->FindItemByCommand(Measure->itemID)) {
                const MeasuringCanvas canvas;
                canvas->Font()->Assign(Screen->MenuFont());
                int width = int(Measure->itemWidth);
                int height = int(Measure->itemHeight);
                item->DoMeasureItem(canvas.get(), width, height);
                // The fields are unsigned, so a negative size is raised to 0 instead of wrapping
                // to a huge one.
                Measure->itemWidth = UINT(std::max(width, 0));
                Measure->itemHeight = UINT(std::max(height, 0));
                return 1;
            }
        }
        return 0;
    }
};

std::unique_ptr<TPopupListWindow>& PopupListWindow() {
    static std::unique_ptr<TPopupListWindow> window;
    return window;
}

void FreePopupListWindow() {
    PopupListWindow().reset();
}

}  // namespace

namespace PopupList {

HWND Window() {
    // A reference to the slot itself, so the window made below is found by later calls.
    auto& window = PopupListWindow();
    if (!window) {
        window = std::make_unique<TPopupListWindow>();
        // The window must go while the application still exists.
        qAddPostRoutine(&FreePopupListWindow);
    }
    return window->Handle();
}

void Add(TMenu* Menu) {
    ListedMenus().push_back(Menu);
}

void Remove(TMenu* Menu) {
    // Drops all entries of the menu; one that is not listed changes nothing.
    std::erase(ListedMenus(), Menu);
}

}  // namespace PopupList
