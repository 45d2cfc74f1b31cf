#include "platform/system/RegistryStoreText.h"

#include "platform/core/CodePages.h"
#include "platform/core/StringUtils.h"

#include <QtCore/QStringDecoder>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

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

// The places of a text's lines, taken in order.
class RegistryStoreText::LinePlaces {
public:
    LinePlace Next(const String& Line) {
        if (Trim(Line).startsWith(u'[')) {  // a header, as the document reads one
            section_ = Line;
        }
        return {section_, Line, seen_[{section_, Line}]++};
    }

private:
    String section_;
    std::map<std::pair<String, String>, int> seen_;
};

RegistryStoreText RegistryStoreText::Decode(const AnsiString& Bytes) {
    RegistryStoreText text;
    if (const std::optional<String> whole = DecodedUtf8(Bytes)) {
        text.document = IniDocument::Parse(*whole);
        return text;
    }
    String decoded;
    LinePlaces places;
    std::string_view rest = Bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        const std::string_view line = rest.substr(0, end);
        const std::optional<String> utf8 = DecodedUtf8(line);
        const String lineText = utf8 ? *utf8 : DecodeWindows1252(AnsiString(line));
        const LinePlace place = places.Next(lineText);
        if (!utf8) {
            text.legacyLines_.emplace(place, AnsiString(line));
        }
        decoded += lineText + u'\n';
        rest.remove_prefix(end < rest.size() ? end + LineEndLength(rest.substr(end)) : end);
    }
    text.document = IniDocument::Parse(decoded);
    return text;
}

AnsiString RegistryStoreText::Encode() const {
    const String content = document.Text();
    if (legacyLines_.empty()) {
        return content.toUtf8().toStdString();
    }
    AnsiString bytes;
    LinePlaces places;
    for (qsizetype from = 0; from < content.size();) {
        qsizetype end = content.indexOf(u"\r\n", from);  // every line of the text ends so
        end = end < 0 ? content.size() : end;
        const String line = content.mid(from, end - from);
        const auto legacy = legacyLines_.find(places.Next(line));
        bytes += legacy != legacyLines_.end() ? legacy->second : line.toUtf8().toStdString();
        bytes += "\r\n";
        from = end + 2;
    }
    return bytes;
}
