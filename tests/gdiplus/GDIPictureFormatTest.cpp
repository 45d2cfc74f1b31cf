// Format sniffing and the header size readers, on test-made files, plus a fuzz loop that
// feeds them random bytes.
#include "gdiplus/AdvGDIPImageSize.h"
#include "gdiplus/GDIPicture.h"
#include "platform/core/Exception.h"
#include "tests/gdiplus/PictureFiles.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace PictureFiles;

// Checks how picture bytes are recognised and how image sizes are read from file headers.
// Detection works on a block of memory and goes by content, while the size readers work on files
// and are chosen by extension, so the same bytes can be recognised yet measure 0 by 0. Tables
// cover valid, truncated and mislabelled input, and a random loop then sends arbitrary bytes
// through both. Padded zero-fills a short signature up to the length detection asks for; a smaller
// size would cut the bytes off.
QByteArray Padded(QByteArray bytes, int size) {
    bytes.resize(size, '\0');
    return bytes;
}

TEST(DetectPictureFormat, FirstMatchingRule) {
    // An EMF needs two marks, the leading 1 and " EMF" at offsets 40 to 43, so 44 bytes is the
    // shortest block that holds both.
    QByteArray emf = Padded(Bytes({1, 0, 0, 0}), 44);
    emf.replace(40, 4, " EMF");
    struct Case {
        const char* what;
        QByteArray bytes;
        TPictureFormat format;
    };
    // The first two rows fix the limit: the same "BM" is refused at 43 bytes and accepted at 44.
    // For TIFF the number 42 must follow in the byte order the letters announce, 2A 00 after II
    // and 00 2A after MM.
    const Case cases[] = {
        {"43 bytes of BM", Padded("BM", 43), pfNone},
        {"44 bytes of BM", Padded("BM", 44), pfBMP},
        {"II*", Padded(Bytes({'I', 'I', 0x2A, 0}), 44), pfTiff},
        {"II+", Padded(Bytes({'I', 'I', 0x2B, 0}), 44), pfNone},
        {"MM*", Padded(Bytes({'M', 'M', 0, 0x2A}), 44), pfTiff},
        {"MM other", Padded(Bytes({'M', 'M', 0x2A, 0}), 44), pfNone},
        {"JPEG", Padded(Bytes({0xFF, 0xD8}), 44), pfJPG},
        {"PNG", Padded(PngHeader(1, 1), 44), pfPNG},
        {"placeable metafile", Padded(Bytes({0xD7, 0xCD, 0xC6, 0x9A}), 44), pfMetaFile},
        {"EMF", emf, pfMetaFile},
        {"EMF key missing", Padded(Bytes({1, 0, 0, 0}), 44), pfNone},
        {"GIF89a", Padded("GIF89a", 44), pfGIF},
        {"icon", Padded(Bytes({0, 0, 1, 0}), 44), pfICO},
        {"zeros", QByteArray(64, '\0'), pfNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectPictureFormat(c.bytes.constData(), c.bytes.size()), c.format) << c.what;
    }
    // A null pointer gives pfNone whatever length is claimed with it.
    EXPECT_EQ(DetectPictureFormat(nullptr, 100), pfNone);
}

TEST(ImageSizeReaders, SizesFromTestMadeFiles) {
    const ScratchDir dir;
    QByteArray topDown = Encode(Filled(30, 200, qRgb(1, 2, 3)), "BMP");
    // A BMP keeps its height as a signed value at offset 22, negative when rows run from the top;
    // the reader must report 200, not -200.
    PutLE(topDown, 22, std::uint32_t(-200), 4);
    // The zero length is followed by a frame marker and the tail of a 10 by 10 header, so a walk
    // that went on would report a size.
    QByteArray shortSegment = Bytes({0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x00, 0xFF, 0xC0});
    shortSegment += JpegHeader(10, 10).mid(22);
    struct Case {
        const char* name;
        QByteArray bytes;
        int width, height;
    };
    // Sizes are 16 bits wide, so a width of 70000 comes back as 70000 - 65536 = 4464. The
    // extension matches in either case, and an unknown one gives 0 by 0 even for a valid PNG
    // header.
    const Case cases[] = {
        {"a.png", Encode(Filled(300, 200, qRgb(9, 9, 9)), "PNG"), 300, 200},
        {"header.PNG", PngHeader(300, 200), 300, 200},
        {"app0.jpg", JpegHeader(300, 200), 300, 200},
        {"qt.jpeg", Encode(Filled(64, 48, qRgb(9, 9, 9)), "JPEG"), 64, 48},
        {"a.bmp", Encode(Filled(300, 200, qRgb(9, 9, 9)), "BMP"), 300, 200},
        {"topdown.bmp", topDown, 30, 200},
        {"a.tif", TiffHeader(300, 200), 300, 200},
        {"a.tiff", TiffHeader(17, 5), 17, 5},
        {"comment.gif", GifWithComment(300, 200), 300, 200},
        {"jpeg.png", JpegHeader(300, 200), 0, 0},
        {"wide.png", PngHeader(70000, 10), 70000 & 0xFFFF, 10},
        // A segment length below 2 ends the walk before any frame.
        {"zero.jpg", shortSegment, 0, 0},
        {"short.gif", QByteArray("GIF89a"), 0, 0},
        {"short.bmp", QByteArray("BM\x01"), 0, 0},
        {"a.txt", PngHeader(5, 5), 0, 0},
    };
    for (const Case& c : cases) {
        const TImageSize size = ReadImageSizeByExtension(dir.Write(c.name, c.bytes));
        EXPECT_EQ(size.Width, c.width) << c.name;
        EXPECT_EQ(size.Height, c.height) << c.name;
    }
}

TEST(ImageSizeReaders, MissingFileRaisesForStrictReadersOnly) {
    const ScratchDir dir;
    const String missing = dir.Path(QStringLiteral("none"));
    // Starting at 1 proves that the zeros checked at the end were written by a reader.
    Word w = 1, h = 1;
    EXPECT_THROW(ReadJPEGImageSize(missing, w, h), Exception);
    EXPECT_THROW(ReadPNGImageSize(missing, w, h), Exception);
    EXPECT_THROW(ReadTIFFImageSize(missing, w, h), Exception);
    EXPECT_NO_THROW(ReadBMPImageSize(missing, w, h));
    EXPECT_NO_THROW(ReadGIFImageSize(missing, w, h));
    EXPECT_NO_THROW(ReadGIFImageSize(String(), w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(ImageSizeReaders, RandomBytesNeverReadOutsideTheFile) {
    const ScratchDir dir;
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1234);
    // Valid beginnings carry the random tail past the signature checks; 300 rounds over 6 starts
    // use each one 50 times.
    const QByteArray starts[] = {QByteArray(), Bytes({0xFF, 0xD8, 0xFF}),  PngHeader(1, 1).left(8),
                                 "BM",         Bytes({'I', 'I', 0x2A, 0}), "GIF89a"};
    const char* names[] = {"f.jpg", "f.png", "f.bmp", "f.tif", "f.gif"};
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = starts[round % std::size(starts)];
        const int length = int(random() % 96);
        for (int i = 0; i < length; ++i) {
            // At least one byte in four is 0xFF on average, which makes JPEG markers frequent.
            bytes.append(char(random() % 4 == 0 ? 0xFF : random()));
        }
        // No result is compared: a bad read would show as a crash or in a memory checker.
        DetectPictureFormat(bytes.constData(), bytes.size());
        for (const char* name : names) {
            ReadImageSizeByExtension(dir.Write(name, bytes));
        }
    }
}

}  // namespace
