// The toolbar's background: its colours (styler, full size, tab group, hover, colour tones),
// the fill (gradient, the ribbon's two-part look, one band per floating row) and the picture.
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarPaintColors.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// The background's hot values, beside the normal ones in TToolBarPaintColors.
struct THotBackground {
    // In the four fill colours clNone means that there is no hot value, and TakeHotBackground then
    // keeps the normal colour.
    TColor start = clNone;
    TColor end = clNone;
    TColor lowerStart = clNone;
    TColor lowerEnd = clNone;
    TColor border = clNone;
    int steps = 64;
};

void TakeHotBackground(TToolBarPaintColors& Colors, const THotBackground& Hot) {
    for (auto [normal, hot] : {std::pair{&Colors.start, Hot.start}, std::pair{&Colors.end, Hot.end},
                               std::pair{&Colors.lowerStart, Hot.lowerStart},
                               std::pair{&Colors.lowerEnd, Hot.lowerEnd}}) {
        if (hot != clNone) {
            *normal = hot;
        }
    }
    // Unlike the fill colours, the border is taken over even when the hot one is clNone, so a hot
    // look without a border removes the normal one.
    if (Colors.border != clNone || Hot.border != clNone) {
        Colors.border = Hot.border;
    }
    Colors.steps = Hot.steps;
}

}  // namespace

// Settles the colours in layers, each overriding the one before: styler, full size, tab group,
// hover, colour tones. Only then does it draw. Colors keeps the outcome for the corners and the
// border, which Paint draws later.
void TAdvCustomToolBar::PaintBackground(TCanvas& Canvas, TToolBarPaintColors& Colors) {
    const TCustomAdvToolBarStyler& styler = *currentToolBarStyler_;
    const bool floating = toolBarState_ == tsFloating;
    bool leftToRight = styler.Color()->Direction() == gdHorizontal;
    // A vertical toolbar turns the gradient with it, unless parentStyler_ is set.
    if (!IsHorizontal() && !parentStyler_) {
        leftToRight = !leftToRight;
    }
    Colors.steps = styler.Color()->Steps();
    Colors.rounded = styler.RoundEdges();

    const TMirrorGradient& mirror = *styler.Color()->Mirror();
    const TMirrorGradient& hotMirror = *styler.ColorHot()->Mirror();
    THotBackground hot;
    // On a ribbon layout the mirror gradient supplies both parts of the background; elsewhere the
    // plain gradient gives the main colours.
    if (OnRibbonLayout()) {
        Colors.start = mirror.Color();
        Colors.end = mirror.ColorTo();
        hot.start = hotMirror.Color();
        hot.end = hotMirror.ColorTo();
    } else {
        Colors.start = styler.Color()->Color();
        Colors.end = styler.Color()->ColorTo();
        hot.start = styler.ColorHot()->Color();
        hot.end = styler.ColorHot()->ColorTo();
    }
    Colors.lowerStart = mirror.ColorMirror();
    Colors.lowerEnd = mirror.ColorMirrorTo();
    hot.lowerStart = hotMirror.ColorMirror();
    hot.lowerEnd = hotMirror.ColorMirrorTo();
    Colors.border = styler.BorderColor();
    hot.border = styler.BorderColorHot();
    hot.steps = styler.ColorHot()->Steps();

    if (fullSize_) {
        Colors.steps = 256;
        Colors.start = styler.DockColor()->Color();
        // Equal start and end colours give a floating toolbar an even fill; it also keeps its
        // border, while the others lose theirs below.
        Colors.end = floating ? Colors.start : styler.DockColor()->ColorTo();
        leftToRight = styler.DockColor()->Direction() == gdHorizontal;
        if (!floating) {
            Colors.border = clNone;
        }
        Colors.rounded = false;
    }
    const bool inTabGroup = !floating && InTabGroup();
    if (inTabGroup) {
        // Not null here, because InTabGroup has already found a pager. The lower colours are left
        // alone, as the two-part fill is not used in a tab group.
        IRibbonPager* const pager = RibbonPagerOfPage();
        const int group = pager->TabGroupOfPage(dynamic_cast<IRibbonPage*>(ReferenceParent()));
        const TToolBarAppearance& look =
            pager->TabGroupDefaultAppearance(group)
                ? *styler.GroupAppearance()->ToolBarAppearance()
                : *pager->TabGroupAppearance(group)->ToolBarAppearance();
        Colors.steps = look.Color()->Steps();
        Colors.start = look.Color()->Color();
        Colors.end = look.Color()->ColorTo();
        Colors.border = look.BorderColor();
        hot.steps = look.ColorHot()->Steps();
        hot.start = look.ColorHot()->Color();
        hot.end = look.ColorHot()->ColorTo();
        hot.border = look.BorderColorHot();
    }
    // During a fade each colour is mixed from its hot and normal values by stepHover_. Without a
    // hot start colour there is nothing to mix, and hot_ alone decides.
    if (Animating() && hot.start != clNone) {
        Colors.start = BlendColor(hot.start, Colors.start, stepHover_);
        Colors.end = BlendColor(hot.end, Colors.end, stepHover_);
        Colors.lowerStart = BlendColor(hot.lowerStart, Colors.lowerStart, stepHover_);
        Colors.lowerEnd = BlendColor(hot.lowerEnd, Colors.lowerEnd, stepHover_);
        if (Colors.border != clNone || hot.border != clNone) {
            Colors.border = BlendColor(hot.border, Colors.border, stepHover_);
        }
        Colors.steps = hot.steps;
    } else if (hot_) {
        TakeHotBackground(Colors, hot);
    }
    // A test of its own rather than another else, so that an active toolbar on a ribbon layout
    // gets the full hot colours even after a blend.
    if (ShowingHotLook()) {
        TakeHotBackground(Colors, hot);
    }
    // Comes last so that the tones win over hover and tab group; without an appearance from the
    // pager the colours stay as they are.
    if (!floating && Toned()) {
        if (const TToolBarAppearance* const look = RibbonPagerOfPage()->ToolBarAppearance()) {
            Colors.start = look->Color()->Color();
            Colors.end = look->Color()->ColorTo();
            Colors.border = look->BorderColor();
            Colors.lowerStart = clNone;
            Colors.lowerEnd = clNone;
        }
    }
    // The return comes after the colours are settled, since the border is still drawn around a
    // transparent toolbar.
    if (styler.Transparent()) {
        return;
    }

    TRect r2 = GetControlsRect();
    r2.Right += 1;
    r2.Bottom += 1;
    if (Colors.end == clNone) {
        // The pen takes the fill colour too, so that the rectangle shows no outline.
        Canvas.Pen()->SetColor(Colors.start);
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Brush()->SetColor(Colors.start);
        Canvas.Rectangle(r2);
    } else if (floating && floatingRows_ > 1) {
        // Each row gets the whole gradient instead of a slice of one. With sizeAtDock_ 26 and a
        // top of 2, the bands start at 2, 28 and 54.
        for (int row = 0; row < floatingRows_; ++row) {
            const int top = r2.Top + row * sizeAtDock_;
            DrawGradient(Canvas, Colors.start, Colors.end, Colors.steps,
                         TRect(r2.Left, top, r2.Right, top + sizeAtDock_), leftToRight);
        }
    } else if (OnRibbonLayout() && dynamic_cast<IRibbonPage*>(ReferenceParent()) != nullptr &&
               !inTabGroup) {
        // The 22 pixels count from the parent's top, hence the subtraction: a toolbar at 3 passes
        // 19, and one at 22 or lower down passes 0 rather than a negative height.
        const int upper = captionPosition_ == cpTop ? 0 : std::max(0, 22 - Top());
        DrawTwoPartBackground(Canvas, r2, upper, Colors.start, Colors.end, Colors.lowerStart,
                              Colors.lowerEnd, clNone, RibbonCornerRadius());
    } else {
        DrawGradient(Canvas, Colors.start, Colors.end, Colors.steps, r2, leftToRight);
    }
    PaintBackgroundPicture(Canvas, r2);
}

void TAdvCustomToolBar::PaintBackgroundPicture(TCanvas& Canvas, const TRect& R2) {
    TBitmap* const picture = currentToolBarStyler_->BackGround();
    // An empty picture also has to stop here because the tiling loops advance by its size and
    // would not end with 0.
    if (picture == nullptr || picture->Empty()) {
        return;
    }
    const int w = picture->Width();
    const int h = picture->Height();
    switch (currentToolBarStyler_->BackGroundDisplay()) {
        case bdTile:
            // Tiles cover the whole toolbar, caption included, not just R2. At width 100, a
            // picture 40 wide is drawn at 0, 40 and 80.
            for (int y = 0; y < Height() - 1; y += h) {
                for (int x = 0; x < Width() - 1; x += w) {
                    Canvas.Draw(x, y, picture);
                }
            }
            break;
        case bdCenter:
            // A picture larger than the toolbar gets a negative offset and loses the same amount
            // on both sides: 140 in 100 starts at -20.
            Canvas.Draw((Width() - w) / 2, (Height() - h) / 2, picture);
            break;
        case bdStretch:
            // The two pixels left on each side keep the stretched picture off the edge where the
            // border goes.
            Canvas.StretchDraw(TRect(R2.Left + 2, R2.Top + 2, R2.Right - 2, R2.Bottom - 2),
                               picture);
            break;
    }
}

}  // namespace AdvToolBar
