/*
 * Translates virtual keys into scan codes and the scan code in a key message's data into the name
 * a layout shows. MapVirtualKey and the name table both take their codes from ScanCodeKeyData, so
 * a name is found under the same code the mapping returns. GetKeyNameText searches whichever table
 * LayoutKeyNames points to. TScopedKeyNameLayout redirects that one shared pointer while it lives,
 * so nested scopes have to end in reverse order.
 */
#include "platform/ui/KeyNames.h"

#include "platform/ui/KeyMapping.h"

#include <algorithm>
#include <utility>

namespace {

std::uint8_t ScanCodeOfKey(std::uint16_t Key) {
    return std::uint8_t((ScanCodeKeyData(Key, false) >> 16) & 0xFF);
}

// The US layout's names (scan code set 1): the named keys, then letters, digits and F keys at
// the scan codes the keyboard gives their virtual keys.
std::vector<TKeyName> BuildUsKeyNames() {
    // A code can stand twice, told apart by the extended flag: 0x1C is "Enter" plain and "Num
    // Enter" extended. The search takes the first match, so a repeated pair would hide the later
    // name.
    std::vector<TKeyName> names = {
        {0x01, false, "Esc"},        {0x0C, false, "-"},           {0x0D, false, "="},
        {0x0E, false, "Backspace"},  {0x0F, false, "Tab"},         {0x1A, false, "["},
        {0x1B, false, "]"},          {0x1C, false, "Enter"},       {0x1C, true, "Num Enter"},
        {0x1D, false, "Ctrl"},       {0x1D, true, "Right Ctrl"},   {0x27, false, ";"},
        {0x28, false, "'"},          {0x29, false, "`"},           {0x2A, false, "Shift"},
        {0x2B, false, "\\"},         {0x33, false, ","},           {0x34, false, "."},
        {0x35, false, "/"},          {0x35, true, "Num /"},        {0x36, false, "Right Shift"},
        {0x37, false, "Num *"},      {0x37, true, "Prnt Scrn"},    {0x38, false, "Alt"},
        {0x38, true, "Right Alt"},   {0x39, false, "Space"},       {0x3A, false, "Caps Lock"},
        {0x45, false, "Pause"},      {0x45, true, "Num Lock"},     {0x46, false, "Scroll Lock"},
        {0x46, true, "Break"},       {0x47, false, "Num 7"},       {0x47, true, "Home"},
        {0x48, false, "Num 8"},      {0x48, true, "Up"},           {0x49, false, "Num 9"},
        {0x49, true, "Page Up"},     {0x4A, false, "Num -"},       {0x4B, false, "Num 4"},
        {0x4B, true, "Left"},        {0x4C, false, "Num 5"},       {0x4D, false, "Num 6"},
        {0x4D, true, "Right"},       {0x4E, false, "Num +"},       {0x4F, false, "Num 1"},
        {0x4F, true, "End"},         {0x50, false, "Num 2"},       {0x50, true, "Down"},
        {0x51, false, "Num 3"},      {0x51, true, "Page Down"},    {0x52, false, "Num 0"},
        {0x52, true, "Insert"},      {0x53, false, "Num Del"},     {0x53, true, "Delete"},
        {0x54, false, "Sys Req"},    {0x5B, true, "Left Windows"}, {0x5C, true, "Right Windows"},
        {0x5D, true, "Application"},
    };
    // The virtual keys of a range are consecutive but their scan codes need not be, so each key's
    // code is looked up separately.
    const auto addRange = [&](std::uint16_t firstKey, int count, const auto& nameOf) {
        for (int i = 0; i < count; ++i) {
            names.push_back({ScanCodeOfKey(std::uint16_t(firstKey + i)), false, nameOf(i)});
        }
    };
    addRange('A', 26, [](int i) { return String(QChar(char16_t(u'A' + i))); });
    addRange('0', 10, [](int i) { return String::number(i); });
    addRange(VK_F1, 12, [](int i) { return QStringLiteral("F%1").arg(i + 1); });
    return names;
}

// Returns the pointer itself by reference, so that a scope can assign another table through it.
// The US table is built on the first call.
const std::vector<TKeyName>*& LayoutKeyNames() {
    static const std::vector<TKeyName> usNames = BuildUsKeyNames();
    static const std::vector<TKeyName>* names = &usNames;
    return names;
}

const TKeyName* FindKeyName(std::uint8_t ScanCode, bool Extended) {
    const std::vector<TKeyName>& names = *LayoutKeyNames();
    const auto found = std::find_if(names.begin(), names.end(), [&](const TKeyName& key) {
        return key.ScanCode == ScanCode && key.Extended == Extended;
    });
    return found == names.end() ? nullptr : &*found;
}

}  // namespace

UINT MapVirtualKey(UINT Code, UINT MapType) {
    // Larger codes are refused before the cast to 16 bits, which would turn 0x10041 into 0x41, the
    // letter A.
    if (MapType != MAPVK_VK_TO_VSC || Code > 0xFFFF) {
        return 0;
    }
    return ScanCodeOfKey(std::uint16_t(Code));
}

String GetKeyNameText(LPARAM KeyData, int MaxLength) {
    const auto scanCode = std::uint8_t((KeyData >> 16) & 0xFF);
    const bool extended = (KeyData & (LPARAM(1) << 24)) != 0;
    if (scanCode == 0 || MaxLength <= 0) {
        return {};
    }
    const TKeyName* key = FindKeyName(scanCode, extended);
    // With the US names, 0x1390000 (code 0x39, extended) has no entry of its own and reads as
    // "Space". The fallback works one way only: a plain 0x5B stays nameless.
    if (key == nullptr && extended) {
        key = FindKeyName(scanCode, false);
    }
    return key == nullptr ? String() : key->Name.left(MaxLength);
}

// previous_ is read before the body replaces the pointer, which then refers to this object's own
// names_.
TScopedKeyNameLayout::TScopedKeyNameLayout(std::vector<TKeyName> Names)
    : names_(std::move(Names)), previous_(LayoutKeyNames()) {
    LayoutKeyNames() = &names_;
}

TScopedKeyNameLayout::~TScopedKeyNameLayout() {
    LayoutKeyNames() = previous_;
}
