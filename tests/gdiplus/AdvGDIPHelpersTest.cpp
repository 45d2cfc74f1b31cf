// Colour helpers, look flags, matrix rotation about a point, encoder choice and quality, and
// the streams handed to GDI+.
#include "tests/gdiplus/GdipCanvas.h"

#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QTemporaryDir>

namespace {

TEST(ColorHelpersTest, PackAndResolveWindowsColours) {
    // TColor keeps red in its lowest byte while ARGB keeps it in bits 16 to 23, so the helper has
    // to swap red and blue; alpha 128 becomes the top byte 0x80.
    EXPECT_EQ(AlphaColorToARGB(128, clRed), 0x80FF0000u);
    EXPECT_EQ(ColorToOpaqueARGB(clBlue), 0xFF0000FFu);
    // clBtnFace and clHighlight name system colours rather than RGB values, so these two lines
    // also pin the colours the platform resolves them to.
    EXPECT_EQ(ColorToOpaqueARGB(clBtnFace), 0xFFF0F0F0u);
    EXPECT_EQ(ColorToOpaqueARGB(clHighlight), 0xFF3399FFu);
    EXPECT_EQ(MakeARGB(1, 2, 3, 4), 0x01020304u);
    EXPECT_EQ(MakeOpaqueARGB(0x10, 0x20, 0x30), 0xFF102030u);
    EXPECT_EQ(ARGBRed(0x80112233), 0x11);
    EXPECT_EQ(ARGBGreen(0x80112233), 0x22);
    EXPECT_EQ(ARGBBlue(0x80112233), 0x33);
    const TGPRectF r = MakeGPRectF(1, 2, 3, 4);
    // Gives each field its own decimal place, 1 + 20 + 300 + 4000 = 4321, so that two swapped
    // fields would change the sum.
    EXPECT_EQ(r.X + r.Y * 10 + r.Width * 100 + r.Height * 1000, 4321);
    EXPECT_EQ(MakeGPPoint(5, 6).Y, 6);
    EXPECT_EQ(MakeGPPointF(5, 6).X, 5);
}

TEST(LookFlagsTest, EachFlagIsFalseUntilSet) {
    struct Case {
        void (*set)(bool);
        bool (*get)();
    };
    const Case cases[] = {{SetWin7ScenicRibbonFlag, GetWin7ScenicRibbonFlag},
                          {SetWindows8Flag, GetWindows8Flag},
                          {SetGlassTabsFlag, GetGlassTabsFlag}};
    for (const Case& c : cases) {
        // The flags outlive a test, so this holds only while whoever sets one puts it back, as the
        // end of the loop does.
        EXPECT_FALSE(c.get());
        c.set(true);
        EXPECT_TRUE(c.get());
        for (const Case& other : cases) {
            // The getter's address identifies the row. The flag just set is skipped and the other
            // two must still read false, which shows that no two flags share storage.
            if (other.get != c.get) {
                EXPECT_FALSE(other.get());
            }
        }
        c.set(false);
    }
}

TEST(MatrixTest, RotateAtEqualsTranslateRotateTranslate) {
    GdiplusSession session;
    const TGPPointF center = MakeGPPointF(10, 20);
    for (const MatrixOrder order : {MatrixOrderAppend, MatrixOrderPrepend}) {
        // Unequal scales and an offset make the order matter: on an identity matrix, appending and
        // prepending would give the same result and hide a mix-up.
        TGPMatrix rotated(2, 0, 0, 3, 5, 7);
        TGPMatrix steps(2, 0, 0, 3, 5, 7);
        EXPECT_EQ(rotated.RotateAt(30, center, order), Ok);
        // Appended steps act in call order, so the first one moves the centre to the origin by
        // (-10, -20). A prepended step acts before the earlier ones, so the calls run backwards
        // and the first must be the move back by (10, 20).
        const REAL sign = order == MatrixOrderAppend ? -1 : 1;
        steps.Translate(sign * center.X, sign * center.Y, order);
        steps.Rotate(30, order);
        steps.Translate(-sign * center.X, -sign * center.Y, order);
        TMatrixArray a{}, b{};
        rotated.GetElements(a);
        steps.GetElements(b);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(a[std::size_t(i)], b[std::size_t(i)], 1e-4) << i;
    }
    // Appended to the identity, the centre itself stays where it is.
    TGPMatrix about;
    about.RotateAt(90, center, MatrixOrderAppend);
    TGPPointF point = center;
    about.TransformPoints(&point);
    EXPECT_NEAR(point.X, 10, 1e-4);
    EXPECT_NEAR(point.Y, 20, 1e-4);
    // A quarter turn about (10, 20) maps (x, y) to (30 - y, x + 10), hence the offset 30; the
    // centre gives (30 - 20, 10 + 10), which is itself.
    EXPECT_NEAR(about.OffsetX(), 30, 1e-4);
}

TEST(EncoderTest, QualityIsClampedIntoItsCell) {
    struct Case {
        int given;
        std::uint32_t stored;
    };
    // One value below the range 0 to 100, one above it and one inside, which must pass through
    // unchanged.
    for (const Case c : {Case{-5, 0}, Case{150, 100}, Case{75, 75}}) {
        TQualityEncoderParams params;
        MakeQualityEncoderParams(c.given, params);
        EXPECT_EQ(params.Params.Count, 1u);
        const EncoderParameter& p = params.Params.Parameter[0];
        EXPECT_EQ(p.Guid, EncoderQuality);
        EXPECT_EQ(p.NumberOfValues, 1u);
        EXPECT_EQ(p.Type, 4u);
        EXPECT_EQ(*static_cast<const std::uint32_t*>(p.Value), c.stored) << c.given;
    }
}

class EncoderSaveTest : public GdipCanvasTest {};

TEST_F(EncoderSaveTest, PngAndJpegSavedThroughTheirEncodersReloadWithTheirSize) {
    QTemporaryDir dir;
    TGPBitmap bitmap(23, 17, PixelFormat32bppARGB);
    for (const TImageType type : {itPNG, itJPEG}) {
        TGUID encoder;
        GetEncoderClsid(type, encoder);
        EXPECT_NE(encoder, TGUID{}) << type;
        TQualityEncoderParams quality;
        MakeQualityEncoderParams(80, quality);
        // The name carries no extension, so the file's format is decided by the encoder alone and
        // the reload has to recognise it from the content.
        const String file = dir.filePath(QStringLiteral("image%1").arg(int(type)));
        // The quality block is passed for JPEG only. Its parameter points at the stored value, so
        // the struct has to stay alive during the save.
        EXPECT_EQ(bitmap.Save(file, encoder, type == itJPEG ? &quality.Params : nullptr), Ok);
        TGPImage reloaded(file);
        EXPECT_EQ(reloaded.Width(), 23u) << type;
        EXPECT_EQ(reloaded.Height(), 17u) << type;
        EXPECT_EQ(reloaded.GetFormat(), type == itPNG ? ifPNG : ifJPEG);

        IStreamPtr stream;
        // With true the stream owns its memory block and frees it on the last release, so the test
        // has nothing to free.
        ASSERT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
        EXPECT_EQ(bitmap.Save(stream, encoder), Ok);
        // Loading reads from the current position, so the stream goes back to its first byte
        // instead of staying where the save left it.
        stream->Seek(0, STREAM_SEEK_SET, nullptr);
        TGPBitmap fromStream(stream);
        EXPECT_EQ(fromStream.Width(), 23u) << type;
    }
}

TEST_F(EncoderSaveTest, GifHasNoEncoderAndASaveWithItWritesNothing) {
    // Starts with a non-zero value so that the next check proves GetEncoderClsid overwrites it for
    // a type without an encoder, and doesn't just leave it alone.
    TGUID encoder{0x1234, 1, 2, {}};
    GetEncoderClsid(itGIF, encoder);
    EXPECT_EQ(encoder, TGUID{});
    QTemporaryDir dir;
    const String file = dir.filePath(QStringLiteral("image.gif"));
    TGPBitmap bitmap(4, 4);
    EXPECT_NE(bitmap.Save(file, encoder), Ok);
    // A failed save must not leave an empty file behind either; the stream below is held to the
    // same rule through its size.
    EXPECT_FALSE(QFile::exists(file));
    IStreamPtr stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
    EXPECT_NE(bitmap.Save(stream, encoder), Ok);
    STATSTG stat;
    // STATFLAG_NONAME leaves the name out, so there is no returned string to free.
    stream->Stat(&stat, STATFLAG_NONAME);
    EXPECT_EQ(stat.cbSize, 0u);
}

TEST(StreamTest, GraphicToStreamHoldsTheSavedBytesPositionedAtTheEnd) {
    TBitmap bitmap;
    bitmap.SetWidth(5);
    bitmap.SetHeight(3);
    const QByteArray saved = bitmap.SaveToBytes();
    IStreamPtr stream;
    GraphicToStream(&bitmap, stream);
    // Stops here on a null stream, as the lines below dereference it.
    ASSERT_NE(stream, nullptr);
    std::uint64_t position = 0;
    // Moving by 0 from the current position changes nothing and just reports where the stream
    // stands.
    stream->Seek(0, STREAM_SEEK_CUR, &position);
    EXPECT_EQ(position, std::uint64_t(saved.size()));
    std::vector<unsigned char> bytes;
    // The position is already at the end, so a plain read from here would give nothing; the helper
    // has to deliver the bytes from the start.
    ASSERT_TRUE(ReadWholeStream(*stream, bytes));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
              saved);
}

TEST(StreamTest, GraphicToStreamRaisesWhenTheMemoryCannotBeHad) {
    TBitmap bitmap;
    bitmap.SetWidth(5);
    bitmap.SetHeight(3);
    IStreamPtr stream;
    // Declared after the bitmap has its size, so that the failure hits the stream's allocation and
    // not the setup. It stays in force to the end of the test.
    const ScopedGlobalAllocFailure failing;
    try {
        GraphicToStream(&bitmap, stream);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Could not allocate memory for image"));
    }
    // The caller's pointer stays null when the call raises, so no half-filled stream gets out.
    EXPECT_EQ(stream, nullptr);
}

TEST(StreamTest, FixedAdapterStatGivesNoName) {
    TMemoryStream memory;
    memory.Write("abcd", 4);
    TFixedStreamAdapter adapter(&memory);
    STATSTG stat;
    // A stale pointer shows that Stat itself clears the name; a caller that frees the returned
    // name would otherwise free this one.
    stat.pwcsName = u"stale";
    EXPECT_EQ(adapter.Stat(&stat, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(stat.pwcsName, nullptr);
    EXPECT_EQ(stat.cbSize, 4u);
}

}  // namespace
