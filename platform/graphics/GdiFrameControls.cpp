// The classic frame controls: scroll arrows, push buttons, check boxes and radio buttons.
#include "platform/graphics/Gdi.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// A missing painter or an empty rectangle makes this a silent no-op, so callers need not test for
// either. The composition mode is set here because a mode left on the painter by earlier drawing
// would change how the colour lands.
void FillSolid(HDC dc, const TRect& r, TColor color) {
    QPainter* const painter = dc->Prepare();
    if (painter != nullptr && !r.IsEmpty()) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->fillRect(r.ToQRect(), ToQColor(color));
    }
}

// The face of a button: a raised edge, flat when pushed or asked for, filled.
TRect DrawFace(HDC dc, const TRect& rect, unsigned state, bool flatWhenPushed) {
    // BF_ADJUST makes DrawEdge shrink the rectangle it is given to the interior, so it works on a
    // copy.
    TRect face = rect;
    unsigned flags = BF_RECT | BF_MIDDLE | BF_ADJUST;
    if ((state & DFCS_FLAT) || (flatWhenPushed && (state & DFCS_PUSHED))) {
        flags |= BF_FLAT;
    }
    if (state & DFCS_MONO) {
        flags |= BF_MONO;
    }
    // A pushed control shows in one of two ways: with flatWhenPushed the edge stays raised but is
    // drawn flat (scroll arrows), without it the edge turns sunken (push buttons).
    const unsigned edge = (!flatWhenPushed && (state & DFCS_PUSHED)) ? EDGE_SUNKEN : EDGE_RAISED;
    DrawEdge(dc, &face, edge, flags);
    return face;
}

enum class Direction { Up, Down, Left, Right };

// A filled triangle of `rows` rows (1, 3, 5 ... pixels long), its point towards `direction`,
// centred in r and moved by `shift`.
void DrawArrow(HDC dc, const TRect& r, Direction direction, int shift, TColor color) {
    const int side = std::min(r.Width(), r.Height());
    // The arrow scales with the shorter side but keeps at least one row: a side of 16 gives (16 -
    // 1) / 4 = 3 rows and a base of 5 pixels, and sides up to 8 give a single pixel.
    const int rows = std::max(1, (side - 1) / 4);
    const int base = 2 * rows - 1;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const int across = vertical ? r.Width() : r.Height();
    const int along = vertical ? r.Height() : r.Width();
    // start lies on the axis of the base, first on the axis the arrow points along. In a 16 by 16
    // rectangle at the origin with no shift they are (16 - 5) / 2 = 5 and (16 - 3) / 2 = 6.
    const int start = (vertical ? r.Left : r.Top) + (across - base) / 2 + shift;
    const int first = (vertical ? r.Top : r.Left) + (along - rows) / 2 + shift;
    const bool pointFirst = direction == Direction::Up || direction == Direction::Left;
    for (int row = 0; row < rows; ++row) {
        // Row 0 is the point's row when the point comes first.
        const int half = pointFirst ? row : rows - 1 - row;
        const int pos = first + row;
        // half counts the pixels on each side of the centre line, and to is exclusive. With 3 rows
        // and start 5, the point (half 0) covers 7 up to 8 and the base (half 2) covers 5 up to
        // 10.
        const int from = start + (rows - 1 - half);
        const int to = start + (rows - 1 + half) + 1;
        FillSolid(dc, vertical ? TRect(from, pos, to, pos + 1) : TRect(pos, from, pos + 1, to),
                  color);
    }
}

bool DrawScroll(HDC dc, const TRect& rect, unsigned state) {
    // The scroll kinds are numbers held in the low byte, not separate bits, so they are masked out
    // and compared whole.
    const unsigned kind = state & 0xFF;
    Direction direction;
    switch (kind) {
        case DFCS_SCROLLUP:
            direction = Direction::Up;
            break;
        case DFCS_SCROLLDOWN:
        case DFCS_SCROLLCOMBOBOX:
            direction = Direction::Down;
            break;
        case DFCS_SCROLLLEFT:
            direction = Direction::Left;
            break;
        case DFCS_SCROLLRIGHT:
            direction = Direction::Right;
            break;
        default:
            // An unknown kind leaves before anything is painted, so false means the surface is
            // untouched.
            return false;
    }
    DrawFace(dc, rect, state, true);
    const int shift = (state & DFCS_PUSHED) ? 1 : 0;
    if (state & DFCS_INACTIVE) {
        // The highlight copy goes down first, one pixel right and down; the shadow arrow then
        // covers all but its rim, which gives the engraved look of a disabled arrow.
        DrawArrow(dc, rect, direction, shift + 1, clBtnHighlight);
        DrawArrow(dc, rect, direction, shift, clBtnShadow);
    } else {
        DrawArrow(dc, rect, direction, shift, clBtnText);
    }
    return true;
}

// The classic check mark, 7 x 7.
constexpr const char* kCheckMark[] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// Takes the largest centred square, so check boxes and radio buttons keep their shape in any
// rectangle: 20 by 13 gives side 13, moved right by (20 - 13) / 2 = 3.
TRect SquareIn(const TRect& rect) {
    const int side = std::min(rect.Width(), rect.Height());
    const int left = rect.Left + (rect.Width() - side) / 2;
    const int top = rect.Top + (rect.Height() - side) / 2;
    return Bounds(left, top, side, side);
}

void DrawCheckBox(HDC dc, const TRect& rect, unsigned state) {
    TRect box = SquareIn(rect);
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0));
    // A checked three-state box stands for the undecided state, so it gets the grey ground and,
    // below, a shadow-coloured mark even when it is enabled.
    const bool grey = (state & (DFCS_PUSHED | DFCS_INACTIVE)) ||
                      ((state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED));
    FillSolid(dc, box, grey ? clBtnFace : clWindow);
    if (!(state & DFCS_CHECKED)) {
        return;
    }
    const TColor mark =
        (state & DFCS_INACTIVE) || (state & DFCS_BUTTON3STATE) ? clBtnShadow : clWindowText;
    // The mark has a fixed size and is centred, not scaled: an interior 9 pixels wide leaves (9 -
    // 7) / 2 = 1 pixel at each side.
    const int left = box.Left + (box.Width() - 7) / 2;
    const int top = box.Top + (box.Height() - 7) / 2;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            if (kCheckMark[y][x] == '#') {
                FillSolid(dc, Bounds(left + x, top + y, 1, 1), mark);
            }
        }
    }
}

void DrawRadio(HDC dc, const TRect& rect, unsigned state) {
    const TRect box = SquareIn(rect);
    QPainter* const painter = dc->Prepare();
    if (painter == nullptr) {
        return;
    }
    const bool grey = state & (DFCS_PUSHED | DFCS_INACTIVE);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(ToQColor(clBtnShadow));
    painter->setBrush(ToQColor(grey ? clBtnFace : clWindow));
    // The one-pixel outline reaches one pixel beyond the rectangle's size, so width and height are
    // reduced by one to stay inside the box.
    painter->drawEllipse(QRect(box.Left, box.Top, box.Width() - 1, box.Height() - 1));
    if (state & DFCS_CHECKED) {
        // The dot is a third of the box but at least 2 pixels: a 13-pixel box gives a dot of 4,
        // set (13 - 4) / 2 = 4 pixels in. It is drawn without a pen, so no outline enlarges it.
        const int dot = std::max(2, box.Width() / 3);
        const int left = box.Left + (box.Width() - dot) / 2;
        const int top = box.Top + (box.Height() - dot) / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(ToQColor((state & DFCS_INACTIVE) ? clBtnShadow : clWindowText));
        painter->drawEllipse(QRect(left, top, dot, dot));
    }
}

bool DrawButton(HDC dc, const TRect& rect, unsigned state) {
    // The order decides when several kind bits are set: push button first, then radio. The check
    // box has no test of its own and is what remains, with or without the three-state bit.
    if (state & DFCS_BUTTONPUSH) {
        DrawFace(dc, rect, state, false);
        return true;
    }
    if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)) {
        DrawRadio(dc, rect, state);
        return true;
    }
    if (state & DFCS_BUTTONRADIOMASK) {
        return false;
    }
    DrawCheckBox(dc, rect, state);
    return true;
}

}  // namespace

bool DrawFrameControl(HDC dc, RECT* rect, unsigned type, unsigned state) {
    if (dc == nullptr || rect == nullptr || dc->Prepare() == nullptr) {
        return false;
    }
    const TRect r = *rect;
    bool drawn = false;
    if (type == DFC_SCROLL) {
        drawn = DrawScroll(dc, r, state);
    } else if (type == DFC_BUTTON) {
        drawn = DrawButton(dc, r, state);
    }
    // The caller's rectangle changes only after a successful draw, losing 2 pixels on each side:
    // 75 by 23 becomes 71 by 19.
    if (drawn && (state & DFCS_ADJUSTRECT)) {
        InflateRect(rect, -2, -2);
    }
    return drawn;
}
