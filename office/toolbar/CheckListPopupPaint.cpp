// The check-list's painting: icon and image bars, the hot item, check boxes, the items'
// images and the sub-menu arrow, in the menu styler's colours and glyphs.
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarGradients.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/ActnList.h"

#include <algorithm>
#include <memory>

namespace AdvToolBar {

namespace {

constexpr int kCheckListGradientSteps = 40;
constexpr int kCheckBoxGradientSteps = 16;

// The image list and index an item's control draws with: its action's when it has one in an
// action list, else the toolbar's list and the control's own index.
struct ItemImageSource {
    TCustomImageList* list = nullptr;
    int index = -1;
};

ItemImageSource ImageSourceOf(const TControl& Control, int OwnIndex,
                              TCustomImageList* ToolBarImages) {
    // An action's index wins even when its action list has no images. With an own index of 2 and
    // an action index of 5, image 5 of the toolbar's list is then drawn. An action outside any
    // action list changes nothing.
    ItemImageSource source{ToolBarImages, OwnIndex};
    if (const auto* const action = dynamic_cast<const TCustomAction*>(Control.Action());
        action != nullptr && action->ActionList() != nullptr) {
        source.index = action->ImageIndex();
        if (action->ActionList()->Images() != nullptr) {
            source.list = action->ActionList()->Images();
        }
    }
    return source;
}

// The list's image in a bitmap of the list's size whose corner colour is transparent.
std::unique_ptr<TBitmap> TransparentListImage(const ItemImageSource& Source) {
    // Source.list is used without a check, so callers first make sure that there is a list and
    // that the index is not negative.
    auto image = std::make_unique<TBitmap>();
    image->SetPixelFormat(pf32bit);
    image->SetSize(Source.list->Width(), Source.list->Height());
    Source.list->Draw(image->Canvas(), 0, 0, Source.index, true);
    image->SetTransparentMode(tmAuto);
    image->SetTransparent(true);
    return image;
}

bool FitsIn(const TRect& Cell, int Width, int Height) {
    // A graphic of exactly the cell's size counts as fitting and is drawn unscaled.
    return Cell.Width() >= Width && Cell.Height() >= Height;
}

// Centred when the graphic fits, else stretched into the cell.
void DrawFitted(TCanvas& Canvas, const TRect& Cell, TGraphic& Graphic) {
    if (FitsIn(Cell, Graphic.Width(), Graphic.Height())) {
        // A graphic 16 wide in a cell 20 wide starts 2 pixels in; an odd pixel of spare room goes
        // to the right or bottom.
        Canvas.Draw(Cell.Left + (Cell.Width() - Graphic.Width()) / 2,
                    Cell.Top + (Cell.Height() - Graphic.Height()) / 2, &Graphic);
    } else {
        Canvas.StretchDraw(Cell, &Graphic);
    }
}

// Whether an item's control shows an image, so the check-list makes room for an image bar.
bool CheckListItemShowsImage(const TObject* Object) {
    // A null Object fails both casts and ends as false, so items without a control ask for no
    // image bar.
    if (const auto* const button = dynamic_cast<const TAdvCustomToolBarButton*>(Object)) {
        return button->ImageIndex() >= 0 || !button->Glyph()->Empty();
    }
    const auto* const button = dynamic_cast<const TAdvCustomGlowButton*>(Object);
    if (button == nullptr) {
        return false;
    }
    if (button->ImageIndex() >= 0 || !button->Picture()->Empty()) {
        return true;
    }
    const auto* const action = dynamic_cast<const TCustomAction*>(button->Action());
    return action != nullptr && action->ActionList() != nullptr && action->ImageIndex() >= 0;
}

}  // namespace

void TATBPopupPanel::ArrangeItems() {
    // The layout takes two passes: the first finds the widest row and whether an image bar is
    // needed, the second gives all rows that width. It must run again after a change of items,
    // styler, bars or row height, because the setters for these, apart from SetItems, only store
    // their value.
    int width = 0;
    for (int i = 0; items_ != nullptr && i < items_->Count(); ++i) {
        const TATBMenuItem* const item = items_->GetItem(i);
        // A caption 50 pixels wide needs 57, or 87 with children, as 30 are kept for the sub-menu
        // arrow.
        const int need = Canvas()->TextWidth(item->Caption) + 7 + (item->HasChildren() ? 30 : 0);
        width = std::max(width, need);
        if (!showImageBar_ && CheckListItemShowsImage(item->Objects)) {
            // One item with an image is enough to give every row the image column. Nothing in this
            // method switches it off again.
            showImageBar_ = true;
        }
    }
    if (advMenuStyler_ != nullptr && showIconBar_) {
        // The bars are shared columns, so their sizes are added once to the widest row and not to
        // each item's need.
        width += advMenuStyler_->IconBar()->Size();
    }
    if (showImageBar_) {
        width += imageBarSize_;
    }
    width = std::max(width, 70);
    // A margin goes above every row and below the last. With a margin of 2 and rows of 24, three
    // rows start at 2, 28 and 54, and y ends at 80, which already holds the bottom margin and so
    // serves as the panel's height.
    int y = MarginY();
    for (int i = 0; items_ != nullptr && i < items_->Count(); ++i) {
        items_->GetItem(i)->BoundRect = TRect(MarginX(), y, MarginX() + width, y + itemHeight_);
        y += itemHeight_ + MarginY();
    }
    SetBounds(Left(), Top(), width + 2 * MarginX(), y);
}

// A solid bar in From when either colour is clNone, else a horizontal gradient.
void TATBPopupPanel::PaintBar(const TRect& Bar, TColor From, TColor To) {
    TCanvas& canvas = *Canvas();
    if (From != clNone && To != clNone) {
        DrawGradient(canvas, From, To, kCheckListGradientSteps, Bar, true);
    } else if (From != clNone) {
        // To is clNone here. When From is clNone, neither branch runs and nothing is painted,
        // whatever To holds.
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(From);
        // Rectangle outlines with the pen, so the pen takes the fill colour to keep an edge in
        // another colour from showing.
        canvas.Pen()->SetColor(From);
        canvas.Rectangle(Bar);
    }
}

void TATBPopupPanel::Paint() {
    // The inherited painting comes first, so that bars and items land on top of it.
    TATBCustomPopupPanel::Paint();
    const TRect r(MarginX(), MarginY(), Width() - MarginX(), Height() - MarginY());
    if (advMenuStyler_ != nullptr) {
        const TIconBar& iconBar = *advMenuStyler_->IconBar();
        if (showIconBar_) {
            // With both bars on, a single gradient runs under the icon and image columns together
            // instead of starting afresh at the second.
            const int right = r.Left + iconBar.Size() + (showImageBar_ ? imageBarSize_ : 0);
            PaintBar(TRect(r.Left, r.Top, right, r.Bottom), iconBar.Color(), iconBar.ColorTo());
            imageBarColor_ = iconBar.ColorTo();
        } else if (showImageBar_) {
            imageBarColor_ = iconBar.Color();
            imageBarColorTo_ = iconBar.ColorTo();
            PaintBar(TRect(r.Left, r.Top, r.Left + imageBarSize_, r.Bottom), imageBarColor_,
                     imageBarColorTo_);
        }
    }
    // Rows come after the bars because the hot row's highlight spans the full width and has to
    // cover them.
    for (int i = 0; items_ != nullptr && i < items_->Count(); ++i) {
        DrawItem(i);
    }
}

void TATBPopupPanel::DrawItem(int Index) {
    TCanvas& canvas = *Canvas();
    const TATBMenuItem& item = *items_->GetItem(Index);
    const TRect bounds = item.BoundRect;
    // cell starts as the whole row for the highlight and later shrinks to the icon column, while
    // text loses its left part to each column in use.
    TRect cell = bounds;
    TRect text = bounds;
    const bool hot = Index == hotItem_;
    const bool styled = advMenuStyler_ != nullptr;
    if (hot && styled) {
        const TSelectedItem& selected = *advMenuStyler_->SelectedItem();
        if (selected.Color() == clNone || selected.ColorTo() == clNone) {
            // A selection lacking either colour cannot be a gradient: it becomes a solid fill in
            // the first colour, or no fill when that is the one missing.
            PaintBar(cell, selected.Color(), clNone);
        } else {
            DrawGradient(canvas, selected.Color(), selected.ColorTo(), kCheckListGradientSteps,
                         cell, selected.GradientDirection() == ::gdHorizontal);
        }
        if (selected.BorderColor() != clNone) {
            // Without the clear brush, Rectangle would fill the row and wipe out the highlight
            // just painted.
            canvas.Brush()->SetStyle(bsClear);
            canvas.Pen()->SetColor(selected.BorderColor());
            canvas.Rectangle(cell);
        }
    }
    // The icon column's width comes from the styler, so without one the column is left out even
    // when it is switched on.
    const bool iconBar = showIconBar_ && styled;
    if (iconBar) {
        cell = TRect(bounds.Left, bounds.Top, bounds.Left + advMenuStyler_->IconBar()->Size(),
                     bounds.Bottom);
        text.Left = cell.Right;
        // For AutoCheck items the icon column is kept for the check mark, and their image shows
        // only in the image bar. Other items use the icon column for their image when there is no
        // image bar.
        if (item.AutoCheck) {
            if (item.Checked && item.Enabled) {
                DrawCheck(TRect(cell.Left + 1, cell.Top + 1, cell.Right - 2, cell.Bottom - 1), hot);
            }
        } else if (!showImageBar_) {
            DrawImage(item, cell);
        }
    }
    if (showImageBar_) {
        // The image column follows the icon column. With a row starting at 2, an icon bar of 24
        // and an image bar of 20, the image cell runs from 26 to 46 and the caption starts at 50.
        const int left = iconBar ? cell.Right : bounds.Left;
        const TRect imageCell(left, bounds.Top, left + imageBarSize_, bounds.Bottom);
        DrawImage(item, imageCell);
        text.Left = imageCell.Right;
    }
    text.Left += 4;
    // A clear brush lets the bar or highlight show behind the caption's letters.
    canvas.Brush()->SetStyle(bsClear);
    DrawText(canvas.Handle(), item.Caption, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (item.HasChildren() && styled) {
        TBitmap* const glyph = advMenuStyler_->Glyphs()->SubMenu();
        // The arrow's box is 3 wide and 6 high. For a row from 2 to 26, middle is (28 - 5) / 2 =
        // 11, so the box runs from 11 to 17.
        const int middle = (bounds.Top + bounds.Bottom - 5) / 2;
        TRect place(bounds.Right - 8, middle, bounds.Right - 5, middle + 6);
        CenterRect(place, glyph->Width(), glyph->Height());
        canvas.Draw(place.Left, place.Top, glyph);
    }
}

void TATBPopupPanel::DrawCheck(const TRect& Cell, bool Hot) {
    TCanvas& canvas = *Canvas();
    // The styler is used without a check: DrawItem calls this only when the icon bar is on, which
    // requires a styler.
    const TMarkBoxColors& marks =
        Hot ? advMenuStyler_->SelectedItem()->Marks() : advMenuStyler_->IconBar()->Marks();
    // The second colour decides: when set, the box is a gradient; otherwise the first colour fills
    // it, and with both at clNone only the frame and glyph are drawn.
    if (marks.CheckColorTo() != clNone) {
        DrawGradient(canvas, marks.CheckColor(), marks.CheckColorTo(), kCheckBoxGradientSteps, Cell,
                     true);
    } else if (marks.CheckColor() != clNone) {
        PaintBar(Cell, marks.CheckColor(), clNone);
    }
    const TColor frame = Hot ? advMenuStyler_->SelectedItem()->BorderColor() : marks.CheckBorder();
    if (frame != clNone) {
        // FrameRect draws its one-pixel edge with the brush, not the pen, so the frame colour goes
        // there.
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(frame);
        canvas.FrameRect(Cell);
    }
    TBitmap* const glyph = advMenuStyler_->Glyphs()->Check();
    canvas.Draw(Cell.Left + (Cell.Width() - glyph->Width()) / 2,
                Cell.Top + (Cell.Height() - glyph->Height()) / 2, glyph);
}

void TATBPopupPanel::DrawImage(const TATBMenuItem& Item, const TRect& Cell) {
    TCanvas& canvas = *Canvas();
    const TATBPopupWindow* const form = Form();
    // A sub-menu's form has the toolbar that CreateItemPopup handed down. With no form or toolbar,
    // list images can still come from the action's list.
    const TAdvCustomToolBar* const toolBar = form != nullptr ? form->AdvCustomToolBar() : nullptr;
    TCustomImageList* const toolBarImages = toolBar != nullptr ? toolBar->Images() : nullptr;
    if (const auto* const button = dynamic_cast<const TAdvCustomToolBarButton*>(Item.Objects)) {
        const ItemImageSource source = ImageSourceOf(*button, button->ImageIndex(), toolBarImages);
        // A list image takes precedence; the button's own glyph is tried only when there is no
        // list or the index is negative.
        if (source.list != nullptr && source.index >= 0) {
            const int width = source.list->Width();
            const int height = source.list->Height();
            if (FitsIn(Cell, width, height)) {
                source.list->Draw(&canvas, Cell.Left + (Cell.Width() - width) / 2,
                                  Cell.Top + (Cell.Height() - height) / 2, source.index, true);
            } else {
                // The list's Draw takes no target size, so a cell that is too small needs the
                // image in a bitmap first. That temporary bitmap lives until the StretchDraw call
                // has returned.
                canvas.StretchDraw(Cell, TransparentListImage(source).get());
            }
        } else if (TBitmap* const glyph = button->Glyph(); !glyph->Empty()) {
            // Keyed on its corner as the button draws it, also before the button first painted.
            glyph->SetTransparentMode(tmAuto);
            glyph->SetTransparent(true);
            DrawFitted(canvas, Cell, *glyph);
        }
        return;
    }
    const auto* const button = dynamic_cast<const TAdvCustomGlowButton*>(Item.Objects);
    // Other kinds of control, and items without one, leave their image cell empty.
    if (button == nullptr) {
        return;
    }
    const ItemImageSource source = ImageSourceOf(*button, button->ImageIndex(), toolBarImages);
    if (source.list != nullptr && source.index >= 0) {
        // DrawFitted wants a graphic, so the list image goes through a bitmap here even when it
        // fits the cell.
        DrawFitted(canvas, Cell, *TransparentListImage(source));
    } else if (TGDIPPicture* const picture = button->Picture(); !picture->Empty()) {
        // This runs before DrawFitted reads the picture's width and height to choose between
        // centring and stretching.
        picture->GetImageSizes();
        DrawFitted(canvas, Cell, *picture);
    }
}

}  // namespace AdvToolBar
