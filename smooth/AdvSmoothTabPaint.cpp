// The tab pager's painting: the pager's fill and its tabs (state colours, face, turned
// caption, badge, focus frame), the page's fill with the edge opened towards its tab, and
// transparent painting over the parent.
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPen.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "smooth/AdvSmoothTabPager.h"

namespace {

// These two are GDI+ smoothing modes: 4 is antialiased, 3 is none.
constexpr INT kTabAntiAlias = 4;
constexpr INT kTabNoSmoothing = 3;
// Font orientation counts tenths of a degree counterclockwise, so 900 makes the text read upwards
// and -900 downwards.
constexpr int kTurnedUp = 900;
constexpr int kTurnedDown = -900;

bool HorizontalSide(TTabSide side) {
    return side == TTabSide::Top || side == TTabSide::Bottom;
}

// The rounded corners lie on the side away from the page, so the edge where the tab meets the page
// stays straight.
TFillRoundingType SideRounding(TTabSide side) {
    switch (side) {
        case TTabSide::Top:
            return rtTop;
        case TTabSide::Bottom:
            return rtBottom;
        case TTabSide::Left:
            return rtLeft;
        case TTabSide::Right:
            break;
    }
    return rtRight;
}

// Where the picture goes beside a turned caption: 0 before it along the tab's width, 1 after
// it, 2 above it, 3 below it; -1 keeps the caption centred.
int TurnedPicturePlace(GDIPFill::TGDIPButtonLayout Layout, TTabSide Side) {
    // The picture's place follows the reading direction. On the right side the text runs down, so
    // a picture on its left belongs at the upper end: 3 makes PlaceVerticalCaption move the
    // caption down by the picture's height. On the left side the text runs up, and 2 leaves the
    // room at the lower end.
    const bool right = Side == TTabSide::Right;
    switch (Layout) {
        case GDIPFill::blPictureLeft:
            return right ? 3 : 2;
        case GDIPFill::blPictureRight:
            return right ? 2 : 3;
        case GDIPFill::blPictureBottom:
            return 1;
        case GDIPFill::blPictureTop:
            return 0;
        case GDIPFill::blNone:
            break;
    }
    return -1;
}

// GDI+ draws an outline on the right and bottom coordinates themselves, so a face 100 wide spans 0
// to 99 and needs one less each way.
TGPRectF FaceRect(const TTabFace& Face) {
    return MakeGPRectF(REAL(Face.X), REAL(Face.Y), REAL(Face.Width - 1), REAL(Face.Height - 1));
}

}  // namespace

// Gathers from the page's look and the pager's state what DrawTab hands to the button, without
// drawing anything itself.
TTabFace TAdvSmoothTabPager::TabFace(int Index, const TRect& R) const {
    const TAdvSmoothTabPage* const page = Page(Index);
    const TAdvSmoothTabAppearance* const look = page->TabAppearance();
    const TGDIPButton* const face = look->Appearance();
    const TTabSide side = Side();
    TTabFace f;
    // The face grows beyond R on each side by the spacing, but only while the badge shows. For R
    // at 10, 4 sized 100 by 26 with spacings 3 and 2, the face lies at 7, 2 and measures 106 by
    // 30.
    const bool badge = look->Status()->Visible();
    f.HorizontalSpacing = badge ? look->HorizontalSpacing() : 0;
    f.VerticalSpacing = badge ? look->VerticalSpacing() : 0;
    f.X = R.Left - f.HorizontalSpacing;
    f.Y = R.Top - f.VerticalSpacing;
    f.Width = R.Width() + 2 * f.HorizontalSpacing;
    f.Height = R.Height() + 2 * f.VerticalSpacing;

    // The order of the tests is the order of precedence: disabled before active before hot. An
    // active tab under the mouse therefore keeps its selected colours.
    if (!page->TabEnabled()) {
        f.Color = look->ColorDisabled();
        f.BevelColor = look->BevelColorDisabled();
        f.TextColor = look->ColorTextDisabled();
    } else if (Index == activePageIndex_) {
        f.Color = look->ColorSelected();
        f.BevelColor = look->BevelColorSelected();
        f.TextColor = look->ColorTextSelected();
    } else if (Index == hotPageIndex_) {
        f.Color = look->ColorHot();
        f.BevelColor = look->BevelColorHot();
        f.TextColor = look->ColorTextHot();
    } else {
        f.Color = look->Color();
        f.BevelColor = look->BevelColor();
        // The plain state has no caption colour among the look's settings; the button's font
        // supplies it.
        f.TextColor = face->Font()->Color();
    }
    // Pressed comes on top of the state chosen above and replaces only its bevel colour here; the
    // pressed face colour travels separately in ColorDown.
    f.Down = page->TabEnabled() && Index == downPageIndex_;
    if (f.Down)
        f.BevelColor = look->BevelColorDown();
    f.ColorDown = look->ColorDown();
    f.Shadow = look->Shadow();
    f.Bevel = look->Bevel();

    f.VerticalText = tabTextOrientation_ == toVertical ||
                     (tabTextOrientation_ == toAuto && !HorizontalSide(side));
    f.RightToLeft = side == TTabSide::Left;
    f.Rounding = page->MetroStyle() ? rtNone : SideRounding(side);
    // The pager's own Enabled picks the image, not the tab's; a disabled tab in an enabled pager
    // keeps the normal image.
    const bool enabled = Enabled();
    f.ImageIndex = enabled ? face->ImageIndex() : face->DisabledImageIndex();
    f.PictureName = enabled ? face->PictureName() : face->DisabledPictureName();
    return f;
}

// Works out where the turned caption starts and how much room it takes. It also leaves the canvas
// with the turned font and a clear brush, which DrawTab's TextOut relies on, so it has to run
// before that call.
TTabCaption TAdvSmoothTabPager::PlaceVerticalCaption(TCanvas* Canvas, int Index,
                                                     const TTabFace& Face) const {
    const TAdvSmoothTabPage* const page = Page(Index);
    const TAdvSmoothTabAppearance* const look = page->TabAppearance();
    TTabCaption caption;
    caption.Escapement = Side() == TTabSide::Left ? kTurnedUp : kTurnedDown;
    TFont* const font = Canvas->Font();
    font->Assign(look->Appearance()->Font());
    // Colour and orientation have to follow Assign, which copies the button's font over whatever
    // was set before.
    font->SetColor(Face.TextColor);
    font->SetOrientation(caption.Escapement);
    Canvas->Brush()->SetStyle(bsClear);
    // Width and height swap roles once the text is turned: the line height becomes its extent
    // across the tab. Measuring "gh", with its ascender and descender, gives the same value for
    // each caption in that font.
    const int tw = Canvas->TextHeight(QStringLiteral("gh"));
    const int th = page->Caption().isEmpty() ? 0 : Canvas->TextWidth(page->Caption());
    caption.TextW = tw;
    caption.TextH = th;

    // The inner rectangle: the tab less the badge's room.
    const int hs = Face.HorizontalSpacing;
    const int vs = Face.VerticalSpacing;
    // Twice the spacing comes off because the face was already widened by it once. A face from 7
    // to 113 with horizontal spacing 3 gives 13 to 107, which is 3 inside the tab's own 10 to 110.
    const TRect inner(Face.X + 2 * hs, Face.Y + 2 * vs, Face.X + Face.Width - 2 * hs,
                      Face.Y + Face.Height - 2 * vs);
    int x = (inner.Width() - tw) / 2 + inner.Left;
    int y = (inner.Height() - th) / 2 + inner.Top;
    const TAdvGDIPPicture* const picture = look->Picture();
    if (!picture->Empty()) {
        const int pw = picture->Width();
        const int ph = picture->Height();
        const int sp = look->Appearance()->Spacing();
        // Caption, gap and picture are centred as one block. With an inner height of 100, a
        // caption of 50, a gap of 4 and a picture of 16, the block starts at 15: case 2 puts the
        // caption there and leaves the room below it, case 3 moves it down to 35 and leaves the
        // room above.
        switch (TurnedPicturePlace(look->Appearance()->Layout(), Side())) {
            case 0:
                x = (inner.Width() - tw - pw - sp) / 2 + inner.Left + pw + sp;
                break;
            case 1:
                x = (inner.Width() - tw - pw - sp) / 2 + inner.Left;
                break;
            case 2:
                y = (inner.Height() - th - sp - ph) / 2 + inner.Top;
                break;
            case 3:
                y = (inner.Height() - th - sp - ph) / 2 + inner.Top + ph + sp;
                break;
            default:
                break;
        }
    }
    // TextOut starts at the text's top-left corner, which turning moves.
    caption.Origin = caption.Escapement == kTurnedUp ? TPoint(x, y + th) : TPoint(x + tw, y);
    return caption;
}

void TAdvSmoothTabPager::Paint() {
    TCanvas* const canvas = Canvas();
    // A transparent pager draws no fill of its own, so that the parent's picture stays visible
    // between the tabs.
    if (!transparent_) {
        TGPGraphics g(canvas->Handle());
        g.SetSmoothingMode(kTabAntiAlias);
        fill_->Fill(&g, MakeGPRectF(0, 0, REAL(Width() - 1), REAL(Height() - 1)));
    }
    // The strip is laid out once for the whole paint; a tab out of the clip is left out, as
    // a change of one tab's look repaints that tab alone.
    const std::vector<TRect> rects = TabRects();
    for (int i = 0; i < int(rects.size()); ++i) {
        const TRect& r = rects[std::size_t(i)];
        // The clip is tested against the extent rather than r, because a face with badge spacing
        // reaches beyond r.
        const TRect extent = TabExtent(i, r);
        if (RectVisible(canvas->Handle(), &extent))
            DrawTab(i, r);
    }
}

// Draws in layers: the button's face, the turned caption, the badge, then the focus frame, each
// over the one before.
void TAdvSmoothTabPager::DrawTab(int Index, const TRect& R) {
    if (!TabDrawn(Index, R))
        return;
    TAdvSmoothTabPage* const page = Page(Index);
    TAdvSmoothTabAppearance* const look = page->TabAppearance();
    TCanvas* const canvas = Canvas();
    TTabFace face = TabFace(Index, R);
    TTabCaption caption;
    // The turned caption is measured first because the button's Draw takes its size; the text
    // itself is written by TextOut afterwards.
    if (face.VerticalText) {
        caption = PlaceVerticalCaption(canvas, Index, face);
        face.TextW = caption.TextW;
        face.TextH = caption.TextH;
    }
    {
        // The block ends this graphics object before TextOut uses the same device context, since
        // GDI and GDI+ calls must not be mixed while a graphics object is alive on it.
        TGPGraphics g(canvas->Handle());
        g.SetSmoothingMode(kTabAntiAlias);
        look->Appearance()->Draw(
            &g, page->Caption(), face.X, face.Y, face.Width, face.Height, face.VerticalSpacing,
            face.HorizontalSpacing, face.Color, face.ColorDown, face.BevelColor, face.TextColor,
            face.Shadow, face.Down, face.Bevel, face.VerticalText, face.RightToLeft, face.Rounding,
            look->Picture(), face.TextW, face.TextH, true, face.ImageIndex, face.PictureName);
    }
    if (face.VerticalText && !page->Caption().isEmpty())
        canvas->TextOut(caption.Origin.X, caption.Origin.Y, page->Caption());

    TGPGraphics g(canvas->Handle());
    g.SetSmoothingMode(kTabAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    const TAdvSmoothTabStatus* const status = look->Status();
    // The badge goes by the tab's own right top corner, not by that of the widened face.
    if (status->Visible())
        status->Draw(&g, R.Right, R.Top);
    if (FocusFrameShows() && Index == activePageIndex_) {
        // Without smoothing the dots of the one pixel line stay crisp instead of blurring into
        // grey.
        g.SetSmoothingMode(kTabNoSmoothing);
        TGPPen pen(ColorToOpaqueARGB(clBlack));
        pen.SetDashStyle(DashStyleDot);
        const auto path =
            CreateRoundedRectPath(FaceRect(face), look->Appearance()->Rounding(), face.Rounding);
        g.DrawPath(&pen, path.get());
    }
}

void TAdvSmoothTabPage::Paint() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(kTabAntiAlias);
    TGDIPFill& fill = *pageAppearance_;
    fill.Fill(&g, MakeGPRectF(0, 0, REAL(Width() - 1), REAL(Height() - 1)));
    // Only the active page is joined to a tab, and with no strip there is no tab to open towards.
    if (pager_ == nullptr || pager_->ActivePage() != this || pager_->StripThickness() <= 0)
        return;

    // The line along the side facing the tab, under the tab, in the fill's colour there, so
    // that tab and page read as one.
    const TRect r = pager_->TabRect(pager_->ActivePageIndex());
    const int m = pager_->PageMargin();
    // With a bevel the line stops one pixel short at both ends, so that the bevel's sides are not
    // painted over.
    const int b = tabAppearance_->Bevel() ? 1 : 0;
    // One wider than the border, to cover it completely.
    const REAL width = REAL(fill.BorderWidth() + 1);
    const TAdvGradientType gradient = fill.GradientType();
    const bool noColorTo = fill.ColorTo() == clNone;
    const TGPPen penA(AlphaColorToARGB(fill.Opacity(), fill.Color()), width);
    // The pen for the right and bottom edges, where a gradient has reached its second colour; a
    // solid fill or a missing second colour falls back to the first.
    const TGPPen penB(gradient != gtSolid && !noColorTo
                          ? AlphaColorToARGB(fill.OpacityTo(), fill.ColorTo())
                          : AlphaColorToARGB(fill.Opacity(), fill.Color()),
                      width);
    // The line has a single colour, so it is drawn only where the fill does not change along that
    // edge. A horizontal gradient varies along the top and bottom, a vertical one along the left
    // and right.
    const bool acrossSolid = gradient == gtSolid || gradient == gtVertical || noColorTo;
    const bool alongSolid = gradient == gtSolid || gradient == gtHorizontal || noColorTo;
    const REAL right = REAL(Width() - 1);
    const REAL bottom = REAL(Height() - 1);
    switch (pager_->Side()) {
        // The tab's rectangle is in the pager's coordinates, and taking off the page margin moves
        // it into the page's. A tab from 20 to 100 with margin 2 and a bevel gives a line from 19
        // to 97.
        case TTabSide::Top:
            if (acrossSolid)
                g.DrawLine(&penA, REAL(r.Left - m + b), 0, REAL(r.Right - m - b), 0);
            break;
        case TTabSide::Left:
            if (alongSolid)
                g.DrawLine(&penA, 0, REAL(r.Top + b), 0, REAL(r.Bottom - b));
            break;
        case TTabSide::Right:
            if (alongSolid)
                g.DrawLine(&penB, right, REAL(r.Top + b), right, REAL(r.Bottom - b));
            break;
        case TTabSide::Bottom:
            if (acrossSolid)
                g.DrawLine(&penB, REAL(r.Left - m + b), bottom, REAL(r.Right - b), bottom);
            break;
    }
}
