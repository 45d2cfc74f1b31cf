// The dock background: the styler's dock colour, solid or stepped, and its background picture,
// drawn into the panel's image (which the docked toolbars paint their own background from) and
// copied to the screen.
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/StylerBackground.h"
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
    DrawStylerBackGround(Canvas, *currentStyler_, Client);
}

}  // namespace AdvToolBar
