// The HTML pictures: loading by address, GIF frames and stepping, copying, the cache list and
// the named container.
#include "edits/PictureContainer.h"

#include "platform/core/Exception.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Resources.h"
#include "tests/gdiplus/PictureFiles.h"
#include "tests/kit/GdiplusSession.h"

#include <gtest/gtest.h>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <vector>

namespace {

using namespace PictureContainer;

QByteArray Png(int Width, int Height) {
    return PictureFiles::Encode(PictureFiles::Filled(Width, Height, qRgb(255, 0, 0)), "PNG");
}

// The delay is in hundredths of a second, as GIF stores it; left and top are the frame's offset.
struct GifFrameSpec {
    int delay;
    int left;
    int top;
};

// A GIF of 1 x 1 frames, each with its graphic control extension.
QByteArray Gif(const std::vector<GifFrameSpec>& Frames) {
    QByteArray gif("GIF89a");
    // The lengths are given explicitly because these literals contain zero bytes, at which a
    // length taken from the string would stop.
    gif.append("\x01\x00\x01\x00\x80\x00\x00", 7);
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    // GIF stores 16-bit numbers low byte first: 300, or 0x012C, is written as 0x2C and then 0x01.
    const auto word = [&](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char((value >> 8) & 0xFF));
    };
    for (const GifFrameSpec& frame : Frames) {
        gif.append("\x21\xF9\x04\x00", 4);
        word(frame.delay);
        gif.append("\x00\x00", 2);
        gif.append(char(0x2C));
        word(frame.left);
        word(frame.top);
        word(1);
        word(1);
        gif.append(char(0));
        gif.append("\x02\x02\x44\x01\x00", 5);
    }
    gif.append(char(0x3B));
    return gif;
}

void RegisterLogo() {
    // The static initialiser runs once per process, however often the function is called. The
    // bytes and the table are static as well, so the pointers handed to RegisterResources stay
    // valid for the rest of the run.
    static const bool registered = [] {
        static const QByteArray logo = Png(40, 20);
        static const EmbeddedResource table[] = {
            {int(ResourceType::RCData), "LOGO", -1,
             reinterpret_cast<const unsigned char*>(logo.constData()), std::size_t(logo.size())},
        };
        RegisterResources(table, std::size(table));
        return true;
    }();
    (void)registered;
}

class HTMLPictureTest : public ::testing::Test {
protected:
    // As a fixture member the session begins before the test body and ends after the pictures
    // local to that body are gone.
    GdiplusSession gdiplus_;
};

TEST_F(HTMLPictureTest, AResourceAddressSetsTheIdExactly) {
    RegisterLogo();
    TPictureCacheList cache;
    THTMLPicture* picture = cache.NewPicture();
    // With Asynch off, the picture is complete when LoadFromURL returns, so its ID and size can be
    // read straight away.
    picture->Asynch = false;
    picture->LoadFromURL(QStringLiteral("res://LOGO"));
    EXPECT_EQ(picture->ID, QStringLiteral("res://LOGO"));
    EXPECT_FALSE(picture->Empty());
    EXPECT_EQ(picture->Width(), 40);
    EXPECT_EQ(picture->Height(), 20);
    EXPECT_EQ(cache.FindByID(QStringLiteral("res://LOGO")), picture);
    // The cache compares IDs by exact case.
    EXPECT_EQ(cache.FindByID(QStringLiteral("RES://LOGO")), nullptr);
}

TEST_F(HTMLPictureTest, OtherAddresses) {
    QTemporaryDir folder;
    const String file = folder.filePath(QStringLiteral("p.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(Png(5, 6));
    // Closing flushes the buffered bytes, so the load that follows finds the whole file.
    out.close();
    THTMLPicture fromFile;
    fromFile.LoadFromURL(QStringLiteral("file://") + file);
    EXPECT_EQ(fromFile.Width(), 5);
    THTMLPicture missing;
    missing.LoadFromURL(QStringLiteral("FILE:///no/such/file.png"));
    EXPECT_TRUE(missing.Empty());
    THTMLPicture remote;
    remote.Asynch = false;
    remote.LoadFromURL(QStringLiteral("http://host/a.png"));
    EXPECT_EQ(remote.ID, QStringLiteral("http://host/a.png"));
    EXPECT_TRUE(remote.Empty());
    THTMLPicture background;
    // Asynch is left at its default here. The address is kept in URL and the picture is busy, but
    // ID stays empty, unlike the synchronous load above, which sets ID even though no picture
    // arrived.
    background.LoadFromURL(QStringLiteral("http://host/b.png"));
    EXPECT_TRUE(background.Busy());
    EXPECT_TRUE(background.ID.isEmpty());
    EXPECT_EQ(background.URL, QStringLiteral("http://host/b.png"));
    EXPECT_TRUE(background.Empty());
}

TEST_F(HTMLPictureTest, GifFramesAreCountedAndStepped) {
    THTMLPicture picture;
    picture.LoadFromBytes(QByteArray("GIF8"));
    EXPECT_FALSE(picture.IsGIF());
    EXPECT_EQ(picture.FrameCount(), -1);

    picture.LoadFromBytes(Gif({{10, 0, 0}, {20, 3, 4}, {30, 0, 0}}));
    EXPECT_TRUE(picture.IsGIF());
    EXPECT_EQ(picture.FrameCount(), 3);
    // Frames are numbered from 1, so the second delay is 20, and 4 is out of range for three
    // frames and gives -1.
    EXPECT_EQ(picture.GetFrameTime(2), 20);
    EXPECT_EQ(picture.GetFrameTime(4), -1);
    int frameChanges = 0;
    picture.OnFrameChange = [&](TObject*) { ++frameChanges; };
    picture.SetFrame(2);
    EXPECT_EQ(frameChanges, 1);
    EXPECT_EQ(picture.FrameXPos(), 3);
    EXPECT_EQ(picture.FrameYPos(), 4);
    // Stepping wraps at both ends: next from 3 goes to 1, and previous from 1 goes to 3.
    picture.SetFrame(3);
    picture.FrameNext();
    EXPECT_EQ(picture.Frame(), 1);
    picture.FramePrev();
    EXPECT_EQ(picture.Frame(), 3);

    // Stepping from frame 1 (10, 20, 30 hundredths): the first tick counts as -10, frames
    // change when ten times the ticks reach 10, 30 and 60.
    picture.SetFrame(1);
    std::vector<int> frames;
    // The count runs -10, 0, 10, 20, 30, 40, 50, 60 over the eight ticks, so the frame changes on
    // the third, fifth and eighth, the last one wrapping from 3 to 1.
    for (int tick = 0; tick < 8; ++tick) {
        if (picture.Step()) {
            frames.push_back(picture.Frame());
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1}));

    // Another GIF in the same picture is counted afresh.
    picture.LoadFromBytes(Gif({{5, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(picture.FrameCount(), 2);

    THTMLPicture still;
    still.LoadFromBytes(Png(3, 3));
    // The result is dropped; the call has the frames looked at before Step, which must report no
    // change for a still picture.
    still.FrameCount();
    EXPECT_FALSE(still.Step());
    EXPECT_FALSE(still.Step());
}

TEST_F(HTMLPictureTest, CutGifsAreReadWithinTheirBytes) {
    const QByteArray gif = Gif({{10, 1, 2}, {20, 3, 4}, {30, 5, 6}});
    // Tries each prefix from no bytes at all up to the whole GIF, so the data ends once at every
    // possible place.
    for (qsizetype length = 0; length <= gif.size(); ++length) {
        // A copy of exactly that length, so that a read past it is caught.
        THTMLPicture picture;
        picture.LoadFromBytes(QByteArray(gif.constData(), length));
        const int count = picture.FrameCount();
        EXPECT_LE(count, 3);
        // Frame 4 is one past the last even in the uncut GIF. The results are ignored, since a cut
        // may leave any number of frames readable.
        for (int frame = 1; frame <= 4; ++frame) {
            picture.GetFrameTime(frame);
            picture.SetFrame(frame);
        }
    }
}

TEST_F(HTMLPictureTest, AssignCopiesHtmlPicturesAndEmptiesOtherwise) {
    THTMLPicture source;
    source.LoadFromBytes(Png(7, 8));
    source.ID = QStringLiteral("id");
    source.Stretch = true;
    THTMLPicture copy;
    int changes = 0;
    copy.OnChange = [&](TObject*) { ++changes; };
    copy.Assign(&source);
    EXPECT_EQ(copy.Width(), 7);
    EXPECT_EQ(copy.ID, QStringLiteral("id"));
    EXPECT_TRUE(copy.Stretch);
    // A single Assign raises OnChange twice, so a handler has to tolerate the repeat.
    EXPECT_EQ(changes, 2);

    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(copy.SaveToBytes().isEmpty());
    // A source that is no picture leaves no stale bytes behind the empty picture.
    copy.Assign(&source);
    // The picture is filled again first, so that there are old bytes which the unsuitable source
    // must clear.
    TFont notAPicture;
    copy.Assign(&notAPicture);
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(copy.SaveToBytes().isEmpty());
}

TEST(PictureContainerTest, FindPictureFoldsAToZOnlyAndTheFirstWins) {
    TPictureContainer container(nullptr);
    const auto add = [&](const char* name, int tag) {
        TPictureItem* item = container.Items()->Add();
        item->Name = QString::fromUtf8(name);
        item->Tag = tag;
        return item;
    };
    TPictureItem* first = add("LOGO", 1);
    add("logo", 2);
    TPictureItem* accented = add("\u00C9t\u00E9", 3);
    // Both LOGO and logo match once case is folded, and the one added first is returned.
    EXPECT_EQ(container.FindPicture(QStringLiteral("logo")), first->Picture());
    // The T would fold to t, but the accented capital at the end does not fold to its small
    // letter, so nothing matches.
    EXPECT_EQ(container.FindPicture(QString::fromUtf8("\u00C9T\u00C9")), nullptr);
    EXPECT_EQ(container.FindPicture(QString::fromUtf8("\u00C9t\u00E9")), accented->Picture());
    EXPECT_EQ(container.FindPicture(QStringLiteral("none")), nullptr);
    EXPECT_EQ(container.Version(), QStringLiteral("2.0.0.0"));

    TPictureItem* copy = add("", 0);
    copy->Assign(first);
    EXPECT_EQ(copy->Name, QStringLiteral("LOGO"));
    EXPECT_EQ(copy->Tag, 1);
    THTMLPicture notAnItem;
    // An item rejects a source that is not an item by throwing, whereas THTMLPicture empties
    // itself when given an unsuitable one.
    EXPECT_THROW(copy->Assign(&notAnItem), EInvalidCast);
}

}  // namespace
