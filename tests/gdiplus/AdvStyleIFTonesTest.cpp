/*
 * Tests the colour tone helpers, the two style interfaces, the enumeration values and the integer
 * list. The tone tests compare whole tone sets with colours worked out by hand. The interface test
 * finds its receivers by casting plain object pointers, and the list test follows one list through
 * a chain of edits, so each step there builds on the one before.
 */
#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/AdvStyleIFHandleList.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorTonesTest, MetroTonesFromOneAccentColour) {
    const TColorTones dark = MetroColorTones(false, clRed, clBlue);
    EXPECT_EQ(dark.Background, (TColorTone{0x000000, clRed, 0xFFFFFF}));
    EXPECT_EQ(dark.Foreground, (TColorTone{0xC0C0C0, 0xC0C0C0, 0x000000}));
    EXPECT_EQ(dark.Selected, (TColorTone{clRed, clRed, 0xFFFFFF}));
    // Hover is the accent made a fifth darker: 255 * 0.8 = 204 = 0xCC. Red sits in the lowest byte
    // of a TColor.
    EXPECT_EQ(dark.Hover, (TColorTone{0x0000CC, 0x0000CC, 0xFFFFFF}));
    EXPECT_EQ(dark.Disabled, (TColorTone{0xC0C0C0, 0x808080, 0x000000}));

    const TColorTones light = MetroColorTones(true, clRed, clBlue);
    EXPECT_EQ(light.Background, (TColorTone{0xFFFFFF, clRed, 0x000000}));
    EXPECT_EQ(MetroColorTones(true, clRed, clGreen), light);  // the third colour is not used
}

TEST(ColorTonesTest, DarkenColorScalesEachResolvedChannel) {
    // Each channel is scaled by (100 - percent) / 100 and kept within 0..255. For 0x80 = 128, 150
    // percent gives -64 and ends at 0, while -100 percent gives 256 and ends at 255. 0xF0 = 240 at
    // 50 percent gives 120 = 0x78.
    const struct {
        TColor color;
        int percent;
        TColor expected;
    } cases[] = {
        {0x123456, 0, 0x123456},   {0x123456, 100, 0x000000},
        {clBtnFace, 0, 0xF0F0F0},                             // system colours resolved first
        {clBtnFace, 50, 0x787878}, {0x050505, 50, 0x020202},  // 2.5 rounds half to even
        {0x070707, 50, 0x040404},                             // 3.5 too
        {0x808080, 150, 0x000000}, {0x808080, -100, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DarkenColor(c.color, c.percent), c.expected)
            << std::hex << c.color << " " << std::dec << c.percent;
    }
}

TEST(ColorTonesTest, EmptyMeansNoBackgroundColours) {
    TColorTones tones = ClearColorTones();
    EXPECT_EQ(tones.Disabled, (TColorTone{clNone, clNone, clNone}));
    EXPECT_TRUE(ColorTonesEmpty(tones));
    // A colour outside Background does not count, so the set is still empty.
    tones.Selected.BrushColor = clRed;
    EXPECT_TRUE(ColorTonesEmpty(tones));
    // One set Background field of the three is enough to make the tones non-empty.
    for (TColor TColorTone::*field :
         {&TColorTone::BrushColor, &TColorTone::BorderColor, &TColorTone::TextColor}) {
        TColorTones one = ClearColorTones();
        // 0 is black, a real colour and distinct from clNone.
        one.Background.*field = 0;
        EXPECT_FALSE(ColorTonesEmpty(one));
    }
}

// A control that takes both kinds of style.
class StyledThing : public TObject, public IAdvStyle, public IAdvTones {
public:
    void SetComponentStyle(TAdvStyle AStyle) override { style = AStyle; }
    void SetColorTones(const TColorTones& ATones) override { tones = ATones; }
    // Starts at a value the test does not assign, so a style that was never set would show.
    TAdvStyle style = tsCustom;
    TColorTones tones;
};

TEST(StyleInterfacesTest, AskedOfAnObjectWithDynamicCast) {
    StyledThing styled;
    TObject plain;
    // Held as plain TObject pointers, so the interfaces can be found only at run time. The cast
    // gives null for the object that implements neither.
    TObject* objects[] = {&styled, &plain};
    int styledCount = 0;
    for (TObject* object : objects) {
        if (auto* style = dynamic_cast<IAdvStyle*>(object)) {
            style->SetComponentStyle(tsOffice2013Gray);
            ++styledCount;
        }
        if (auto* tones = dynamic_cast<IAdvTones*>(object)) {
            tones->SetColorTones(MetroColorTones(true, clRed, clNone));
        }
    }
    EXPECT_EQ(styledCount, 1);
    EXPECT_EQ(styled.style, tsOffice2013Gray);
    EXPECT_EQ(styled.tones.Selected.BrushColor, clRed);
    EXPECT_STREQ(IID_IAdvStyle, "{11AC2DDC-C087-4298-AB6E-EA1B5017511B}");
    EXPECT_STREQ(IID_IAdvTones, "{1F492643-6699-4F25-8B34-3233FA735036}");
}

TEST(StyleInterfacesTest, EnumerationsKeepTheirOrdinals) {
    // Checked at compile time: each enumeration has to fit in one byte.
    static_assert(sizeof(TAdvStyle) == 1 && sizeof(TOfficeTheme) == 1);
    // Samples along both enumerations; an enumerator inserted before one of them would shift its
    // number.
    EXPECT_EQ(int(tsCustom), 8);
    EXPECT_EQ(int(tsWindows8), 16);
    EXPECT_EQ(int(tsOffice2013Gray), 19);
    EXPECT_EQ(int(ot2003Classic), 3);
    EXPECT_EQ(int(ot2013Gray), 12);
    EXPECT_EQ(int(otUnknown), 13);
}

TEST(HandleListTest, IntegersOverThePointerList) {
    THandleList list;
    EXPECT_EQ(list.Add(7), 0);
    list.Add(9);
    // The list is now 7, -1, 9, and the next Add makes it 7, -1, 9, 7.
    list.Insert(1, -1);
    list.Add(7);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetInteger(1), -1);
    EXPECT_TRUE(list.HasValue(9));
    // Leaves -1, 9, 7, so the later 7 moves from index 3 to 2.
    list.DeleteValue(7);  // the first one only
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetInteger(0), -1);
    EXPECT_EQ(list.GetInteger(2), 7);
    list.DeleteValue(12345);  // absent: nothing
    EXPECT_EQ(list.Count(), 3);
    list.SetInteger(0, 5);
    EXPECT_EQ(list.GetInteger(0), 5);
    list.Delete(0);
    EXPECT_FALSE(list.HasValue(5));

    // Two entries remain, 9 and 7, so -1 and 2 are the nearest invalid indexes on either side.
    for (int index : {-1, 2}) {
        try {
            list.GetInteger(index);
            // Reached only if the call above did not throw.
            ADD_FAILURE() << index;
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
    EXPECT_THROW(list.SetInteger(2, 1), EListError);
    EXPECT_THROW(list.Insert(3, 1), EListError);
}

}  // namespace
