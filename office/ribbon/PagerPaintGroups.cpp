// The tab groups over the tab strip: the coloured band with the group's image and caption,
// and the edges down the sides of its tabs.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabScroller.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarFaces.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// Single line, centred on the line, with the path shortened in the middle when too long.
constexpr unsigned kGroupCaptionFormat = DT_PATH_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;

// Paints a face without border or text. The colours come in separately from Look because the
// caller may have replaced some of them, as it does for gsOffice2013.
void GroupBand(TCanvas& Canvas, const TRect& R, TColor C1, TColor C2, TColor C3, TColor C4,
               const TGroupAppearance& Look, const TFont& Font, TAntiAlias AntiAlias) {
    DrawGradientButtonText(Canvas, R, C1, C2, C3, C4, clNone, Look.Gradient(),
                           Look.GradientMirror(), String(), Font, true, false, AntiAlias, false);
}

}  // namespace

// Called by DrawTabs after the strip's background and before the tabs, so the tabs cover the
// groups. DrawTabGroup uses the styler without a check and depends on the one made here.
void TAdvToolBarPager::DrawTabGroups() {
    if (hideState_ || currentToolBarStyler_ == nullptr) {
        return;
    }
    for (int group = 0; group < tabGroups_->Count(); ++group) {
        DrawTabGroup(group);
    }
}

// Works from top to bottom: pick the look, paint the band above the tabs, draw the edges beside
// them, then write the caption. The row s is the seam between band and edges, and the caption's
// box ends there too.
void TAdvToolBarPager::DrawTabGroup(int Group) {
    bool leftVisible = false;
    bool rightVisible = false;
    TRect br;
    GetTabGroupRect(Group, leftVisible, br, rightVisible);
    // The band may start at the top row; the edges reach one pixel out on either side.
    const TRect reach(br.Left - 1, 0, br.Right + 2, br.Bottom);
    if (br == kNoRect || !RectVisible(Canvas()->Handle(), &reach)) {
        return;
    }
    if (groupStyle_ == gsWindows8) {
        br.Left -= 1;
    }
    const TTabGroupItem& item = *tabGroups_->Items(Group);
    const TGroupAppearance* ga = item.GroupAppearance();
    // An item with its own appearance keeps it. One with the default takes the tone's group
    // appearance when tones are on, the style is not gsOffice2013 and there is one, and the
    // styler's in the remaining cases.
    if (item.DefaultAppearance()) {
        ga = itones_ && groupStyle_ != gsOffice2013 && GroupAppearance() != nullptr
                 ? GroupAppearance()
                 : currentToolBarStyler_->GroupAppearance();
    }
    const TColor c1 = ga->Color();
    TColor c2 = ga->ColorTo();
    TColor c3 = ga->ColorMirror();
    TColor c4 = ga->ColorMirrorTo();
    TColor text = ga->TextColor();
    // Clearing the other three colours makes the band flat. The caption takes the band's colour
    // only with the default appearance, so a group with its own look keeps its text colour.
    if (groupStyle_ == gsOffice2013) {
        c2 = c3 = c4 = clNone;
        if (item.DefaultAppearance()) {
            text = ga->Color();
        }
    } else if (groupStyle_ == gsWindows8) {
        text = clBlack;
    }

    TCanvas& canvas = *Canvas();
    const TRect strip = GetTabStripRect();
    const bool scrolled = tabScroller_->Position() >= 1;
    int s = strip.Top + (groupStyle_ == gsWindows8 ? 2 : 0);
    if (groupStyle_ == gsOffice2013) {
        // The coloured band covers rows 1 to 3; the group's background follows from row 4 down
        // behind the tabs.
        GroupBand(canvas, TRect(br.Left, 1, br.Right, 4), c1, c2, c3, c4, *ga, *ga->Font(),
                  antiAlias_);
        DrawGradientButtonText(canvas, TRect(br.Left, 4, br.Right, br.Bottom), ga->Background(),
                               clNone, clNone, clNone, clNone, ga->Gradient(), ga->GradientMirror(),
                               String(), *ga->Font(), true, false, antiAlias_, false);
        s = strip.Top + 2;
    } else if (isAeroVista_) {
        // Only the position is adjusted here, since DrawGlassTabGroups paints the band in this
        // state.
        br.Top += 8;
    } else {
        // With br.Top at 0 the band starts at row 8, or at row 4 for gsWindows8, and runs down to
        // s. The new top is used again below for the edges and the caption.
        br.Top += groupStyle_ == gsWindows8 ? 4 : 8;
        if (!scrolled) {
            GroupBand(canvas, TRect(br.Left, br.Top, br.Right, s), c1, c2, c3, c4, *ga, *ga->Font(),
                      antiAlias_);
        }
    }

    // Edges.
    const bool glass = IsGlassRibbon(true);
    const HDC dc = canvas.Handle();
    // Edges come in two kinds: translucent ones that fade in downwards for glass and gsWindows8,
    // and opaque gradients for the rest. A scrolled strip takes the second branch whatever the
    // style.
    if (((glass && isAeroVista_) || groupStyle_ == gsWindows8) && !scrolled) {
        if (groupStyle_ != gsWindows8) {
            FillAlphaGradient(dc, TRect(br.Left, s, br.Right, br.Bottom - 20), c4, 1, 90);
        }
        // A light column on the outside and a border column inside it. The right-hand light one
        // lies at br.Right itself, one past the group, which is why the visibility test reaches
        // beyond the rectangle.
        const TColor blend = BlendColor(c4, clWhite, 20);
        const int bottom = br.Bottom - 8;
        FillAlphaGradient(dc, TRect(br.Left, s, br.Left + 1, bottom), blend, 1, 255);
        FillAlphaGradient(dc, TRect(br.Left + 1, s, br.Left + 2, bottom), ga->BorderColor(), 50,
                          255);
        FillAlphaGradient(dc, TRect(br.Right, s, br.Right + 1, bottom), blend, 1, 255);
        FillAlphaGradient(dc, TRect(br.Right - 1, s, br.Right, bottom), ga->BorderColor(), 50, 255);
    } else {
        // Draws the seam and carries both sides up into the caption, starting in the caption's
        // colour so that they seem to grow out of it.
        if (!scrolled && groupStyle_ == gsClassic) {
            canvas.Pen()->SetColor(BlendColor(c4, clBlack, 80));
            canvas.MoveTo(br.Left, s);
            canvas.LineTo(br.Right, s);
            const TColor captionColor = currentToolBarStyler_->PagerCaption()->Color();
            DrawGradient(canvas, captionColor, ga->BorderColor(), 40,
                         TRect(br.Left, br.Top + 6, br.Left + 1, s + 1), false);
            DrawGradient(canvas, captionColor, ga->BorderColor(), 40,
                         TRect(br.Right - 1, br.Top + 6, br.Right, s + 2), false);
        }
        // The sides along the tabs fade from the border colour into the strip's background. They
        // are left out for office2013_, and under the scenic flag when the tabs can scroll.
        if ((!GetWin7ScenicRibbonFlag() || tabScroller_->Max() < 1) && !office2013_) {
            const TColor back = CurrentTabAppearance()->BackGround()->Color();
            DrawGradient(canvas, ga->BorderColor(), back, 40,
                         TRect(br.Left, s, br.Left + 1, br.Bottom), false);
            if (rightVisible) {
                DrawGradient(canvas, ga->BorderColor(), back, 40,
                             TRect(br.Right - 1, s, br.Right, br.Bottom), false);
            }
        }
    }

    // Caption; on glass the glass caption writes it.
    if (isAeroVista_ || scrolled) {
        return;
    }
    TRect tr(br.Left + 3, br.Top, br.Right, s);
    TAlignment alignment = item.CaptionAlignment();
    TCustomImageList* const list =
        Enabled() || disabledImages_ == nullptr ? images_ : disabledImages_;
    // Image and text are placed as one block according to the alignment; the text is then left
    // justified right after the image, as aligning it again would pull the two apart.
    if (list != nullptr && item.ImageIndex() >= 0) {
        canvas.Font()->Assign(ga->Font());
        RECT measured(0, 0, 1000, 100);
        DrawText(dc, item.Caption(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        // Adds one pixel per character to the measured width: 8 characters measuring 60 count as
        // 68.
        const int w = measured.Width() + int(item.Caption().size());
        int x = tr.Left;
        // Take a group from 200 to 400, an image 16 wide and a text width of 68. Right justified,
        // the image starts at 400 - 16 - 68 - 6 = 310; centred, the block is 87 wide and starts at
        // 200 + 113 / 2 = 256.
        if (alignment == taRightJustify) {
            x = br.Right - list->Width() - w - 6;
        } else if (alignment == taCenter) {
            x = br.Left + (br.Width() - (list->Width() + 3 + w)) / 2;
        }
        // A block wider than the group would otherwise start left of it, over the neighbouring
        // group.
        x = std::max(x, tr.Left);
        list->Draw(&canvas, x, br.Top + (s - br.Top - list->Height()) / 2, item.ImageIndex(),
                   Enabled() || disabledImages_ != nullptr);
        tr.Left = x + list->Width() + 3;
        alignment = taLeftJustify;
    }
    // A copy, since the appearance's own font must keep its colour.
    TFont font;
    font.Assign(ga->Font());
    font.SetColor(text);
    // A clear brush lets the band show behind the letters instead of a filled text background.
    canvas.Brush()->SetStyle(bsClear);
    // Smoothed text is shortened with "..." as the format shortens plain text.
    TRect drawn;
    DrawCaptionText(&canvas, alignment, kGroupCaptionFormat, tr, item.Caption(), font, true, true,
                    antiAlias_, true, false, drawn);
}

}  // namespace AdvToolBar
