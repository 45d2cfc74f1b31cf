/*
 * Describes the scheduler pages and encodes the program pages from the window. The program number
 * ties it together: FirstProgram turns a page into its first number, and ProgramControl turns a
 * number into the control names that both the layout and the encoder use. EncodeProgramsPage first
 * repairs the edits in the window and only then encodes them through the same layout.
 */
#include "device/SchedulerPages.h"

#include "app/QV61umM.h"
#include "platform/ui/Edit.h"

namespace {

using K = PageFieldKind;

constexpr int kProgramsPerPage = 8;
constexpr int kHourMeterCount = 8;

// The control of program Program ("%1" stands for its two-digit number).
String ProgramControl(const char16_t* Pattern, int Program) {
    // Pads to two digits with a zero, so program 3 turns "DateProg%1" into "DateProg03" and
    // program 12 gives "DateProg12".
    return QString::fromUtf16(Pattern).arg(Program, 2, 10, QChar(u'0'));
}

// A field of the program and the length it must have, with the text that replaces it.
struct ProgramFieldReset {
    const char16_t* pattern;
    qsizetype length;
    const char16_t* reset;
};

// Each reset text has exactly the length its row demands, so a field that was reset passes the
// next check. A changed length needs a matching reset text.
constexpr ProgramFieldReset kProgramResets[] = {
    {u"DateProg%1", 6, u"777777"},
    {u"TimeProg%1", 4, u"0800"},
    {u"CommandProg%1", 2, u"AN"},
};

// Page 2 gives 8 * (2 - 1) + 1 = 9, so its loop covers programs 9 to 16.
int FirstProgram(int Page) {
    return kProgramsPerPage * (Page - 1) + 1;
}

}  // namespace

PageLayout ProgramsLayout(int Page) {
    PageLayoutBuilder layout;
    for (int nn = FirstProgram(Page); nn < FirstProgram(Page) + kProgramsPerPage; ++nn) {
        layout.Add(K::Packed, ProgramControl(u"DateProg%1", nn), 3)
            .Add(K::Status, ProgramControl(u"Enable_Days_Prog%1", nn))
            .Add(K::Packed, ProgramControl(u"TimeProg%1", nn), 2)
            .Add(K::RawText, ProgramControl(u"CommandProg%1", nn), 2);
    }
    return layout.Build();
}

// The page number is ignored, as there is only one settings page.
PageLayout SchedulerSettingsLayout(int) {
    PageLayoutBuilder layout;
    layout.Add(K::Status, QStringLiteral("SDEnable"))
        .Add(K::Unsigned16, QStringLiteral("SDLogInterval"))
        .Add(K::Status, QStringLiteral("SchedularStatusMatrix1"))
        .Add(K::Status, QStringLiteral("SchedularStatusMatrix2"))
        .Add(K::Status, QStringLiteral("SchedulaHMMatrix1"))
        .Add(K::Status, QStringLiteral("SchedulaHMMatrix2"))
        .Add(K::Status, QStringLiteral("SchedulaCNTMatrix1"))
        .Add(K::Status, QStringLiteral("SchedulaCNTMatrix2"));
    // These numbers aren't padded: the names run from HM1Limit to HM8Limit.
    for (int n = 1; n <= kHourMeterCount; ++n) {
        layout.Add(K::SpinInt32, QStringLiteral("HM%1Limit").arg(n));
    }
    return layout.Add(K::Status, QStringLiteral("SDOutput8Trigger"))
        .Add(K::SpinInt8, QStringLiteral("SDPretriggerTime"))
        .Add(K::Status, QStringLiteral("StartupModemEnabled"))
        .Zero(20)
        .Build();
}

ConfigPage EncodeProgramsPage(TQV61umM& Form, int Page) {
    for (int nn = FirstProgram(Page); nn < FirstProgram(Page) + kProgramsPerPage; ++nn) {
        for (const ProgramFieldReset& field : kProgramResets) {
            TEdit* const edit = Form.Control<TEdit>(ProgramControl(field.pattern, nn));
            // Only the length is tested, not the characters. An empty field fails the test too,
            // and so receives the reset text.
            if (edit->Text().size() != field.length) {
                edit->SetText(QString::fromUtf16(field.reset));
            }
        }
    }
    return EncodeLayout(Form, ProgramsLayout(Page));
}
