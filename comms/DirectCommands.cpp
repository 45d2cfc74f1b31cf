/*
 * Turns clicks on the form into single command texts and shows the controller's replies in the
 * memos. The handlers gather their arguments from the clock, the edits and the switches and pass
 * them to SendDirectCommand, or to SendUserCommand for the serial number. Nothing is remembered
 * between a command and its reply: CommandReplyAnswer chooses its message from the reply line
 * alone. ClockArguments also serves the clock SMS, so a change of its format reaches both ways of
 * setting the clock.
 */
#include "comms/DirectCommands.h"

#include "app/QV61umM.h"
#include "comms/LinkControls.h"
#include "comms/PortWriter.h"
#include "device/TaggedField.h"
#include "instruments/AbLED.h"
#include "instruments/AbSwitch.h"
#include "platform/core/CodePages.h"
#include "platform/core/DateTime.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Memo.h"

#include <initializer_list>

namespace {

// A value's BCD byte as two hexadecimal digits, taken from its decimal text: a value below 10
// reads with a leading blank (which gives 0), one of 100 or more keeps its first two digits.
// A negative value (a clock before 2000) gives 00.
String BcdField(int Value) {
    if (Value < 0) {
        return QStringLiteral("00");
    }
    // The low four bits of a digit's character are its value, and those of a blank are 0. So 7
    // becomes " 7" and gives "07", while 45 gives 4 * 16 + 5 = 69, which is "45" in hexadecimal.
    const String text = IntToStr(Value).rightJustified(2, u' ');
    const int high = text[0].unicode() & 0x0F;
    const int low = text[1].unicode() & 0x0F;
    return IntToHex(high * 16 + low, 2);
}

void AddToMemos(std::initializer_list<TMemo*> Memos, const String& Text) {
    for (TMemo* const memo : Memos) {
        memo->Lines()->Add(Text);
    }
}

void SetSerialControlsVisible(TQV61umM& Form, bool Visible) {
    for (const char* name : {"SetSerialButton", "SNTextEdit", "ResetHMC"}) {
        LinkControl(Form, QString::fromLatin1(name))->SetVisible(Visible);
    }
}

}  // namespace

String ClockArguments(TDateTime When) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDate(When, year, month, day);
    DecodeTime(When, hour, minute, second, ms);
    const int sundayFirst = DayOfWeek(When);
    // DayOfWeek counts from 1 for Sunday, the controller from 1 for Monday: Sunday 1 becomes 7,
    // Monday 2 becomes 1 and Saturday 7 becomes 6.
    const int weekday = sundayFirst == 1 ? 7 : sundayFirst - 1;
    // The order is fixed and there are no separators, so each field must keep its two digits;
    // 14:07:09 begins the text with "140709". The weekday alone is one digit, which makes 13
    // characters.
    return BcdField(hour) + BcdField(minute) + BcdField(second) + BcdField(day) + BcdField(month) +
           BcdField(year - 2000) + IntToStr(weekday);
}

void SetDateTimeButtonClick(TQV61umM& Form) {
    SendDirectCommand(Form, QStringLiteral("*PCCTR"), ClockArguments(Now()));
}

void GetCountersButtonClick(TQV61umM& Form) {
    SendDirectCommand(Form, QStringLiteral("*PCCTC"));
}

void GetHourmetersButtonClick(TQV61umM& Form) {
    SendDirectCommand(Form, QStringLiteral("*PCCTH"));
}

void AdvSmoothButton1Click(TQV61umM& Form) {
    SendDirectCommand(Form, QStringLiteral("*PCCTP"), EditText(Form, "ProgPassword") + u'#');
}

void OutputSwitchClick(TQV61umM& Form, int Output) {
    auto* const clicked = Form.Control<TAbToggleSwitch>(QStringLiteral("Out%1Switch").arg(Output));
    // Toggled before the mask is read, so that the mask carries the new state of the clicked
    // output.
    clicked->SetChecked(!clicked->Checked());
    // The first switch is asked whichever output was clicked, as its StatusInt holds the bits of
    // all eight. Only the low byte is sent, always as two hexadecimal digits: a mask of 5 goes out
    // as "05".
    const std::int32_t mask =
        Form.Control<TAbToggleSwitch>(QStringLiteral("Out1Switch"))->StatusInt();
    SendDirectCommand(Form, QStringLiteral("*PCSO"), IntToHex(mask & 0xFF, 2));
}

void SetSerialButtonClick(TQV61umM& Form) {
    // The ResetHMC indicator is read as a check mark here: it decides which of the two
    // serial-number commands is sent.
    const bool reset = Form.Control<TAbLED>(QStringLiteral("ResetHMC"))->Checked();
    SendUserCommand(Form, QStringLiteral("Set Serial Number"),
                    reset ? QStringLiteral("*PCSSR") : QStringLiteral("*PCSSP"),
                    EditText(Form, "SNTextEdit"));
}

void SigbarDblClick(TQV61umM& Form) {
    const String typed = InputBox(QStringLiteral("Password:"),
                                  QStringLiteral("Please type your Password"), String());
    // A text that does not match also hides controls shown earlier.
    SetSerialControlsVisible(Form, typed == kServicePassword);
}

void Button1Click(TQV61umM& Form) {
    TestMemo(Form)->Clear();
}

void CommandReplyAnswer(TQV61umM& Form, const AnsiString& Line) {
    // The sixth character selects the message, so a shorter line has nothing to select by and is
    // dropped.
    if (Line.size() < 6) {
        return;
    }
    const String line = DecodeWindows1252(Line);
    // Case matters: "P" reports an accepted password and "p" a wrong one. Both go to two memos,
    // since the password belongs to the data call as well as to the tests. Other letters show
    // nothing.
    switch (Line[5]) {
        case 'R':
            AddToMemos({TestMemo(Form)}, QStringLiteral("Date/Time Set Successfully"));
            break;
        case 'C':
            AddToMemos({TestMemo(Form)},
                       QStringLiteral("Counters:") +
                           ExtractTaggedField(QStringLiteral("*CPCTC"), line, u'#'));
            break;
        case 'H':
            AddToMemos({TestMemo(Form)},
                       QStringLiteral("Hourmeters:") +
                           ExtractTaggedField(QStringLiteral("*CPCTH"), line, u'#'));
            break;
        case 'P':
            AddToMemos({TestMemo(Form), DatacallMemo(Form)},
                       QStringLiteral("Ready to control using Data Call"));
            break;
        case 'p':
            AddToMemos({TestMemo(Form), DatacallMemo(Form)}, QStringLiteral("Wrong Password!!!!"));
            break;
        default:
            break;
    }
}

void SerialNumberAnswer(TQV61umM& Form, const AnsiString& Line) {
    TestMemo(Form)->Lines()->Add(QStringLiteral("Serial Number Set Successfully:") +
                                 DecodeWindows1252(Line));
}
