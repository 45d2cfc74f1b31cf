/*
 * Builds the log texts of a page from its address alone. SmsPageTextsOf splits the address into a
 * group and a page from 1 to 4 within it; the group picks the family's wording, and the page or
 * the channel supplies the number. PageText fills a pattern, Sent makes the program and request
 * texts from one common rest, and WithAnswers adds the texts for the device's two answers. No
 * state is kept between calls.
 */
#include "comms/SmsPageTexts.h"

#include "comms/SmsCodeTable.h"

namespace {

// The four pages of a family, in address order.
const char* const kOutputPairs[] = {"1 and 2", "3 and 4", "5 and 6", "7 and 8"};
// Used for the received text alone; like the longer forms it is indexed by the page minus 1.
const char* const kOutputPairsShort[] = {"1 & 2", "3 & 4", "5 & 6", "7 & 8"};

String PageText(const char* Pattern) {
    return QString::fromLatin1(Pattern);
}

// As a non-template, this overload wins for a const char* value and inserts it as Latin-1; the
// template below serves numbers and Strings.
String PageText(const char* Pattern, const char* Value) {
    return QString::fromLatin1(Pattern).arg(QLatin1String(Value));
}

template <class Arg>
String PageText(const char* Pattern, Arg Value) {
    return QString::fromLatin1(Pattern).arg(Value);
}

// Program and request texts that differ only in their first word.
SmsPageTexts Sent(const String& Rest) {
    // The two answer texts start out empty, which stands for no log line, until WithAnswers fills
    // them.
    return {QStringLiteral("Program ") + Rest, QStringLiteral("Request ") + Rest, {}, {}};
}

// Takes the texts by value, so the result of Sent can be passed straight in and handed back
// completed.
SmsPageTexts WithAnswers(SmsPageTexts Texts, const String& Programmed, const String& Received) {
    Texts.programmed = Programmed;
    Texts.received = Received;
    return Texts;
}

// Input n's On and Off pages and analog n's two pages.
SmsPageTexts ChannelTexts(int Channel, int Page) {
    switch (Page) {
        case 1:
            return WithAnswers(Sent(PageText("Input%1 On via SMS", Channel)),
                               PageText("Input%1 On Page Programmed successfully", Channel),
                               PageText("Input%1 On Config Received", Channel));
        case 2:
            return WithAnswers(Sent(PageText("Input%1 Off via SMS", Channel)),
                               PageText("Input%1 Off Page Programmed successfully", Channel),
                               PageText("Input%1 Off Config Received", Channel));
        default: {
            // Pages 3 and 4 become analog pages 1 and 2: 0x0380 is channel 3, page 3, and gives
            // "Program Analog 3 Page1 via SMS".
            const int half = Page - 2;
            return WithAnswers(
                Sent(QStringLiteral("Analog %1 Page%2 via SMS").arg(Channel).arg(half)),
                QStringLiteral("Analog%1 Page%2 Programmed successfully").arg(Channel).arg(half),
                QStringLiteral("Analog%1 Page%2 Config Received").arg(Channel).arg(half));
        }
    }
}

// 0x0B00 to 0x0BC0: the output follow pages, then the power pages.
SmsPageTexts FollowAndPowerTexts(int Page) {
    switch (Page) {
        case 1:
            return WithAnswers(Sent(PageText("Out Follow Config Page1 via SMS")),
                               PageText("Output follow Page 1 Programmed successfully"),
                               PageText("Page 11 - 0 Received"));
        case 2:
            return WithAnswers(Sent(PageText("Out Follow and Mode Config Page2 via SMS")),
                               PageText("Output follow and Mode Page 2 Programmed successfully"),
                               PageText("Page 11 - 40 Received"));
        case 3:
            return WithAnswers(Sent(PageText("Power Config Page1 via SMS")),
                               PageText("Power Page 1 Programmed successfully"),
                               PageText("AC Messages Received"));
        default:
            return WithAnswers(Sent(PageText("Power Config Page2 via SMS")),
                               PageText("Power Page 2 Programmed successfully"),
                               PageText("Battery Messages Received"));
    }
}

// 0x0E00: the system page; 0x0E40 to 0x0EC0: the status pages 1 to 3.
SmsPageTexts SystemAndStatusTexts(int Page) {
    if (Page == 1) {
        return WithAnswers(Sent(PageText("System Config LCD and High Speed Counter Page via SMS")),
                           PageText("LCD High Speed Counter and other Programmed successfully"),
                           PageText("Status 1 Messages Received"));
    }
    // Two numberings meet here: the status pages count from 1 after the system page, while the
    // received text counts the system page too. So 0x0E40, page 2, gives "Status Config Page 1
    // Programmed successfully" but "Status 2 Messages Received".
    return WithAnswers(Sent(PageText("Status Config Page%1 via SMS", Page - 1)),
                       PageText("Status Config Page %1 Programmed successfully", Page - 1),
                       PageText("Status %1 Messages Received", Page));
}

// Page is the scheduler's own number from 1 to 5, not always the place in the address group,
// because the fifth page lies in group 16.
SmsPageTexts SchedulerTexts(int Page) {
    return WithAnswers(Sent(PageText("Schedular Config Page%1 via SMS", Page)),
                       PageText("Schedular Page %1 Programmed successfully", Page),
                       PageText("Schedular %1 Messages Received", Page));
}

}  // namespace

std::optional<SmsPageTexts> SmsPageTextsOf(int Address) {
    // Turns away addresses without a program code before the switch, whose default would otherwise
    // take any other group for an input and analog channel.
    if (!ProgramCodeOf(Address)) {
        return std::nullopt;
    }
    const int group = Address / 0x100;
    // The operators run from left to right: 0x0A80 leaves 0x80, which divided by 0x40 is 2, so
    // page is 3, family is 2 and the output pair is "5 and 6".
    const int page = Address % 0x100 / 0x40 + 1;
    const int family = page - 1;
    const String range = SmsNumberRange(Address);
    switch (group) {
        case 0:
            return SmsPageTexts{PageText("Program Cellphone Numbers %1 SMS Send", range),
                                PageText("Request Cellphone Numbers %1 SMS Send", range),
                                PageText("Cellphone Numbers %1 Programmed successfully", range),
                                PageText("Cellphone Numbers %1 Received", range)};
        case 9:
            return SmsPageTexts{PageText("Names %1 Programmed successfully", range),
                                PageText("Request Names %1 via SMS", range),
                                PageText("Names %1 Programmed successfully", range),
                                PageText("Names %1 Received", range)};
        case 10:
            return SmsPageTexts{PageText("Program Output %1 via SMS", kOutputPairs[family]),
                                PageText("Request Output %1 Config via SMS", kOutputPairs[family]),
                                PageText("Output %1 Programmed successfully", kOutputPairs[family]),
                                PageText("Output %1 Received", kOutputPairsShort[family])};
        case 11:
            return FollowAndPowerTexts(page);
        case 12:
            return SchedulerTexts(page);
        case 13:
            return WithAnswers(Sent(PageText("GPRS Config Page%1 via SMS", page)),
                               PageText("GPRS Page %1 Programmed successfully", page),
                               PageText("GPRS %1 Messages Received", page));
        case 14:
            return SystemAndStatusTexts(page);
        // Two channels share this group, two pages each: 0x0F80 is page 3, so the channel is 10
        // and the remainder makes it "Analog 10 Page1".
        case 15:
            // Analog 9 and 10: no answer texts.
            return Sent(QStringLiteral("Analog %1 Page%2 via SMS")
                            .arg(page <= 2 ? 9 : 10)
                            .arg((page - 1) % 2 + 1));
        // 0x10C0 would count as page 4 of its group, so the scheduler number is passed as a
        // constant.
        case 16:
            return SchedulerTexts(5);
        // Groups 1 to 8, where the group number is also the channel number.
        default:
            return ChannelTexts(group, page);
    }
}

String SmsNumberRange(int Address) {
    // Only the place within the family counts, so 0x0080 and 0x0980 both give 9-12: 2 * 4 + 1 is
    // 9, and 3 more is 12. The address itself is not checked.
    const int first = Address % 0x100 / 0x40 * 4 + 1;
    return QStringLiteral("%1-%2").arg(first).arg(first + 3);
}
