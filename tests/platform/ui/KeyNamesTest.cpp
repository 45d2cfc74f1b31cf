// The layout's key names that shortcut texts are spelled with, and the scan codes of virtual
// keys.
#include "platform/ui/KeyMapping.h"
#include "platform/ui/WindowApi.h"

#include <gtest/gtest.h>

namespace {

constexpr LPARAM kExtendedKeyBit = 0x1000000;
constexpr int kLongestName = 255;

// The key data a shortcut text asks about: the virtual key's scan code, with or without the
// extended bit.
LPARAM KeyDataOf(std::uint16_t Key, bool Extended) {
    return LPARAM(MapVirtualKey(Key, MAPVK_VK_TO_VSC)) << 16 | (Extended ? kExtendedKeyBit : 0);
}

struct KeyNameCase {
    std::uint16_t Key;
    bool Extended;
    const char* Name;
};

TEST(KeyNamesTest, UsLayoutNamesTheKeysAsThePlatformReportsThem) {
    const KeyNameCase cases[] = {
        {VK_CONTROL, false, "Ctrl"},
        {VK_SHIFT, false, "Shift"},
        {VK_MENU, false, "Alt"},
        {VK_RETURN, false, "Enter"},
        {VK_BACK, false, "Backspace"},
        {'K', false, "K"},
        {'7', false, "7"},
        {VK_F5, false, "F5"},
        {VK_F12, false, "F12"},
        {VK_PRIOR, true, "Page Up"},
        {VK_PRIOR, false, "Num 9"},
        {VK_NUMPAD9, false, "Num 9"},
        {VK_NUMPAD5, false, "Num 5"},
        {VK_DELETE, true, "Delete"},
        {VK_RETURN, true, "Num Enter"},
        {VK_CONTROL, true, "Right Ctrl"},
        // Keys with no extended key of their own read as themselves with the bit.
        {'K', true, "K"},
        {VK_SPACE, true, "Space"},
    };
    for (const auto& [key, extended, name] : cases) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << key << " extended " << extended);
        EXPECT_EQ(GetKeyNameText(KeyDataOf(key, extended), kLongestName), QString(name));
    }
}

TEST(KeyNamesTest, PageUpKeyMapsToTheScanCodeItSharesWithTheKeypadNine) {
    EXPECT_EQ(MapVirtualKey(0x21, MAPVK_VK_TO_VSC), 0x49u);
    EXPECT_EQ(GetKeyNameText(LPARAM(0x49) << 16 | kExtendedKeyBit, kLongestName), "Page Up");
    EXPECT_EQ(GetKeyNameText(LPARAM(0x49) << 16, kLongestName), "Num 9");
    // The key data of a key message gives the same names.
    EXPECT_EQ(GetKeyNameText(ScanCodeKeyData(VK_PRIOR, false), kLongestName), "Page Up");
    EXPECT_EQ(GetKeyNameText(ScanCodeKeyData(VK_PRIOR, true), kLongestName), "Num 9");
}

TEST(KeyNamesTest, KeysWithoutScanCodeOrNameReadEmpty) {
    // A virtual key with no scan code, a code past the virtual keys and another map type.
    EXPECT_EQ(MapVirtualKey(0xFF, MAPVK_VK_TO_VSC), 0u);
    EXPECT_EQ(MapVirtualKey(0x10021, MAPVK_VK_TO_VSC), 0u);
    EXPECT_EQ(MapVirtualKey(VK_PRIOR, 1), 0u);
    EXPECT_EQ(GetKeyNameText(0, kLongestName), "");
    EXPECT_EQ(GetKeyNameText(kExtendedKeyBit, kLongestName), "");
    EXPECT_EQ(GetKeyNameText(LPARAM(0x7E) << 16, kLongestName), "");
    // Bits outside the scan code and the extended bit do not change the key.
    EXPECT_EQ(GetKeyNameText(LPARAM(0x1D) << 16 | 0x1, kLongestName), "Ctrl");
}

TEST(KeyNamesTest, NameIsCutToTheGivenLength) {
    const LPARAM pageUp = KeyDataOf(VK_PRIOR, true);
    const struct {
        int MaxLength;
        const char* Name;
    } cases[] = {{8, "Page Up"}, {7, "Page Up"}, {4, "Page"}, {1, "P"}, {0, ""}, {-1, ""}};
    for (const auto& [maxLength, name] : cases) {
        SCOPED_TRACE(maxLength);
        EXPECT_EQ(GetKeyNameText(pageUp, maxLength), QString(name));
    }
}

TEST(KeyNamesTest, InstalledLayoutNamesTheKeysUntilItEnds) {
    {
        const TScopedKeyNameLayout german({{0x1D, false, "Strg"},
                                           {0x2A, false, "Umschalt"},
                                           {0x49, true, "Bild-Auf"},
                                           {0x49, false, "9 (Zehnertastatur)"}});
        EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_CONTROL, false), kLongestName), "Strg");
        EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_SHIFT, false), kLongestName), "Umschalt");
        EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_PRIOR, true), kLongestName), "Bild-Auf");
        EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_PRIOR, false), kLongestName), "9 (Zehnertastatur)");
        // The layout's table is the whole of it: a key it does not name has no name.
        EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_MENU, false), kLongestName), "");
        {
            const TScopedKeyNameLayout inner({{0x1D, false, "Ctl"}});
            EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_CONTROL, false), kLongestName), "Ctl");
        }
        EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_CONTROL, false), kLongestName), "Strg");
    }
    EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_CONTROL, false), kLongestName), "Ctrl");
    EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_PRIOR, true), kLongestName), "Page Up");
    EXPECT_EQ(GetKeyNameText(KeyDataOf(VK_MENU, false), kLongestName), "Alt");
}

}  // namespace
