/*
 * Checks ReadQxd by writing a page image out as text and reading it back. FileText makes a header
 * line and one line of hex digits per page, and Read feeds such text through a string stream. The
 * failure cases damage a good text in one place and expect an ESimError that names the line.
 */
#include "tools/sim/QxdFile.h"

#include "tools/sim/DefaultImage.h"
#include "tools/sim/SimError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string FileText(const PageImage& image, const char* lineEnd = "\r\n") {
    std::string text = std::string("SiteName  Saved:2015/07/03 14:05:09") + lineEnd;
    for (std::uint32_t address = 0; address <= PageImage::kLastAddress; address += 0x40) {
        text += image.Hex(address) + lineEnd;
    }
    return text;
}

PageImage Read(const std::string& text) {
    std::istringstream input(text);
    return ReadQxd(input);
}

TEST(ConfigurationFile, ReadsEveryPageInEitherCaseAndLineEnd) {
    PageImage image = DefaultImage();
    image.At(0x10C0).fill(0xAB);
    image.At(0x0000).fill(0x5C);
    EXPECT_EQ(Read(FileText(image)), image);
    EXPECT_EQ(Read(FileText(image, "\n")), image);
    std::string lower = FileText(image);
    // This lowers the header line as well, so the reader must not depend on the header's case.
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    EXPECT_EQ(Read(lower), image);
}

TEST(ConfigurationFile, BadFilesNameTheLineAtFault) {
    const std::string good = FileText(DefaultImage());
    std::string shortLine = good;
    shortLine.erase(shortLine.find("\r\n", shortLine.find("\r\n") + 2) - 1, 1);
    std::string badDigit = good;
    badDigit[badDigit.find("\r\n") + 2 + 130 * 3] = 'G';  // in page line 4 (file line 5)
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {"header only\r\n", "line 2"},
        {good.substr(0, good.size() - 130), "line 69"},
        {shortLine, "line 2"},
        {badDigit, "line 5"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(fault);
        try {
            Read(text);
            ADD_FAILURE() << "accepted";
        } catch (const ESimError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(fault)))
                << error.Message().toStdString();
        }
    }
}

}  // namespace
