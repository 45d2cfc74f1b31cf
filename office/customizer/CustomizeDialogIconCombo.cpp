/*
 * Adds blank rows that stand for images, then one text row, and installs the handler that paints
 * both kinds. A row is tied to its image by its number alone, so Combo must be empty on entry and
 * keep the order the rows were added in.
 */
#include "office/customizer/CustomizeDialogIconCombo.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ComboBox.h"

namespace AdvToolBar {

namespace {
constexpr int kIconComboImageInset = 2;
constexpr int kIconComboTextLeft = 4;
// Room round an image in its row.
constexpr int kIconComboRowPadding = 3;
}  // namespace

void FillIconCombo(TComboBox* Combo, TCustomImageList* Images, const String& NoIconCaption,
                   const String& HeightSample) {
    const int imageCount = Images != nullptr ? Images->Count() : 0;
    if (Images != nullptr) {
        Combo->SetItemHeight(Images->Height() + kIconComboRowPadding);
    }
    for (int i = 0; i < imageCount; ++i) {
        Combo->Items()->Add(String());
    }
    Combo->Items()->Add(NoIconCaption);
    // Combo and Images are captured as plain pointers and must outlive the handler. Without a list
    // imageCount is 0, so Images is not touched.
    Combo->OnDrawItem = [Combo, Images, imageCount, HeightSample](TWinControl*, int Index,
                                                                  TRect Rect, TOwnerDrawState) {
        TCanvas& canvas = *Combo->Canvas();
        canvas.FillRect(Rect);
        if (Index < imageCount) {
            Images->Draw(&canvas, Rect.Left + kIconComboImageInset, Rect.Top + kIconComboImageInset,
                         Index, true);
        } else if (Index == imageCount) {
            const int height = canvas.TextHeight(HeightSample);
            // A row 19 high with a text height of 13 starts its text (19 - 13) / 2 = 3 below the
            // top.
            canvas.TextOut(Rect.Left + kIconComboTextLeft,
                           Rect.Top + (Rect.Bottom - Rect.Top - height) / 2,
                           Combo->Items()->Get(Index));
        }
    };
}

}  // namespace AdvToolBar
