// The gradient fill: the picture is built in a bitmap of the rectangle's size, then drawn
// onto the rectangle.
#include "instruments/_AbProc.h"

#include "platform/core/Rounding.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Draws one gradient onto a canvas it does not own. The shape routines walk between the two
// colours in steps and take the shades from At; whatever reaches past the bitmap is cut off there.
class GradientPainter {
public:
    GradientPainter(TCanvas* canvas, int width, int height, TColor from, TColor to)
        : canvas_(canvas), w_(width), h_(height), from_(ColorToRGB(from)) {
        const COLORREF end = ColorToRGB(to);
        dr_ = GetRValue(end) - GetRValue(from_);
        dg_ = GetGValue(end) - GetGValue(from_);
        db_ = GetBValue(end) - GetBValue(from_);
        // The largest channel difference limits the number of distinct shades: from 200,0,0 to
        // 50,0,90 it is 150. It is at least 1 because it serves as a divisor.
        l_ = std::max({std::abs(dr_), std::abs(dg_), std::abs(db_), 1});
        canvas_->Pen()->SetWidth(1);
        canvas_->Brush()->SetStyle(bsSolid);
    }

    void Paint(TGradientStyle style);

private:
    // The colour at step Step of Steps, each channel computed in 8 bits.
    TColor At(double step, int steps, bool truncate = false) const {
        // Step 1 of 3 from 200 with a delta of -100 gives 200 - 33 = 167. The mask wraps instead
        // of clamping, so step must stay between 0 and steps, as it does in the callers here.
        const auto channel = [&](int start, int delta) {
            const double offset = step * delta / steps;
            return (start + int(truncate ? Trunc(offset) : Round(offset))) & 0xFF;
        };
        return TColor(RGB(channel(GetRValue(from_), dr_), channel(GetGValue(from_), dg_),
                          channel(GetBValue(from_), db_)));
    }
    TColor Start() const { return TColor(from_); }
    TColor End() const { return At(1, 1); }

    void Fill(const TRect& r, TColor color) {
        canvas_->Brush()->SetColor(color);
        canvas_->FillRect(r);
    }
    void Line(int x1, int y1, int x2, int y2, TColor color) {
        canvas_->Pen()->SetColor(color);
        canvas_->MoveTo(x1, y1);
        canvas_->LineTo(x2, y2);
    }
    void Bands(bool vertical);
    void MirroredLines(bool vertical, bool thirds);
    void Ellipses(double factor, bool shifted);
    void Rectangles();
    void Diamonds(bool wide);
    void Corners(bool topRight);

    TCanvas* canvas_;
    int w_;
    int h_;
    COLORREF from_;
    int dr_ = 0;
    int dg_ = 0;
    int db_ = 0;
    int l_ = 1;
};

// The vertical flag gives the direction of the bands or lines: vertical ones change colour from
// left to right.
void GradientPainter::Paint(TGradientStyle style) {
    switch (style) {
        case gsHorizontal1:
            return Bands(false);
        case gsVertical1:
            return Bands(true);
        case gsHorizontal2:
            return MirroredLines(false, false);
        case gsHorizontal3:
            return MirroredLines(false, true);
        case gsVertical2:
            return MirroredLines(true, false);
        case gsVertical3:
            return MirroredLines(true, true);
        case gsElliptic1:
            return Ellipses(0.5, false);
        case gsElliptic2:
            return Ellipses(0.695, false);
        case gsElliptic3:
            return Ellipses(0.82, true);
        case gsRectangle:
            return Rectangles();
        case gsDiamond1:
            return Diamonds(false);
        case gsDiamond2:
            return Diamonds(true);
        case gsTopLeft:
            return Corners(false);
        case gsTopRight:
            return Corners(true);
    }
}

// Bands from the start colour (top or left) to the end colour, channels truncated.
void GradientPainter::Bands(bool vertical) {
    const int size = vertical ? w_ : h_;
    // Bands get thicker when there are fewer shades than pixels: size 100 with l_ 30 gives bands
    // of 3 and 33 steps. The extra pass for i == steps fills the pixel left over.
    const int band = std::max(size / std::max(std::min(l_, size), 1), 1);
    const int steps = std::max(size / band, 1);
    for (int i = 0; i <= steps; ++i) {
        const TColor color = At(i, steps, true);
        if (vertical) {
            Fill(TRect(i * band, 0, (i + 1) * band, h_), color);
        } else {
            Fill(TRect(0, i * band, w_, (i + 1) * band), color);
        }
    }
}

// Lines from a centre line in the start colour outwards to the end colour: centred, or with
// the centre at a third of the size.
void GradientPainter::MirroredLines(bool vertical, bool thirds) {
    const int size = vertical ? w_ : h_;
    // With size 90, the thirds form puts the centre at 30 and takes 60 steps, which reaches the
    // far edge; the centred form has both at 45.
    const int steps = std::max(thirds ? int(Round(size * 0.67)) : size / 2, 1);
    const int centre = thirds ? size / 3 : steps;
    const auto line = [&](int at, TColor color) {
        if (vertical) {
            Line(at, 0, at, h_, color);
        } else {
            Line(0, at, w_, at, color);
        }
    };
    line(centre, Start());
    for (int i = 1; i <= steps; ++i) {
        const TColor color = At(i, steps);
        line(centre + i, color);
        // Off centre, the near side runs out of room first, after 30 of the 60 steps in that
        // example.
        if (!thirds || centre - i >= 0) {
            line(centre - i, color);
        }
    }
}

// Draws from the largest ellipse inwards, so that each smaller one covers the middle of the one
// before. A factor of 0.5 makes the outermost touch the edges, and the corners beyond it keep the
// end colour of the fill.
void GradientPainter::Ellipses(double factor, bool shifted) {
    TPoint c = RectCenter(TRect(0, 0, w_, h_));
    if (shifted) {
        // With width 80 the centre moves from 40 to 21.
        c.X += 1 - w_ / 4;
        c.Y += 1 - h_ / 4;
    }
    const double px = double(w_) / l_ * factor;
    const double py = double(h_) / l_ * factor;
    Fill(TRect(0, 0, w_, h_), End());
    for (int k = l_; k >= 1; --k) {
        const TColor color = At(k, l_);
        canvas_->Pen()->SetColor(color);
        canvas_->Brush()->SetColor(color);
        const int rx = int(Round(k * px));
        const int ry = int(Round(k * py));
        canvas_->Ellipse(c.X - rx, c.Y - ry, c.X + rx, c.Y + ry);
    }
}

// The first rectangle covers the whole bitmap, so no fill is needed before it. The + 1 makes the
// last one, at k = 0, a single pixel in the start colour.
void GradientPainter::Rectangles() {
    const TPoint c = RectCenter(TRect(0, 0, w_, h_));
    const double px = double(w_) / l_ / 2;
    const double py = double(h_) / l_ / 2;
    for (int k = l_; k >= 0; --k) {
        const int x = int(Round(k * px));
        const int y = int(Round(k * py));
        Fill(TRect(c.X - x, c.Y - y, c.X + x + 1, c.Y + y + 1), At(k, l_));
    }
}

void GradientPainter::Diamonds(bool wide) {
    const TPoint c = RectCenter(TRect(0, 0, w_, h_));
    const int larger = std::max(w_, h_);
    // Tying the steps to the larger side keeps neighbouring outlines about a pixel apart at most.
    // The wide form reaches twice as far from the centre, so its outermost diamond passes through
    // the bitmap's corners, while that of the narrow form touches the middle of the edges.
    const int steps = wide ? std::max(larger, l_) : std::max(larger / 2, l_);
    const double divisor = wide ? 1.0 : 2.0;
    const double px = double(w_) / steps / divisor;
    const double py = double(h_) / steps / divisor;
    Fill(TRect(0, 0, w_, h_), End());
    for (int k = steps; k >= 1; --k) {
        const int y = int(Round(k * px));
        const int z = int(Round(k * py));
        canvas_->Pen()->SetColor(At(k, steps));
        canvas_->Polyline({TPoint(c.X, c.Y - z), TPoint(c.X + y, c.Y), TPoint(c.X, c.Y + z),
                           TPoint(c.X - y, c.Y), TPoint(c.X, c.Y - z)});
    }
    // The loop ends at k = 1, so the centre gets the pure start colour here.
    canvas_->SetPixels(c.X, c.Y, Start());
}

// Diagonal lines: the start colour in one corner, the end colour in the opposite one.
void GradientPainter::Corners(bool topRight) {
    // Two sets of lines run from opposite corners to the diagonal between them. With 100 steps, i
    // = 100 gives At(50) for both, so the halves meet in the same colour.
    const int steps = std::max(w_, h_);
    const double px = double(w_) / steps;
    const double py = double(h_) / steps;
    for (int i = 0; i <= steps; ++i) {
        const int y = int(Round(i * px));
        const int z = int(Round(i * py));
        const TColor near = At(i / 2.0, steps);
        const TColor far = At(steps - i / 2.0, steps);
        if (topRight) {
            Line(w_, z, w_ - y, -1, near);
            Line(0, h_ - z, y, h_, far);
        } else {
            Line(0, z, y, -1, near);
            Line(w_, h_ - z, w_ - y, h_, far);
        }
    }
}

}  // namespace

void FillGradient(TCanvas* Canvas, const TRect& R, TColor From, TGradientStyle Style, TColor To) {
    const int width = R.Width();
    const int height = R.Height();
    if (width <= 0 || height <= 0) {
        return;
    }
    TBitmap bitmap(width, height);
    TCanvas* surface = bitmap.Canvas();
    // Compared after resolving system colours, so that two names for one shade also take the plain
    // fill.
    if (ColorToRGB(From) == ColorToRGB(To)) {
        surface->Brush()->SetColor(From);
        surface->FillRect(TRect(0, 0, width, height));
    } else {
        GradientPainter(surface, width, height, From, To).Paint(Style);
    }
    Canvas->Draw(R.Left, R.Top, &bitmap);
}
