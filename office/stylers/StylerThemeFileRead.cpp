#include "office/stylers/OfficeStyler.h"
#include "office/stylers/StylerThemeFile.h"
#include "office/stylers/StylerThemeFileLayout.h"
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"

#include <type_traits>

namespace AdvToolBar {

namespace {

// A line whose value does not convert; LoadFromFile reports it as a corrupt file.
struct TCorruptThemeLine {};

// The value of the line's comma-text item named Key (the first one, in any case); empty when
// the line holds no such item.
String ThemeLineValue(const String& Line, const String& Key) {
    TStringList items;
    items.SetCommaText(Line);
    return items.Values(Key);
}

String TextAfterEquals(const String& Line) {
    const qsizetype equals = Line.indexOf(u'=');
    return equals < 0 ? String() : Line.mid(equals + 1);
}

// Reads the file's lines in order, each into the property its position names.
class TThemeFileReader {
public:
    explicit TThemeFileReader(TextFile& File) : file_(File) {}

    String NextLine() {
        String line;
        ReadLn(file_, line);
        return line;
    }

    template <typename Codec, typename Get, typename Set>
    void Line(Codec, const String& Key, Get& Read, Set& Write) {
        const String line = NextLine();
        const String text = Codec::Form == TThemeLineForm::AfterEquals ? TextAfterEquals(line)
                                                                       : ThemeLineValue(line, Key);
        std::remove_cvref_t<decltype(Read())> value = Read();
        switch (Codec::Decode(text, value)) {
            case TThemeRead::Apply:
                Write(value);
                break;
            case TThemeRead::Keep:
                break;
            case TThemeRead::Corrupt:
                throw TCorruptThemeLine{};
        }
    }

private:
    TextFile& file_;
};

// Line 304: a line without any item (empty, blank or missing) means black.
TColor ReadFormBorderColor(TThemeFileReader& Reader) {
    const String line = Reader.NextLine();
    TStringList items;
    items.SetCommaText(line);
    TColor color = clBlack;
    if (items.Count() > 0 && TColorCodec::Decode(items.Values(QStringLiteral("FormBorderColor")),
                                                 color) == TThemeRead::Corrupt) {
        throw TCorruptThemeLine{};
    }
    return color;
}

}  // namespace

void TAdvToolBarOfficeStyler::LoadFromFile(const String& FileName) {
    TextFile file;
    AssignFile(file, FileName);
    try {
        Reset(file);
    } catch (const EInOutError&) {
        throw Exception(QStringLiteral("Cannot open file ") + FileName);
    }
    TThemeFileReader reader(file);
    try {
        TToolBarStyle style = bsCustom;
        if (ThemeFileStyleOf(reader.NextLine(), style)) {
            SetStyle(style);
        }
        bool autoThemeAdapt = false;
        TBoolCodec::Decode(ThemeLineValue(reader.NextLine(), QStringLiteral("AutoThemeAdapt")),
                           autoThemeAdapt);
        SetAutoThemeAdapt(autoThemeAdapt);
        WalkThemeFile(*this, reader);
        SetFormBorderColor(ReadFormBorderColor(reader));
    } catch (const TCorruptThemeLine&) {
        throw Exception(QStringLiteral("Corrupt file"));
    } catch (const EInOutError&) {
        throw Exception(QStringLiteral("Corrupt file"));
    }
}

}  // namespace AdvToolBar
