/*
 * Covers smaller properties of controls, menus, panels and forms: double buffering, help settings,
 * reading direction, bevels and the glass frame. Tests of plain storage write a value and read it
 * back, while tests of drawing render into an image and probe pixels whose positions follow from
 * the sizes set just before. The help test goes further and follows values from an action through
 * its link into the control.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

using UiPixels::PixelIs;

namespace {

// A control that draws a pattern and notes whether its paint went to a memory context.
class PatternControl : public TCustomControl {
public:
    PatternControl(TComponent* owner, TWinControl* parent) : TCustomControl(owner) {
        SetParent(parent);
        SetBounds(10, 10, 60, 40);
    }
    bool paintedInMemory = false;

protected:
    // The flag is overwritten at every paint, so it tells about the latest one only. A test has to
    // render again after switching the buffering before it reads the flag.
    void Paint() override {
        paintedInMemory = Canvas()->Handle()->IsMemory();
        Canvas()->Brush()->SetColor(clNavy);
        Canvas()->FillRect(TRect(0, 0, Width(), Height()));
        Canvas()->Brush()->SetColor(clYellow);
        Canvas()->Ellipse(5, 5, 40, 30);
    }
};

TEST(DoubleBufferedTest, BufferedPaintShowsTheSamePixelsThroughAMemoryContext) {
    ControlTestParts::OverlapForm f;
    auto* const pattern = new PatternControl(f.form.get(), f.panel);
    UiInput::ShowForm(f.form.get());
    // Rendered before buffering is switched on and kept as the reference for the comparison of
    // whole images below.
    const QImage direct = UiPixels::Render(f.panel);
    EXPECT_FALSE(pattern->paintedInMemory);

    EXPECT_FALSE(f.panel->DoubleBuffered());
    // The parent and the pattern are both windowed controls, and both are switched.
    f.panel->SetDoubleBuffered(true);
    pattern->SetDoubleBuffered(true);
    const QImage buffered = UiPixels::Render(f.panel);
    EXPECT_TRUE(pattern->paintedInMemory);
    EXPECT_EQ(buffered, direct);
    // The swatches (windowless children) and the pattern are there.
    EXPECT_TRUE(PixelIs(buffered, 65, 60, clBlue));
    // The pattern sits at (10, 10) in the panel, so this is its own point (2, 2), in the navy
    // corner outside the ellipse. The next probe is its point (20, 17), near the ellipse's centre.
    EXPECT_TRUE(PixelIs(buffered, 12, 12, clNavy));
    EXPECT_TRUE(PixelIs(buffered, 30, 27, clYellow));
}

TEST(HelpPropertiesTest, ControlKeepsItsHelpAndTakesTheActionsThroughTheLink) {
    ControlTestParts::OverlapForm f;
    TControl* const control = f.a;
    EXPECT_EQ(control->HelpContext(), 0);
    EXPECT_TRUE(control->HelpKeyword().isEmpty());
    EXPECT_EQ(control->HelpType(), htContext);

    control->SetHelpContext(17);
    control->SetHelpKeyword(QStringLiteral("lamps"));
    control->SetHelpType(htKeyword);
    EXPECT_EQ(control->HelpContext(), 17);
    EXPECT_EQ(control->HelpKeyword(), QStringLiteral("lamps"));
    EXPECT_EQ(control->HelpType(), htKeyword);

    auto* const action = new TAction(f.form.get());
    action->SetHelpContext(40);
    action->SetHelpKeyword(QStringLiteral("outputs"));
    // Taking the action replaces the control's own three values. The type falls back to htContext
    // because the action still has that type.
    control->SetAction(action);
    EXPECT_EQ(control->HelpContext(), 40);
    EXPECT_EQ(control->HelpKeyword(), QStringLiteral("outputs"));
    EXPECT_EQ(control->HelpType(), htContext);

    // The control is not touched here: later changes of the action have to reach it through the
    // link that SetAction set up.
    action->SetHelpContext(41);
    action->SetHelpType(htKeyword);
    EXPECT_EQ(control->HelpContext(), 41);
    EXPECT_EQ(control->HelpType(), htKeyword);
    // A link sees help as linked while all three agree.
    TControlActionLink link(control);
    // At this point the control and the action agree on context 41, keyword "outputs" and type
    // htKeyword. Changing the control's context to 5 is enough to break the agreement.
    link.SetAction(action);
    EXPECT_TRUE(link.IsHelpLinked());
    control->SetHelpContext(5);
    EXPECT_FALSE(link.IsHelpLinked());
}

// The right-most column of Image in which a pixel of Color lies, or -1.
int RightMostColumnOf(const QImage& Image, TColor Color) {
    // Goes column by column from the right edge, so the first hit is the answer. Colours are
    // compared with a tolerance of 40, because smoothed text need not contain the exact colour.
    for (int x = Image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < Image.height(); ++y) {
            if (UiPixels::ColorsNear(UiPixels::PixelAt(Image, x, y), Color, 40)) {
                return x;
            }
        }
    }
    return -1;
}

TEST(MenuBiDiTest, RightToLeftMenuEndsTheDefaultDrawnCaptionAtTheRight) {
    TPopupMenu menu(nullptr);
    auto* const item = new TMenuItem(&menu);
    item->SetCaption(QStringLiteral("Open"));
    menu.Items()->Add(item);
    // The item is drawn into a bitmap of just this size, so columns of the image equal coordinates
    // of the rectangle.
    const TRect rect(0, 0, 200, 22);

    struct Case {
        TBiDiMode mode;
        bool rightToLeft;
    };
    for (const Case c : {Case{bdLeftToRight, false}, Case{bdRightToLeft, true}}) {
        SCOPED_TRACE(c.rightToLeft);
        menu.SetBiDiMode(c.mode);
        EXPECT_EQ(menu.IsRightToLeft(), c.rightToLeft);
        // A fresh bitmap for each direction, so that the caption of the first round cannot be
        // found in the second.
        TBitmap bitmap;
        bitmap.SetSize(rect.Width(), rect.Height());
        item->AdvancedDrawItem(bitmap.Canvas(), rect, 0, false);
        const int textEnd = RightMostColumnOf(bitmap.ToImage(), clBlack);
        // Needed before the comparisons: the -1 for "no text found" would pass the left-to-right
        // check.
        ASSERT_GE(textEnd, 0);
        if (c.rightToLeft) {
            // The text area ends 22 pixels before the right edge (check and arrow room).
            EXPECT_GE(textEnd, rect.Right - 26);
            EXPECT_LT(textEnd, rect.Right - 21);
        } else {
            // "Open" is short, so a caption that starts at the left ends well before column 100.
            EXPECT_LT(textEnd, rect.Right / 2);
        }
    }
}

TEST(MenuFlagsTest, CopiedMenuPropertiesAreStored) {
    TPopupMenu menu(nullptr);
    // The defaults are read first; the values written next differ from them, so a setter without
    // effect would be noticed.
    EXPECT_EQ(menu.AutoHotkeys(), maAutomatic);
    EXPECT_EQ(menu.TrackButton(), tbRightButton);
    menu.SetAutoHotkeys(maManual);
    menu.SetTrackButton(tbLeftButton);
    EXPECT_EQ(menu.AutoHotkeys(), maManual);
    EXPECT_EQ(menu.TrackButton(), tbLeftButton);
    EXPECT_EQ(menu.HelpContext(), 0);
    menu.SetHelpContext(7);
    EXPECT_EQ(menu.HelpContext(), 7);
    TMenuItem item(nullptr);
    item.SetHelpContext(12);
    EXPECT_EQ(item.HelpContext(), 12);
}

TEST(PanelTest, PanelFillsItsColourInsideARaisedBevel) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    auto* const panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 100, 50);
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
    EXPECT_EQ(panel->BevelInner(), bvNone);
    EXPECT_EQ(panel->BevelWidth(), 1);
    panel->SetColor(clTeal);
    panel->SetBevelWidth(2);
    UiInput::ShowForm(form.get());
    const QImage image = UiPixels::Render(panel);

    struct Case {
        int x, y;
        TColor expected;
        const char* why;
    };
    // With a bevel width of 2 on a panel of 100 x 50, the edges cover columns 0, 1, 98 and 99 and
    // rows 0, 1, 48 and 49. The panel's own colour runs from (2, 2) to (97, 47).
    const Case raised[] = {
        {0, 20, clBtnHighlight, "left edge lit"},
        {1, 20, clBtnHighlight, "two pixels wide"},
        {50, 0, clBtnHighlight, "top edge lit"},
        {99, 20, clBtnShadow, "right edge in shadow"},
        {50, 48, clBtnShadow, "bottom edge in shadow, second ring"},
        {2, 2, clTeal, "the colour starts inside the bevel"},
        {50, 25, clTeal, "the middle"},
    };
    for (const Case& c : raised) {
        EXPECT_TRUE(PixelIs(image, c.x, c.y, c.expected)) << c.why;
    }

    // A lowered outer bevel swaps the lit and shadowed sides. The inner bevel adds a second frame
    // in columns 2 and 3, which moves the start of the fill to 4.
    panel->SetBevelOuter(bvLowered);
    panel->SetBevelInner(bvRaised);
    const QImage lowered = UiPixels::Render(panel);
    EXPECT_TRUE(PixelIs(lowered, 0, 20, clBtnShadow));
    EXPECT_TRUE(PixelIs(lowered, 99, 20, clBtnHighlight));
    EXPECT_TRUE(PixelIs(lowered, 2, 20, clBtnHighlight));  // the inner raised ring
    EXPECT_TRUE(PixelIs(lowered, 4, 20, clTeal));
    // Aligned children share what lies inside both bevels.
    auto* const child = new ControlTestParts::Panel(form.get(), panel, "C", TRect(), nullptr);
    // The child starts with an empty rectangle, so its size comes from the alignment alone. Two
    // bevels of 2 pixels take 4 from every side, which leaves (4, 4, 96, 46) of 100 x 50.
    child->SetAlign(alClient);
    EXPECT_EQ(child->BoundsRect(), TRect(4, 4, 96, 46));
}

TEST(GlassFrameTest, FormStoresItsGlassFrame) {
    TForm form(nullptr);
    TGlassFrame* const glass = form.GlassFrame();
    EXPECT_FALSE(glass->Enabled());
    // The values are written through the pointer and read through the form again, which shows that
    // the form hands out the same frame. Four different numbers would expose sides that were mixed
    // up.
    glass->SetEnabled(true);
    glass->SetLeft(1);
    glass->SetTop(2);
    glass->SetRight(3);
    glass->SetBottom(4);
    EXPECT_TRUE(form.GlassFrame()->Enabled());
    EXPECT_EQ(form.GlassFrame()->Top(), 2);
    EXPECT_EQ(form.GlassFrame()->Bottom(), 4);
}

}  // namespace
