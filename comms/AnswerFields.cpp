/*
 * Cuts text fields out of a received line and turns a page address's four hexadecimal digits into
 * a number.
 */
#include "comms/AnswerFields.h"

#include "device/HexStrToInt.h"
#include "platform/core/Exception.h"

String AnswerText(const AnsiString& Bytes, std::size_t From, std::size_t Count) {
    return QString::fromLatin1(Bytes.data() + From, qsizetype(Count));
}

int AnswerPageAddress(const AnsiString& Line, std::size_t From) {
    if (Line.size() < From + 4) {
        throw EConvertError(kNoHexNumber);
    }
    // The digits 0FC0 give 15 * 256 + 192 = 4032.
    return HexStrToInt(AnswerText(Line, From, 2)) * 256 +
           HexStrToInt(AnswerText(Line, From + 2, 2));
}
