// The ribbon on glass: the caption layer over its caption band, the corner cut out of its
// window so the caption buttons drawn on the glass behind it stay in view, its background
// left to the glass, and the fixed caption height there.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/CaptionLayer.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/ToolBarForm.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowPlacement.h"

#include <array>

namespace AdvToolBar {

namespace {

constexpr int kGlassCaptionHeight = 27;

}  // namespace

// Makes the layer and hooks its events once; later calls only refresh it. At design time or off
// glass none is made.
void TAdvToolBarPager::CreateCaptionLayer() {
    if (!isAeroVista_ || HasState(csDesigning)) {
        return;
    }
    if (captionLayer_ == nullptr) {
        captionLayer_ = new TCaptionLayer(this);
        captionLayer_->SetParent(this);
        captionLayer_->SetAlign(alNone);
        captionLayer_->SendToBack();
        captionLayer_->OnTextPaint = [this](TObject*, String&, const TRect&, TAlignment&) {
            CaptionLayerTextPaint();
        };
        // The handlers receive positions relative to the layer and add its left and top to get
        // pager coordinates.
        captionLayer_->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift,
                                            int X, int Y) {
            CaptionLayerMouseDown(Sender, Button, Shift, X, Y);
        };
        captionLayer_->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift,
                                          int X, int Y) {
            CaptionLayerMouseUp(Sender, Button, Shift, X, Y);
        };
        captionLayer_->OnDoubleClick = [this](TObject* Sender, int, int) {
            CaptionLayerDblClick(Sender);
        };
    }
    UpdateCaptionLayer();
}

void TAdvToolBarPager::UpdateCaptionLayer() {
    if (captionLayer_ == nullptr) {
        return;
    }
    if (!isAeroVista_) {
        // Off glass, or in the flat look: the pager paints its caption itself.
        captionLayer_->SetVisible(false);
        return;
    }
    // Until loading is done the caption's text and size may still change, so the layer is left
    // alone.
    if (HasState(csDesigning | csLoading) || !propertiesLoaded_) {
        return;
    }
    captionLayer_->SetText(caption_->Caption());
    captionLayer_->SetBoundsRect(GetCaptionRect());
    captionLayer_->SetVisible(useCaptionLayer_);
}

void TAdvToolBarPager::InvalidateCaptionLayer() {
    if (captionLayer_ != nullptr && captionLayer_->Visible()) {
        captionLayer_->Invalidate();
    }
}

// Cuts the top right corner out of the window. A pager 800 wide with a cut of 110 loses x from 690
// to 800, down to 18 pixels, or 25 when maximized.
void TAdvToolBarPager::UpdateRegion() {
    if (!isAeroVista_ || !HandleAllocated()) {
        return;
    }
    if (regionSet_) {
        ClearRegion();
    }
    int cutWidth = 100;
    if (isWin7_ && !HasState(csDesigning)) {
        // The cast gives null for a missing parent form or one of another class, and the narrower
        // cut of 110 then applies.
        const auto* const form = dynamic_cast<const TAdvToolBarForm*>(GetParentForm(this));
        cutWidth = form != nullptr && form->PixelsPerInch() > 96 ? 125 : 110;
    }
    const int cutHeight = IsGlassMaximized() ? 25 : 18;
    const int w = Width();
    const int h = Height();
    const std::array<POINT, 7> points{{{0, 0},
                                       {w - cutWidth, 0},
                                       {w - cutWidth, cutHeight},
                                       {w, cutHeight},
                                       {w, h},
                                       {0, h},
                                       {0, 0}}};
    // After a successful call the system owns the region, so it must not be deleted or reused
    // here.
    SetWindowRgn(Handle(), CreatePolygonRgn(points.data(), int(points.size()), WINDING), true);
    regionSet_ = true;
}

void TAdvToolBarPager::ClearRegion() {
    if (HandleAllocated()) {
        // A null region gives the window back its full rectangle.
        SetWindowRgn(Handle(), nullptr, true);
    }
    regionSet_ = false;
}

void TAdvToolBarPager::Resize() {
    TCustomControl::Resize();
    if (HandleAllocated() && isAeroVista_) {
        // The region is fixed in pixels and doesn't follow the window, so each new size needs a
        // new cut.
        UpdateRegion();
        UpdateCaptionLayer();
    }
}

bool TAdvToolBarPager::EraseOnGlass(TMessage& Message) const {
    if (!isAeroVista_) {
        return false;
    }
    // A nonzero result tells Windows the background is already erased, so nothing is painted over
    // the glass.
    Message.Result = 1;
    return true;
}

void TAdvToolBarPager::HoldGlassCaptionHeight() {
    // The height is compared first, so repeated calls don't set it again.
    if (isAeroVista_ && !HasState(csDesigning) && caption_->Height() != kGlassCaptionHeight) {
        caption_->SetHeight(kGlassCaptionHeight);
    }
}

}  // namespace AdvToolBar
