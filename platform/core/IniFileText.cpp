#include "platform/core/IniFileText.h"

#include "platform/core/CodePages.h"

#include <string_view>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

IniFileText IniFileText::Decode(const AnsiString& Bytes) {
    IniFileText text;
    text.utf8 = std::string_view(Bytes).starts_with(kUtf8Mark);
    if (text.utf8) {
        const std::string_view rest = std::string_view(Bytes).substr(kUtf8Mark.size());
        text.document = IniDocument::Parse(QString::fromUtf8(rest.data(), qsizetype(rest.size())));
    } else {
        text.document = IniDocument::Parse(DecodeWindows1252(Bytes));
    }
    return text;
}

AnsiString IniFileText::Encode() const {
    const String content = document.Text();
    if (!utf8) {
        return EncodeWindows1252(content);
    }
    return AnsiString(kUtf8Mark) + content.toUtf8().toStdString();
}

String IniFileText::AsWritten(const String& Text) const {
    return utf8 ? String::fromUtf8(Text.toUtf8()) : DecodeWindows1252(EncodeWindows1252(Text));
}

bool IniEdit::ApplyTo(IniFileText& Text) const {
    IniDocument& doc = Text.document;
    switch (kind) {
        case Kind::Set:
            return doc.SetValue(Text.AsWritten(section), Text.AsWritten(key),
                                Text.AsWritten(value));
        case Kind::Delete:
            return doc.DeleteKey(section, key);
        case Kind::Erase:
            return doc.EraseSection(section);
    }
    return false;
}
