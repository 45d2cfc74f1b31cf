/*
 * Works out the width and height a menu asks for an item, in step with what the drawing code later
 * uses up. Hidden items and separators return early with fixed results. For the rest, width is a
 * sum of picture, caption, shortcut and extra room, while height is the larger of the picture's
 * and the text's needs. The canvas font is changed on the way, so the order of the text
 * measurements matters.
 */
#include "office/menus/MenuItemMeasure.h"

#include "office/menus/AdvMenuInterface.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/ShortCutText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SystemParameters.h"

#include <algorithm>

namespace {

// Room around the caption.
constexpr int kIconColumnGap = 15;
constexpr int kCaptionGap = 7;
constexpr int kCaptionHeightGap = 6;
constexpr int kNotesWidthGap = 25;

// The bar item's size from the system's menu-bar metrics, when they can be had.
void TakeMenuBarMetrics(int& Width, int& Height) {
    NONCLIENTMETRICS metrics;
    // The system call needs the structure's size filled in beforehand. If the call fails, the
    // caller's width and height stay as they were.
    metrics.cbSize = kNonClientMetricsSize;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
        Width = metrics.iMenuWidth;
        Height = metrics.iMenuHeight;
    }
}

// Room for the item's image or bitmap: the bar item's width, the popup item's height.
void MeasurePicture(TMenuItem* Item, TMenu* Menu, bool Bar, int& Width, int& Height) {
    const TCustomImageList* const images = Menu->Images();
    // A popup item reserves the list's image height even without an image of its own, which keeps
    // rows even. A bar item without an image index goes on to its bitmap.
    if (images != nullptr && (Item->ImageIndex() >= 0 || !Bar)) {
        if (Bar) {
            Width = images->Width();
        } else {
            Height = std::max(Height, images->Height());
        }
    } else if (!Item->HasBitmap() || Item->Bitmap()->Empty()) {
        if (Bar) {
            // Cancels the caption gap added later: a 40-pixel caption gives -7 + 40 + 7 = 40.
            Width = -kCaptionGap;
        } else {
            Height -= 3;
        }
    } else if (Bar) {
        Width = Item->Bitmap()->Width();
    } else {
        Height = std::max(Height, Item->Bitmap()->Height());
    }
}

void SelectMeasureFont(TCanvas* Canvas, const TCustomAdvMenuStyler& Styler, bool Bar) {
    if (Bar) {
        if (!Styler.RootItem()->UseSystemFont()) {
            Canvas->Font()->Assign(Styler.RootItem()->Font());
        }
    } else if (!Styler.UseSystemFont()) {
        // The styler's own font wins; the selected item's font is measured only when the styler
        // uses the system font.
        Canvas->Font()->Assign(Styler.Font());
    } else if (!Styler.SelectedItem()->UseSystemFont()) {
        Canvas->Font()->Assign(Styler.SelectedItem()->Font());
    }
}

// The notes lines' height added to TextHeight, and the width of the widest line.
void MeasureNotes(TCanvas* Canvas, const TCustomAdvMenuStyler& Styler,
                  const std::vector<String>& Lines, int& Width, int& TextHeight) {
    // The notes font stays on the canvas afterwards, so anything in the caption's font must be
    // measured before this.
    Canvas->Font()->Assign(Styler.NotesFont());
    // One sample with an ascender and a descender gives each line the same height, empty lines
    // included.
    const int lineHeight = Canvas->TextHeight(QStringLiteral("gh"));
    int widest = 0;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const bool last = i + 1 == Lines.size();
        // Lines begins with the caption, whose height TextHeight already holds, so one line is
        // left out: three lines of 13 pixels on a start of 19 give 19 + 26 = 45.
        if (!last) {
            TextHeight += lineHeight;
        }
        if (!last || !Lines[i].isEmpty()) {
            widest = std::max(widest, Canvas->TextWidth(Lines[i]));
        }
    }
    if (widest > 0) {
        Width = std::max(Width, widest + Styler.IconBar()->Size() + kNotesWidthGap);
    }
}

}  // namespace

void MeasureMenuItem(TMenuItem* Item, TCanvas* Canvas, int& Width, int& Height, bool SideBarShown) {
    const TAdvMenuItemContext context = AdvMenuItemContext(Item);
    if (context.Styler == nullptr) {
        return;
    }
    // Hidden items must come out at zero, so this stands before anything that adds to the size.
    if (!Item->Visible()) {
        Width = 0;
        Height = 0;
        return;
    }
    const TCustomAdvMenuStyler& styler = *context.Styler;
    const bool bar = IsBarItem(Item);
    if (bar) {
        TakeMenuBarMetrics(Width, Height);
    }
    if (Item->IsLine()) {
        Height = styler.Separator()->Width() + 2;
        Width = -2;
        return;
    }
    if (!bar) {
        Width = styler.IconBar()->Size();
    }
    MeasurePicture(Item, context.Menu, bar, Width, Height);
    if (!bar) {
        Width += kIconColumnGap;
        Height += 2;
    }

    const bool notes = ShowsNotes(Item, Item->Caption());
    const std::vector<String> lines =
        notes ? CaptionLines(Item->Caption()) : std::vector<String>{Item->Caption()};
    String text = lines.front();
    if (Item->ShortCut() != scNone) {
        // The shortcut is measured as one string with the caption, in the same font.
        text += ShortCutToTextIntl(Item->ShortCut(), context.AdvMenu->GetIntlKeybShortCuts());
    }
    SelectMeasureFont(Canvas, styler, bar);
    TRect measured;
    DrawText(Canvas->Handle(), text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    Width += measured.Width() + kCaptionGap;
    int textHeight = measured.Height() + kCaptionHeightGap;

    if (!bar) {
        if ((Item->ShortCut() & scWinKey) != 0) {
            Width += Canvas->TextWidth(String::fromUtf16(kWinKeyPrefix));
        }
        // Only first-column items pay for the side bar, the same condition under which drawing
        // moves them aside.
        if (SideBarShown && !IsInLaterColumn(Item)) {
            Width += styler.SideBar()->Size() + styler.SideBar()->SplitterWidth();
        }
        // Rounds up to an even number: 19 becomes 20 and 20 stays. The text height is compared
        // later, so the final height can still be odd.
        Height = (Height + 1) / 2 * 2;
        Width += kPopupRightStrip;
        if (notes) {
            MeasureNotes(Canvas, styler, lines, Width, textHeight);
        }
    }
    Height = std::max(Height, textHeight);
}
