// The numeric field's text check: base prefix, multiplier letter, character check with the
// bad characters marked, and the conversion of an accepted text.
#include "instruments/AbNumEdit.h"

#include "instruments/_AbProc.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberParse.h"

#include <optional>

namespace {

const QString kMultiplierLetters = QStringLiteral("EPTGMkmunpfa");
// Held in single precision, as the field has always multiplied by them.
constexpr float kMultiplierFactors[] = {1E18f, 1E15f, 1E12f, 1E9f,   1E6f,   1E3f,
                                        1E-3f, 1E-6f, 1E-9f, 1E-12f, 1E-15f, 1E-18f};

std::array<TBaseProperties, 4> FilledTable() {
    const TFormatSettings& settings = FormatSettings();
    const String digits = QStringLiteral("0123456789");
    std::array<TBaseProperties, 4> table;
    table[ebBin] = {QStringLiteral("01"), false, false, String(), -2147483647.0L, 2147483647.0L};
    table[ebHex] = {digits + QStringLiteral("abcdefABCDEF"),
                    false,
                    false,
                    String(),
                    -2147483647.0L,
                    2147483647.0L};
    table[ebFloat] = {digits + settings.DecimalSeparator + settings.ThousandSeparator,
                      true,
                      true,
                      QStringLiteral("+-"),
                      -5.0E324L,
                      1.7E308L};
    table[ebInt] = {digits + settings.ThousandSeparator,
                    false,
                    true,
                    QStringLiteral("+-"),
                    -2147483647.0L,
                    2147483647.0L};
    return table;
}

std::array<TBaseProperties, 4>& Table() {
    static std::array<TBaseProperties, 4> table = FilledTable();
    return table;
}

std::optional<TEditBase> PrefixBase(Char c) {
    switch (c.unicode()) {
        case u'&':
            return ebBin;
        case u'$':
            return ebHex;
        case u'!':
            return ebFloat;
        case u'%':
            return ebInt;
        default:
            return std::nullopt;
    }
}

// Binary text: the "1"s weigh 1, 2, 4, ... from the right end; only the last 32 count.
long double BinaryValue(const String& body) {
    return BinToInt(body.right(32));
}

// The 1-based marked positions of T, as far as the check found them.
struct Marks {
    int first = 0;
    int last = 0;
    void Mark(int position) {
        if (first == 0) {
            first = position;
        }
        last = std::max(last, position);
    }
    bool Any() const { return first != 0; }
};

}  // namespace

const std::array<TBaseProperties, 4>& BaseProperties() {
    return Table();
}

void FillBaseProperties() {
    Table() = FilledTable();
}

bool TAbNumEdit::CheckText(bool Apply) {
    const String t = Text();
    if (t.isEmpty()) {
        SetState(esEditing);
        return true;
    }
    // T[i] with positions from 1, as the syntax counts them.
    const auto at = [&t](int i) { return i >= 1 && i <= int(t.size()) ? t[i - 1] : Char(); };
    const Char decimal = FormatSettings().DecimalSeparator;

    int start = 1;
    TEditBase base = editBase_;
    if (const auto prefixed = PrefixBase(t[0])) {
        start = 2;
        base = *prefixed;
    }
    const TBaseProperties& p = BaseProperties()[base];

    int last = int(t.size());
    float factor = 1.0f;
    if (p.MultiEnable) {
        const auto letter = kMultiplierLetters.indexOf(at(last));
        if (letter >= 0) {
            factor = kMultiplierFactors[letter];
            if (base == ebFloat || factor > 1.0f) {
                --last;
            } else {
                factor = 1.0f;  // a fraction letter stays, for the check to refuse
            }
        }
    }
    String body = start <= last ? t.mid(start - 1, last - start + 1) : String();

    if (!body.isEmpty()) {
        Marks marks;
        int i = start + (p.Sign.contains(at(start)) ? 1 : 0);
        std::optional<int> exponent;
        for (; i <= last; ++i) {
            if ((at(i) == u'E' || at(i) == u'e') && p.ExpEnable) {
                exponent = i;
                break;
            }
            if (!p.ValidChars.contains(at(i))) {
                marks.Mark(i);
            }
        }
        if (exponent) {
            int j = *exponent + 1;
            if (!at(j).isNull() && p.Sign.contains(at(j))) {
                ++j;
            }
            for (; j <= last; ++j) {
                if (!p.ValidChars.contains(at(j))) {
                    marks.Mark(j);
                }
            }
        }
        bool seenDecimal = false;
        for (int k = start; k <= last; ++k) {
            if (at(k) == decimal) {
                if (seenDecimal) {
                    marks.Mark(k);
                }
                seenDecimal = true;
            }
        }
        if (marks.Any()) {
            SetState(esError);
            // Only a field on the screen can take the focus (one on a hidden page cannot).
            if (Enabled() && Visible() && !HasState(csDesigning) && Showing() && CanFocus()) {
                SetFocus();
            }
            // A text being typed keeps its caret, so the next key adds to it rather than
            // replacing a bad character; an applied one has them selected for typing over.
            if (Apply) {
                SetSelStart(marks.first - 1);
                SetSelLength(marks.last - marks.first + 1);
            }
            return false;
        }
    }

    SetState(t == oldText_ || Apply ? esNormal : esEditing);
    if (!body.isEmpty() && p.Sign.contains(body)) {
        body += u'0';  // a lone sign reads as 0
    }
    if (p.ExpEnable && (body.startsWith(u'E') || body.startsWith(u'e'))) {
        body.prepend(u'1');  // "E3" reads as 1E3
    }
    if (p.MultiEnable && factor != 1.0f && body.isEmpty()) {
        body = QStringLiteral("1");  // "k" alone reads as 1000
    }
    body.remove(FormatSettings().ThousandSeparator);
    // Only an applied text is converted: a text on its way to a number ("1e" before "1e5")
    // raises no conversion error while it is typed.
    if (!Apply) {
        return true;
    }

    long double number = 0;
    if (!body.isEmpty()) {
        switch (base) {
            case ebBin:
                number = BinaryValue(body);
                break;
            case ebHex:
                number = StrToInt(u'$' + body);
                break;
            case ebFloat:
                number = StrToFloat(body, FormatSettings());
                break;
            case ebInt:
                number = StrToInt(body);
                break;
        }
    }
    if (factor != 1.0f) {
        number *= factor;
    }
    StoreValue(ApplyLimits(number));
    return true;
}
