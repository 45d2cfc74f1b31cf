// Measuring owner-drawn items, with text metrics where a character is as wide as the font's
// pixel size and a line is that size + 2 high.
#include "office/menus/MenuItemContext.h"
#include "office/menus/MenuItemMeasure.h"
#include "office/menus/ShortCutText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/TextMetrics.h"
#include "tests/office/menus/PaintedMenus.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class SizedTextMetrics final : public TextMetricsProvider {
public:
    // QFont::pixelSize() gives -1 for a font sized in points, so a font needs a pixel height
    // before it is measured.
    static int Size(const QFont& Font) { return Font.pixelSize(); }
    FontMeasures Measures(const QFont& Font) const override {
        FontMeasures m;
        m.ascent = Size(Font);
        m.descent = 2;
        m.aveCharWidth = Size(Font);
        m.maxCharWidth = Size(Font);
        return m;
    }
    int Width(const QFont& Font, const QString& Text) const override {
        return Size(Font) * int(Text.size());
    }
};

// Platform defaults: 50 x 20. The canvas font is 10 pixels (characters 10 wide, lines 12 high);
// the notes font 20 pixels (lines 22 high); the styler's own fonts 30, 40 and 50 pixels.
struct MeasureBench {
    // Gives each font a size of its own, so that a measured width tells which font was used: the
    // four letters of "Open" are 40, 120 or 160 wide in the canvas, styler and selected item font.
    MeasureBench() : metrics_(fake_), bitmap_(1, 1), images_(nullptr) {
        canvas_->Font()->SetHeight(-10);
        styler()->NotesFont()->SetHeight(-20);
        styler()->Font()->SetHeight(-30);
        styler()->SelectedItem()->Font()->SetHeight(-40);
        styler()->RootItem()->Font()->SetHeight(-50);
        // Higher than the default 20, so the list shows in the height of a popup item: the
        // expected 34 is 32 + 2, as 28 is 26 + 2 in the bitmap case.
        images_.SetWidth(16);
        images_.SetHeight(32);
        TBitmap cell(16, 32);
        images_.Add(&cell, nullptr);
        bar_ = AddOfficeMenuItem(menu_, "File");
        open_ = AddOfficeMenuItem(menu_, "Open", bar_);
    }
    TCustomAdvMenuStyler* styler() { return menu_.CurrentMenuStyler(); }
    // Runs the item's own measure handler. Width and height go in holding the platform's values
    // and are read back after the call.
    TSize Measure(TMenuItem* Item) {
        // Starts each measurement from the 10 pixel font, whatever font an earlier call left on
        // the canvas.
        canvas_->Font()->SetHeight(-10);
        int width = 50;
        int height = defaultHeight_;
        Item->OnMeasureItem(Item, canvas_, width, height);
        return TSize{width, height};
    }

    int defaultHeight_ = 20;  // the platform's measure of the item
    // Declared ahead of metrics_, which is built from it: members are destroyed in reverse order,
    // so the provider outlives the scope that refers to it.
    SizedTextMetrics fake_;
    ScopedTextMetrics metrics_;
    TBitmap bitmap_;
    TCanvas* canvas_ = bitmap_.Canvas();
    TImageList images_;
    PaintedMainMenu menu_{nullptr};
    TMenuItem* bar_ = nullptr;
    TMenuItem* open_ = nullptr;
};

TEST(MenuItemMeasure, SizesByKindPictureShortcutAndNotes) {
    // setup changes a fresh bench before the measurement, bar picks "File" over "Open", and
    // expected holds the width in cx and the height in cy.
    struct Case {
        const char* what;
        std::function<void(MeasureBench&)> setup;
        bool bar;
        TSize expected;
    };
    const Case table[] = {
        // 24 + 15 + 40 + 7 + 17; (20 - 3 + 2) made even.
        {"plain popup item", [](MeasureBench&) {}, false, {103, 20}},
        // (21 - 3 + 2) is even already.
        {"odd platform height", [](MeasureBench& t) { t.defaultHeight_ = 21; }, false, {103, 20}},
        {"image list raises the height",
         [](MeasureBench& t) { t.menu_.SetImages(&t.images_); },
         false,
         {103, 34}},
        {"bitmap raises the height",
         [](MeasureBench& t) { t.open_->Bitmap()->SetSize(16, 26); },
         false,
         {103, 28}},
        // "Ctrl+O" measured with the caption: 10 characters.
        {"shortcut", [](MeasureBench& t) { t.open_->SetShortCut(scCtrl | 'O'); }, false, {163, 20}},
        // "Win+Ctrl+O" and the width of "Win+" once more.
        {"Windows-key shortcut",
         [](MeasureBench& t) { t.open_->SetShortCut(scWinKey | scCtrl | 'O'); },
         false,
         {243, 20}},
        {"side bar",
         [](MeasureBench& t) {
             // The bar's size and its splitter are added to the plain width: 103 + 30 + 2 = 135.
             t.styler()->SideBar()->SetVisible(true);
             t.styler()->SideBar()->SetSize(30);
             t.styler()->SideBar()->SetSplitterWidth(2);
         },
         false,
         {135, 20}},
        // The caption proper (70) in the item font; the note line of the notes font: 22 high,
        // the widest line 7 x 20 = 140, + 24 + 25.
        {"notes line",
         [](MeasureBench& t) { t.open_->SetCaption("Caption\\nnote"); },
         false,
         {189, 40}},
        {"notes off",
         [](MeasureBench& t) {
             // Caption and note are parted by a backslash and an n, two characters. With notes off
             // the text is not split: 13 characters make 130, and the 63 around a plain caption
             // brings it to 193.
             t.open_->SetCaption("Caption\\nnote");
             t.menu_.SetShowNotes(false);
         },
         false,
         {193, 20}},
        {"separator",
         [](MeasureBench& t) {
             // A caption of a single dash makes the item a separator; its height is the line width
             // and 2 more, 3 + 2 = 5.
             t.open_->SetCaption("-");
             t.styler()->Separator()->SetWidth(3);
         },
         false,
         {-2, 5}},
        {"invisible", [](MeasureBench& t) { t.open_->SetVisible(false); }, false, {0, 0}},
        // 19 x 19 from the system, -7 without a picture, then 40 + 7.
        {"bar item", [](MeasureBench&) {}, true, {40, 19}},
        {"bar item with image",
         [](MeasureBench& t) {
             // Both the list and an index are needed: the picture then adds its width and 7, 40 +
             // 16 + 7 = 63, while the list alone leaves 40. A 20 pixel bitmap gives 67 in the same
             // way.
             t.menu_.SetImages(&t.images_);
             t.bar_->SetImageIndex(0);
         },
         true,
         {63, 19}},
        {"bar item without image index",
         [](MeasureBench& t) { t.menu_.SetImages(&t.images_); },
         true,
         {40, 19}},
        {"bar item with bitmap",
         [](MeasureBench& t) { t.bar_->Bitmap()->SetSize(20, 20); },
         true,
         {67, 19}},
        // Fonts: the bar's own (50: 4 x 50 wide, 52 + 6 high) ...
        {"bar font",
         [](MeasureBench& t) { t.styler()->RootItem()->SetUseSystemFont(false); },
         true,
         {200, 58}},
        // ... the styler's (30) before the selected item's (40) for popup items.
        {"styler font",
         [](MeasureBench& t) {
             // With both fonts switched on the styler's wins: 4 x 30 + 63 = 183 wide and 32 + 6 =
             // 38 high. The next case leaves only the selected item's: 4 x 40 + 63 = 223 and 42 +
             // 6 = 48.
             t.styler()->SetUseSystemFont(false);
             t.styler()->SelectedItem()->SetUseSystemFont(false);
         },
         false,
         {183, 38}},
        {"selected item font",
         [](MeasureBench& t) { t.styler()->SelectedItem()->SetUseSystemFont(false); },
         false,
         {223, 48}},
        {"bar ignores popup fonts",
         [](MeasureBench& t) {
             t.styler()->SetUseSystemFont(false);
             t.styler()->SelectedItem()->SetUseSystemFont(false);
         },
         true,
         {40, 19}},
    };
    for (const Case& c : table) {
        MeasureBench fixture;
        c.setup(fixture);
        const TSize size = fixture.Measure(c.bar ? fixture.bar_ : fixture.open_);
        EXPECT_EQ(size.cx, c.expected.cx) << c.what;
        EXPECT_EQ(size.cy, c.expected.cy) << c.what;
    }
}

// File holds Open, which holds Deep; Edit holds Copy; the popup has Top with Sub below it. The
// first mode admits the drop-down of the first visible bar item, the second each drop-down of the
// bar and the popup's own top level, the third the deeper levels too.
TEST(MenuItemMeasure, TheSideBarShowsByVisibleIn) {
    MeasureBench b;
    TCustomAdvMenuStyler* const styler = b.styler();
    PaintedMainMenu& menu_ = b.menu_;
    TMenuItem* const bar_ = b.bar_;
    TMenuItem* const open_ = b.open_;
    styler->SideBar()->SetVisible(true);
    TMenuItem* const edit = AddOfficeMenuItem(menu_, "Edit");
    TMenuItem* const copy = AddOfficeMenuItem(menu_, "Copy", edit);
    TMenuItem* const deeper = AddOfficeMenuItem(menu_, "Deep", open_);
    PaintedPopupMenu popup(nullptr);
    popup.CurrentMenuStyler()->SideBar()->SetVisible(true);
    TMenuItem* const top = AddOfficeMenuItem(popup, "Top");
    TMenuItem* const sub = AddOfficeMenuItem(popup, "Sub", top);
    struct Case {
        TSideBarVisibleIn visibleIn;
        std::vector<bool> shown;  // open_, copy, deeper, top, sub
    };
    const Case table[] = {
        {viFirstVisible, {true, false, false, false, false}},
        {viFirstLevel, {true, true, false, true, false}},
        {viAnyLevel, {true, true, true, true, true}},
    };
    for (const Case& c : table) {
        styler->SideBar()->SetVisibleIn(c.visibleIn);
        popup.CurrentMenuStyler()->SideBar()->SetVisibleIn(c.visibleIn);
        const TMenuItem* items[] = {open_, copy, deeper, top, sub};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(SideBarShown(items[i]), c.shown[i]) << c.visibleIn << " item " << i;
        }
        EXPECT_FALSE(SideBarShown(bar_));
    }
    // The first visible bar item's drop-down, when File is hidden, is Edit's.
    styler->SideBar()->SetVisibleIn(viFirstVisible);
    bar_->SetVisible(false);
    EXPECT_TRUE(SideBarShown(copy));
    // VisibleIn still admits Copy here, so it is Visible that switches the side bar off.
    styler->SideBar()->SetVisible(false);
    EXPECT_FALSE(SideBarShown(copy));
}

TEST(MenuItemMeasure, ItemsOfMenusWithoutTheInterfaceAreLeftAlone) {
    TBitmap bitmap(1, 1);
    TMainMenu plain(nullptr);
    auto* const item = new TMenuItem(&plain);
    item->SetCaption("Open");
    plain.Items()->Add(item);
    // The platform's values, which have to come back unchanged from a menu that is a plain
    // TMainMenu.
    int width = 50;
    int height = 20;
    MeasureMenuItem(item, bitmap.Canvas(), width, height, false);
    EXPECT_EQ(width, 50);
    EXPECT_EQ(height, 20);
}

}  // namespace
