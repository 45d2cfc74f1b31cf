#include "platform/ui/KeyboardMenu.h"

#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"

namespace {

// Alt went down, and no other key or mouse press followed yet.
bool altAlone = false;

}  // namespace

namespace KeyboardMenu {

void NoteKeyDown(std::uint16_t Key, bool AutoRepeat) {
    if (Key == VK_MENU) {
        if (!AutoRepeat) {
            altAlone = true;
        }
        return;
    }
    altAlone = false;
}

void NoteMousePress() {
    altAlone = false;
}

void AltUsed() {
    altAlone = false;
}

bool AltReleasedAlone(std::uint16_t Key) {
    if (Key != VK_MENU) {
        return false;
    }
    const bool alone = altAlone;
    altAlone = false;
    return alone;
}

bool OfferMenuKey(TWinControl* Control, std::uint16_t Key) {
    TCustomForm* const form = GetParentForm(Control);
    if (form == nullptr) {
        return false;
    }
    if (form->Perform(CM_DIALOGKEY, Key, 0) != 0) {
        return true;
    }
    return PostKeyMenu(form, 0);
}

bool OfferAltPress(TWinControl* Control, LPARAM KeyData) {
    TCustomForm* const form = GetParentForm(Control);
    if (form == nullptr || form->Perform(CM_DIALOGKEY, VK_MENU, KeyData) == 0) {
        return false;
    }
    altAlone = false;
    return true;
}

bool PostKeyMenu(TWinControl* Control, std::uint16_t Char) {
    TCustomForm* const form = GetParentForm(Control);
    if (form == nullptr || (MenuEventsControl(form) == nullptr && form->Menu() == nullptr)) {
        return false;
    }
    // Posted, as the platform does, so the key's own handling ends before a menu loop runs;
    // the form drops what is still queued for it when it goes.
    MessageQueue::Post([form, Char] { form->Perform(WM_SYSCOMMAND, SC_KEYMENU, LPARAM(Char)); },
                       form);
    return true;
}

TControl* MenuEventsControl(TWinControl* Form) {
    for (int i = 0; i < Form->ControlCount(); ++i) {
        TControl* const control = Form->Controls(i);
        if ((control->ControlStyle() & csMenuEvents) != 0) {
            return control;
        }
        auto* const windowed = dynamic_cast<TWinControl*>(control);
        if (windowed != nullptr && !windowed->StandsAlone()) {
            if (TControl* const inner = MenuEventsControl(windowed)) {
                return inner;
            }
        }
    }
    return nullptr;
}

}  // namespace KeyboardMenu
