// One golden dump per preset, written from a styler whose every colour, step count and
// gradient kind was first set to a sentinel, so a property the preset leaves shows as "kept".
// QV_UPDATE_GOLDEN=1 rewrites the files.
#include "tests/office/stylers/OfficeStylerFixture.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/StylerDump.h"
#include "platform/graphics/ColorIdents.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace AdvToolBar {
namespace {

// __FILE__ roots the path in the source tree beside this test, so the run does not depend on the
// working directory and an update rewrites the files in place.
QString PresetGoldenPath(TToolBarStyle Style) {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/golden/presets/") +
           QString::fromLatin1(ToolBarStyleName(Style)) + QStringLiteral(".txt");
}

// The lines of Expected and Actual that differ, between their common head and tail.
std::string PresetDumpDiff(const QStringList& Expected, const QStringList& Actual) {
    qsizetype head = 0;
    while (head < Expected.size() && head < Actual.size() && Expected[head] == Actual[head]) {
        ++head;
    }
    qsizetype tail = 0;
    // The bounds subtract head so that no line counts in both ends. For A A against A, head is 1
    // and nothing is left in Actual for the tail, so one "- A" is printed.
    while (tail < Expected.size() - head && tail < Actual.size() - head &&
           Expected[Expected.size() - 1 - tail] == Actual[Actual.size() - 1 - tail]) {
        ++tail;
    }
    std::string diff = "@@ line " + std::to_string(head + 1) + " @@\n";
    for (qsizetype i = head; i < Expected.size() - tail; ++i) {
        diff += "- " + Expected[i].toStdString() + "\n";
    }
    for (qsizetype i = head; i < Actual.size() - tail; ++i) {
        diff += "+ " + Actual[i].toStdString() + "\n";
    }
    return diff;
}

void DumpTone(QString& Text, const QString& Key, const TColorTone& Tone) {
    Text += Key + QStringLiteral("=") + ColorToString(Tone.BrushColor) + u',' +
            ColorToString(Tone.BorderColor) + u',' + ColorToString(Tone.TextColor) + u'\n';
}

void DumpTones(QString& Text, const QString& Key, const TColorTones& Tones) {
    DumpTone(Text, Key + QStringLiteral(".Background"), Tones.Background);
    DumpTone(Text, Key + QStringLiteral(".Foreground"), Tones.Foreground);
    DumpTone(Text, Key + QStringLiteral(".Selected"), Tones.Selected);
    DumpTone(Text, Key + QStringLiteral(".Hover"), Tones.Hover);
    DumpTone(Text, Key + QStringLiteral(".Disabled"), Tones.Disabled);
}

// The pager's look and the tone calls it received.
QString DumpPager(const TTonesPagerDouble& Pager) {
    QString text;
    text += QStringLiteral("Pager.Glass=") + QString::fromLatin1(Pager.glass ? "True" : "False") +
            u'\n';
    text += QStringLiteral("Pager.Win7ScenicRibbon=") +
            QString::fromLatin1(Pager.scenic ? "True" : "False") + u'\n';
    for (const std::string& call : Pager.toneCalls) {
        text += QStringLiteral("Pager.") + QString::fromStdString(call) + u'\n';
    }
    // The tones are set once SetOfficeTones has been called, so a preset that just clears them
    // leaves no tone lines in its golden file.
    if (Pager.tones) {
        // Indexed by the value of the enum, so the names must stand in the order of TGroupStyle; a
        // new group style needs its name here too.
        static constexpr const char* kGroupStyleNames[] = {"gsClassic", "gsOffice2013",
                                                           "gsWindows8"};
        text += QStringLiteral("Pager.GroupStyle=") +
                QString::fromLatin1(kGroupStyleNames[Pager.groupStyle]) + u'\n';
        DumpTones(text, QStringLiteral("Pager.Tones.Buttons"), Pager.tones->Buttons);
        DumpTones(text, QStringLiteral("Pager.Tones.Tab"), Pager.tones->Tab);
        DumpTones(text, QStringLiteral("Pager.Tones.Pager"), Pager.tones->Pager);
    }
    return text;
}

// The sentinels read "kept".
QString ShowKept(QString Dump) {
    // The match runs from the equals sign to the line end, so a value is replaced whole. The tone
    // lines hold three colours parted by commas and are left as they are.
    const QString sentinel = QStringLiteral("=") + ColorToString(kPresetSentinelColor);
    Dump.replace(sentinel + u'\n', QStringLiteral("=kept\n"));
    // This holds as long as no preset writes the sentinel itself; a preset that did would read
    // "kept" although it wrote the property.
    Dump.replace(QStringLiteral("=ggDiagonalBackward\n"), QStringLiteral("=kept\n"));
    Dump.replace(QStringLiteral(".Steps=%1\n").arg(kPresetSentinelSteps),
                 QStringLiteral(".Steps=kept\n"));
    return Dump;
}

// The dump of a fresh styler with a fresh pager after the preset, on a system before
// Windows 8.
QString PresetGoldenDump(TToolBarStyle Style) {
    // The flag is shared by the whole process and some presets read it while they are applied. It
    // is pinned to false so that the dump is the same on each system, and put back as soon as
    // SetStyle is done.
    const bool windows8 = GetWindows8Flag();
    SetWindows8Flag(false);
    TStylerReceipts receipts;
    TAdvToolBarOfficeStyler styler(nullptr);
    TTonesPagerDouble pager(receipts, "Pager");
    pager.SetToolBarStyler(&styler);
    FillWithPresetSentinels(styler);
    styler.SetStyle(Style);
    SetWindows8Flag(windows8);
    return ShowKept(DumpOfficeStyler(styler) + DumpPager(pager));
}

// The loop also meets bsCustom. A fresh styler already stands at that style, so its file records
// the filled scheme without a preset's writes.
TEST(OfficeStylerGolden, EveryPresetMatchesItsGoldenFile) {
    const bool update = qEnvironmentVariableIntValue("QV_UPDATE_GOLDEN") == 1;
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        const QString dump = PresetGoldenDump(TToolBarStyle(style));
        QFile golden(PresetGoldenPath(TToolBarStyle(style)));
        // An update run compares nothing and passes once the files can be opened; a second run
        // without the variable does the checking.
        if (update) {
            QDir().mkpath(QFileInfo(golden).absolutePath());
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(dump.toUtf8());
            continue;
        }
        // A file that cannot be opened ends the whole test here, while a mismatch below is
        // reported and the loop goes on to the next preset.
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly))
            << golden.fileName().toStdString() << ": no golden file; run with QV_UPDATE_GOLDEN=1";
        const QString expected = QString::fromUtf8(golden.readAll());
        // Comparing inside EXPECT_TRUE keeps two complete dumps out of the failure text; the
        // differing block is printed instead.
        EXPECT_TRUE(expected == dump)
            << ToolBarStyleName(TToolBarStyle(style)) << " differs from its golden file:\n"
            << PresetDumpDiff(expected.split(u'\n'), dump.split(u'\n'));
    }
}

// The first line of a dump names the style and must differ. section from field 1 drops that line,
// so the rest has to be equal to the last character.
TEST(OfficeStylerGolden, TheTwoXPNamesGiveOneScheme) {
    const QString windowsXP = PresetGoldenDump(bsWindowsXP);
    const QString officeXP = PresetGoldenDump(bsOfficeXP);
    EXPECT_TRUE(windowsXP.startsWith(QStringLiteral("Style=bsWindowsXP\n")));
    EXPECT_TRUE(officeXP.startsWith(QStringLiteral("Style=bsOfficeXP\n")));
    EXPECT_EQ(officeXP.section(u'\n', 1).toStdString(), windowsXP.section(u'\n', 1).toStdString());
}

}  // namespace
}  // namespace AdvToolBar
