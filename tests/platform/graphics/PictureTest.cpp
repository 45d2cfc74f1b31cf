/*
 * Checks how a picture chooses, keeps, copies and draws its graphic. One small half-transparent
 * image feeds the tests: it is written to a temporary folder and loaded back through TPicture, or
 * set directly on a TPngImage. The file's extension picks the class and its bytes must then
 * decode; if either step fails, the graphic already held has to stay. The last test draws the
 * image on a white canvas to see its alpha honoured.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicErrors.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/graphics/Picture.h"
#include "tests/platform/graphics/CanvasFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// A 6 x 6 image, red in its left half and fully transparent in its right half.
QImage HalfTransparent() {
    // The format needs an alpha channel, and the fill is required because a new QImage has
    // undefined pixels.
    QImage image(6, 6, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// Each test gets its own folder, which QTemporaryDir removes with its files when the fixture goes.
class PictureFiles : public ::testing::Test {
protected:
    String Write(const char* name, const QImage& image, const char* format) {
        const String path = dir_.filePath(name);
        // The format is passed separately, so the name need not match the contents: "a.xyz" below
        // holds a valid PNG.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QTemporaryDir dir_;
};

}  // namespace

struct ExtensionCase {
    const char* file;
    const char* format;
    const char* className;
};

class PictureLoad : public PictureFiles, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(PictureLoad, PicksTheGraphicClassByExtension) {
    const ExtensionCase& c = GetParam();
    const String path = Write(c.file, HalfTransparent(), c.format);
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    picture.LoadFromFile(path);
    // Asserted rather than expected, because the next line follows the pointer.
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->ClassName(), QLatin1String(c.className));
    EXPECT_EQ(picture.Width(), 6);
    EXPECT_EQ(picture.Height(), 6);
    // A load must notify at least once; how many times is left open.
    EXPECT_GE(changes, 1);
}

// "a.PNG" in capitals shows that the extension's case does not matter. JPEG has no alpha and loses
// detail, so only class and size are compared.
INSTANTIATE_TEST_SUITE_P(Graphics, PictureLoad,
                         ::testing::Values(ExtensionCase{"a.bmp", "BMP", "TBitmap"},
                                           ExtensionCase{"a.PNG", "PNG", "TPngImage"},
                                           ExtensionCase{"a.ico", "ICO", "TIcon"},
                                           ExtensionCase{"a.jpg", "JPEG", "TJPEGImage"}));

// The two failures differ: first good bytes under an unknown extension, then a known extension
// over bytes that do not decode. The width of 6 at the end is that of keep.png.
TEST_F(PictureFiles, UnknownExtensionAndBadDataRaiseAndKeepThePicture) {
    TPicture picture;
    picture.LoadFromFile(Write("keep.png", HalfTransparent(), "PNG"));
    EXPECT_THROW(picture.LoadFromFile(Write("a.xyz", HalfTransparent(), "PNG")), EInvalidGraphic);
    QFile bad(dir_.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a png at all");
    bad.close();
    EXPECT_THROW(picture.LoadFromFile(bad.fileName()), EInvalidGraphic);
    EXPECT_EQ(picture.Width(), 6);
}

TEST(Picture, AssignCopiesTheGraphicAndBitmapForcesABitmap) {
    TPicture source;
    TPngImage png;
    png.SetImage(HalfTransparent());
    source.SetGraphic(&png);
    TPicture copy;
    copy.Assign(&source);
    ASSERT_NE(copy.Graphic(), nullptr);
    // Different pointers but the same class: the copy owns a graphic of its own.
    EXPECT_NE(copy.Graphic(), source.Graphic());
    EXPECT_EQ(copy.Graphic()->ClassName(), QLatin1String("TPngImage"));
    EXPECT_EQ(copy.Width(), 6);
    // Assigning null empties the picture, and its width then reads as 0.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Graphic(), nullptr);
    EXPECT_EQ(copy.Width(), 0);
    // Asking an empty picture for its bitmap creates one, and asking again must return that same
    // object.
    TBitmap* bitmap = copy.Bitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(copy.Bitmap(), bitmap);
}

class PngDraw : public CanvasTest {};

TEST_F(PngDraw, AlphaLeavesTheDestinationWhereTransparent) {
    TPngImage png;
    png.SetImage(HalfTransparent());
    canvas_.Draw(0, 0, &png);
    // Column 1 lies in the red half; column 4 is in the transparent half, where the white canvas
    // shows through.
    EXPECT_EQ(At(1, 1), clRed);
    EXPECT_EQ(At(4, 1), clWhite);
}
