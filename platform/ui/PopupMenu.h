// TPopupMenu: the menu a right click on a control opens (the control's PopupMenu), or that
// code opens with Popup(X, Y). A plain menu shows as a Qt menu; an owner-drawn one (OwnerDraw,
// or an item with a drawing handler) in menu windows of the platform's own (MenuWindowLoop.h).
// Popup returns after the menu has closed; the chosen item's OnClick runs later, once, when the
// message queue runs (ProcessMessages or the event loop), and only when the menu and the item still
// exist then. Short cuts click at once.
#pragma once

#include "platform/ui/MenuWindowPlacement.h"
#include "platform/ui/Menus.h"
#include "platform/ui/OpenMenus.h"
#include "platform/ui/PopupMenuBase.h"

#include <functional>

class QMenu;

// The mouse button that chooses an item of the open menu.
enum TTrackButton { tbRightButton, tbLeftButton };

// Drives an open popup menu in place of the user (tests): send it key or mouse events or
// leave it alone; the menu is closed after the driver returns.
using TPopupMenuDriver = std::function<void(QMenu& Menu)>;

class TPopupMenu : public TPopupMenuBase, public TMenu {
public:
    // The popup-list window knows the menu while it exists.
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    TComponent* MenuComponent() override { return this; }

    // Runs OnPopup, then shows the menu with its corner at the screen point (X, Y), by
    // Alignment, and waits until it closes.
    void Popup(int X, int Y) override;

    TPopupAlignment Alignment() const { return alignment_; }
    void SetAlignment(TPopupAlignment Value) { alignment_ = Value; }
    // Stored for the menus that copy it.
    TTrackButton TrackButton() const { return trackButton_; }
    void SetTrackButton(TTrackButton Value) { trackButton_ = Value; }
    // Stored for the menus that copy it.
    THelpContext HelpContext() const { return helpContext_; }
    void SetHelpContext(THelpContext Value) { helpContext_ = Value; }

    TNotifyEvent OnPopup;

    // Installs the driver (an empty one restores waiting for the user); returns the previous.
    static TPopupMenuDriver SetPopupDriver(TPopupMenuDriver Driver);
    // Shows a filled Qt menu at the screen point (X, Y) and returns once it has closed (the
    // driver, when installed, acts in place of the user). The menu takes the mouse capture;
    // a press posted to one of the program's windows closes it, and so does closing one of
    // its holders (OpenMenus.h).
    static void Track(QMenu& Menu, int X, int Y, const OpenMenus::THolders& Holders);

protected:
    void DoPopup() override {
        if (OnPopup) {
            OnPopup(this);
        }
    }

private:
    // The item chosen in the menu shown in menu windows, or as a Qt menu (nullptr for none).
    TMenuItem* TrackMenuWindows(int X, int Y);
    TMenuItem* TrackQtMenu(int X, int Y);

    TPopupAlignment alignment_ = paLeft;
    TTrackButton trackButton_ = tbRightButton;
    THelpContext helpContext_ = 0;
};
