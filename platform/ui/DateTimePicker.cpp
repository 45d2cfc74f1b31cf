/*
 * Keeps one date-time value and shows it in a Qt editor that exists only while the control has a
 * window handle. Writes from code store the value and push it to the editor with signals blocked.
 * User edits come back through the editor's signal, replace only the part the current kind shows,
 * and then raise the change event. Kind and value may be set before there is a handle, because
 * window creation applies both again. Typed digits are first offered to the month-name handling
 * and otherwise go on to the base class.
 */
#include "platform/ui/DateTimePicker.h"

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Messages.h"

#include <algorithm>

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QDateTimeEdit>

namespace {

using PickerHost = ControlHostT<QDateTimeEdit>;

// The editor works in UTC: a picker value is a wall-clock reading, and in local time a value
// in a daylight-saving gap would be moved by an hour.
QDateTime ToQt(TDateTime value) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// The user's short date format in Qt's letters: d, m and y in either case, "/" for the date
// separator, quoted text as it stands; any other letter is quoted so Qt shows it literally.
QString QtDateFormat(const TFormatSettings& settings) {
    QString result;
    const QString& format = settings.ShortDateFormat;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        const QChar lower = c.toLower();
        if (lower == u'd' || lower == u'y') {
            result += lower;
        } else if (lower == u'm') {
            // In Qt's format letters a lower-case m means minutes, so the month is written M
            // whichever case the setting uses.
            result += u'M';
        } else if (c == u'/') {
            result += QStringLiteral("'%1'").arg(settings.DateSeparator);
        } else if (c == u'"' || c == u'\'') {
            // A quote that is never closed runs to the end of the format. Apostrophes inside are
            // doubled for Qt: "o'clock" in double quotes becomes 'o''clock'.
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            result += u'\'' + format.mid(i + 1, stop - i - 1).replace(u'\'', QStringLiteral("''")) +
                      u'\'';
            // Leaves i on the closing quote, and the loop's own increment then steps past it.
            i = stop;
        } else if (c.isLetter()) {
            result += QStringLiteral("'%1'").arg(c);
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 186, 21);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    dateTime_ = Now();
}

TDateTimePicker::~TDateTimePicker() {
    // The window goes while this class is still whole. Once the base destructor runs, virtual
    // calls no longer reach the overrides here.
    Destroying();
    DestroyHandle();
}

QDateTimeEdit* TDateTimePicker::Editor() const {
    // Null without a handle, so callers check it first. The cast relies on the host being the
    // PickerHost made in CreateWindowHandle.
    return HandleAllocated() ? static_cast<PickerHost*>(Host()) : nullptr;
}

void TDateTimePicker::SetDateTime(TDateTime Value) {
    dateTime_ = Value;
    ShowValue();
}

TDateTime TDateTimePicker::Date() const {
    return DateOf(dateTime_);
}

void TDateTimePicker::SetDate(TDateTime Value) {
    SetDateTime(CombineDateTime(DateOf(Value), TimeOf(dateTime_)));
}

TDateTime TDateTimePicker::Time() const {
    return TimeOf(dateTime_);
}

void TDateTimePicker::SetTime(TDateTime Value) {
    SetDateTime(CombineDateTime(DateOf(dateTime_), TimeOf(Value)));
}

void TDateTimePicker::SetKind(TDateTimeKind Value) {
    kind_ = Value;
    if (QDateTimeEdit* const editor = Editor()) {
        // The date format is read only here, so changed format settings show after the next
        // SetKind or when a new window is created.
        editor->setDisplayFormat(kind_ == dtkDate ? QtDateFormat(FormatSettings())
                                                  : QStringLiteral("HH:mm:ss"));
        editor->setCalendarPopup(kind_ == dtkDate);
    }
}

ControlHost* TDateTimePicker::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new PickerHost(this, Params.WndParent);
    // Must match the UTC values built by ToQt, or the editor would convert them and show another
    // time.
    host->setTimeSpec(Qt::UTC);
    QObject::connect(host, &QDateTimeEdit::dateTimeChanged, host,
                     [this] { GuardedCall([this] { UserEdited(); }, this); });
    return host;
}

void TDateTimePicker::CreateWnd() {
    TWinControl::CreateWnd();
    SetKind(kind_);
    ShowValue();
}

void TDateTimePicker::ShowValue() {
    if (QDateTimeEdit* const editor = Editor()) {
        // Without the blocker a write from code would come back through UserEdited and fire
        // OnChange as if the user had typed it.
        const QSignalBlocker blocker(editor);
        editor->setDateTime(ToQt(dateTime_));
    }
}

void TDateTimePicker::UserEdited() {
    const QDateTime shown = Editor()->dateTime();
    if (kind_ == dtkDate) {
        const QDate date = shown.date();
        // Takes only the date from the editor: with 1 March 14:30 held, picking 5 March gives 5
        // March 14:30.
        dateTime_ =
            CombineDateTime(EncodeDate(date.year(), date.month(), date.day()), TimeOf(dateTime_));
    } else {
        const QTime time = shown.time();
        dateTime_ = CombineDateTime(
            DateOf(dateTime_), EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
    }
    Change();
}

void TDateTimePicker::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

// The editor takes digits in the number parts only; over a month name they would be lost.
bool TDateTimePicker::TypeMonthDigit(int Digit) {
    QDateTimeEdit* const editor = Editor();
    const QDateTimeEdit::Section section =
        editor ? editor->currentSection() : QDateTimeEdit::NoSection;
    if (section != QDateTimeEdit::MonthSection ||
        !editor->displayFormat().contains(QStringLiteral("MMM"))) {
        // The user has left the month name, so a waiting first digit must not join a later one.
        monthDigit_.reset();
        return false;
    }
    int month = Digit;
    if (monthDigit_) {
        // 1 then 2 makes 12, December. 1 then 5 makes 15, so 5 starts again as May. The waiting
        // digit is cleared first, so the repeated call cannot come back here.
        month = *monthDigit_ * 10 + Digit;
        monthDigit_.reset();
        if (month < 1 || month > 12) {
            return TypeMonthDigit(Digit);  // no month: the digit starts a new one
        }
    } else if (Digit <= 1) {
        monthDigit_ = Digit;  // 1 is January unless a second digit makes it 10 to 12
        // 0 names no month, so it is taken and kept while the shown month stays.
        if (Digit == 0) {
            return true;
        }
    }
    const QDate shown = editor->date();
    const QDate first(shown.year(), month, 1);
    // The day is cut to the new month's length, since 31 January moved to February would be an
    // invalid date. Signals are not blocked, so the change reaches UserEdited as a user's edit.
    editor->setDate(QDate(shown.year(), month, std::min(shown.day(), first.daysInMonth())));
    if (!monthDigit_) {
        // The month is complete: on to the next part, as after the other parts' digits.
        const int next = std::min(editor->currentSectionIndex() + 1, editor->sectionCount() - 1);
        editor->setSelectedSection(editor->sectionAt(next));
    }
    return true;
}

void TDateTimePicker::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;  // the arrows step the value
            return;
        case WM_CHAR:
            if (const Char typed(char16_t(Message.WParam)); typed.isDigit()) {
                if (TypeMonthDigit(typed.digitValue())) {
                    Message.Result = 1;
                    return;
                }
            } else {
                monthDigit_.reset();
            }
            break;
        case WM_KILLFOCUS:
        case WM_LBUTTONDOWN:
            // Losing focus or clicking may change the current part, so the waiting digit is
            // dropped before the message goes on.
            monthDigit_.reset();
            break;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

void TDateTimePicker::DefaultHandler(TMessage& Message) {
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}
