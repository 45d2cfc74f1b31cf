/*
 * Checks that ApplySystemFont picks the font's name and size by the flag it is given and leaves
 * the style alone.
 */
#include "office/toolbar/SystemFont.h"

#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

TEST(ToolBarSystemFont, VistaOrLaterGivesSegoeUi9AndOlderTahoma8KeepingTheStyle) {
    struct Case {
        bool vista;
        const char* name;
        int size;
    };
    for (const Case& c : {Case{true, "Segoe UI", 9}, Case{false, "Tahoma", 8}}) {
        TFont font;
        // The starting name and size match neither case, so a value left unchanged fails.
        font.SetName(QStringLiteral("Courier New"));
        font.SetSize(20);
        font.SetStyle(TFontStyles{fsBold});
        AdvToolBar::ApplySystemFont(font, c.vista);
        EXPECT_EQ(font.Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(font.Size(), c.size);
        EXPECT_EQ(font.Style(), TFontStyles{fsBold});
    }
}
