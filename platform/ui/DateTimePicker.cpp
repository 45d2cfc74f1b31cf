#include "platform/ui/DateTimePicker.h"

#include "platform/core/DateTime.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Edit.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QDateTimeEdit>

namespace {

using PickerHost = ControlHostT<QDateTimeEdit>;

QDateTime ToQt(TDateTime value) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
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
    Destroying();
    DestroyHandle();
}

QDateTimeEdit* TDateTimePicker::Editor() const {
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
        editor->setDisplayFormat(kind_ == dtkDate ? QStringLiteral("dd/MM/yyyy")
                                                  : QStringLiteral("HH:mm:ss"));
        editor->setCalendarPopup(kind_ == dtkDate);
    }
}

ControlHost* TDateTimePicker::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new PickerHost(this, Params.WndParent);
    QObject::connect(host, &QDateTimeEdit::dateTimeChanged, host, [this] { UserEdited(); });
    return host;
}

void TDateTimePicker::CreateWnd() {
    TWinControl::CreateWnd();
    SetKind(kind_);
    ShowValue();
}

void TDateTimePicker::ShowValue() {
    if (QDateTimeEdit* const editor = Editor()) {
        const QSignalBlocker blocker(editor);
        editor->setDateTime(ToQt(dateTime_));
    }
}

void TDateTimePicker::UserEdited() {
    const QDateTime shown = Editor()->dateTime();
    if (kind_ == dtkDate) {
        const QDate date = shown.date();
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

void TDateTimePicker::WndProc(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;  // the arrows step the value
        return;
    }
    TWinControl::WndProc(Message);
}

void TDateTimePicker::DefaultHandler(TMessage& Message) {
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}
