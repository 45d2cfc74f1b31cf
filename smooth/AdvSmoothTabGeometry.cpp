// The geometry of the tab pager: tab measures, the band, the area, the tab rectangles with
// their alignment offsets, and the page rectangle.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "smooth/AdvSmoothTabPager.h"

namespace {

// Works out where the pager puts its tabs and pages, all from the client rectangle, the tab side
// and the active tab. CaptionLength measures a caption; TabThickness and TabLength turn it or the
// fixed tab height into the two sizes of a tab. StripThickness then feeds TabBand, TabArea and
// PageRect, while TabRects lays tabs out inside TabArea and shifts them for alignment. Nothing but
// the caption lengths is stored, so they must be dropped through TabsChanged before any rectangle
// is read after a change.
constexpr TRect kNoTab(-1, -1, -1, -1);

bool Horizontal(TTabSide side) {
    return side == TTabSide::Top || side == TTabSide::Bottom;
}

}  // namespace

// Depends on the declaration order of TAdvSmoothTabPosition: each test names the last value of its
// side's group (2, 5 and 8). A position inserted or reordered in the enum must keep these three as
// the last of their groups.
TTabSide TabSideOf(TAdvSmoothTabPosition Position) {
    if (Position <= tpTopLeft)
        return TTabSide::Top;
    if (Position <= tpLeftCenter)
        return TTabSide::Left;
    if (Position <= tpRightCenter)
        return TTabSide::Right;
    return TTabSide::Bottom;
}

// True when the caption runs across the strip instead of along it, which swaps the roles of height
// and caption length. With toAuto it is false on every side.
bool TAdvSmoothTabPager::Exceptional() const {
    return (tabTextOrientation_ == toHorizontal && !Horizontal(Side())) ||
           (tabTextOrientation_ == toVertical && Horizontal(Side()));
}

int TAdvSmoothTabPager::CaptionLength(int Index) const {
    // A fixed width wins before the index is checked, so even index -1 yields it.
    if (tabSettings_->Width() != 0)
        return tabSettings_->Width();
    if (!ValidIndex(Index))
        return 0;
    // Measured once until a caption, font, setting, visibility or size changes.
    if (!lengthsValid_ || int(captionLengths_.size()) != pages_.Count()) {
        // -1 marks a length not measured yet, so each caption is measured only when first asked
        // for.
        captionLengths_.assign(std::size_t(pages_.Count()), -1);
        lengthsValid_ = true;
    }
    int& length = captionLengths_[std::size_t(Index)];
    if (length < 0) {
        const TAdvSmoothTabPage* const page = Page(Index);
        TCanvas* const canvas = measure_->Canvas();
        // The font must be in the canvas before TextWidth, because tabs may use different fonts.
        canvas->Font()->Assign(page->TabAppearance()->Appearance()->Font());
        const String caption = page->Caption();
        const int text = caption.isEmpty() ? 0 : canvas->TextWidth(caption);
        // With margins of 4 and a text 60 wide the length is 4 + 60 + 10 + 4 = 78; an empty
        // caption still gives 18.
        length = tabSettings_->LeftMargin() + text + 10 + tabSettings_->RightMargin();
    }
    return length;
}

int TAdvSmoothTabPager::TabThickness(int Index) const {
    return Exceptional() ? CaptionLength(Index) : tabSettings_->Height();
}

int TAdvSmoothTabPager::TabLength(int Index) const {
    return Exceptional() ? tabSettings_->Height() : CaptionLength(Index);
}

// Starts at the client edge and leaves tabOffset_ out, unlike TabArea: with a top strip 26 thick
// and an offset of 4, the band covers rows 0 to 26 and the area rows 4 to 30.
TRect TAdvSmoothTabPager::TabBand() const {
    const TRect c = ClientRect();
    const int t = StripThickness();
    switch (Side()) {
        case TTabSide::Top:
            return TRect(c.Left, c.Top, c.Right, c.Top + t);
        case TTabSide::Left:
            return TRect(c.Left, c.Top, c.Left + t, c.Bottom);
        case TTabSide::Right:
            return TRect(c.Right - t, c.Top, c.Right, c.Bottom);
        default:
            return TRect(c.Left, c.Bottom - t, c.Right, c.Bottom);
    }
}

TRect TAdvSmoothTabPager::TabArea() const {
    const TRect c = ClientRect();
    const int t = StripThickness();
    const int o = tabOffset_;
    // The page margin is added at the start of the strip only, not at its end.
    const int start = tabSettings_->StartMargin() + pageMargin_;
    const int end = tabSettings_->EndMargin();
    switch (Side()) {
        case TTabSide::Top:
            return TRect(c.Left + start, c.Top + o, c.Right - end, c.Top + o + t);
        case TTabSide::Left:
            return TRect(c.Left + o, c.Top + start, c.Left + o + t, c.Bottom - end);
        case TTabSide::Right:
            return TRect(c.Right - t - o, c.Top + start, c.Right - o, c.Bottom - end);
        default:
            return TRect(c.Left + start, c.Bottom - t - o, c.Right - end, c.Bottom - o);
    }
}

std::vector<TRect> TAdvSmoothTabPager::PlainTabRects(const TRect& Area) const {
    const bool horizontal = Horizontal(Side());
    // Each entry starts as the hidden mark; a hidden tab keeps it and takes no room, so the result
    // stays indexed like the page list.
    std::vector<TRect> rects(std::size_t(pages_.Count()), kNoTab);
    int p = horizontal ? Area.Left : Area.Top;
    for (int k = 0; k < pages_.Count(); ++k) {
        const TAdvSmoothTabPage* const page = Page(k);
        if (!page->TabVisible())
            continue;
        int length = TabLength(k);
        const TAdvSmoothTabAppearance* const look = page->TabAppearance();
        // A picture adds its extent along the strip plus the appearance's spacing, on top of a
        // fixed width too.
        if (!look->Picture()->Empty())
            length += (horizontal ? look->Picture()->Width() : look->Picture()->Height()) +
                      look->Appearance()->Spacing();
        rects[std::size_t(k)] = horizontal ? TRect(p, Area.Top, p + length, Area.Bottom)
                                           : TRect(Area.Left, p, Area.Right, p + length);
        // With a start of 1, lengths of 60 and 40 and a spacing of 2, the tabs lie at 1 to 61 and
        // 63 to 103.
        p += length + tabSettings_->Spacing();
    }
    return rects;
}

std::vector<TRect> TAdvSmoothTabPager::TabRects() const {
    const TRect area = TabArea();
    std::vector<TRect> rects = PlainTabRects(area);
    // Without pages, size() - 1 below would wrap round and front() would have nothing to return.
    if (rects.empty())
        return rects;
    int shift = 0;
    switch (tabPosition_) {
        case tpTopRight:
        case tpTopCenter:
        case tpBottomRight:
        case tpBottomCenter:
        case tpLeftBottom:
        case tpLeftCenter:
        case tpRightBottom:
        case tpRightCenter: {
            // The strip's length from the plain layout; a hidden tab 0 counts as (-1, -1, -1,
            // -1), as it always did.
            std::size_t last = rects.size() - 1;
            while (last > 0 && !Page(int(last))->TabVisible())
                --last;
            const TRect first = rects.front();
            const TRect lastRect = rects[last];
            const int spacing = tabSettings_->Spacing();
            if (Horizontal(Side())) {
                // The spacing after the last tab counts as well. For tabs at 1 to 61 and 63 to 103
                // with spacing 2, d is 103 - 1 + 2 = 104.
                const int d = lastRect.Right - first.Left + spacing;
                const bool right = tabPosition_ == tpTopRight || tabPosition_ == tpBottomRight;
                // In an area from 1 to 401 with d = 104, right alignment shifts by 401 - 104 - 1 =
                // 296, so the last tab ends at 399. Centring shifts by 148 - 1 = 147.
                // Right-aligned tabs longer than the area get a negative shift and start before
                // it.
                shift = (right ? area.Right - d : (area.Right - d) / 2) - area.Left;
            } else {
                const int d = lastRect.Bottom - first.Top + spacing;
                const bool bottom = tabPosition_ == tpLeftBottom || tabPosition_ == tpRightBottom;
                shift = (bottom ? area.Bottom - d : (area.Bottom - d) / 2) - area.Top;
            }
            break;
        }
        default:
            break;
    }
    // Moving the start moves every laid-out tab by the same amount.
    if (shift != 0) {
        const bool horizontal = Horizontal(Side());
        for (std::size_t k = 0; k < rects.size(); ++k) {
            // Hidden tabs must keep (-1, -1, -1, -1), which callers take as no tab.
            if (!Page(int(k))->TabVisible())
                continue;
            TRect& r = rects[k];
            r = horizontal ? TRect(r.Left + shift, r.Top, r.Right + shift, r.Bottom)
                           : TRect(r.Left, r.Top + shift, r.Right, r.Bottom + shift);
        }
    }
    return rects;
}

// Lays out the whole strip for one tab, since alignment depends on the others; use TabRects when
// several are needed.
TRect TAdvSmoothTabPager::TabRect(int Index) const {
    if (!ValidIndex(Index) || !Page(Index)->TabVisible())
        return kNoTab;
    return TabRects()[std::size_t(Index)];
}

int TAdvSmoothTabPager::IndexOfTabAt(int X, int Y) const {
    const std::vector<TRect> rects = TabRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].Contains(TPoint(X, Y)))
            return int(i);
    }
    return -1;
}

TRect TAdvSmoothTabPager::PageRect() const {
    const TRect c = ClientRect();
    const int t = StripThickness();
    const int m = pageMargin_;
    // The strip can have no thickness, for instance when captions run across it, no width is fixed
    // and no page is active; the page then fills the client area without margins.
    if (t == 0)
        return c;
    switch (Side()) {
        case TTabSide::Top:
            // The tab side gets no margin, and the free top and bottom edges lose one pixel more
            // than the margin. A client of 500 x 250 with t = 26 and m = 1 gives (1, 26, 499,
            // 248).
            return TRect(c.Left + m, c.Top + t, c.Right - m, c.Bottom - m - 1);
        case TTabSide::Left:
            return TRect(c.Left + t, c.Top + m + 1, c.Right - m, c.Bottom - m - 1);
        case TTabSide::Right:
            return TRect(c.Left + m, c.Top + m + 1, c.Right - t, c.Bottom - m - 1);
        default:
            return TRect(c.Left + m, c.Top + m + 1, c.Right - m, c.Bottom - t);
    }
}
