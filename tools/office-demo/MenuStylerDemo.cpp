/*
 * Paints a still picture of a menu bar and an open popup with the colours and sizes of a
 * TAdvMenuStyler. The rectangle methods form a chain from left to right, side bar, splitter, icon
 * column and background, each starting where the last one ends, so a changed size in the styler
 * moves everything after it. ItemRow gives the vertical places, and the boxes and glyph origins
 * are worked out from its rows. Paint reads these same methods, then draws from back to front,
 * with glyphs and captions last.
 */
#include "tools/office-demo/MenuStylerDemo.h"

#include "office/menus/AdvMenuPaint.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

using Layout = MenuPreviewLayout;

// The preview owns its styler, so the styler lives as long as the control and is freed with it.
TMenuStylerPreview::TMenuStylerPreview(TComponent* AOwner)
    : TCustomControl(AOwner), styler_(new TAdvMenuStyler(this)) {}

TRect TMenuStylerPreview::SideBarRect() const {
    return TRect(Layout::kSideBarLeft, Layout::kTop,
                 Layout::kSideBarLeft + styler_->SideBar()->Size(), Layout::kBottom);
}

TRect TMenuStylerPreview::SplitterRect() const {
    const int left = SideBarRect().Right;
    return TRect(left, Layout::kTop, left + styler_->SideBar()->SplitterWidth(), Layout::kBottom);
}

// Left edge of the rows and of the icon column. With a side bar of 20 and a splitter of 2, it is
// kSideBarLeft + 22.
int TMenuStylerPreview::ItemsLeft() const {
    return SplitterRect().Right;
}

TRect TMenuStylerPreview::IconColumnRect() const {
    return TRect(ItemsLeft(), Layout::kTop, ItemsLeft() + styler_->IconBar()->Size(),
                 Layout::kBottom);
}

// Takes what the icon column leaves up to the fixed right edge, so wider bars make this area
// narrower and not the popup wider.
TRect TMenuStylerPreview::BackgroundRect() const {
    return TRect(IconColumnRect().Right, Layout::kTop, Layout::kItemsRight, Layout::kBottom);
}

// Rows: 0 the hot item, 1 the checked item, then the separator, then the sub-menu item.
TRect TMenuStylerPreview::ItemRow(int Index) const {
    // Adds up the heights of the rows above. For row 3 the top is kTop + 2 plus two item heights
    // and one separator height.
    int top = Layout::kTop + 2;
    for (int row = 0; row < Index; ++row) {
        top += row == 2 ? Layout::kSeparatorHeight : Layout::kItemHeight;
    }
    const int height = Index == 2 ? Layout::kSeparatorHeight : Layout::kItemHeight;
    // Rows stay one pixel inside the item area on both sides, and they span the icon column as
    // well as the background.
    return TRect(ItemsLeft() + 1, top, Layout::kItemsRight - 1, top + height);
}

TRect TMenuStylerPreview::HotItemRect() const {
    return ItemRow(0);
}

TRect TMenuStylerPreview::CheckBoxRect() const {
    const TRect row = ItemRow(1);
    // A box 20 wide, one pixel in from the row's left, top and bottom edges.
    return TRect(row.Left + 1, row.Top + 1, row.Left + 21, row.Bottom - 1);
}

TPoint TMenuStylerPreview::CheckGlyphOrigin() const {
    const TRect box = CheckBoxRect();
    // Centres a 16 by 16 glyph in the box: with a width of 20 it starts (20 - 16) / 2 = 2 pixels
    // in.
    return {box.Left + (box.Width() - 16) / 2, box.Top + (box.Height() - 16) / 2};
}

TRect TMenuStylerPreview::SeparatorRect() const {
    const TRect row = ItemRow(2);
    const int top = row.Top + (row.Height() - styler_->Separator()->Width()) / 2;
    // Starts 4 pixels past the icon column, so the line runs over the background only.
    return TRect(IconColumnRect().Right + 4, top, row.Right, top + styler_->Separator()->Width());
}

TPoint TMenuStylerPreview::SubMenuGlyphOrigin() const {
    const TRect row = ItemRow(3);
    // Placed from the right edge, so it stays there when the side bar or icon column changes; a
    // height of 7 is used for the centring.
    return {row.Right - 12, row.Top + (row.Height() - 7) / 2};
}

void TMenuStylerPreview::Paint() {
    TCanvas* canvas = Canvas();
    const TRootItem* root = styler_->RootItem();
    const TIconBar* iconBar = styler_->IconBar();
    const TSelectedItem* selected = styler_->SelectedItem();
    const TSideBar* sideBar = styler_->SideBar();
    const TSeparator* separator = styler_->Separator();

    FillMenuGradient(canvas, Layout::kMenuBar, root->GradientDirection(), root->ColorTo(),
                     root->Color());
    DrawMirrorGradientBox(canvas, Layout::kBarItem, true, root->HoverBorderColor(),
                          root->HoverGradientDirection(), root->GetHoverColor(3),
                          root->GetHoverColor(2), root->GetHoverColor(1), root->GetHoverColor(0));

    // FrameRect draws with the brush, and the end of this method leaves the brush clear, so the
    // style has to be set again along with the colour.
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(styler_->MenuBorderColor());
    canvas->FrameRect(Layout::kPopup);
    DrawMenuBackground(canvas, SideBarRect(), sideBar->Background(), true);
    DrawGradientLine(canvas, SplitterRect(), sideBar->SplitterMargin(),
                     sideBar->SplitterGradientWidth(), sideBar->SplitterGradientType(), gdVertical,
                     sideBar->SplitterColorTo(), sideBar->SplitterColor());
    const TRect icons = IconColumnRect();
    // Color comes before ColorTo in this call, while the neighbouring calls that take the pair
    // pass ColorTo first; keep to each helper's own order.
    FillClippedGradient(canvas, icons, icons, iconBar->Color(), iconBar->ColorTo(),
                        iconBar->GradientDirection());
    DrawMenuBackground(canvas, BackgroundRect(), styler_->Background(), true);

    // Has to follow the icon column and the background, because the hot row lies across both and
    // would be painted over.
    DrawGradientBox(canvas, HotItemRect(), true, selected->BorderColor(),
                    selected->GradientDirection(), selected->ColorTo(), selected->Color());
    const TMarkBoxColors& marks = iconBar->Marks();
    DrawGradientBox(canvas, CheckBoxRect(), true, marks.CheckBorder(),
                    marks.CheckGradientDirection(), marks.CheckColorTo(), marks.CheckColor());
    DrawGradientLine(canvas, SeparatorRect(), separator->Margin(), separator->GradientWidth(),
                     separator->GradientType(), separator->GradientDirection(),
                     separator->ColorTo(), separator->Color());

    // The glyphs take the font colour; the captions stand on the boxes drawn above.
    canvas->Font()->Assign(selected->Font());
    const TPoint check = CheckGlyphOrigin();
    canvas->Draw(check.X, check.Y, styler_->Glyphs()->Check());
    const TPoint arrow = SubMenuGlyphOrigin();
    canvas->Draw(arrow.X, arrow.Y, styler_->Glyphs()->SubMenu());
    // With a clear brush TextOut leaves out the filled box behind the letters, so the gradients
    // show through around the captions.
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(Layout::kBarItem.Left + 8, Layout::kBarItem.Top + 3, QStringLiteral("File"));
    const int textLeft = icons.Right + 6;
    // The indexes match ItemRow, so the third entry only keeps the place of the separator row,
    // which the loop skips.
    const char* captions[] = {"Open", "Word wrap", "", "Recent files"};
    for (int row = 0; row < 4; ++row) {
        if (row != 2) {
            canvas->TextOut(textLeft, ItemRow(row).Top + 3, QString::fromLatin1(captions[row]));
        }
    }
}

TForm* CreateMenuStylerDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Menu styler"), 320, 40, 330, 260);
    auto* preview = new TMenuStylerPreview(form);
    // MenuStylerPreviewOf looks for this exact name, so the two have to change together.
    preview->SetName(QStringLiteral("Preview"));
    preview->SetParent(form);
    preview->SetBounds(8, 8, 300, 210);
    return form;
}

// Gives null when the form owns no component of that name or it is of another class.
TMenuStylerPreview* MenuStylerPreviewOf(TForm* Form) {
    return dynamic_cast<TMenuStylerPreview*>(Form->FindComponent(QStringLiteral("Preview")));
}
