/*
 * Checks that a date-time picker holds one full value while showing and editing only its date or
 * its time. A test builds a PickerForm with fixed format settings and a known start value, changes
 * the value from code or through the Qt editor, and compares the complete result as text, so an
 * unwanted change in the hidden part is noticed. A counter on OnChange separates user edits, which
 * fire it, from writes by code, which do not. Tests that use the editor call Show first to give it
 * focus.
 */
#include "platform/core/DateTime.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Forms.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPrinters.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QDateTimeEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Spells the value out to the millisecond in a fixed layout, so one comparison covers all its
// parts.
String Stamp(TDateTime value) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), value);
}

TDateTime At(int year, int month, int day, int hour, int minute, int second, int msec = 0) {
    return CombineDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, msec));
}

// The slash in the format stands for the date separator, so 10 March 2024 is shown as 10.03.2024.
// Starting from the invariant settings keeps the tests independent of the machine's locale.
TFormatSettings DayFirst() {
    TFormatSettings settings = TFormatSettings::Invariant();
    settings.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    settings.DateSeparator = u'.';
    return settings;
}

// Sets the process's time zone for its lifetime.
class TimeZoneScope {
public:
    // Whether TZ was set is remembered apart from its value, because an unset variable and an
    // empty one both read as empty.
    explicit TimeZoneScope(const char* zone)
        : wasSet_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
        qputenv("TZ", zone);
    }
    ~TimeZoneScope() {
        if (wasSet_) {
            qputenv("TZ", saved_);
        } else {
            qunsetenv("TZ");
        }
    }
    // A copy would restore the variable a second time, so copying is ruled out.
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    bool wasSet_;
    QByteArray saved_;
};

// A form with one picker set to 2024-03-10 14:25:30.250; the odd milliseconds reveal an edit that
// rebuilds the time from the visible fields.
struct PickerForm {
    explicit PickerForm(TDateTimeKind kind) : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 300, 200);
        picker = new TDateTimePicker(form.get());
        picker->SetParent(form.get());
        picker->SetBounds(10, 10, 180, 24);
        picker->SetKind(kind);
        picker->SetDateTime(At(2024, 3, 10, 14, 25, 30, 250));
        // Attached last, so that the setup above is not counted.
        picker->OnChange = [this](TObject*) { ++changes; };
    }
    // Kept apart from the constructor so that a test can change the value or format first; the
    // focus is needed for key input.
    void Show() {
        UiInput::ShowForm(form.get());
        picker->SetFocus();
    }
    QDateTimeEdit* Editor() const { return static_cast<QDateTimeEdit*>(picker->Widget()); }

    // Declared before the form, so the settings are in force when the picker is created and until
    // it is destroyed.
    FormatSettingsOverride settings{DayFirst()};
    std::unique_ptr<TForm> form;
    TDateTimePicker* picker = nullptr;
    int changes = 0;
};

// Each setter takes its own part and ignores the other: 01:02:03 passed to SetDate is dropped, and
// so is the 1999 date passed to SetTime. SetTime replaces the milliseconds too, from 250 to 0.
TEST(DateTimePickerTest, CodeWritesKeepTheOtherPartAndFireNoChange) {
    PickerForm f(dtkDate);
    f.picker->SetDate(At(2025, 12, 31, 1, 2, 3));
    EXPECT_EQ(Stamp(f.picker->DateTime()), QStringLiteral("2025-12-31 14:25:30.250"));
    f.picker->SetTime(At(1999, 1, 1, 8, 0, 0));
    EXPECT_EQ(Stamp(f.picker->DateTime()), QStringLiteral("2025-12-31 08:00:00.000"));
    EXPECT_EQ(Stamp(f.picker->Date()), QStringLiteral("2025-12-31 00:00:00.000"));
    EXPECT_EQ(f.changes, 0);
}

// The clock is read before and after construction, since the exact moment cannot be known.
TEST(DateTimePickerTest, NewPickerHoldsTheCurrentDateAndTime) {
    const TDateTime before = Now();
    TDateTimePicker picker(nullptr);
    EXPECT_GE(picker.DateTime(), before);
    EXPECT_LE(picker.DateTime(), Now());
}

TEST(DateTimePickerTest, DateKindShowsTheUsersShortDateFormat) {
    PickerForm f(dtkDate);
    f.Show();
    EXPECT_EQ(f.Editor()->text(), QStringLiteral("10.03.2024"));
}

TEST(DateTimePickerTest, DayPickedByTheUserKeepsTheTimeOfDay) {
    PickerForm f(dtkDate);
    f.Show();
    // The arrow keys step the current section, here the day, from 10 to 11.
    f.Editor()->setCurrentSection(QDateTimeEdit::DaySection);
    UiInput::PressKey(f.picker, VK_UP);
    EXPECT_EQ(Stamp(f.picker->DateTime()), QStringLiteral("2024-03-11 14:25:30.250"));
    EXPECT_EQ(f.changes, 1);

    // The calendar drop-down hands its choice to the editor the same way.
    f.Editor()->setDate(QDate(2024, 2, 29));
    EXPECT_EQ(Stamp(f.picker->DateTime()), QStringLiteral("2024-02-29 14:25:30.250"));
    EXPECT_EQ(f.changes, 2);
}

TEST(DateTimePickerTest, TimePickedByTheUserKeepsTheDate) {
    PickerForm f(dtkTime);
    f.Show();
    f.Editor()->setCurrentSection(QDateTimeEdit::HourSection);
    UiInput::PressKey(f.picker, VK_UP);
    // The first 19 characters end at the seconds, so this check leaves the milliseconds open.
    EXPECT_EQ(Stamp(f.picker->DateTime()).left(19), QStringLiteral("2024-03-10 15:25:30"));
    EXPECT_EQ(f.changes, 1);
}

// A part of the value selected and typed over, as on any desktop's date field: the digits
// replace the part, and the rest of the value stays.
TEST(DateTimePickerTest, DigitsTypedOverASelectedPartReplaceIt) {
    const struct {
        TDateTimeKind kind;
        QDateTimeEdit::Section section;
        const char* typed;
        const char* stamp;
    } cases[] = {
        {dtkDate, QDateTimeEdit::DaySection, "25", "2024-03-25 14:25:30.250"},
        {dtkDate, QDateTimeEdit::DaySection, "7", "2024-03-07 14:25:30.250"},
        {dtkDate, QDateTimeEdit::MonthSection, "11", "2024-11-10 14:25:30.250"},
        {dtkDate, QDateTimeEdit::YearSection, "2031", "2031-03-10 14:25:30.250"},
        {dtkTime, QDateTimeEdit::HourSection, "09", "2024-03-10 09:25:30.250"},
        {dtkTime, QDateTimeEdit::MinuteSection, "47", "2024-03-10 14:47:30.250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PickerForm f(c.kind);
        f.Show();
        // Selects the part's text, so that the typed digits replace it instead of being added.
        f.Editor()->setSelectedSection(c.section);
        UiInput::TypeText(f.picker, QString::fromLatin1(c.typed));
        // A part typed with fewer digits than it shows is taken when the field is left.
        UiInput::PressKey(f.picker, VK_TAB);
        EXPECT_EQ(Stamp(f.picker->DateTime()), QString::fromLatin1(c.stamp));
        // Typing several digits may report more than one change, so just a minimum is required.
        EXPECT_GE(f.changes, 1);
    }
}

// A month shown by name takes digits too: one digit from 2 up, or two digits; a day that
// the new month lacks becomes its last.
TEST(DateTimePickerTest, DigitsTypedOverAMonthNameChooseTheMonth) {
    // The start is 31 May, so short months show the day being cut: "11" gives 30 November and "2"
    // gives 29 February in a leap year. For "13", which is no month, the result follows the last
    // digit and is March.
    const struct {
        const char* typed;
        const char* stamp;
    } cases[] = {
        {"7", "2024-07-31"}, {"07", "2024-07-31"}, {"11", "2024-11-30"},
        {"2", "2024-02-29"}, {"1", "2024-01-31"},  {"13", "2024-03-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PickerForm f(dtkDate);
        TFormatSettings named = DayFirst();
        named.ShortDateFormat = QStringLiteral("dd mmm yyyy");
        // Lies over the settings held by the form and, being declared after it, is undone first.
        const FormatSettingsOverride settings(named);
        f.picker->SetKind(dtkDate);
        f.picker->SetDateTime(At(2024, 5, 31, 14, 25, 30, 250));
        f.Show();
        ASSERT_EQ(f.Editor()->text(), QStringLiteral("31 May 2024"));
        f.Editor()->setSelectedSection(QDateTimeEdit::MonthSection);
        UiInput::TypeText(f.picker, QString::fromLatin1(c.typed));
        // Read without leaving the field, unlike in the test above: the digits take effect as they
        // are typed.
        EXPECT_EQ(Stamp(f.picker->DateTime()), QString::fromLatin1(c.stamp) + " 14:25:30.250");
        EXPECT_GE(f.changes, 1);
    }
}

TEST(DateTimePickerTest, ValueInADaylightSavingGapIsShownAsItIs) {
    // 02:30 does not exist on that day in Central Europe; a picker value is no instant.
    const TimeZoneScope zone("Europe/Berlin");
    PickerForm f(dtkDate);
    // Stepping the day down from this value must give 30 March with 02:30 unchanged; a conversion
    // through local time would shift the hour.
    f.picker->SetDateTime(At(2024, 3, 31, 2, 30, 0));
    f.Show();
    f.Editor()->setCurrentSection(QDateTimeEdit::DaySection);
    UiInput::PressKey(f.picker, VK_DOWN);
    EXPECT_EQ(Stamp(f.picker->DateTime()), QStringLiteral("2024-03-30 02:30:00.000"));
}

}  // namespace
