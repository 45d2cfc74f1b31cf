// The pager's paint: the styler's background picture, the caption, the tab strip, the shadow
// under the active page and the corner lines of a ribbon form before Windows Vista; and the
// looks it paints with.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/StylerBackground.h"
#include "office/toolbar/ToolBarColors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Forms.h"

namespace AdvToolBar {

namespace {

// Paints the pager from back to front and chooses the looks it uses. The background goes first,
// then caption, tabs, page shadow and form corners, and at the end the active page keeps the
// finished pixels. Paint also refreshes state on the way: it runs UpdateMDIState and updates the
// caption buttons when the form's window state has changed. The looks come from the current styler
// unless itones_ is set, in which case the pager's own settings are asked first.
bool BeforeWindowsVista() {
    winapi::OSVERSIONINFO version;
    winapi::GetVersionEx(version);
    return version.dwMajorVersion < 6;
}

// Leaves the pen position at To, which PaintPageShadow relies on to continue with a bare LineTo.
void PenLine(TCanvas& Canvas, TColor Color, TPoint From, TPoint To) {
    Canvas.Pen()->SetColor(Color);
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
}

}  // namespace

TCustomTabAppearance* TAdvToolBarPager::CurrentTabAppearance() const {
    // Without an appearance of its own the pager falls back to the styler's, and without a styler
    // the result is null.
    if (itones_ && TabAppearance() != nullptr) {
        return TabAppearance();
    }
    return currentToolBarStyler_ != nullptr ? currentToolBarStyler_->TabAppearance() : nullptr;
}

TCustomTabAppearance* TAdvToolBarPager::TabFaceAppearance() const {
    if (currentToolBarStyler_ == nullptr) {
        return nullptr;
    }
    TCustomTabAppearance* const styler = currentToolBarStyler_->TabAppearance();
    // The styler's fixed font wins over the pager's own appearance; only with SystemFont set may
    // CurrentTabAppearance choose.
    return styler->SystemFont() ? CurrentTabAppearance() : styler;
}

bool TAdvToolBarPager::Show3DInForce() const {
    if (itones_) {
        return show3D_;
    }
    return currentToolBarStyler_ != nullptr && currentToolBarStyler_->Show3D();
}

bool TAdvToolBarPager::ShadowInForce() const {
    if (itones_) {
        return shadow_;
    }
    return currentToolBarStyler_ != nullptr && currentToolBarStyler_->ShowShadow();
}

void TAdvToolBarPager::Paint() {
    if (updateCount_ > 0 || currentToolBarStyler_ == nullptr) {
        // Nothing is drawn during an update or without a styler, so pixels the page kept earlier
        // no longer count.
        if (TAdvPage* const page = ActivePage()) {
            page->ForgetPagerPixels();
        }
        return;
    }
    firstRun_ = false;
    TCanvas& canvas = *Canvas();
    DrawStylerBackGround(canvas, *currentToolBarStyler_, ClientRect());
    if (!useCaptionLayer_) {
        DrawGlassCaption();
    }
    DrawCaption();
    DrawTabs();
    UpdateMDIState();
    const TCustomForm* const form = GetParentForm(this);
    // The last state is remembered, so the caption buttons are rebuilt once per change and not on
    // every paint.
    if (caption_->Visible() && captionButtons_ != 0 && form != nullptr &&
        form->WindowState() != formWindowState_) {
        formWindowState_ = form->WindowState();
        UpdateCaptionButtons(true);
    }
    PaintPageShadow(canvas);
    PaintFormCorners(canvas);
    // Comes last, so that the pixels include the shadow and the corners.
    if (TAdvPage* const page = ActivePage()) {
        page->KeepPagerPixels(canvas);
    }
}

void TAdvToolBarPager::PaintPageShadow(TCanvas& Canvas) {
    TAdvPage* const page = ActivePage();
    if (page == nullptr) {
        return;
    }
    const TColor shadow = currentToolBarStyler_->PageAppearance()->ShadowColor();
    if ((isAeroVista_ && IsGlassRibbon(true) && GetWin7ScenicRibbonFlag()) || shadow == clNone ||
        !ShadowInForce()) {
        return;
    }
    TRect r = page->ClientRect();
    // Moves the page's client rectangle into the pager's coordinates: 300 by 90 at (2, 25) becomes
    // (2, 25, 302, 115).
    OffsetRect(&r, page->Left(), page->Top());
    // The background just below the page's lower left corner gives the base colour for both
    // upright strokes.
    const TColor p = Canvas.Pixels(r.Left, r.Bottom + 1);
    PenLine(Canvas, DarkenColor(shadow, -15), TPoint(r.Left + 4, r.Bottom),
            TPoint(r.Right, r.Bottom));
    Canvas.Pen()->SetColor(DarkenColor(p, 10));
    // Goes on from the end of the bottom line. With the rectangle above, the stroke climbs from
    // (302, 115) to (302, 29), and the second pair below lies one pixel further out.
    Canvas.LineTo(r.Right, r.Top + 4);
    PenLine(Canvas, DarkenColor(shadow, -20), TPoint(r.Left + 5, r.Bottom + 1),
            TPoint(r.Right + 1, r.Bottom + 1));
    Canvas.Pen()->SetColor(DarkenColor(p, 5));
    Canvas.LineTo(r.Right + 1, r.Top + 5);
}

void TAdvToolBarPager::PaintFormCorners(TCanvas& Canvas) {
    const auto* const form = dynamic_cast<const TAdvToolBarForm*>(Parent());
    if (form == nullptr || !BeforeWindowsVista() ||
        (form->WindowState() == wsMaximized && form->FillsWorkArea())) {
        return;
    }
    // Earlier painting may have left another pen width.
    Canvas.Pen()->SetWidth(1);
    const TColor color = currentToolBarStyler_->FormBorderColor();
    // LineTo leaves out its end pixel, so each corner gets three pixels: (0,1), (0,0), (1,0) on
    // the left and, at width 200, (198,0), (199,0), (199,1) on the right.
    PenLine(Canvas, color, TPoint(0, 1), TPoint(0, 0));
    PenLine(Canvas, color, TPoint(0, 0), TPoint(2, 0));
    PenLine(Canvas, color, TPoint(Width() - 2, 0), TPoint(Width() - 1, 0));
    PenLine(Canvas, color, TPoint(Width() - 1, 0), TPoint(Width() - 1, 2));
}

}  // namespace AdvToolBar
