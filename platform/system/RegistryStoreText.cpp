#include "platform/system/RegistryStoreText.h"

#include "platform/core/CodePages.h"

#include <QtCore/QStringDecoder>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

std::optional<String> DecodedUtf8(std::string_view bytes) {
    // A mark at the start stays a character, as it always has.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    String text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The length of the line end at the start of Rest: CR LF, LF or CR, as the document accepts.
std::size_t LineEndLength(std::string_view rest) {
    return rest.starts_with("\r\n") ? 2 : 1;
}

}  // namespace

RegistryStoreText RegistryStoreText::Decode(const AnsiString& Bytes) {
    RegistryStoreText text;
    if (const std::optional<String> whole = DecodedUtf8(Bytes)) {
        text.document = IniDocument::Parse(*whole);
        return text;
    }
    // Each legacy line is tagged with the place of its bytes, so that the tag follows that line
    // whatever edits do to the lines around it (another line may read alike).
    String decoded;
    std::vector<int> tags;
    std::string_view rest = Bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        const std::string_view line = rest.substr(0, end);
        const std::optional<String> utf8 = DecodedUtf8(line);
        if (utf8) {
            tags.push_back(IniDocument::kNoTag);
        } else {
            tags.push_back(int(text.legacyLines_.size()));
            text.legacyLines_.emplace_back(line);
        }
        decoded += (utf8 ? *utf8 : DecodeWindows1252(AnsiString(line))) + u'\n';
        rest.remove_prefix(end < rest.size() ? end + LineEndLength(rest.substr(end)) : end);
    }
    text.document = IniDocument::Parse(decoded, tags);
    return text;
}

AnsiString RegistryStoreText::Encode() const {
    if (legacyLines_.empty()) {
        return document.Text().toUtf8().toStdString();
    }
    AnsiString bytes;
    document.ForEachLine([&](const String& line, int tag) {
        bytes += tag == IniDocument::kNoTag ? line.toUtf8().toStdString()
                                            : legacyLines_[std::size_t(tag)];
        bytes += "\r\n";
    });
    return bytes;
}
