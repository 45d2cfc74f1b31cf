/*
 * Builds the scheduler page from its tables: columns of program rows, a panel of recipients, the
 * hidden airtime controls and the send and get buttons. A program row holds a date, weekday lamps,
 * an enable lamp, a time and a command, and its lamps share one group whose bits form the
 * program's setting byte. Placing a lamp sets no value: the starting words are queued at the end
 * by the name of each group's first lamp, so names used for placing and for queuing must agree.
 */
#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/FunctionPages.h"
#include "app/pages/SchedulerPageTables.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupMenu.h"
#include "smooth/AdvSmoothPanel.h"

namespace pages {

namespace {

// Pads the number to two digits: program 3 fills the pattern with "03", program 12 with "12".
// Placing and queuing both take their names from here, which keeps them alike.
String ProgramName(const char* pattern, int program) {
    return QString::fromLatin1(pattern).arg(program, 2, 10, QChar(u'0'));
}

TRect ProgramCell(int left, int top, int width) {
    return TRect(left, top, left + width, top + kProgramHeight);
}

// The caption of the button that sends the program's SMS page.
String ProgramHint(int program) {
    // Programs count from 1, hence the subtraction: the first kProgramsPerSmsPage programs share
    // entry 0 and the next one starts entry 1. The hint table needs an entry for every such block
    // of programs.
    return QString::fromLatin1(kProgramHints[(program - 1) / kProgramsPerSmsPage]);
}

// Handing the field back lets the caller add what only one kind of field needs, such as the
// command's popup menu.
TEdit* PlaceProgramText(FormBuilder& builder, TWinControl* panel, const ProgramTextRow& row,
                        int program, int top) {
    auto* const edit = builder.Place<TEdit>(panel, ProgramName(row.pattern, program),
                                            ProgramCell(row.left, top, row.width));
    edit->SetMaxLength(row.maxLength);
    edit->SetText(QString::fromLatin1(row.text));
    edit->SetHint(ProgramHint(program));
    return edit;
}

// A column's top row shows the weekdays' captions above its lamps; the lamps of every row sit
// level with the row's fields.
void PlaceProgramDays(FormBuilder& builder, TWinControl* panel, int program, int top, bool topRow) {
    const int group = kProgramDaysGroupBase + program;
    // Lamps of the top row start higher by the caption's height but end at the same y as without a
    // caption, so only their upper edge moves.
    const int rise = topRow ? kWeekdayCaptionHeight : 0;
    for (int bit = 0; bit < kProgramEnableBit; ++bit) {
        const int left = kWeekdayLeft + bit * kWeekdayPitch;
        // Only the lamp of bit 0 bears a name, the one QueueSchedulerWords addresses the whole
        // group by.
        TAbLED* const lamp = PlaceLamp(
            builder, panel, bit == 0 ? ProgramName(kProgramDaysPattern, program) : String(),
            TRect(left, top - rise, left + kWeekdayWidth, top + kWeekdayHeight), group, bit,
            topRow ? QString::fromLatin1(kWeekdayCaptions[bit]) : String());
        // With the light at the bottom of its cell, the taller captioned lamps of the top row keep
        // their lights at the same height beside the fields as the rows below.
        lamp->SetLED_Position(lpBottom);
        lamp->SetHint(ProgramHint(program));
    }
    // The enable lamp belongs to the same group as the weekdays and takes the bit just after
    // theirs, so one word holds both. Its caption is the program's two-digit number, which also
    // labels the row.
    PlaceLamp(builder, panel, String(), ProgramCell(kEnableLeft, top, kProgramEnableWidth), group,
              kProgramEnableBit, QStringLiteral("%1").arg(program, 2, 10, QChar(u'0')))
        ->SetHint(ProgramHint(program));
}

void BuildProgramRow(FormBuilder& builder, TQV61umM& form, TWinControl* panel, int program, int top,
                     bool topRow) {
    PlaceProgramText(builder, panel, kProgramDate, program, top);
    PlaceProgramDays(builder, panel, program, top, topRow);
    PlaceProgramText(builder, panel, kProgramTime, program, top);
    PlaceProgramText(builder, panel, kProgramCommand, program, top)->SetPopupMenu(form.CommandList);
}

void BuildProgramColumn(FormBuilder& builder, TQV61umM& form, TWinControl* page,
                        const ProgramColumn& column) {
    // Reaches from the panel's top to the bottom of the last row, plus 8 pixels of margin. The
    // last row starts count - 1 pitches below the first, so a column of one program adds no pitch
    // at all.
    const int height = kFirstProgramTop + (column.count - 1) * kProgramPitch + kProgramHeight + 8;
    PagePanel panel(builder, page, QString::fromLatin1(column.caption),
                    TRect(column.left, kProgramColumnTop, column.left + kProgramColumnWidth,
                          kProgramColumnTop + height),
                    String());
    for (const ProgramHeading& heading : kProgramHeadings) {
        const int right = heading.left + heading.width;
        PlaceLabel(builder, panel.Panel(), QString::fromLatin1(heading.top),
                   TRect(heading.left, kHeadingTop, right, kHeadingTop + kHeadingLine - 1));
        // An empty second line means a heading of one line, and no label is made for it.
        if (*heading.bottom != '\0') {
            PlaceLabel(builder, panel.Panel(), QString::fromLatin1(heading.bottom),
                       TRect(heading.left, kHeadingTop + kHeadingLine, right,
                             kHeadingTop + 2 * kHeadingLine - 1));
        }
    }
    // The program number runs on from column.first, so a second column continues the count where
    // its table entry says; only row 0 carries the weekday captions.
    for (int row = 0; row < column.count; ++row) {
        BuildProgramRow(builder, form, panel.Panel(), column.first + row,
                        kFirstProgramTop + row * kProgramPitch, row == 0);
    }
}

// Two rows of number lamps, 1-8 and 9-16, from (left, top).
void PlaceNumberRows(FormBuilder& builder, TWinControl* parent, const ScheduledSendTo& send,
                     int left, int top, const String& hint, bool shown) {
    // Each row is a group of its own, send.group and the one after it, and its first lamp bears
    // the row's name. Captions run on across the rows: row 1, bit 2 reads 8 + 2 + 1 = 11.
    const char* const heads[] = {send.first, send.second};
    for (int row = 0; row < 2; ++row) {
        for (int bit = 0; bit < 8; ++bit) {
            const int x = left + bit * kSendToLampPitch;
            const int y = top + row * kProgramPitch;
            TAbLED* const lamp =
                PlaceLamp(builder, parent, bit == 0 ? QString::fromLatin1(heads[row]) : String(),
                          TRect(x, y, x + kSendToLampWidth, y + kProgramHeight), send.group + row,
                          bit, QString::number(8 * row + bit + 1));
            lamp->SetSpacing(kSendToLampSpacing);
            lamp->SetHint(hint);
            lamp->SetVisible(shown);
        }
    }
}

void BuildScheduledSendTo(FormBuilder& builder, TWinControl* page) {
    // The panel borrows the left edge of the second program column, so moving that column moves
    // this panel too.
    const ProgramColumn& column = kProgramColumns[1];
    // kSendToFirstBlock is the room above the first block; each table entry then adds one block,
    // so the panel grows with the table.
    const int height = kSendToFirstBlock + int(std::size(kScheduledSendTo)) * kSendToBlock;
    PagePanel panel(
        builder, page, QString::fromLatin1(kScheduledSendToCaption),
        TRect(column.left, kSendToTop, column.left + kProgramColumnWidth, kSendToTop + height),
        QString::fromLatin1(kSendToHint));
    int top = kSendToFirstBlock;
    for (const ScheduledSendTo& send : kScheduledSendTo) {
        // The label sits 4 pixels below the block's top, to come level with the lamps' text, and
        // ends 4 pixels short of the first lamp.
        PlaceLabel(builder, panel.Panel(), QString::fromLatin1(send.caption),
                   TRect(8, top + 4, 8 + kSendToCaptionWidth - 4, top + kHeadingLine + 3));
        PlaceNumberRows(builder, panel.Panel(), send, 8 + kSendToCaptionWidth, top, panel.Hint(),
                        true);
        top += kSendToBlock;
    }
}

// The airtime request's recipients and texts, kept but never shown.
void BuildAirtime(FormBuilder& builder, TWinControl* page) {
    // These controls stand on the page itself, not on a panel, so the 8 pixel inset is added by
    // hand.
    const int left = kProgramColumns[1].left + 8;
    const String hint = QString::fromLatin1(kAirtimeHint);
    PlaceNumberRows(builder, page, kAirtimeSendTo, left, kAirtimeTop, hint, false);
    // The texts start below the two number rows, each of which takes one program pitch.
    int top = kAirtimeTop + 2 * kProgramPitch;
    for (const HiddenText& text : kAirtimeTexts) {
        PlaceLabel(builder, page, QString::fromLatin1(text.label),
                   TRect(left, top + 4, left + 136, top + 17))
            ->SetVisible(false);
        auto* const edit = builder.Place<TAdvEdit>(page, QString::fromLatin1(text.name),
                                                   TRect(left + 140, top, left + 280, top + 20));
        edit->SetMaxLength(text.maxLength);
        edit->SetText(QString::fromLatin1(text.text));
        edit->SetHint(hint);
        edit->SetVisible(false);
        top += kProgramPitch;
    }
}

void QueueSchedulerWords(FormBuilder& builder) {
    // Words go by name, so the program columns must between them place every program from 1 to
    // kPrograms; otherwise a word would be queued for a lamp that does not exist.
    for (int program = 1; program <= kPrograms; ++program) {
        builder.QueueGroupWord(ProgramName(kProgramDaysPattern, program), kProgramDaysDefault);
    }
    for (const ScheduledSendTo& send : kScheduledSendTo) {
        builder.QueueGroupWord(QString::fromLatin1(send.first), kScheduledSendToDefault);
        builder.QueueGroupWord(QString::fromLatin1(send.second), kScheduledSendToDefault);
    }
    // Hidden lamps are still members of their groups and need a starting word like the shown ones.
    builder.QueueGroupWord(QString::fromLatin1(kAirtimeSendTo.first), kScheduledSendToDefault);
    builder.QueueGroupWord(QString::fromLatin1(kAirtimeSendTo.second), kScheduledSendToDefault);
}

}  // namespace

void BuildSchedulerPage(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("Sheduler_Tab"));
    for (const ProgramColumn& column : kProgramColumns) {
        BuildProgramColumn(builder, form, page, column);
    }
    BuildScheduledSendTo(builder, page);
    BuildAirtime(builder, page);
    // The send buttons line up with the first program column and the get buttons with the second.
    PlaceButtonPairs(builder, page,
                     {kSchedulerSendButtons, kSchedulerGetButtons, kSchedulerSendCaption,
                      kSchedulerGetCaption, kProgramColumns[0].left, kProgramColumns[1].left,
                      kSchedulerButtonTop, kSchedulerButtonWidth});
    QueueSchedulerWords(builder);
}

}  // namespace pages
