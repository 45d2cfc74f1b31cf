// Saving and loading the window's configuration: the proposed name from the site and the
// clock, and that a save or load that cannot complete changes neither the old file nor the
// window.
#include "device/ConfigFile.h"
#include "device/ConfigFileFormat.h"
#include "edits/AdvEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <map>

namespace {

class ConfigFileTest : public DeviceFormFixture {
protected:
    String PathOf(const char* Name) const { return dir_.filePath(QString::fromUtf8(Name)); }

    // Raises what the load raises; the caption and every page stay as they were.
    String LoadRefused(const String& FileName) {
        Form().SetCaption(QStringLiteral("before"));
        Named<TAdvEdit>("SMSOnTextI1")->SetText(QStringLiteral("Changed"));
        const std::map<int, ConfigPage> before = EncodedPages();
        String message;
        try {
            LoadConfigFile(Form(), FileName);
            ADD_FAILURE() << "loaded " << FileName.toStdString();
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(Form().Caption(), QStringLiteral("before"));
        EXPECT_EQ(EncodedPages(), before);
        return message;
    }

    QTemporaryDir dir_;
};

TEST_F(ConfigFileTest, ProposedNameFromTheSiteAndTheClock) {
    const FakeClock clock(EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0));
    EXPECT_EQ(ProposedConfigFileName(Form()), QStringLiteral("SiteName_DT_20150703_140509"));
    Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Dam 4;"));
    EXPECT_EQ(ProposedConfigFileName(Form()), QStringLiteral("Dam 4_DT_20150703_140509"));
}

TEST_F(ConfigFileTest, BadFilesChangeNothing) {
    ConfigFileImage image;
    image.header = QStringLiteral("Other site");
    const AnsiString good = ConfigFileBytes(image);
    // Where line Line starts: the header and its CR LF, then 130 bytes a page line.
    const auto lineStart = [](int Line) { return std::size_t(12 + 130 * (Line - 2)); };
    const auto write = [this](const char* Name, const AnsiString& Bytes) {
        const String path = PathOf(Name);
        WriteFileAtomically(path, Bytes);
        return path;
    };
    const String forty = write("forty.qxd", good.substr(0, lineStart(41)));
    EXPECT_EQ(LoadRefused(forty),
              forty + " is not a complete configuration file: it holds 39 of the 68 pages.");
    AnsiString gOnLine10 = good;
    gOnLine10[lineStart(10) + 5] = 'G';
    const String garbled = write("garbled.qxd", gOnLine10);
    EXPECT_EQ(LoadRefused(garbled), QStringLiteral("Line 10 of ") + garbled +
                                        " is not a configuration page: 128 hexadecimal digits "
                                        "expected.");
    const String empty = write("empty.qxd", "");
    EXPECT_TRUE(LoadRefused(empty).startsWith(empty + " is not a complete"));
    EXPECT_TRUE(LoadRefused(PathOf("missing.qxd")).contains(PathOf("missing.qxd")));
    EXPECT_EQ(LoadRefused(QStringLiteral("/dev/zero")),
              QStringLiteral("Cannot open file \"/dev/zero\". Is not a regular file"));
}

TEST_F(ConfigFileTest, AFileWithAPageLineOfTheWrongShapeChangesNothing) {
    // A file that looks complete is read and checked whole before any page is decoded, so a
    // short page line or random bytes leave the caption and every page as they were.
    ConfigFileImage image;
    image.header = QStringLiteral("Other site");
    AnsiString shortLine = ConfigFileBytes(image);
    shortLine.erase(12 + 130 * 8 + 127, 1);  // line 10 holds 127 digits
    const String path = PathOf("short.qxd");
    WriteFileAtomically(path, shortLine);
    EXPECT_EQ(LoadRefused(path), QStringLiteral("Line 10 of ") + path +
                                     " is not a configuration page: 128 hexadecimal digits "
                                     "expected.");
    AnsiString noise(69 * 130, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = char((i * 7919 + 13) % 256);
    }
    const String random = PathOf("random.qxd");
    WriteFileAtomically(random, noise);
    EXPECT_FALSE(LoadRefused(random).isEmpty());
}

TEST_F(ConfigFileTest, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // An encoder error stops the save before the file is touched.
    for (const char* octet : {"", "300"}) {
        SCOPED_TRACE(octet);
        Named<TEdit>("GPRS_ServerIP_Edit1")->SetText(QString::fromUtf8(octet));
        const String path = PathOf("kept.qxd");
        const AnsiString old = "old content\r\n";
        WriteFileAtomically(path, old);
        EXPECT_THROW(SaveConfigFile(Form(), path), EConvertError);
        EXPECT_EQ(ReadWholeFile(path), old);
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("kept.qxd")});
    }
}

// A site name travels through the file's page lines in the system's code page, as the header
// carries it; a character the code page lacks comes back as "?".
TEST_F(ConfigFileTest, TheSiteNameKeepsTheCodePagesCharacters) {
    const FakeClock clock(EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0));
    const struct {
        const char16_t* site;
        const char* header;   // the file's first bytes
        const char* pageHex;  // the name's bytes in its page line
        const char16_t* loaded;
    } cases[] = {
        {u"SN:Caf\u00E9 \u20AC5;",
         "Caf\xE9 \x80"
         "5 ",
         "534E3A436166E92080353B", u"SN:Caf\u00E9 \u20AC5;"},
        {u"SN:\u03A9 \u0160;", "? \x8A ", "534E3A3F208A3B", u"SN:? \u0160;"},
    };
    for (const auto& c : cases) {
        const String site = QString::fromUtf16(c.site);
        SCOPED_TRACE(site.toStdString());
        Rebuild();
        Named<TAdvEdit>("Sitename")->SetText(site);
        const String path = PathOf("site.qxd");
        SaveConfigFile(Form(), path);
        const AnsiString saved = ReadWholeFile(path);
        EXPECT_EQ(saved.rfind(c.header, 0), 0u);
        EXPECT_NE(saved.find(c.pageHex), AnsiString::npos);
        Rebuild();
        LoadConfigFile(Form(), path);
        EXPECT_EQ(Named<TAdvEdit>("Sitename")->Text().toStdString(),
                  QString::fromUtf16(c.loaded).toStdString());
    }
}

}  // namespace

namespace {

class ConfigFileRoundTripTest : public DeviceFormFixture {
protected:
    // The file text of the window's 68 pages.
    AnsiString FileText() {
        ConfigFileImage image;
        image.header = QStringLiteral("SiteName  Saved:2015/07/03 14:05:09");
        for (const PageEntry& entry : PageTable()) {
            image.pages[entry.Index()] = entry.Encode(Form());
        }
        return ConfigFileBytes(image);
    }
    void DecodeFileText(const AnsiString& Text) {
        const ConfigFileImage image = ParseConfigFile(Text, QStringLiteral("f.qxd"));
        for (const PageEntry& entry : PageTable()) {
            entry.Decode(Form(), image.pages[entry.Index()]);
        }
    }
};

TEST_F(ConfigFileRoundTripTest, AFreshFormGivesTheSameFileBack) {
    Named<TAbNumSpin>("Analog1Multiplier")->SetValue(0.0203649);
    Named<TEdit>("DateProg05")->SetText(QStringLiteral("150703"));
    Named<TEdit>("GPRS_ServerIP_Edit1")->SetText(QStringLiteral("10"));
    Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Dam 4;"));
    const AnsiString saved = FileText();
    Rebuild();
    DecodeFileText(saved);
    EXPECT_EQ(FileText(), saved);
    EXPECT_EQ(Named<TAbNumSpin>("Analog1Multiplier")->Value(), 1335 / 65536.0);
    EXPECT_EQ(Named<TAbNumSpin>("Analog1Multiplier")->Text(), QStringLiteral("0.0203705"));
    EXPECT_EQ(Named<TAdvEdit>("Sitename")->Text(), QStringLiteral("SN:Dam 4;"));
    EXPECT_EQ(Named<TEdit>("DateProg05")->Text(), QStringLiteral("150703"));
}

}  // namespace
