#include "platform/ui/KeyMapping.h"

#include <utility>

namespace {

TShiftState currentShift = 0;

// Keys whose virtual key does not follow from a range.
constexpr std::pair<int, std::uint16_t> kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Select, VK_SELECT},  {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Execute, VK_EXECUTE},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Help, VK_HELP},
    {Qt::Key_Menu, VK_APPS},      {Qt::Key_NumLock, VK_NUMLOCK},  {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Equal, 0xBB},          {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},         {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB},    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

template <class Table>
std::uint16_t LookUpVirtualKey(const Table& table, int qtKey) {
    for (const auto& [key, vk] : table) {
        if (key == qtKey) {
            return vk;
        }
    }
    return 0;
}

template <class Table>
int LookUpQtKey(const Table& table, std::uint16_t vk) {
    for (const auto& [key, code] : table) {
        if (code == vk) {
            return key;
        }
    }
    return Qt::Key_unknown;
}

}  // namespace

std::uint16_t VirtualKeyFromQt(int QtKey, Qt::KeyboardModifiers Modifiers) {
    if (Modifiers.testFlag(Qt::KeypadModifier)) {
        if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) {
            return std::uint16_t(VK_NUMPAD0 + (QtKey - Qt::Key_0));
        }
        switch (QtKey) {
            case Qt::Key_Asterisk:
                return VK_MULTIPLY;
            case Qt::Key_Plus:
                return VK_ADD;
            case Qt::Key_Minus:
                return VK_SUBTRACT;
            case Qt::Key_Period:
                return VK_DECIMAL;
            case Qt::Key_Slash:
                return VK_DIVIDE;
            default:
                break;
        }
    }
    if ((QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) || (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z)) {
        return std::uint16_t(QtKey);  // the platform's codes are the ASCII digits and capitals
    }
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F12) {
        return std::uint16_t(VK_F1 + (QtKey - Qt::Key_F1));
    }
    return LookUpVirtualKey(kNamedKeys, QtKey);
}

int QtKeyFromVirtualKey(std::uint16_t Key) {
    if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z')) {
        return Key;
    }
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9) {
        return Qt::Key_0 + (Key - VK_NUMPAD0);
    }
    if (Key >= VK_F1 && Key <= VK_F12) {
        return Qt::Key_F1 + (Key - VK_F1);
    }
    return LookUpQtKey(kNamedKeys, Key);
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState shift = 0;
    if (Modifiers.testFlag(Qt::ShiftModifier)) {
        shift |= ssShift;
    }
    if (Modifiers.testFlag(Qt::ControlModifier)) {
        shift |= ssCtrl;
    }
    if (Modifiers.testFlag(Qt::AltModifier)) {
        shift |= ssAlt;
    }
    if (Buttons.testFlag(Qt::LeftButton)) {
        shift |= ssLeft;
    }
    if (Buttons.testFlag(Qt::RightButton)) {
        shift |= ssRight;
    }
    if (Buttons.testFlag(Qt::MiddleButton)) {
        shift |= ssMiddle;
    }
    return shift;
}

Qt::KeyboardModifiers QtModifiersFromShiftState(TShiftState Shift) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (Shift & ssShift) != 0);
    modifiers.setFlag(Qt::ControlModifier, (Shift & ssCtrl) != 0);
    modifiers.setFlag(Qt::AltModifier, (Shift & ssAlt) != 0);
    return modifiers;
}

Qt::MouseButtons QtButtonsFromShiftState(TShiftState Shift) {
    Qt::MouseButtons buttons;
    buttons.setFlag(Qt::LeftButton, (Shift & ssLeft) != 0);
    buttons.setFlag(Qt::RightButton, (Shift & ssRight) != 0);
    buttons.setFlag(Qt::MiddleButton, (Shift & ssMiddle) != 0);
    return buttons;
}

WPARAM MouseKeysFromShiftState(TShiftState Shift) {
    WPARAM keys = 0;
    if ((Shift & ssLeft) != 0) {
        keys |= MK_LBUTTON;
    }
    if ((Shift & ssRight) != 0) {
        keys |= MK_RBUTTON;
    }
    if ((Shift & ssMiddle) != 0) {
        keys |= MK_MBUTTON;
    }
    if ((Shift & ssShift) != 0) {
        keys |= MK_SHIFT;
    }
    if ((Shift & ssCtrl) != 0) {
        keys |= MK_CONTROL;
    }
    return keys;
}

TShiftState ShiftStateFromMouseKeys(WPARAM Keys) {
    TShiftState shift = 0;
    if ((Keys & MK_LBUTTON) != 0) {
        shift |= ssLeft;
    }
    if ((Keys & MK_RBUTTON) != 0) {
        shift |= ssRight;
    }
    if ((Keys & MK_MBUTTON) != 0) {
        shift |= ssMiddle;
    }
    if ((Keys & MK_SHIFT) != 0) {
        shift |= ssShift;
    }
    if ((Keys & MK_CONTROL) != 0) {
        shift |= ssCtrl;
    }
    // Alt is not part of a mouse message; the keyboard state says whether it is held.
    return shift | (currentShift & ssAlt);
}

TShiftState CurrentShiftState() {
    return currentShift;
}

void SetCurrentShiftState(TShiftState Shift) {
    currentShift = Shift & (ssShift | ssCtrl | ssAlt);
}

bool IsShiftKeyDown(std::uint16_t Key) {
    switch (Key) {
        case VK_SHIFT:
            return (currentShift & ssShift) != 0;
        case VK_CONTROL:
            return (currentShift & ssCtrl) != 0;
        case VK_MENU:
            return (currentShift & ssAlt) != 0;
        default:
            return false;
    }
}
