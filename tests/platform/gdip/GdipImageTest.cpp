// Images: decoding test-made files, pixels, drawing, colour keys, encoders.
#include "platform/core/AtomicFile.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/gdip/GdipSurface.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QLoggingCategory>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageWriter>

#include <random>

namespace {

using ImageHandle = std::unique_ptr<GpImage, GpDeleter<GpImage, GdipDisposeImage>>;

// Wraps the bytes in a memory stream that frees its memory with the last reference. The check is
// an EXPECT because gtest's ASSERT macros return without a value and so can't be used in a
// function that returns one; the same holds for the other helpers here.
IStreamPtr StreamOf(const QByteArray& bytes) {
    IStreamPtr stream;
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
    std::uint32_t written = 0;
    stream->Write(bytes.constData(), std::uint32_t(bytes.size()), &written);
    return stream;  // left at its end: loading reads from the start
}

// A 7 x 5 picture: red with a blue pixel at (1, 2), as a file of the format.
QByteArray PictureFile(const char* format, QImage::Format pixels = QImage::Format_RGB32) {
    QImage image(7, 5, pixels);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(1, 2, QColor(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

// Qt reads GIF but does not write it: the same picture as a GIF made by hand. The codes go
// out three bits wide, with a clear code before every two pixels so that the width never
// grows.
QByteArray GifPictureFile() {
    QByteArray gif("GIF89a");
    // GIF stores its 16-bit numbers low byte first: 7 goes out as 07 00.
    auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char(value >> 8));
    };
    word(7);
    word(5);
    // The lengths here and on the next line are needed because the strings hold zero bytes, at
    // which a plain append would stop.
    gif.append("\x81\x00\x00", 3);                                       // a table of 4 colours
    gif.append("\xFF\x00\x00\x00\x00\xFF\x00\x00\x00\x00\x00\x00", 12);  // red, blue
    // One frame at offset (0, 0) with the full 7 x 5 size, so it covers the whole canvas.
    gif.append(',');
    word(0);
    word(0);
    word(7);
    word(5);
    gif.append('\0');
    gif.append('\2');  // minimum code size
    QByteArray data;
    // Bits not yet written out and how many of them there are; the lowest bit is the oldest.
    int bits = 0, used = 0;
    // Packs codes from the low bit upward and writes each byte once it is full. The first three
    // codes 4, 0, 0 make nine bits: byte 0x04 goes out and one bit stays behind, so the next code
    // is shifted left by one.
    auto code = [&](int value) {
        bits |= value << used;
        used += 3;
        while (used >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            used -= 8;
        }
    };
    // With a minimum code size of 2, codes 0 to 3 are the table's colours, which puts the clear
    // code at 4 and the end code at 5.
    constexpr int kClear = 4, kEnd = 5;
    for (int i = 0; i < 35; ++i) {
        if (i % 2 == 0)
            code(kClear);
        // Pixels run row by row, so (1, 2) is number 2 * 7 + 1 = 15; it takes colour 1, blue, and
        // the others colour 0, red.
        code(i == 2 * 7 + 1 ? 1 : 0);
    }
    code(kEnd);
    // 18 clear codes, 35 pixels and the end code are 54 codes or 162 bits: 20 full bytes and two
    // bits left over, which go out here as a 21st byte.
    if (used > 0)
        data.append(char(bits));
    // The data goes out as a single sub-block. Its length is one byte, so a larger picture with
    // more than 255 bytes of data would have to be split.
    gif.append(char(data.size()));
    gif.append(data);
    // An empty sub-block ends the picture data, and the semicolon ends the file.
    gif.append('\0');
    gif.append(';');
    return gif;
}

// Gives an empty handle when loading leaves the pointer null; pass a status to learn why. The
// temporary stream gives up its reference at the end of the loading statement, so callers use the
// image without holding on to its source.
ImageHandle Load(const QByteArray& bytes, Status* status = nullptr) {
    GpImage* image = nullptr;
    const Status s = GdipLoadImageFromStream(StreamOf(bytes).get(), &image);
    if (status != nullptr)
        *status = s;
    return ImageHandle(image);
}

// Passing no pixel memory and a stride of 0 leaves the allocation to the bitmap. Tests rely on it
// starting out fully transparent, which NewBitmapsAreTransparentArgbReadUnpremultiplied checks for
// one pixel.
ImageHandle NewArgb(int width, int height) {
    GpBitmap* bitmap = nullptr;
    EXPECT_EQ(GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap),
              Ok);
    return ImageHandle(bitmap);
}

// Adds nothing to its base; it gives the image tests a suite name of their own on the shared
// drawing surface.
class GdipImageTest : public GdipSurfaceTest {};

// Each row names the file to make and what must be reported for it. PNG appears twice because the
// reported pixel format follows the file's alpha channel: 24 bits without one, 32 with one.
TEST_F(GdipImageTest, TestMadeFilesOfEachFormatDecodeWithSizeAndPixelFormat) {
    struct Case {
        const char* format;
        QImage::Format pixels;
        GUID raw;
        int pixelFormat;
    };
    const Case cases[] = {
        {"png", QImage::Format_RGB32, ImageFormatPNG, PixelFormat24bppRGB},
        {"png", QImage::Format_ARGB32, ImageFormatPNG, PixelFormat32bppARGB},
        {"jpeg", QImage::Format_RGB32, ImageFormatJPEG, PixelFormat24bppRGB},
        {"bmp", QImage::Format_RGB888, ImageFormatBMP, PixelFormat24bppRGB},
        {"gif", QImage::Format_RGB32, ImageFormatGIF, PixelFormat8bppIndexed},
        {"ico", QImage::Format_ARGB32, ImageFormatIcon, PixelFormat32bppARGB},
        {"tiff", QImage::Format_ARGB32, ImageFormatTIFF, PixelFormat32bppARGB},
    };
    for (const Case& c : cases) {
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // text.
        const bool gif = std::string_view(c.format) == "gif";
        Status status = GenericError;
        ImageHandle image = Load(gif ? GifPictureFile() : PictureFile(c.format, c.pixels), &status);
        // Stops the test on failure, since the calls below would otherwise work on a null image.
        ASSERT_EQ(status, Ok) << c.format;
        UINT width = 0, height = 0;
        int pixelFormat = 0;
        GUID raw;
        EXPECT_EQ(GdipGetImageWidth(image.get(), &width), Ok);
        EXPECT_EQ(GdipGetImageHeight(image.get(), &height), Ok);
        EXPECT_EQ(GdipGetImagePixelFormat(image.get(), &pixelFormat), Ok);
        EXPECT_EQ(GdipGetImageRawFormat(image.get(), &raw), Ok);
        EXPECT_EQ(width, 7u) << c.format;
        EXPECT_EQ(height, 5u) << c.format;
        EXPECT_EQ(pixelFormat, c.pixelFormat) << c.format;
        EXPECT_TRUE(raw == c.raw) << c.format;
        ARGB pixel = 0;
        // (6, 0) is the top right corner, away from the blue pixel. The wide tolerance leaves room
        // for JPEG's colour error.
        EXPECT_EQ(GdipBitmapGetPixel(static_cast<GpBitmap*>(image.get()), 6, 0, &pixel), Ok);
        EXPECT_TRUE(Near(pixel, kRed, 40)) << c.format;
        if (c.raw == ImageFormatJPEG)
            continue;  // lossy: one blue pixel smears
        EXPECT_EQ(GdipBitmapGetPixel(static_cast<GpBitmap*>(image.get()), 1, 2, &pixel), Ok);
        EXPECT_EQ(pixel, kBlue) << c.format;
    }
}

TEST_F(GdipImageTest, TruncatedOrRandomBytesGiveAnErrorStatus) {
    // The codecs' warnings about the broken files are expected here (libpng still prints its
    // own errors).
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio=false"));
    const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    const QByteArray png = PictureFile("png");
    Status status = Ok;
    EXPECT_FALSE(Load(QByteArray(), &status));
    EXPECT_EQ(status, UnknownImageFormat);
    EXPECT_FALSE(Load(QByteArray("not an image at all"), &status));
    EXPECT_EQ(status, UnknownImageFormat);
    // 20 bytes hold the PNG signature but break off inside the header chunk, after the width. The
    // data can thus be recognised as PNG and still fail, so any error status will do here.
    EXPECT_FALSE(Load(png.left(20), &status));
    EXPECT_NE(status, Ok);
    // A fixed seed gives the same 200 broken files on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        // Odd rounds cut the file at a random length, even rounds keep it whole; then one to five
        // bytes are overwritten. Round 7, for example, cuts the file and overwrites three.
        QByteArray bytes = round % 2 ? png.left(int(random() % png.size())) : png;
        for (int i = 0; i < 1 + round % 5; ++i) {
            // The cut can leave nothing, and the remainder by a size of 0 below would be
            // undefined.
            if (!bytes.isEmpty())
                bytes[int(random() % bytes.size())] = char(random());
        }
        ImageHandle image = Load(bytes, &status);
        // Some damaged files may still decode, so neither outcome is required, only that they
        // agree: an image comes back exactly when the status is Ok.
        EXPECT_EQ(status == Ok, image != nullptr);
    }
}

TEST_F(GdipImageTest, MissingFileAnswersFileNotFound) {
    GpImage* image = nullptr;
    EXPECT_EQ(GdipLoadImageFromFile(u"/nonexistent/picture.png", &image), FileNotFound);
}

TEST_F(GdipImageTest, NewBitmapsAreTransparentArgbReadUnpremultiplied) {
    ImageHandle image = NewArgb(4, 3);
    auto* bitmap = static_cast<GpBitmap*>(image.get());
    int format = 0;
    EXPECT_EQ(GdipGetImagePixelFormat(image.get(), &format), Ok);
    // The number is spelled out because NewArgb passes the named constant: comparing with the name
    // would not notice a wrong value behind it.
    EXPECT_EQ(format, 0x26200A);
    // Starts as a value other than the expected 0, so a call that leaves it untouched is caught.
    ARGB pixel = 1;
    EXPECT_EQ(GdipBitmapGetPixel(bitmap, 3, 2, &pixel), Ok);
    EXPECT_EQ(pixel, 0u);
    ASSERT_EQ(GdipBitmapSetPixel(bitmap, 1, 1, 0x80FF8040), Ok);
    EXPECT_EQ(GdipBitmapGetPixel(bitmap, 1, 1, &pixel), Ok);
    // Stored premultiplied, this colour would be about 0x80804020, and reading it back that way
    // would fail by far. The tolerance of 2 covers the rounding of going there and back at half
    // alpha.
    EXPECT_TRUE(Near(pixel, 0x80FF8040, 2));
    // x runs from 0 to 3 in a bitmap 4 wide, so 4 is the first column outside it.
    EXPECT_EQ(GdipBitmapGetPixel(bitmap, 4, 0, &pixel), InvalidParameter);
    EXPECT_EQ(GdipBitmapSetPixel(bitmap, 0, -1, 0), InvalidParameter);
}

TEST_F(GdipImageTest, BitmapTooLargeToAllocateAnswersOutOfMemory) {
    GpBitmap* bitmap = nullptr;
    // 2^20 by 2^20 pixels of 4 bytes are 2^42 bytes, or 4 TiB. The sides are valid in themselves,
    // so the answer is about memory; a side of 0 below is a bad parameter instead.
    EXPECT_EQ(
        GdipCreateBitmapFromScan0(1 << 20, 1 << 20, 0, PixelFormat32bppARGB, nullptr, &bitmap),
        OutOfMemory);
    EXPECT_EQ(GdipCreateBitmapFromScan0(0, 5, 0, PixelFormat32bppARGB, nullptr, &bitmap),
              InvalidParameter);
}

TEST_F(GdipImageTest, BitmapFromCallersRowsCopiesThem) {
    std::uint32_t rows[2][3] = {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {0, 0x80FFFFFF, 0xFF000000}};
    GpBitmap* bitmap = nullptr;
    // The stride of 12 is three pixels of 4 bytes, with no padding between the rows.
    ASSERT_EQ(GdipCreateBitmapFromScan0(3, 2, 12, PixelFormat32bppARGB,
                                        reinterpret_cast<BYTE*>(rows), &bitmap),
              Ok);
    ImageHandle owned(bitmap);
    // Changes the caller's array after the bitmap is made; a bitmap that still pointed into it
    // would now read 0 instead of green.
    rows[0][1] = 0;
    ARGB pixel = 0;
    EXPECT_EQ(GdipBitmapGetPixel(bitmap, 1, 0, &pixel), Ok);
    EXPECT_EQ(pixel, 0xFF00FF00u);
}

TEST_F(GdipImageTest, UnscaledImageDrawnAtThreeFourLandsPixelForPixel) {
    ImageHandle image = Load(PictureFile("png"));
    for (int mode : {SmoothingModeNone, SmoothingModeAntiAlias}) {
        ASSERT_EQ(GdipSetSmoothingMode(G(), mode), Ok);
        // Clears what the previous mode drew, so that each mode is judged by its own pixels.
        ASSERT_EQ(GdipGraphicsClear(G(), kWhite), Ok);
        ASSERT_EQ(GdipDrawImageI(G(), image.get(), 3, 4), Ok);
        // Seven columns from 3 and five rows from 4 cover (3, 4) to (9, 8), and the blue pixel
        // lands at (3 + 1, 4 + 2). The white checks sit just outside the left, right and bottom
        // edges, where a half-pixel shift or a blurred edge would show.
        EXPECT_EQ(At(3, 4), kRed) << mode;
        EXPECT_EQ(At(9, 8), kRed) << mode;
        EXPECT_EQ(At(4, 6), kBlue) << mode;
        EXPECT_TRUE(IsWhite(2, 4)) << mode;
        EXPECT_TRUE(IsWhite(10, 4)) << mode;
        EXPECT_TRUE(IsWhite(3, 9)) << mode;
    }
}

TEST_F(GdipImageTest, ScaledImageIsInterpolated) {
    ImageHandle image = NewArgb(2, 1);
    auto* bitmap = static_cast<GpBitmap*>(image.get());
    GdipBitmapSetPixel(bitmap, 0, 0, kBlack);
    GdipBitmapSetPixel(bitmap, 1, 0, kWhite);
    ASSERT_EQ(GdipDrawImageRectI(G(), image.get(), 0, 0, 20, 4), Ok);
    // x = 10 is where the black and the white half meet. Repeating the nearest pixel would give 0
    // or 255 here; the wide limits accept any blend without fixing the filter.
    const int middle = qRed(At(10, 2));
    EXPECT_GT(middle, 40);
    EXPECT_LT(middle, 215);
}

TEST_F(GdipImageTest, ColourKeyRemovesExactlyItsRange) {
    ImageHandle image = NewArgb(4, 1);
    auto* bitmap = static_cast<GpBitmap*>(image.get());
    // The range is tested channel by channel. The last colour shows it: as a whole number
    // 0xFF102032 lies between the two keys, but its blue 0x32 is above the upper key's 0x31, so it
    // must stay. The third fails only on red, 0x0F against 0x10.
    const ARGB colors[4] = {0xFF102030, 0xFF112131, 0xFF0F2030, 0xFF102032};
    for (int x = 0; x < 4; ++x)
        GdipBitmapSetPixel(bitmap, x, 0, colors[x]);
    GpImageAttributes* attributes = nullptr;
    ASSERT_EQ(GdipCreateImageAttributes(&attributes), Ok);
    ASSERT_EQ(GdipSetImageAttributesColorKeys(attributes, ColorAdjustTypeDefault, 1, 0xFF102030,
                                              0xFF112131),
              Ok);
    // Source and target are both 4 x 1, so each pixel is drawn at its own size and the exact
    // colours can be compared.
    ASSERT_EQ(GdipDrawImageRectRectI(G(), image.get(), 0, 0, 4, 1, 0, 0, 4, 1, UnitPixel,
                                     attributes, nullptr, nullptr),
              Ok);
    EXPECT_TRUE(IsWhite(0, 0)) << "the low end is keyed";
    EXPECT_TRUE(IsWhite(1, 0)) << "the high end is keyed";
    EXPECT_EQ(At(2, 0), 0xFF0F2030u) << "red below the range";
    EXPECT_EQ(At(3, 0), 0xFF102032u) << "blue above the range";
    GdipDisposeImageAttributes(attributes);
}

TEST_F(GdipImageTest, PngAndJpegRoundTripWithTheirSize) {
    UINT count = 0, size = 0;
    ASSERT_EQ(GdipGetImageEncodersSize(&count, &size), Ok);
    // Sized by the byte count the library asks for, not by count entries. The codecs pointer looks
    // into this buffer, so the buffer must outlive the lookups.
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    ASSERT_EQ(GdipGetImageEncoders(count, size, codecs), Ok);
    // Finds an encoder by its MIME type and gives nothing if the list has none, as is expected for
    // GIF.
    auto clsidOf = [&](const char16_t* mime) -> std::optional<CLSID> {
        for (UINT i = 0; i < count; ++i)
            if (std::u16string_view(codecs[i].MimeType) == mime)
                return codecs[i].Clsid;
        return std::nullopt;
    };
    EXPECT_FALSE(clsidOf(u"image/gif"));
    ASSERT_TRUE(clsidOf(u"image/bmp"));
    ASSERT_TRUE(clsidOf(u"image/tiff"));
    ImageHandle image = NewArgb(9, 6);
    for (const char16_t* mime : {u"image/png", u"image/jpeg"}) {
        const std::optional<CLSID> clsid = clsidOf(mime);
        ASSERT_TRUE(clsid);
        // Above GDI+'s quality scale of 0 to 100, yet the save must still succeed. The parameter
        // holds only a pointer to this variable, which therefore has to live until the save is
        // done.
        std::uint32_t quality = 150;
        EncoderParameters params;
        params.Count = 1;
        params.Parameter[0] = {EncoderQuality, 1, EncoderParameterValueTypeLong, &quality};
        IStreamPtr stream;
        ASSERT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
        ASSERT_EQ(GdipSaveImageToStream(image.get(), stream.get(), &*clsid, &params), Ok);
        GpImage* back = nullptr;
        // The stream isn't rewound after the save, so loading must find the start by itself.
        ASSERT_EQ(GdipLoadImageFromStream(stream.get(), &back), Ok);
        ImageHandle owned(back);
        UINT width = 0, height = 0;
        GdipGetImageWidth(back, &width);
        GdipGetImageHeight(back, &height);
        EXPECT_EQ(width, 9u);
        EXPECT_EQ(height, 6u);
    }
    const CLSID unknown{};
    IStreamPtr stream;
    CreateStreamOnHGlobal(nullptr, true, &stream);
    EXPECT_NE(GdipSaveImageToStream(image.get(), stream.get(), &unknown, nullptr), Ok);
}

TEST_F(GdipImageTest, SavedFileLoadsBack) {
    QTemporaryDir dir;
    const std::u16string path = (dir.path() + "/saved.bmp").toStdU16String();
    ImageHandle image = Load(PictureFile("png"));
    UINT count = 0, size = 0;
    GdipGetImageEncodersSize(&count, &size);
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GdipGetImageEncoders(count, size, codecs);
    // The encoder is taken by its place in the list, not by the file's extension. The format check
    // at the end therefore also requires BMP to come first.
    ASSERT_EQ(GdipSaveImageToFile(image.get(), path.c_str(), &codecs[0].Clsid, nullptr), Ok);
    GpImage* back = nullptr;
    ASSERT_EQ(GdipLoadImageFromFile(path.c_str(), &back), Ok);
    ImageHandle owned(back);
    GUID raw;
    GdipGetImageRawFormat(back, &raw);
    EXPECT_TRUE(raw == ImageFormatBMP);
}

TEST_F(GdipImageTest, ASaveOnAFullDiskFailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const String path = dir.path() + "/saved.bmp";
    const AnsiString old = "old picture";
    // Puts a file at the target path first, so that the failing save has something it could
    // destroy.
    WriteFileAtomically(path, old);
    ImageHandle image = Load(PictureFile("png"));
    UINT count = 0, size = 0;
    GdipGetImageEncodersSize(&count, &size);
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GdipGetImageEncoders(count, size, codecs);
    {
        // Limited to this block, so that the disk is back to normal before the directory is looked
        // at.
        const FullDisk disk(16);
        EXPECT_EQ(GdipSaveImageToFile(image.get(), path.toStdU16String().c_str(), &codecs[0].Clsid,
                                      nullptr),
                  Win32Error);
    }
    EXPECT_EQ(ReadWholeFile(path), old);
    // Only the old file may be there: a temporary file left behind by the failed save would show
    // up in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("saved.bmp")});
}

TEST_F(GdipImageTest, RotateFlipThumbnailAndClone) {
    ImageHandle image = Load(PictureFile("png"));
    ASSERT_EQ(GdipImageRotateFlip(image.get(), Rotate90FlipNone), Ok);
    UINT width = 0;
    GdipGetImageWidth(image.get(), &width);
    // The quarter turn swaps the sides: 7 x 5 becomes 5 x 7.
    EXPECT_EQ(width, 5u);
    ARGB pixel = 0;
    // (1, 2) turned a quarter clockwise in a 5-high picture lands at (5 - 1 - 2, 1).
    GdipBitmapGetPixel(static_cast<GpBitmap*>(image.get()), 2, 1, &pixel);
    EXPECT_EQ(pixel, kBlue);
    GpImage* thumb = nullptr;
    // A width of 0 asks for the default, which is expected to be 120 pixels.
    ASSERT_EQ(GdipGetImageThumbnail(image.get(), 0, 10, &thumb, nullptr, nullptr), Ok);
    ImageHandle ownedThumb(thumb);
    GdipGetImageWidth(thumb, &width);
    EXPECT_EQ(width, 120u);
    GpImage* clone = nullptr;
    ASSERT_EQ(GdipCloneImage(image.get(), &clone), Ok);
    ImageHandle ownedClone(clone);
    // Paints only the clone, then reads the same place in the original; shared pixels would turn
    // up green there.
    GdipBitmapSetPixel(static_cast<GpBitmap*>(clone), 2, 1, kGreen);
    GdipBitmapGetPixel(static_cast<GpBitmap*>(image.get()), 2, 1, &pixel);
    EXPECT_EQ(pixel, kBlue) << "the clone has pixels of its own";
}

TEST_F(GdipImageTest, ImageGraphicsShareOnePainterAndLendAContext) {
    ImageHandle image = NewArgb(10, 10);
    GpGraphics* first = nullptr;
    GpGraphics* second = nullptr;
    ASSERT_EQ(GdipGetImageGraphicsContext(image.get(), &first), Ok);
    ASSERT_EQ(GdipGetImageGraphicsContext(image.get(), &second), Ok);
    BrushHandle red = SolidBrush(kRed);
    EXPECT_EQ(GdipFillRectangle(first, red.get(), 0, 0, 5, 10), Ok);
    // The image can't be turned while graphics are open on it, since that would replace the pixels
    // they draw on.
    EXPECT_EQ(GdipImageRotateFlip(image.get(), Rotate90FlipNone), ObjectBusy);
    HDC dc = nullptr;
    // The context is borrowed through the second graphics while the first is still open and has
    // already drawn. It is given back before either of them is deleted.
    ASSERT_EQ(GdipGetDC(second, &dc), Ok);
    ASSERT_NE(dc, nullptr);
    EXPECT_NE(dc->Painter(), nullptr);
    GdipReleaseDC(second, dc);
    GdipDeleteGraphics(first);
    GdipDeleteGraphics(second);
    ARGB pixel = 0;
    GdipBitmapGetPixel(static_cast<GpBitmap*>(image.get()), 2, 2, &pixel);
    // (2, 2) lies in the filled left half, x from 0 to 4; (7, 2) lies outside it and must still be
    // transparent.
    EXPECT_EQ(pixel, kRed);
    GdipBitmapGetPixel(static_cast<GpBitmap*>(image.get()), 7, 2, &pixel);
    EXPECT_EQ(pixel, 0u);
}

TEST_F(GdipImageTest, TextureIsTiledFromTheOriginAndKeepsItsCopy) {
    ImageHandle image = NewArgb(2, 2);
    auto* bitmap = static_cast<GpBitmap*>(image.get());
    GdipBitmapSetPixel(bitmap, 0, 0, kRed);
    GdipBitmapSetPixel(bitmap, 1, 0, kBlue);
    GdipBitmapSetPixel(bitmap, 0, 1, kBlue);
    GdipBitmapSetPixel(bitmap, 1, 1, kRed);
    GpTexture* texture = nullptr;
    ASSERT_EQ(GdipCreateTexture(image.get(), WrapModeTile, &texture), Ok);
    // Owns the texture as a brush; the plain pointer stays in use below for the fill.
    BrushHandle owned(texture);
    // The source is gone before the first fill, so the texture has to draw from pixels of its own.
    image.reset();
    for (int mode : {SmoothingModeNone, SmoothingModeAntiAlias}) {
        GdipSetSmoothingMode(G(), mode);
        ASSERT_EQ(GdipFillRectangle(G(), texture, 3, 3, 8, 8), Ok);
        // With tiles laid from (0, 0), a surface pixel takes the texture pixel at its coordinates
        // modulo 2: (4, 4) takes (0, 0), red, while (5, 4) and (3, 4) take (1, 0), blue.
        EXPECT_EQ(At(4, 4), kRed) << mode;
        EXPECT_EQ(At(5, 4), kBlue) << mode;
        EXPECT_EQ(At(3, 4), kBlue) << mode;
        EXPECT_TRUE(IsWhite(2, 4)) << mode;
    }
}

TEST_F(GdipImageTest, UnbuiltConversionsAnswerNotImplemented) {
    ImageHandle image = NewArgb(2, 2);
    void* hbitmap = nullptr;
    EXPECT_EQ(GdipCreateHBITMAPFromBitmap(static_cast<GpBitmap*>(image.get()), &hbitmap, 0),
              NotImplemented);
    // The missing second image is reported before the call answers that it isn't implemented, so a
    // caller's mistake is still told apart.
    EXPECT_EQ(GdipSaveAddImage(image.get(), nullptr, nullptr), InvalidParameter);
    EXPECT_EQ(GdipSaveAddImage(image.get(), image.get(), nullptr), NotImplemented);
}

}  // namespace
