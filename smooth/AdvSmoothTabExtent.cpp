// How far a tab's painting can reach, so that a change of one tab's look repaints that tab
// alone and a paint leaves out the tabs its clip does not meet.
#include "gdiplus/GDIPProgress.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/WindowPaint.h"
#include "smooth/AdvSmoothTabPager.h"

namespace {

// Anti-aliased edges, pens centred on an outline and glyph overhang reach this far past the
// shapes they belong to.
constexpr int kTabBleed = 3;

TRect Grown(const TRect& R, int By) {
    return TRect(R.Left - By, R.Top - By, R.Right + By, R.Bottom + By);
}

TRect Joined(const TRect& A, const TRect& B) {
    TRect both;
    UnionRect(&both, A, B);
    return both;
}

}  // namespace

TRect TAdvSmoothTabPager::TabExtent(int Index, const TRect& R) const {
    if (!TabDrawn(Index, R))
        return TRect();
    const TAdvSmoothTabPage* const page = Page(Index);
    const TAdvSmoothTabAppearance* const look = page->TabAppearance();
    const TGDIPButton* const button = look->Appearance();
    const TAdvSmoothTabStatus* const status = look->Status();
    const TTabFace face = TabFace(Index, R);
    const bool caption = !page->Caption().isEmpty();
    const bool picture = !look->Picture()->Empty();
    // Pictures from a container or an image list have sizes known only once drawn; a
    // horizontal caption beside a picture may lose its clip when the picture leaves it no
    // room; a badge picture may be placed anywhere.
    const bool unbounded = face.ImageIndex >= 0 || !face.PictureName.isEmpty() ||
                           (picture && caption && !face.VerticalText) ||
                           (status->Visible() && !status->Appearance()->Fill()->Picture()->Empty());
    if (unbounded)
        return ClientRect();

    // Face, shadow, bevel and focus frame lie inside the face rectangle.
    TRect extent(face.X, face.Y, face.X + face.Width, face.Y + face.Height);
    if (picture) {
        // Centred or aligned on the face, moved when pressed: it can stick out by its size.
        const int size = std::max(look->Picture()->Width(), look->Picture()->Height());
        extent = Grown(extent, size + button->ShiftDown());
    }
    TCanvas* const canvas = measure_->Canvas();
    if (caption && face.VerticalText) {
        // Written by TextOut, unclipped: its box may overflow a short tab.
        const TTabCaption turned = PlaceVerticalCaption(canvas, Index, face);
        const int x = turned.Escapement > 0 ? turned.Origin.X : turned.Origin.X - turned.TextW;
        const int y = turned.Escapement > 0 ? turned.Origin.Y - turned.TextH : turned.Origin.Y;
        extent = Joined(extent, TRect(x, y, x + turned.TextW, y + turned.TextH));
    } else if (caption) {
        // Clipped to its layout box: along the face, moved by a press, and across as high as
        // its lines, centred on the face; so lines taller than the face overflow across by
        // half the difference (a line and a quarter covers the layout's line spacing). A wrap
        // may break at any character. A face too narrow to clip writes the whole caption.
        const String& text = page->Caption();
        // The shadow takes its room from the face first.
        const int room = face.Width - 2 * face.HorizontalSpacing - (face.Shadow ? 6 : 0);
        const int height = face.Height - (face.Shadow ? 4 : 0);
        if (room <= 8)
            return ClientRect();
        canvas->Font()->Assign(button->Font());
        const bool mayWrap = button->WordWrapping() && canvas->TextWidth(text) > room - 12;
        const int lines = int(mayWrap ? text.size() : text.count(u'\n') + 1);
        const int high = lines * canvas->TextHeight(text) * 5 / 4 + 2;
        const int over = std::max(0, (high - height) / 2);
        extent = Grown(TRect(extent.Left, extent.Top - over, extent.Right, extent.Bottom + over),
                       button->ShiftDown());
    }
    if (status->Visible()) {
        const int border = status->Appearance()->Fill()->BorderWidth();
        extent = Joined(extent, Grown(status->Bounds(R.Right, R.Top), border + kTabBleed));
    }
    return Grown(extent, kTabBleed);
}

void TAdvSmoothTabPager::InvalidateTab(int Index) {
    if (!ValidIndex(Index) || !HandleAllocated() || HasState(csDestroying))
        return;
    const TRect extent = TabExtent(Index, TabRect(Index));
    if (extent.IsEmpty())
        return;
    InvalidateRect(Handle(), &extent, false);
    // A dotted frame cut by the clip starts its dots elsewhere: the framed tab is repainted
    // whole whenever a neighbour's repaint reaches it.
    if (!FocusFrameShows() || Index == activePageIndex_)
        return;
    const TRect framed = TabExtent(activePageIndex_, TabRect(activePageIndex_));
    TRect common;
    if (IntersectRect(&common, extent, framed))
        InvalidateRect(Handle(), &framed, false);
}

void TAdvSmoothTabPager::MoveTabMark(int& Mark, int Index) {
    if (Mark == Index)
        return;
    const int old = std::exchange(Mark, Index);
    InvalidateTab(old);
    InvalidateTab(Index);
}
