// The dock background: the styler's dock colour, solid or stepped, and its background picture,
// drawn into the panel's image (which the docked toolbars paint their own background from) and
// copied to the screen.
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarGradients.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace AdvToolBar {

void TAdvDockPanel::Paint() {
    myImage_->SetSize(Width(), Height());
    const TRect client = ClientRect();
    PaintBackGround(*myImage_->Canvas(), client);
    Canvas()->Draw(0, 0, myImage_.get());
}

void TAdvDockPanel::PaintBackGround(TCanvas& Canvas, const TRect& Client) const {
    const TGradientBackground* const dockColor = currentStyler_->DockColor();
    if (dockColor->ColorTo() == clNone) {
        Canvas.Pen()->SetColor(dockColor->Color());
        Canvas.Brush()->SetColor(dockColor->Color());
        Canvas.FillRect(Client);
    } else {
        DrawGradient(Canvas, dockColor->Color(), dockColor->ColorTo(), dockColor->Steps(), Client,
                     dockColor->Direction() == gdHorizontal);
    }
    TBitmap* const picture = currentStyler_->BackGround();
    if (picture == nullptr || picture->Empty()) {
        return;
    }
    switch (currentStyler_->BackGroundDisplay()) {
        case bdTile:
            for (int y = 1; y < Height() - 2; y += picture->Height()) {
                for (int x = 1; x < Width() - 2; x += picture->Width()) {
                    Canvas.Draw(x, y, picture);
                }
            }
            break;
        case bdCenter:
            Canvas.Draw((Width() - picture->Width()) / 2, (Height() - picture->Height()) / 2,
                        picture);
            break;
        case bdStretch:
            Canvas.StretchDraw(
                TRect(Client.Left + 2, Client.Top + 2, Client.Right - 2, Client.Bottom - 2),
                picture);
            break;
    }
}

}  // namespace AdvToolBar
