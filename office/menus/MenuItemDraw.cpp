/*
 * Draws one item from the popup's background up to its frame, and leaves items without a styler
 * untouched. Each popup item paints only its own slice of gradients that are laid out over the
 * whole popup, so neighbouring slices meet without a seam. The side bar is settled first because
 * it takes room from the item's rectangle; background, item and frame then follow in that order.
 * The background picture is rendered once into a bitmap kept by the styler, and items copy their
 * part from it.
 */
#include "office/menus/MenuItemDraw.h"

#include "office/menus/AdvMenuPaint.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/MenuItemBody.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/PopupFrame.h"
#include "office/menus/SideBar.h"
#include "office/menus/SideBarPaint.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/WindowPaint.h"

namespace {

// The styler's cached background picture over the whole item area, rendered again only when
// the area's size or the background's settings changed.
TBitmap* CachedBackgroundPicture(TCustomAdvMenuStyler& Styler, const TRect& Area) {
    TBitmap* const cache = Styler.BackgroundBitmap();
    TBackground* const background = Styler.Background();
    // The stamp is read before rendering and stored afterwards, marking the settings that the
    // cached bitmap shows. Size and stamp must both match for the bitmap to be used again.
    const std::uint32_t stamp = background->ChangeStamp();
    if (cache->Width() != Area.Width() || cache->Height() != Area.Height() ||
        Styler.BackgroundBitmapStamp() != stamp) {
        cache->SetSize(Area.Width(), Area.Height());
        DrawMenuBackground(cache->Canvas(), TRect(0, 0, Area.Width(), Area.Height()), background,
                           false);
        Styler.SetBackgroundBitmapStamp(stamp);
    }
    return cache;
}

bool HasBackgroundPicture(TBackground* Background) {
    const TGraphic* const picture = Background->Image()->Graphic();
    return picture != nullptr && !picture->Empty();
}

// The icon column, the background gradient and the background picture under a popup item at
// R, all continuing across the popup's item area.
void DrawPopupBackground(TCanvas* Canvas, const TRect& R, const TRect& Area,
                         TCustomAdvMenuStyler& Styler) {
    const TIconBar* const iconBar = Styler.IconBar();
    // The column spans the popup's full height while R limits the painting, so the gradient does
    // not restart at each item.
    const TRect icons(R.Left, Area.Top, R.Left + iconBar->Size(), Area.Bottom);
    FillClippedGradient(Canvas, icons, R, iconBar->Color(), iconBar->ColorTo(),
                        iconBar->GradientDirection());
    if (iconBar->SeparatorColor() != clNone) {
        Canvas->Pen()->SetStyle(psSolid);
        Canvas->Pen()->SetColor(iconBar->SeparatorColor());
        Canvas->MoveTo(icons.Right - 1, icons.Top);
        Canvas->LineTo(icons.Right - 1, icons.Bottom);
    }

    TBackground* const background = Styler.Background();
    TRect items(icons.Right, R.Top, R.Right, R.Bottom);
    // With a margin the item is first filled with the plain background colour. The gradient and
    // picture then cover only the shrunken rectangle, leaving that colour as a rim.
    if (background->MarginX() > 0 || background->MarginY() > 0) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(background->Color());
        Canvas->FillRect(items);
        InflateRect(&items, -background->MarginX(), -background->MarginY());
    }
    FillClippedGradient(Canvas, TRect(icons.Right, Area.Top, R.Right, Area.Bottom), items,
                        background->Color(), background->ColorTo(),
                        background->GradientDirection());
    // Margins larger than the item can leave nothing to copy into, hence the test for an empty
    // rectangle.
    if (HasBackgroundPicture(background) && !items.IsEmpty()) {
        TBitmap* const picture = CachedBackgroundPicture(Styler, Area);
        TRect source = items;
        // The cached bitmap starts at (0, 0), so canvas positions are made relative to the area.
        // This matters when the area is the item's own rectangle: with its top at 44, canvas row
        // 44 is bitmap row 0.
        OffsetRect(&source, -Area.Left, -Area.Top);
        Canvas->CopyRect(items, picture->Canvas(), source);
    }
}

// The popup's item area less its right strip; an area the platform cannot give is the item's
// own rectangle.
TRect PopupArea(const TMenuItem* Item, TCanvas* Canvas, const TRect& R) {
    TRect area = PopupItemArea(Item, WindowFromDC(Canvas->Handle()));
    if (area.IsEmpty()) {
        return R;
    }
    // Takes off the strip that measuring added to the width: 200 becomes 183. The empty test has
    // to come first, while the rectangle is still as it was found.
    area.Right -= kPopupRightStrip;
    return area;
}

}  // namespace

void DrawMenuItem(TMenuItem* Item, TCanvas* Canvas, const TRect& ARect, bool SideBarShown,
                  TOwnerDrawState State) {
    const TAdvMenuItemContext context = AdvMenuItemContext(Item);
    if (context.Styler == nullptr) {
        return;
    }
    TCustomAdvMenuStyler& styler = *context.Styler;
    TRect r = ARect;
    const bool sideBar = SideBarShown && !IsInLaterColumn(Item);
    if (sideBar) {
        const int room = styler.SideBar()->Size() + styler.SideBar()->SplitterWidth();
        // Narrows the item by the bar's room, then slides it back if the bar is on the right. With
        // room 24, 0 to 180 becomes 24 to 180, or 0 to 156 for a right-hand bar.
        r.Left += room;
        if (styler.SideBar()->Position() == spRight) {
            OffsetRect(&r, -room, 0);
        }
    }
    const bool popupItem = !IsBarItem(Item);
    if (popupItem) {
        const TRect area = PopupArea(Item, Canvas, r);
        // The first visible item draws the side bar for the whole area. The others pass their
        // unshifted rectangle as well, since r no longer includes the bar's room.
        if (sideBar && FirstVisibleSubItem(Item->Parent()) == Item) {
            DrawSideBar(Canvas, area, *styler.SideBar());
        } else if (sideBar) {
            DrawSideBarBeside(Canvas, area, ARect, *styler.SideBar());
        }
        DrawPopupBackground(Canvas, r, area, styler);
    }
    if (Item->IsLine()) {
        DrawMenuSeparator(Canvas, r, context);
    } else {
        DrawMenuItemBody(Item, Canvas, r, State, context);
    }
    // The frame comes last, so the item's background and body cannot cover it.
    if (popupItem) {
        DrawPopupMenuFrame(Item, Canvas);
    }
}
