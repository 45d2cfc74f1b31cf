// The scheduler page: 24 program rows (01-16 in the left column, 17-24 in the right), the
// recipients of the scheduled messages, the hidden airtime request and the page buttons.
// Patterns hold "%1" for the two-digit program number.
#pragma once

#include "app/pages/PageParts.h"

namespace pages {

inline constexpr int kPrograms = 24;
inline constexpr int kLeftColumnPrograms = 16;
inline constexpr int kProgramsPerSmsPage = 8;

// A program's text field and its place in the row (x from the column's left).
struct ProgramTextRow {
    const char* pattern;
    int maxLength;
    const char* text;
    int left;
    int width;
};

inline constexpr ProgramTextRow kProgramDate{"DateProg%1", 6, "777777", 8, 50};
inline constexpr ProgramTextRow kProgramTime{"TimeProg%1", 4, "0800", 222, 38};
inline constexpr ProgramTextRow kProgramCommand{"CommandProg%1", 2, "AN", 264, 28};

// The weekday lamps (bits 0-6, Monday first), captioned in each column's top row only, and the
// program's enable lamp (bit 7) captioned with its number in every row.
inline constexpr const char* kWeekdayCaptions[] = {"M", "T", "W", "T", "F", "S", "S"};
inline constexpr const char* kProgramDaysPattern = "Enable_Days_Prog%1";
inline constexpr int kProgramEnableBit = 7;
inline constexpr int kProgramDaysGroupBase = 6000;  // program p: 6000 + p
inline constexpr std::int32_t kProgramDaysDefault = 127;

inline constexpr int kWeekdayLeft = 62;
inline constexpr int kWeekdayPitch = 17;
inline constexpr int kWeekdayWidth = 16;
inline constexpr int kWeekdayHeight = 17;  // the lamp at the foot, level with the fields' middle
inline constexpr int kWeekdayCaptionHeight = 15;  // the top row's lamps grow upwards by this
inline constexpr int kEnableLeft = 184;
inline constexpr int kProgramEnableWidth = 34;

// Rows of a column: the headings' two lines, then one program a row.
inline constexpr int kHeadingTop = 30;
inline constexpr int kHeadingLine = 14;
inline constexpr int kFirstProgramTop = 62;
inline constexpr int kProgramPitch = 22;
inline constexpr int kProgramHeight = 20;

// Each column's two-line headings over its fields.
struct ProgramHeading {
    const char* top;
    const char* bottom;  // empty: one line
    int left;
    int width;
};

inline constexpr ProgramHeading kProgramHeadings[] = {
    {"Date", "DDMMYY", kProgramDate.left, kProgramDate.width},
    {"Weekday", "", kWeekdayLeft, kEnableLeft - kWeekdayLeft},
    {"Time", "HHMM", kProgramTime.left, kProgramTime.width},
    {"CMD", "CC", kProgramCommand.left, kProgramCommand.width},
};

// The two columns' panels.
struct ProgramColumn {
    const char* caption;
    int first;  // program number of the top row
    int count;
    int left;
};

inline constexpr ProgramColumn kProgramColumns[] = {
    {"Programs 01 - 16", 1, kLeftColumnPrograms, 8},
    {"Programs 17 - 24", kLeftColumnPrograms + 1, kPrograms - kLeftColumnPrograms, 324},
};
inline constexpr int kProgramColumnTop = 8;
inline constexpr int kProgramColumnWidth = 300;

// The text fields carry the caption of the button that sends their eight programs.
inline constexpr const char* kProgramHints[] = {
    "SMS Shedular Config Page1",
    "SMS Shedular Config Page2",
    "SMS Shedular Config Page3",
};

// "Send Scheduled Status messages to:": numbers 1-8 and 9-16 of each message kind.
struct ScheduledSendTo {
    const char* caption;
    const char* first;
    const char* second;
    int group;  // `second` is in group + 1
};

inline constexpr const char* kScheduledSendToCaption = "Send Scheduled Status messages to:";
inline constexpr ScheduledSendTo kScheduledSendTo[] = {
    {"Status", "SchedularStatusMatrix1", "SchedularStatusMatrix2", 940},
    {"HourMeter", "SchedulaHMMatrix1", "SchedulaHMMatrix2", 942},
    {"Counters", "SchedulaCNTMatrix1", "SchedulaCNTMatrix2", 944},
};
inline constexpr std::int32_t kScheduledSendToDefault = 255;
// Sent with the fourth page, whose button names it.
inline constexpr const char* kSendToHint = "SMS Shedular Config Page4";
inline constexpr int kSendToTop = 260;
inline constexpr int kSendToFirstBlock = 30;
inline constexpr int kSendToBlock = 46;  // two rows of number lamps, the caption before them
inline constexpr int kSendToCaptionWidth = 61;
inline constexpr int kSendToLampPitch = 28;
inline constexpr int kSendToLampWidth = 27;   // room for "16"
inline constexpr int kSendToLampSpacing = 2;  // from the lamp to its number

// The airtime request: its recipients and texts travel with the fifth page; none is shown.
inline constexpr const char* kAirtimeHint = "SMS Shedular Config Page5";
inline constexpr ScheduledSendTo kAirtimeSendTo{"", "USSDMatrix1", "USSDMatrix2", 946};
inline constexpr int kAirtimeTop = 436;  // never shown: it may share the buttons' place

struct HiddenText {
    const char* name;
    const char* label;
    int maxLength;
    const char* text;
};

inline constexpr HiddenText kAirtimeTexts[] = {
    {"AirtimeUSSD", "Airtime USSD Command", 29, "*101#"},
    {"AirtimePrefix", "Airtime Prefix", 9, " R"},
    {"AirtimeEndChar", "Airtime End Character", 1, " "},
};

// The page buttons, one row per SMS page across both columns: send, then get.
inline constexpr int kSchedulerSendButtons[] = {86, 87, 88, 89, 90};
inline constexpr int kSchedulerGetButtons[] = {95, 94, 93, 92, 91};
inline constexpr const char* kSchedulerSendCaption = "SMS Shedular Config Page%1";
inline constexpr const char* kSchedulerGetCaption = "Get Shedular Config Page%1";
inline constexpr int kSchedulerButtonTop = 436;
inline constexpr int kSchedulerButtonWidth = 300;

}  // namespace pages
