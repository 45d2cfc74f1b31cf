/*
 * Paints list entries as an icon followed by text, finding the icon through the record stored in
 * the entry's object slot. DrawItem sets the colours and fills the row, and DrawIcon then paints
 * over that background and answers how far the text has to move right. The answer is relative to
 * the row's left edge, and DrawItem adds one more gap to it.
 */
#include "office/customizer/CustomizeDialogItemList.h"

#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"

namespace AdvToolBar {

namespace {
constexpr int kEntryIconInset = 2;
// The room after an icon, and after the icon column before the text.
constexpr int kEntryIconGap = 8;
}  // namespace

int TCustomizerItemList::DrawIcon(int Index, const TRect& Rect) {
    int x = kEntryIconInset;
    const auto* const record = dynamic_cast<const TATBItemProp*>(Items()->Objects(Index));
    if (record == nullptr || customizer_ == nullptr || customizer_->AdvToolBar() == nullptr) {
        return x;
    }
    TCanvas& canvas = *Canvas();
    TCustomImageList* const images = customizer_->AdvToolBar()->Images();
    const int iconX = Rect.Left + kEntryIconInset;
    const int iconY = Rect.Top + kEntryIconInset;
    const auto drawImage = [&](TCustomImageList* List, int ImageIndex) {
        List->Draw(&canvas, iconX, iconY, ImageIndex, true);
        // With images 16 wide, x becomes 2 + 16 + 8 = 26, and DrawItem's own gap puts the text at
        // 34.
        x += List->Width() + kEntryIconGap;
    };
    if (const auto* const button = dynamic_cast<const TAdvToolBarButton*>(record->ATBItem)) {
        if (button->Glyph() != nullptr && !button->Glyph()->Empty()) {
            canvas.Draw(iconX, iconY, button->Glyph());
            x += button->Glyph()->Width();
        } else if (button->ImageIndex() >= 0 && images != nullptr) {
            drawImage(images, record->ImageIndex);
        } else if (images != nullptr) {
            // Nothing is drawn, but the width of an image is kept free so that the text lines up
            // with the entries that have one.
            x += images->Width() + kEntryIconGap;
        }
    } else if (auto* const glow = dynamic_cast<TAdvCustomGlowButton*>(record->ATBItem)) {
        if (glow->Picture() != nullptr && !glow->Picture()->Empty()) {
            canvas.Draw(iconX, iconY, glow->Picture());
            x += glow->Picture()->Width();
        } else if (record->ImageIndex >= 0 && glow->Images() != nullptr) {
            drawImage(glow->Images(), record->ImageIndex);
        }
    } else if (record->IsSeparator || record->ATBItem != nullptr) {
        x += kEntryIconGap;
    } else if (images != nullptr && record->ImageIndex >= 0) {
        drawImage(images, record->ImageIndex);
    }
    return x;
}

void TCustomizerItemList::DrawItem(int Index, TRect Rect, bool Selected) {
    TCanvas& canvas = *Canvas();
    // The font goes first, because setting it later would bring the list's own text colour back
    // over the highlight colour.
    canvas.SetFont(Font());
    canvas.Brush()->SetColor(Selected ? clHighlight : Color());
    canvas.Font()->SetColor(Selected ? clHighlightText : Font()->Color());
    canvas.FillRect(Rect);
    const int x = DrawIcon(Index, Rect) + kEntryIconGap;
    // The fixed sample has a capital and a descender, so the text height does not vary with the
    // entry's own letters.
    const int y = Rect.Top + (ItemHeight() - canvas.TextHeight(QStringLiteral("Wg"))) / 2;
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(Rect.Left + x, y, Items()->Get(Index));
}

}  // namespace AdvToolBar
