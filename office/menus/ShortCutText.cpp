/*
 * Builds a shortcut's text either with the platform's ShortCutToText or from the keyboard layout's
 * key names. In the second case KeyName numbers the function keys itself, and for other keys turns
 * the virtual key into a scan code, asks for its name and has CapitaliseKeyName even out the
 * letter case. The modifiers' names take the same route.
 */
#include "office/menus/ShortCutText.h"

#include "platform/ui/KeyNames.h"
#include "platform/ui/Messages.h"

namespace {

constexpr std::uint16_t kBackKey = 0x08;
constexpr std::uint16_t kReturnKey = 0x0D;
constexpr std::uint16_t kShiftKey = 0x10;
constexpr std::uint16_t kControlKey = 0x11;
constexpr std::uint16_t kMenuKey = 0x12;
constexpr std::uint16_t kFirstFunctionKey = 0x70;
constexpr std::uint16_t kLastFunctionKey = 0x87;
constexpr LPARAM kExtendedKeyBit = 0x1000000;
constexpr int kMaxKeyNameLength = 255;

// The keypad's digits, decimal point and operators share their scan codes with the
// navigation keys, which the extended bit names: Num 9 would read "Page up".
bool IsKeypadKey(std::uint16_t Key) {
    constexpr std::uint16_t kNumpad0 = 0x60;
    constexpr std::uint16_t kNumpad9 = 0x69;
    constexpr std::uint16_t kMultiply = 0x6A;
    constexpr std::uint16_t kAdd = 0x6B;
    constexpr std::uint16_t kSubtract = 0x6D;
    constexpr std::uint16_t kDecimal = 0x6E;
    return (Key >= kNumpad0 && Key <= kNumpad9) || Key == kMultiply || Key == kAdd ||
           Key == kSubtract || Key == kDecimal;
}

// With the bit set, Enter, Ctrl and Alt would be named as the keypad or right-hand key.
bool TakesExtendedBit(std::uint16_t Key) {
    switch (Key) {
        case kBackKey:
        case kReturnKey:
        case kShiftKey:
        case kControlKey:
        case kMenuKey:
            return false;
        default:
            return !IsKeypadKey(Key);
    }
}

String KeyName(std::uint16_t Key) {
    // Key 0x7B gives 0x7B - 0x70 + 1 = 12, so "F12".
    if (Key >= kFirstFunctionKey && Key <= kLastFunctionKey) {
        return QStringLiteral("F%1").arg(Key - kFirstFunctionKey + 1);
    }
    // GetKeyNameText expects the LPARAM of a key message: the scan code from bit 16 on, the
    // extended flag in bit 24.
    LPARAM keyData = LPARAM(MapVirtualKey(Key, MAPVK_VK_TO_VSC)) << 16;
    if (TakesExtendedBit(Key)) {
        keyData |= kExtendedKeyBit;
    }
    return CapitaliseKeyName(GetKeyNameText(keyData, kMaxKeyNameLength));
}

}  // namespace

String CapitaliseKeyName(const String& Name) {
    if (Name.isEmpty()) {
        return Name;
    }
    // "NUM (ENTER)" becomes "Num (enter)" here and "Num (Enter)" below; a "(" at the very end has
    // no character to raise.
    String result = Name.left(1) + Name.mid(1).toLower();
    const qsizetype bracket = result.indexOf(u'(');
    if (bracket >= 0 && bracket + 1 < result.size()) {
        result[bracket + 1] = result[bracket + 1].toUpper();
    }
    return result;
}

String ShortCutToTextIntl(TShortCut ShortCut, bool International) {
    if (!International) {
        const String text = ShortCutToText(ShortCut);
        return (ShortCut & scWinKey) != 0 ? String::fromUtf16(kWinKeyPrefix) + text : text;
    }
    String text = KeyName(ShortCut & 0xFF);
    const struct {
        TShortCut flag;
        std::uint16_t key;
    } modifiers[] = {{scShift, kShiftKey}, {scCtrl, kControlKey}, {scAlt, kMenuKey}};
    // Each name goes in front, so the last modifier ends up first: with English names, S grows to
    // "Shift+S" and then "Ctrl+Shift+S".
    for (const auto& modifier : modifiers) {
        if ((ShortCut & modifier.flag) != 0) {
            text = KeyName(modifier.key) + u'+' + text;
        }
    }
    return text;
}
