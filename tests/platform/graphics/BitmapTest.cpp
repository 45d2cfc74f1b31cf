/*
 * Exercises bitmaps from four sides: painting through their own canvas, saving and loading them,
 * drawing them onto another canvas, and fetching them from embedded resources. The bitmap tests
 * mostly set a few pixels, send the picture through a conversion, a save and load or a draw, and
 * then compare chosen pixels. Loads that must fail are followed by a look at the old picture,
 * which has to survive. The drawing tests share the fixture's canvas_, white at the start, and
 * read it back with At. Their expected colours come from the layout of the embedded test glyph, so
 * the picture and the numbers must change together.
 */
#include "platform/core/AtomicFile.h"
#include "platform/core/SysError.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicErrors.h"
#include "platform/graphics/Resources.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/graphics/CanvasFixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

namespace {

// 4 x 3: bottom row magenta, a red pixel at (1, 0), the rest green (see resources/).
constexpr TColor kMagenta = 0xFF00FF;
// Green and magenta read the same with their red and blue bytes swapped; it is the glyph's red
// pixel that tells the channels apart.
constexpr TColor kGreen = 0x008000;

// Loading by a name that is not found raises nothing and leaves the bitmap as it was, so without
// the resource this returns an empty bitmap rather than failing here.
std::unique_ptr<TBitmap> TestGlyph() {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromResourceName("testglyph");
    return bitmap;
}

}  // namespace

TEST(Bitmap, CanvasDrawsOnTheBitmap) {
    TBitmap bitmap(10, 10);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    // The right and bottom edges are left out: this fills 0 to 4 each way, so (4, 4) is the last
    // red pixel and (5, 5) the first white one.
    bitmap.Canvas()->FillRect(TRect(0, 0, 5, 5));
    const QImage image = bitmap.ToImage();
    EXPECT_EQ(FromQColor(image.pixelColor(4, 4)), clRed);
    EXPECT_EQ(FromQColor(image.pixelColor(5, 5)), clWhite);
    // Drawing goes on after the image was handed out, without changing that copy.
    bitmap.Canvas()->FillRect(TRect(5, 5, 10, 10));
    EXPECT_EQ(FromQColor(image.pixelColor(7, 7)), clWhite);
    // The canvas sees the second fill while the image taken earlier still shows white at the same
    // place, which proves that the two no longer share pixels.
    EXPECT_EQ(bitmap.Canvas()->Pixels(7, 7), clRed);
}

TEST(Bitmap, WidthThenHeightOfAnEmptyBitmapGivesBoth) {
    TBitmap bitmap;
    bitmap.SetWidth(20);
    EXPECT_EQ(bitmap.Width(), 20);
    // One side is still zero, so there are no pixels yet, but the width must be remembered until
    // the height arrives.
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetHeight(10);
    EXPECT_EQ(bitmap.Width(), 20);
    EXPECT_EQ(bitmap.Height(), 10);
    // (19, 9) is the last pixel of 20 x 10, so reading it shows that the whole area exists and
    // starts out white.
    EXPECT_EQ(bitmap.Canvas()->Pixels(19, 9), clWhite);
    bitmap.SetWidth(0);
    // Setting one side to zero empties the bitmap but must not lose the other side.
    EXPECT_EQ(bitmap.Height(), 10);
    EXPECT_TRUE(bitmap.Empty());
}

TEST(Bitmap, ResizingKeepsThePixelsThatFit) {
    TBitmap bitmap(4, 4);
    bitmap.Canvas()->SetPixels(1, 1, clBlue);
    // Wider and lower at once: (1, 1) lies in both the old and the new size and is kept, while
    // column 7 is new and comes up white.
    bitmap.SetSize(8, 2);
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clBlue);
    EXPECT_EQ(bitmap.Canvas()->Pixels(7, 1), clWhite);
    bitmap.SetWidth(0);
    EXPECT_TRUE(bitmap.Empty());
}

TEST(Bitmap, BmpBytesRoundTrip) {
    TBitmap bitmap(3, 2);
    // The three colour bytes all differ, so a swapped channel would show, and the pixel sits in
    // the last row and column, so a flipped picture would show too.
    bitmap.Canvas()->SetPixels(2, 1, TColor(0x123456));
    TBitmap copy;
    copy.LoadFromBytes(bitmap.SaveToBytes());
    EXPECT_EQ(copy.Width(), 3);
    EXPECT_EQ(copy.Height(), 2);
    EXPECT_EQ(copy.Canvas()->Pixels(2, 1), TColor(0x123456));
}

TEST(Bitmap, ABitmapDrawnOnAfterLoadingLeavesTheNextLoadOfItsBytesAlone) {
    TBitmap original(3, 2);
    original.Canvas()->SetPixels(2, 1, TColor(0x123456));
    const QByteArray bytes = original.SaveToBytes();
    TBitmap first;
    first.LoadFromBytes(bytes);
    // The drawing comes between the two loads on purpose: if the first bitmap still shared its
    // pixels with the byte array, the second load would read red here.
    first.Canvas()->SetPixels(2, 1, clRed);
    TBitmap second;
    second.LoadFromBytes(bytes);
    EXPECT_EQ(second.Canvas()->Pixels(2, 1), TColor(0x123456));
    EXPECT_EQ(first.Canvas()->Pixels(2, 1), clRed);
}

struct FormatCase {
    TPixelFormat format;
    int bitsPerPixel;  // as the saved file's header gives it
};

class BitmapFormat : public ::testing::TestWithParam<FormatCase> {};

// A bitmap is saved in the depth of its pixel format and reads back in the same format.
TEST_P(BitmapFormat, SavesInItsDepthAndReadsItBack) {
    // Nine pixels are one more than a byte holds at one bit each, so the pixel at x = 8 falls into
    // the second byte of its row.
    TBitmap bitmap(9, 3);
    bitmap.SetPixelFormat(GetParam().format);
    bitmap.Canvas()->SetPixels(8, 2, clBlack);
    const QByteArray data = bitmap.SaveToBytes();
    // Stops the test here when the data is too short, because the next check indexes bytes 28 and
    // 29.
    ASSERT_GT(data.size(), 30);
    // A BMP header keeps the bits per pixel as a little-endian 16-bit number at offset 28: for 24
    // bits, byte 28 holds 24 and byte 29 holds 0.
    EXPECT_EQ(quint8(data[28]) | quint8(data[29]) << 8, GetParam().bitsPerPixel);
    TBitmap copy;
    copy.LoadFromBytes(data);
    // The file records only a depth, so a pfDevice bitmap, saved with 24 bits, comes back as
    // pf24bit; the other formats come back as themselves.
    EXPECT_EQ(copy.PixelFormat(), GetParam().bitsPerPixel == 24 ? pf24bit : GetParam().format);
    EXPECT_EQ(copy.Canvas()->Pixels(8, 2), clBlack);
    EXPECT_EQ(copy.Canvas()->Pixels(0, 0), clWhite);
}

INSTANTIATE_TEST_SUITE_P(Graphics, BitmapFormat,
                         ::testing::Values(FormatCase{pfDevice, 24}, FormatCase{pf1bit, 1},
                                           FormatCase{pf8bit, 8}, FormatCase{pf24bit, 24},
                                           FormatCase{pf32bit, 32}));

TEST(Bitmap, ThirtyTwoBitFilesKeepTheAlphaChannel) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    QImage image(2, 1, QImage::Format_ARGB32);
    // One half-transparent and one opaque pixel: the comparison below covers the whole ARGB value,
    // so losing the alpha or scaling the colours by it would fail.
    image.setPixel(0, 0, qRgba(10, 20, 30, 0x80));
    image.setPixel(1, 0, qRgba(40, 50, 60, 0xFF));
    bitmap.SetImage(image);
    TBitmap copy;
    copy.LoadFromBytes(bitmap.SaveToBytes());
    EXPECT_EQ(copy.ToImage().pixel(0, 0), qRgba(10, 20, 30, 0x80));
    EXPECT_EQ(copy.ToImage().pixel(1, 0), qRgba(40, 50, 60, 0xFF));
}

TEST(Bitmap, InvalidBytesRaiseAndKeepThePicture) {
    TBitmap bitmap(3, 2);
    // The text starts with the BMP signature "BM", so looking at the first two bytes is not enough
    // to refuse it.
    EXPECT_THROW(bitmap.LoadFromBytes("BM not really a bitmap"), EInvalidGraphic);
    EXPECT_EQ(bitmap.Width(), 3);
    // Empty input is refused with the same exception and is not taken as an empty picture.
    EXPECT_THROW(bitmap.LoadFromBytes(QByteArray()), EInvalidGraphic);
}

TEST(Bitmap, FileRoundTripAndMissingFile) {
    QTemporaryDir dir;
    const String path = dir.filePath("a.bmp");
    TBitmap bitmap(5, 5);
    bitmap.SaveToFile(path);
    TBitmap loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Width(), 5);
    // A file that cannot be opened raises EFOpenError, unlike bad contents, which raise
    // EInvalidGraphic; the bitmap loaded before stays in place.
    EXPECT_THROW(loaded.LoadFromFile(dir.filePath("missing.bmp")), EFOpenError);
    EXPECT_EQ(loaded.Width(), 5);
}

TEST(Bitmap, ASaveOnAFullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    const String path = dir.filePath("a.bmp");
    TBitmap(5, 5).SaveToFile(path);
    const AnsiString before = ReadWholeFile(path);
    try {
        // Lives only inside the try block, so the full disk is over before the checks below read
        // the file and list the directory.
        const FullDisk disk(16);
        TBitmap(7, 7).SaveToFile(path);
        // Reached only if the save returns normally, which would hide the lost data from the
        // caller.
        ADD_FAILURE() << "saved";
    } catch (const EFCreateError& e) {
        // The message has to name both the file and the system's reason, here the text for ENOSPC.
        EXPECT_EQ(e.Message(),
                  String("Cannot create file \"%1\". %2").arg(path, SysErrorMessage(ENOSPC)));
    }
    EXPECT_EQ(ReadWholeFile(path), before);
    // The old file must be the only one left: a partly written temporary file beside it would show
    // up in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.bmp")});
}

TEST(Bitmap, TransparentColourFollowsTheMode) {
    auto bitmap = TestGlyph();
    // An assertion, because a glyph that did not load would make the colour checks below
    // meaningless.
    ASSERT_EQ(bitmap->Width(), 4);
    EXPECT_EQ(bitmap->TransparentMode(), tmAuto);
    EXPECT_EQ(bitmap->TransparentColor(), kMagenta);
    // Choosing a colour also switches the mode to tmFixed. Before this, tmAuto took the key from
    // the picture itself, the magenta of its bottom row.
    bitmap->SetTransparentColor(kGreen);
    EXPECT_EQ(bitmap->TransparentMode(), tmFixed);
    EXPECT_EQ(bitmap->TransparentColor(), kGreen);
    // An empty bitmap has no pixel to take a key from, so the answer is clNone.
    EXPECT_EQ(TBitmap().TransparentColor(), clNone);
}

class BitmapDraw : public CanvasTest {};

TEST_F(BitmapDraw, TransparentAutoLeavesTheDestinationUnderTheKeyColour) {
    canvas_.Brush()->SetColor(clBlue);
    canvas_.FillRect(TRect(0, 0, 40, 40));
    auto bitmap = TestGlyph();
    bitmap->SetTransparent(true);
    // The 4 x 3 glyph lands on columns 10 to 13 and rows 10 to 12, so its red pixel (1, 0) is at
    // (11, 10) and its bottom row at y = 12. Blue is not among the glyph's colours, so finding it
    // means the pixel was left alone.
    canvas_.Draw(10, 10, bitmap.get());
    EXPECT_EQ(At(10, 12), clBlue);  // bottom row: magenta, the key
    EXPECT_EQ(At(13, 12), clBlue);
    EXPECT_EQ(At(11, 10), clRed);
    EXPECT_EQ(At(10, 10), kGreen);
}

TEST_F(BitmapDraw, OpaqueDrawCopiesEveryPixel) {
    auto bitmap = TestGlyph();
    canvas_.Draw(10, 10, bitmap.get());
    EXPECT_EQ(At(10, 12), kMagenta);
    EXPECT_EQ(At(11, 10), clRed);
    // x = 14 is the first column right of the glyph and must stay untouched.
    EXPECT_EQ(At(14, 10), clWhite);
}

// A 3 x 3 two-colour bitmap: black at the bottom-left corner and at (2, 0), white elsewhere.
std::unique_ptr<TBitmap> TwoColourGlyph() {
    auto bitmap = std::make_unique<TBitmap>(3, 3);
    bitmap->Canvas()->SetPixels(0, 2, clBlack);
    bitmap->Canvas()->SetPixels(2, 0, clBlack);
    // The conversion comes last, when the picture holds only black and white, so no pixel has to
    // be rounded to one of the two colours.
    bitmap->SetPixelFormat(pf1bit);
    return bitmap;
}

// A two-colour bitmap drawn with a red font and a yellow brush over blue: the set pixels are
// red, the others yellow, or blue (left out) when the bitmap is transparent.
class OneBitDraw : public CanvasTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OneBitDraw, TakesTheFontColourAndTheBrushColour) {
    const bool transparent = GetParam();
    canvas_.Brush()->SetColor(clBlue);
    canvas_.FillRect(TRect(0, 0, 40, 40));
    auto bitmap = TwoColourGlyph();
    bitmap->SetTransparent(transparent);
    canvas_.Font()->SetColor(clRed);
    // Set only after the blue background is filled, since FillRect paints with this same brush.
    canvas_.Brush()->SetColor(clYellow);
    canvas_.Draw(10, 10, bitmap.get());
    const TColor white = transparent ? clBlue : clYellow;
    // The bottom-left pixel is a set one: it is drawn, not taken as the transparent key.
    EXPECT_EQ(At(10, 12), clRed);
    // The glyph's black pixel (2, 0) drawn at (10, 10); it turns red because set pixels take the
    // font's colour and not their own.
    EXPECT_EQ(At(12, 10), clRed);
    EXPECT_EQ(At(11, 11), white);
    EXPECT_EQ(At(10, 10), white);
    EXPECT_EQ(At(13, 10), clBlue);
}

INSTANTIATE_TEST_SUITE_P(Graphics, OneBitDraw, ::testing::Bool());

TEST_F(BitmapDraw, StretchDrawScalesIntoTheRectangle) {
    auto bitmap = TestGlyph();
    // From 4 x 3 to 8 x 6 each pixel becomes a 2 x 2 block: the red one at (1, 0) covers (2, 0) to
    // (3, 1). Both corners must be pure red, so neighbouring colours are not blended in.
    canvas_.StretchDraw(TRect(0, 0, 8, 6), bitmap.get());
    EXPECT_EQ(At(2, 0), clRed);
    EXPECT_EQ(At(3, 1), clRed);
    EXPECT_EQ(At(0, 5), kMagenta);
    EXPECT_EQ(At(8, 0), clWhite);
}

TEST_F(BitmapDraw, BrushCopyReplacesTheColourWithTheBrush) {
    auto bitmap = TestGlyph();
    canvas_.Brush()->SetColor(clYellow);
    // Source and destination have the same size, so nothing is scaled: the magenta at (0, 2) takes
    // the brush's yellow and the red at (1, 0) is copied.
    canvas_.BrushCopy(TRect(0, 0, 4, 3), bitmap.get(), TRect(0, 0, 4, 3), kMagenta);
    EXPECT_EQ(At(0, 2), clYellow);
    EXPECT_EQ(At(1, 0), clRed);
}

// Under a hatch brush the colour's pixels show the hatch lines and, in the gaps, what the
// canvas had; the bitmap's other pixels are copied.
TEST_F(BitmapDraw, BrushCopyWithAHatchBrush) {
    TBitmap bitmap(16, 16);
    bitmap.Canvas()->Brush()->SetColor(kMagenta);
    bitmap.Canvas()->FillRect(TRect(0, 0, 16, 16));
    // The single pixel that is not the replaced colour, so it must come through in red whether or
    // not a hatch line crosses it.
    bitmap.Canvas()->SetPixels(0, 0, clRed);
    canvas_.Brush()->SetColor(clBlue);
    canvas_.Brush()->SetStyle(bsCross);
    canvas_.BrushCopy(TRect(0, 0, 16, 16), &bitmap, TRect(0, 0, 16, 16), kMagenta);
    int blue = 0, white = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const TColor c = At(x, y);
            EXPECT_TRUE(c == clBlue || c == clWhite || (x == 0 && y == 0)) << x << "," << y;
            blue += c == clBlue;
            white += c == clWhite;
        }
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_GT(blue, 16);
    EXPECT_GT(white, blue);
}

TEST_F(BitmapDraw, CopyModeXorOfABitmapOntoItselfGivesBlack) {
    TBitmap bitmap(6, 6);
    bitmap.Canvas()->Brush()->SetColor(TColor(0x5A3C1E));
    bitmap.Canvas()->FillRect(TRect(0, 0, 6, 6));
    bitmap.Canvas()->SetCopyMode(cmSrcInvert);
    // The source is the destination, so each channel is combined with itself, as in 0x5A XOR 0x5A
    // = 0, and the whole square must turn black.
    bitmap.Canvas()->CopyRect(TRect(0, 0, 6, 6), bitmap.Canvas(), TRect(0, 0, 6, 6));
    const QImage image = bitmap.ToImage();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(FromQColor(image.pixelColor(x, y)), clBlack);
}

TEST(Resources, LookupByNameIgnoresCaseAndByNumber) {
    EXPECT_EQ(FindResource(ResourceType::RCData, "testdata"), QByteArray("embedded bytes\r\n"));
    EXPECT_EQ(FindResource(ResourceType::RCData, "TestData"), QByteArray("embedded bytes\r\n"));
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(FindResource(ResourceType::RCData, 301), QByteArray("\x00\x01\x02\xFF", 4));
    EXPECT_EQ(FindResource(ResourceType::RCData, "#301"), QByteArray("\x00\x01\x02\xFF", 4));
    // Kinds are kept apart.
    EXPECT_FALSE(FindResource(ResourceType::Bitmap, "TESTDATA"));
    // A failed lookup gives an empty result here, whereas LoadResource raises EResNotFound for the
    // same name.
    EXPECT_FALSE(FindResource(ResourceType::RCData, "NoSuchResource"));
}

TEST(Resources, MissingNameDoesNothingMissingNumberRaises) {
    TBitmap bitmap(2, 2);
    bitmap.LoadFromResourceName("NoSuchBitmap");
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_THROW(bitmap.LoadFromResourceID(999), EResNotFound);
    EXPECT_THROW(LoadResource(ResourceType::RCData, "NoSuchResource"), EResNotFound);
    bitmap.LoadFromResourceID(201);
    EXPECT_EQ(bitmap.Width(), 2);
    // The resource is 2 pixels wide, like the bitmap before it, so the blue pixel is what shows
    // that the load took place.
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clBlue);
}

TEST(Resources, ResourceStreamReadsFromTheStartAndRefusesWrites) {
    TResourceStream byName("testdata", ResourceType::RCData);
    EXPECT_EQ(byName.Position(), 0);
    // "embedded bytes" is 14 characters, and the carriage return and line feed make 16.
    EXPECT_EQ(byName.Size(), 16);
    char first[8] = {};
    byName.ReadBuffer(first, 8);
    EXPECT_EQ(QByteArray(first, 8), QByteArray("embedded"));
    EXPECT_THROW(byName.WriteBuffer("x", 1), EStreamError);

    TResourceStream glyph(201, ResourceType::Bitmap);
    TBitmap bitmap;
    // A bitmap resource read as a stream goes through the same loader as a stored BMP.
    bitmap.LoadFromStream(&glyph);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clBlue);

    // The constructor itself raises, by name and by number alike, so no stream without data can
    // come into being.
    EXPECT_THROW(TResourceStream("NoSuchResource", ResourceType::RCData), EResNotFound);
    EXPECT_THROW(TResourceStream(999, ResourceType::RCData), EResNotFound);
}
