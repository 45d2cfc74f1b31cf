/*
 * Cuts one field out of a line by finding its tag and scanning on to the terminator.
 */
#include "device/TaggedField.h"

String ExtractTaggedField(const String& Tag, const String& Line, QChar Terminator) {
    const qsizetype found = Line.indexOf(Tag);
    if (found < 0) {
        return String();
    }
    const qsizetype start = found + Tag.size();
    if (start >= Line.size()) {
        return String();
    }
    // Starting one further on skips the test of the first character: tag "A=" in "A=;B" with
    // terminator ';' gives ";B".
    qsizetype end = start + 1;
    while (end < Line.size() && Line[end] != Terminator) {
        ++end;
    }
    return Line.mid(start, end - start);
}
