/*
 * Converts caret notation to control characters in one pass, counting the carets not yet resolved.
 */
#include "serial/CaretNotation.h"

AnsiString ConvertCaretNotation(const AnsiString& text) {
    AnsiString result;
    int carets = 0;
    for (const char c : text) {
        if (c == '^') {
            ++carets;
            continue;
        }
        if (carets == 0) {
            result += c;
        } else if (carets == 1) {
            const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (isLetter) {
                const char upper = (c >= 'a') ? char(c - 'a' + 'A') : c;
                // For "^m", 'm' is raised to 'M' (77), and 77 - 64 gives 13, CR.
                result += char(upper - 64);
            } else {
                result += '^';
                result += c;
            }
            carets = 0;
        }
        // Two or more carets: the character is dropped and the count stays.
    }
    // A caret left pending at the end adds nothing: "A^" gives "A".
    return result;
}
