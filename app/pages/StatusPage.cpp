/*
 * Builds the custom-status page from its tables: the grid of lamps that selects each message's
 * contents, the message names, the input texts, a note and the page buttons. The grid runs over
 * bytes and messages, and for each pair places one group of eight lamps and queues its start word.
 * Bytes count from 1, as in the control names, while messages and bits count from 0, so table
 * lookups use byte - 1. Hints tie the edits and lamps to the SMS page that carries them.
 */
#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/FunctionPages.h"
#include "app/pages/PageParts.h"
#include "app/pages/StatusPageTables.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothPanel.h"

namespace pages {

namespace {

// Takes a zero-based message and a one-based byte: message 2, byte 3 gives
// "StatusAddConfigEnableC3".
String StatusHead(int message, int byte) {
    return QStringLiteral("StatusAddConfigEnable%1%2")
        .arg(QLatin1String(kStatusColumns[message]))
        .arg(byte);
}

// Each earlier byte adds eight rows of 15 and one gap of 4. Byte 2, bit 0 is at 46 + 120 + 4 =
// 170; byte 5 starts at 542.
int StatusRowTop(int byte, int bit) {
    return kStatusGridTop + ((byte - 1) * 8 + bit) * kStatusRowPitch + (byte - 1) * kStatusByteGap;
}

// Column A's lamp sits at the right of its caption; the other columns' lamps follow it.
int StatusLedLeft(int message) {
    // The lamps of A to D start at 195, 215, 235 and 255.
    return kStatusGridLeft + kStatusCaptionedWidth - kStatusLedSize + message * kStatusColumnPitch;
}

void PlaceStatusGroup(FormBuilder& builder, TWinControl* panel, int message, int byte,
                      const String& hint) {
    // The four messages of one byte have consecutive groups: message 2 of byte 3 is 5000 + 4 * 2 +
    // 2 = 5010.
    const int group = kStatusGroupBase + kStatusMessages * (byte - 1) + message;
    const int left = message == 0 ? kStatusGridLeft : StatusLedLeft(message);
    const int width = message == 0 ? kStatusCaptionedWidth : kStatusGridLampWidth;
    for (int bit = 0; bit < 8; ++bit) {
        const char* const caption = kStatusRows[byte - 1][bit];
        // A bit without a shown lamp sits on its byte's first row.
        const int top = StatusRowTop(byte, caption != nullptr ? bit : 0);
        // Only bit 0 gets a name, since it is the head under which the group's word is queued
        // below.
        TAbLED* const lamp =
            PlaceLamp(builder, panel, bit == 0 ? StatusHead(message, byte) : String(),
                      TRect(left, top, left + width, top + kStatusRowHeight), group, bit,
                      message == 0 && caption != nullptr ? QString::fromLatin1(caption) : String());
        // Column A's cell starts at the captions, so its lamp goes to the right end; in the narrow
        // cells of B to D it stays at the left, which keeps all lamps on the columns StatusLedLeft
        // gives.
        lamp->SetLED_Position(message == 0 ? lpRight : lpLeft);
        lamp->SetHint(hint);
        // Bits without a caption are still placed, so the group keeps its eight lamps. In byte 5
        // they share the row at 542, as rows of their own would run past the foot of the panel,
        // which is 558 high.
        lamp->SetVisible(caption != nullptr);
    }
    // Bit n of the word belongs to row n: message C's 159 in byte 3 is bits 0 to 4 and 7, from
    // "Mode Status" to "Battery Voltage" plus the signal strength.
    builder.QueueGroupWord(StatusHead(message, byte), kStatusWords[byte - 1][message]);
}

void BuildStatusGrid(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, QString::fromLatin1(kStatusGridCaption), kStatusGridBounds,
                    QString::fromLatin1(kStatusPage1Hint));
    for (int message = 0; message < kStatusMessages; ++message) {
        // The column's letter over its lamps.
        const int lamp = StatusLedLeft(message);
        PlaceLabel(builder, panel.Panel(), QString::fromLatin1(kStatusColumns[message]),
                   TRect(lamp + 2, kStatusGridHeadTop, lamp + 12, kStatusGridHeadTop + 13));
    }
    for (int byte = 1; byte <= kStatusBytes; ++byte) {
        for (int message = 0; message < kStatusMessages; ++message) {
            PlaceStatusGroup(builder, panel.Panel(), message, byte, panel.Hint());
        }
    }
}

void BuildStatusNames(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, QString::fromLatin1(kStatusNamesCaption), kStatusNamesBounds,
                    QString::fromLatin1(kStatusPage1Hint));
    int top = 34;
    int number = 1;
    for (const StatusNameRow& row : kStatusNames) {
        PlaceLabel(builder, panel.Panel(), QString::fromLatin1(row.label),
                   TRect(8, top + 4, kStatusNameLeft - 4, top + 17));
        // The rows' order in the table sets the numbers, so reordering kStatusNames would move a
        // default text to another StatusText edit.
        auto* const edit = builder.Place<TAdvEdit>(
            panel.Panel(), QStringLiteral("StatusText%1").arg(number++),
            TRect(kStatusNameLeft, top, kStatusNameLeft + kStatusNameWidth, top + 20));
        edit->SetMaxLength(kStatusNameLength);
        edit->SetText(QString::fromLatin1(row.text));
        edit->SetHint(panel.Hint());
        top += 24;
    }
}

void BuildInputTexts(FormBuilder& builder, TWinControl* page) {
    PagePanel panel(builder, page, QString::fromLatin1(kInputTextsCaption), kInputTextsBounds,
                    String());
    for (const InputTextColumn& column : kInputTextColumns) {
        PlaceLabel(builder, panel.Panel(), QString::fromLatin1(column.heading),
                   TRect(column.left, 30, column.left + kInputTextWidth, 43));
    }
    // The input number fills name, caption and default alike: n = 3 gives I3OnText with "In3 On"
    // at top 94.
    for (int n = 1; n <= 8; ++n) {
        const int top = 46 + (n - 1) * 24;
        PlaceLabel(builder, panel.Panel(), QString::fromLatin1(kInputTextRow).arg(n),
                   TRect(8, top + 4, 90, top + 17));
        for (const InputTextColumn& column : kInputTextColumns) {
            auto* const edit = builder.Place<TEdit>(
                panel.Panel(), QString::fromLatin1(column.pattern).arg(n),
                TRect(column.left, top, column.left + kInputTextWidth, top + 20));
            edit->SetMaxLength(kInputTextLength);
            edit->SetText(QString::fromLatin1(column.text).arg(n));
            // The hint comes from the column, not the panel, because the On texts belong to page 2
            // and the Off texts to page 3.
            edit->SetHint(QString::fromLatin1(column.hint));
        }
    }
}

}  // namespace

void BuildStatusPage(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("Status_Tab"));
    BuildStatusGrid(builder, page);
    BuildStatusNames(builder, page);
    BuildInputTexts(builder, page);
    TLabel* const note =
        PlaceLabel(builder, page, QString::fromLatin1(kStatusNote), kStatusNoteBounds);
    // With automatic sizing off, the label keeps its table bounds and the long note wraps inside
    // them, above the buttons at 440.
    note->SetAutoSize(false);
    note->SetWordWrap(true);
    const int left = kStatusNoteBounds.Left;
    // Send and get numbers pair up by index, and the get numbers run downwards: page 1 is 96 with
    // 101, page 3 is 98 with 99. The get column starts at 316 + 155 + 8 = 479 and ends at 634,
    // level with the panels above.
    PlaceButtonPairs(builder, page,
                     {kStatusSendButtons, kStatusGetButtons, kStatusSendCaption, kStatusGetCaption,
                      left, left + kStatusButtonWidth + 8, kStatusButtonTop, kStatusButtonWidth});
}

}  // namespace pages
