// The configuration file as text: site, proposed name and header; the 69 lines written and
// read back; every kind of foreign or damaged file refused with its own message.
#include "device/ConfigFileFormat.h"
#include "platform/core/DateTime.h"
#include "platform/core/FileStream.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <cctype>
#include <cstring>
#include <fstream>
#include <random>

namespace {

// A fixed time, so the expected names and headers can be written out in full.
const TDateTime kSavedAt = EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0);

// Each "SN:" is dropped in upper, lower or mixed case, and so is each ";", wherever they stand.
// What remains is joined: "sn:North;sn:Pump;" gives "NorthPump". Text without either passes
// unchanged.
TEST(ConfigFileNamesTest, SiteFromTheSiteNameText) {
    const struct {
        const char* text;
        const char* site;
    } cases[] = {
        {"SN:SiteName;", "SiteName"},
        {"SN:Dam 4;", "Dam 4"},
        {"sn:North;sn:Pump;", "NorthPump"},
        {"Sn:a;b", "ab"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SiteFromSitename(QString::fromUtf8(c.text)), QString::fromUtf8(c.site)) << c.text;
    }
}

TEST(ConfigFileNamesTest, ProposedNameAndHeaderFollowTheLocaleSeparators) {
    TFormatSettings settings;
    settings.DateSeparator = u'/';
    settings.TimeSeparator = u':';
    {
        // Confined to its own block so that this override has ended before the second one begins
        // with other separators.
        const FormatSettingsOverride locale(settings);
        EXPECT_EQ(ProposedConfigFileName(QStringLiteral("SiteName"), kSavedAt),
                  QStringLiteral("SiteName_DT_20150703_140509"));
        EXPECT_EQ(ConfigFileHeader(QStringLiteral("SiteName"), kSavedAt),
                  QStringLiteral("SiteName  Saved:2015/07/03 14:05:09 QV61K7uM Version: 4 "
                                 "November 2014"));
    }
    settings.DateSeparator = u'.';
    settings.TimeSeparator = u'-';
    const FormatSettingsOverride locale(settings);
    EXPECT_EQ(ConfigFileHeader(QStringLiteral("Dam 4"), kSavedAt),
              QStringLiteral("Dam 4  Saved:2015.07.03 14-05-09 QV61K7uM Version: 4 November 2014"));
    // The proposed name has the same digits and underscores as under the first settings, since the
    // locale's separators go into the header alone.
    EXPECT_EQ(ProposedConfigFileName(QStringLiteral("Dam 4"), kSavedAt),
              QStringLiteral("Dam 4_DT_20150703_140509"));
    // Both kinds of slash become underscores, as either could otherwise be taken for a folder.
    EXPECT_EQ(ProposedConfigFileName(QStringLiteral("a/b\\c"), kSavedAt),
              QStringLiteral("a_b_c_DT_20150703_140509"))
        << "the proposed name stays in the chosen folder";
}

ConfigFileImage SampleImage() {
    ConfigFileImage image;
    image.header = QStringLiteral("Caf\u00e9  Saved:2015/07/03 14:05:09");
    for (int k = 0; k < kPageCount; ++k) {
        for (int i = 0; i < kPageSize; ++i) {
            // The sum wraps at 256: byte 2 of page 1 is 7 + 26 = 33, and the last byte of the last
            // page is 1288, stored as 8. No two pages are alike and no byte repeats within a page,
            // so swapped pages or shifted bytes would show up.
            image.pages[k][i] = std::uint8_t(k * 7 + i * 13);
        }
    }
    return image;
}

// Splits Bytes at each End and returns the lines without it. End must not be empty, or the search
// would find the same place again and again.
std::vector<AnsiString> Lines(const AnsiString& Bytes, const char* End) {
    std::vector<AnsiString> lines;
    std::size_t start = 0;
    const std::size_t width = std::strlen(End);
    for (std::size_t at; (at = Bytes.find(End, start)) != AnsiString::npos; start = at + width) {
        lines.push_back(Bytes.substr(start, at - start));
    }
    // After the loop, start lies just past the last line end. Text left over after it is not
    // returned as a line, so this check reports it.
    EXPECT_EQ(start, Bytes.size()) << "every line ends in the line end";
    return lines;
}

// The reverse of Lines: End follows each line, the last one included.
AnsiString Joined(const std::vector<AnsiString>& LinesOf, const char* End) {
    AnsiString bytes;
    for (const AnsiString& line : LinesOf) {
        bytes += line + End;
    }
    return bytes;
}

// Leaves out extraLines, which describes the file read and not the image written, so callers check
// it themselves.
void ExpectSameImage(const ConfigFileImage& Read, const ConfigFileImage& Written) {
    EXPECT_EQ(Read.header, Written.header);
    EXPECT_EQ(Read.pages, Written.pages);
}

TEST(ConfigFileTextTest, SixtyNineCrLfLinesWithTheHeaderInWindows1252) {
    const ConfigFileImage image = SampleImage();
    const AnsiString bytes = ConfigFileBytes(image);
    const std::vector<AnsiString> lines = Lines(bytes, "\r\n");
    ASSERT_EQ(lines.size(), 69u);
    // The accented letter is the single byte E9 here; in UTF-8 it would take two.
    EXPECT_EQ(lines[0], "Caf\xe9  Saved:2015/07/03 14:05:09");
    for (int k = 0; k < kPageCount; ++k) {
        EXPECT_EQ(lines[k + 1], PageHexText(image.pages[k]).toStdString()) << k;
    }
    const ConfigFileImage read = ParseConfigFile(bytes, QStringLiteral("f.qxd"));
    ExpectSameImage(read, image);
    EXPECT_EQ(read.extraLines, 0);
}

TEST(ConfigFileTextTest, ReadsEveryLineEndCaseAndExtraLines) {
    const ConfigFileImage image = SampleImage();
    const std::vector<AnsiString> lines = Lines(ConfigFileBytes(image), "\r\n");
    std::vector<AnsiString> lower = lines;
    // Starts at 1 because the header is plain text, whose case must come back unchanged.
    for (std::size_t i = 1; i < lower.size(); ++i) {
        for (char& c : lower[i]) {
            c = char(std::tolower(c));
        }
        // Added after the 128 digits of each page line, which are all that is read from it.
        lower[i] += "  trailing text is ignored";
    }
    std::vector<AnsiString> extra = lines;
    extra.push_back(lines[5]);
    // An empty line counts as extra here because another line follows it. Empty lines at the very
    // end do not, as the "trailing empty lines" case shows.
    extra.push_back("");
    extra.push_back("not a page");
    const struct {
        const char* what;
        AnsiString bytes;
        int extraLines;
    } cases[] = {
        {"LF", Joined(lines, "\n"), 0},
        {"CR", Joined(lines, "\r"), 0},
        {"no end on the last line",
         Joined(lines, "\r\n").substr(0, Joined(lines, "\r\n").size() - 2), 0},
        {"lower case", Joined(lower, "\r\n"), 0},
        {"trailing empty lines", Joined(lines, "\r\n") + "\r\n\n\r\n", 0},
        {"a 70th line", Joined(lines, "\r\n") + lines[3] + "\r\n", 1},
        {"three more lines", Joined(extra, "\r\n"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConfigFileImage read = ParseConfigFile(c.bytes, QStringLiteral("f.qxd"));
        ExpectSameImage(read, image);
        EXPECT_EQ(read.extraLines, c.extraLines);
    }
}

TEST(ConfigFileTextTest, ForeignAndDamagedFilesAreRefusedWithTheirLine) {
    const std::vector<AnsiString> lines = Lines(ConfigFileBytes(SampleImage()), "\r\n");
    const auto with = [&lines](int Line, const AnsiString& Text) {
        std::vector<AnsiString> changed = lines;
        changed[Line - 1] = Text;
        return Joined(changed, "\r\n");
    };
    AnsiString gOnLine10 = lines[9];
    // The line keeps its 128 characters, so it is refused for the digit and not for its length.
    gOnLine10[40] = 'G';
    // A fixed seed gives the same bytes on each run, so the expected message can name a line.
    std::mt19937 random(28);
    AnsiString noise(5000, '\0');
    for (char& c : noise) {
        c = char(random());
    }
    // The header and 39 pages, hence "39 of the 68" in the message. The empty line added after
    // them is not counted as a page.
    const std::vector<AnsiString> forty(lines.begin(), lines.begin() + 40);
    const struct {
        const char* what;
        AnsiString bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "f.qxd is not a complete configuration file: it holds 0 of the 68 pages."},
        {"header only", lines[0] + "\r\n",
         "f.qxd is not a complete configuration file: it holds 0 of the 68 pages."},
        {"40 lines", Joined(forty, "\r\n") + "\r\n",
         "f.qxd is not a complete configuration file: it holds 39 of the 68 pages."},
        {"127 digits", with(10, lines[9].substr(0, 127)),
         "Line 10 of f.qxd is not a configuration page: 128 hexadecimal digits expected."},
        {"G", with(10, gOnLine10),
         "Line 10 of f.qxd is not a configuration page: 128 hexadecimal digits expected."},
        {"empty page line", with(30, ""),
         "Line 30 of f.qxd is not a configuration page: 128 hexadecimal digits expected."},
        {"random bytes", noise,
         "Line 2 of f.qxd is not a configuration page: 128 hexadecimal digits expected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ParseConfigFile(c.bytes, QStringLiteral("f.qxd"));
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << "accepted";
        } catch (const EConfigFileError& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message);
        }
    }
}

class ConfigFileReadTest : public ::testing::Test {
protected:
    String PathOf(const char* Name) const { return dir_.filePath(QString::fromUtf8(Name)); }
    String WriteBytes(const char* Name, const AnsiString& Bytes) const {
        const String path = PathOf(Name);
        // Binary mode keeps the bytes as given. The stream is a temporary, closed at the end of
        // this statement, so the file is complete when the path is returned.
        std::ofstream(path.toStdString(), std::ios::binary) << Bytes;
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(ConfigFileReadTest, ReadsUpToTheLimitAndNoFurther) {
    const AnsiString saved = ConfigFileBytes(SampleImage());
    EXPECT_EQ(ReadConfigFileBytes(WriteBytes("saved.qxd", saved)), saved);
    // A run of "A" is no configuration file, yet it is read: this step looks at the size and
    // leaves the content to ParseConfigFile.
    const AnsiString atLimit(std::size_t(kConfigFileLimit), 'A');
    EXPECT_EQ(ReadConfigFileBytes(WriteBytes("limit.qxd", atLimit)).size(), atLimit.size());

    // One byte over the limit of 1048576, which gives the 1048577 in the message.
    const String large = WriteBytes("large.qxd", atLimit + "B");
    try {
        ReadConfigFileBytes(large);
        ADD_FAILURE() << "read";
    } catch (const EConfigFileError& e) {
        EXPECT_EQ(e.Message(), large + " is too large for a configuration file (1048577 bytes).")
            << e.Message().toStdString();
    }
}

TEST_F(ConfigFileReadTest, AMissingFileIsNamed) {
    const String missing = PathOf("missing.qxd");
    try {
        ReadConfigFileBytes(missing);
        ADD_FAILURE() << "read";
    } catch (const EFOpenError& e) {
        // Checks just that the path is in the message, not its full wording.
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
}

}  // namespace
