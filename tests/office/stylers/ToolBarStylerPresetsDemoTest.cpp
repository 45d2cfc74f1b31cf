// The demo program's "Office styles" sheet: choosing each preset in the combo box repaints the
// preview panels; a contact sheet of the 21 looks is written for a person to see.
#include "office/stylers/OfficeStyler.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "tests/office/glow/GlowForm.h"
#include "tools/office-demo/OfficeDemoWindow.h"
#include "tools/office-demo/ToolBarStylerPresetsDemo.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <set>

namespace {

using AdvToolBar::TAdvToolBarOfficeStyler;
using AdvToolBar::TToolBarStyle;
using UiPixels::PixelAt;
using UiPixels::PixelIs;

class OfficeStylesDemo : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        demo.reset(CreateToolBarStylerPresetsDemo(nullptr));
        UiInput::ShowForm(demo.get());
        UiInput::ProcessEvents();
    }
    // The form is destroyed before the base fixture is taken down, the reverse of SetUp.
    void TearDown() override {
        demo.reset();
        GlowForm::TearDown();
    }
    template <typename T>
    T* Find(const char* Name) {
        return dynamic_cast<T*>(demo->FindComponent(QString::fromLatin1(Name)));
    }

    std::unique_ptr<TForm> demo;
};

TEST_F(OfficeStylesDemo, IsListed) {
    TOfficeDemoWindow window(nullptr);
    bool listed = false;
    for (int i = 0; i < window.DemoList()->Count(); ++i) {
        listed =
            listed || window.DemoList()->Items()->Strings(i) == QStringLiteral("Office styles");
    }
    EXPECT_TRUE(listed);
}

// Walks the combo box from the first preset to the last by keyboard and keeps one render for each,
// so that renders[style] is the picture of that style in the checks and on the contact sheet.
TEST_F(OfficeStylesDemo, ChoosingEachPresetRepaintsThePanels) {
    auto* const combo = Find<TComboBox>("Presets");
    auto* const styler = Find<TAdvToolBarOfficeStyler>("OfficeStyler");
    auto* const preview = Find<TStylerPreviewPanel>("Preview0");
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(styler, nullptr);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(combo->Items()->Count(), AdvToolBar::kToolBarStyleCount);
    // The first render is taken before a key is pressed, so it belongs to style 0 only if the box
    // starts there.
    ASSERT_EQ(combo->ItemIndex(), 0);
    // Read once and used for the renders of each style, so the toolbar must keep its place when
    // the preset changes.
    const TRect band = preview->ToolBarRect();
    const int middle = preview->Height() / 2;
    std::vector<QImage> renders{UiPixels::Render(preview)};
    for (int style = 1; style < AdvToolBar::kToolBarStyleCount; ++style) {
        UiInput::PressKey(combo, VK_DOWN);
        UiInput::ProcessEvents();
        // Stops the test at the first mismatch, since later renders would sit under the wrong
        // index.
        ASSERT_EQ(styler->Style(), TToolBarStyle(style));
        renders.push_back(UiPixels::Render(preview));
    }
    // The set drops repeated colours, so its size is the number of different ones. With 21 styles,
    // 15 lets six of them repeat a colour.
    std::set<TColor> toolBarTops;
    for (const QImage& image : renders) {
        toolBarTops.insert(PixelAt(image, band.Left + 1, band.Top + 1));
    }
    EXPECT_GE(toolBarTops.size(), 15u) << "each scheme shows its own toolbar colour";
    const QImage& luna = renders[AdvToolBar::bsOffice2007Luna];
    // Three places tell a scheme apart: column 0 lies outside the toolbar, one pixel inside the
    // toolbar's corner is its face, and its leftmost column at half height is its edge.
    EXPECT_TRUE(PixelIs(luna, 0, middle, 0xEDD8C7));
    EXPECT_TRUE(PixelIs(luna, band.Left + 1, band.Top + 1, 0xEDD8C7, 2));
    EXPECT_TRUE(PixelIs(luna, band.Left, band.Top + band.Height() / 2, 0xD7C8B7));
    const QImage& black = renders[AdvToolBar::bsOffice2010Black];
    EXPECT_TRUE(PixelIs(black, 0, middle, 0x919191));
    EXPECT_TRUE(PixelIs(black, band.Left + 1, band.Top + 1, 0xBFBFBF, 2));
    EXPECT_TRUE(PixelIs(black, band.Left, band.Top + band.Height() / 2, 0x6D6D6D));
    const QImage& xp = renders[AdvToolBar::bsWindowsXP];
    // The XP scheme is compared with the system's button face colour, where the other two have
    // fixed values.
    EXPECT_TRUE(PixelIs(xp, 0, middle, clBtnFace));
    EXPECT_TRUE(PixelIs(xp, band.Left + 1, band.Top + 1, clBtnFace));
    EXPECT_TRUE(PixelIs(xp, band.Left, band.Top + band.Height() / 2, 0x808080));
    // The glow buttons follow: Luna's normal face differs from the XP scheme's.
    std::set<TColor> buttonFaces;
    // The braces copy the three images, which is cheap because QImage shares its pixels until one
    // copy is changed.
    for (const QImage& image : {luna, black, xp}) {
        buttonFaces.insert(PixelAt(image, band.Left + 30, band.Top + band.Height() / 2));
    }
    EXPECT_EQ(buttonFaces.size(), 3u);

    // The contact sheet: seven columns of three rows, each render under its style's name.
    const int tileWidth = preview->Width() + 8;
    // The 22 px are 4 above the tile, 18 for the name and none below; the next row's 4 px make the
    // gap.
    const int tileHeight = preview->Height() + 22;
    QImage sheet(7 * tileWidth, 3 * tileHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int style = 0; style < AdvToolBar::kToolBarStyleCount; ++style) {
        // Fills the sheet row by row: style 9 lands in column 9 % 7 = 2 of row 9 / 7 = 1.
        const int x = (style % 7) * tileWidth + 4;
        const int y = (style / 7) * tileHeight + 4;
        // drawText takes the baseline, not the top, so the text stands above y + 12 and the 6 px
        // down to the picture hold its descenders.
        painter.drawText(x, y + 12,
                         QString::fromLatin1(AdvToolBar::ToolBarStyleName(TToolBarStyle(style))));
        painter.drawImage(x, y + 18, renders[style]);
    }
    // Painting has to end before the image is passed on.
    painter.end();
    UiPixels::KeepForALook(sheet, "office-styles-sheet.png");
}

}  // namespace
