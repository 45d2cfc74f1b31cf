// Drawing owner-drawn popup and bar items on a bitmap: boxes by kind and state, marks,
// pictures, the arrow, separators, caption colours and fonts, and the GDI+ caption path.
#include "office/menus/MenuItemDraw.h"
#include "office/menus/MenuItemText.h"
#include "platform/core/SysLocale.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/office/menus/PaintedMenus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The bitmap is cleared to this colour before drawing, so a pixel that still has it was not
// painted.
constexpr TColor kMenuPaper = 0x00FF00;
constexpr TColor kIconColumn = 0xFFF9F9;
constexpr TColor kPopupBackground = 0xFFFAFD;

// A 16 x 16 image list whose one image is a solid colour.
std::unique_ptr<TImageList> SolidImages(TColor Color) {
    auto images = std::make_unique<TImageList>(nullptr);
    images->SetWidth(16);
    images->SetHeight(16);
    TBitmap cell(16, 16);
    cell.Canvas()->Brush()->SetColor(Color);
    cell.Canvas()->FillRect(TRect(0, 0, 16, 16));
    // No mask is given, so the whole square is opaque and a pixel from anywhere in it tells which
    // list was drawn.
    images->Add(&cell, nullptr);
    return images;
}

// A popup menu and a main menu (no form shows it) with items drawn on a 240 x 70 bitmap, a
// popup item at (0, 0, 217, 22) less the strip: (0, 0, 200, 22).
class MenuItemDraw : public ::testing::Test {
protected:
    // open_ stands for a popup item and file_ for a bar item; each belongs to a menu with its own
    // styler.
    MenuItemDraw() : bitmap_(240, 70) {
        Clear();
        open_ = AddOfficeMenuItem(popup_, "Open");
        file_ = AddOfficeMenuItem(bar_, "File");
    }
    void Clear() {
        // The items draw with this same canvas and may leave its brush in another style, so the
        // style is set again before filling.
        canvas_->Brush()->SetStyle(bsSolid);
        canvas_->Brush()->SetColor(kMenuPaper);
        canvas_->FillRect(TRect(0, 0, 240, 70));
    }
    // Calls the item's handler directly, with no window or menu loop, so State is exactly what the
    // test passes.
    void Draw(TMenuItem* Item, TOwnerDrawState State, TRect R = TRect(0, 0, 217, 22)) {
        Item->OnAdvancedDrawItem(Item, canvas_, R, State);
    }
    TColor At(int X, int Y) { return canvas_->Pixels(X, Y); }
    int Count(const TRect& R, TColor Color) {
        int count = 0;
        for (int y = R.Top; y < R.Bottom; ++y) {
            for (int x = R.Left; x < R.Right; ++x) {
                // ColorToRGB turns system colours such as clBtnShadow into the plain values that
                // the bitmap holds.
                count += At(x, y) == TColor(ColorToRGB(Color)) ? 1 : 0;
            }
        }
        return count;
    }
    // Row by row from the top left, so two results for the same rectangle can be compared pixel by
    // pixel.
    std::vector<TColor> Pixels(const TRect& R) {
        std::vector<TColor> pixels;
        for (int y = R.Top; y < R.Bottom; ++y) {
            for (int x = R.Left; x < R.Right; ++x) {
                pixels.push_back(At(x, y));
            }
        }
        return pixels;
    }
    // Pixels of R that are not the background.
    int Inked(const TRect& R, TColor Background) {
        // kCaption has 88 * 18 = 1584 pixels; if 1500 of them are background, 84 are ink. The
        // rectangle must lie clear of the icon column, whose pixels would count as ink too.
        return R.Width() * R.Height() - Count(R, Background);
    }
    // The popup's styler; tests of bar items ask bar_ for its own.
    TCustomAdvMenuStyler* styler() { return popup_.CurrentMenuStyler(); }

    // Declared first, so GDI+ is started before the bitmap and the menus exist and is shut down
    // after they are gone.
    GdiplusSession gdiplus_;
    TBitmap bitmap_;
    // Taken from bitmap_, which must therefore stay declared above it.
    TCanvas* canvas_ = bitmap_.Canvas();
    PaintedPopupMenu popup_{nullptr};
    PaintedMainMenu bar_{nullptr};
    TMenuItem* open_ = nullptr;
    TMenuItem* file_ = nullptr;
};

// Starts at 32, which is the icon column's 24 pixels plus the gap of 8 before a caption.
const TRect kCaption(32, 2, 120, 20);

TEST_F(MenuItemDraw, PopupItemsBySelection) {
    Draw(open_, 0);
    EXPECT_EQ(At(0, 0), kIconColumn);
    EXPECT_EQ(At(150, 0), kPopupBackground);
    EXPECT_EQ(At(199, 21), kPopupBackground);
    EXPECT_EQ(At(200, 10), kMenuPaper);  // the strip at the right is left to the frame
    EXPECT_GT(Inked(kCaption, kPopupBackground), 0);

    Clear();
    Draw(open_, odSelected);
    const TSelectedItem* selected = styler()->SelectedItem();
    EXPECT_EQ(At(0, 0), selected->BorderColor());
    EXPECT_EQ(At(199, 21), selected->BorderColor());
    EXPECT_EQ(At(150, 5), selected->Color());
    // The selected box also covers the icon column, unlike the plain item, where the column shows.
    EXPECT_EQ(At(5, 5), selected->Color());

    // A mirror colour splits the box at half its height.
    styler()->SelectedItem()->SetColorMirror(clBlue);
    Draw(open_, odSelected);
    // The item is 22 high, so the halves meet at 11: row 10 is the last of the first colour and
    // row 11 the first of the mirror colour.
    EXPECT_EQ(At(150, 10), selected->Color());
    EXPECT_EQ(At(150, 11), clBlue);
}

TEST_F(MenuItemDraw, TheIconColumnRunsOnDownThePopup) {
    // Red makes the column's own right line, at x = 23, easy to tell from its fill.
    styler()->IconBar()->SetSeparatorColor(clRed);
    TMenuItem* const save = AddOfficeMenuItem(popup_, "Save");
    TMenuItem* const line = AddOfficeMenuItem(popup_, "-");
    Draw(open_, 0, TRect(0, 0, 217, 22));
    Draw(line, 0, TRect(0, 22, 217, 27));
    // The three rectangles follow each other without a gap, as in a real popup. The last item is
    // selected to show that its box does not spoil the rows above it.
    Draw(save, odSelected, TRect(0, 27, 217, 49));
    // The first and last rows of the plain item and of the separator, where a break in the column
    // would show.
    for (const int y : {0, 21, 22, 26}) {
        EXPECT_EQ(At(0, y), kIconColumn) << y;
        // Compared with the top row instead of a fixed colour, because the column's colour may
        // change from left to right.
        EXPECT_EQ(At(12, y), At(12, 0)) << y;
        EXPECT_EQ(At(23, y), clRed) << y;
    }
}

TEST_F(MenuItemDraw, SeparatorLineIsCentredAfterTheIconColumn) {
    TMenuItem* const line = AddOfficeMenuItem(popup_, "-");
    styler()->Separator()->SetWidth(2);
    Draw(line, 0, TRect(0, 0, 217, 9));
    // m = 4: rows 3 and 4, inset by the margin 2 from 24 and from 200.
    const TColor separator = styler()->Separator()->Color();
    EXPECT_EQ(At(100, 3), separator);
    EXPECT_EQ(At(100, 4), separator);
    // The rows and columns next to the line are checked as well, so a line that is too thick, too
    // long or shifted by one pixel fails.
    EXPECT_EQ(At(100, 2), kPopupBackground);
    EXPECT_EQ(At(100, 5), kPopupBackground);
    EXPECT_EQ(At(26, 4), separator);
    EXPECT_EQ(At(25, 4), kPopupBackground);
    EXPECT_EQ(At(197, 4), separator);
    EXPECT_EQ(At(198, 4), kPopupBackground);
}

// The mark box of a checked popup item is (2, 1, 22, 21); the glyphs lie at (4, 3).
TEST_F(MenuItemDraw, CheckAndRadioMarksAndPicturesOnTheMarkBox) {
    const std::unique_ptr<TImageList> images = SolidImages(clRed);
    struct Case {
        const char* what;
        bool radio;
        bool image;
        TOwnerDrawState state;
        TPoint inked;  // a set pixel of the glyph, or the image
        TColor inkColor;
    };
    const TIconBar* const iconBar = styler()->IconBar();
    const TSelectedItem* const selected = styler()->SelectedItem();
    const Case table[] = {
        {"check", false, false, 0, {4 + 4, 3 + 9}, clBtnText},
        {"radio", true, false, 0, {4 + 5, 3 + 7}, clBtnText},
        {"selected check", false, false, odSelected, {4 + 4, 3 + 9}, clBtnText},
        {"selected radio", true, false, odSelected, {4 + 5, 3 + 7}, clBtnText},
        {"image", false, true, 0, {10, 10}, clRed},
    };
    for (const Case& c : table) {
        Clear();
        // The same item serves each row of the table, so check, radio, image index and image list
        // are set anew each time and nothing carries over.
        open_->SetChecked(true);
        open_->SetRadioItem(c.radio);
        open_->SetImageIndex(c.image ? 0 : -1);
        popup_.SetImages(c.image ? images.get() : nullptr);
        Draw(open_, c.state);
        // A selected item takes its mark colours from the selection, a plain one from the icon
        // bar.
        const TMarkBoxColors& marks = c.state != 0 ? selected->Marks() : iconBar->Marks();
        const bool radioBox = c.radio && !c.image;
        EXPECT_EQ(At(c.inked.X, c.inked.Y), TColor(ColorToRGB(c.inkColor))) << c.what;
        // (3, 2) is the first pixel inside the box's frame, and (2, 12) lies on its left edge.
        EXPECT_EQ(At(3, 2), radioBox ? marks.RadioColor() : marks.CheckColor()) << c.what;
        EXPECT_EQ(At(2, 12), radioBox ? marks.RadioBorder() : marks.CheckBorder()) << c.what;
        EXPECT_EQ(At(4, 3), c.image ? clRed : At(3, 2)) << c.what;  // a clear glyph pixel
        EXPECT_EQ(At(0, 0), c.state != 0 ? selected->BorderColor() : kIconColumn) << c.what;
    }
    // Disabled: the box is framed but not filled.
    Clear();
    // The last row of the table left the image index at 0; -1 brings the check glyph back.
    open_->SetImageIndex(-1);
    open_->SetRadioItem(false);
    open_->SetEnabled(false);
    Draw(open_, odDisabled);
    EXPECT_NE(At(3, 2), iconBar->Marks().CheckColor());
    EXPECT_EQ(At(2, 12), iconBar->Marks().CheckBorder());
}

TEST_F(MenuItemDraw, ImagesComeFromTheItemsListDisabledImagesOrTheActionsList) {
    // Five lists with five colours, so the colour of one pixel tells which list the item used.
    const auto menuImages = SolidImages(clRed);
    const auto disabledImages = SolidImages(clBlue);
    const auto actionImages = SolidImages(clLime);
    const auto managerImages = SolidImages(clYellow);
    const auto managerDisabled = SolidImages(clFuchsia);
    TActionList actions(nullptr);
    actions.SetImages(actionImages.get());
    TActionManager manager(nullptr);
    manager.SetImages(managerImages.get());
    struct Case {
        const char* what;
        bool enabled;
        TCustomActionList* list;  // none: the menu's images
        bool menuDisabled;
        bool managerDisabledImages;
        TCustomImageList* expectedList;
        // Whether the list is expected to draw its image in the enabled look. A disabled item may
        // still get that look when the picture comes from a list made for disabled items.
        bool enabledLook;
    };
    const Case table[] = {
        {"item list", true, nullptr, true, false, menuImages.get(), true},
        {"menu's disabled images", false, nullptr, true, false, disabledImages.get(), true},
        {"disabled item, no disabled images", false, nullptr, false, false, menuImages.get(),
         false},
        {"action list", true, &actions, true, false, actionImages.get(), true},
        {"disabled action, menu's disabled images", false, &actions, true, false,
         disabledImages.get(), false},
        {"disabled action", false, &actions, false, false, actionImages.get(), false},
        {"manager", true, &manager, true, true, managerImages.get(), true},
        {"disabled, manager's disabled images", false, &manager, true, true, managerDisabled.get(),
         true},
        {"disabled, menu's disabled images over the manager's", false, &manager, true, false,
         disabledImages.get(), false},
    };
    for (const Case& c : table) {
        Clear();
        // A new menu for each case, whereas the manager is shared, so its disabled images are set
        // or cleared every time.
        PaintedPopupMenu menu(nullptr);
        TMenuItem* const item = AddOfficeMenuItem(menu, "Item");
        menu.SetDisabledImages(c.menuDisabled ? disabledImages.get() : nullptr);
        manager.SetDisabledImages(c.managerDisabledImages ? managerDisabled.get() : nullptr);
        std::unique_ptr<TAction> action;
        if (c.list != nullptr) {
            action = std::make_unique<TAction>(nullptr);
            action->SetActionList(c.list);
            action->SetImageIndex(0);
            item->SetAction(action.get());
        } else {
            menu.SetImages(menuImages.get());
            item->SetImageIndex(0);
        }
        // Linking an action copies the action's state to the item, so the item's own Enabled has
        // to be set afterwards.
        item->SetEnabled(c.enabled);
        Draw(item, c.enabled ? TOwnerDrawState(0) : TOwnerDrawState(odDisabled));
        TBitmap expected(16, 16);
        // The expected pixel is drawn by the list itself, which brings in whatever the disabled
        // look does to the colour.
        c.expectedList->Draw(expected.Canvas(), 0, 0, 0, c.enabledLook);
        // The picture stands at (4, 3) on the item, so (12, 12) there is (8, 9) in the picture.
        EXPECT_EQ(At(12, 12), expected.Canvas()->Pixels(8, 9)) << c.what;
        // The action is declared after the menu and so is destroyed first; unlinking it keeps the
        // item from holding on to a dead action.
        item->SetAction(nullptr);
    }
}

TEST_F(MenuItemDraw, SubMenuArrowInBlackExceptRightToLeftUnderAMiddleEastLocale) {
    // A child item is what gives open_ its arrow.
    AddOfficeMenuItem(popup_, "More", open_);
    const TRect arrowArea(188, 4, 198, 18);
    Draw(open_, 0);
    // The arrow is 4 wide and 7 high, with rows of 1, 2, 3, 4, 3, 2 and 1 pixels: 16 in all.
    EXPECT_EQ(Count(arrowArea, clBlack), 16);
    // y = (0 + 22 - 5) / 2 = 8; (192, 8, 195, 14) centred to 4 x 7: (191, 7); row 3 is full.
    for (int x = 191; x < 195; ++x) {
        EXPECT_EQ(At(x, 10), clBlack) << x;
    }
    // Right-to-left captions end at the right: without one the arrow stands alone.
    open_->SetCaption("");
    popup_.SetBiDiMode(bdRightToLeft);
    Clear();
    Draw(open_, 0);
    EXPECT_EQ(Count(arrowArea, clBlack), 16);
    // Right-to-left alone still left the 16 black pixels. The locale is the one thing that changes
    // before the next drawing, so it takes both to lose the black arrow.
    const ScopedSysLocale middleEast(TSysLocale{false, true});
    Clear();
    Draw(open_, 0);
    EXPECT_EQ(Count(arrowArea, clBlack), 0);
}

TEST_F(MenuItemDraw, DisabledCaptionsInTheButtonShadowOrHighlight) {
    open_->SetEnabled(false);
    Draw(open_, odDisabled);
    EXPECT_GT(Count(kCaption, clBtnShadow), 0);
    Clear();
    Draw(open_, odDisabled | odSelected);
    EXPECT_GT(Count(kCaption, clBtnShadow), 0);
    EXPECT_EQ(Count(kCaption, clBtnHighlight), 0);

    // With the highlight equal to the button shadow, a caption in the shadow colour could not be
    // read on a selection of that colour, so the highlight colour is expected instead.
    const ScopedSystemColors sameColours({{clHighlight, ColorToRGB(clBtnShadow)}});
    Clear();
    Draw(open_, odDisabled | odSelected);
    EXPECT_GT(Count(kCaption, clBtnHighlight), 0);
    EXPECT_EQ(Count(kCaption, clBtnShadow), 0);
    // Asked with false, it keeps to the shadow colour even while the two system colours are equal.
    EXPECT_EQ(DisabledItemTextColor(false), clBtnShadow);
}

TEST_F(MenuItemDraw, DefaultItemsBoldByGdiAndRegularByGdiPlus) {
    // Has the same caption as open_ and is drawn in the same place, so a difference in ink comes
    // from the default flag.
    TMenuItem* const other = AddOfficeMenuItem(popup_, "Open");
    other->SetDefault(true);
    Draw(open_, 0);
    const int regular = Inked(kCaption, kPopupBackground);
    Clear();
    Draw(other, 0);
    EXPECT_GT(Inked(kCaption, kPopupBackground), regular);

    // Moves the captions from GDI to GDI+; the same two items are then expected to look alike.
    styler()->SetAntiAlias(aaClearType);
    Clear();
    Draw(open_, 0);
    const std::vector<TColor> regularPixels = Pixels(kCaption);
    Clear();
    // Created after open_ has been drawn, so the single record belongs to the default item.
    const ScopedGdipRecorder recorder;
    Draw(other, 0);
    EXPECT_EQ(Pixels(kCaption), regularPixels);
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].operation, "GdipDrawString");
    EXPECT_EQ(recorder.Records()[0].text, "Open");
    EXPECT_EQ(recorder.Records()[0].geometry.boundingRect().left(), styler()->IconBar()->Size() + 8)
        << "the caption stands 8 pixels after the icon column";
    // Smoothed: ink in shades between the text and the background.
    const int shades = Inked(kCaption, kPopupBackground) - Count(kCaption, clWindowText);
    EXPECT_GT(shades, 0);
}

TEST_F(MenuItemDraw, AFontGdiPlusCannotFindFallsBackToArial) {
    // With the system font in use the name set below would not count.
    styler()->SetUseSystemFont(false);
    styler()->SetAntiAlias(aaAntiAlias);
    styler()->Font()->SetName("Arial");
    Draw(open_, 0);
    // The picture in real Arial is the reference that the unknown name must match pixel by pixel.
    const std::vector<TColor> arial = Pixels(kCaption);
    EXPECT_GT(Inked(kCaption, kPopupBackground), 0);

    styler()->Font()->SetName("NoSuchFont");
    Clear();
    Draw(open_, 0);
    EXPECT_EQ(Pixels(kCaption), arial);

    // The notes lines as well.
    open_->SetCaption("Open\\nnote");
    Clear();
    const ScopedGdipRecorder recorder;
    Draw(open_, 0, TRect(0, 0, 217, 40));
    // One record for the caption and one for the note, as the recorder started after the earlier
    // drawings.
    ASSERT_EQ(recorder.Records().size(), 2u);
    EXPECT_EQ(recorder.Records()[0].text, "Open");
    EXPECT_EQ(recorder.Records()[1].text, "note");
    EXPECT_GT(Inked(TRect(32, 20, 120, 40), kPopupBackground), 0);
}

TEST_F(MenuItemDraw, RightToLeftCaptionsStandAtTheRight) {
    Draw(open_, 0);
    EXPECT_GT(Inked(kCaption, kPopupBackground), 0);
    // Each side is checked for ink and for its absence, so a caption drawn on both sides would
    // fail too.
    EXPECT_EQ(Inked(TRect(150, 2, 200, 20), kPopupBackground), 0);
    popup_.SetBiDiMode(bdRightToLeft);
    Clear();
    Draw(open_, 0);
    EXPECT_EQ(Inked(TRect(34, 2, 120, 20), kPopupBackground), 0);
    EXPECT_GT(Inked(TRect(150, 2, 200, 20), kPopupBackground), 0);
}

TEST_F(MenuItemDraw, NotesLinesUnderTheCaptionInTheNotesFontColour) {
    open_->SetCaption("Open\\nnote");
    // Red separates the note's pixels from the caption's. The rows from 0 to 11 should hold the
    // caption's ink alone, and the red ink belongs from row 14 down.
    styler()->NotesFont()->SetColor(clRed);
    Draw(open_, 0, TRect(0, 0, 217, 40));
    EXPECT_GT(Count(TRect(32, 0, 120, 12), clWindowText), 0);
    EXPECT_EQ(Count(TRect(32, 0, 120, 12), clRed), 0);
    EXPECT_GT(Count(TRect(32, 14, 120, 40), clRed), 0);

    popup_.SetShowNotes(false);
    Clear();
    Draw(open_, 0, TRect(0, 0, 217, 40));
    // Counts over the full width of the bitmap, so a note that had merely moved would still be
    // found.
    EXPECT_EQ(Count(TRect(0, 0, 240, 40), clRed), 0);
}

TEST_F(MenuItemDraw, ShortcutRightAlignedTenPixelsBeforeTheStrip) {
    open_->SetShortCut(scCtrl | 'O');
    Draw(open_, 0);
    EXPECT_GT(Inked(TRect(150, 2, 190, 20), kPopupBackground), 0);
    // The strip begins at 200, so the shortcut must end by 190 and leave the ten columns after it
    // empty.
    EXPECT_EQ(Inked(TRect(190, 2, 200, 20), kPopupBackground), 0);
}

TEST_F(MenuItemDraw, BarItemsSelectedAndHot) {
    TRootItem* const root = bar_.CurrentMenuStyler()->RootItem();
    // Without a second colour the box has one flat fill, so a single pixel is enough to check it.
    root->SetSelectedColor(1, clNone);
    root->SetHoverColor(1, clNone);
    file_->SetChecked(true);
    AddOfficeMenuItem(bar_, "New", file_);
    const TRect r(10, 5, 60, 25);
    Draw(file_, odSelected, r);
    EXPECT_EQ(At(10, 5), root->SelectedBorderColor());
    // x = 59 is the last column of the rectangle: a bar item uses its full width, where a popup
    // item gives up 17 pixels for the strip.
    EXPECT_EQ(At(59, 10), root->SelectedBorderColor());
    EXPECT_EQ(At(12, 7), root->GetSelectedColor(0));
    // The join line: the bottom row from R.left to R.right - 3 in the popup background colour.
    const TColor background = bar_.CurrentMenuStyler()->Background()->Color();
    EXPECT_EQ(At(10, 24), background);
    // R.right is 60, so the line ends at 57 and the border shows again from 58.
    EXPECT_EQ(At(57, 24), background);
    EXPECT_EQ(At(58, 24), root->SelectedBorderColor());
    // A checked bar item without image shows no mark.
    EXPECT_EQ(Count(r, bar_.CurrentMenuStyler()->IconBar()->Marks().CheckColor()), 0);
    EXPECT_EQ(Count(r, bar_.CurrentMenuStyler()->SelectedItem()->Marks().CheckColor()), 0);

    Clear();
    Draw(file_, odHotLight, r);
    EXPECT_EQ(At(10, 5), root->HoverBorderColor());
    EXPECT_EQ(At(12, 6), root->GetHoverColor(0));
    // The item still has its child here, so the join line depends on the selected state and not
    // just on having a submenu.
    EXPECT_EQ(At(30, 24), root->HoverBorderColor());  // no join line
}

TEST_F(MenuItemDraw, ABarItemWhoseBarIsNotShownIsNotDrawn) {
    // No form shows bar_, so a plain item has no bar to paint for. The selected and hot items of
    // the test above are drawn even so.
    Draw(file_, 0, TRect(10, 5, 60, 25));
    EXPECT_EQ(Count(TRect(0, 0, 240, 70), kMenuPaper), 240 * 70);
}

TEST_F(MenuItemDraw, ItemsOfMenusWithoutTheInterfaceAreNotDrawn) {
    TPopupMenu plain(nullptr);
    auto* const item = new TMenuItem(&plain);
    item->SetCaption("Open");
    plain.Items()->Add(item);
    // Called directly, because this item belongs to a plain popup menu. The selected state would
    // fill the whole box, so even a partial drawing would change the paper's count.
    DrawMenuItem(item, canvas_, TRect(0, 0, 200, 22), false, odSelected);
    EXPECT_EQ(Count(TRect(0, 0, 240, 70), kMenuPaper), 240 * 70);
}

}  // namespace
