// The caption bar of a toolbar on a ribbon page: the tab group's and the toned colours, and the
// caption option indicator's faces and picture. Vertical and floating captions are painted too.
#include "office/glow/GlowAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/toolbar/ToolBarText.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarPaintForm.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

namespace {

// Paints toolbars and compares single pixels or whole images with colours set on the styler, the
// pager and its group look. Captions start as solid grey, so another colour at a probed point
// tells which source won. The ribbon tests put a toolbar on a page of a pager and change the
// pager's fields between paints; the docked and floating tests need no pager. Glow steps are
// switched off during each test, because a painted frame could otherwise fall between two looks.
QByteArray ToolBarCaptionPng(int Size, QRgb Color) {
    return UiPixels::SolidPng(Size, Size, QColor::fromRgba(Color));
}

class ToolBarCaptionPaint : public ToolBarPaintForm {
protected:
    void SetUp() override {
        ToolBarPaintForm::SetUp();
        // The interval is global to the program, so TearDown puts it back for the tests that
        // follow.
        savedInterval = ::GlowTimerInterval;
        ::GlowTimerInterval = 0;  // the looks change at once
    }
    void TearDown() override {
        ::GlowTimerInterval = savedInterval;
        ToolBarPaintForm::TearDown();
    }
    // A 120 x 42 toolbar with a caption on a page of a pager, its caption solid grey.
    ToolBar* PageToolBar(bool OptionIndicator) {
        pager = New<AdvToolBar::ToolBarDoubles::TRibbonPagerDouble>();
        page = New<AdvToolBar::ToolBarDoubles::TRibbonPageDouble>(pager);
        ToolBar* const toolBar = Sized(NewToolBar(page), 20, 10, 120, 42);
        toolBar->SetShowCaption(true);
        toolBar->SetShowRightHandle(!OptionIndicator);
        toolBar->SetShowPopupIndicator(!OptionIndicator);
        toolBar->SetShowOptionIndicator(OptionIndicator);
        Caption(CurrentStyler(toolBar).CaptionAppearance(), clGray);
        return toolBar;
    }
    static void Caption(AdvToolBar::TCaptionAppearance* Look, TColor Color) {
        Look->SetCaptionColor(Color);
        // clNone as the end colour leaves out the gradient, and as the border colour the border,
        // so the caption is one flat colour.
        Look->SetCaptionColorTo(clNone);
        Look->SetCaptionBorderColor(clNone);
    }
    static void StateColors(TGlowButtonAppearance& Look, GlowSet Which, TColor Face,
                            TColor Border) {
        TGlowColorSet set;
        // With all four face colours equal, the result does not depend on where in the face a
        // pixel is read.
        set.Color = set.ColorTo = set.ColorMirror = set.ColorMirrorTo = Face;
        set.BorderColor = Border;
        Look.SetSet(Which, set);
    }

    std::int32_t savedInterval = 0;
    AdvToolBar::ToolBarDoubles::TRibbonPagerDouble* pager = nullptr;
    AdvToolBar::ToolBarDoubles::TRibbonPageDouble* page = nullptr;
};

TEST_F(ToolBarCaptionPaint, TabGroupColoursTheCaption) {
    ToolBar* const toolBar = PageToolBar(false);
    Styler& styler = CurrentStyler(toolBar);
    // Red stands for the styler's group look and green for the pager's own, so the pixel shows
    // which one was used.
    Caption(styler.GroupAppearance()->CaptionAppearance(), clRed);
    Caption(pager->groupAppearance->CaptionAppearance(), clGreen);
    EXPECT_EQ(At(PaintOver(toolBar), 60, 8), clGray) << "the page is not in a group yet";

    // The page counts as part of a group only once it is the active page and the pager reports a
    // tab group.
    pager->activePage = page;
    pager->tabGroup = 0;
    EXPECT_EQ(At(PaintOver(toolBar), 60, 8), clRed) << "the styler's group look by default";
    pager->groupDefaultAppearance = false;
    EXPECT_EQ(At(PaintOver(toolBar), 60, 8), clGreen) << "the group's own look";
    // The group is still set here; the 2013 look overrides it and the caption's own grey returns.
    pager->office2013 = true;
    EXPECT_EQ(At(PaintOver(toolBar), 60, 8), clGray) << "groups do not colour the 2013 look";
}

TEST_F(ToolBarCaptionPaint, TonedCaptionHasThePagerColourAndNoBorder) {
    ToolBar* const toolBar = PageToolBar(false);
    // A blue border would show at y 0 if the toned caption still drew it.
    CurrentStyler(toolBar).CaptionAppearance()->SetCaptionBorderColor(clBlue);
    pager->colorTones = true;
    pager->toolBarAppearance->Color()->SetColor(clYellow);
    const QImage image = PaintOver(toolBar);
    EXPECT_EQ(At(image, 60, 8), clYellow);
    EXPECT_EQ(At(image, 60, 0), clYellow) << "no caption border";
}

TEST_F(ToolBarCaptionPaint, OptionIndicatorFacesForHotAndPressed) {
    ToolBar* const toolBar = PageToolBar(true);
    TGlowButtonAppearance& look = *CurrentStyler(toolBar).GlowButtonAppearance();
    StateColors(look, GlowSet::Hot, clYellow, clBlack);
    StateColors(look, GlowSet::Down, clRed, clBlack);
    const TRect o = toolBar->GetOptionIndicatorRect();
    // Checked first, so that a changed layout fails here and not as a puzzling colour further
    // down.
    ASSERT_EQ(o, TRect(105, 2, 119, 15));
    // The rectangle is 14 x 13, so the centre is (105 + 7, 2 + 6) = (112, 8).
    const TPoint centre(o.Left + o.Width() / 2, o.Top + o.Height() / 2);
    UiInput::ShowForm(form_.get());

    EXPECT_EQ(At(PaintOver(toolBar), centre.X, centre.Y), clGray) << "no face at rest";
    UiInput::MouseMove(toolBar, centre.X, centre.Y);
    EXPECT_EQ(At(PaintOver(toolBar), centre.X, centre.Y), clYellow);
    UiInput::MousePress(toolBar, mbLeft, centre.X, centre.Y);
    EXPECT_EQ(At(PaintOver(toolBar), centre.X, centre.Y), clRed);
    // The mouse is still over the indicator after the release, so the hot face comes back and not
    // the look at rest.
    UiInput::MouseRelease(toolBar, mbLeft, centre.X, centre.Y);
    EXPECT_EQ(At(PaintOver(toolBar), centre.X, centre.Y), clYellow);
    // (10, 30) is on the toolbar but outside the indicator, which ends the hot face.
    UiInput::MouseMove(toolBar, 10, 30);
    EXPECT_EQ(At(PaintOver(toolBar), centre.X, centre.Y), clGray);

    // With tones only the face colour and the border of a state count: a flat face.
    pager->colorTones = true;
    // With tones the colours come from the pager's button look: lime appears and not the yellow
    // set on the styler.
    StateColors(*pager->glowButtonAppearance, GlowSet::Hot, clLime, clBlack);
    pager->glowButtonAppearance->SetColorHotTo(clBlue);
    UiInput::MouseMove(toolBar, centre.X, centre.Y);
    const QImage toned = PaintOver(toolBar);
    EXPECT_EQ(At(toned, centre.X, centre.Y), clLime);
    // Bottom - 3 = 12 is near the lower edge, where a gradient towards blue would show most.
    EXPECT_EQ(At(toned, centre.X, o.Bottom - 3), clLime) << "no gradient to the hot end colour";
}

TEST_F(ToolBarCaptionPaint, OptionIndicatorPictureIsCentred) {
    ToolBar* const toolBar = PageToolBar(true);
    pager->optionPicture->LoadFromBytes(ToolBarCaptionPng(8, qRgb(255, 0, 0)));
    // The picture of 8 x 8 is centred in 14 x 13 at (105, 2): 105 + 6 / 2 = 108 and 2 + 5 / 2 = 4
    // in whole numbers. It covers 108 to 115 by 4 to 11, so two opposite corners must have the
    // colour, and the pixels just left and right of them must not.
    const auto pictureAt = [&](TColor Color) {
        const QImage image = PaintOver(toolBar);
        return At(image, 108, 4) == Color && At(image, 115, 11) == Color &&
               At(image, 107, 4) != Color && At(image, 116, 11) != Color;
    };
    EXPECT_TRUE(pictureAt(clRed)) << "the pager's picture, centred in the indicator";

    toolBar->SetEnabled(false);
    EXPECT_TRUE(pictureAt(clRed)) << "the enabled picture while there is no disabled one";
    // Once a disabled picture is loaded it replaces the red one, as the toolbar is still disabled.
    pager->optionDisabledPicture->LoadFromBytes(ToolBarCaptionPng(8, qRgb(0, 0, 255)));
    EXPECT_TRUE(pictureAt(clBlue));
}

TEST_F(ToolBarCaptionPaint, UpwardCaptionWithItsAccelerator) {
    ToolBar* const toolBar = DockedToolBar(AdvToolBar::daLeft, 42, 120);
    toolBar->SetShowCaption(true);
    toolBar->SetShowRightHandle(false);
    Bounds(toolBar, 10, 5, 42, 120);
    Styler& styler = CurrentStyler(toolBar);
    Caption(styler.CaptionAppearance(), clGray);
    styler.CaptionAppearance()->SetCaptionTextColor(clBlack);
    // Painted before the caption text is set, so it holds all of the toolbar except the text.
    const QImage blank = PaintOver(toolBar);
    toolBar->SetCaption(QStringLiteral("Ca&ption"));
    const QImage painted = PaintOver(toolBar);

    // The same toolbar without text, with the text written where it belongs.
    TBitmap expected(42, 120);
    TCanvas& canvas = *expected.Canvas();
    // Copies the textless toolbar as background, so the final comparison of whole images turns on
    // the text alone.
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 42; ++x) {
            canvas.SetPixels(x, y, At(blank, x, y));
        }
    }
    canvas.Font()->Assign(styler.CaptionFont());
    canvas.Font()->SetColor(clBlack);
    // Orientation is in tenths of a degree: -2700 is -270 degrees, the same as a quarter turn
    // counterclockwise, which makes the text run upward.
    canvas.Font()->SetOrientation(-2700);
    // Without a clear brush the text output would fill its background over the copied pixels.
    canvas.Brush()->SetStyle(bsClear);
    // The text starts at y 118, 2 above the bottom edge of the 120 high toolbar.
    AdvToolBar::DrawVerticalText(&canvas, QStringLiteral("Ca&ption"), TPoint(0, 118));
    EXPECT_EQ(painted, expected.ToImage())
        << "read upward from the caption's bottom-left, the p underlined";
    // Equal images could both lack the text, so this also asks for black pixels in the lower half
    // of the 16 wide caption and for none in its top 20 rows.
    EXPECT_GT(UiPixels::CountPixels(painted, TRect(0, 60, 16, 118), clBlack), 0);
    EXPECT_EQ(UiPixels::CountPixels(painted, TRect(0, 0, 16, 20), clBlack), 0)
        << "the text starts at the bottom";
}

TEST_F(ToolBarCaptionPaint, FloatingCaptionRunsUpToTheOptionButton) {
    const auto inkRight = [&](bool ShowClose) {
        ToolBar* const toolBar = FloatingToolBar(160, 42);
        toolBar->SetShowClose(ShowClose);
        // Sixty wide letters cannot fit in 160 pixels, so the text has to be cut off where its
        // room ends.
        toolBar->SetCaption(QString(60, QLatin1Char('W')));
        Styler& styler = CurrentStyler(toolBar);
        Caption(styler.CaptionAppearance(), clGray);
        styler.CaptionAppearance()->SetCaptionTextColor(clRed);
        const QImage image = PaintOver(toolBar);
        int right = -1;
        // Goes through the caption's 16 rows column by column; the last column with red text
        // remains in right, or -1 if there is none.
        for (int x = 0; x < 160; ++x) {
            if (UiPixels::CountPixels(image, TRect(x, 0, x + 1, 16), clRed) > 0) {
                right = x;
            }
        }
        // With or without the close button, the text must end before the option button.
        EXPECT_LT(right, toolBar->GetOptionButtonRect().Left);
        return right;
    };
    const int withClose = inkRight(true);
    const int withoutClose = inkRight(false);
    EXPECT_GT(withoutClose, withClose + 10) << "the close button's room goes to the text";
}

}  // namespace
