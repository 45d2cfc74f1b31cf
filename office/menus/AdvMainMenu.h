// TAdvMainMenu: a form's main menu painted in the Office look through a menu styler. On an MDI
// frame (or child) it takes the MDI client's Window-menu refresh over, so the Window list is
// made of items that paint like the rest of the menu.
#pragma once

#include "office/menus/AdvMenuBase.h"
#include "platform/ui/Menus.h"
#include "platform/ui/WindowProcedures.h"

#include <vector>

class TAdvMainMenu : public TAdvMenuBase<TMainMenu> {
public:
    explicit TAdvMainMenu(TComponent* AOwner);
    // Gives the MDI client its window procedure back first.
    ~TAdvMainMenu() override;

    // Rebuilds the items and takes the MDI client over when it has not yet been.
    void Refresh();

    // The MDI client window taken over and the procedure it had before; none before that.
    HWND MdiClientWindow() const { return oldWndHandle_; }
    LONG_PTR OldMdiClientProcedure() const { return oldWndProcPtr_; }
    // Takes the MDI client of the owner form over (RefreshMenuStyle's part for a main menu):
    // an earlier client gets its procedure back.
    void TakeOverMdiClient();

    // Hooks and refreshes as DirectUpdate and the update count say; the bar is laid out again.
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;

    // Called by the MDI client's Window list with the items it took out of the Window menu:
    // they are freed once the message that replaced them has been handled.
    void RetireWindowListItems(std::vector<TMenuItem*> Items);

protected:
    // Also lays the bar out afresh and refreshes the look.
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void GiveMdiClientBack();
    void FreeRetiredItems();

    HWND oldWndHandle_ = nullptr;
    LONG_PTR oldWndProcPtr_ = 0;
    std::vector<TMenuItem*> retiredItems_;
};
