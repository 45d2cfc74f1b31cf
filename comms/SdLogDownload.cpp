#include "comms/SdLogDownload.h"

#include "app/QV61umM.h"
#include "comms/ChainWatch.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/PortControl.h"
#include "comms/PortWriter.h"
#include "comms/StatusPoll.h"
#include "device/ConfigFileFormat.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/DateTime.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Timer.h"

#include <cmath>

namespace {

// Positions 1-6 hold the marker; the record is the rest of the line, its CR included.
constexpr std::size_t kRecordStart = 6;

TDateTimePicker* Picker(TQV61umM& Form, const char* Name) {
    return Form.Control<TDateTimePicker>(QString::fromLatin1(Name));
}

double CalendarDay(TDateTime When) {
    return std::floor(When);
}

// A request that the port refuses because its line went is the port's loss, which ends the
// download.
void RequestDay(TQV61umM& Form, TDateTime Day) {
    RunPortStep(Form, [&Form, Day] {
        SendDirectCommand(Form, QStringLiteral("*SDCR"), SdDayArguments(Day));
        RestartDownloadWatch(Form);
    });
}

void ShowLogDownloadCount(TQV61umM& Form, int Count) {
    ShowLogDownloadText(Form, kDownloadCountText + IntToStr(Count));
}

}  // namespace

String ProposedSdLogFileName(const String& Sitename, TDateTime When) {
    String site = SiteFromSitename(Sitename);
    site.replace(u'/', u'_');
    site.replace(u'\\', u'_');
    return QStringLiteral("SDLog_") + site + QStringLiteral("_DT") +
           FormatDateTime(QStringLiteral("yyyymmdd'_'hhnnss"), When) + QStringLiteral(".txt");
}

String SdDayArguments(TDateTime Day) {
    int year = 0, month = 0, day = 0;
    DecodeDate(Day, year, month, day);
    return IntToStr(year % 100).rightJustified(2, u'0') + IntToStr(month).rightJustified(2, u'0') +
           IntToStr(day).rightJustified(2, u'0');
}

String SdDownloadStoppedText(int Records) {
    return Records == 1
               ? QStringLiteral("SD log download stopped after 1 record; the file holds it")
               : QStringLiteral("SD log download stopped after %1 records; the file holds them")
                     .arg(Records);
}

void AdvSmoothButton5Click(TQV61umM& Form) {
    const String sitename = Form.Control<TCustomEdit>(QStringLiteral("Sitename"))->Text();
    StopStatusPoll(Form);
    auto* const dialog = Form.Control<TOpenDialog>(QStringLiteral("OpenLogFileDialog"));
    dialog->SetFileName(ProposedSdLogFileName(sitename, Now()));
    if (!dialog->Execute()) {
        return;
    }
    LinkState& link = Link(Form);
    // A download still running ends first, its records kept.
    StopSdDownload(Form, QStringLiteral("Restarted"));
    link.SDLogFile.Open(dialog->FileName());

    link.SDLogLineCount = 0;
    ShowLogDownloadCount(Form, 0);
    SetLogDownloadLabelVisible(Form, true);
    TMemo* const memo = SDMemo(Form);
    memo->Clear();
    memo->SetVisible(false);

    link.SDLogDate = Picker(Form, "FromDateTimePicker")->DateTime();
    link.SDLogEndDate = Picker(Form, "ToDateTimePicker")->DateTime();
    if (link.SDLogEndDate < link.SDLogDate) {
        link.SDLogEndDate = link.SDLogDate;
        Picker(Form, "ToDateTimePicker")->SetDateTime(link.SDLogDate);
    }
    RequestDay(Form, link.SDLogDate);
}

void SdRecordAnswer(TQV61umM& Form, const AnsiString& Line) {
    LinkState& link = Link(Form);
    link.SDLogFile.WriteRecord(Line.substr(kRecordStart));
    ++link.SDLogLineCount;
    ShowLogDownloadCount(Form, link.SDLogLineCount);
    RestartDownloadWatch(Form);
}

// Both end-of-day answers: the next day, or the end of the download once the last day is
// done. The end closes the file (which raises when none is open: an answer outside a
// download), then says so.
void SdDayEndAnswer(TQV61umM& Form, const AnsiString&) {
    LinkState& link = Link(Form);
    if (CalendarDay(link.SDLogDate) < CalendarDay(link.SDLogEndDate)) {
        link.SDLogDate += 1.0;
        RequestDay(Form, link.SDLogDate);
        return;
    }
    StopDownloadWatch(Form);
    link.SDLogFile.Close();
    TMemo* const memo = SDMemo(Form);
    memo->Lines()->Add(kDownloadCompletedText);
    memo->SetVisible(true);
    SetLogDownloadLabelVisible(Form, false);
}

void StopSdDownload(TQV61umM& Form, const String& Cause) {
    LinkState& link = Link(Form);
    if (!link.SDLogFile.IsOpen()) {
        return;
    }
    StopDownloadWatch(Form);
    // As after the last day: a late end-of-day answer finds the download over and asks for no
    // further day.
    link.SDLogEndDate = link.SDLogDate;
    SetLogDownloadLabelVisible(Form, false);
    ShowLinkStatus(Form, Cause + QStringLiteral(". ") + SdDownloadStoppedText(link.SDLogLineCount));
    // Last: a failing close still leaves the download over, and says so.
    link.SDLogFile.Close();
}
