// The theme text file: round trips for every style, the committed file of one style, the
// reading rules line by line and the ways saving and loading fail.
#include "tests/office/stylers/OfficeStylerFixture.h"

#include "office/glow/GlowAppearance.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/StylerDump.h"
#include "office/stylers/StylerThemeFile.h"
#include "office/stylers/ToolBarAppearances.h"
#include "platform/core/Exception.h"
#include "platform/core/SysError.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/Font.h"
#include "tests/kit/OwnedResources.h"
#include "tests/platform/core/FullDisk.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <functional>

namespace AdvToolBar {
namespace {

// Opens without text translation, so CR LF pairs arrive as they are on disk. A file that cannot be
// opened gives empty bytes and no failure, so a comparison of two unreadable files would pass.
QByteArray ReadThemeBytes(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertions end only this helper. After a failed write the calling test is marked as failed
// but carries on. The file is closed on return, so it can be read or loaded at once.
void WriteThemeBytes(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(Bytes), Bytes.size());
}

// The file's lines without their CR LF.
QStringList ThemeLines(const QByteArray& Bytes) {
    // Latin-1 maps each byte to one character and back, so lines that are split, edited and joined
    // again keep any untouched byte, whatever code page it was written in.
    QStringList lines = QString::fromLatin1(Bytes).split(QStringLiteral("\r\n"));
    // A file that ends in CR LF leaves an empty piece after the last split: "a", CR LF, "b", CR LF
    // gives three pieces, of which two are lines. Without this the line count would be one too
    // high.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Undoes ThemeLines, ending every line with CR LF, the last one included. An empty list gives an
// empty file, which one of the reading cases needs.
QByteArray JoinThemeLines(const QStringList& Lines) {
    QByteArray bytes;
    for (const QString& line : Lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

// The style and the 303 properties the file carries: the head of the canonical dump.
QStringList ThemeFileDump(const TAdvToolBarOfficeStyler& Styler) {
    // The dump goes on past what the file holds, so comparing it whole after a round trip would
    // also compare properties that were never saved.
    return DumpOfficeStyler(Styler).split(u'\n').mid(0, kThemeFileLineCount);
}

// The index of the line whose key is Key.
qsizetype ThemeLineIndex(const QStringList& Lines, const QString& Key) {
    // The key must stand at the start and be followed directly by =, so "Color" finds neither
    // "ColorHot.Steps=" nor "ButtonAppearance.Color=". The second form is for lines the writer put
    // in quotes as a whole.
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (Lines[i].startsWith(Key + u'=') || Lines[i].startsWith(u'"' + Key + u'=')) {
            return i;
        }
    }
    // The failure is recorded, but the caller goes on with index 0, the style line, which is a
    // valid index as long as the file has any line.
    ADD_FAILURE() << "no line " << Key.toStdString();
    return 0;
}

// Each test gets its own temporary folder, which is removed when the test ends, so file names may
// repeat between tests.
class StylerThemeFileTest : public ::testing::Test {
protected:
    // Only builds the path and creates nothing, so a name such as "missing/x.theme" points into a
    // folder that does not exist.
    QString PathOf(const QString& Name) const { return dir.filePath(Name); }

    // A bsOffice2010Blue styler with every colour, step count and gradient kind set to the
    // sentinel, so a value that did not come from the file shows.
    void SaveSource(const QString& Path) {
        TAdvToolBarOfficeStyler source(nullptr);
        // The style comes first because choosing one sets its preset values, which would overwrite
        // the sentinels.
        source.SetStyle(bsOffice2010Blue);
        FillWithPresetSentinels(source);
        source.SaveToFile(Path);
    }

    QTemporaryDir dir;
};

// Each style makes the trip twice. With plain presets, a loader that read only the style line
// would pass too; with the sentinels, each changed value has to come from its own line.
TEST_F(StylerThemeFileTest, EveryStyleComesBackWhole) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        SCOPED_TRACE(ToolBarStyleName(TToolBarStyle(style)));
        for (const bool handChanged : {false, true}) {
            TAdvToolBarOfficeStyler saved(nullptr);
            saved.SetStyle(TToolBarStyle(style));
            if (handChanged) {
                FillWithPresetSentinels(saved);
            }
            const QString path = PathOf(QStringLiteral("round.theme"));
            saved.SaveToFile(path);
            // Loading goes into a new styler, so nothing left from the saved one can hide a line
            // that was not read.
            TAdvToolBarOfficeStyler loaded(nullptr);
            loaded.LoadFromFile(path);
            EXPECT_EQ(ThemeFileDump(loaded), ThemeFileDump(saved));
        }
    }
}

// A value with blanks, commas or quotes makes the writer quote the whole line, key included, and
// double the quotes inside it. Loading must undo both steps.
TEST_F(StylerThemeFileTest, FontNamesWithBlanksCommasAndQuotesComeBackIntact) {
    TAdvToolBarOfficeStyler saved(nullptr);
    saved.SetStyle(bsOffice2007Luna);
    saved.Font()->SetName(QStringLiteral("My Font, \"Bold\""));
    // A name with none of those characters is the counterpart: its line must be written without
    // quotes.
    saved.ButtonAppearance()->CaptionFont()->SetName(QStringLiteral("Plain"));
    const QString path = PathOf(QStringLiteral("names.theme"));
    saved.SaveToFile(path);
    const QStringList lines = ThemeLines(ReadThemeBytes(path));
    EXPECT_EQ(lines[ThemeLineIndex(lines, QStringLiteral("Font.Name"))],
              QStringLiteral("\"Font.Name=My Font, \"\"Bold\"\"\""));
    EXPECT_EQ(lines[ThemeLineIndex(lines, QStringLiteral("ButtonAppearance.CaptionFont.Name"))],
              QStringLiteral("ButtonAppearance.CaptionFont.Name=Plain"));
    TAdvToolBarOfficeStyler loaded(nullptr);
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Font()->Name(), saved.Font()->Name());
    EXPECT_EQ(loaded.ButtonAppearance()->CaptionFont()->Name(), QStringLiteral("Plain"));
}

// QV_UPDATE_GOLDEN=1 rewrites the file.
TEST_F(StylerThemeFileTest, Office2007LunaFileMatchesTheCommittedOne) {
    TAdvToolBarOfficeStyler styler(nullptr);
    styler.SetStyle(bsOffice2007Luna);
    const QString path = PathOf(QStringLiteral("luna.theme"));
    styler.SaveToFile(path);
    const QByteArray bytes = ReadThemeBytes(path);
    // The committed file is found next to this source file by the path the compiler was given, so
    // the test needs the source tree when it runs.
    const QString golden = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                           QStringLiteral("/golden/themefile/bsOffice2007Luna.theme");
    // Rewriting happens before the comparison, so a run with the variable set compares the file
    // with itself and passes. The changed file then has to be checked by eye before it is
    // committed.
    if (qEnvironmentVariableIsSet("QV_UPDATE_GOLDEN")) {
        WriteThemeBytes(golden, bytes);
    }
    EXPECT_EQ(bytes, ReadThemeBytes(golden));
    // Both counts being equal means that each line feed belongs to a CR LF pair and that the last
    // line is ended too.
    EXPECT_EQ(bytes.count("\r\n"), kThemeFileLineCount);
    EXPECT_EQ(bytes.count('\n'), kThemeFileLineCount);
    const QStringList lines = ThemeLines(bytes);
    // Stops here if the count is wrong, as the checks below index fixed positions.
    ASSERT_EQ(lines.size(), kThemeFileLineCount);
    EXPECT_EQ(lines[0], QStringLiteral("bsOffice2007Luna"));
    EXPECT_TRUE(lines[64].startsWith(QStringLiteral("ColorHot.Steps=")));
    EXPECT_TRUE(lines[69].startsWith(QStringLiteral("CaptionFont.Color=")));
    EXPECT_TRUE(lines[71].startsWith(QStringLiteral("CaptionFont.Size=")));
    // Follows straight after CaptionFont.Size, so no style line is stored for the caption font,
    // unlike for Font and ButtonAppearance.CaptionFont.
    EXPECT_TRUE(lines[72].startsWith(QStringLiteral("ContainerAppearance.LineColor=")));
    EXPECT_EQ(lines[303],
              QStringLiteral("FormBorderColor=") + ColorToString(styler.FormBorderColor()));
}

TEST_F(StylerThemeFileTest, FontNameLinesInTheCodePage) {
    TAdvToolBarOfficeStyler styler(nullptr);
    styler.Font()->SetName(QStringLiteral("Segoe UI"));
    // One name holds a letter the code page lacks and one it has, so replacement and correct
    // encoding are checked in the same line.
    styler.ButtonAppearance()->CaptionFont()->SetName(QString::fromUtf8("\u03A9mega Caf\u00E9"));
    const QString path = PathOf(QStringLiteral("segoe.theme"));
    styler.SaveToFile(path);
    // The name is checked in the raw bytes, because the point is the byte written for each letter:
    // a question mark for the omega and a single E9 for the accented e.
    const QByteArray bytes = ReadThemeBytes(path);
    const QStringList lines = ThemeLines(bytes);
    EXPECT_EQ(lines[41], QStringLiteral("\"Font.Name=Segoe UI\""));
    // Windows-1252 has the e acute but no omega.
    EXPECT_TRUE(bytes.contains("\"ButtonAppearance.CaptionFont.Name=?mega Caf\xE9\"\r\n"));
}

// The name in the file differs from the enumerator bsWhidbeyStyle. The first reading case covers
// the way back, in capitals.
TEST_F(StylerThemeFileTest, WhidbeyIsWrittenUnderItsShortName) {
    TAdvToolBarOfficeStyler styler(nullptr);
    styler.SetStyle(bsWhidbeyStyle);
    const QString path = PathOf(QStringLiteral("whidbey.theme"));
    styler.SaveToFile(path);
    EXPECT_EQ(ThemeLines(ReadThemeBytes(path)).first(), QStringLiteral("bsWhidbey"));
}

// One edit of a good file and what must come of it. The check runs after a failed load as well,
// where it looks at a styler that should be untouched.
struct TThemeReadCase {
    const char* name;
    // Edits the lines of a saved bsOffice2010Blue file with sentinel colours.
    std::function<void(QStringList&)> edit;
    // "Corrupt file (line <n>)", the first bad line, after which the styler must be as it was;
    // or empty for a load that succeeds.
    QString error;
    std::function<void(const TAdvToolBarOfficeStyler&)> check;
};

// Replaces the whole line and not just the value, so a case can also change the key, put blanks
// around = or empty the line.
void SetThemeLine(QStringList& Lines, const char* Key, const QString& Line) {
    Lines[ThemeLineIndex(Lines, QString::fromLatin1(Key))] = Line;
}

// The line "Key=Value".
std::function<void(QStringList&)> ThemeValue(const char* Key, const char* Value) {
    // Captures the two pointers by value, since the edit runs long after this function has
    // returned. The text they point to must live that long, which string literals do.
    return [=](QStringList& Lines) {
        SetThemeLine(Lines, Key, QString::fromLatin1(Key) + u'=' + QString::fromLatin1(Value));
    };
}

TColor ButtonColor(const TAdvToolBarOfficeStyler& S) {
    return S.ButtonAppearance()->Color();
}

TEST_F(StylerThemeFileTest, ReadingRules) {
    // Carries the plain values of the style named in the source file. Cases where a bad value
    // "keeps the value" compare with it, since the style line has already put the presets in place
    // by then.
    TAdvToolBarOfficeStyler preset(nullptr);
    preset.SetStyle(bsOffice2010Blue);
    const TGDIPGradient presetGradient = preset.GlowButtonAppearance()->Gradient();
    const auto corrupt = [](int Line) {
        return QStringLiteral("Corrupt file (line %1)").arg(Line);
    };
    const std::vector<TThemeReadCase> cases{
        {"capital whidbey selects the style",
         [](QStringList& L) { L[0] = QStringLiteral("BSWHIDBEY"); },
         {},
         [](const auto& S) { EXPECT_EQ(S.Style(), bsWhidbeyStyle); }},
        {"an unknown style keeps the style and reads on",
         [](QStringList& L) { L[0] = QStringLiteral("bsNothing"); },
         {},
         [](const auto& S) {
             // The styler had this style before the load. The sentinel colour below shows that the
             // remaining lines were still taken.
             EXPECT_EQ(S.Style(), bsOffice2003Olive);
             EXPECT_EQ(ButtonColor(S), kPresetSentinelColor);
         }},
        {"a file ending after line 303 gives a black form border",
         [](QStringList& L) { L.removeLast(); },
         {},
         [](const auto& S) { EXPECT_EQ(S.FormBorderColor(), clBlack); }},
        {"an empty line 304 gives a black form border",
         [](QStringList& L) { L.last() = QStringLiteral("  "); },
         {},
         [](const auto& S) { EXPECT_EQ(S.FormBorderColor(), clBlack); }},
        {"an empty file fails at line 3, AutoThemeAdapt not taken",
         [](QStringList& L) { L.clear(); }, corrupt(3),
         [](const auto& S) {
             EXPECT_EQ(S.Style(), bsOffice2003Olive);
             EXPECT_TRUE(S.AutoThemeAdapt());
         }},
        {"blanks around = on a colour line fail",
         [](QStringList& L) {
             // The reader wants = directly after the key, so with a blank before it the line does
             // not count as this property's.
             SetThemeLine(L, "ButtonAppearance.Color",
                          QStringLiteral("ButtonAppearance.Color = clRed"));
         },
         corrupt(3), [](const auto& S) { EXPECT_EQ(S.Style(), bsOffice2003Olive); }},
        {"a colour by name",
         ThemeValue("ButtonAppearance.Color", "clRed"),
         {},
         [](const auto& S) { EXPECT_EQ(ButtonColor(S), 0x0000FF); }},
        {"a colour in dollar hexadecimal",
         ThemeValue("ButtonAppearance.Color", "$000000FF"),
         {},
         [](const auto& S) { EXPECT_EQ(ButtonColor(S), 0x0000FF); }},
        {"a colour in decimal",
         ThemeValue("ButtonAppearance.Color", "255"),
         {},
         [](const auto& S) { EXPECT_EQ(ButtonColor(S), 0x0000FF); }},
        {"a name in any case",
         ThemeValue("ButtonAppearance.Color", "CLRED"),
         {},
         [](const auto& S) { EXPECT_EQ(ButtonColor(S), 0x0000FF); }},
        {"32-bit hexadecimal gives a system colour",
         ThemeValue("ButtonAppearance.Color", "$FF00000F"),
         {},
         [](const auto& S) { EXPECT_EQ(ButtonColor(S), clBtnFace); }},
        {"a decimal beyond 32 bits fails", ThemeValue("ButtonAppearance.Color", "99999999999"),
         corrupt(3), [](const auto& S) { EXPECT_NE(ButtonColor(S), kPresetSentinelColor); }},
        {"an integer that is not one fails, the lines before it not taken",
         ThemeValue("FloatingWindowBorderWidth", "two"), corrupt(51),
         [](const auto& S) { EXPECT_NE(S.RightHandleColorDownTo(), kPresetSentinelColor); }},
        {"an unknown gradient keeps the value",
         ThemeValue("GlowButtonAppearance.Gradient", "ggSideways"),
         {},
         [&](const auto& S) {
             // The file's own sentinel was replaced by the unknown name, so what remains is the
             // preset of the style just loaded.
             EXPECT_EQ(S.GlowButtonAppearance()->Gradient(), presetGradient);
             // The mirror's line was not edited, so its sentinel kind arrives and shows that
             // reading went on after the unknown name.
             EXPECT_EQ(S.GlowButtonAppearance()->GradientMirror(), ggDiagonalBackward);
         }},
        {"a gradient in any case",
         ThemeValue("GlowButtonAppearance.Gradient", "GGRADIAL"),
         {},
         [](const auto& S) { EXPECT_EQ(S.GlowButtonAppearance()->Gradient(), ggRadial); }},
        {"an unknown direction is vertical",
         [](QStringList& L) {
             // The valid value on a second gradient proves that directions are read at all;
             // otherwise vertical for both would also satisfy the check on Color.
             SetThemeLine(L, "DockColor.Direction",
                          QStringLiteral("DockColor.Direction=gdHorizontal"));
             SetThemeLine(L, "Color.Direction", QStringLiteral("Color.Direction=gdAcross"));
         },
         {},
         [](const auto& S) {
             EXPECT_EQ(S.DockColor()->Direction(), gdHorizontal);
             EXPECT_EQ(S.Color()->Direction(), gdVertical);
         }},
        {"an unknown grip style keeps the value",
         ThemeValue("DragGripStyle", "dsWaves"),
         {},
         [&](const auto& S) { EXPECT_EQ(S.DragGripStyle(), preset.DragGripStyle()); }},
        {"true in any case",
         ThemeValue("ContainerAppearance.Line3D", "tRuE"),
         {},
         [](const auto& S) { EXPECT_TRUE(S.ContainerAppearance()->Line3D()); }},
        {"anything else is false",
         ThemeValue("ContainerAppearance.Line3D", "yes"),
         {},
         [](const auto& S) { EXPECT_FALSE(S.ContainerAppearance()->Line3D()); }},
        {"styles in any order and case",
         ThemeValue("ButtonAppearance.CaptionFont.Style", "fsItalic,FSBOLD,fsWavy"),
         {},
         [](const auto& S) {
             // The order in the file plays no part because styles form a set, and the unknown
             // fsWavy is dropped without an error.
             EXPECT_EQ(S.ButtonAppearance()->CaptionFont()->Style(),
                       (TFontStyles{fsBold, fsItalic}));
         }},
        {"no style after =",
         [](QStringList& L) {
             // A real style on another font shows that the empty set below comes from the empty
             // value and not from styles being ignored.
             SetThemeLine(L, "ButtonAppearance.CaptionFont.Style",
                          QStringLiteral("ButtonAppearance.CaptionFont.Style=fsBold"));
             SetThemeLine(L, "Font.Style", QStringLiteral("Font.Style="));
         },
         {},
         [](const auto& S) {
             EXPECT_EQ(S.ButtonAppearance()->CaptionFont()->Style(), TFontStyles{fsBold});
             EXPECT_TRUE(S.Font()->Style().Empty());
         }},
        {"a style line is read whatever its key",
         [](QStringList& L) { SetThemeLine(L, "Font.Style", QStringLiteral("Other=fsUnderline")); },
         {},
         [](const auto& S) { EXPECT_EQ(S.Font()->Style(), TFontStyles{fsUnderline}); }},
        {"a direction line holding another key is vertical",
         [](QStringList& L) {
             // The value is a valid gdHorizontal, yet the result is vertical: a direction counts
             // only under its own key. The font style in the case before is read under any key.
             SetThemeLine(L, "DockColor.Direction", QStringLiteral("Other=gdHorizontal"));
         },
         {},
         [](const auto& S) { EXPECT_EQ(S.DockColor()->Direction(), gdVertical); }},
        {"an empty font name keeps the name",
         [](QStringList& L) { SetThemeLine(L, "Font.Name", QString()); },
         {},
         [&](const auto& S) { EXPECT_EQ(S.Font()->Name(), preset.Font()->Name()); }},
        {"a colour line holding another key fails",
         [](QStringList& L) {
             // A colour has no fallback, so a wrong key is an error here, while a direction under
             // a wrong key only falls back to vertical.
             SetThemeLine(L, "ButtonAppearance.Color", QStringLiteral("Other=clRed"));
         },
         corrupt(3), [](const auto&) {}},
        {"lines after 304 are not read",
         [](QStringList& L) { L << QStringLiteral("ButtonAppearance.Color=not a colour"); },
         {},
         [](const auto& S) { EXPECT_EQ(S.FormBorderColor(), kPresetSentinelColor); }},
    };
    const QString sourcePath = PathOf(QStringLiteral("source.theme"));
    // The source is saved once and each case starts from its lines, so every case differs from a
    // good file by its own edit alone.
    SaveSource(sourcePath);
    const QStringList sourceLines = ThemeLines(ReadThemeBytes(sourcePath));
    for (const TThemeReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit changes the list in place, so it works on a copy and the next case starts from
        // the unedited lines.
        QStringList lines = sourceLines;
        c.edit(lines);
        const QString path = PathOf(QStringLiteral("case.theme"));
        WriteThemeBytes(path, JoinThemeLines(lines));
        // Kept to show at the end of the pass that loading does not write to the file, whether it
        // succeeds or fails.
        const QByteArray before = ReadThemeBytes(path);
        TAdvToolBarOfficeStyler styler(nullptr);
        styler.SetAutoThemeAdapt(true);
        // Differs from the bsOffice2010Blue in the file, so it shows whether the style line was
        // applied.
        styler.SetStyle(bsOffice2003Olive);
        // Takes the whole dump and not just the part the file carries, so a failed load may not
        // disturb any dumped property.
        const String unchanged = DumpOfficeStyler(styler);
        QString error;
        try {
            styler.LoadFromFile(path);
        } catch (const Exception& e) {
            error = e.Message();
        }
        // Works in both directions: an unexpected exception leaves a text where none is expected,
        // and a load that should fail but does not leaves the text empty.
        EXPECT_EQ(error, c.error);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(DumpOfficeStyler(styler), unchanged) << "a bad file changes nothing";
        }
        c.check(styler);
        EXPECT_EQ(ReadThemeBytes(path), before);
    }
}

// Covers files that an editor has saved with bare line feeds. Two new stylers load the same
// content in both forms and must agree in the full dump.
TEST_F(StylerThemeFileTest, LinesEndedByLineFeedAloneReadTheSame) {
    const QString path = PathOf(QStringLiteral("lf.theme"));
    SaveSource(path);
    TAdvToolBarOfficeStyler crlf(nullptr);
    crlf.LoadFromFile(path);
    // The file is read completely and closed before it is opened for writing, so it can be
    // replaced in place.
    WriteThemeBytes(path, ReadThemeBytes(path).replace("\r\n", "\n"));
    TAdvToolBarOfficeStyler lf(nullptr);
    lf.LoadFromFile(path);
    EXPECT_EQ(DumpOfficeStyler(lf), DumpOfficeStyler(crlf));
}

// The refusal names the file and the reason.
TEST_F(StylerThemeFileTest, SavingIntoAMissingFolderWritesNothing) {
    TAdvToolBarOfficeStyler styler(nullptr);
    const QString path = PathOf(QStringLiteral("missing/x.theme"));
    try {
        styler.SaveToFile(path);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The message carries the full path and the system's own text for the error, so the user
        // sees which file failed and why.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot Create %1. %2").arg(path, SysErrorMessage(ENOENT)));
    }
    // Checks the folder and not only the file, as saving must not create missing folders on the
    // way.
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("missing"))));
}

// A disk that fills up halfway through the file leaves the user's previous file whole and no
// temporary file.
TEST_F(StylerThemeFileTest, AFullDiskKeepsThePreviousFile) {
    const QString path = PathOf(QStringLiteral("kept.theme"));
    SaveSource(path);
    const QByteArray before = ReadThemeBytes(path);
    TAdvToolBarOfficeStyler styler(nullptr);
    // Another style than the one in the file, so even a partly replaced file would differ from the
    // bytes kept above.
    styler.SetStyle(bsOffice2007Luna);
    try {
        // Half the old file's size lets writing begin and then fail midway. The object lives only
        // inside the try block, so it is gone before the file is read back below.
        const FullDisk disk(std::size_t(before.size() / 2));
        styler.SaveToFile(path);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        // Only EInOutError is caught, so a full disk reported by another kind of exception would
        // fail the test.
        EXPECT_EQ(e.ErrorCode, 101);
        EXPECT_EQ(e.Message(), SysErrorMessage(ENOSPC));
    }
    EXPECT_EQ(ReadThemeBytes(path), before);
    // Hidden files are listed too, so a temporary file left behind under a hidden name would also
    // be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.theme")});
}

// The styler has a style of its own before the attempt, so falling back to initial values would
// show in the dump as well.
TEST_F(StylerThemeFileTest, LoadingAMissingFileChangesNothing) {
    TAdvToolBarOfficeStyler styler(nullptr);
    styler.SetStyle(bsOffice2010Black);
    const String before = DumpOfficeStyler(styler);
    const QString path = PathOf(QStringLiteral("absent.theme"));
    try {
        styler.LoadFromFile(path);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot open file ") + path);
    }
    EXPECT_EQ(DumpOfficeStyler(styler), before);
}

// Counts the descriptors open in the test folder around each way in and out of saving and loading,
// so a file left open by an exception is noticed.
TEST_F(StylerThemeFileTest, NoFileStaysOpenOnAnyPath) {
    const QString good = PathOf(QStringLiteral("good.theme"));
    const QString bad = PathOf(QStringLiteral("bad.theme"));
    SaveSource(good);
    WriteThemeBytes(bad,
                    "bsOffice2003Blue\r\nAutoThemeAdapt=False\r\nButtonAppearance.Color=?\r\n");
    const auto openInFolder = [&] { return DescriptorsOpenOn(dir.path().toStdString()); };
    // The count before any call is the reference, so the test does not depend on it being zero.
    const int open = openInFolder();
    TAdvToolBarOfficeStyler styler(nullptr);
    const std::vector<std::function<void()>> paths{
        [&] { styler.SaveToFile(good); },
        [&] { styler.SaveToFile(PathOf(QStringLiteral("missing/x.theme"))); },
        [&] { styler.LoadFromFile(good); },
        [&] { styler.LoadFromFile(bad); },
        [&] { styler.LoadFromFile(PathOf(QStringLiteral("absent.theme"))); },
    };
    for (const auto& path : paths) {
        // Three of the five calls are expected to throw, and other tests check their messages.
        // Here the exception is swallowed so that the count can be taken after it.
        try {
            path();
        } catch (const Exception&) {
        }
        // Compared after every call, so a descriptor that leaks in one call cannot be made up for
        // by a later one.
        EXPECT_EQ(openInFolder(), open);
    }
}

}  // namespace
}  // namespace AdvToolBar
