// The configuration file as text: a header line naming the site and the moment of saving, then
// the 68 pages in address order, one page hex text a line, lines ending in CR LF. Reading
// checks the whole file before anything uses it, so a foreign or damaged file is refused as a
// whole instead of being half applied.
#pragma once

#include "device/ConfigPage.h"
#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/core/String.h"

#include <array>
#include <cstdint>

// A file that is not a configuration file (incomplete, a bad page line, too large).
QV_DECLARE_EXCEPTION(EConfigFileError, Exception)

// A saved file is under 9 KB; reading stops here so that a huge file or an endless device
// cannot exhaust memory.
inline constexpr std::int64_t kConfigFileLimit = 1 << 20;

struct ConfigFileImage {
    String header;
    std::array<ConfigPage, kPageCount> pages{};
    // Lines after the last page, trailing empty lines aside; each is answered with a beep.
    int extraLines = 0;
};

// The site as the file names it: the site-name text without every "SN:" (any case), then
// without every ";".
String SiteFromSitename(const String& Sitename);
// Site + "_DT_" + YYYYMMDD_HHMMSS; "/" and "\" in the site become "_" so that the name stays
// in the folder it is saved to.
String ProposedConfigFileName(const String& Site, TDateTime When);
// Site, two blanks, "Saved:", the date and time with the locale's separators, the version.
String ConfigFileHeader(const String& Site, TDateTime When);

// The file's bytes: the header in Windows-1252, then the pages, every line ending in CR LF.
AnsiString ConfigFileBytes(const ConfigFileImage& Image);
// The header and the 68 pages of a file's bytes. Lines end at CR LF, LF or CR. Raises
// EConfigFileError naming FileName (and the line) when the first 69 lines are not a header and
// 68 lines each starting with 128 hexadecimal digits (either case).
ConfigFileImage ParseConfigFile(const AnsiString& Bytes, const String& FileName);
// The bytes of a file, at most kConfigFileLimit of them: EFOpenError names a file that cannot
// be opened or is not a regular file (a FIFO's open would wait for a writer), EConfigFileError
// one that is longer.
AnsiString ReadConfigFileBytes(const String& FileName);
