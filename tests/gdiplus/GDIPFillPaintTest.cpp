// TGDIPFill's painter seen through the call recorder: the layer order, the shadow's room,
// the two halves, the opacity and clNone rules, the one-pixel rule, the rounded outline and
// where the pictures go.
#include "gdiplus/GDIPFill.h"
#include "tests/gdiplus/GdipCanvas.h"
#include "tests/gdiplus/PictureFiles.h"

#include "platform/gdip/Recorder.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Paints fills on a small canvas and judges them by the recorded GDI+ calls, for order, geometry,
// colour and brush kind, or by pixels where blending or tiling matters. The fixture owns one
// TGDIPFill that tests set up through its properties; these settings persist, so later paints in
// the same test build on earlier ones. The outline, fitting and picture placement helpers are also
// called directly with tables of values, which checks their arithmetic apart from the painter.
QByteArray TinyPng() {
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASU"
        "VORK5CYII=");
}

class FillPaintTest : public GdipCanvasTest {
protected:
    FillPaintTest() : GdipCanvasTest(320, 240) {}
    // Fills the rectangle and returns the calls this one paint made. Through result a test gets
    // the rectangle that Fill returns, which is what the shadow leaves for the body. The default
    // opacity of 255 makes the fill use its own Opacity property.
    std::vector<GdipRecord> Paint(const TGPRectF& r, TGPRectF* result = nullptr,
                                  BYTE opacity = 255) {
        const ScopedGdipRecorder recorder;
        const TGPRectF out = fill.Fill(&G(), r, 255, opacity);
        if (result != nullptr)
            *result = out;
        return recorder.Records();
    }
    static std::vector<std::string> Operations(const std::vector<GdipRecord>& records) {
        std::vector<std::string> names;
        for (const GdipRecord& record : records)
            names.push_back(record.operation);
        return names;
    }
    // Keeps whatever call starts with "GdipFill", so paths, rectangles and polygons count alike,
    // in paint order.
    static std::vector<GdipRecord> Fills(const std::vector<GdipRecord>& records) {
        std::vector<GdipRecord> fills;
        for (const GdipRecord& record : records)
            if (record.operation.rfind("GdipFill", 0) == 0)
                fills.push_back(record);
        return fills;
    }
    TGDIPFill fill;
};

TEST_F(FillPaintTest, ShadowTakesItsRoomPerType) {
    struct Case {
        TShadowType type;
        TGPRectF expected;
    };
    // With an offset of 10, the right-bottom shadow takes 10 from width and height. The
    // surrounding one also moves the origin by 10, as it needs room on all four sides, and the
    // bottom one takes height alone.
    const Case cases[] = {
        {stRightBottom, MakeGPRectF(20, 20, 190, 90)},
        {stSurround, MakeGPRectF(30, 30, 180, 80)},
        {stBottom, MakeGPRectF(20, 20, 200, 90)},
    };
    fill.SetShadowOffset(10);
    for (const Case& c : cases) {
        fill.SetShadowType(c.type);
        TGPRectF out{};
        Paint(MakeGPRectF(20, 20, 200, 100), &out);
        EXPECT_FLOAT_EQ(out.X, c.expected.X) << int(c.type);
        EXPECT_FLOAT_EQ(out.Y, c.expected.Y) << int(c.type);
        EXPECT_FLOAT_EQ(out.Width, c.expected.Width) << int(c.type);
        EXPECT_FLOAT_EQ(out.Height, c.expected.Height) << int(c.type);
    }
    // A shadow without a colour takes no room, even though the offset is still 10.
    fill.SetShadowColor(clNone);
    TGPRectF out{};
    Paint(MakeGPRectF(20, 20, 200, 100), &out);
    EXPECT_FLOAT_EQ(out.Width, 200);
}

TEST_F(FillPaintTest, MirrorSplitsIntoOverlappingHalves) {
    fill.SetColorMirror(clBlue);
    fill.SetColorMirrorTo(clNavy);
    const auto fills = Fills(Paint(MakeGPRectF(10, 10, 100, 51)));
    ASSERT_EQ(fills.size(), 2u);
    const QRectF upper = fills[0].geometry.boundingRect();
    const QRectF lower = fills[1].geometry.boundingRect();
    EXPECT_FLOAT_EQ(upper.y(), 10);
    // Half of 51 is 25.5, and each half gets one pixel extra. The upper part runs from 10 to 36.5
    // and the lower from 34.5 to 61, an overlap of two pixels that keeps a seam from showing
    // between them.
    EXPECT_FLOAT_EQ(upper.height(), 51 - 25.5 + 1);
    EXPECT_FLOAT_EQ(lower.y(), 10 + 25.5 - 1);
    EXPECT_FLOAT_EQ(lower.height(), 51 - 25.5 + 1);
}

TEST_F(FillPaintTest, HatchAndTextureAreNeverSplit) {
    fill.SetColorMirror(clBlue);
    for (const TAdvGradientType type : {gtHatch, gtTexture}) {
        fill.SetGradientType(type);
        // At most one fill is asked for, not exactly one, because the point here is the missing
        // split and not whether something is painted.
        EXPECT_LE(Fills(Paint(MakeGPRectF(10, 10, 100, 50))).size(), 1u) << int(type);
    }
}

TEST_F(FillPaintTest, NoColourPaintsNoBackground) {
    fill.SetColor(clNone);
    EXPECT_TRUE(Fills(Paint(MakeGPRectF(10, 10, 100, 50))).empty());
}

TEST_F(FillPaintTest, OpacityArgumentOf255StandsForTheProperty) {
    fill.SetGradientType(gtSolid);
    fill.SetColor(clRed);
    fill.SetOpacity(100);
    // The argument stays at 255, so the property's 100 ends up in the alpha byte, the top eight
    // bits of the colour.
    auto fills = Fills(Paint(MakeGPRectF(10, 10, 100, 50)));
    ASSERT_FALSE(fills.empty());
    ASSERT_FALSE(fills[0].colors.empty());
    EXPECT_EQ(fills[0].colors[0] >> 24, 100u);
    // Another argument value wins over the property, which is still 100. As 255 is taken as "use
    // the property", 254 is the highest opacity that can be passed explicitly.
    const auto records = Paint(MakeGPRectF(10, 10, 100, 50), nullptr, 254);
    fills = Fills(records);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].colors[0] >> 24, 254u);
}

TEST_F(FillPaintTest, OnePixelHighDrawsOnlyTheBorderLine) {
    fill.SetBorderColor(clBlack);
    fill.SetBorderWidth(2);
    fill.SetShadowOffset(5);
    const auto records = Paint(MakeGPRectF(10, 10, 100, 1));
    // A single record shows that neither the background nor the shadow set above is painted for
    // this height.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].operation, "GdipDrawLine");
    EXPECT_FLOAT_EQ(records[0].penWidth, 2);
    // The focus rectangle loses the border width on both sides: 100 - 2 * 2 = 96.
    EXPECT_FLOAT_EQ(fill.FocusRect().Width, 96);
}

TEST_F(FillPaintTest, LayersComeInTheirOrder) {
    fill.SetShadowOffset(10);
    fill.SetBorderColor(0xE3B28D);
    fill.SetRounding(10);
    fill.SetGlow(gmGradient);
    fill.SetGradientType(gtTexture);
    // The inside mode is what puts the background picture right after the background and between a
    // clip and its reset; the test after this one leaves the mode alone and finds the picture at
    // the end.
    fill.SetBackGroundPictureMode(pmInsideFill);
    fill.BackGroundPicture()->LoadFromBytes(TinyPng());
    fill.Picture()->LoadFromBytes(TinyPng());
    fill.Focus = true;
    const auto ops = Operations(Paint(MakeGPRectF(10, 10, 200, 100)));
    // Collects the calls in one string so that a failure shows the whole sequence.
    std::string seq;
    for (const std::string& op : ops)
        seq += op + " ";
    // shadow, background, clipped background picture, border, glow (clipped), focus, picture
    const std::vector<std::string> expected = {
        "GdipFillPath",      "GdipSetClip",       "GdipDrawImageRectRect", "GdipResetClip",
        "GdipDrawPath",      "GdipSetClip",       "GdipDrawPath",          "GdipFillPolygon",
        "GdipFillPolygon",   "GdipFillRectangle", "GdipFillPolygon",       "GdipFillPolygon",
        "GdipFillRectangle", "GdipResetClip",     "GdipDrawPath",          "GdipDrawImageRectRect"};
    // The tail below steps back from the end by the length of the expected list less one, so a
    // shorter list has to stop the test here.
    ASSERT_GE(ops.size(), expected.size()) << seq;
    // The background between shadow and clip depends on the texture painter: skip it.
    EXPECT_EQ(ops.front(), "GdipFillPath") << seq;
    // Fifteen of the sixteen expected calls are compared from the end, which lets extra background
    // calls sit between the shadow and the first clip.
    const std::vector<std::string> tail(ops.end() - (expected.size() - 1), ops.end());
    EXPECT_EQ(tail, std::vector<std::string>(expected.begin() + 1, expected.end())) << seq;
}

TEST_F(FillPaintTest, OutsideBackgroundPictureComesAfterTheFocus) {
    fill.SetGradientType(gtTexture);
    fill.BackGroundPicture()->LoadFromBytes(TinyPng());
    fill.Focus = true;
    const auto ops = Operations(Paint(MakeGPRectF(10, 10, 200, 100)));
    ASSERT_GE(ops.size(), 2u);
    // The focus outline is the path drawn just before the last call, and no clip reset follows the
    // picture.
    EXPECT_EQ(ops[ops.size() - 2], "GdipDrawPath");
    EXPECT_EQ(ops.back(), "GdipDrawImageRectRect");
}

// Which corners of (0, 0, 100, 50) the outline reaches (a rounded corner is cut off).
struct CornerCase {
    TFillRoundingType type;
    bool topLeft, topRight, bottomRight, bottomLeft;
};

TEST_F(FillPaintTest, RoundedOutlineRoundsTheCornersOfItsType) {
    const CornerCase cases[] = {
        {rtNone, true, true, true, true},     {rtTop, false, false, true, true},
        {rtBottom, true, true, false, false}, {rtBoth, false, false, false, false},
        {rtLeft, false, true, true, false},   {rtRight, true, false, false, true},
    };
    // Radius 10 is the normal case. With 0 the types no longer differ and all four corners are
    // reached.
    for (const int radius : {10, 0, -1}) {
        for (const CornerCase& c : cases) {
            const auto path = CreateRoundedRectPath(MakeGPRectF(0, 0, 100, 50), radius, c.type);
            const INT count = path->GetPointCount();
            // The point count is signed, so a negative one must not turn into a huge vector size.
            std::vector<TGPPointF> points(size_t(std::max(count, 0)));
            path->GetPathPoints(points.data(), count);
            // Looks through all points, control points included. Those of a quarter arc stop short
            // of the corner it cuts off, so they cannot be mistaken for a sharp corner.
            const auto has = [&points](REAL x, REAL y) {
                for (const TGPPointF& p : points)
                    if (std::abs(p.X - x) < 0.01f && std::abs(p.Y - y) < 0.01f)
                        return true;
                return false;
            };
            // A negative radius: the arcs are refused, the lines stay where the table puts them.
            const bool square = radius == 0;
            EXPECT_EQ(has(0, 0), square || c.topLeft) << int(c.type) << " r" << radius;
            EXPECT_EQ(has(100, 0), square || c.topRight) << int(c.type) << " r" << radius;
            EXPECT_EQ(has(100, 50), square || c.bottomRight) << int(c.type) << " r" << radius;
            EXPECT_EQ(has(0, 50), square || c.bottomLeft) << int(c.type) << " r" << radius;
        }
    }
}

// The outline's points on the curve in order (line ends and the ends of each arc's Bezier
// pieces), a point repeated at a joint counted once.
std::vector<QPointF> OutlineVertices(TGPGraphicsPath& path) {
    // Points and their types are read as two parallel arrays of the same length, so index i means
    // the same point in both.
    const INT count = path.GetPointCount();
    std::vector<TGPPointF> points(size_t(std::max(count, 0)));
    std::vector<BYTE> types(points.size());
    path.GetPathPoints(points.data(), count);
    path.GetPathTypes(types.data(), count);
    std::vector<QPointF> vertices;
    int bezierRun = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The low three bits hold the kind of point, 3 being a Bezier point. Higher bits are
        // flags, such as the end of a figure, and have to be masked off.
        const bool bezier = (types[i] & 0x07) == 3;
        // Bezier points come in threes, two control points and then the end of the piece, so only
        // every third one of a run lies on the curve. Any other kind of point starts the count
        // again.
        bezierRun = bezier ? bezierRun + 1 : 0;
        if (bezier && bezierRun % 3 != 0)
            continue;  // a control point
        // Rounding to two decimals allows an exact comparison with the table and lets the equal
        // points at a joint merge.
        const QPointF p(std::round(points[i].X * 100) / 100, std::round(points[i].Y * 100) / 100);
        if (vertices.empty() || vertices.back() != p)
            vertices.push_back(p);
    }
    return vertices;
}

TEST_F(FillPaintTest, RoundedOutlineFollowsTheSegmentTable) {
    // (0, 0, 100, 50) with radius 10: each type's segments in the table's order.
    struct Case {
        TFillRoundingType type;
        std::vector<QPointF> vertices;
    };
    // Points in the middle of a straight edge, such as (90, 0) for rtLeft or (0, 40) for rtRight,
    // do not change the shape. They show where one segment ends and the next begins, so the table
    // fixes the order of segments as well as the outline.
    const Case cases[] = {
        {rtNone, {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        {rtTop, {{0, 10}, {10, 0}, {90, 0}, {100, 10}, {100, 50}, {0, 50}, {0, 10}}},
        {rtBottom, {{0, 0}, {100, 0}, {100, 40}, {90, 50}, {10, 50}, {0, 40}, {0, 0}}},
        {rtBoth,
         {{0, 10}, {10, 0}, {90, 0}, {100, 10}, {100, 40}, {90, 50}, {10, 50}, {0, 40}, {0, 10}}},
        {rtLeft,
         {{0, 10}, {10, 0}, {90, 0}, {100, 0}, {100, 50}, {90, 50}, {10, 50}, {0, 40}, {0, 10}}},
        {rtRight, {{0, 0}, {90, 0}, {100, 10}, {100, 40}, {90, 50}, {0, 50}, {0, 40}, {0, 10}}},
    };
    for (const Case& c : cases) {
        const auto path = CreateRoundedRectPath(MakeGPRectF(0, 0, 100, 50), 10, c.type);
        EXPECT_EQ(OutlineVertices(*path), c.vertices) << int(c.type);
    }
    TGPGraphicsPath unknown;
    // A type value outside the table adds no segment at all, so the path stays empty instead of
    // falling back to a plain rectangle.
    AddRoundedRectPath(TFillRoundingType(6), unknown, 0, 0, 100, 50, 20, 10);
    EXPECT_EQ(unknown.GetPointCount(), 0);
}

TEST_F(FillPaintTest, AspectFitSizeTable) {
    struct Case {
        TPictureMode mode;
        double pw, ph, bw, bh, w, h;
    };
    // Stretching uses the smaller of the two scales: 10 x 20 in 100 x 100 could grow 10 or 5
    // times, and 5 gives 50 x 100. Normal mode never enlarges, but 200 x 100 is halved to fit. A
    // picture without width or a box of negative height gives 0 x 0.
    const Case cases[] = {
        {pmStretch, 10, 20, 100, 100, 50, 100}, {pmStretch, 20, 10, 100, 100, 100, 50},
        {pmNormal, 10, 20, 100, 100, 10, 20},   {pmNormal, 200, 100, 100, 100, 100, 50},
        {pmStretch, 0, 20, 100, 100, 0, 0},     {pmStretch, 10, 20, 100, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // The start value of -1 shows that both outputs are written even when the result is zero.
        double w = -1, h = -1;
        AspectFitSize(w, h, c.mode, c.pw, c.ph, c.bw, c.bh);
        EXPECT_DOUBLE_EQ(w, c.w) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(h, c.h) << c.pw << "x" << c.ph;
    }
}

TEST_F(FillPaintTest, DrawFillPicturePlacesThePicture) {
    TAdvGDIPPicture picture;
    picture.LoadFromBytes(TinyPng());
    struct Case {
        TFillPicturePosition position;
        QRectF expected;
    };
    // Rect (10, 20, 111, 71): width 101 and height 51 make the halves truncate.
    const Case cases[] = {
        {ppTopLeft, QRectF(10, 20, 4, 6)},      {ppTopCenter, QRectF(58, 20, 4, 6)},
        {ppTopRight, QRectF(107, 20, 4, 6)},    {ppBottomLeft, QRectF(10, 65, 4, 6)},
        {ppBottomCenter, QRectF(58, 65, 4, 6)}, {ppBottomRight, QRectF(107, 65, 4, 6)},
        {ppCenterLeft, QRectF(10, 42, 4, 6)},   {ppCenterCenter, QRectF(58, 42, 4, 6)},
        {ppCenterRight, QRectF(107, 42, 4, 6)}, {ppCustom, QRectF(3, 5, 4, 6)},
        {ppStretched, QRectF(10, 20, 101, 51)},
    };
    for (const Case& c : cases) {
        // A new recorder for each position keeps the count at one and index 0 on the current case.
        const ScopedGdipRecorder recorder;
        DrawFillPicture(&G(), false, pmStretch, &picture, c.position, 4, 6, TRect(10, 20, 111, 71),
                        3, 5);
        ASSERT_EQ(recorder.Records().size(), 1u) << int(c.position);
        EXPECT_EQ(recorder.Records()[0].geometry.boundingRect(), c.expected) << int(c.position);
    }
}

TEST_F(FillPaintTest, ShadowAndRadialGlowPixels) {
    fill.SetShadowOffset(10);
    fill.SetShadowColor(clBlack);
    // Without a background colour nothing covers the shadow, so its gradient can be sampled inside
    // the body's area as well.
    fill.SetColor(clNone);
    fill.Fill(&G(), MakeGPRectF(20, 20, 200, 100));
    // Transparent at the outline, darkening inward.
    const int edge = qRed(At(20, 70));
    const int inside = qRed(At(40, 70));
    EXPECT_GT(edge, inside);
    EXPECT_GT(edge, 230);
    // Black with alpha 180 over the white canvas leaves 255 - 180 = 75; the tolerance allows for
    // sampling a point within a gradient.
    EXPECT_NEAR(inside, 255 - 180, 12);
}

TEST_F(FillPaintTest, RadialGlowCentreAlpha) {
    // Leaves the glow as the layer over the white canvas, so the sampled pixel gives its alpha
    // directly.
    fill.SetColor(clNone);
    fill.SetGlow(gmRadial);
    fill.SetGlowRadialColor(clBlack);
    fill.Fill(&G(), MakeGPRectF(20, 20, 202, 102));
    // Centre of the ellipse (21 + 10 + 90, 21 - 50 + 150): alpha 150 of black over white.
    EXPECT_NEAR(qRed(At(121, 121)), 255 - 150, 8);
}

}  // namespace

namespace {

TEST_F(FillPaintTest, MirrorHalvesRoundOnlyTheirOuterCorners) {
    struct Case {
        TFillRoundingType type;
        // True means that the half is rounded at that corner. Left corners alone are probed, which
        // is why rtRight has the same row as rtNone.
        bool upperTopLeft, upperBottomLeft, lowerTopLeft, lowerBottomLeft;  // rounded?
    };
    // Top and bottom rounding must not reach the line where the halves meet, or a notch would show
    // on the side of the body. For rtLeft both halves are rounded at each of their own left
    // corners.
    const Case cases[] = {
        {rtNone, false, false, false, false},  {rtTop, true, false, false, false},
        {rtBottom, false, false, false, true}, {rtBoth, true, false, false, true},
        {rtLeft, true, true, true, true},      {rtRight, false, false, false, false},
    };
    fill.SetColorMirror(clBlue);
    fill.SetRounding(10);
    for (const Case& c : cases) {
        fill.SetRoundingType(c.type);
        const auto fills = Fills(Paint(MakeGPRectF(10, 10, 100, 60)));
        ASSERT_EQ(fills.size(), 2u) << int(c.type);
        const QPainterPath& upper = fills[0].geometry;
        const QPainterPath& lower = fills[1].geometry;
        // A rounded corner leaves its very corner outside the shape.
        EXPECT_EQ(!upper.contains(QPointF(10.5, 10.5)), c.upperTopLeft) << int(c.type);
        // The height of 60 is split at 30 with one pixel of overlap, so the upper half ends at 41
        // and the lower one begins at 39. The probes at 40.5 and 39.5 lie half a pixel inside
        // these inner corners.
        EXPECT_EQ(!upper.contains(QPointF(10.5, 40.5)), c.upperBottomLeft) << int(c.type);
        EXPECT_EQ(!lower.contains(QPointF(10.5, 39.5)), c.lowerTopLeft) << int(c.type);
        EXPECT_EQ(!lower.contains(QPointF(10.5, 69.5)), c.lowerBottomLeft) << int(c.type);
    }
}

TEST_F(FillPaintTest, NoSecondColourPaintsTheFirstSolid) {
    fill.SetColor(clRed);
    fill.SetColorTo(clNone);
    const auto fills = Fills(Paint(MakeGPRectF(10, 10, 100, 50)));
    ASSERT_EQ(fills.size(), 1u);
    // With no second colour there is nothing to blend to, so the brush is a solid one instead of a
    // gradient.
    EXPECT_EQ(fills[0].brushType, 0);  // solid
}

TEST_F(FillPaintTest, FocusOutlineWithABorderWiderThanTheRoundingKeepsItsSides) {
    fill.SetBorderColor(clBlack);
    fill.SetBorderWidth(4);
    fill.SetRounding(2);
    fill.Focus = true;
    fill.FocusColor = clRed;
    const auto records = Paint(MakeGPRectF(10, 10, 100, 50));
    ASSERT_FALSE(records.empty());
    // The focus outline is the last call because no picture is loaded that would be drawn after
    // it.
    const GdipRecord& focus = records.back();
    EXPECT_EQ(focus.operation, "GdipDrawPath");
    EXPECT_EQ(focus.dashStyle, int(DashStyleDot));
    // The focus rectangle lies inside the border: 10 + 4 = 14, and 100 - 2 * 4 = 92.
    EXPECT_FLOAT_EQ(fill.FocusRect().X, 14);
    EXPECT_FLOAT_EQ(fill.FocusRect().Width, 92);
    // Radius 2 - 4 = -2: no arcs, and the table's lines reach 2 pixels past each corner.
    const QRectF outline = focus.geometry.boundingRect();
    EXPECT_FLOAT_EQ(outline.left(), 12);
    // The right side is 14 + 92 + 2 = 108, and the bottom is 56 + 2 = 58 in the same way.
    EXPECT_FLOAT_EQ(outline.right(), 108);
    EXPECT_FLOAT_EQ(outline.top(), 12);
    EXPECT_FLOAT_EQ(outline.bottom(), 58);
}

}  // namespace

namespace {

// A 3 x 2 picture of six colours, so a tile's phase shows in every pixel.
QByteArray SixColourPng() {
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFF00, 0x00FFFF, 0xFF00FF}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, 0xFF000000 | colours[y][x]);
    // PNG keeps pixels exactly, so the tiles can be compared for equality without a tolerance.
    return PictureFiles::Encode(image, "PNG");
}

TEST_F(FillPaintTest, TiledPictureRepeatsAtItsOwnSizeFromTheOrigin) {
    // Decoded from the same bytes as the picture, this image is the reference for each painted
    // pixel.
    const QImage source = QImage::fromData(SixColourPng());
    TAdvGDIPPicture picture;
    picture.LoadFromBytes(SixColourPng());
    // The size asked for (50 x 50) cannot resize the picture: it tiles at 3 x 2.
    DrawFillPicture(&G(), false, pmStretch, &picture, ppTiled, 50, 50, TRect(10, 20, 27, 31), 0, 0);
    // The tiles are counted from the origin of the surface, not from the corner of the rectangle.
    // The first column painted is x = 10, and 10 % 3 = 1, so it starts with the picture's second
    // column.
    for (int y = 20; y < 31; ++y)
        for (int x = 10; x < 27; ++x)
            ASSERT_EQ(At(x, y) & 0xFFFFFF, source.pixel(x % 3, y % 2) & 0xFFFFFF) << x << "," << y;
    // One point just beyond each side: the right and bottom edges of the rectangle are exclusive,
    // so column 27 and row 31 stay white.
    for (const QPoint outside : {QPoint(9, 25), QPoint(27, 25), QPoint(15, 19), QPoint(15, 31)})
        EXPECT_EQ(At(outside.x(), outside.y()) & 0xFFFFFF, 0xFFFFFFu)
            << outside.x() << "," << outside.y();
}

TEST_F(FillPaintTest, TiledPictureIsOneTextureFillOfTheRect) {
    TAdvGDIPPicture picture;
    picture.LoadFromBytes(SixColourPng());
    const ScopedGdipRecorder recorder;
    DrawFillPicture(&G(), true, pmNormal, &picture, ppTiled, 4, 6, TRect(10, 20, 111, 71), 3, 5);
    // A single call is expected however many tiles fit, since the texture brush does the
    // repeating. The size of 4 x 6 and the custom place 3, 5 leave no mark on the filled
    // rectangle.
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].operation, "GdipFillRectangle");
    EXPECT_EQ(recorder.Records()[0].brushType, 2);  // texture
    EXPECT_EQ(recorder.Records()[0].geometry.boundingRect(), QRectF(10, 20, 101, 51));
}

TEST_F(FillPaintTest, EmptyPictureDrawsNothingAtAnyPosition) {
    TAdvGDIPPicture picture;
    const ScopedGdipRecorder recorder;
    // Walks the positions by number, so the test depends on the values between ppTopLeft and
    // ppCustom being consecutive.
    for (int position = ppTopLeft; position <= ppCustom; ++position)
        DrawFillPicture(&G(), false, pmStretch, &picture, TFillPicturePosition(position), 4, 6,
                        TRect(10, 20, 111, 71), 3, 5);
    // Both checks are needed: the first shows that no drawing call was recorded, the second that
    // the canvas itself is untouched.
    EXPECT_TRUE(recorder.Records().empty());
    EXPECT_TRUE(Blank());
}

}  // namespace
