/*
 * Maps Windows font names to installed faces and builds QFonts from logical fonts.
 * QFontFromLogFont asks its memo first, and MakeQFont does the work for a new key, taking the face
 * from ResolveFontFamily. The substitution table is searched before the installed families, so a
 * name in it is replaced even where the real face is installed. The family set and the default
 * face are kept from their first use, so lookups do not notice fonts installed later.
 */
#include "platform/graphics/FontMapping.h"

#include "platform/core/StringList.h"
#include "platform/graphics/ApplicationScoped.h"
#include "platform/graphics/FontPreload.h"

#include <QtCore/QSet>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

#include <array>
#include <cmath>

namespace {

struct Substitution {
    const char* windowsName;
    const char* primary;
    const char* fallback;
};

// The count must match the rows: a larger one would leave entries with null names at the end.
// Names are compared without regard to case.
constexpr std::array<Substitution, 10> kSubstitutions = {{
    {"Arial", "Liberation Sans", "DejaVu Sans"},
    {"Tahoma", "Liberation Sans", "DejaVu Sans"},
    {"Segoe UI", "Liberation Sans", "DejaVu Sans"},
    {"Verdana", "Liberation Sans", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"System", "Liberation Sans", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif", "DejaVu Serif"},
    {"Courier New", "Liberation Mono", "DejaVu Sans Mono"},
    {"MS Shell Dlg 2", "Liberation Sans", "DejaVu Sans"},
}};

// The installed families, read once: asking Qt for the whole list on every lookup made each
// text call slow.
bool FamilyExists(const String& family) {
    static const QSet<QString> installed = [] {
        // Comes before the first question to the font database, so that a preload under way
        // finishes first.
        AwaitFontPreload();
        QSet<QString> names;
        for (const QString& name : QFontDatabase::families()) {
            // Stored case-folded, as the lookup below folds its argument too.
            names.insert(name.toCaseFolded());
        }
        return names;
    }();
    return installed.contains(family.toCaseFolded());
}

// The result points into the constant table, so it stays valid and is not to be freed; nullptr
// means there is no row for the name.
const Substitution* FindSubstitution(const String& name) {
    for (const Substitution& s : kSubstitutions) {
        if (name.compare(QLatin1String(s.windowsName), Qt::CaseInsensitive) == 0) {
            return &s;
        }
    }
    return nullptr;
}

// Only the primary face is checked; the fallback is returned whether or not it is installed.
String FirstInstalled(const char* primary, const char* fallback) {
    const String first = QString::fromLatin1(primary);
    return FamilyExists(first) ? first : QString::fromLatin1(fallback);
}

}  // namespace

String DefaultSansFamily() {
    static const String family = FirstInstalled("Liberation Sans", "DejaVu Sans");
    return family;
}

String ResolveFontFamily(const String& windowsName) {
    const String name = windowsName.trimmed();
    if (const Substitution* s = FindSubstitution(name)) {
        return FirstInstalled(s->primary, s->fallback);
    }
    // An empty name goes straight to the default face.
    if (!name.isEmpty() && FamilyExists(name)) {
        return name;
    }
    return DefaultSansFamily();
}

bool IsFontInstalled(const String& name) {
    return FindSubstitution(name.trimmed()) != nullptr || FamilyExists(name.trimmed());
}

QStringList InstalledFontNames() {
    QStringList names = QFontDatabase::families();
    for (const Substitution& s : kSubstitutions) {
        const String name = QString::fromLatin1(s.windowsName);
        // Keeps a Windows name that is really installed from being listed twice, even if its case
        // differs.
        if (!names.contains(name, Qt::CaseInsensitive)) {
            names.append(name);
        }
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

// All callers share this one static list, so none may delete it. The constructor sets case
// handling and sorting before it adds the first name.
TStrings* ScreenFonts() {
    struct FontList : TStringList {
        FontList() {
            SetCaseSensitive(false);
            SetSorted(true);
            for (const String& name : InstalledFontNames()) {
                Add(name);
            }
        }
    };
    static FontList fonts;
    return &fonts;
}

namespace {

QFont MakeQFont(const LOGFONT& logFont) {
    QFont font(ResolveFontFamily(logFont.lfFaceName));
    // The same limit of 600 as in TFont::SetLogFont, so both agree on what is bold.
    font.setWeight(logFont.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(logFont.lfItalic);
    font.setUnderline(logFont.lfUnderline);
    font.setStrikeOut(logFont.lfStrikeOut);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (logFont.lfQuality == NONANTIALIASED_QUALITY) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    // Negative height: the character (em) height; positive: the cell height, which also
    // holds the internal leading; zero: the platform's default size.
    const int height = logFont.lfHeight == 0 ? -11 : logFont.lfHeight;
    if (height < 0) {
        font.setPixelSize(-height);
    } else {
        // Tries the cell height as the character size, measures the cell that results and scales
        // down if it is too tall. For height 16 and a measured cell of 19, 16 * 16 / 19 = 13.47
        // gives 13 pixels. A cell that already fits is not enlarged, and the lower bound of 1
        // keeps the size valid for Qt.
        font.setPixelSize(height);
        const QFontMetrics metrics(font);
        const int cell = metrics.ascent() + metrics.descent();
        if (cell > height) {
            font.setPixelSize(std::max(1, int(std::lround(double(height) * height / cell))));
        }
    }
    return font;
}

// A logical font as the QFonts made from it are remembered by.
struct LogFontKey {
    LOGFONT logFont;
    friend bool operator==(const LogFontKey&, const LogFontKey&) = default;
};

// Equal keys must hash alike, so only fields that the comparison covers may be hashed here.
size_t qHash(const LogFontKey& key, size_t seed = 0) noexcept {
    const LOGFONT& f = key.logFont;
    return qHashMulti(seed, f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight,
                      f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision,
                      f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily, f.lfFaceName);
}

}  // namespace

QFont QFontFromLogFont(const LOGFONT& logFont) {
    // Every canvas that selects a font asks: the face lookup and the cell-height fit are done
    // once per logical font.
    static ApplicationMemo<LogFontKey, QFont> memo;
    // The key is the whole LOGFONT, so fonts that differ only in a field MakeQFont ignores, such
    // as lfEscapement, get entries of their own.
    return memo.Get(LogFontKey{logFont}, [&logFont] { return MakeQFont(logFont); });
}
