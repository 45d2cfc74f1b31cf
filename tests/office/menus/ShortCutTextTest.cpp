// Shortcut texts: the platform's, or the keyboard layout's key names in Alt+Ctrl+Shift order.
#include "office/menus/ShortCutText.h"
#include "platform/ui/KeyNames.h"

#include <gtest/gtest.h>

namespace {

// With the flag off the platform's text is expected, including "Win+"; with it on the text is put
// together from key names. 0x21 and 0x69 share a scan code and differ in the extended bit, which
// is what separates "Page up" from "Num 9".
TEST(ShortCutTextIntl, InternationalTextsByLayoutNames) {
    struct Case {
        TShortCut shortCut;
        bool international;
        const char* expected;
    };
    const Case table[] = {
        {scCtrl | 'S', false, "Ctrl+S"},
        {scWinKey | scCtrl | 'S', false, "Win+Ctrl+S"},
        {0x7C, true, "F13"},
        {0x87, true, "F24"},
        {0x70, true, "F1"},
        {scCtrl | scShift | 0x74, true, "Ctrl+Shift+F5"},
        {scAlt | scCtrl | scShift | 'A', true, "Alt+Ctrl+Shift+A"},
        {scWinKey | 'A', true, "A"},  // the flag adds nothing here
        {0x21, true, "Page up"},      // extended bit: the navigation key
        {0x69, true, "Num 9"},        // no extended bit for the keypad
        {0x6A, true, "Num *"},
        {0x6B, true, "Num +"},
        {0x6D, true, "Num -"},
        {0x6E, true, "Num del"},
        {0x2E, true, "Delete"},
        {0x0D, true, "Enter"},
        {0x08, true, "Backspace"},
    };
    for (const Case& c : table) {
        EXPECT_EQ(ShortCutToTextIntl(c.shortCut, c.international), QString::fromUtf8(c.expected))
            << std::hex << c.shortCut;
    }
}

// The first character stays as it is, the rest become lower case, and the letter after the first
// bracket becomes upper case. So in "ab(cd(EF" the c is raised, while the E after the second
// bracket is lowered. "X(" and "(" end at the bracket, with no letter to raise.
TEST(ShortCutTextIntl, CapitalisingKeepsTheLengthAndReadsNothingPastTheText) {
    const std::pair<const char*, const char*> table[] = {
        {"PAGE UP", "Page up"},
        {"NUM 1 (NUMPAD)", "Num 1 (Numpad)"},
        {"X(", "X("},
        {"(", "("},
        {"", ""},
        {"ab(cd(EF", "ab(Cd(ef"},
    };
    for (const auto& [name, expected] : table) {
        EXPECT_EQ(CapitaliseKeyName(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
    }
}

// Entries hold a scan code, the extended bit and a name. 0x69 is looked up as 0x49 without the
// extended bit, and the hyphens in its name start no new capital.
TEST(ShortCutTextIntl, TheLayoutInForceGivesItsWords) {
    const TScopedKeyNameLayout layout({{0x1D, false, "STRG"},
                                       {0x2A, false, "UMSCHALT"},
                                       {0x1E, false, "A"},
                                       {0x49, false, "BILD-NACH-OBEN (ZIFFERNBLOCK)"}});
    EXPECT_EQ(ShortCutToTextIntl(scCtrl | scShift | 'A', true), "Strg+Umschalt+A");
    EXPECT_EQ(ShortCutToTextIntl(0x69, true), "Bild-nach-oben (Ziffernblock)");
}

}  // namespace
