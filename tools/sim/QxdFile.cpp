/*
 * Turns the lines of a saved configuration into a page image. Loading by path only opens the file
 * and passes the stream on; the stream reader skips the header, then decodes one line per page
 * into that page's place. A fault throws before the image is returned.
 */
#include "tools/sim/QxdFile.h"

#include "tools/sim/HexText.h"
#include "tools/sim/SimError.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr std::size_t kDigitsPerPage = PageImage::kPageDigits;

[[noreturn]] void Fail(int lineNumber, const char* reason) {
    throw ESimError(QStringLiteral("Configuration file line %1: %2").arg(lineNumber).arg(reason));
}

std::string WithoutLineEnd(std::string line) {
    // getline drops only the '\n', so a CR LF file leaves a '\r' that would count towards the
    // line's length.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    return line;
}

}  // namespace

PageImage ReadQxd(std::istream& input) {
    PageImage image;
    std::string line;
    // The header must exist, but its text is not checked.
    if (!std::getline(input, line)) {
        throw ESimError(QStringLiteral("Configuration file is empty"));
    }
    int lineNumber = 1;
    for (int page = 0; page < PageImage::kPageCount; ++page) {
        ++lineNumber;
        if (!std::getline(input, line)) {
            Fail(lineNumber, "the file ends before the last page");
        }
        line = WithoutLineEnd(line);
        // Longer lines pass; whatever follows the 128 digits is ignored.
        if (line.size() < kDigitsPerPage) {
            Fail(lineNumber, "a page line needs 128 hexadecimal digits");
        }
        const auto bytes = hextext::ToBytes(std::string_view(line).substr(0, kDigitsPerPage));
        if (!bytes) {
            Fail(lineNumber, "not a hexadecimal digit");
        }
        std::copy(bytes->begin(), bytes->end(), image.At(page * PageImage::kPageSize).begin());
    }
    return image;
}

PageImage LoadQxdFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ESimError(QStringLiteral("Cannot open configuration file %1")
                            .arg(QString::fromLocal8Bit(path.c_str())));
    }
    return ReadQxd(file);
}
