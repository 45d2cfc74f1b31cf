// The page's background: the two-band page look (or the group look of the active page of a
// classic tab group), its shadow and highlight lines, the opening under the active tab, the
// rounded corners in the pager's colours, the glass bottom edge and the branding picture.
#include "edits/ParentBackground.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPicture.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "office/toolbar/ToolBarFaces.h"
#include "office/toolbar/ToolBarGradients.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"

#include <array>
#include <cstddef>
#include <memory>

namespace AdvToolBar {

namespace {

// The page's upper band.
constexpr int kPageBandHeight = 22;

// LineTo stops one pixel short of its end point, as in GDI, so callers pass w to reach column w -
// 1.
void PageLine(TCanvas& Canvas, TColor Color, TPoint From, TPoint To) {
    Canvas.Pen()->SetColor(Color);
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
}

void SmoothRow(HDC DC, TColor Color, int Y, int Width) {
    TGPGraphics graphics(DC);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    const TGPPen pen(ColorToARGB(Color), 1);
    graphics.DrawLine(&pen, 0, REAL(Y), REAL(Width), REAL(Y));
}

// The pager's pixels the rounded corners take, in the pager's coordinates: outside the
// top-left corner, right of it on the row above, below it on the left; outside the bottom-left
// corner; and right of the two right corners.
std::array<TPoint, 6> CornerNeighbours(const TControl& Page) {
    const int l = Page.Left();
    const int t = Page.Top();
    const int w = Page.Width();
    const int h = Page.Height();
    return {TPoint(l - 1, t - 1), TPoint(l + 1, t - 1), TPoint(l - 1, t),
            TPoint(l - 1, t + h), TPoint(l + w + 1, t), TPoint(l + w + 1, t + h)};
}

// A windowless child paints over the pager after its paint.
bool UnderGraphicChild(const TWinControl& Pager, TPoint Pos) {
    for (int i = 0; i < Pager.ControlCount(); ++i) {
        const TControl* const child = Pager.Controls(i);
        // A child with a window of its own draws on its own surface, so only children without one
        // can cover the pager's pixels.
        if (dynamic_cast<const TWinControl*>(child) == nullptr && child->Visible() &&
            child->BoundsRect().Contains(Pos)) {
            return true;
        }
    }
    return false;
}

// The pager's pixels around a page, from the pager painted into a memory context. Its last
// row lies below the pixels wanted: the page shadow the pager paints reads its colour there.
std::array<TColor, 6> PaintPagerAround(TAdvPage& Page, const std::array<TPoint, 6>& At) {
    const int left = Page.Left() - 1;
    const int top = Page.Top() - 1;
    // The points wanted run from column Left - 1 to Left + Width + 1, which makes Width + 3
    // columns. A page at Left 4 with Width 100 needs columns 3 to 105, so 103 of them.
    TBitmap image(Page.Width() + 3, Page.Height() + 3);
    const HDC dc = image.Canvas()->Handle();
    // Moving the window origin to (-1, -1) puts the page's own origin at image pixel (1, 1) and
    // leaves a border of one pixel above and to the left for the pager's neighbouring pixels. The
    // origin is set back afterwards so that the reads below use plain image coordinates.
    OffsetWindowOrgEx(dc, -1, -1, nullptr);
    PaintParentBackground(Page, dc);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    std::array<TColor, 6> colors{};
    for (std::size_t i = 0; i < At.size(); ++i) {
        colors[i] = image.Canvas()->Pixels(At[i].X - left, At[i].Y - top);
    }
    return colors;
}

}  // namespace

// Stores the six neighbour pixels from the pager's canvas so that PagerPixelsAround can answer
// without painting the pager a second time. PagerCanvas has to be in the pager's coordinates and
// already hold its background.
void TAdvPage::KeepPagerPixels(TCanvas& PagerCanvas) {
    const std::array<TPoint, 6> at = CornerNeighbours(*this);
    for (std::size_t i = 0; i < at.size(); ++i) {
        TPagerPixel& kept = pagerPixels_[i];
        const TColor color = PagerCanvas.Pixels(at[i].X, at[i].Y);
        // The canvas does not show what such a child draws here, so the pixel counts as unknown
        // and PagerPixelsAround paints the pager into memory instead.
        if (Parent() != nullptr && UnderGraphicChild(*Parent(), at[i])) {
            kept.known = false;
        } else if (color != TColor(CLR_INVALID)) {
            kept = {at[i], color, true};
        } else if (kept.at != at[i]) {
            // Outside this paint: what an earlier one drew there still stands, elsewhere
            // nothing is known.
            kept.known = false;
        }
    }
}

// Makes the next PagerPixelsAround paint the pager afresh, until KeepPagerPixels has stored the
// pixels again. Positions and colours stay in the array, but they count for nothing while known is
// false.
void TAdvPage::ForgetPagerPixels() {
    for (TPagerPixel& kept : pagerPixels_) {
        kept.known = false;
    }
}

// Takes the stored pixels all together or not at all: one that is unknown or in another place
// sends the whole request to PaintPagerAround. Since the six points depend on Left, Top, Width and
// Height, comparing them also catches a page that was moved or resized.
std::array<TColor, 6> TAdvPage::PagerPixelsAround() {
    const std::array<TPoint, 6> at = CornerNeighbours(*this);
    std::array<TColor, 6> colors{};
    // The stored colours come from the pager, so they serve only while the pager is the page's
    // direct parent.
    bool kept = Parent() == advToolBarPager_;
    for (std::size_t i = 0; i < at.size() && kept; ++i) {
        kept = pagerPixels_[i].known && pagerPixels_[i].at == at[i];
        colors[i] = pagerPixels_[i].color;
    }
    return kept ? colors : PaintPagerAround(*this, at);
}

TColor TAdvPage::PaintedPixel(TPoint Pos) {
    // The page paints before the toolbars on it ask: its last image serves while it fits.
    const bool fresh = paintedImage_ != nullptr && paintedImage_->Width() == Width() &&
                       paintedImage_->Height() == Height();
    // When RenderBackground refuses, the image may be missing or of another size, so the flat page
    // colour is the answer.
    if (!fresh && !RenderBackground()) {
        return ColorToRGB(Color());
    }
    return paintedImage_->Canvas()->Pixels(Pos.X, Pos.Y);
}

void TAdvPage::Paint() {
    if (RenderBackground()) {
        Canvas()->Draw(0, 0, paintedImage_.get());
    }
}

// Builds the page in layers in paintedImage_: body, edge lines, the opening under the tab, the
// glass edge and the picture, each over the one before. Returns false, leaving the image as it
// was, without a pager or styler, during an update or at an empty size.
bool TAdvPage::RenderBackground() {
    TAdvToolBarPager* const pager = advToolBarPager_;
    if (pager == nullptr || pager->CurrentToolBarStyler() == nullptr || updateCount_ >= 1 ||
        Width() <= 0 || Height() <= 0) {
        return false;
    }
    TCustomAdvToolBarStyler& styler = *pager->CurrentToolBarStyler();
    // Both appearances must exist, because the two references below are taken from the pager
    // together or from the styler together.
    const bool tones = pager->UsesColorTones() && pager->PageAppearance() != nullptr &&
                       pager->TabAppearance() != nullptr;
    const TVistaPageBackground& pageLook =
        tones ? *pager->PageAppearance() : *styler.PageAppearance();
    const TCustomTabAppearance& tabLook = tones ? *pager->TabAppearance() : *styler.TabAppearance();
    // Compared first, so that painting does not set an unchanged colour again every time.
    if (pageLook.Color() != Color()) {
        SetColor(pageLook.Color());
    }
    if (paintedImage_ == nullptr) {
        paintedImage_ = std::make_unique<TBitmap>();
    }
    paintedImage_->SetSize(Width(), Height());
    TCanvas& canvas = *paintedImage_->Canvas();
    const int w = Width();
    const int h = Height();
    const TRect all(0, 0, w, h);

    // These three start with the page's look and change to the group's in the classic branch
    // below. The opening under the tab and the glass edge use them later, so they have to match
    // the body that was drawn.
    TColor border = tabLook.BorderColor();
    TColor shadow = pageLook.ShadowColor();
    TColor base = pageLook.Color();
    const int group = pager->TabGroupOfPage(PageIndex());
    const bool active = pager->ActivePage() == this;
    const TTabGroupItem* const item = group >= 0 ? pager->TabGroups()->Items(group) : nullptr;
    const TGroupAppearance* const groupLook =
        item == nullptr
            ? nullptr
            : (item->DefaultAppearance() ? styler.GroupAppearance() : item->GroupAppearance());
    const bool scenic = GetWin7ScenicRibbonFlag();
    // Only the active page of a classic group takes the group's look. An inactive page of that
    // group, or an active one under another group style, keeps the page look.
    if (!active || groupLook == nullptr || pager->groupStyle_ != gsClassic) {
        DrawTwoPartBackground(canvas, all, kPageBandHeight, pageLook.Color(), pageLook.ColorTo(),
                              pageLook.ColorMirror(), pageLook.ColorMirrorTo(),
                              tones ? clNone : pageLook.BorderColor(),
                              tones ? 0 : RibbonCornerRadius());
        // With colour tones the body gets no border and no corner radius, so these two straight
        // rows are its whole frame.
        if (tones) {
            SmoothRow(canvas.Handle(), pageLook.BorderColor(), h - 1, w);
            SmoothRow(canvas.Handle(), pageLook.BorderColor(), 0, w);
        }
        if (active && groupLook != nullptr && pager->groupStyle_ == gsWindows8) {
            PageLine(canvas, groupLook->BorderColor(), TPoint(0, 0), TPoint(w, 0));
        }
        if (!tones) {
            if (!(pager->IsAeroVista() && pager->IsGlassRibbon(true)) && shadow != clNone) {
                // Covers columns 2 to w - 3, leaving free the two columns at each end that
                // PaintActiveJoint recolours in this row. At a width of 100 that is 2 to 97.
                PageLine(canvas, shadow, TPoint(2, h - 1), TPoint(w - 2, h - 1));
            }
            if (!scenic) {
                const TColor highLight = pageLook.HighLightColor();
                // The highlight runs one pixel inside the edge on the left, right and bottom. The
                // side lines begin at row 10 and, at a height of 100, end at row 97.
                PageLine(canvas, highLight, TPoint(1, 10), TPoint(1, h - 2));
                PageLine(canvas, highLight, TPoint(w - 2, 10), TPoint(w - 2, h - 2));
                PageLine(canvas, highLight, TPoint(3, h - 2), TPoint(w - 2, h - 2));
            }
        }
    } else {
        const TVistaPageBackground& back = *groupLook->PageAppearance();
        base = back.Color();
        border = groupLook->BorderColor();
        shadow = back.ShadowColor();
        DrawGradientButtonText(canvas, all, back.Color(), back.ColorTo(), back.ColorMirror(),
                               back.ColorMirrorTo(), back.BorderColor(), back.Gradient(),
                               back.GradientMirror(), String(), *Font(), Enabled(), false,
                               pager->AntiAlias(), styler.RoundEdges() && !scenic);
        if (scenic) {
            PageLine(canvas, groupLook->BorderColor(), TPoint(0, 0), TPoint(w, 0));
        }
    }

    // Has to follow the body, because it overwrites part of the top row and the corner pixels.
    if (active) {
        PaintActiveJoint(canvas, base, tones);
    }
    // Three rows close the page at the bottom: the border, then two mixes of shadow and base. They
    // cannot run over recoloured corners, since PaintActiveJoint skips those while the scenic flag
    // is set.
    if (scenic && pager->IsGlassRibbon(false) && pager->IsAeroVista()) {
        PageLine(canvas, border, TPoint(0, h - 3), TPoint(w, h - 3));
        PageLine(canvas, BlendColor(shadow, base, 70), TPoint(0, h - 2), TPoint(w, h - 2));
        PageLine(canvas, BlendColor(shadow, base, 50), TPoint(0, h - 1), TPoint(w, h - 1));
    }
    PaintBrandingPicture(canvas);
    return true;
}

// Draws over the top row beneath the tab in Base, so that tab and page join, then gives the corner
// pixels the pager's colours. Relies on RenderBackground having checked the pager and its styler.
void TAdvPage::PaintActiveJoint(TCanvas& Canvas, TColor Base, bool Tones) {
    TAdvToolBarPager& pager = *advToolBarPager_;
    const TDockAlign align = pager.GetDockAlign();
    const TRect tab = pager.GetVisibleTabRect(this);
    // This return skips the corners as well as the opening.
    if ((align != daTop && align != daBottom) || tab.Left <= 0 || tab.Right <= 0) {
        return;
    }
    if (pager.TabSettings()->Height() > 0) {
        // The tab's rectangle is in the pager's coordinates and the line in the page's. With a
        // border of 2 and a margin of 3, a tab from 60 to 130 opens the row from 55 to 125.
        const int shift = pager.GetPageBorder() + pager.PageLeftMargin();
        PageLine(Canvas, Base, TPoint(tab.Left - shift, 0), TPoint(tab.Right - shift, 0));
    }
    if (!pager.CurrentToolBarStyler()->RoundEdges() || Tones || GetWin7ScenicRibbonFlag()) {
        return;
    }
    // Asked for only once corners are certain to be drawn, as it may paint the whole pager into
    // memory. The indexes below follow the order of CornerNeighbours, so the two must change
    // together.
    const std::array<TColor, 6> around = PagerPixelsAround();
    const int w = Width();
    const int h = Height();
    Canvas.SetPixels(0, 0, around[0]);
    Canvas.SetPixels(1, 0, around[1]);
    Canvas.SetPixels(0, 1, around[2]);
    const TColor bottomLeft = around[3];
    Canvas.SetPixels(0, h - 1, bottomLeft);
    Canvas.SetPixels(1, h - 1, bottomLeft);
    Canvas.SetPixels(0, h - 2, bottomLeft);
    const TColor topRight = around[4];
    Canvas.SetPixels(w - 1, 0, topRight);
    Canvas.SetPixels(w - 2, 0, topRight);
    Canvas.SetPixels(w - 1, 1, topRight);
    const TColor bottomRight = around[5];
    Canvas.SetPixels(w - 1, h - 1, bottomRight);
    Canvas.SetPixels(w - 2, h - 1, bottomRight);
    Canvas.SetPixels(w - 1, h - 2, bottomRight);
}

void TAdvPage::PaintBrandingPicture(TCanvas& Canvas) {
    TGDIPPicture* const picture = advToolBarPager_->BrandingPicture();
    if (picture == nullptr || picture->Empty()) {
        return;
    }
    // The vertical gap also serves as the right margin. On a page of 1000 x 90 a picture of 120 x
    // 60 gets y = 15 and x = 865, which leaves 15 pixels on its right.
    const int y = (Height() - picture->Height()) / 2;
    const int x = Width() - picture->Width() - y;
    const TAdvToolBar* const last = AdvToolBars(AdvToolBarCount() - 1);
    // Without a last toolbar the right edge counts as 0. Otherwise the picture is left out as soon
    // as the toolbar reaches x: with x = 865 a right edge of 864 still shows it, 865 does not.
    const int toolBarsRight = last != nullptr ? last->Left() + last->Width() : 0;
    if (toolBarsRight < x) {
        Canvas.Draw(x, y, picture);
    }
}

}  // namespace AdvToolBar
