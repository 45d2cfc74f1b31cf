// TGDIPFill's INI section, hexadecimal picture text and "GDI+ Fill" block: round trips,
// bad ordinals, bad hexadecimal digits and lengths that do not match the stored text.
#include "gdiplus/AdvSmoothXPVS.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/Exception.h"
#include "platform/core/GlobalMemory.h"
#include "platform/core/IniFile.h"
#include "platform/core/MemoryStream.h"
#include "platform/system/Clipboard.h"

#include <gtest/gtest.h>
#include <QtCore/QTemporaryDir>

namespace {

// Sends fills through an INI section, a text block and the clipboard, and checks what comes back,
// also when the stored data is damaged or memory runs out. Most round trips follow one path:
// Configure moves a fill off its defaults, the fill is saved, a second fill loads the result, and
// ExpectWrittenKeysEqual compares the two. The section carries fewer properties than the block, so
// tests set the extra ones themselves. PngData supplies the picture bytes, which must come back
// unchanged byte for byte.
QByteArray PngData() {
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASU"
        "VORK5CYII=");
}

// A new fixture is built for each test, so each one gets its own temporary folder and no INI keys
// leak from one test into the next.
class FillStoreTest : public ::testing::Test {
protected:
    String IniPath() const { return dir_.filePath(QStringLiteral("theme.ini")); }
    TIniFile Ini() const { return TIniFile(IniPath()); }
    // Sets only properties that the INI section stores. ShadowType, the picture size mode and the
    // aspect settings are left out, so a test that needs them adds them after this call.
    void Configure(TGDIPFill& fill) {
        fill.SetColor(0xE3B28D);
        fill.SetColorTo(clNone);
        fill.SetColorMirror(clBlue);
        // As a signed int this is -2147483643, so the stored number has to keep its minus sign.
        fill.SetColorMirrorTo(int(0x80000005));  // a system colour stays signed
        fill.SetGradientType(gtTexture);
        fill.SetGradientMirrorType(gtRadial);
        fill.SetHatchStyle(HatchStyleCross);
        fill.SetBackGroundPictureMode(pmInsideFill);
        fill.SetBackGroundPicturePosition(ppCenterRight);
        fill.SetBackGroundPictureLeft(-3);
        fill.SetPicturePosition(ppCustom);
        fill.SetPictureTop(17);
        fill.SetPictureWidth(33);
        fill.SetOpacityMirror(12);
        fill.SetBorderWidth(3);
        fill.SetRounding(30);
        fill.SetRoundingType(rtBottom);
        fill.SetShadowOffset(10);
        fill.SetAngle(45);
        fill.SetGlow(gmRadial);
        fill.SetGlowRadialColor(clYellow);
        fill.Picture()->LoadFromBytes(PngData());
        // The three extra bytes make this picture differ from the other one, so swapped pictures
        // would be noticed, and they show that bytes after the image data are kept.
        fill.BackGroundPicture()->LoadFromBytes(PngData() + QByteArray(3, '\x7f'));
    }
    // Compares just the properties set by Configure, which makes it usable for the section, the
    // block and the clipboard alike. Pictures are compared by their bytes.
    static void ExpectWrittenKeysEqual(TGDIPFill& a, TGDIPFill& b) {
        EXPECT_EQ(a.Color(), b.Color());
        EXPECT_EQ(a.ColorTo(), b.ColorTo());
        EXPECT_EQ(a.ColorMirror(), b.ColorMirror());
        EXPECT_EQ(a.ColorMirrorTo(), b.ColorMirrorTo());
        EXPECT_EQ(a.GradientType(), b.GradientType());
        EXPECT_EQ(a.GradientMirrorType(), b.GradientMirrorType());
        EXPECT_EQ(a.HatchStyle(), b.HatchStyle());
        EXPECT_EQ(a.BackGroundPictureMode(), b.BackGroundPictureMode());
        EXPECT_EQ(a.BackGroundPicturePosition(), b.BackGroundPicturePosition());
        EXPECT_EQ(a.BackGroundPictureLeft(), b.BackGroundPictureLeft());
        EXPECT_EQ(a.PicturePosition(), b.PicturePosition());
        EXPECT_EQ(a.PictureTop(), b.PictureTop());
        EXPECT_EQ(a.PictureWidth(), b.PictureWidth());
        EXPECT_EQ(a.OpacityMirror(), b.OpacityMirror());
        EXPECT_EQ(a.BorderWidth(), b.BorderWidth());
        EXPECT_EQ(a.Rounding(), b.Rounding());
        EXPECT_EQ(a.RoundingType(), b.RoundingType());
        EXPECT_EQ(a.ShadowOffset(), b.ShadowOffset());
        EXPECT_EQ(a.Angle(), b.Angle());
        EXPECT_EQ(a.Glow(), b.Glow());
        EXPECT_EQ(a.GlowRadialColor(), b.GlowRadialColor());
        EXPECT_EQ(a.Picture()->SaveToBytes(), b.Picture()->SaveToBytes());
        EXPECT_EQ(a.BackGroundPicture()->SaveToBytes(), b.BackGroundPicture()->SaveToBytes());
    }
    QTemporaryDir dir_;
};

TEST_F(FillStoreTest, SectionRoundTripRestoresEveryWrittenKeyAndBothPictures) {
    TGDIPFill saved;
    Configure(saved);
    // Both values differ from a new fill's, so the checks after loading can tell a property that
    // was not stored from one that was.
    saved.SetShadowType(stSurround);
    saved.SetPictureAspectRatio(true);
    saved.SaveToFile(IniPath(), QStringLiteral("Panel"));

    TGDIPFill loaded;
    int changes = 0;
    loaded.OnChange = [&changes](TObject*) { ++changes; };
    loaded.LoadFromFile(IniPath(), QStringLiteral("Panel"));
    // The load sets many properties and two pictures but notifies once, after its update bracket.
    EXPECT_EQ(changes, 1);
    ExpectWrittenKeysEqual(saved, loaded);
    // Not in the section: these keep what the fill had.
    EXPECT_EQ(loaded.ShadowType(), stRightBottom);
    EXPECT_FALSE(loaded.PictureAspectRatio());
    // The key carries the picture text's length.
    const int hexLength = int(PngData().size()) * 2;
    EXPECT_EQ(Ini().ReadInteger(QStringLiteral("Panel"), QStringLiteral("PictureSize"), 0),
              hexLength);
    EXPECT_EQ(Ini().ReadString(QStringLiteral("Panel"), QStringLiteral("Picture"), {}),
              QString::fromLatin1(PngData().toHex().toUpper()));
}

TEST_F(FillStoreTest, BadOrdinalsLeaveThosePropertiesAsTheyWere) {
    TIniFile ini = Ini();
    const String s = QStringLiteral("S");
    // The ordinals are tried above the range and below zero. 300 also exceeds a byte: cut to eight
    // bits it would become 44, so it has to be checked before any narrowing.
    ini.WriteInteger(s, QStringLiteral("GradientType"), 11);
    ini.WriteInteger(s, QStringLiteral("RoundingType"), 300);
    ini.WriteInteger(s, QStringLiteral("Glow"), -1);
    ini.WriteInteger(s, QStringLiteral("PicturePosition"), 12);
    ini.WriteInteger(s, QStringLiteral("Rounding"), 7);
    TGDIPFill fill;
    // Moved off the default rtBoth, so the check below can tell a kept value from one that was
    // reset.
    fill.SetRoundingType(rtLeft);
    fill.LoadFromFile(ini, s);
    EXPECT_EQ(fill.GradientType(), gtVertical);
    EXPECT_EQ(fill.RoundingType(), rtLeft);
    EXPECT_EQ(fill.Glow(), gmNone);
    EXPECT_EQ(fill.PicturePosition(), ppTopLeft);
    // A valid key beside the rejected ones is still read.
    EXPECT_EQ(fill.Rounding(), 7);
}

TEST_F(FillStoreTest, StoredLengthBoundsThePictureText) {
    const String hex = QString::fromLatin1(PngData().toHex());
    struct Case {
        int length;
        QByteArray bytes;
    };
    // Exact, far too large (the stored text is read as it is), cut short (only the first
    // pairs), odd (the last digit dropped).
    const Case cases[] = {{int(hex.size()), PngData()},
                          {1 << 30, PngData()},
                          {8, PngData().left(4)},
                          {9, PngData().left(4)}};
    // Each round overwrites the same two keys and loads into a new fill, so only the length
    // differs. With 9, four whole pairs remain and the ninth digit is dropped, which gives the
    // same 4 bytes as 8.
    for (const Case& c : cases) {
        TIniFile ini = Ini();
        ini.WriteString(QStringLiteral("P"), QStringLiteral("Picture"), hex);
        ini.WriteInteger(QStringLiteral("P"), QStringLiteral("PictureSize"), c.length);
        TGDIPFill fill;
        fill.LoadFromFile(ini, QStringLiteral("P"));
        EXPECT_EQ(fill.Picture()->SaveToBytes(), c.bytes) << c.length;
    }
}

TEST_F(FillStoreTest, BadHexDigitKeepsTheValuesReadBeforeIt) {
    TIniFile ini = Ini();
    ini.WriteInteger(QStringLiteral("H"), QStringLiteral("Rounding"), 9);
    // The pair 89 is valid and P is not a digit. The length below covers all four characters; with
    // 2 the bad pair would be cut off and no error raised.
    ini.WriteString(QStringLiteral("H"), QStringLiteral("Picture"), QStringLiteral("89PG"));
    ini.WriteInteger(QStringLiteral("H"), QStringLiteral("PictureSize"), 4);
    TGDIPFill fill;
    // This picture has to survive: the byte already converted from the first pair must not replace
    // it.
    fill.Picture()->LoadFromBytes(PngData());
    int changes = 0;
    fill.OnChange = [&changes](TObject*) { ++changes; };
    try {
        fill.LoadFromFile(ini, QStringLiteral("H"));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No Hex-Number"));
    }
    EXPECT_EQ(fill.Rounding(), 9);
    EXPECT_EQ(fill.Picture()->SaveToBytes(), PngData());
    // The update bracket was closed.
    fill.SetRounding(1);
    // The failed load notified nobody although Rounding had become 9, and this setter adds the one
    // call. A bracket left open would keep the count at 0.
    EXPECT_EQ(changes, 1);
}

TEST(FillHexText, ConvertsPairsHighDigitFirst) {
    EXPECT_EQ(HexPairToByte(QStringLiteral("a7")), 0xA7);
    EXPECT_EQ(HexPairToByte(QStringLiteral("0F")), 0x0F);
    EXPECT_THROW(HexPairToByte(QStringLiteral("G0")), EConvertError);
    TMemoryStream stream;
    // Five digits give two bytes; the last digit has no partner and is dropped.
    HexTextToStream(QStringLiteral("00ff1"), stream);
    ASSERT_EQ(stream.Size(), 2);
    // The length is passed because the first byte is zero and would end a C string at once.
    EXPECT_EQ(QByteArray(stream.Memory(), 2), QByteArray("\x00\xff", 2));
    EXPECT_EQ(StreamToHexText(stream), QStringLiteral("00FF"));
}

TEST_F(FillStoreTest, BlockCarriesEveryPublishedProperty) {
    TGDIPFill copied;
    Configure(copied);
    copied.SetShadowType(stBottom);
    copied.SetPictureSize(psCustom);
    copied.SetPictureAspectMode(pmNormal);
    copied.SetBackGroundPictureAspectRatio(true);
    TGDIPFill pasted;
    // The target starts with a picture so that the paste has to replace content, not just fill an
    // empty one.
    pasted.Picture()->LoadFromBytes(PngData());
    pasted.LoadFromBlock(copied.SaveToBlock());
    ExpectWrittenKeysEqual(copied, pasted);
    EXPECT_EQ(pasted.ShadowType(), stBottom);
    EXPECT_EQ(pasted.PictureSize(), psCustom);
    EXPECT_EQ(pasted.PictureAspectMode(), pmNormal);
    EXPECT_TRUE(pasted.BackGroundPictureAspectRatio());
    // Properties at their stored defaults are carried too.
    TGDIPFill plain;
    // Everything is moved off the defaults first. If the block left out default values, Rounding
    // would stay at 30 and the picture would stay loaded.
    Configure(pasted);
    pasted.LoadFromBlock(plain.SaveToBlock());
    EXPECT_EQ(pasted.Rounding(), 0);
    EXPECT_TRUE(pasted.Picture()->Empty());
}

TEST_F(FillStoreTest, BlockWithABadOrdinalKeepsThatProperty) {
    TGDIPFill fill;
    // The block is one name=value pair to a line. The bad ordinals and the unknown name are
    // skipped one by one, so Rounding between them still arrives.
    fill.LoadFromBlock("GradientType=99\nRoundingType=6\nShadowType=3\nRounding=4\nNoSuchKey=1");
    EXPECT_EQ(fill.GradientType(), gtVertical);
    EXPECT_EQ(fill.RoundingType(), rtBoth);
    EXPECT_EQ(fill.ShadowType(), stRightBottom);
    EXPECT_EQ(fill.Rounding(), 4);
}

}  // namespace

namespace {

TEST_F(FillStoreTest, ClipboardRoundTripWithinTheProcess) {
    // A guard that is not used by name; it has to be declared before the first clipboard call and
    // live until the last.
    const ScopedTestClipboard store;
    TGDIPFill copied;
    Configure(copied);
    copied.SetShadowType(stSurround);
    copied.SaveToClipBoard();
    EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormat(QStringLiteral("GDI+ Fill"))));
    TGDIPFill pasted;
    pasted.LoadFromClipBoard();
    ExpectWrittenKeysEqual(copied, pasted);
    EXPECT_EQ(pasted.ShadowType(), stSurround);
}

TEST_F(FillStoreTest, ClipboardWithoutAFillChangesNothing) {
    const ScopedTestClipboard store;
    // The text reads like a block but lies under the text format, so the paste must not pick it
    // up.
    Clipboard()->SetAsText(QStringLiteral("Rounding=5"));
    TGDIPFill fill;
    int changes = 0;
    fill.OnChange = [&changes](TObject*) { ++changes; };
    fill.LoadFromClipBoard();
    EXPECT_EQ(changes, 0);
    SetClipboardBlock(FillClipboardFormat(), "RoundingType=9\nRounding=5");
    fill.LoadFromClipBoard();
    EXPECT_EQ(fill.RoundingType(), rtBoth);
    EXPECT_EQ(fill.Rounding(), 5);
}

TEST_F(FillStoreTest, ClipboardWithoutGlobalMemoryChangesNothing) {
    const ScopedTestClipboard store;
    TGDIPFill copied;
    Configure(copied);
    // Copied while memory is still available, so the clipboard does hold a fill and only the paste
    // runs into the failure.
    copied.SaveToClipBoard();
    TGDIPFill pasted;
    int changes = 0;
    pasted.OnChange = [&changes](TObject*) { ++changes; };
    {
        // The block cannot be had, so it cannot be locked: the paste leaves the fill alone.
        const ScopedGlobalAllocFailure noMemory;
        pasted.LoadFromClipBoard();
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(pasted.Color(), clSilver);
    EXPECT_TRUE(pasted.Picture()->Empty());

    // A copy without the block raises and leaves the clipboard as it was.
    Clipboard()->SetAsText(QStringLiteral("kept"));
    {
        const ScopedGlobalAllocFailure noMemory;
        // A paste without memory is silent, but a copy raises, since the caller would otherwise
        // believe the fill was on the clipboard.
        EXPECT_THROW(copied.SaveToClipBoard(), EOutOfMemory);
    }
    EXPECT_FALSE(IsClipboardFormatAvailable(FillClipboardFormat()));
    EXPECT_EQ(Clipboard()->AsText(), QStringLiteral("kept"));
}

TEST(FillObjectStream, NoObjectIsAnAssertionFailure) {
    TMemoryStream stream;
    EXPECT_THROW(SaveObjectToStream(&stream, nullptr), EAssertionFailed);
    try {
        LoadObjectFromStream(&stream, nullptr);
        ADD_FAILURE();
    } catch (const EAssertionFailed& e) {
        // The message names the source file of the assertion, and the test looks only for that
        // part.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("GDIPFill"))) << e.Message().toStdString();
    }
}

}  // namespace
