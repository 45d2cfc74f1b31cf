// What the status bar, menus, toolbars, ribbon and glow buttons rely on of the wrappers.
#include "tests/gdiplus/GdipCanvas.h"

#include "platform/core/MemoryStream.h"

namespace {

// Paints with the GDI+ wrappers on a white 60 by 60 canvas and checks returned status codes,
// measured values and single pixels. Images are built in memory: PngBytes draws and encodes a
// plain coloured PNG, and StreamOf wraps bytes in a stream for the image classes to decode. Probe
// points are picked just inside and just outside the expected shape, so a wrong clip, scale or
// offset shows up as a wrong colour. Each test has its own canvas, so clips and smoothing modes
// set in one do not reach the next.
class ServicesTest : public GdipCanvasTest {
protected:
    ServicesTest() : GdipCanvasTest(60, 60) {}
};

IStreamPtr StreamOf(const QByteArray& bytes) {
    IStreamPtr stream;
    // Passing true ties the global memory to the stream, which frees it on its last release.
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
    std::uint32_t written = 0;
    stream->Write(bytes.constData(), std::uint32_t(bytes.size()), &written);
    // Writing leaves the position at the end; without the seek a decoder would find no bytes.
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    return stream;
}

// The bytes of a PNG file of the size, filled with the colour.
QByteArray PngBytes(int width, int height, ARGB color) {
    TGPBitmap bitmap(width, height);
    // The temporary graphics is destroyed at the end of this statement, before the bitmap is
    // saved.
    TGPGraphics(&bitmap).Clear(color);
    TGUID png;
    GetEncoderClsid(itPNG, png);
    IStreamPtr stream;
    CreateStreamOnHGlobal(nullptr, true, &stream);
    bitmap.Save(stream, png);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    std::vector<unsigned char> bytes;
    ReadWholeStream(*stream, bytes);
    // The byte array copies the data, so the local vector may go away on return.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST_F(ServicesTest, AnUndecodableStreamGivesAnEmptyImageWithoutAnException) {
    // Junk and a stream without bytes must end alike: no native handle, zero size and an undefined
    // format. Drawing such an image returns InvalidParameter.
    for (const QByteArray& bytes : {QByteArray("not an image at all"), QByteArray()}) {
        TGPImage image(StreamOf(bytes));
        EXPECT_EQ(image.NativeHandle(), nullptr);
        EXPECT_EQ(image.GetWidth(), 0u);
        EXPECT_EQ(image.GetHeight(), 0u);
        EXPECT_EQ(image.GetFormat(), ifUndefined);
        EXPECT_EQ(G().DrawImage(&image, 0, 0), InvalidParameter);
    }
}

TEST_F(ServicesTest, ImagesAndBitmapsDecodeFromStreams) {
    // Unequal sides, 7 by 5, would reveal swapped width and height.
    const QByteArray png = PngBytes(7, 5, 0xFF336699);
    TGPImage image(StreamOf(png));
    EXPECT_EQ(image.GetFormat(), ifPNG);
    EXPECT_EQ(image.GetWidth(), 7u);
    EXPECT_EQ(image.GetHeight(), 5u);
    TGPBitmap bitmap(StreamOf(png));
    ARGB color = 0;
    EXPECT_EQ(bitmap.GetPixel(3, 2, color), Ok);
    EXPECT_EQ(color, 0xFF336699u);
    const std::unique_ptr<TGPBitmap> again = TGPBitmap::FromStream(StreamOf(png));
    EXPECT_EQ(again->GetWidth(), 7u);
}

TEST_F(ServicesTest, DrawImageRectScalesAndAColourKeyMakesItsRangeTransparent) {
    TGPImage image(StreamOf(PngBytes(4, 4, 0xFF00FF00)));
    // The 4 by 4 image is stretched over 10 to 30 on both axes, so 12 and 28 are green and 31 is
    // still white.
    EXPECT_EQ(G().DrawImageRect(&image, 10, 10, 20, 20), Ok);
    EXPECT_EQ(At(12, 12), 0xFF00FF00u);
    EXPECT_EQ(At(28, 28), 0xFF00FF00u);
    EXPECT_EQ(At(31, 31), 0xFFFFFFFFu);

    TGPImageAttributes attributes;
    // Low and high key are the same colour, so exactly this green turns transparent and the white
    // canvas shows through.
    EXPECT_EQ(attributes.SetColorKey(0xFF00FF00, 0xFF00FF00), Ok);
    EXPECT_EQ(G().DrawImage(&image, MakeGPRectF(40, 40, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes),
              Ok);
    EXPECT_EQ(At(41, 41), 0xFFFFFFFFu);
}

TEST_F(ServicesTest, APathGradientBrushPaintsOnlyInsideItsPath) {
    G().SetSmoothingMode(SmoothingModeAntiAlias);
    TGPGraphicsPath path;
    path.AddEllipse(10, 10, 40, 40);
    TGPPathGradientBrush brush(&path);
    brush.SetCenterPoint(MakeGPPoint(30, 30));
    brush.SetCenterColor(0xFFFF0000);
    const ARGB surround[1] = {0xFF0000FF};
    INT count = 1;
    EXPECT_EQ(brush.SetSurroundColors(surround, count), Ok);
    // The rectangle covers the canvas, but the ellipse spans 10 to 50, so anything painted beyond
    // it would come from the brush ignoring its path.
    EXPECT_EQ(G().FillRectangle(&brush, 0, 0, 60, 60), Ok);
    EXPECT_EQ(At(2, 2), 0xFFFFFFFFu) << "outside the path, inside the rectangle";
    // Inside the ellipse's bounding box but outside its curve: the distance to the centre (30, 30)
    // is about 25, the radius 20.
    EXPECT_EQ(At(12, 12), 0xFFFFFFFFu) << "the ellipse's corner";
    EXPECT_GT(qRed(At(30, 30)), 200) << "the centre colour";
    EXPECT_GT(qBlue(At(11, 30)), 150) << "the surround colour at the edge";
}

TEST_F(ServicesTest, AVerticalLinearGradientHasColourOneAtTheTop) {
    const TGPLinearGradientBrush brush(MakeGPRectF(0, 0, 60, 60), 0xFF000000, 0xFFFFFFFF,
                                       LinearGradientModeVertical);
    EXPECT_EQ(G().FillRectangle(&brush, MakeGPRectF(0, 0, 60, 60)), Ok);
    EXPECT_LT(qRed(At(30, 0)), 10);
    // The last row lies close to the end of the gradient, about 59/60 of 255 or 250, and not at
    // pure white.
    EXPECT_GT(qRed(At(30, 59)), 245);
    EXPECT_EQ(At(0, 20), At(59, 20)) << "constant along a row";
}

TEST_F(ServicesTest, AddArcJoinsThePreviousPointOfTheOpenFigure) {
    TGPGraphicsPath path;
    path.AddLine(0, 0, 10, 0);
    // The arc's circle has its centre at (30, 10) and radius 10, so at 180 degrees it starts at
    // (20, 10). That point follows the line's two points as index 2, and its line type is the join
    // from (10, 0). The quarter turn ends at (30, 0), which makes the bounds 30 wide.
    path.AddArc(20, 0, 20, 20, 180, 90);
    const INT count = path.GetPointCount();
    // Guards the reads at index 2 below.
    ASSERT_GE(count, 4);
    std::vector<TGPPointF> points(static_cast<std::size_t>(count));
    std::vector<BYTE> types(static_cast<std::size_t>(count));
    path.GetPathPoints(points.data(), count);
    path.GetPathTypes(types.data(), count);
    EXPECT_EQ(types[2] & PathPointTypePathTypeMask, PathPointTypeLine)
        << "a straight join to the arc's start";
    EXPECT_FLOAT_EQ(points[2].X, 20);
    EXPECT_FLOAT_EQ(points[2].Y, 10);
    TGPRectF bounds;
    EXPECT_EQ(path.GetBounds(bounds), Ok);
    EXPECT_FLOAT_EQ(bounds.Width, 30);
}

TEST_F(ServicesTest, PensOutlineInTheirColourAndDashStyle) {
    TGPPen pen(0xFF000000);
    EXPECT_EQ(pen.SetDashStyle(DashStyleDot), Ok);
    EXPECT_EQ(pen.GetDashStyle(), DashStyleDot);
    EXPECT_EQ(G().DrawLine(&pen, 0, 5, 59, 5), Ok);
    // Counts dark pixels along the row. A solid line would darken nearly the whole row of 60, and
    // a missing one none.
    int ink = 0;
    for (int x = 0; x < 60; ++x)
        ink += qRed(At(x, 5)) < 128 ? 1 : 0;
    EXPECT_GT(ink, 10);
    EXPECT_LT(ink, 50) << "dotted, not solid";
}

TEST_F(ServicesTest, FamiliesFontsAndFormatsLayOutText) {
    // An unknown family does not throw; the failure is kept in the object's status.
    const TGPFontFamily missing("NoSuchFont", nullptr);
    EXPECT_EQ(missing.Status(), FontFamilyNotFound);
    const TGPFontFamily arial("Arial", nullptr);
    const TGPFont font(&arial, 9, FontStyleBold, UnitPoint);
    EXPECT_EQ(font.Status(), Ok);
    TGPStringFormat format(StringFormatFlagsNoWrap, 0);
    EXPECT_EQ(format.SetAlignment(StringAlignmentFar), Ok);
    EXPECT_EQ(format.SetLineAlignment(StringAlignmentCenter), Ok);
    EXPECT_EQ(format.SetHotkeyPrefix(HotkeyPrefixShow), Ok);
    EXPECT_EQ(format.SetTrimming(StringTrimmingEllipsisCharacter), Ok);
    EXPECT_EQ(format.GetAlignment(), StringAlignmentFar);
    EXPECT_EQ(format.GetHotkeyPrefix(), HotkeyPrefixShow);
    EXPECT_EQ(format.GetFormatFlags(), StringFormatFlagsNoWrap);
    // Measuring and drawing below use this copy, so the far alignment seen in the box also shows
    // that the settings were carried over.
    const TGPStringFormat copy(&format);
    EXPECT_EQ(TGPStringFormat(&format).GetTrimming(), StringTrimmingEllipsisCharacter);
    TGPRectF box;
    // A length of -1 means the text runs to its terminating zero.
    EXPECT_EQ(G().MeasureString("&Open", -1, &font, MakeGPRectF(0, 0, 60, 20), &copy, box), Ok);
    EXPECT_GT(box.X, 0) << "far alignment moves the text right";
    // Half a pixel of tolerance beyond the 60 wide layout box.
    EXPECT_LE(box.X + box.Width, 60.5);
    const TGPSolidBrush ink(0xFF000000);
    EXPECT_EQ(G().DrawString("&Open", -1, &font, MakeGPRectF(0, 0, 60, 20), &copy, &ink), Ok);
}

TEST_F(ServicesTest, ClipsRestrictTheFills) {
    TGPRegion region(MakeGPRectF(0, 0, 30, 60));
    TGPGraphicsPath hole;
    hole.AddRectangle(MakeGPRectF(5, 5, 10, 10));
    // Leaves the left half, 0 to 30, with a hole from 5 to 15 on both axes.
    EXPECT_EQ(region.Exclude(&hole), Ok);
    EXPECT_EQ(G().SetClip(&region, CombineModeReplace), Ok);
    const TGPSolidBrush black(0xFF000000);
    // The fill covers the canvas, so what stays white was held back by the clip.
    G().FillRectangle(&black, 0, 0, 60, 60);
    EXPECT_EQ(At(2, 2), 0xFF000000u);
    EXPECT_EQ(At(10, 10), 0xFFFFFFFFu) << "the excluded hole";
    EXPECT_EQ(At(45, 2), 0xFFFFFFFFu) << "outside the region";
}

}  // namespace
