/*
 * Turns a ConfigFileImage into the bytes of a configuration file and back, and builds the site,
 * file name and header texts. Reading runs from ReadConfigFileBytes, which bounds the size, to
 * ParseConfigFile, which splits the lines, checks the page lines and only then converts them. The
 * functions share no state, and the time is passed in by the caller.
 */
#include "device/ConfigFileFormat.h"

#include "platform/core/CodePages.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/Exception.h"
#include "platform/core/FileErrors.h"
#include "platform/core/RegularFile.h"

#include <QtCore/QFile>

#include <utility>
#include <vector>

namespace {

const char kConfigLineEnd[] = "\r\n";

// The lines of Text; a line end at the very end does not open another line.
std::vector<AnsiString> SplitConfigLines(const AnsiString& Text) {
    std::vector<AnsiString> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = start;
        while (end < Text.size() && Text[end] != '\r' && Text[end] != '\n') {
            ++end;
        }
        lines.push_back(Text.substr(start, end - start));
        // CR LF counts as one line end: without this step "A", CR, LF, "B" would give A, an empty
        // line and B.
        if (end < Text.size() && Text[end] == '\r' && end + 1 < Text.size() &&
            Text[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

bool IsHexDigitByte(char C) {
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

// A line longer than 128 characters passes too; what follows the 128th is neither checked here nor
// converted later.
bool IsPageLine(const AnsiString& Line) {
    if (Line.size() < std::size_t(kPageHexLength)) {
        return false;
    }
    for (int i = 0; i < kPageHexLength; ++i) {
        if (!IsHexDigitByte(Line[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

String SiteFromSitename(const String& Sitename) {
    String site = Sitename;
    // "sn:Mill;2" becomes "Mill;2" here and "Mill2" after the next step.
    site.remove(QStringLiteral("SN:"), Qt::CaseInsensitive);
    site.remove(u';');
    return site;
}

String ProposedConfigFileName(const String& Site, TDateTime When) {
    String site = Site;
    site.replace(u'/', u'_');
    site.replace(u'\\', u'_');
    return site + QStringLiteral("_DT_") +
           FormatDateTime(QStringLiteral("yyyymmdd'_'hhnnss"), When);
}

// ParseConfigFile takes the first line as it stands, so the wording here can change without making
// saved files unreadable.
String ConfigFileHeader(const String& Site, TDateTime When) {
    return Site + QStringLiteral(" ") + QStringLiteral(" Saved:") +
           FormatDateTime(QStringLiteral("yyyy/mm/dd hh:nn:ss"), When) +
           QStringLiteral(" QV61K7uM Version: 4 November 2014");
}

AnsiString ConfigFileBytes(const ConfigFileImage& Image) {
    AnsiString bytes = EncodeWindows1252(Image.header) + kConfigLineEnd;
    for (const ConfigPage& page : Image.pages) {
        bytes += PageHexText(page).toStdString() + kConfigLineEnd;
    }
    return bytes;
}

ConfigFileImage ParseConfigFile(const AnsiString& Bytes, const String& FileName) {
    std::vector<AnsiString> lines = SplitConfigLines(Bytes);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    // The minus one leaves out the header, and the clamp gives 0 for an empty file. With 71 lines,
    // min(68, 70) is 68 and extraLines below becomes 71 - 69 = 2.
    const int pageLines = std::min<int>(kPageCount, std::max<int>(0, int(lines.size()) - 1));
    for (int k = 0; k < pageLines; ++k) {
        if (!IsPageLine(lines[k + 1])) {
            throw EConfigFileError(QStringLiteral("Line %1 of %2 is not a configuration page: 128 "
                                                  "hexadecimal digits expected.")
                                       .arg(k + 2)
                                       .arg(FileName));
        }
    }
    if (pageLines < kPageCount) {
        throw EConfigFileError(
            QStringLiteral("%1 is not a complete configuration file: it holds %2 of the 68 pages.")
                .arg(FileName)
                .arg(pageLines));
    }
    ConfigFileImage image;
    // lines[0] exists here: 68 page lines mean at least 69 lines in all.
    image.header = DecodeWindows1252(lines[0]);
    for (int k = 0; k < kPageCount; ++k) {
        image.pages[k] = PageFromHexText(String::fromLatin1(lines[k + 1].data(), kPageHexLength));
    }
    image.extraLines = int(lines.size()) - (kPageCount + 1);
    return image;
}

AnsiString ReadConfigFileBytes(const String& FileName) {
    RegularFileRead read =
        ReadRegularFile(QFile::encodeName(FileName), std::size_t(kConfigFileLimit));
    // Tested before the general case, since it is a nonzero error as well and would otherwise be
    // reported as a file that cannot be opened.
    if (read.error == kOverLimit) {
        throw EConfigFileError(
            QStringLiteral("%1 is too large for a configuration file (%2 bytes).")
                .arg(FileName)
                .arg(read.size));
    }
    if (read.error != 0) {
        throw EFOpenError(String("Cannot open file \"%1\". %2").arg(FileName, ReadErrorText(read)));
    }
    // A member is not moved implicitly on return; without std::move the bytes would be copied.
    return std::move(read.bytes);
}
