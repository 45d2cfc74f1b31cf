#include "office/stylers/OfficeStyler.h"
#include "office/stylers/StylerThemeFile.h"
#include "office/stylers/StylerThemeFileLayout.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/FileErrors.h"
#include "platform/core/SaveFailure.h"
#include "platform/core/StringList.h"

namespace AdvToolBar {

namespace {

// The platform's code for a write the device did not take.
constexpr int kThemeFileWriteError = 101;

// Collects the file's lines, each ended by CR LF.
class TThemeFileWriter {
public:
    void Add(const String& Line) { text_ += Line + QStringLiteral("\r\n"); }

    template <typename Codec, typename Get, typename Set>
    void Line(Codec, const String& Key, Get& Read, Set&) {
        const String value = Codec::Encode(Read());
        if constexpr (Codec::Form == TThemeLineForm::QuotedEntry) {
            Add(QuotedEntry(Key, value));
        } else {
            Add(Key + u'=' + value);
        }
    }

    const String& Text() const { return text_; }

private:
    // The entry as comma text: quoted when it holds a blank, a comma or a quote; an empty value
    // gives an empty line.
    static String QuotedEntry(const String& Key, const String& Value) {
        if (Value.isEmpty()) {
            return {};
        }
        TStringList entry;
        entry.Add(Key + u'=' + Value);
        return entry.CommaText();
    }

    String text_;
};

// A failed save keeps the user's previous file: no file made is "Cannot Create <name>. <reason>",
// a write the device did not take the reason with the platform's code.
void WriteThemeBytes(const String& FileName, const AnsiString& Bytes) {
    const auto failure = ReplaceFileContent(FileName, Bytes);
    if (!failure) {
        return;
    }
    const String reason = FileErrorText(failure->error);
    if (failure->step == SaveStep::Create) {
        throw Exception(QStringLiteral("Cannot Create %1. %2").arg(FileName, reason));
    }
    throw EInOutError(reason, kThemeFileWriteError);
}

}  // namespace

void TAdvToolBarOfficeStyler::SaveToFile(const String& FileName) const {
    TThemeFileWriter writer;
    writer.Add(ThemeFileStyleName(Style()));
    writer.Add(QStringLiteral("AutoThemeAdapt=") + TBoolCodec::Encode(AutoThemeAdapt()));
    WalkThemeFile(*this, writer);
    writer.Add(QStringLiteral("FormBorderColor=") + TColorCodec::Encode(FormBorderColor()));
    WriteThemeBytes(FileName, EncodeWindows1252(writer.Text()));
}

}  // namespace AdvToolBar
