/*
 * Translates keys, modifiers and mouse buttons between Qt's values and the platform's virtual
 * keys, shift states and message parameters, and keeps the keyboard state that GetKeyState answers
 * from. That state lives in variables shared by the whole file and changes only through the Note
 * and Set functions, so the queries are as current as the last event passed to those. Ctrl is
 * tracked by side as well: NoteModifierKey records which of the two keys is down, and NoteKeyState
 * consults that record before it lets Ctrl go.
 */
#include "platform/ui/KeyMapping.h"

#include <QtGui/QKeyEvent>

#include <bitset>
#include <utility>

namespace {

// Holds only ssShift, ssCtrl and ssAlt; mouse buttons never get in here.
TShiftState currentShift = 0;
// Holds only ssTouch and ssPen, which ShiftStateFromMouseKeys adds to what a mouse message says.
TShiftState pointerShift = 0;
// Which virtual keys are held, by the key and mouse events seen.
std::bitset<256> heldKeys;

// Which Ctrl keys are known to be held (by their native key); none known while Ctrl is held
// means the window system did not say which.
constexpr unsigned kLeftCtrl = 1;
constexpr unsigned kRightCtrl = 2;
// A set of the two bits above: 3 means both Ctrl keys are held. It must be 0 whenever ssCtrl is
// off, or a later release would take the other key for still held.
unsigned ctrlSides = 0;
// The X11 key symbols of the two Ctrl keys.
constexpr std::uint32_t kXkControlL = 0xFFE3;
constexpr std::uint32_t kXkControlR = 0xFFE4;

// The keypad keys that have no digit.
constexpr std::pair<int, std::uint16_t> kKeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},     {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Slash, VK_DIVIDE},
};

// The scan codes of a PC keyboard (set 1) for the keys that are not letters, digits or F keys.
constexpr std::pair<std::uint16_t, std::uint8_t> kScanCodes[] = {
    {VK_ESCAPE, 0x01},  {0xBD, 0x0C},        {0xBB, 0x0D},        {VK_BACK, 0x0E},
    {VK_TAB, 0x0F},     {0xDB, 0x1A},        {0xDD, 0x1B},        {VK_RETURN, 0x1C},
    {VK_CONTROL, 0x1D}, {VK_LCONTROL, 0x1D}, {VK_RCONTROL, 0x1D}, {0xBA, 0x27},
    {0xDE, 0x28},       {0xC0, 0x29},        {VK_SHIFT, 0x2A},    {VK_LSHIFT, 0x2A},
    {0xDC, 0x2B},       {0xBC, 0x33},        {0xBE, 0x34},        {0xBF, 0x35},
    {VK_DIVIDE, 0x35},  {VK_RSHIFT, 0x36},   {VK_MULTIPLY, 0x37}, {VK_MENU, 0x38},
    {VK_SPACE, 0x39},   {VK_CAPITAL, 0x3A},  {VK_NUMLOCK, 0x45},  {VK_SCROLL, 0x46},
    {VK_HOME, 0x47},    {VK_NUMPAD7, 0x47},  {VK_UP, 0x48},       {VK_NUMPAD8, 0x48},
    {VK_PRIOR, 0x49},   {VK_NUMPAD9, 0x49},  {VK_SUBTRACT, 0x4A}, {VK_LEFT, 0x4B},
    {VK_NUMPAD4, 0x4B}, {VK_CLEAR, 0x4C},    {VK_NUMPAD5, 0x4C},  {VK_RIGHT, 0x4D},
    {VK_NUMPAD6, 0x4D}, {VK_ADD, 0x4E},      {VK_END, 0x4F},      {VK_NUMPAD1, 0x4F},
    {VK_DOWN, 0x50},    {VK_NUMPAD2, 0x50},  {VK_NEXT, 0x51},     {VK_NUMPAD3, 0x51},
    {VK_INSERT, 0x52},  {VK_NUMPAD0, 0x52},  {VK_DELETE, 0x53},   {VK_DECIMAL, 0x53},
    {VK_F11, 0x57},     {VK_F12, 0x58},      {VK_LWIN, 0x5B},     {VK_RWIN, 0x5C},
    {VK_APPS, 0x5D},
};

// Keys whose scan code carries the extended bit wherever they are; the movement keys carry it
// when they are not the keypad's.
bool IsExtendedKey(std::uint16_t Key, bool Keypad) {
    switch (Key) {
        case VK_RCONTROL:
        case VK_DIVIDE:
        case VK_NUMLOCK:
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS:
            return true;
        case VK_RETURN:
            // The main Return and the keypad's Enter share scan code 0x1C; only the extended bit
            // tells them apart.
            return Keypad;
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_INSERT:
        case VK_DELETE:
            // A keypad key and its twin in the movement block share a scan code, such as 0x47 for
            // Home and keypad 7, so the bit marks the twin.
            return !Keypad;
        default:
            return false;
    }
}

// Tries the digits, the letter rows and the F keys by arithmetic, then the table. A key found
// nowhere gives 0.
std::uint8_t ScanCodeOf(std::uint16_t Key) {
    // The letter rows of the keyboard, each with the scan code of its first key.
    static constexpr std::pair<const char*, std::uint8_t> kLetterRows[] = {
        {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
    if (Key >= '1' && Key <= '9') {
        // '1' has code 0x02, so '5' gives 0x02 + 4 = 0x06. '0' comes after '9' on the keyboard,
        // not before '1', and so has a case of its own.
        return std::uint8_t(0x02 + (Key - '1'));
    }
    if (Key == '0') {
        return 0x0B;
    }
    if (Key >= 'A' && Key <= 'Z') {
        for (const auto& [row, first] : kLetterRows) {
            for (int i = 0; row[i] != 0; ++i) {
                if (row[i] == Key) {
                    // Codes follow the position in the row, not the alphabet: 'D' is at index 2 of
                    // its row, giving 0x1E + 2 = 0x20.
                    return std::uint8_t(first + i);
                }
            }
        }
    }
    if (Key >= VK_F1 && Key <= VK_F10) {
        // Only F1 to F10 are consecutive, 0x3B to 0x44; F11 and F12 stand in kScanCodes.
        return std::uint8_t(0x3B + (Key - VK_F1));
    }
    for (const auto& [vk, scan] : kScanCodes) {
        if (vk == Key) {
            return scan;
        }
    }
    return 0;
}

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

// Gives 0 when the table lacks the key, which VirtualKeyFromQt relies on to go on to its next
// rule.
template <class Table>
std::uint16_t LookUpVirtualKey(const Table& table, int qtKey) {
    for (const auto& [key, vk] : table) {
        if (key == qtKey) {
            return vk;
        }
    }
    return 0;
}

// The first match wins where several Qt keys share a virtual key, so the order of the table
// matters: VK_TAB gives Key_Tab rather than Key_Backtab, and VK_RETURN gives Key_Return rather
// than Key_Enter.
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

// The keypad is tried first because Qt uses the same key value for both places: Key_5 is
// VK_NUMPAD5 with the keypad flag and '5' without it, and Key_Minus is VK_SUBTRACT or 0xBD. A
// keypad key that matches neither keypad rule, such as Key_Home, falls through to the common
// rules. The result is 0 for a key without a virtual key.
std::uint16_t VirtualKeyFromQt(int QtKey, Qt::KeyboardModifiers Modifiers) {
    if (Modifiers.testFlag(Qt::KeypadModifier)) {
        if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) {
            return std::uint16_t(VK_NUMPAD0 + (QtKey - Qt::Key_0));
        }
        if (const std::uint16_t vk = LookUpVirtualKey(kKeypadKeys, QtKey)) {
            return vk;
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

// The way back from VirtualKeyFromQt, except that the keypad flag is lost: VK_NUMPAD5 and '5' both
// give Key_5. A key without a counterpart gives Key_unknown.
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
    // These codes need the keypad table, as kNamedKeys knows the same Qt keys under their main
    // keyboard codes.
    if (Key >= VK_MULTIPLY && Key <= VK_DIVIDE) {
        return LookUpQtKey(kKeypadKeys, Key);
    }
    return LookUpQtKey(kNamedKeys, Key);
}

// Modifiers and buttons outside the six tested here, such as Qt's Meta key or the extra mouse
// buttons, are dropped.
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

// Takes the modifier half of a shift state; QtButtonsFromShiftState takes the button half.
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

// A mouse message has no flag for Alt, so ssAlt is lost here, as are ssTouch and ssPen;
// ShiftStateFromMouseKeys adds them back from the stored state.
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

// Shift and Ctrl are taken from the message and not from currentShift, so they are those the
// message was made with.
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
    return shift | (currentShift & ssAlt) | pointerShift;
}

TShiftState CurrentShiftState() {
    return currentShift;
}

void SetCurrentShiftState(TShiftState Shift) {
    currentShift = Shift & (ssShift | ssCtrl | ssAlt);
    // With Ctrl up no side can be held. Forgetting the sides here also covers a release this file
    // was never told of, which would otherwise keep Ctrl held after the next one.
    if ((currentShift & ssCtrl) == 0) {
        ctrlSides = 0;
    }
}

// Answers for the three modifiers only; any other key gives false even while it is held.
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

// Tells the two Ctrl keys apart, which Qt's key value does not, by the native key symbol. Keys
// other than Ctrl are ignored.
void NoteModifierKey(const QKeyEvent* Event) {
    if (Event->key() != Qt::Key_Control) {
        return;
    }
    const std::uint32_t native = Event->nativeVirtualKey();
    const unsigned side = native == kXkControlL   ? kLeftCtrl
                          : native == kXkControlR ? kRightCtrl
                                                  : 0;
    if (Event->type() == QEvent::KeyPress) {
        // Set even when the side is unknown: Ctrl is then held with ctrlSides possibly 0, and
        // GetKeyState reports both sides down.
        currentShift |= ssCtrl;
        ctrlSides |= side;
        return;
    }
    ctrlSides &= ~side;
    // Ctrl stays held only if the released side is known and the other one remains: from 3,
    // releasing the left key leaves 2 and Ctrl on. A release of unknown side ends both, since
    // nothing tells which is left.
    if (side == 0 || ctrlSides == 0) {
        currentShift &= ~ssCtrl;
        ctrlSides = 0;
    }
}

namespace {

// Gives a reference to the key's stored toggle, for reading and for writing.
bool& LockToggle(int Key) {
    static bool num = false;
    static bool caps = false;
    static bool scroll = false;
    static bool none = false;
    // A write for a key without a toggle lands in none; clearing it on each call keeps that write
    // from showing in the next read.
    none = false;
    switch (Key) {
        case VK_NUMLOCK:
            return num;
        case VK_CAPITAL:
            return caps;
        case VK_SCROLL:
            return scroll;
        default:
            return none;
    }
}

}  // namespace

void SetLockKeyToggled(std::uint16_t Key, bool On) {
    LockToggle(Key) = On;
}

void NoteKeyState(std::uint16_t Key, bool Down) {
    // Key can exceed the 256 tracked codes, and bitset::set throws on a position out of range.
    if (Key >= heldKeys.size()) {
        return;
    }
    heldKeys.set(Key, Down);
    // A modifier's own release still carries its modifier flag in Qt's event: the key itself
    // says whether it is held.
    TShiftState bit = 0;
    switch (Key) {
        case VK_SHIFT:
            bit = ssShift;
            break;
        case VK_CONTROL:
            bit = ssCtrl;
            break;
        case VK_MENU:
            bit = ssAlt;
            break;
        default:
            // Only modifiers go on to change currentShift; for other keys heldKeys is the whole
            // record.
            return;
    }
    // A Ctrl key released while the other one is known to be held leaves Ctrl held
    // (NoteModifierKey keeps the sides).
    if (Down) {
        currentShift |= bit;
    } else if (Key != VK_CONTROL || ctrlSides == 0) {
        currentShift &= ~bit;
    }
}

// The kind stays in force until the next call; a value with neither flag, such as 0, clears it.
void SetPointerShiftState(TShiftState Kind) {
    pointerShift = Kind & (ssTouch | ssPen);
}

// The sign bit says that the key is down, the lowest bit that a lock is on. The three lock keys
// report only their toggle, never being down, and the modifiers are read from currentShift rather
// than heldKeys.
std::int16_t GetKeyState(int VirtKey) {
    constexpr std::int16_t kDown = std::int16_t(0x8000);
    const auto sideDown = [](unsigned side) {
        // With Ctrl held and no side known, both sides count as down, so a test for either key
        // still succeeds.
        return (currentShift & ssCtrl) != 0 && (ctrlSides == 0 || (ctrlSides & side) != 0);
    };
    switch (VirtKey) {
        case VK_LCONTROL:
            return sideDown(kLeftCtrl) ? kDown : 0;
        case VK_RCONTROL:
            return sideDown(kRightCtrl) ? kDown : 0;
        case VK_NUMLOCK:
        case VK_CAPITAL:
        case VK_SCROLL:
            return LockToggle(VirtKey) ? 1 : 0;
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
            return IsShiftKeyDown(std::uint16_t(VirtKey)) ? kDown : 0;
        default:
            // The range is tested before the conversion to size_t: a negative key or one from 256
            // up counts as not held instead of making bitset::test throw.
            return VirtKey >= 0 && std::size_t(VirtKey) < heldKeys.size() &&
                           heldKeys.test(std::size_t(VirtKey))
                       ? kDown
                       : 0;
    }
}

// Gives the characters a key press types, empty if there are none. Return, Backspace, Tab and
// Escape are decided by the key alone, with QtText ignored.
String CharCodesOfKey(std::uint16_t Key, TShiftState Shift, const String& QtText) {
    // Ctrl together with Alt does not count, because AltGr is commonly reported as that pair and
    // has to type its character.
    const bool ctrlOnly = (Shift & (ssCtrl | ssAlt)) == ssCtrl;
    switch (Key) {
        case VK_RETURN:
            return String(QChar(ctrlOnly ? u'\n' : u'\r'));
        case VK_BACK:
            return String(QChar(ctrlOnly ? char16_t(0x7F) : u'\b'));
        case VK_TAB:
            return String(QChar(u'\t'));
        case VK_ESCAPE:
            return String(QChar(char16_t(0x1B)));
        default:
            break;
    }
    if (ctrlOnly) {
        // Ctrl with a letter gives its control code: 'A' is 1, 'C' is 3 and 'Z' is 26. With any
        // other key it types nothing.
        return Key >= 'A' && Key <= 'Z' ? String(QChar(char16_t(Key - 'A' + 1))) : String();
    }
    String typed;
    for (const QChar c : QtText) {
        // Drops control characters Qt may put in the text, as the keys that should give one are
        // handled above.
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) {
            typed += c;
        }
    }
    return typed;
}

// Builds the key part of a key message's LPARAM: the scan code in bits 16 to 23 and the extended
// flag in bit 24. VK_LEFT has code 0x4B, so the arrow key gives 0x014B0000 and the keypad's gives
// 0x004B0000. The low 16 bits, where a key message has its repeat count, stay 0.
LPARAM ScanCodeKeyData(std::uint16_t Key, bool Keypad) {
    constexpr LPARAM kExtendedKeyData = LPARAM(1) << 24;
    return (LPARAM(ScanCodeOf(Key)) << 16) | (IsExtendedKey(Key, Keypad) ? kExtendedKeyData : 0);
}
