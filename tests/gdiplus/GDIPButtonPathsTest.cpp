// The glass body's bow: its ends and lowest point on the flattened path, for a wide face and
// for a tall, narrow one (where the circle's centre lies below the chord); no sag, no path.
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/GDIPButton.h"
#include "platform/gdip/Recorder.h"
#include "tests/gdiplus/GdipCanvas.h"

#include <QtGui/QPolygonF>

namespace {

// Checks the curved paths of the glass body by their shape instead of their raw points. The
// fixture fills a path while a recorder runs, takes the recorded geometry and flattens it to
// polygons, so arcs can be compared by their ends and extremes. Tolerances of a pixel or so absorb
// the flattening. The bevel ring is judged by painted pixels instead.
class ButtonPathsTest : public GdipCanvasTest {
protected:
    ButtonPathsTest() : GdipCanvasTest(200, 200) {}
    // The path as drawn: flattened polygons in world coordinates.
    QList<QPolygonF> Flattened(TGPGraphicsPath& path) {
        const ScopedGdipRecorder recorder;
        const TGPSolidBrush brush(0xFF000000);
        G().FillPath(&brush, &path);
        EXPECT_EQ(recorder.Records().size(), 1u);
        return recorder.Records().front().geometry.toSubpathPolygons();
    }
    QPolygonF Bow(const TRect& rect, int sag) {
        const TBowArc arc = BowArc(rect, sag);
        TGPGraphicsPath path;
        path.AddArc(arc.Box, arc.StartAngle, arc.SweepAngle);
        return Flattened(path).front();
    }
    // Y grows downwards, so the lowest point is the one with the greatest y; on a tie the first
    // one found stays.
    static QPointF Lowest(const QPolygonF& polygon) {
        QPointF lowest = polygon.front();
        for (const QPointF& p : polygon)
            if (p.y() > lowest.y())
                lowest = p;
        return lowest;
    }
};

TEST_F(ButtonPathsTest, BowRunsFromLeftDownToRight) {
    // In the second case half the width is 15 and the sag 20, so the radius is (15 * 15 + 20 * 20)
    // / (2 * 20) = 15.625. The centre lies at y 60 - 15.625 = 44.375, below the chord at y 40, and
    // the sweep is then more than a half circle.
    const struct {
        TRect rect;
        int sag;
    } cases[] = {
        {TRect(0, 0, 119, 17), 5},   // a 120 x 35 button face
        {TRect(10, 4, 40, 60), 20},  // a tall, narrow tab: c < u
        {TRect(0, 0, 40, 40), 20},   // c = u: a half circle
    };
    for (const auto& c : cases) {
        const QPolygonF bow = Bow(c.rect, c.sag);
        const double w = c.rect.Width();
        SCOPED_TRACE(w);
        EXPECT_NEAR(bow.front().x(), c.rect.Left, 1.0);
        // Both ends lie on the chord, the sag above the bottom edge: 17 - 5 = 12 in the first
        // case.
        EXPECT_NEAR(bow.front().y(), c.rect.Bottom - c.sag, 1.0);
        EXPECT_NEAR(bow.back().x(), c.rect.Right, 1.0);
        EXPECT_NEAR(bow.back().y(), c.rect.Bottom - c.sag, 1.0);
        const QPointF lowest = Lowest(bow);
        EXPECT_NEAR(lowest.x(), c.rect.Left + w / 2, 1.5);
        EXPECT_NEAR(lowest.y(), c.rect.Bottom, 1.0);
    }
}

TEST_F(ButtonPathsTest, HalvesMeetAtTheBow) {
    const TRect q(0, 0, 30, 60);
    const auto lower = LowerBowPath(q, 8, 20);
    const QPolygonF outline = Flattened(*lower).front();
    EXPECT_NEAR(outline.front().x(), 0, 1.0);
    // The outline starts at the left end of the bow: 60 - 20 = 40.
    EXPECT_NEAR(outline.front().y(), 40, 1.0);
    double bottom = 0;
    for (const QPointF& p : outline)
        bottom = std::max(bottom, p.y());
    EXPECT_NEAR(bottom, 120, 0.5) << "the lower half reaches Top + 2 (B - T)";
    const auto upper = UpperBowPath(q, 8, 20);
    const QPolygonF top = Flattened(*upper).front();
    double highest = 1000;
    for (const QPointF& p : top)
        highest = std::min(highest, p.y());
    EXPECT_NEAR(highest, 0, 0.5);
}

TEST_F(ButtonPathsTest, NoSagGivesEmptyPaths) {
    // With no sag the functions still return a path object, but one without points, so a caller
    // can use the result without a null test.
    EXPECT_EQ(UpperBowPath(TRect(0, 0, 50, 2), 8, 0)->GetPointCount(), 0);
    EXPECT_EQ(LowerBowPath(TRect(0, 0, 50, 2), 8, 0)->GetPointCount(), 0);
}

TEST_F(ButtonPathsTest, BevelRingIsTwoOutlines) {
    const auto ring = BevelRingPath(TRect(0, 0, 100, 40), 0, rtNone, 2);
    const TGPSolidBrush brush(0xFF000000);
    G().FillPath(&brush, ring.get());
    EXPECT_EQ(At(1, 20), 0xFF000000u) << "inside the ring";
    EXPECT_EQ(At(50, 20), 0xFFFFFFFFu) << "the middle stays free";
}

}  // namespace
