#include "platform/core/MemoryStream.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GraphicErrors.h"
#include "tests/platform/graphics/CanvasFixture.h"

// A windowless child's paint: the painter arrives moved and clipped to the child's bounds.
TEST_F(CanvasTest, DrawsInThePaintersOwnOriginAndClip) {
    canvas_.Detach();
    painter_->translate(10, 10);
    painter_->setClipRect(QRect(0, 0, 5, 5));
    canvas_.Attach(&*painter_);
    canvas_.Brush()->SetColor(clRed);
    canvas_.FillRect(TRect(0, 0, 20, 20));
    EXPECT_EQ(canvas_.Pixels(0, 0), clRed);
    EXPECT_EQ(canvas_.ClipRect(), TRect(0, 0, 5, 5));
    EXPECT_EQ(At(10, 10), clRed);
    EXPECT_EQ(At(14, 14), clRed);
    EXPECT_EQ(At(15, 15), clWhite);
    EXPECT_EQ(At(9, 9), clWhite);
}

TEST_F(CanvasTest, DetachHandsThePainterBackAsItCame) {
    canvas_.Detach();
    painter_->translate(3, 4);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(QColor(1, 2, 3));
    canvas_.Attach(&*painter_);
    SetWindowOrgEx(canvas_.Handle(), 7, 7, nullptr);
    IntersectClipRect(canvas_.Handle(), 0, 0, 1, 1);
    canvas_.Rectangle(0, 0, 3, 3);
    canvas_.Detach();
    EXPECT_EQ(painter_->transform(), QTransform::fromTranslate(3, 4));
    EXPECT_FALSE(painter_->hasClipping());
    EXPECT_TRUE(painter_->testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(painter_->pen().color(), QColor(1, 2, 3));
    EXPECT_FALSE(canvas_.HandleAllocated());
}

// Each paint starts from a fresh device context: an origin, clip or device colour left by
// one paint does not move, cut or colour the next; the canvas's own objects stay selected.
TEST_F(CanvasTest, AttachStartsAFreshDeviceContext) {
    canvas_.Font()->SetColor(clRed);
    SetWindowOrgEx(canvas_.Handle(), 7, 7, nullptr);
    IntersectClipRect(canvas_.Handle(), 0, 0, 1, 1);
    SetTextColor(canvas_.Handle(), ColorToRGB(clBlue));
    canvas_.Detach();
    canvas_.Attach(&*painter_);
    POINT origin{-1, -1};
    GetWindowOrgEx(canvas_.Handle(), &origin);
    EXPECT_EQ(origin, TPoint(0, 0));
    EXPECT_EQ(canvas_.ClipRect(), TRect(0, 0, 40, 40));
    EXPECT_EQ(GetTextColor(canvas_.Handle()), ColorToRGB(clRed));
}

// A bitmap's canvas keeps its state while the bitmap is drawn elsewhere in between.
TEST(BitmapCanvas, KeepsItsDeviceStateAcrossUses) {
    TBitmap bitmap(10, 10);
    SetWindowOrgEx(bitmap.Canvas()->Handle(), 5, 0, nullptr);
    bitmap.ToImage();  // ends the canvas's painting
    bitmap.Canvas()->SetPixels(5, 0, clRed);
    EXPECT_EQ(FromQColor(bitmap.ToImage().pixelColor(0, 0)), clRed);
}

TEST_F(CanvasTest, DrawingWithoutAPainterDoesNothing) {
    canvas_.Detach();
    canvas_.Rectangle(0, 0, 10, 10);
    canvas_.TextOut(0, 0, "x");
    EXPECT_EQ(canvas_.Pixels(0, 0), TColor(-1));
    EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), 0);
}

TEST(CanvasLock, LockIsRecursiveAndCounted) {
    TCanvas canvas;
    canvas.Lock();
    EXPECT_TRUE(canvas.TryLock());
    EXPECT_EQ(canvas.LockCount(), 2);
    canvas.Unlock();
    canvas.Unlock();
    EXPECT_EQ(canvas.LockCount(), 0);
}

TEST(GraphicStream, BitmapThroughAMemoryStream) {
    TBitmap bitmap(3, 3);
    bitmap.Canvas()->SetPixels(1, 1, clRed);
    TMemoryStream stream;
    stream.WriteBuffer("xx", 2);  // the graphic starts at the stream's position
    bitmap.SaveToStream(&stream);
    stream.SetPosition(2);
    TBitmap loaded;
    loaded.LoadFromStream(&stream);
    EXPECT_EQ(loaded.Canvas()->Pixels(1, 1), clRed);
    loaded.LoadFromStream(nullptr);
    EXPECT_EQ(loaded.Width(), 3);
}

// A bitmap reads only its own file's bytes: two bitmaps stored in turn load in turn.
TEST(GraphicStream, BitmapsStoredOneAfterAnotherLoadInTurn) {
    TBitmap first(2, 2), second(5, 1);
    first.Canvas()->SetPixels(0, 0, clRed);
    TMemoryStream stream;
    first.SaveToStream(&stream);
    second.SaveToStream(&stream);
    stream.WriteBuffer("tail", 4);
    stream.SetPosition(0);
    TBitmap loaded;
    loaded.LoadFromStream(&stream);
    EXPECT_EQ(loaded.Width(), 2);
    EXPECT_EQ(loaded.Canvas()->Pixels(0, 0), clRed);
    loaded.LoadFromStream(&stream);
    EXPECT_EQ(loaded.Width(), 5);
    char tail[4];
    stream.ReadBuffer(tail, 4);
    EXPECT_EQ(QByteArray(tail, 4), "tail");
}

// A header promising more than the stream holds is refused without reading past it.
TEST(GraphicStream, TruncatedBitmapRaisesAndKeepsThePicture) {
    const QByteArray whole = TBitmap(4, 4).SaveToBytes();
    TMemoryStream stream;
    stream.WriteBuffer(whole.constData(), whole.size() - 10);
    stream.SetPosition(0);
    TBitmap loaded(1, 1);
    EXPECT_THROW(loaded.LoadFromStream(&stream), EInvalidGraphic);
    EXPECT_EQ(loaded.Width(), 1);
}

TEST(DeviceCaps, ScreenIs96Dpi) {
    TBitmap bitmap(7, 5);
    EXPECT_EQ(GetDeviceCaps(bitmap.Canvas()->Handle(), LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(bitmap.Canvas()->Handle(), HORZRES), 7);
}
