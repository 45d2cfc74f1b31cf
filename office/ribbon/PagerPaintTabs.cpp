// The tab strip: its background, the tab groups over it and every tab with its face, lines
// and text.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabFaceColors.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabScroller.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarFaces.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarImages.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/gdip/Gdiplus.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>
#include <memory>

namespace AdvToolBar {

namespace {

// The glass strip's shade and the scenic tab separator's dark half.
constexpr TColor kShadedStripBlack = TColor(0x004C4947);
constexpr TColor kScenicSeparatorColor = TColor(0x00BFBAB6);

// LineTo leaves out its end point, so To is exclusive: a line from 3 to 10 colours columns 3 to 9.
// The pen keeps the colour afterwards.
void StripLine(TCanvas& Canvas, TColor Color, TPoint From, TPoint To) {
    Canvas.Pen()->SetColor(Color);
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
}

// The tab's face less the corner pixels the rounded border leaves: those take the colours
// around the tab.
void RepairTabCorners(TCanvas& Target, TCanvas& Source, const TRect& R, bool Glass,
                      bool LastOfGroup) {
    // Reads the pixels just outside the tab, one column to the side or one row above, so Source
    // must hold valid pixels there. Six pixels are written, three at each upper corner. For a tab
    // at 100, 30 the outermost left one is copied from 99, 29.
    const int l = R.Left;
    const int t = R.Top;
    const int r = R.Right;
    Target.SetPixels(l, t, Source.Pixels(l - 1, t - 1));
    Target.SetPixels(l + 1, t, Source.Pixels(l + 1, t - 1));
    Target.SetPixels(l, t + 1, Source.Pixels(l - 1, t));
    // Off glass, the last tab of a group takes the colour from beyond its left corner for the
    // right corner as well, instead of the pixel beyond its right side.
    const TColor right =
        !Glass && LastOfGroup ? Source.Pixels(l - 1, t - 1) : Source.Pixels(r + 1, t);
    Target.SetPixels(r - 1, t, right);
    Target.SetPixels(r - 2, t, right);
    Target.SetPixels(r - 1, t + 1, right);
}

}  // namespace

// A first colour of clNone means no background, and what is there already stays. A second colour
// makes it a gradient; without one the area is filled solid.
void TAdvToolBarPager::FillTabBackGround(TCanvas& Canvas, const TRect& Rect) const {
    const TGradientBackground& back = *CurrentTabAppearance()->BackGround();
    if (back.Color() == clNone) {
        return;
    }
    if (back.ColorTo() != clNone) {
        DrawGradient(Canvas, back.Color(), back.ColorTo(), back.Steps(), Rect,
                     back.Direction() == gdHorizontal);
        return;
    }
    Canvas.Brush()->SetStyle(bsSolid);
    Canvas.Brush()->SetColor(back.Color());
    // Rectangle outlines with the pen, so the pen gets the fill colour to avoid a visible frame.
    Canvas.Pen()->SetColor(back.Color());
    TRect fill = Rect;
    if (itones_) {
        fill.Top += 1;
    }
    Canvas.Rectangle(fill);
}

// Paints in layers, each over the one before: strip background, its border lines, tab groups, the
// shade on glass, then the tabs. Changing the order would let a background cover what belongs on
// top of it.
void TAdvToolBarPager::DrawTabs() {
    if (currentToolBarStyler_ == nullptr) {
        return;
    }
    TCanvas& canvas = *Canvas();
    TRect a = GetTabStripRect();
    a.Bottom = ClientRect().Bottom;
    const bool glass = IsGlassRibbon(true);
    // The area grows by a column on each side, so the vertical black lines drawn at its edges fall
    // just outside the strip. On glass the fill begins on the strip's last row: a tab height of 24
    // gives a top of 23.
    if (isAeroVista_) {
        a.Left -= 1;
        a.Right += 1;
        a.Top = glass ? tabSettings_->Height() - 1 : 0;
    }
    const bool shadedGlass = isAeroVista_ && GetGlassTabsFlag() && !HasState(csDesigning) &&
                             GetWin7ScenicRibbonFlag() && tabBackGroundShaded_;
    // A paint that reaches none of the strip (a glow button's corners in the caption) leaves
    // its fill and lines out.
    const bool stripPainted = RectVisible(canvas.Handle(), &a);
    // With shaded glass and isWin7_ the fill is skipped, so the strip stays see-through and gets
    // only the shade further down.
    if (!(shadedGlass && isWin7_) && stripPainted) {
        FillTabBackGround(canvas, a);
    }
    if (!itones_ && caption_->Visible() && stripPainted) {
        if (isAeroVista_) {
            // Black is transparent on the extended glass frame.
            StripLine(canvas, clBlack, TPoint(a.Left, a.Top), TPoint(a.Left, a.Bottom));
            StripLine(canvas, clBlack, TPoint(a.Left, a.Top + 1), TPoint(a.Right, a.Top + 1));
            StripLine(canvas, clBlack, TPoint(a.Right - 1, a.Top + 1),
                      TPoint(a.Right - 1, a.Bottom));
        } else {
            StripLine(canvas,
                      BlendColor(clWhite, CurrentTabAppearance()->BackGround()->Color(), 70),
                      TPoint(a.Left, a.Top + 1), TPoint(a.Right, a.Top + 1));
        }
    }
    DrawTabGroups();
    if (isAeroVista_ && glass && GetWin7ScenicRibbonFlag() && tabBackGroundShaded_) {
        // Undoes the offset given to a.Top above: with a height of 24 the top goes from 23 back to
        // 0, and the shade covers rows 0 to 21.
        const int top = a.Top - tabSettings_->Height() + 1;
        const bool black =
            toolBarStyler_ != nullptr && toolBarStyler_->AdvStyle() == tsOffice2010Black;
        FillAlphaGradientFadeOut(canvas.Handle(),
                                 TRect(a.Left + 1, top, a.Right, top + tabSettings_->Height() - 2),
                                 black ? kShadedStripBlack : clWhite, 180, 0);
    }
    // Each tab decides for itself whether it lies in the visible area, so the loop need not know
    // the scroll position.
    for (int index = 0; index < AdvPageCount(); ++index) {
        DrawTab(index);
    }
}

// Draws in the two columns left of the tab, outside its own rectangle R. DrawTab therefore sends
// it to the pager's canvas even when the tab itself is built off screen.
void TAdvToolBarPager::DrawTabSeparator(TCanvas& Canvas, int Index, const TRect& R) {
    if (!NeedsTabSeparator(Index)) {
        return;
    }
    if (IsGlassRibbon(true) && GetWin7ScenicRibbonFlag()) {
        const HDC dc = Canvas.Handle();
        // A white column next to the tab and a darker one left of it, both fading towards the
        // bottom, form an engraved line.
        FillAlphaGradient(dc, TRect(R.Left - 1, R.Top + 1, R.Left, R.Bottom - 4), clWhite, 255, 60);
        FillAlphaGradient(dc, TRect(R.Left - 2, R.Top + 1, R.Left - 1, R.Bottom - 5),
                          kScenicSeparatorColor, 255, 100);
        return;
    }
    const TCustomTabAppearance& look = *CurrentTabAppearance();
    DrawGradient(Canvas, BlendColor(look.BackGround()->Color(), look.BorderColorSelected(), 60),
                 look.BorderColorSelected(), 40, TRect(R.Left - 2, R.Top + 1, R.Left - 1, R.Bottom),
                 false);
}

// Gathers the tab's state, lets TabFaceColors turn it into colours, then paints the face, its
// extra lines and last the image and text. The target is either the pager or a bitmap that is
// copied back at the end.
void TAdvToolBarPager::DrawTab(int Index) {
    if (Index < 0 || Index >= AdvPageCount() || tabSettings_->Height() <= 0 ||
        currentToolBarStyler_ == nullptr) {
        return;
    }
    const TRect r = GetTabRect(Index);
    const TRect a = GetTabsRect();
    // The separator left of the tab and the shadow right of it included.
    const TRect reach(r.Left - 2, r.Top, r.Right + 2, r.Bottom);
    if (r.Right <= a.Left || r.Left >= a.Right || !RectVisible(Canvas()->Handle(), &reach)) {
        return;
    }
    TAdvPage& page = *AdvPages(Index);
    const int group = TabGroupOfPage(Index);
    // While the menu frame is shown no tab matches act, so none gets focus, the active tab's text
    // treatment or the active tab's exemption from highlights.
    const int act = menuFrameShown_ ? -1 : activePageIndex_;
    const bool glass = IsGlassRibbon(true);
    const bool timer = page.timer_ != nullptr;
    TCanvas& pagerCanvas = *Canvas();

    // A tab reaching outside the tabs' area, or animated on glass, is drawn off screen and
    // copied back clipped.
    std::unique_ptr<TBitmap> offScreen;
    if (r.Left < a.Left || r.Right > a.Right ||
        (glass && (Index == act || Index == hotPageIndex_ || timer))) {
        // The bitmap is as large as the pager, so the same coordinates work on both. Only the
        // tab's own rectangle is given a background; pixels outside it do not show the strip.
        offScreen = std::make_unique<TBitmap>(Width(), Height());
        FillTabBackGround(*offScreen->Canvas(), r);
    }
    TCanvas& target = offScreen != nullptr ? *offScreen->Canvas() : pagerCanvas;

    const TCustomTabAppearance* ta = TabFaceAppearance();
    const TGroupAppearance* groupLook = nullptr;
    if (group >= 0) {
        const TTabGroupItem& item = *tabGroups_->Items(group);
        groupLook = item.DefaultAppearance() ? currentToolBarStyler_->GroupAppearance()
                                             : item.GroupAppearance();
        // Only gsClassic colours the whole tab after its group; other styles keep the common
        // appearance and pass the group's look on to TabWorkColors.
        if (groupStyle_ == gsClassic) {
            ta = groupLook->TabAppearance();
        }
    }
    const TTabWorkColors work = TabWorkColors(*ta, groupStyle_, groupLook);

    // A tab drawn off screen gets its separator only on scenic glass.
    if (offScreen == nullptr || (glass && GetWin7ScenicRibbonFlag())) {
        DrawTabSeparator(pagerCanvas, Index, r);
    }

    // The strip's background colours are passed to TabFaceColors, and come from the tone's
    // appearance when there is one.
    const TGradientBackground& back = itones_ && TabAppearance() != nullptr
                                          ? *TabAppearance()->BackGround()
                                          : *currentToolBarStyler_->TabAppearance()->BackGround();
    TTabFaceState state;
    // Passes activePageIndex_ itself and not act, because the menu frame is a separate input to
    // this decision.
    state.Selected = TabShownSelected(Index, activePageIndex_, menuFrameShown_, expanded_,
                                      IsFloatingRibbonShown());
    state.Hot = Index == hotPageIndex_;
    state.Pressed = downPageIndex_ == Index && !HasState(csDesigning);
    state.Enabled = page.TabEnabled();
    state.ShowNonSelectedTabs = showNonSelectedTabs_;
    state.Focused = Focused() && Index == act;
    state.TimerRunning = timer;
    state.GlowState = page.glowState_;
    state.StepHover = page.stepHover_;
    state.StepPush = page.stepPush_;
    // A solid background has no second colour, so the first one is given twice.
    const TTabFace face = TabFaceColors(
        *ta, work, {back.Color(), back.ColorTo() != clNone ? back.ColorTo() : back.Color()}, state);

    const bool lastOfGroup = group >= 0 && tabGroups_->Items(group)->TabIndexEnd() == Index;
    // A tab without a face of its own shows the strip behind it and gets just its image and text.
    if (face.Paint) {
        DrawGradientButtonText(target, r, face.Color, face.ColorTo, face.ColorMirror,
                               face.ColorMirrorTo, face.Border, face.Gradient, face.GradientMirror,
                               String(), *ta->Font(), Enabled(), false, antiAlias_, tabRoundEdges_);
        if (tabRoundEdges_) {
            // Off glass the surroundings are read from the pager, since an off-screen bitmap holds
            // no strip outside the tab. On glass the target itself is read. This has to follow the
            // face, which paints over these corners.
            RepairTabCorners(target, glass ? target : pagerCanvas, r, glass, lastOfGroup);
        }
        const bool show3D = Show3DInForce();
        if (show3D) {
            // A focused face, or one whose hover animation is running, gets a weaker white line
            // than a resting one: a blend value of 20 instead of 50.
            const bool soft = face.Focus || (timer && page.glowState_ == gsHover);
            StripLine(target, BlendColor(clWhite, face.Color, soft ? 20 : 50),
                      TPoint(r.Left + 3, r.Top + 3), TPoint(r.Right - 3, r.Top + 3));
        }
        const TCustomTabAppearance& stylerTabs = *currentToolBarStyler_->TabAppearance();
        // The shadow is two columns right of the tab, the outer one blended towards the
        // background. The last tab of a group gets only the inner one.
        if (stylerTabs.ShadowColor() != clNone && !glass && ShadowInForce()) {
            StripLine(target, stylerTabs.ShadowColor(), TPoint(r.Right, r.Top + 3),
                      TPoint(r.Right, r.Bottom - 4));
            if (!lastOfGroup) {
                StripLine(
                    target,
                    BlendColor(stylerTabs.ShadowColor(), stylerTabs.BackGround()->Color(), 40),
                    TPoint(r.Right + 1, r.Top + 4), TPoint(r.Right + 1, r.Bottom - 4));
            }
        }
        if (show3D && face.HighLight != clNone) {
            const bool scenicGlass = glass && GetWin7ScenicRibbonFlag();
            // On scenic glass the inner highlight is kept for a hot tab that is not active;
            // elsewhere each face with a highlight colour gets it when 3D is in force.
            if (!scenicGlass || (state.Hot && Index != act)) {
                StripLine(target,
                          scenicGlass ? face.HighLight : BlendColor(face.Color, face.Border, 80),
                          TPoint(r.Left + 3, r.Top + 1), TPoint(r.Right - 3, r.Top + 1));
                StripLine(target, face.HighLight, TPoint(r.Left + 1, r.Top + 3),
                          TPoint(r.Left + 1, r.Bottom - 5));
                StripLine(target, face.HighLight, TPoint(r.Right - 2, r.Top + 3),
                          TPoint(r.Right - 2, r.Bottom - 5));
            }
        }
    }
    // Comes after the face because DrawTabText copies the finished pixels as the background for
    // its letters.
    DrawTabText(target, Index, r, face);

    // Copies just the part inside the tabs' area: a tab from 90 to 150 in an area starting at 100
    // is copied from 100 to 150, so it never covers what lies beside the strip.
    if (offScreen != nullptr) {
        TRect shown = r;
        shown.Left = std::max(shown.Left, a.Left);
        shown.Right = std::min(shown.Right, a.Right);
        pagerCanvas.CopyRect(shown, &target, shown);
    }
}

// Draws the image straight onto the target, then the caption in a bitmap of its own that starts as
// a copy of the face. Only the part that fits the tab is copied back.
void TAdvToolBarPager::DrawTabText(TCanvas& Target, int Index, const TRect& R,
                                   const TTabFace& Face) {
    TAdvPage& page = *AdvPages(Index);
    const int group = TabGroupOfPage(Index);
    const int act = menuFrameShown_ ? -1 : activePageIndex_;
    const bool glass = IsGlassRibbon(true);
    int leftMargin = currentTabLeftMargin_;
    if (group >= 0) {
        // The group's margin replaces the common one, it is not added to it.
        leftMargin =
            tabGroups_->Items(group)->TabCurrentExtraXMargin() + currentGroupTabLeftMargin_;
    }
    TRect tr(R.Left + leftMargin, R.Top, R.Right, R.Bottom);
    if ((images_ != nullptr || disabledImages_ != nullptr) && page.ImageIndex() >= 0) {
        TCustomImageList* list = images_;
        bool drawEnabled = true;
        // A disabled tab prefers the disabled list; if there is none, the normal list is used and
        // asked to draw its image as disabled.
        if (!page.TabEnabled()) {
            list = disabledImages_ != nullptr ? disabledImages_ : images_;
            drawEnabled = disabledImages_ != nullptr;
        }
        // The list can still be null here: with only disabled images assigned, an enabled tab has
        // nothing to draw.
        if (list != nullptr) {
            list->Draw(&Target, tr.Left, R.Top + (R.Height() - list->Height()) / 2,
                       page.ImageIndex(), drawEnabled);
            tr.Left += list->Width() + 2;
        }
    }
    tr.Right -= 2;
    // Stops when margin and image use up the tab, which also rules out an empty bitmap below.
    if (tr.Right <= tr.Left) {
        return;
    }

    int clientWidth = 0;
    // The bitmap is as wide as the caption needs, so a narrow tab cuts its text at the edge
    // instead of laying it out in a smaller box. With 120 measured, a margin of 10 and 80
    // available, it is 110 wide and 80 columns are copied back.
    const int width = std::max(MeasureTab(Index, clientWidth) - leftMargin, tr.Width());
    TBitmap text(width, R.Height());
    const TRect local(0, 0, tr.Width(), tr.Height());
    // Smoothed letters blend with the pixels beneath them, so the face has to be in the bitmap
    // before the text is drawn.
    text.Canvas()->CopyRect(local, &Target, tr);

    TCustomTabAppearance* const stylerTabs = currentToolBarStyler_->TabAppearance();
    TFont font;
    // The tone's font applies only if the styler says to use the system font; otherwise the
    // styler's own font stays.
    font.Assign(itones_ && TabAppearance() != nullptr && stylerTabs->SystemFont()
                    ? TabAppearance()->Font()
                    : stylerTabs->Font());
    font.SetColor(Face.Text);
    // Text on glass is smoothed even when smoothing is turned off.
    const TAntiAlias antiAlias = glass && antiAlias_ == aaNone ? aaAntiAlias : antiAlias_;
    TRect box(0, 0, width, R.Height());
    if (glass && GetWin7ScenicRibbonFlag()) {
        box.Bottom += 4;
    }
    bool viaBitmap = Index == act || (glass && Index == hotPageIndex_ && Face.Color != clNone);
    TColor backColor = clNone;
    if (toolBarStyler_ != nullptr && toolBarStyler_->AdvStyle() == tsOffice2010Black && glass &&
        !itones_) {
        // In the black style on glass, the bitmap route is kept only while the ribbon is expanded,
        // and the text is given the lower face colour as its background.
        viaBitmap = viaBitmap && expanded_;
        backColor = Face.ColorMirrorTo;
    }
    TRect drawn;
    DrawRibbonText(text.Canvas(), taLeftJustify, box, page.Caption(), page.WideCaption(), font,
                   page.TabEnabled(), true, antiAlias, viaBitmap, backColor, glass, drawn);
    Target.CopyRect(tr, text.Canvas(), local);
}

// True only for a collapsed ribbon whose separate window is on screen. DrawTab passes it on when
// deciding whether a tab is shown as selected.
bool TAdvToolBarPager::IsFloatingRibbonShown() const {
    return minimizedRibbonWindow_ != nullptr && minimizedRibbonWindow_->Visible() && !expanded_;
}

}  // namespace AdvToolBar
