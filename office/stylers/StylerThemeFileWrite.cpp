#include "office/stylers/OfficeStyler.h"
#include "office/stylers/StylerThemeFile.h"
#include "office/stylers/StylerThemeFileLayout.h"
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"

#include <QtCore/QSaveFile>

namespace AdvToolBar {

namespace {

// The platform's code for a write the device did not take.
constexpr int kThemeFileWriteError = 101;

TThemeFileWriteHook& ThemeFileWriteHook() {
    static TThemeFileWriteHook hook;
    return hook;
}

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

void WriteThemeBytes(const String& FileName, const AnsiString& Bytes) {
    // The bytes go to a temporary file beside the target, which takes its place only when
    // complete: a failed save leaves the user's previous file as it was.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Exception(QStringLiteral("Cannot Create ") + FileName);
    }
    const TThemeFileWriteHook& hook = ThemeFileWriteHook();
    const qint64 written =
        hook ? hook(file, Bytes) : file.write(Bytes.data(), qint64(Bytes.size()));
    if (written != qint64(Bytes.size()) || !file.commit()) {
        throw EInOutError(file.errorString(), kThemeFileWriteError);
    }
}

}  // namespace

void SetThemeFileWriteHook(TThemeFileWriteHook Hook) {
    ThemeFileWriteHook() = std::move(Hook);
}

void TAdvToolBarOfficeStyler::SaveToFile(const String& FileName) const {
    TThemeFileWriter writer;
    writer.Add(ThemeFileStyleName(Style()));
    writer.Add(QStringLiteral("AutoThemeAdapt=") + TBoolCodec::Encode(AutoThemeAdapt()));
    WalkThemeFile(*this, writer);
    writer.Add(QStringLiteral("FormBorderColor=") + TColorCodec::Encode(FormBorderColor()));
    WriteThemeBytes(FileName, EncodeWindows1252(writer.Text()));
}

}  // namespace AdvToolBar
