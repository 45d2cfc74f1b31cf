/*
 * Builds the SD-card logger page from its tables, as a settings panel with a download panel below
 * it. The one function outside the unnamed namespace takes the tab from the form and hands it to
 * one builder for each panel. The settings controls take their panel's hint, and their lamps get
 * their start state through words queued in the FormBuilder. The download controls carry no hint;
 * they are kept in the form's own pointers instead.
 */
#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/FunctionPages.h"
#include "app/pages/PageParts.h"
#include "app/pages/SdLoggerPageTables.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/graphics/Font.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PopupMenu.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothPanel.h"

namespace pages {

namespace {

// Ends at the label's own row so that a longer text never reaches the field.
TRect SdLabelCell(int left, int top, int right) {
    // The text row is 13 high and starts 4 below the field's top, with 4 pixels left free before
    // the field. The interval field at left 196, top 86 gives a cell from 8 to 192 across and 90
    // to 103 down.
    return TRect(left, top + 4, right - 4, top + 17);
}

void BuildSdSettings(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PagePanel panel(builder, page, QString::fromLatin1(kSdSettingsCaption), kSdSettingsBounds,
                    QString::fromLatin1(kSdLoggerHint));
    for (const SdSwitchRow& row : kSdSwitches) {
        PlaceLamp(builder, panel.Panel(), QString::fromLatin1(row.name), row.bounds, row.group, 0,
                  QString::fromLatin1(row.caption))
            ->SetHint(panel.Hint());
        // The word is queued under the lamp's own name, so both calls must use row.name. With a
        // single lamp at bit 0, a word of 1 or 0 is the group's whole state.
        builder.QueueGroupWord(QString::fromLatin1(row.name), row.word);
    }
    for (const SdFieldRow& row : kSdFields) {
        PlaceLabel(builder, panel.Panel(), QString::fromLatin1(row.label),
                   SdLabelCell(kSdLabelLeft, row.top, kSdFieldLeft));
        TAbNumSpin* const spin =
            PlaceWholeSpin(builder, panel.Panel(), QString::fromLatin1(row.name),
                           TRect(kSdFieldLeft, row.top, kSdFieldLeft + kSdFieldWidth, row.top + 22),
                           row.value, 0, row.max);
        spin->SetHint(panel.Hint());
        spin->SetPopupMenu(form.SDIntervalPopup);
        // A maxLength of 0 leaves the spin's own setting untouched. The interval's 5 digits just
        // fit its maximum of 60000.
        if (row.maxLength > 0) {
            spin->SetMaxLength(row.maxLength);
        }
    }
}

// Splits the row into 64 pixels of label and 120 of picker: "To Date:" at 216 puts its picker at
// 280 to 400. Storing the returned picker in the form is left to the caller.
TDateTimePicker* PlaceDate(FormBuilder& builder, TWinControl* panel, const String& name,
                           const SdDateRow& row) {
    PlaceLabel(builder, panel, QString::fromLatin1(row.label),
               SdLabelCell(row.left, kSdDateTop, row.left + kSdDateLabelWidth));
    const int left = row.left + kSdDateLabelWidth;
    auto* const picker = builder.Place<TDateTimePicker>(
        panel, name, TRect(left, kSdDateTop, left + kSdDateWidth, kSdDateTop + 22));
    picker->SetKind(dtkDate);
    return picker;
}

void BuildSdDownload(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PagePanel panel(builder, page, QString::fromLatin1(kSdDownloadCaption), kSdDownloadBounds,
                    String());
    TWinControl* const holder = panel.Panel();
    form.FromDateTimePicker =
        PlaceDate(builder, holder, QStringLiteral("FromDateTimePicker"), kSdDates[0]);
    form.ToDateTimePicker =
        PlaceDate(builder, holder, QStringLiteral("ToDateTimePicker"), kSdDates[1]);

    auto* const button = builder.Place<TAdvSmoothButton>(holder, QStringLiteral("AdvSmoothButton5"),
                                                         kSdDownloadButton);
    button->SetCaption(QString::fromLatin1(kSdDownloadCaptionText));
    button->SetColor(clSilver);
    button->SetBevelColor(clNavy);
    TFont* const font = button->Appearance()->Font();
    font->SetName(QStringLiteral("Tahoma"));
    font->SetHeight(-13);
    font->SetStyle({fsBold});
    // The handler's name is derived from the control's name, here AdvSmoothButton5Click, so
    // renaming the button changes the handler it is bound to.
    builder.Bind(button->Name(), "OnClick", button->Name() + QStringLiteral("Click"));
    form.AdvSmoothButton5 = button;

    // Shown while a download runs.
    auto* const busy =
        builder.Place<TAdvSmoothLabel>(holder, QStringLiteral("LogDownloadLabel"), kSdBusyLabel);
    busy->Caption()->SetText(QString::fromLatin1(kSdBusyText));
    busy->SetVisible(false);
    form.LogDownloadLabel = busy;

    // Shown with the downloaded lines once a download ends.
    auto* const memo = builder.Place<TMemo>(holder, QStringLiteral("SDMemo"), kSdMemo);
    memo->SetScrollBars(ssVertical);
    memo->SetVisible(false);
    form.SDMemo = memo;
}

}  // namespace

void BuildSdLoggerPage(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("SDCardLogger_Tab"));
    BuildSdSettings(builder, form, page);
    BuildSdDownload(builder, form, page);
}

}  // namespace pages
