#include "platform/system/RegistryStoreText.h"

#include "platform/core/CodePages.h"

#include <QtCore/QStringDecoder>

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
    String decoded;
    std::string_view rest = Bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        const std::string_view line = rest.substr(0, end);
        if (const std::optional<String> utf8 = DecodedUtf8(line)) {
            decoded += *utf8;
        } else {
            const String legacy = DecodeWindows1252(AnsiString(line));
            text.legacyLines_.insert(legacy, AnsiString(line));
            decoded += legacy;
        }
        decoded += u'\n';
        rest.remove_prefix(end < rest.size() ? end + LineEndLength(rest.substr(end)) : end);
    }
    text.document = IniDocument::Parse(decoded);
    return text;
}

AnsiString RegistryStoreText::Encode() const {
    const String content = document.Text();
    if (legacyLines_.isEmpty()) {
        return content.toUtf8().toStdString();
    }
    AnsiString bytes;
    for (qsizetype from = 0; from < content.size();) {
        qsizetype end = content.indexOf(u"\r\n", from);  // every line of the text ends so
        end = end < 0 ? content.size() : end;
        const String line = content.mid(from, end - from);
        const auto legacy = legacyLines_.constFind(line);
        bytes += legacy != legacyLines_.cend() ? *legacy : line.toUtf8().toStdString();
        bytes += "\r\n";
        from = end + 2;
    }
    return bytes;
}
