/*
 * Paints one menu item in layers, on a canvas that for popup items already holds the popup's
 * background. The body goes from the box of the item's state to the picture or mark, the arrow,
 * the caption and the shortcut, so later layers lie over earlier ones. The picture step reports
 * the rectangle it took, which can move a bar item's caption to the right. The item's rectangle is
 * a local copy that is narrowed on the way, so the order of the steps decides where the text
 * lands. Separators take a shorter path of their own.
 */
#include "office/menus/MenuItemBody.h"

#include "office/menus/AdvMenuInterface.h"
#include "office/menus/AdvMenuPaint.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvMenuUtil.h"
#include "office/menus/MenuBarBackground.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/MenuItemImage.h"
#include "office/menus/MenuItemText.h"
#include "office/menus/ShortCutText.h"
#include "platform/core/SysLocale.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Menus.h"

#include <algorithm>

namespace {

// Where a bar item's picture starts, and the gaps around a popup item's caption and shortcut.
constexpr int kBarPictureLeft = 6;
constexpr int kCaptionIndent = 8;
constexpr int kShortCutIndent = 10;

bool Selected(TOwnerDrawState State) {
    return (State & odSelected) != 0;
}

// The box of a bar item: selected (drop-down open) or hovered; false for the normal state.
bool DrawBarItemBox(TMenuItem* Item, TCanvas* Canvas, const TRect& R, TOwnerDrawState State,
                    const TCustomAdvMenuStyler& Styler) {
    const TRootItem* const root = Styler.RootItem();
    const bool selected = Selected(State);
    if (!selected && (State & odHotLight) == 0) {
        return false;
    }
    // Selected wins over hot: when both bits are set, the colours, border and direction all come
    // from the selected set.
    const auto color = [&](int Index) {
        return selected ? root->GetSelectedColor(Index) : root->GetHoverColor(Index);
    };
    const TColor border = selected ? root->SelectedBorderColor() : root->HoverBorderColor();
    const TGradientDirection direction =
        selected ? root->SelectedGradientDirection() : root->HoverGradientDirection();
    DrawMirrorGradientBox(Canvas, R, true, border, direction, color(3), color(2), color(1),
                          color(0));
    if (selected && Item->Count() > 0) {
        // Joins the box to the open drop-down below it.
        Canvas->Pen()->SetStyle(psSolid);
        Canvas->Pen()->SetColor(Styler.Background()->Color());
        Canvas->MoveTo(R.Left, R.Bottom - 1);
        Canvas->LineTo(R.Right - 2, R.Bottom - 1);
    }
    return true;
}

// A selected item's mark takes the selection's colours because it lies on the selection box;
// otherwise it takes those of the icon column.
const TMarkBoxColors& MarkColors(const TCustomAdvMenuStyler& Styler, TOwnerDrawState State) {
    return Selected(State) ? Styler.SelectedItem()->Marks() : Styler.IconBar()->Marks();
}

void DrawMarkBox(TCanvas* Canvas, const TRect& Box, bool Radio, TOwnerDrawState State,
                 const TCustomAdvMenuStyler& Styler) {
    const TMarkBoxColors& marks = MarkColors(Styler, State);
    // A disabled item asks for its box without the fill, for check and radio marks alike.
    const bool fill = (State & odDisabled) == 0;
    if (Radio) {
        DrawGradientBox(Canvas, Box, fill, marks.RadioBorder(), marks.RadioGradientDirection(),
                        marks.RadioColorTo(), marks.RadioColor());
    } else {
        DrawGradientBox(Canvas, Box, fill, marks.CheckBorder(), marks.CheckGradientDirection(),
                        marks.CheckColorTo(), marks.CheckColor());
    }
}

// A one-bit glyph whose set pixels take Color.
void DrawGlyph(TCanvas* Canvas, TPoint At, TBitmap* Glyph, TColor Color) {
    // The font colour is only borrowed for the glyph. It is put back because the caption and
    // shortcut are drawn later on the same canvas.
    const TColor before = Canvas->Font()->Color();
    Canvas->Font()->SetColor(Color);
    Canvas->Draw(At.X, At.Y, Glyph);
    Canvas->Font()->SetColor(before);
}

// The check or radio mark of a checked popup item without a picture.
void DrawCheckMark(TMenuItem* Item, TCanvas* Canvas, const TRect& R, const TRect& Box, TRect G,
                   TOwnerDrawState State, const TCustomAdvMenuStyler& Styler) {
    const bool radio = Item->RadioItem();
    TBitmap* const glyph = radio ? Styler.Glyphs()->Radio() : Styler.Glyphs()->Check();
    // G is a copy, so centring the glyph in it leaves the caller's rectangle, which is reported
    // back to the body, as it was.
    CenterRect(G, glyph->Width(), glyph->Height());
    DrawMarkBox(Canvas, Box, radio, State, Styler);
    // The mark box is painted over the selection box, so the selection's border is drawn once more
    // around the whole item.
    if (Selected(State)) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(Styler.SelectedItem()->BorderColor());
        Canvas->FrameRect(R);
    }
    DrawGlyph(Canvas, G.TopLeft(), glyph, clBtnText);
}

// Shifts G sideways without resizing it. With R.Left 100 and G.Left 104 the offset is 100 + 6 -
// 104 = 2, so G then starts at 106.
void MoveToBarPictureLeft(TRect& G, const TRect& R) {
    OffsetRect(&G, R.Left + kBarPictureLeft - G.Left, 0);
}

// The picture in the icon column; answers the rectangle it took.
TRect DrawItemPicture(TMenuItem* Item, TCanvas* Canvas, const TRect& R, bool Bar,
                      TOwnerDrawState State, const TMenuItemPicture& Kind,
                      const TCustomAdvMenuStyler& Styler) {
    // The mark box is the largest square that fits the icon column less one pixel at top and
    // bottom. A 24-pixel column in a 22-pixel high item gives 24 by 20, so the side is 20.
    TRect box(R.Left, R.Top + 1, R.Left + Styler.IconBar()->Size(), R.Bottom - 1);
    const int side = std::min(box.Width(), box.Height());
    CenterRect(box, side, side);
    TRect place = box;
    if (!Kind.Any()) {
        return place;
    }
    // Behind an image or bitmap this box is the only sign that the item is checked, and radio
    // items get the check colours here too.
    if (Item->Checked()) {
        DrawMarkBox(Canvas, box, false, State, Styler);
    }
    if (Kind.Image || Kind.ActionImage) {
        if (Kind.List == nullptr) {
            return place;
        }
        CenterRect(place, Kind.List->Width(), Kind.List->Height());
        if (Bar) {
            MoveToBarPictureLeft(place, R);
        }
        // The index is tested again because List may be a list of disabled images, shorter than
        // the list the index was first checked against. An index beyond its end draws nothing, but
        // the place is still reported.
        if (Item->ImageIndex() >= 0 && Item->ImageIndex() < Kind.List->Count()) {
            Kind.List->Draw(Canvas, place.Left, place.Top, Item->ImageIndex(), Kind.ListEnabled);
        }
        return place;
    }
    if (Bar) {
        MoveToBarPictureLeft(place, R);
    }
    // Items with an action image have returned above. That matters because CheckOnly and Bitmap
    // can both be set beside ActionImage, which takes precedence through this order.
    if (Kind.CheckOnly) {
        DrawCheckMark(Item, Canvas, R, box, place, State, Styler);
    } else if (Kind.Bitmap) {
        TBitmap* const bitmap = Item->Bitmap();
        CenterRect(place, bitmap->Width(), bitmap->Height());
        bitmap->SetTransparent(true);
        bitmap->SetTransparentMode(tmAuto);
        Canvas->Draw(place.Left, place.Top, bitmap);
    }
    return place;
}

void DrawSubMenuArrow(TCanvas* Canvas, const TRect& R, const TCustomAdvMenuStyler& Styler) {
    TBitmap* const glyph = Styler.Glyphs()->SubMenu();
    // For an item from 40 to 62 with its right edge at 200, y is (102 - 5) / 2 = 48 and the
    // arrow's cell is 192 to 195 by 48 to 54. The glyph is centred there whatever its size.
    const int y = (R.Top + R.Bottom - 5) / 2;
    TRect arrow(R.Right - 8, y, R.Right - 5, y + 6);
    CenterRect(arrow, glyph->Width(), glyph->Height());
    DrawGlyph(Canvas, arrow.TopLeft(), glyph, clBlack);
}

}  // namespace

void DrawMenuItemBody(TMenuItem* Item, TCanvas* Canvas, TRect R, TOwnerDrawState State,
                      const TAdvMenuItemContext& Context) {
    const TCustomAdvMenuStyler& styler = *Context.Styler;
    const bool bar = IsBarItem(Item);
    if (bar) {
        // The gradient is tried only for a bar item that is neither selected nor hot and whose
        // root colour is set. With clNone the gradient is skipped but the item is still drawn; a
        // gradient that fails ends the drawing here, before picture and text.
        if (!DrawBarItemBox(Item, Canvas, R, State, styler) &&
            styler.RootItem()->Color() != clNone &&
            !DrawMenuBarBackground(Item, Canvas, R, styler)) {
            return;
        }
    } else if (Selected(State)) {
        const TSelectedItem* const selected = styler.SelectedItem();
        DrawMirrorGradientBox(Canvas, R, true, selected->BorderColor(),
                              selected->GradientDirection(), selected->ColorMirrorTo(),
                              selected->ColorMirror(), selected->ColorTo(), selected->Color());
    }

    const TMenuItemPicture picture =
        MenuItemPicture(Item, bar, Context.AdvMenu->GetDisabledImages());
    const TRect pictureRect = DrawItemPicture(Item, Canvas, R, bar, State, picture, styler);
    const bool rightToLeft = Context.Menu->IsRightToLeft();
    // The arrow is left out only when both hold: a Middle East system locale and a right-to-left
    // menu.
    if (!bar && Item->Count() > 0 && !(SysLocale().MiddleEast && rightToLeft)) {
        DrawSubMenuArrow(Canvas, R, styler);
    }

    // A popup caption starts after the whole icon column even when the item has no picture, which
    // keeps captions aligned: a 24-pixel column puts them at 32. A bar caption gives way only to a
    // picture that is there.
    if (!bar) {
        R.Left += styler.IconBar()->Size() + kCaptionIndent;
    } else if (picture.Image || picture.Bitmap) {
        R.Left += pictureRect.Width();
    }
    const unsigned format = (bar ? kItemTextCentre : 0) | kItemTextSingleLine | kItemTextExpandTabs;
    // The full text area is kept because the next call, which only measures, shrinks R to the size
    // of the caption.
    const TRect whole = R;
    DrawMenuItemText(Item, Canvas, Item->Caption(), format | kItemTextCalculate | kItemTextNoClip,
                     State, R);
    // Centres the measured caption by hand: in a 22-pixel area a 13-pixel text moves down (22 -
    // 13) / 2 = 4 pixels.
    OffsetRect(&R, 0, (whole.Height() - R.Height()) / 2);
    // Centred bar text needs the full width back, or it would be centred in its own measured width
    // at the left edge.
    if (bar) {
        R.Left = whole.Left;
        R.Right = whole.Right;
    }
    DrawMenuItemText(Item, Canvas, Item->Caption(), format, State, R);
    // The shortcut is right-aligned, 10 pixels short of the item's right edge. R.Right must be
    // widened first, since a popup item's R still ends where its caption does.
    if (!bar && Item->ShortCut() != scNone) {
        R.Right = whole.Right - kShortCutIndent;
        DrawMenuItemText(
            Item, Canvas,
            ShortCutToTextIntl(Item->ShortCut(), Context.AdvMenu->GetIntlKeybShortCuts()),
            kItemTextRight, State, R);
    }
}

void DrawMenuSeparator(TCanvas* Canvas, TRect R, const TAdvMenuItemContext& Context) {
    const TSeparator* const separator = Context.Styler->Separator();
    R.Left += Context.Styler->IconBar()->Size();
    const int width = separator->Width();
    const int middle = R.Top + R.Height() / 2;
    // The halves are rounded differently so that odd widths keep their full thickness: width 3
    // around middle 10 gives 9 to 12, and width 1 gives 10 to 11.
    const TRect line(R.Left, middle - width / 2, R.Right, middle + (width + 1) / 2);
    DrawGradientLine(Canvas, line, separator->Margin(), separator->GradientWidth(),
                     separator->GradientType(), separator->GradientDirection(),
                     separator->ColorTo(), separator->Color());
}
