/*
 * Drives the demo window the way a user would and then checks what the menu styler demo paints.
 * The first two tests open demos, by a click in the list and by name, and look at the form the
 * window reports as last opened. The third renders the preview into an image and samples single
 * pixels. Positions come mostly from the preview's own rectangles and colours from its styler, so
 * moving a part or changing a default colour need not break the test.
 */
#include "tools/office-demo/MenuStylerDemo.h"
#include "tools/office-demo/OfficeDemoWindow.h"
#include "tools/office-demo/OfficeDemos.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ListBox.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using UiInput::Click;
using UiInput::ShowForm;
using UiPixels::PixelIs;

TEST(OfficeDemo, ListsTheMenuStylerAndOpensItByAClick) {
    TOfficeDemoWindow window(nullptr);
    // Stops the test on an empty list, since the next lines read entry 0.
    ASSERT_GE(window.DemoList()->Count(), 1);
    EXPECT_EQ(window.DemoList()->Items()->Strings(0), QStringLiteral("Menu styler"));
    ShowForm(&window);
    const TRect first = window.DemoList()->ItemRect(0);
    // The offsets keep the click inside the first row, close to its top left corner.
    Click(window.DemoList(), first.Left + 5, first.Top + 2);
    ASSERT_NE(window.LastOpened(), nullptr);
    EXPECT_EQ(window.LastOpened()->Caption(), QStringLiteral("Menu styler"));
    EXPECT_TRUE(window.LastOpened()->Visible());
    EXPECT_NE(MenuStylerPreviewOf(window.LastOpened()), nullptr);
}

// A refused name must leave the last opened form null. After that, every registered demo has to
// open and show its list name as its caption, so a new demo needs the two to match.
TEST(OfficeDemo, OpensAFormByItsNameAndRefusesAnUnknownName) {
    TOfficeDemoWindow window(nullptr);
    EXPECT_FALSE(window.OpenDemo(QStringLiteral("No such form")));
    EXPECT_EQ(window.LastOpened(), nullptr);
    for (const TOfficeDemo& demo : OfficeDemos()) {
        ASSERT_TRUE(window.OpenDemo(demo.name)) << demo.name.toStdString();
        EXPECT_EQ(window.LastOpened()->Caption(), demo.name);
    }
}

TEST(OfficeDemo, MenuStylerPaintsEveryPartWithTheDefaultStyler) {
    std::unique_ptr<TForm> form(CreateMenuStylerDemo(nullptr));
    ShowForm(form.get());
    // Borrowed from the form, which the unique_ptr keeps alive until the test ends.
    TMenuStylerPreview* preview = MenuStylerPreviewOf(form.get());
    ASSERT_NE(preview, nullptr);
    const QImage image = UiPixels::Render(preview);
    const TAdvMenuStyler& styler = *preview->Styler();

    const TRect icons = preview->IconColumnRect();
    // The icon bar's default gradient is horizontal, so its pure start colour is expected only at
    // the left edge.
    EXPECT_TRUE(PixelIs(image, icons.Left, icons.Bottom - 2, styler.IconBar()->Color()));
    const TRect back = preview->BackgroundRect();
    EXPECT_TRUE(PixelIs(image, back.Right - 3, back.Bottom - 3, styler.Background()->Color()));
    const TRect hot = preview->HotItemRect();
    EXPECT_TRUE(PixelIs(image, hot.Left, hot.Top, styler.SelectedItem()->BorderColor()));
    EXPECT_TRUE(PixelIs(image, hot.Right - 10, hot.Top + 5, styler.SelectedItem()->Color()));
    const TRect box = preview->CheckBoxRect();
    EXPECT_TRUE(PixelIs(image, box.Left, box.Top, styler.IconBar()->Marks().CheckBorder()));
    EXPECT_TRUE(PixelIs(image, box.Left + 1, box.Top + 1, styler.IconBar()->Marks().CheckColor()));
    const TPoint check = preview->CheckGlyphOrigin();
    EXPECT_TRUE(PixelIs(image, check.X + 4, check.Y + 9, clWindowText));  // a set glyph pixel
    // An unset pixel of the check glyph has to show the box fill, which proves that the glyph is
    // drawn transparently.
    EXPECT_TRUE(PixelIs(image, check.X + 1, check.Y + 1, styler.IconBar()->Marks().CheckColor()));
    const TPoint arrow = preview->SubMenuGlyphOrigin();
    EXPECT_TRUE(PixelIs(image, arrow.X, arrow.Y + 6, clWindowText));
    // Column 3 is the last one of the 4 pixel wide arrow. In its bottom row that pixel is unset,
    // so the background shows.
    EXPECT_TRUE(PixelIs(image, arrow.X + 3, arrow.Y + 6, styler.Background()->Color()));
    const TRect line = preview->SeparatorRect();
    EXPECT_TRUE(PixelIs(image, line.Left + 40, line.Top, styler.Separator()->Color()));
    // The row just above must still be background, so the separator starts exactly at its
    // rectangle's top.
    EXPECT_TRUE(PixelIs(image, line.Left + 40, line.Top - 1, styler.Background()->Color()));
    const TRect splitter = preview->SplitterRect();
    EXPECT_TRUE(
        PixelIs(image, splitter.Left, splitter.Top + 50, styler.SideBar()->SplitterColor()));
    const TRect side = preview->SideBarRect();
    EXPECT_TRUE(
        PixelIs(image, side.Left + 3, side.Top + 50, styler.SideBar()->Background()->Color()));
    // The hovered bar item: a mirror box framed in the hover border, filled from the hover
    // colour down.
    const TRect bar = MenuPreviewLayout::kBarItem;
    EXPECT_TRUE(PixelIs(image, bar.Left, bar.Top, styler.RootItem()->HoverBorderColor()));
    // The default hover fill changes from top to bottom, so the sample is taken one row below the
    // frame, where it has hardly left the first hover colour.
    EXPECT_TRUE(PixelIs(image, bar.Right - 3, bar.Top + 1, styler.RootItem()->GetHoverColor(0), 4));
    // Column 0 again, because the bar's default gradient is horizontal as well.
    EXPECT_TRUE(PixelIs(image, 0, 12, styler.RootItem()->Color()));
    EXPECT_TRUE(PixelIs(image, MenuPreviewLayout::kPopup.Left, 100, styler.MenuBorderColor()));
}

}  // namespace
