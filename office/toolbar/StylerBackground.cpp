/*
 * Fetches the styler's picture and paints it in the layout the styler names. Only the stretched
 * layout uses the position of the client area; the other two work from its size.
 */
#include "office/toolbar/StylerBackground.h"

#include "office/stylers/ToolBarStyler.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace AdvToolBar {

void DrawStylerBackGround(TCanvas& Canvas, const TCustomAdvToolBarStyler& Styler,
                          const TRect& Client) {
    TBitmap* const picture = Styler.BackGround();
    // A picture without size would tile forever.
    if (picture == nullptr || picture->Empty() || picture->Width() <= 0 || picture->Height() <= 0) {
        return;
    }
    const int width = Client.Width();
    const int height = Client.Height();
    switch (Styler.BackGroundDisplay()) {
        case bdTile:
            // A tile is drawn whole even if it crosses the edge: at height 50, a picture 20 high
            // starts at 1, 21 and 41 and ends at 61.
            for (int y = 1; y < height - 2; y += picture->Height()) {
                for (int x = 1; x < width - 2; x += picture->Width()) {
                    Canvas.Draw(x, y, picture);
                }
            }
            break;
        case bdCenter:
            Canvas.Draw((width - picture->Width()) / 2, (height - picture->Height()) / 2, picture);
            break;
        case bdStretch:
            Canvas.StretchDraw(
                TRect(Client.Left + 2, Client.Top + 2, Client.Right - 2, Client.Bottom - 2),
                picture);
            break;
    }
}

}  // namespace AdvToolBar
