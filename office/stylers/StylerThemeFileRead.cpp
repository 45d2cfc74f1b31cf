#include "office/stylers/OfficeStyler.h"
#include "office/stylers/StylerThemeFile.h"
#include "office/stylers/StylerThemeFileLayout.h"
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"

#include <type_traits>
#include <vector>

namespace AdvToolBar {

namespace {

// The line whose value does not convert, counted from 1; LoadFromFile reports it.
struct TCorruptThemeLine {
    int number;
};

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

// The lines the file is read from, all taken before any is applied; past the end of the file
// lines read empty.
std::vector<String> ReadThemeLines(TextFile& File) {
    std::vector<String> lines(kThemeFileLineCount);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            ReadLn(File, lines[i]);
        } catch (const EInOutError&) {
            throw TCorruptThemeLine{int(i) + 1};
        }
    }
    return lines;
}

// Reads the lines in order, each into the property its position names. A checking reader
// writes nothing: it only finds the first line that does not convert.
class TThemeFileReader {
public:
    TThemeFileReader(const std::vector<String>& Lines, bool Apply) : lines_(Lines), apply_(Apply) {}

    String NextLine() { return lines_[next_++]; }
    [[noreturn]] void Corrupt() const { throw TCorruptThemeLine{int(next_)}; }
    bool Applies() const { return apply_; }

    template <typename Codec, typename Get, typename Set>
    void Line(Codec, const String& Key, Get& Read, Set& Write) {
        const String line = NextLine();
        const String text = Codec::Form == TThemeLineForm::AfterEquals ? TextAfterEquals(line)
                                                                       : ThemeLineValue(line, Key);
        std::remove_cvref_t<decltype(Read())> value = Read();
        switch (Codec::Decode(text, value)) {
            case TThemeRead::Apply:
                if (apply_) {
                    Write(value);
                }
                break;
            case TThemeRead::Keep:
                break;
            case TThemeRead::Corrupt:
                Corrupt();
        }
    }

private:
    const std::vector<String>& lines_;
    bool apply_;
    std::size_t next_ = 0;
};

// Line 304: a line without any item (empty, blank or missing) means black.
TColor ReadFormBorderColor(TThemeFileReader& Reader) {
    const String line = Reader.NextLine();
    TStringList items;
    items.SetCommaText(line);
    TColor color = clBlack;
    if (items.Count() > 0 && TColorCodec::Decode(items.Values(QStringLiteral("FormBorderColor")),
                                                 color) == TThemeRead::Corrupt) {
        Reader.Corrupt();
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
    const auto walk = [this](TThemeFileReader& Reader) {
        TToolBarStyle style = bsCustom;
        if (ThemeFileStyleOf(Reader.NextLine(), style) && Reader.Applies()) {
            SetStyle(style);
        }
        bool autoThemeAdapt = false;
        TBoolCodec::Decode(ThemeLineValue(Reader.NextLine(), QStringLiteral("AutoThemeAdapt")),
                           autoThemeAdapt);
        if (Reader.Applies()) {
            SetAutoThemeAdapt(autoThemeAdapt);
        }
        WalkThemeFile(*this, Reader);
        const TColor formBorderColor = ReadFormBorderColor(Reader);
        if (Reader.Applies()) {
            SetFormBorderColor(formBorderColor);
        }
    };
    // The whole file is read and checked first, so a bad one changes nothing.
    try {
        const std::vector<String> lines = ReadThemeLines(file);
        TThemeFileReader check(lines, false);
        walk(check);
        TThemeFileReader apply(lines, true);
        walk(apply);
    } catch (const TCorruptThemeLine& bad) {
        throw Exception(QStringLiteral("Corrupt file (line %1)").arg(bad.number));
    }
}

}  // namespace AdvToolBar
