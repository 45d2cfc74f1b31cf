// TAdvPopupMenu: a popup menu painted in the Office look through a menu styler. Popup places
// the menu by its first item's width so that its frame sits where the alignment asks, and
// runs OnClose once the menu has closed, before the chosen item's click.
#pragma once

#include "office/menus/AdvMenuBase.h"
#include "platform/ui/PopupMenu.h"

// The X a popup is shown at: shifted by the frame's strip for the alignment (a left-aligned
// menu only near the desktop's right edge, a right-aligned one when it has room), and kept
// left of the desktop's width.
int AdvPopupX(int X, int FirstItemWidth, TPopupAlignment Alignment, int DesktopWidth);

class TAdvPopupMenu : public TAdvMenuBase<TPopupMenu> {
public:
    explicit TAdvPopupMenu(TComponent* AOwner);

    // Without items as the platform's popup; with items at the X of AdvPopupX for the first
    // item's measured width and the screen's width. Returns after the menu has closed.
    void Popup(int X, int Y) override;
    void Popup(TPoint P) { Popup(P.X, P.Y); }
    // At the mouse position.
    void PopupAtCursor();

    // Hooks and refreshes as DirectUpdate and the update count say.
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;

    // After a popup with items has closed; the sender is the menu.
    TNotifyEvent OnClose;
    // A reference for the owner's use; never read here.
    TObject* ItemObject = nullptr;

private:
    // The first item's width as the popup-list window measures it from 10 x 10.
    int MeasuredFirstItemWidth();
};
