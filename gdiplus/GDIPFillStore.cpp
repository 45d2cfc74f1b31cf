// TGDIPFill's stored forms: the INI theme section and the "GDI+ Fill" block text, over one
// table of keys, and the hexadecimal picture text both use.
#include "gdiplus/GDIPFill.h"
#include "platform/core/Exception.h"
#include "platform/core/IniFile.h"
#include "platform/core/MemoryStream.h"

#include <QtCore/QString>

#include <span>

namespace {

// Stores a fill as text in two forms, an INI section and a block of "name=value" lines, and reads
// both back through the same getter and setter pairs. Saving walks the tables in order. Loading an
// INI section walks its table too and asks for each key, while loading a block goes line by line
// and looks each name up. Pictures travel outside the tables as hexadecimal text, passing through
// a memory stream both ways. Text that is not hexadecimal ends a load with an exception.
struct FillKey {
    const char* name;
    // Null together with set for "PictureSize", whose number is not a property value; code that
    // walks the INI table must test for it before calling.
    int (*get)(TGDIPFill&);
    void (*set)(TGDIPFill&, int);
};

// Stored ordinals come from files and other processes: one outside its type keeps the
// current value instead of becoming an enumeration value that does not exist.
template <typename E>
void SetOrdinal(TGDIPFill& fill, void (TGDIPFill::*setter)(E), int value, int last) {
    // The range test assumes that the type's values run from 0 to last without gaps, so last must
    // be its highest member.
    if (value >= 0 && value <= last)
        (fill.*setter)(E(value));
}

// Casts the stored int to whatever type the getter returns, so colours, sizes and flags share one
// form. The setter's name has to be Set followed by the property's name.
#define QV_FILL_INT(Key, Prop)                                              \
    FillKey {                                                               \
        Key, [](TGDIPFill& f) { return int(f.Prop()); },                    \
            [](TGDIPFill& f, int v) { f.Set##Prop(decltype(f.Prop())(v)); } \
    }
// For enumerations: Last is the highest ordinal accepted and has to be raised when the type gains
// a member, or the new value will not load.
#define QV_FILL_ENUM(Key, Prop, Last)                                                  \
    FillKey {                                                                          \
        Key, [](TGDIPFill& f) { return int(f.Prop()); },                               \
            [](TGDIPFill& f, int v) { SetOrdinal(f, &TGDIPFill::Set##Prop, v, Last); } \
    }

// The INI section's keys in their order; "PictureSize" carries the picture text's length.
const FillKey kIniKeys[] = {
    QV_FILL_INT("Color", Color),
    QV_FILL_INT("ColorTo", ColorTo),
    QV_FILL_INT("ColorMirror", ColorMirror),
    QV_FILL_INT("ColorMirrorTo", ColorMirrorTo),
    QV_FILL_ENUM("GradientType", GradientType, gtNone),
    QV_FILL_ENUM("GradientMirrorType", GradientMirrorType, gtNone),
    QV_FILL_ENUM("HatchStyle", HatchStyle, HatchStyleMax),
    QV_FILL_ENUM("HatchStyleMirror", HatchStyleMirror, HatchStyleMax),
    QV_FILL_ENUM("BackGroundPictureMode", BackGroundPictureMode, pmOutsideFill),
    QV_FILL_ENUM("BackGroundPicturePosition", BackGroundPicturePosition, ppCustom),
    QV_FILL_INT("BackGroundPictureLeft", BackGroundPictureLeft),
    QV_FILL_INT("BackGroundPictureTop", BackGroundPictureTop),
    QV_FILL_ENUM("PicturePosition", PicturePosition, ppCustom),
    QV_FILL_INT("PictureLeft", PictureLeft),
    QV_FILL_INT("PictureTop", PictureTop),
    {"PictureSize", nullptr, nullptr},
    QV_FILL_INT("PictureWidth", PictureWidth),
    QV_FILL_INT("PictureHeight", PictureHeight),
    QV_FILL_INT("Opacity", Opacity),
    QV_FILL_INT("OpacityTo", OpacityTo),
    QV_FILL_INT("OpacityMirror", OpacityMirror),
    QV_FILL_INT("OpacityMirrorTo", OpacityMirrorTo),
    QV_FILL_INT("BorderColor", BorderColor),
    QV_FILL_INT("BorderOpacity", BorderOpacity),
    QV_FILL_INT("BorderWidth", BorderWidth),
    QV_FILL_INT("Rounding", Rounding),
    QV_FILL_ENUM("RoundingType", RoundingType, rtRight),
    QV_FILL_INT("ShadowOffset", ShadowOffset),
    QV_FILL_INT("ShadowColor", ShadowColor),
    QV_FILL_INT("Angle", Angle),
    QV_FILL_ENUM("Glow", Glow, gmRadialGradient),
    QV_FILL_INT("GlowGradientColor", GlowGradientColor),
    QV_FILL_INT("GlowRadialColor", GlowRadialColor),
};

// The block adds what the INI section leaves out.
const FillKey kBlockOnlyKeys[] = {
    QV_FILL_ENUM("ShadowType", ShadowType, stSurround),
    QV_FILL_ENUM("PictureSizeMode", PictureSize, psCustom),
    QV_FILL_INT("PictureAspectRatio", PictureAspectRatio),
    QV_FILL_ENUM("PictureAspectMode", PictureAspectMode, pmNormal),
    QV_FILL_INT("BackGroundPictureAspectRatio", BackGroundPictureAspectRatio),
    QV_FILL_ENUM("BackGroundPictureAspectMode", BackGroundPictureAspectMode, pmNormal),
};

#undef QV_FILL_INT
#undef QV_FILL_ENUM

// Looks through both tables for an exact, case-sensitive match. "PictureSize" has no setter and so
// counts as unknown. The pointer leads into a static table and stays valid.
const FillKey* FindKey(const QString& name) {
    for (const std::span<const FillKey> table :
         {std::span<const FillKey>(kIniKeys), std::span<const FillKey>(kBlockOnlyKeys)})
        for (const FillKey& key : table)
            if (key.set != nullptr && name == QLatin1String(key.name))
                return &key;
    return nullptr;
}

String PictureHex(const TAdvGDIPPicture& picture) {
    if (picture.Empty())
        return {};
    TMemoryStream bytes;
    // Writing leaves the position at the end, but StreamToHexText goes back to the start itself.
    picture.WriteData(&bytes);
    return StreamToHexText(bytes);
}

// The picture from its hexadecimal text; an empty text leaves it as it is.
void LoadPictureHex(TAdvGDIPPicture& picture, const String& hex) {
    if (hex.isEmpty())
        return;
    TMemoryStream bytes;
    // A bad pair throws here, before the picture is touched, so the picture keeps its old image.
    HexTextToStream(hex, bytes);
    // The bytes just written left the position at the end; without this the picture would find
    // nothing to read.
    bytes.SetPosition(0);
    picture.LoadFromStream(&bytes);
}

// Keeps the update count balanced when a bad hexadecimal pair ends a load.
class UpdateBracket {
public:
    explicit UpdateBracket(TGDIPFill& fill) : fill_(fill) { fill_.BeginUpdate(); }
    // Runs on a normal exit and on an exception alike, so each BeginUpdate gets its EndUpdate.
    ~UpdateBracket() { fill_.EndUpdate(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    TGDIPFill& fill_;
};

}  // namespace

// Turns two digits of either case into a byte: "a7" gives 10 * 16 + 7 = 167. Characters after the
// second are ignored.
BYTE HexPairToByte(const String& Pair) {
    const String upper = Pair.toUpper();
    int value = 0;
    for (int i = 0; i < 2; ++i) {
        // A missing character becomes a null one, which is no digit, so a text that is too short
        // throws like any other bad one.
        const QChar c = i < upper.size() ? upper[i] : QChar();
        int digit = -1;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        if (digit < 0)
            throw EConvertError(QStringLiteral("No Hex-Number"));
        value = value * 16 + digit;
    }
    return BYTE(value);
}

// Converts the whole stream whatever its position, and leaves it at the end. Each byte gives two
// upper-case digits, so 10 and 255 become "0AFF".
String StreamToHexText(TStream& Stream) {
    const std::int64_t size = Stream.Size();
    QByteArray bytes(qsizetype(size), '\0');
    Stream.SetPosition(0);
    Stream.Read(bytes.data(), size);
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Replaces the stream's content and leaves the position at the end. When a pair is bad, the bytes
// before it have already been written.
void HexTextToStream(const String& Text, TStream& Stream) {
    Stream.SetSize(0);
    // Stops before a lone last digit, so "ABC" yields the one byte of "AB".
    for (qsizetype i = 0; i + 1 < Text.size(); i += 2) {
        const BYTE value = HexPairToByte(Text.mid(i, 2));
        Stream.Write(&value, 1);
    }
}

void TGDIPFill::SaveToFile(const String& FileName, const String& Section) {
    TIniFile ini(FileName);
    SaveToFile(ini, Section);
}

void TGDIPFill::LoadFromFile(const String& FileName, const String& Section) {
    const TIniFile ini(FileName);
    LoadFromFile(ini, Section);
}

void TGDIPFill::SaveToFile(TIniFile& ini, const String& Section) {
    for (const FillKey& key : kIniKeys) {
        const String name = QString::fromLatin1(key.name);
        // "PictureSize" has no getter and first receives the size mode; the text's length
        // overwrites it below, so that write has to come after this loop.
        ini.WriteInteger(Section, name, key.get != nullptr ? key.get(*this) : int(pictureSize_));
    }
    const String picture = PictureHex(*picture_);
    ini.WriteString(Section, QStringLiteral("Picture"), picture);
    // Counts characters of the hexadecimal text, two for each byte of the picture, which is what
    // LoadFromFile cuts by.
    ini.WriteInteger(Section, QStringLiteral("PictureSize"), int(picture.size()));
    const String background = PictureHex(*backGroundPicture_);
    ini.WriteString(Section, QStringLiteral("BackgroundPicture"), background);
    ini.WriteInteger(Section, QStringLiteral("BackgroundPictureSize"), int(background.size()));
}

void TGDIPFill::LoadFromFile(const TIniFile& ini, const String& Section) {
    {
        // The inner block ends this bracket before Changed is called, so the notice comes after
        // the update has closed.
        const UpdateBracket bracket(*this);
        for (const FillKey& key : kIniKeys) {
            if (key.get == nullptr)
                continue;  // the key carries the picture text's length, not the property
            // The current value is the default, so a key missing from the section leaves its
            // property alone.
            key.set(*this, ini.ReadInteger(Section, QString::fromLatin1(key.name), key.get(*this)));
        }
        // The stored length bounds the text taken, as a buffer of that size would; the text
        // read is the stored one, so a huge length asks for nothing more.
        const auto storedText = [&](const char* sizeKey, const char* textKey) {
            const int length = ini.ReadInteger(Section, QString::fromLatin1(sizeKey), 0);
            // A missing or zero length gives an empty text, and LoadPictureHex then leaves the
            // picture as it is. An INI section therefore cannot clear a picture.
            if (length <= 0)
                return String();
            return ini.ReadString(Section, QString::fromLatin1(textKey), {}).left(length);
        };
        LoadPictureHex(*picture_, storedText("PictureSize", "Picture"));
        LoadPictureHex(*backGroundPicture_,
                       storedText("BackgroundPictureSize", "BackgroundPicture"));
    }
    // Not reached when a load ends in an exception, although the properties set by then keep their
    // new values.
    Changed();
}

// Writes one line for each key, such as "Angle=90", with the pictures last. The lines are split
// again at the line feed, which neither numbers nor hexadecimal text can contain.
QByteArray TGDIPFill::SaveToBlock() {
    QStringList lines;
    const auto put = [&lines, this](const FillKey& key) {
        lines << QStringLiteral("%1=%2").arg(QString::fromLatin1(key.name)).arg(key.get(*this));
    };
    for (const FillKey& key : kIniKeys)
        if (key.get != nullptr)
            put(key);
    for (const FillKey& key : kBlockOnlyKeys)
        put(key);
    // Written even for an empty picture, because the bare "Picture=" is what tells LoadFromBlock
    // to clear the one it has.
    lines << QStringLiteral("Picture=") + PictureHex(*picture_);
    lines << QStringLiteral("BackgroundPicture=") + PictureHex(*backGroundPicture_);
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// Applies the lines in the order they come, so a later duplicate wins and a property without a
// line keeps its value.
void TGDIPFill::LoadFromBlock(const QByteArray& Block) {
    const QStringList lines = QString::fromUtf8(Block).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips a line without an equals sign (-1) and one with nothing before it (0).
        if (equals <= 0)
            continue;
        const QString name = line.left(equals);
        const QString value = line.mid(equals + 1);
        // Pictures come before the number test because their text is hexadecimal: most would fail
        // as a number, and one made of few decimal digits would pass.
        if (name == QLatin1String("Picture") || name == QLatin1String("BackgroundPicture")) {
            TAdvGDIPPicture& picture =
                name == QLatin1String("Picture") ? *picture_ : *backGroundPicture_;
            // Unlike in an INI section, an empty text here clears the picture.
            if (value.isEmpty())
                picture.Assign(nullptr);
            else
                LoadPictureHex(picture, value);
            continue;
        }
        bool ok = false;
        const int number = value.toInt(&ok);
        // Text that is not a decimal number, or does not fit an int, leaves the property
        // unchanged.
        if (!ok)
            continue;
        // Unknown names are passed over, and the setters of enumerations still refuse an ordinal
        // outside their range.
        if (const FillKey* key = FindKey(name))
            key->set(*this, number);
    }
}
