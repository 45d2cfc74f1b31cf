// The toolbar's own painting: the order of the steps, where the toolbar sits (ribbon page, tab
// group, colour tones, hover look), the bevel, the cut corners and the border. The caption
// bars, background and handles have files of their own.
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarPaintColors.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowFaceColors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/WindowPaint.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// Paints the toolbar in a fixed order and answers the questions about its surroundings that decide
// the look. Paint hands one TToolBarPaintColors through the steps: PaintBackground settles the
// colours, and PaintRoundedCorners and PaintBorder read them afterwards, so that order must stay.
// ReferenceParent underlies RibbonPagerOfPage, InTabGroup and Toned, which gives clones and page
// copies the look of what they copy. CornerRect gives the corners and the border one common
// outline.
constexpr TColor kScenicSeparatorLight = TColor(0x00FAF1EC);

}  // namespace

// A compact toolbar's clone paints as the toolbar it copies; a page copy in the minimized
// ribbon as the page it copies.
TWinControl* TAdvCustomToolBar::ReferenceParent() const {
    // Stays null while the toolbar has no parent, so callers have to allow for a null result.
    TWinControl* parent = Parent();
    if (dynamic_cast<TCompactWindow*>(parent) != nullptr && selfClone_ != nullptr) {
        parent = selfClone_->Parent();
    }
    if (auto* const page = dynamic_cast<IRibbonPage*>(parent)) {
        const bool onPager =
            parent->Parent() != nullptr && dynamic_cast<IRibbonPager*>(parent->Parent()) != nullptr;
        // A page sitting on a pager is its own reference; only one placed elsewhere is replaced by
        // the page it was cloned from.
        if (!onPager && page->ClonedPage() != nullptr) {
            parent = dynamic_cast<TWinControl*>(page->ClonedPage());
        }
    }
    return parent;
}

// Null unless the reference parent is a ribbon page that itself sits on a pager. InTabGroup and
// Toned are false in that case, so either one being true also promises a pager.
IRibbonPager* TAdvCustomToolBar::RibbonPagerOfPage() const {
    TWinControl* const parent = ReferenceParent();
    if (parent == nullptr || dynamic_cast<IRibbonPage*>(parent) == nullptr) {
        return nullptr;
    }
    return dynamic_cast<IRibbonPager*>(parent->Parent());
}

bool TAdvCustomToolBar::InTabGroup() const {
    const IRibbonPager* const pager = RibbonPagerOfPage();
    if (pager == nullptr) {
        return false;
    }
    const auto* const page = dynamic_cast<const IRibbonPage*>(ReferenceParent());
    // Only the active page shows its group's look; a negative group index means that the page
    // belongs to none.
    return pager->ActiveRibbonPage() == page && pager->TabGroupOfPage(page) >= 0 &&
           !pager->Office2013Look();
}

bool TAdvCustomToolBar::Toned() const {
    const IRibbonPager* const pager = RibbonPagerOfPage();
    return pager != nullptr && pager->UsesColorTones();
}

// A running fade is recognised by its timer. An active toolbar directly on a ribbon page does not
// count as fading, and the real parent is asked here, not ReferenceParent.
bool TAdvCustomToolBar::Animating() const {
    const bool onPage = dynamic_cast<IRibbonPage*>(Parent()) != nullptr;
    return timer_ != nullptr && !(active_ && onPage);
}

bool TAdvCustomToolBar::ShowingHotLook() const {
    return OnRibbonLayout() && active_ && Enabled();
}

// Also decides whether PaintRoundedCorners cuts the far end, which stays uncut while the handle is
// shown there.
bool TAdvCustomToolBar::ShowsRightHandle() const {
    return showPopupIndicator_ && showRightHandle_ && toolBarState_ != tsFloating && !fullSize_;
}

bool TAdvCustomToolBar::ShowsCaptionOptionIndicator() const {
    return showOptionIndicator_ && !showRightHandle_ && toolBarState_ != tsFloating &&
           showCaption_ && IsHorizontal();
}

// The rectangle the corners and the border follow: the items area with the caption bar of a
// docked or fixed toolbar.
TRect TAdvCustomToolBar::CornerRect() const {
    const TRect client = ClientRect();
    TRect k = GetControlsRect();
    // The extra pixel is allowed for by the code that draws: an items area from 0 to 100 gives
    // Right 101, and k.Right - 2 is then 99, the area's last column.
    k.Right += 1;
    k.Bottom += 1;
    // Only the side with the caption grows: top or bottom on a horizontal toolbar, left or right
    // on a vertical one, where cpBottom means right.
    if (toolBarState_ != tsFloating && showCaption_) {
        const bool bottom = captionPosition_ == cpBottom;
        if (IsHorizontal() && bottom) {
            k.Bottom = client.Bottom + 1;
        } else if (IsHorizontal()) {
            k.Top = client.Top;
        } else if (bottom) {
            k.Right = client.Right + 1;
        } else {
            k.Left = client.Left;
        }
    }
    return k;
}

void TAdvCustomToolBar::InvalidatePart(const TRect& R, bool Erase) {
    if (HandleAllocated()) {
        InvalidateRect(Handle(), &R, Erase);
    }
}

void TAdvCustomToolBar::Paint() {
    // While updates are held back firstRun_ stays set too, so the restoring below waits for the
    // first paint that goes through.
    if (updateCount_ > 0) {
        return;
    }
    TCustomControl::Paint();
    if (firstRun_) {
        // Cleared before the call, so that a repaint set off by the restoring does not start it
        // again.
        firstRun_ = false;
        if (toolBarState_ == tsDocked && currentDock_ != nullptr) {
            RestoreHiddenOnFirstPaint();
        }
    }
    if (currentToolBarStyler_ == nullptr) {
        return;  // only while the toolbar is being destroyed
    }
    TCanvas& canvas = *Canvas();
    TToolBarPaintColors colors;
    // Set here because PaintBorder needs it for the separator on a glass ribbon, whatever the
    // background does to the other colours.
    colors.groupBorder = currentToolBarStyler_->TabAppearance()->BorderColor();
    if (toolBarState_ == tsFloating) {
        PaintFloatingCaption(canvas);
    } else if (showCaption_) {
        PaintDockedCaption(canvas, colors);
    }
    PaintBackground(canvas, colors);
    if (currentToolBarStyler_->UseBevel() && toolBarState_ != tsFloating) {
        PaintBevel(canvas);
    }
    PaintMDIButtons(canvas);
    PaintDragGrip(canvas);
    PaintRightHandle(canvas);
    // Comes after the background and the handles, since the cut pixels must replace what those
    // steps drew; a bevel keeps its square corners.
    if (colors.rounded && currentToolBarStyler_->Bevel() == bvNone) {
        PaintRoundedCorners(canvas, colors);
    }
    PaintBorder(canvas, colors);
}

void TAdvCustomToolBar::PaintBevel(TCanvas& Canvas) {
    const TBevelCut bevel = currentToolBarStyler_->Bevel();
    if (bevel == bvNone) {
        return;
    }
    const int w = Width();
    const int h = Height();
    const bool lowered = bevel == bvLowered;
    // A lowered bevel starts one pixel further in. At 100 by 30 its shadow runs up column 1 and
    // along row 1, and its white edge down column 99 and back along row 29.
    const int inset = lowered ? 1 : 0;
    // The light and the dark edge swap sides between lowered and raised.
    Canvas.Pen()->SetColor(lowered ? clBtnShadow : clWhite);
    Canvas.MoveTo(inset, h);
    Canvas.LineTo(inset, inset);
    Canvas.LineTo(w, inset);
    Canvas.Pen()->SetColor(lowered ? clWhite : clBtnShadow);
    Canvas.MoveTo(w - 1, inset);
    Canvas.LineTo(w - 1, h - 1);
    Canvas.LineTo(inset, h - 1);
}

// The colour just outside the toolbar next to a cut corner pixel, from what the toolbar sits
// on; clNone where nothing is cut.
TColor TAdvCustomToolBar::OutsideColor(TPoint Pixel, TPoint Outside) {
    // Moves the pixel from the toolbar's coordinates to the parent's, then one step outwards.
    const TPoint at(Left() + Pixel.X + Outside.X, Top() + Pixel.Y + Outside.Y);
    if (toolBarState_ == tsDocked && currentDock_ != nullptr) {
        TBitmap* const image = currentDock_->GetDockImage();
        if (image == nullptr || image->Empty()) {
            return clNone;
        }
        // The step can leave the dock: a toolbar at 0, 0 asks for -1, -1 and gets the pixel at 0,
        // 0.
        return image->Canvas()->Pixels(std::clamp(at.X, 0, image->Width() - 1),
                                       std::clamp(at.Y, 0, image->Height() - 1));
    }
    if (auto* const page = dynamic_cast<IRibbonPage*>(Parent())) {
        return page->PaintedPixel(TPoint(std::clamp(at.X, 0, Parent()->Width() - 1),
                                         std::clamp(at.Y, 0, Parent()->Height() - 1)));
    }
    return clNone;
}

void TAdvCustomToolBar::PaintRoundedCorners(TCanvas& Canvas, const TToolBarPaintColors& Colors) {
    const bool docked = toolBarState_ == tsDocked && currentDock_ != nullptr;
    const bool onPage = dynamic_cast<IRibbonPage*>(Parent()) != nullptr;
    // The result is used as a colour choice as well: a compact toolbar fills its corners with the
    // background's start colour instead of reading what lies outside.
    const bool compact = dynamic_cast<TCompactWindow*>(Parent()) != nullptr && IsHorizontal();
    if (!docked && !onPage && !compact) {
        return;
    }
    const TRect k = CornerRect();
    struct Corner {
        TPoint pixels[3];
        TPoint outside;  // the step out of the toolbar
        bool atStart;
    };
    const bool horizontal = IsHorizontal();
    // Each corner is three pixels, the outermost one and its two neighbours. The start is the left
    // end of a horizontal toolbar and the top end of a vertical one, so bottom left and top right
    // change roles with the orientation.
    const Corner corners[] = {
        {{{k.Left, k.Top}, {k.Left + 1, k.Top}, {k.Left, k.Top + 1}}, {-1, -1}, true},
        {{{k.Left, k.Bottom - 2}, {k.Left + 1, k.Bottom - 2}, {k.Left, k.Bottom - 3}},
         {-1, 1},
         horizontal},
        {{{k.Right - 2, k.Top}, {k.Right - 3, k.Top}, {k.Right - 2, k.Top + 1}},
         {1, -1},
         !horizontal},
        {{{k.Right - 2, k.Bottom - 2}, {k.Right - 3, k.Bottom - 2}, {k.Right - 2, k.Bottom - 3}},
         {1, 1},
         false},
    };
    const bool farEndCut = !ShowsRightHandle();
    const bool scenicGlass = horizontal && onPage && GetWin7ScenicRibbonFlag() &&
                             RibbonPagerOfPage() != nullptr && RibbonPagerOfPage()->IsGlassRibbon();
    for (const Corner& corner : corners) {
        if (!corner.atStart && !farEndCut) {
            continue;
        }
        // On a scenic glass ribbon the start corners stay as painted, and only the far end can be
        // cut.
        if (corner.atStart && scenicGlass) {
            continue;
        }
        for (const TPoint pixel : corner.pixels) {
            const TColor color = compact ? Colors.start : OutsideColor(pixel, corner.outside);
            if (color != clNone) {
                Canvas.SetPixels(pixel.X, pixel.Y, color);
            }
        }
    }
}

void TAdvCustomToolBar::PaintBorder(TCanvas& Canvas, const TToolBarPaintColors& Colors) {
    // PaintBackground sets clNone for a full-size toolbar that is not floating, which ends up here
    // without a border.
    if (Colors.border == clNone || toolBarState_ == tsFloating) {
        return;
    }
    const TRect k = CornerRect();
    const int clientBottom = ClientRect().Bottom;
    Canvas.Pen()->SetColor(Colors.border);
    // Keeps the frame shapes at the end from filling over the background.
    Canvas.Brush()->SetStyle(bsClear);
    const bool toned = Toned();
    // These looks draw a separator along the right side instead of a frame, and nothing at all
    // away from a ribbon pager.
    if (GetWin7ScenicRibbonFlag() || toned) {
        IRibbonPager* const pager = RibbonPagerOfPage();
        if (pager == nullptr) {
            return;
        }
        if (toned && !compact_) {
            Canvas.MoveTo(k.Right - 2, k.Top);
            Canvas.LineTo(k.Right - 2, k.Bottom);
        } else if (pager->IsGlassRibbon()) {
            // A soft strip four pixels wide goes down first, and the one-pixel line is laid over
            // it.
            FillTwoColorAlphaGradient(Canvas.Handle(),
                                      TRect(k.Right - 4, k.Top, k.Right, clientBottom),
                                      Colors.start, BlendColor(Colors.start, clWhite, 50), 60, 255);
            const TRect line(k.Right - 3, k.Top, k.Right - 2, clientBottom);
            if (InTabGroup()) {
                const TColor tab = currentToolBarStyler_->TabAppearance()->BorderColor();
                // The line is drawn in two halves that meet at alpha 140, so no break shows: the
                // upper one is all tab colour, the lower one moves to the group border. A height
                // of 90 splits at 45.
                const int middle = line.Top + line.Height() / 2;
                FillTwoColorAlphaGradient(Canvas.Handle(),
                                          TRect(line.Left, line.Top, line.Right, middle), tab, tab,
                                          50, 140);
                FillTwoColorAlphaGradient(Canvas.Handle(),
                                          TRect(line.Left, middle, line.Right, line.Bottom), tab,
                                          Colors.groupBorder, 140, 210);
            } else {
                FillTwoColorAlphaGradient(Canvas.Handle(), line, Colors.groupBorder,
                                          Colors.groupBorder, 60, 255);
            }
        } else {
            Canvas.Pen()->SetColor(kScenicSeparatorLight);
            // The light line covers three columns and the border colour then takes only the middle
            // one, starting a pixel lower, which leaves a light rim around it.
            Canvas.Pen()->SetWidth(3);
            Canvas.MoveTo(k.Right - 3, k.Top + 5);
            Canvas.LineTo(k.Right - 3, k.Bottom - 5);
            // The width goes back to 1 before the dark line, and so that later drawing with this
            // pen is not thickened.
            Canvas.Pen()->SetWidth(1);
            Canvas.Pen()->SetColor(Colors.border);
            Canvas.MoveTo(k.Right - 3, k.Top + 6);
            Canvas.LineTo(k.Right - 3, k.Bottom - 6);
        }
        return;
    }
    if (!Colors.rounded || currentToolBarStyler_->Bevel() != bvNone) {
        Canvas.Rectangle(k);
    } else {
        // The shape ends one pixel before the right and bottom given, so its last column is
        // k.Right - 2, the same one that PaintRoundedCorners cuts.
        Canvas.RoundRect(k.Left, k.Top, k.Right - 1, k.Bottom - 1, 6, 6);
    }
}

}  // namespace AdvToolBar
