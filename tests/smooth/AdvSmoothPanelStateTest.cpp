// The panel's cache, settings, styles, tones, theme file and references.
#include "tests/smooth/SmoothPanelTestKit.h"

#include "gdiplus/GDIPPictureContainer.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "platform/graphics/ImageList.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

TEST_F(SmoothPanelTest, TheLookIsRenderedOnlyAfterAChange) {
    int draws = 0;
    // OnDraw comes with each paint, while the panel's renders counter moves only when the look is
    // built anew. Comparing the two shows whether the cached picture was used.
    panel_->OnDraw = [&](TObject*, TCanvas*, const TRect& Rect) {
        ++draws;
        EXPECT_EQ(Rect, panel_->ClientRect());
    };
    UiPixels::Render(panel_);
    const int first = panel_->renders;
    EXPECT_GE(first, 1);
    UiPixels::Render(panel_);
    // Invalidate asks for a repaint but changes no setting, so the cached picture must serve for
    // it.
    panel_->Invalidate();
    UiInput::ProcessEvents();
    EXPECT_EQ(panel_->renders, first);
    panel_->Caption()->SetText(QStringLiteral("changed"));
    UiPixels::Render(panel_);
    EXPECT_EQ(panel_->renders, first + 1);
    // The font is an object of its own. Its change has to reach the panel through the caption, or
    // the old picture would go on being shown.
    panel_->Caption()->Font()->SetSize(20);
    UiPixels::Render(panel_);
    EXPECT_EQ(panel_->renders, first + 2);
    EXPECT_GE(draws, 4);

    // Too small to draw: no render, but OnDraw still comes.
    panel_->SetBounds(20, 20, 1, 50);
    draws = 0;
    // Read after the new bounds are set, so the comparison covers the paint at a width of 1 and
    // nothing before it.
    const int before = panel_->renders;
    UiPixels::Render(panel_);
    EXPECT_EQ(panel_->renders, before);
    EXPECT_GE(draws, 1);
}

// A panel on a page the user left gives up its picture (a window-sized image per panel held
// every page's look in memory) and renders it again, the same, when it shows again.
TEST_F(SmoothPanelTest, APanelThatStopsShowingRendersAgainTheSameWhenShownAgain) {
    panel_->Caption()->SetText(QStringLiteral("page"));
    // The picture and the counter are kept from the same moment, to compare both after the panel
    // has been hidden and shown again.
    const QImage before = UiPixels::Render(panel_);
    const int rendered = panel_->renders;
    panel_->SetVisible(false);
    UiInput::ProcessEvents();
    // Hiding must not cause a render. The new one is due when the panel is painted again.
    EXPECT_EQ(panel_->renders, rendered);
    panel_->SetVisible(true);
    const QImage after = UiPixels::Render(panel_);
    // Exactly one render shows that the old picture was gone and that the new one was built once.
    // The paint at the end then finds it cached again.
    EXPECT_EQ(panel_->renders, rendered + 1);
    EXPECT_EQ(after, before);
    UiPixels::Render(panel_);
    EXPECT_EQ(panel_->renders, rendered + 1);
}

TEST_F(SmoothPanelTest, DefaultsAndVersion) {
    EXPECT_EQ(panel_->Version(), QStringLiteral("1.4.0.1"));
    // One byte for each part of the version: 1, 4, 0 and 1 give 0x01, 0x04, 0x00 and 0x01.
    EXPECT_EQ(panel_->PackedVersion(), 0x01040001);
    // The setter accepts a value and ignores it, so the version stays as it was.
    panel_->SetVersion(QStringLiteral("9.9"));
    EXPECT_EQ(panel_->Version(), QStringLiteral("1.4.0.1"));
    EXPECT_TRUE(panel_->Transparent());
    EXPECT_EQ(panel_->ResizeHandleSize(), 17);
    TAdvSmoothPanelCaption* caption = panel_->Caption();
    EXPECT_EQ(caption->ColorStart(), TColor(0xB0721C));
    EXPECT_EQ(caption->ColorEnd(), TColor(0x9F661A));
    EXPECT_EQ(caption->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(caption->Font()->Size(), 12);
    EXPECT_EQ(caption->HTMLLocation(), plCenterCenter);
    EXPECT_EQ(caption->HTMLShadowOffset(), 5);
    EXPECT_EQ(caption->TextRendering(), tAntiAliasGridFit);
    EXPECT_EQ(panel_->GetThemeId(), QStringLiteral("TAdvSmoothPanel"));
}

TEST_F(SmoothPanelTest, AssignCopiesFromPanelsOnlyAndTheCaptionKeepsItsLineAndBackground) {
    TAdvSmoothPanel other(nullptr);
    other.Caption()->SetText(QStringLiteral("other"));
    other.Caption()->SetLineColor(clRed);
    other.Caption()->SetTextRendering(tClearType);
    other.Caption()->SetBackgroundColor(clYellow);
    other.Caption()->SetLine(false);
    other.Caption()->Font()->SetSize(30);
    other.Fill()->SetColor(clLime);
    other.SetTransparent(false);
    other.SetResizable(true);

    // A source of another class must leave the panel as it is and must not throw.
    TAdvGDIPPicture notAPanel;
    panel_->Assign(&notAPanel);
    EXPECT_TRUE(panel_->Caption()->Text().isEmpty());

    panel_->Assign(&other);
    EXPECT_EQ(panel_->Caption()->Text(), QStringLiteral("other"));
    EXPECT_FALSE(panel_->Caption()->Line());
    EXPECT_EQ(panel_->Caption()->Font()->Size(), 30);
    EXPECT_EQ(panel_->Fill()->Color(), clLime);
    EXPECT_FALSE(panel_->Transparent());
    // Resizable stays with the target, although Transparent, set on the same source, is copied.
    EXPECT_FALSE(panel_->Resizable());
    // Line colour, text rendering and background keep the target's defaults, while the Line flag,
    // the text and the font come over. Unlike the smooth label, the panel's caption does take the
    // font size.
    EXPECT_EQ(panel_->Caption()->LineColor(), TColor(0xB0721C));
    EXPECT_EQ(panel_->Caption()->TextRendering(), tAntiAliasGridFit);
    EXPECT_EQ(panel_->Caption()->BackgroundColor(), clNone);
}

TEST_F(SmoothPanelTest, StylesSetFillAndCaption) {
    TGDIPFill* fill = panel_->Fill();
    TAdvSmoothPanelCaption* caption = panel_->Caption();
    // Each value differs from what tsCustom sets, so the checks can tell what the style resets
    // from what it leaves.
    fill->SetColor(0x123456);
    fill->SetGradientType(gtHorizontal);
    fill->SetRounding(3);
    fill->SetShadowColor(clRed);
    fill->SetGlow(gmGradient);
    fill->SetBorderColor(0x654321);
    caption->SetBackgroundColor(clAqua);
    caption->SetColorStart(0x111111);
    panel_->SetComponentStyle(tsCustom);
    // tsCustom resets the shape of the fill, meaning gradient, glow, rounding and shadow colour,
    // but keeps the fill, border and caption colours the user chose.
    EXPECT_EQ(fill->GradientType(), gtVertical);
    EXPECT_EQ(fill->Glow(), gmNone);
    EXPECT_EQ(fill->Rounding(), 10);
    EXPECT_EQ(fill->ShadowColor(), clGray);
    EXPECT_EQ(fill->Color(), TColor(0x123456));
    EXPECT_EQ(fill->BorderColor(), TColor(0x654321));
    EXPECT_EQ(caption->BackgroundColor(), clAqua);
    EXPECT_EQ(caption->ColorStart(), TColor(0x111111));

    panel_->SetComponentStyle(tsOffice2007Luna);
    EXPECT_EQ(fill->Color(), TColor(0xFAF1E9));
    EXPECT_EQ(fill->ColorMirrorTo(), TColor(0xFFF2E7));
    EXPECT_EQ(fill->BorderColor(), TColor(0xE3B28D));
    EXPECT_EQ(fill->GradientMirrorType(), gtVertical);
    // Unlike tsCustom, this style does replace the caption's colours, so the aqua background and
    // the custom text colours are gone.
    EXPECT_EQ(caption->BackgroundColor(), clNone);
    EXPECT_EQ(caption->ColorEnd(), TColor(0x9F661A));

    // Set to a value other than 0, so that the 0 after the next style must come from that style.
    fill->SetShadowOffset(10);
    panel_->SetComponentStyle(tsWindows8);
    EXPECT_EQ(fill->Rounding(), 0);
    EXPECT_EQ(fill->ShadowOffset(), 0);
    EXPECT_EQ(fill->Glow(), gmRadial);
    EXPECT_EQ(caption->LineColor(), TColor(0xE4E3E2));
    panel_->SetComponentStyle(tsWindowsXP);
    EXPECT_EQ(fill->Color(), clBtnFace);
    EXPECT_EQ(fill->ColorMirror(), clNone);
}

TEST_F(SmoothPanelTest, TonesColourCaptionAndFill) {
    TColorTones tones;
    // Each slot gets its own value, so a wrong mapping shows up as a wrong number. The first
    // background value goes to the fill, the second to the lines and borders and the third to the
    // fonts. For the selected tone, the first value fills the caption strip and the third colours
    // its text.
    tones.Background = TColorTone{0x111111, 0x222222, 0x333333};
    tones.Selected = TColorTone{0x444444, 0x555555, 0x666666};
    panel_->SetColorTones(tones);
    TAdvSmoothPanelCaption* caption = panel_->Caption();
    EXPECT_EQ(caption->BackgroundColor(), TColor(0x444444));
    EXPECT_EQ(caption->BackgroundColorTo(), TColor(0x444444));
    EXPECT_EQ(caption->ColorStart(), TColor(0x666666));
    EXPECT_EQ(caption->ColorEnd(), TColor(0x666666));
    EXPECT_EQ(caption->LineColor(), TColor(0x222222));
    EXPECT_EQ(caption->HTMLFont()->Color(), TColor(0x333333));
    String uiFont;
    // The name is asked for at run time, as the default interface font can differ between systems.
    DefaultUIFontName(uiFont);
    EXPECT_EQ(caption->Font()->Name(), uiFont);
    EXPECT_EQ(panel_->Font()->Color(), TColor(0x333333));
    EXPECT_EQ(panel_->Fill()->ColorMirrorTo(), TColor(0x111111));
    EXPECT_EQ(panel_->Fill()->BorderColor(), TColor(0x222222));
    EXPECT_EQ(panel_->Fill()->Rounding(), 0);
    EXPECT_EQ(panel_->Fill()->ShadowColor(), clNone);
}

TEST_F(SmoothPanelTest, ThemeFileHoldsOnlyTheFill) {
    QTemporaryDir folder;
    const String file = folder.filePath(QStringLiteral("panel.theme"));
    panel_->Caption()->SetText(QStringLiteral("not kept"));
    panel_->Fill()->SetColor(0x0A0B0C);
    panel_->SaveToTheme(file);
    TStringList sections;
    TIniFile(file).ReadSections(sections);
    // The count must be right before the first section is read. A single section shows that the
    // caption was not written.
    ASSERT_EQ(sections.Count(), 1);
    EXPECT_EQ(sections.Get(0), QStringLiteral("TAdvSmoothPanel.Fill"));

    // A fresh panel has no text of its own, so an empty caption after loading shows that the file
    // brought none.
    TAdvSmoothPanel other(nullptr);
    other.LoadFromTheme(file);
    EXPECT_EQ(other.Fill()->Color(), TColor(0x0A0B0C));
    EXPECT_TRUE(other.Caption()->Text().isEmpty());
}

TEST_F(SmoothPanelTest, FreeingTheContainerOrImageListClearsTheReference) {
    auto* container = new TGDIPPictureContainer(form_.get());
    auto* images = new TImageList(form_.get());
    panel_->SetPictureContainer(container);
    panel_->SetImages(images);
    // Deleted ahead of its owner, the form. The panel has to drop its pointer at that moment, or
    // it would go on pointing at freed memory.
    delete container;
    EXPECT_EQ(panel_->PictureContainer(), nullptr);
    // Each reference is cleared on its own, so losing the container leaves the image list in
    // place.
    EXPECT_EQ(panel_->Images(), images);
    delete images;
    EXPECT_EQ(panel_->Images(), nullptr);
}

}  // namespace
