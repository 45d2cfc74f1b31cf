// Loading, assigning and streaming both GDI+ pictures: events, emptiness, the bytes kept,
// sizes, URLs and resources.
#include "gdiplus/AdvGDIPPicture.h"
#include "gdiplus/GDIPicture.h"
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Resources.h"
#include "tests/gdiplus/PictureFiles.h"
#include "tests/gdiplus/PictureResources.h"
#include "tests/kit/GdiplusSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PictureFiles;

// Runs one set of loading, assigning and streaming tests over both TAdvGDIPPicture and
// TGDIPPicture, then a few tests for behaviour checked on one class or differing between them. The
// typed fixture logs OnChange and OnClear into a single string, so a test can check the order of
// events as well as their number. Input comes from byte arrays, scratch files or registered
// resources, and results are compared with the original bytes or the known size. The PNG here is
// encoded once and kept, so comparisons in different tests use identical bytes.
QByteArray Png300x200() {
    static const QByteArray bytes = Encode(Filled(300, 200, qRgb(0, 128, 0)), "PNG");
    return bytes;
}

// The handlers are hooked to the fixture's own picture; a second picture that a test creates
// leaves the event log alone.
template <typename P>
class PictureLoadTest : public ::testing::Test {
protected:
    PictureLoadTest() {
        PictureResources::Register();
        picture.OnChange = [this](TObject*) { events += "change "; };
        picture.OnClear = [this](TObject*) { events += "clear "; };
    }
    // The stream is destroyed on return, so what a test reads later must come from bytes the
    // picture keeps itself.
    void LoadBytes(const QByteArray& bytes) {
        TMemoryStream stream;
        LoadInto(stream, bytes);
        picture.LoadFromStream(&stream);
    }

    GdiplusSession session;
    P picture;
    std::string events;
};

using PictureKinds = ::testing::Types<TAdvGDIPPicture, TGDIPPicture>;
// Instantiates each typed test once per picture class. Inside them TypeParam is that class, and
// fixture members need "this->" because the base class depends on the template parameter.
TYPED_TEST_SUITE(PictureLoadTest, PictureKinds);

TYPED_TEST(PictureLoadTest, StreamLoadMeasuresAndSavesTheSameBytes) {
    this->LoadBytes(Png300x200());
    EXPECT_FALSE(this->picture.Empty());
    EXPECT_EQ(this->picture.Width(), 300);
    EXPECT_EQ(this->picture.Height(), 200);
    EXPECT_EQ(this->events, "change ");
    EXPECT_EQ(this->picture.SaveToBytes(), Png300x200());
}

TYPED_TEST(PictureLoadTest, DataRoundTripIsByteForByte) {
    this->LoadBytes(Png300x200());
    TMemoryStream data;
    this->picture.WriteData(&data);
    // Rewinds so that ReadData starts at the first byte WriteData produced and not behind the
    // last.
    data.SetPosition(0);
    TypeParam copy;
    copy.ReadData(&data);
    EXPECT_FALSE(copy.Empty());
    EXPECT_EQ(copy.SaveToBytes(), Png300x200());
}

TYPED_TEST(PictureLoadTest, AssignNilRaisesChangeThenClearAndEmpties) {
    this->LoadBytes(Png300x200());
    // Drops the "change " logged by the load, leaving just the events of the assignment.
    this->events.clear();
    this->picture.Assign(nullptr);
    EXPECT_EQ(this->events, "change clear ");
    EXPECT_TRUE(this->picture.Empty());
    EXPECT_EQ(this->picture.Data().MemorySize(), 0);
}

TYPED_TEST(PictureLoadTest, AssignFromUnsupportedSourceKeepsNoBytes) {
    this->LoadBytes(Png300x200());
    // A string list cannot be turned into a picture. The assignment still discards the old bytes,
    // so a later save writes nothing and does not bring the former PNG back.
    TStringList notAGraphic;
    this->picture.Assign(&notAGraphic);
    EXPECT_TRUE(this->picture.Empty());
    EXPECT_EQ(this->picture.Data().MemorySize(), 0);
    TMemoryStream saved;
    this->picture.SaveToStream(&saved);
    EXPECT_EQ(saved.Size(), 0);
}

TYPED_TEST(PictureLoadTest, AssignCopiesPicturesAndBitmaps) {
    TypeParam source;
    TMemoryStream stream;
    LoadInto(stream, Png300x200());
    source.LoadFromStream(&stream);
    this->picture.Assign(&source);
    EXPECT_EQ(this->picture.SaveToBytes(), Png300x200());
    EXPECT_EQ(this->picture.Width(), 300);

    // A bitmap replaces the 300 by 200 picture, and 12 by 7 shows that the size is measured anew.
    // The replacement raises one change and no clear.
    TBitmap bitmap(12, 7);
    this->events.clear();
    this->picture.Assign(&bitmap);
    EXPECT_FALSE(this->picture.Empty());
    EXPECT_EQ(this->picture.Width(), 12);
    EXPECT_EQ(this->picture.Height(), 7);
    EXPECT_EQ(this->events, "change ");
}

TYPED_TEST(PictureLoadTest, AllocationFailureRaisesAndKeepsTheBytes) {
    this->LoadBytes(Png300x200());
    {
        // The block limits the forced allocation failure to the measuring call, so the checks
        // after it run with allocation working again.
        const ScopedGlobalAllocFailure failure;
        try {
            this->picture.GetImageSizes();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Could not allocate memory for image"));
        }
    }
    EXPECT_FALSE(this->picture.Empty());
    EXPECT_EQ(this->picture.SaveToBytes(), Png300x200());
}

TYPED_TEST(PictureLoadTest, UndecodableBytesMeasureZeroWithoutError) {
    // Empty tells whether something was loaded, not whether it can be decoded: 64 letters count as
    // a picture, the width is 0 and measuring still reports success.
    this->LoadBytes(QByteArray(64, 'x'));
    EXPECT_FALSE(this->picture.Empty());
    EXPECT_EQ(this->picture.Width(), 0);
    EXPECT_TRUE(this->picture.GetImageSizes());
}

TYPED_TEST(PictureLoadTest, LoadFromFileSwallowsErrors) {
    const ScratchDir dir;
    // A picture is loaded first so that the missing file has something to drop; the error is
    // swallowed, but the old picture does not survive it.
    this->LoadBytes(Png300x200());
    EXPECT_NO_THROW(this->picture.LoadFromFile(dir.Path(QStringLiteral("missing.png"))));
    EXPECT_TRUE(this->picture.Empty());

    this->events.clear();
    this->picture.LoadFromFile(dir.Write(QStringLiteral("a.png"), Png300x200()));
    EXPECT_FALSE(this->picture.Empty());
    EXPECT_EQ(this->picture.Width(), 300);
    // A file load clears before it changes, and the clear is raised even though the failed load
    // had already left the picture empty.
    EXPECT_EQ(this->events, "clear change ");
}

TYPED_TEST(PictureLoadTest, LoadFromURL) {
    const ScratchDir dir;
    const String file = dir.Write(QStringLiteral("a.png"), Png300x200());
    struct Case {
        String url;
        QByteArray bytes;  // empty: nothing loaded
    };
    // Scheme and resource name match in either case. A scheme with nothing after it, a foreign
    // scheme, an unknown resource and a bare path without a scheme each leave the picture empty
    // and raise nothing.
    const Case cases[] = {
        {QStringLiteral("res://LOGO"), PictureResources::LogoBytes()},
        {QStringLiteral("Res://logo"), PictureResources::LogoBytes()},
        {QStringLiteral("File://") + file, Png300x200()},
        {QStringLiteral("RES://"), {}},
        {QStringLiteral("FILE://"), {}},
        {QStringLiteral("http://host/a.png"), {}},
        {QStringLiteral("res://NOSUCH"), {}},
        {file, {}},
    };
    for (const Case& c : cases) {
        // A fresh picture per case, hiding the fixture's, so that a case loading nothing cannot
        // show the bytes of the one before.
        TypeParam picture;
        picture.LoadFromURL(c.url);
        EXPECT_EQ(picture.Empty(), c.bytes.isEmpty()) << c.url.toStdString();
        EXPECT_EQ(picture.SaveToBytes(), c.bytes) << c.url.toStdString();
    }
}

TYPED_TEST(PictureLoadTest, ResourcesByNameAndNumber) {
    // An unknown name is passed over quietly, while an unknown number, 8 below, raises
    // EResNotFound.
    this->picture.LoadFromResourceName(QStringLiteral("missing"));
    EXPECT_TRUE(this->picture.Empty());
    this->picture.LoadFromResourceID(7);
    EXPECT_EQ(this->picture.Width(), 16);
    EXPECT_THROW(this->picture.LoadFromResourceID(8), EResNotFound);
}

TEST(PictureEmptyStream, AdvPictureIgnoresItHintPictureLoadsIt) {
    TMemoryStream empty;
    TAdvGDIPPicture adv;
    adv.LoadFromStream(&empty);
    EXPECT_TRUE(adv.Empty());
    TGDIPPicture hint;
    // The hint picture counts as loaded although it holds 0 bytes, so for this class Empty cannot
    // be replaced by a test of the data size.
    hint.LoadFromStream(&empty);
    EXPECT_FALSE(hint.Empty());
    EXPECT_EQ(hint.Data().MemorySize(), 0);
}

TEST(AdvGDIPPicture, FileLoadTakesTheSizeFromTheHeaderNamedByTheExtension) {
    const GdiplusSession session;
    const ScratchDir dir;
    TAdvGDIPPicture picture;
    // The extension selects the header reader. JPEG content under ".png" is therefore loaded, but
    // the PNG reader finds no size in it and the width stays 0.
    picture.LoadFromFile(dir.Write(QStringLiteral("jpeg.png"), JpegHeader(300, 200)));
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    picture.LoadFromFile(dir.Write(QStringLiteral("b.gif"), GifWithComment(300, 200)));
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 200);
}

TEST(GDIPPicture, KeepsFileNameAndTellsTheFormat) {
    const GdiplusSession session;
    const ScratchDir dir;
    TGDIPPicture picture;
    const String path = dir.Write(QStringLiteral("a.png"), Png300x200());
    picture.LoadFromFile(path);
    EXPECT_EQ(picture.GetFileName(), path);
    EXPECT_EQ(picture.PictureFormat(), pfPNG);
    EXPECT_EQ(picture.Width(), 300);
}

// What the glow button and the toolbars rely on.
TEST(GDIPPictureContract, BitmapStreamAssignSizesAndChange) {
    const GdiplusSession session;
    TBitmap bitmap(20, 10);
    TMemoryStream stream;
    bitmap.SaveToStream(&stream);
    TGDIPPicture picture;
    EXPECT_TRUE(picture.Empty());
    // False with nothing loaded, unlike undecodable bytes, for which the same call returns true.
    EXPECT_FALSE(picture.GetImageSizes());
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    // The stream is not rewound after the bitmap was saved into it, and the load is still expected
    // to yield the 20 by 10 picture.
    picture.LoadFromStream(&stream);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(picture.GetImageSizes());
    EXPECT_EQ(picture.Width(), 20);
    EXPECT_EQ(picture.Height(), 10);
    TGDIPPicture copy;
    copy.Assign(&picture);
    EXPECT_EQ(copy.Width(), 20);
    TMemoryStream saved;
    copy.SaveToStream(&saved);
    EXPECT_EQ(saved.Size(), stream.Size());
}

}  // namespace
