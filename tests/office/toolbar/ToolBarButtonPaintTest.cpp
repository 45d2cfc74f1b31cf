// The toolbar button's face and content on rendered images: the colour set of each state, the
// drop-down section and arrow, the frame while its menu is open, white on maximized glass,
// the placement of glyph and caption, fixed draw positions and the shade.
#include "office/stylers/ToolBarAppearances.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarButtonTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using AdvToolBar::TAdvToolBarButton;
using UiPixels::PixelAt;
using UiPixels::PixelIs;

// Renders real buttons to images and checks single pixels or the bounding box of one colour. The
// fixture gives every button a separate colour for hot, down and checked, so a pixel tells which
// state was painted. A test drives the button with simulated mouse input, then takes a new image,
// because an image taken earlier does not follow later changes. Boxes have exclusive right and
// bottom edges, and a box without a match is inverted, so tests check that left is less than right
// before trusting a caption's box.
constexpr TColor kPaintHot = 0x0040C0F0;
constexpr TColor kPaintDown = 0x00206090;
constexpr TColor kPaintChecked = 0x0090D090;
constexpr TColor kPaintBorder = 0x00104010;
constexpr TColor kPaintGlyph = clRed;
constexpr TColor kPaintKey = clFuchsia;
// The form's ground differs from the state colours, so a button that paints nothing cannot pass
// for a painted one.
constexpr TColor kPaintBack = 0x0000A000;

// The box around the pixels of one colour; empty when there is none.
TRect InkBox(const QImage& Image, TColor Color, int Tolerance = 0) {
    // Starts inverted, so the first match sets all four edges: a single pixel at (3, 2) gives (3,
    // 2, 4, 3). With no match it stays at (width, height, -1, -1).
    TRect box(Image.width(), Image.height(), -1, -1);
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            // Tolerance 0 suits flat fills and glyph pixels. Smoothed text blends with its ground,
            // so the tests look for captions with a tolerance of 90.
            if (UiPixels::ColorsNear(PixelAt(Image, x, y), Color, Tolerance)) {
                box = TRect(std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                            std::max(box.Bottom, y + 1));
            }
        }
    }
    return box;
}

class ToolBarButtonPaint : public ToolBarButtonForm {
protected:
    // The form is coloured and shown before any button is added, so mouse input and rendering work
    // on a window that is on screen.
    void SetUp() override {
        ToolBarButtonForm::SetUp();
        form_->SetColor(kPaintBack);
        UiInput::ShowForm(form_.get());
    }
    // A button with its own distinctive colours.
    TAdvToolBarButton* AddPaintButton(TWinControl* Parent = nullptr) {
        TAdvToolBarButton* const button = AddButton();
        if (Parent != nullptr) {
            // The new button already belongs to the fixture's toolbar and must leave it before it
            // gets another parent.
            button->SetAdvToolBar(nullptr);
            button->SetParent(Parent);
        }
        // Comes before the colours, so that the appearance changed below is the button's own and
        // not one handed down by its parent.
        button->SetParentStyler(false);
        AdvToolBar::TButtonAppearance* const look = button->Appearance();
        look->SetColorHot(kPaintHot);
        look->SetColorDown(kPaintDown);
        look->SetColorChecked(kPaintChecked);
        // One border colour serves all three states, so an outline check does not depend on the
        // state.
        look->SetBorderHotColor(kPaintBorder);
        look->SetBorderDownColor(kPaintBorder);
        look->SetBorderCheckedColor(kPaintBorder);
        return button;
    }
    // An 8 x 8 glyph in the glyph colour; its bottom-left pixel is the transparent key.
    static void SetRedGlyph(TAdvToolBarButton* Button) {
        TBitmap glyph(8, 8);
        glyph.Canvas()->Brush()->SetColor(kPaintGlyph);
        glyph.Canvas()->FillRect(TRect(0, 0, 8, 8));
        // Only one pixel of the first column is lost to the key, so the red box still starts at
        // the glyph's true left edge and measures 8 x 8.
        glyph.Canvas()->SetPixels(0, 7, kPaintKey);
        Button->SetGlyph(&glyph);
    }
    static QImage Shot(TAdvToolBarButton* Button) {
        // Pending events run first, so the image shows the effect of the input or property change
        // just made.
        UiInput::ProcessEvents();
        return UiPixels::Render(Button);
    }
};

TEST_F(ToolBarButtonPaint, DisabledTransparentButtonShowsOnlyItsEtchedCaption) {
    // A dark ground, so that both the light and the dark text stand out.
    constexpr TColor ground = 0x00400000;
    form_->SetColor(ground);
    TAdvToolBarButton* const button = AddPaintButton(form_.get());
    // Without smoothing the two texts keep their exact colours.
    button->Font()->SetQuality(fqNonAntialiased);
    button->SetCaption(QStringLiteral("Save"));
    button->SetShowCaption(true);
    button->SetEnabled(false);
    button->SetTop(100);  // clear of the toolbar's window
    const QImage image = Shot(button);
    // Opposite corners show the form's colour, so neither a face nor a border was painted.
    EXPECT_TRUE(PixelIs(image, 0, 0, ground));
    EXPECT_TRUE(PixelIs(image, button->Width() - 1, button->Height() - 1, ground));
    // System colours are symbolic values and must be resolved before they can be compared with
    // pixels.
    const TRect shadow = InkBox(image, TColor(ColorToRGB(clBtnShadow)));
    const TRect light = InkBox(image, TColor(ColorToRGB(clBtnHighlight)));
    ASSERT_LT(shadow.Left, shadow.Right);
    // The etched look is a light copy one pixel right of and below the dark text. The dark text
    // may cover the light copy elsewhere, so the right and bottom edges, where it sticks out, are
    // compared.
    EXPECT_EQ(light.Right, shadow.Right + 1);
    EXPECT_EQ(light.Bottom, shadow.Bottom + 1);
}

TEST_F(ToolBarButtonPaint, SplitButtonPairsWhilePressedAndHot) {
    TAdvToolBarButton* const button = AddPaintButton();
    // With automatic sizing on, the button could replace the 40 x 22 bounds that the pixel
    // positions rely on.
    button->SetAutoSize(false);
    button->SetDropDownButton(true);
    button->SetBounds(button->Left(), 0, 40, 22);
    UiInput::MouseMove(button, 5, 5);
    QImage image = Shot(button);
    // x = 5 lies in the main part and x = 37 in the drop-down section, which starts at 28.
    // Hovering over one part lights both, while pressing the main part darkens only that part.
    EXPECT_TRUE(PixelIs(image, 5, 5, kPaintHot));
    EXPECT_TRUE(PixelIs(image, 37, 5, kPaintHot));
    UiInput::MousePress(button, mbLeft, 5, 5);
    image = Shot(button);
    EXPECT_TRUE(PixelIs(image, 5, 5, kPaintDown));
    EXPECT_TRUE(PixelIs(image, 37, 5, kPaintHot));
    UiInput::MouseRelease(button, mbLeft, 5, 5);
}

TEST_F(ToolBarButtonPaint, DropDownSectionAndArrow) {
    TAdvToolBarButton* const button = AddPaintButton();
    button->SetAutoSize(false);
    button->SetDropDownButton(true);
    button->SetBounds(button->Left(), 0, 40, 22);
    UiInput::MouseMove(button, 5, 5);
    const QImage image = Shot(button);
    // The main part's outline ends at x = 27; the section (28, 0, 40, 22) is outlined with the
    // whole button.
    EXPECT_TRUE(PixelIs(image, 27, 5, kPaintBorder));
    EXPECT_TRUE(PixelIs(image, 28, 5, kPaintHot));
    EXPECT_TRUE(PixelIs(image, 39, 5, kPaintBorder));
    // The arrow narrows downwards from five pixels to three to one. The end of each range is
    // exclusive, so row 11 is black at 32, 33 and 34, and the pixels at 31 and 35 must still show
    // the section's colour.
    for (const auto& [y, from, to] :
         {std::tuple{10, 31, 36}, std::tuple{11, 32, 35}, std::tuple{12, 33, 34}}) {
        EXPECT_TRUE(PixelIs(image, from - 1, y, kPaintHot)) << y;
        for (int x = from; x < to; ++x) {
            EXPECT_TRUE(PixelIs(image, x, y, clBlack)) << x << "," << y;
        }
        EXPECT_TRUE(PixelIs(image, to, y, kPaintHot)) << y;
    }
}

TEST_F(ToolBarButtonPaint, GroupedAndCheckButtonsShowTheCheckedColours) {
    TAdvToolBarButton* const grouped = AddPaintButton();
    grouped->SetGroupIndex(1);
    UiInput::Click(grouped, 5, 5);
    EXPECT_TRUE(PixelIs(Shot(grouped), 3, 3, kPaintChecked));

    TAdvToolBarButton* const check = AddPaintButton();
    check->SetStyle(AdvToolBar::tasCheck);
    UiInput::Click(check, 5, 5);
    ASSERT_TRUE(check->Down());
    // The button is already down when it is pressed again, and the checked colour must win over
    // the pressed one. The point (3, 3) is clear of the outline.
    UiInput::MousePress(check, mbLeft, 5, 5);
    EXPECT_TRUE(PixelIs(Shot(check), 3, 3, kPaintChecked));
    UiInput::MouseRelease(check, mbLeft, 5, 5);
}

TEST_F(ToolBarButtonPaint, NavyFrameWhileTheMenuIsOpen) {
    auto* const menu = new TRecordingDropDownMenu(form_.get());
    TAdvToolBarButton* const button = AddPaintButton();
    button->SetAutoSize(false);
    button->SetDropDownButton(true);
    button->SetDropDownMenu(menu);
    button->SetBounds(button->Left(), 0, 40, 22);
    QImage open;
    // The menu double calls this while it is open, the only time the frame exists. It renders
    // directly because Shot would first run pending events inside the open menu.
    menu->whileOpen = [&] { open = UiPixels::Render(button); };
    // x = 35 is inside the drop-down section, so the click opens the menu instead of pressing the
    // main part.
    UiInput::Click(button, 35, 5);
    ASSERT_FALSE(open.isNull());
    // TColor keeps blue in the high byte, so this is a half-bright blue.
    constexpr TColor navy = 0x00800000;
    EXPECT_TRUE(PixelIs(open, 0, 10, navy));
    EXPECT_TRUE(PixelIs(open, 20, 0, navy));
    EXPECT_TRUE(PixelIs(open, 39, 10, navy));
    // The frame is open at the bottom: row 21 is the last of the 22 rows and must not be navy,
    // while the left, top and right edges are.
    EXPECT_FALSE(PixelIs(open, 20, 21, navy));
    EXPECT_FALSE(PixelIs(Shot(button), 20, 0, navy));
}

TEST_F(ToolBarButtonPaint, WhiteCaptionAndArrowOnMaximizedGlass) {
    auto* const quickAccess = New<AdvToolBar::ToolBarDoubles::TQuickAccessToolBarDouble>();
    quickAccess->SetBounds(0, 40, 300, 26);
    quickAccess->SetColor(kPaintBack);
    quickAccess->aeroVista = true;
    TAdvToolBarButton* const button = AddPaintButton(quickAccess);
    button->SetAutoSize(false);
    button->SetDropDownButton(true);
    button->SetBounds(0, 0, 40, 22);
    button->SetCaption(QStringLiteral("Go"));
    button->SetShowCaption(true);
    // (33, 11) is the middle of the arrow's three-pixel row. Both lambdas render anew at each
    // call, so they follow the window state and the pointer.
    const auto arrowAt = [&] { return PixelAt(Shot(button), 33, 11); };
    const auto whiteInCaption = [&] {
        // The area ends at 28, where the drop-down section starts, so a white arrow is not counted
        // as caption.
        return UiPixels::CountPixels(Shot(button), TRect(0, 0, 28, 22), clWhite, 60);
    };
    EXPECT_TRUE(UiPixels::ColorsNear(arrowAt(), clBlack, 60));
    EXPECT_EQ(whiteInCaption(), 0);
    form_->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    EXPECT_TRUE(UiPixels::ColorsNear(arrowAt(), clWhite, 60));
    EXPECT_GT(whiteInCaption(), 0);
    // A hot button paints its own face over the glass, so the caption and arrow go back to dark
    // even though the window is still maximized.
    UiInput::MouseMove(button, 5, 5);
    EXPECT_TRUE(UiPixels::ColorsNear(arrowAt(), clBlack, 60));
    EXPECT_EQ(whiteInCaption(), 0);
}

TEST_F(ToolBarButtonPaint, NarrowButtonWithoutAutoSizeKeepsTheGlyphAtTheLeft) {
    TAdvToolBarButton* const button = AddPaintButton();
    SetRedGlyph(button);
    button->SetCaption(QStringLiteral("A caption much wider than the button"));
    button->SetShowCaption(true);
    button->SetAutoSize(false);
    button->SetBounds(button->Left(), 0, 60, 22);
    const QImage image = Shot(button);
    const TRect glyph = InkBox(image, kPaintGlyph);
    EXPECT_EQ(glyph.Left, 1);
    // The caption is cut inside the button.
    EXPECT_GT(UiPixels::CountPixels(image, TRect(12, 0, 60, 22), clBlack, 90), 0);
}

TEST_F(ToolBarButtonPaint, DrawPositionPlacesTheGlyph) {
    TAdvToolBarButton* const button = AddPaintButton();
    SetRedGlyph(button);
    button->DrawPosition()->SetImageX(3);
    button->DrawPosition()->SetImageY(2);
    button->DrawPosition()->SetTextX(20);
    button->DrawPosition()->SetTextY(4);
    button->SetCaption(QStringLiteral("Fixed"));
    button->SetShowCaption(true);
    // Enabled last, once all four coordinates are in place.
    button->DrawPosition()->SetEnabled(true);
    const QImage image = Shot(button);
    const TRect glyph = InkBox(image, kPaintGlyph);
    EXPECT_EQ(glyph.Left, 3);
    EXPECT_EQ(glyph.Top, 2);
    const TRect text = InkBox(image, clBlack, 90);
    // The text origin is a lower bound, as a letter's ink may begin a little after it.
    EXPECT_GE(text.Left, 20);
    EXPECT_GE(text.Top, 4);
    EXPECT_LE(text.Right, button->Width());
}

// Where the glyph lies relative to the caption for each glyph position, flat and turned.
TEST_F(ToolBarButtonPaint, PlacementOfGlyphAndCaption) {
    struct Case {
        AdvToolBar::TDockAlign position;
        AdvToolBar::TGlyphPosition glyph;
        std::function<bool(const TRect& Glyph, const TRect& Text)> holds;
    };
    // Right and bottom edges are exclusive, so boxes that just touch still count as side by side
    // or one above the other.
    const auto leftOf = [](const TRect& A, const TRect& B) { return A.Right <= B.Left; };
    const auto above = [](const TRect& A, const TRect& B) { return A.Bottom <= B.Top; };
    // On a left-docked toolbar the layout is turned a quarter clockwise: left becomes top, top
    // becomes right, right becomes bottom and bottom becomes left. The relations receive the glyph
    // box first and the caption box second, so the swapped lambdas express the opposite side.
    const Case cases[] = {
        {AdvToolBar::daTop, AdvToolBar::gpLeft, leftOf},
        {AdvToolBar::daTop, AdvToolBar::gpRight, [&](auto G, auto T) { return leftOf(T, G); }},
        {AdvToolBar::daTop, AdvToolBar::gpTop, above},
        {AdvToolBar::daTop, AdvToolBar::gpBottom, [&](auto G, auto T) { return above(T, G); }},
        {AdvToolBar::daLeft, AdvToolBar::gpLeft, above},
        {AdvToolBar::daLeft, AdvToolBar::gpRight, [&](auto G, auto T) { return above(T, G); }},
        {AdvToolBar::daLeft, AdvToolBar::gpTop, [&](auto G, auto T) { return leftOf(T, G); }},
        {AdvToolBar::daLeft, AdvToolBar::gpBottom, leftOf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position) * 10 + int(c.glyph));
        toolBar_->SetPosition(c.position);
        // The long side follows the docking side, 400 x 120 on top and 120 x 400 at the left.
        toolBar_->SetBounds(0, 0, c.position == AdvToolBar::daTop ? 400 : 120,
                            c.position == AdvToolBar::daTop ? 120 : 400);
        TAdvToolBarButton* const button = AddPaintButton();
        SetRedGlyph(button);
        button->SetCaption(QStringLiteral("Wide"));
        button->SetShowCaption(true);
        button->SetGlyphPosition(c.glyph);
        const QImage image = Shot(button);
        const TRect glyph = InkBox(image, kPaintGlyph);
        const TRect text = InkBox(image, clBlack, 90);
        // Needed before the relation is judged: the inverted box of a missing caption has its left
        // edge at the image width, so "glyph left of text" would hold by accident.
        ASSERT_LT(text.Left, text.Right);
        EXPECT_TRUE(c.holds(glyph, text));
        if (c.position == AdvToolBar::daLeft) {
            EXPECT_GT(text.Height(), text.Width());
        }
        // Removed so that the next case has the toolbar to itself.
        delete button;
    }
}

TEST_F(ToolBarButtonPaint, RotatedCaptionReadsBothWays) {
    toolBar_->SetPosition(AdvToolBar::daLeft);
    TAdvToolBarButton* const button = AddPaintButton();
    button->SetCaption(QStringLiteral("Print"));
    button->SetShowCaption(true);
    // The box is measured at once, before the direction changes, so the two boxes come from
    // separate images of the same button.
    const TRect down = InkBox(Shot(button), clBlack, 90);
    button->SetRotateDirection(AdvToolBar::rdReverse);
    const TRect up = InkBox(Shot(button), clBlack, 90);
    ASSERT_LT(down.Left, down.Right);
    ASSERT_LT(up.Left, up.Right);
    EXPECT_GT(down.Height(), down.Width());
    EXPECT_GT(up.Height(), up.Width());
    // The same caption must take up the same length in both directions, give or take two pixels.
    EXPECT_LE(std::abs(up.Height() - down.Height()), 2);
    // Both read across the same breadth, inside the button.
    EXPECT_LE(std::abs(up.Left - down.Left), 2);
    EXPECT_LE(std::abs(up.Right - down.Right), 2);
    EXPECT_LE(up.Right, button->Width());
}

TEST_F(ToolBarButtonPaint, ShadeUnderTheGlyphOnlyWhileHot) {
    TAdvToolBarButton* const button = AddPaintButton();
    SetRedGlyph(button);
    button->SetShaded(true);
    const TRect glyph = InkBox(Shot(button), kPaintGlyph);
    // The glyph is 8 pixels wide and high, so an offset of 9 lies just outside its bottom-right
    // corner, where the shade shows and the red does not cover it.
    const int x = glyph.Left + 9;
    const int y = glyph.Top + 9;
    EXPECT_FALSE(PixelIs(Shot(button), x, y, 0x808080));
    UiInput::MouseMove(button, 1, 1);
    EXPECT_TRUE(PixelIs(Shot(button), x, y, 0x808080));
}

}  // namespace
