/*
 * Turns values into text with one fixed spelling each, so that the dump can compare them as
 * strings.
 */
#include "app/DumpText.h"

#include <charconv>
#include <iterator>

String QuotedText(const String& text) {
    String quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            // A tab (9) becomes \x09 and code 31 becomes \x1F: toUpper covers the two padded
            // digits only, so the x stays small.
            quoted += QStringLiteral("\\x") +
                      QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            quoted += c;
        }
    }
    return quoted + u'"';
}

String NumberText(double value) {
    char digits[32];
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    return QString::fromLatin1(digits, result.ptr - digits);
}

String NumberText(long long value) {
    return QString::number(value);
}

String BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

String EnumText(int value, std::initializer_list<const char*> names) {
    if (value < 0 || value >= int(names.size())) {
        return QString::number(value);
    }
    return QLatin1String(names.begin()[value]);
}

String SetText(const std::function<bool(int)>& contains, std::initializer_list<const char*> names) {
    QStringList present;
    int value = 0;
    for (const char* name : names) {
        // The counter moves on for absent members too, to stay in step with names: of a, b and c
        // with 0 and 2 present the result is [a,c], with none it is [].
        if (contains(value++)) {
            present << QLatin1String(name);
        }
    }
    return u'[' + present.join(u',') + u']';
}
