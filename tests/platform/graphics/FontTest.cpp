/*
 * Checks how Windows font names turn into faces that are really installed, and how TFont carries
 * its settings on to a QFont and to a GDI font handle. The mapping tests put the same names to the
 * resolver, a canvas and the screen's font list, so that these agree on which faces exist. The
 * TFont tests set properties and read them back from the object, the QFont or the handle's
 * LOGFONT. Resolved faces are compared with Qt's own list or with the default face, since the
 * installed fonts differ between machines.
 */
#include "platform/core/Strings.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontMapping.h"

#include <gtest/gtest.h>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// A line of text drawn by a canvas in the named face.
QImage TextIn(const String& fontName) {
    QImage image(160, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas;
    canvas.Attach(&painter);
    canvas.Font()->SetName(fontName);
    canvas.Font()->SetHeight(-16);
    canvas.TextOut(2, 2, "Hamburgefonts 0123");
    canvas.Detach();
    return image;
}

}  // namespace

TEST(FontMapping, WindowsNamesResolveToInstalledFaces) {
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"Arial", "Tahoma", "Segoe UI", "Verdana", "MS Sans Serif",
                             "Microsoft Sans Serif", "System", "Times New Roman", "Courier New"}) {
        const String family = ResolveFontFamily(QString::fromLatin1(name));
        EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive))
            << name << " -> " << family.toStdString();
        EXPECT_TRUE(IsFontInstalled(QString::fromLatin1(name))) << name;
    }
    // Lookup ignores case. The check after it fails a resolver that sends every name to one
    // default face.
    EXPECT_EQ(ResolveFontFamily("times new roman"), ResolveFontFamily("Times New Roman"));
    EXPECT_NE(ResolveFontFamily("Courier New"), ResolveFontFamily("Arial"));
}

TEST(FontMapping, UnknownNameFallsBackToTheDefaultSansFace) {
    EXPECT_EQ(ResolveFontFamily("NoSuchFont"), DefaultSansFamily());
    // An unknown name still resolves to a usable family, so a resolved name is no proof of a
    // match; this call tells the two apart.
    EXPECT_FALSE(IsFontInstalled("NoSuchFont"));
    TFont font;
    font.SetName("NoSuchFont");
    // QFontInfo reports the face Qt really matched, where the QFont itself would only repeat the
    // family it was asked for.
    EXPECT_EQ(QFontInfo(font.ToQFont()).family(), DefaultSansFamily());
}

TEST(FontMapping, CanvasDrawsAnUnknownFaceInTheDefaultSansFace) {
    const QImage unknown = TextIn("NoSuchFont");
    EXPECT_EQ(unknown, TextIn(DefaultSansFamily()));
    EXPECT_NE(unknown, TextIn("Courier New"));  // the images do tell faces apart
}

TEST(FontMapping, InstalledListOffersTheWindowsNames) {
    const QStringList names = InstalledFontNames();
    EXPECT_TRUE(names.contains("Arial"));
    EXPECT_TRUE(names.contains("Tahoma"));
    EXPECT_FALSE(names.contains("NoSuchFont"));
}

TEST(FontMapping, ScreenFontsFindNamesWithoutCase) {
    TStrings* fonts = ScreenFonts();
    ASSERT_NE(fonts, nullptr);
    // Repeated calls hand out the same list, so a caller must not free it.
    EXPECT_EQ(fonts, ScreenFonts());
    EXPECT_EQ(fonts->Count(), InstalledFontNames().size());
    EXPECT_GE(fonts->IndexOf("Arial"), 0);
    // Two misses would compare equal as well, both being -1; the next line rules that out.
    EXPECT_EQ(fonts->IndexOf("segoe ui"), fonts->IndexOf("Segoe UI"));
    EXPECT_GE(fonts->IndexOf("segoe ui"), 0);
    EXPECT_EQ(fonts->IndexOf("NoSuchFont"), -1);
}

TEST(Font, SizeAndHeightConvertAt96Dpi) {
    TFont font;
    // Height is -(size * 96 / 72), rounded: 8 gives 10.67, so -11, and 10 gives 13.33, so -13.
    // Back from -13 the size is 9.75, rounded to 10.
    font.SetSize(8);
    EXPECT_EQ(font.Height(), -11);
    font.SetSize(10);
    EXPECT_EQ(font.Height(), -13);
    EXPECT_EQ(font.Size(), 10);
    font.SetHeight(-16);
    EXPECT_EQ(font.Size(), 12);
    EXPECT_EQ(font.ToQFont().pixelSize(), 16);
}

TEST(Font, OnChangeFiresOnRealChangesOnly) {
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    // Setting a property to the value it already has must stay silent, or listeners would redraw
    // for nothing.
    font.SetName(font.Name());
    font.SetColor(font.Color());
    EXPECT_EQ(changes, 0);
    font.SetStyle({fsBold, fsUnderline});
    font.SetColor(clRed);
    EXPECT_EQ(changes, 2);
    const QFont q = font.ToQFont();
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.underline());
    EXPECT_FALSE(q.italic());
}

TEST(Font, AssignCopiesEverySettingAndNotifies) {
    TFont source;
    source.SetName("Courier New");
    source.SetSize(12);
    source.SetStyle({fsItalic});
    source.SetColor(clBlue);
    source.SetOrientation(900);
    source.SetCharset(SYMBOL_CHARSET);
    source.SetPitch(fpFixed);
    TFont copy;
    int changes = 0;
    copy.OnChange = [&](TObject*) { ++changes; };
    copy.Assign(&source);
    // Seven settings were set on the source, yet the copy gives a single notice for the whole
    // assignment.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(copy.Name(), "Courier New");
    EXPECT_EQ(copy.Size(), 12);
    EXPECT_EQ(copy.Style(), TFontStyles{fsItalic});
    EXPECT_EQ(copy.Color(), clBlue);
    EXPECT_EQ(copy.Orientation(), 900);
    EXPECT_EQ(copy.Charset(), SYMBOL_CHARSET);
    EXPECT_EQ(copy.Pitch(), fpFixed);
}

TEST(Font, HandleFollowsTheSettings) {
    TFont font;
    font.SetOrientation(-900);
    ASSERT_NE(AsFont(font.Handle()), nullptr);
    EXPECT_EQ(AsFont(font.Handle())->logFont.lfEscapement, -900);
    // The handle is asked for again after each change, because one taken earlier need not describe
    // the new settings.
    font.SetStyle({fsBold});
    EXPECT_EQ(AsFont(font.Handle())->logFont.lfWeight, FW_BOLD);
    font.SetCharset(OEM_CHARSET);
    EXPECT_EQ(AsFont(font.Handle())->logFont.lfCharSet, OEM_CHARSET);
}

TEST(Font, PositiveHeightIsTheCellAndNegativeTheCharacter) {
    TFont cell;
    cell.SetName("Arial");
    cell.SetHeight(20);
    TFont character;
    character.SetName("Arial");
    character.SetHeight(-20);
    const QFontMetrics cellMetrics(cell.ToQFont());
    // A height of 20 has to hold ascent and descent together, so its pixel size comes out below
    // the one for -20, which sizes the character alone.
    EXPECT_LE(cellMetrics.ascent() + cellMetrics.descent(), 20);
    EXPECT_LT(cell.ToQFont().pixelSize(), character.ToQFont().pixelSize());
}
