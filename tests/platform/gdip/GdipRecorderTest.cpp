/*
 * Checks that drawing calls made while a ScopedGdipRecorder lives are recorded in order, with
 * their geometry, colours and pen settings. The fixture supplies the graphics, the tests draw on
 * it and then read the records back by index. Recording ends with the recorder's scope.
 */
#include "platform/gdip/Recorder.h"
#include "tests/platform/gdip/GdipSurface.h"

namespace {

using GdipRecorderTest = GdipSurfaceTest;

TEST_F(GdipRecorderTest, RecordsFillsDrawsAndClipsInOrderWithTheirColours) {
    ScopedGdipRecorder recorder;
    BrushHandle brush = SolidBrush(kRed);
    PenHandle pen = SolidPen(kBlue, 2);
    GdipSetPenDashStyle(pen.get(), DashStyleDot);
    // Moves later drawing by (5, 5), yet the fill is expected at (1, 2, 3, 4) and not at (6, 7, 3,
    // 4): geometry is recorded before the world transform.
    ASSERT_EQ(GdipTranslateWorldTransform(G(), 5, 5, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipSetClipRect(G(), 0, 0, 20, 20, CombineModeIntersect), Ok);
    ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 1, 2, 3, 4), Ok);
    ASSERT_EQ(GdipDrawLine(G(), pen.get(), 0, 0, 8, 0), Ok);
    // A refused call must leave no record, so the count below stays at three.
    EXPECT_EQ(GdipFillRectangle(G(), nullptr, 1, 2, 3, 4), InvalidParameter);

    const std::vector<GdipRecord>& records = recorder.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].operation, "GdipSetClip");
    EXPECT_EQ(records[0].combineMode, CombineModeIntersect);
    EXPECT_EQ(records[1].operation, "GdipFillRectangle");
    EXPECT_EQ(records[1].geometry.boundingRect(), QRectF(1, 2, 3, 4)) << "world coordinates";
    EXPECT_EQ(records[1].brushType, BrushTypeSolidColor);
    EXPECT_EQ(records[1].colors, std::vector<ARGB>{kRed});
    EXPECT_EQ(records[2].operation, "GdipDrawLine");
    EXPECT_EQ(records[2].colors, std::vector<ARGB>{kBlue});
    EXPECT_FLOAT_EQ(records[2].penWidth, 2);
    EXPECT_EQ(records[2].dashStyle, DashStyleDot);
}

TEST_F(GdipRecorderTest, NothingIsRecordedOutsideTheRecordersScope) {
    BrushHandle brush = SolidBrush(kRed);
    {
        ScopedGdipRecorder recorder;
        ASSERT_EQ(GdipFillRectangle(G(), brush.get(), 0, 0, 1, 1), Ok);
        EXPECT_EQ(recorder.Records().size(), 1u);
    }
    EXPECT_FALSE(Recording());
}

}  // namespace
