// The status poll, the single commands and the SD-card download against the simulator on
// COM1, under the fake clock: what the controller holds shows in the window, and what the
// window sends changes the controller; a download the controller leaves mid-day ends.
#include "comms/ChainWatch.h"
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/ReplyDispatcher.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbSwitch.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/MessageBox.h"
#include "serial/VaComm.h"
#include "tests/comms/LinkFormFixture.h"
#include "tests/kit/SimWire.h"
#include "tests/kit/TestLimits.h"
#include "tools/sim/SdCardLog.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

// Drives the real form against a simulated controller and compares both ends: what the window
// shows, and which requests the simulator received. Two clocks run side by side. Timers and the
// controller's time move only with clock_.Advance, while bytes cross the line in real time, so a
// test advances the clock and then pumps events until a condition holds. A test calls Open first,
// then StartPoll or a click; the helpers wait on the count of handled lines. Downloads write into
// a temporary directory and are compared with text built from an identically constructed SD-card
// log.
class SimStatusTest : public LinkFormFixture {
protected:
    // Faults goes to the simulator as it stands; the empty default asks for none. Tests that must
    // talk to the controller before the window does start the simulator and open the port
    // themselves.
    void Open(const std::string& Faults = std::string()) {
        StartSimulator(Faults);
        OpenPort();
        WatchLines(nullptr, [this](const AnsiString& Line) {
            if (Line.starts_with("Quorv")) {
                lastStatus_ = Line;
            }
        });
    }
    // Checking the button sends nothing by itself; the first request goes out when the clock has
    // advanced by a second.
    void StartPoll() {
        auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
        status->SetEnabled(true);
        status->SetChecked(true);
    }
    // One poll tick; true once its answer is handled, false when none comes within Limit.
    bool Poll(std::chrono::milliseconds Limit = ConditionLimit()) {
        // The count is read before the clock moves, so an answer handled during the advance is not
        // missed. Any handled line ends the wait, not just a status line.
        const int before = LinesHandled();
        clock_.Advance(1000);
        return PumpUntil([&] { return LinesHandled() > before; }, Limit);
    }
    // Click, then wait for the answer line.
    void ClickAndAwait(const char* Name) {
        // ASSERT_TRUE leaves only this helper: after a timeout the failure is recorded, but the
        // calling test goes on.
        const int before = LinesHandled();
        Click(Name);
        ASSERT_TRUE(PumpUntil([&] { return LinesHandled() > before; })) << Name;
    }
    QStringList TestLines() {
        // SkipEmptyParts drops the empty piece after the last line break, and with it any blank
        // line in the memo.
        return Named<TMemo>("TestMemo")
            ->Lines()
            ->Text()
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    String Display(const char* Name) { return Named<TAbColBitBtn>(Name)->TextOn(); }

    // The records of a day as the simulator's log holds them, as the file holds them.
    // The first Count records of the day (all of them by default).
    static std::string FileLines(int Day, std::size_t Count = SIZE_MAX) {
        // Each record is followed by two CRs and one LF, and the comparison with the file is byte
        // for byte. A Count beyond the day's records gives the whole day. The text is right only
        // while SdCardLog(1) yields the same records as the simulator's own log.
        std::string text;
        const std::vector<std::string> records = SdCardLog(1).Day(2015, 7, Day);
        for (std::size_t i = 0; i < std::min(Count, records.size()); ++i) {
            text += records[i] + "\r\r\n";
        }
        return text;
    }
    static int Records(int Day) { return int(SdCardLog(1).Day(2015, 7, Day).size()); }

    // The last day is set to 0.9 of a day past midnight, 21:36, so both pickers carry different
    // times even when FirstDay equals LastDay. The dialog hook lives only until this method
    // returns, so the file name has to be asked for during the click.
    void StartDownload(const QString& Name, int FirstDay, int LastDay) {
        Named<TDateTimePicker>("FromDateTimePicker")->SetDateTime(EncodeDate(2015, 7, FirstDay));
        Named<TDateTimePicker>("ToDateTimePicker")->SetDateTime(EncodeDate(2015, 7, LastDay) + 0.9);
        const TFileDialogHookScope hook([&](TOpenDialog&, String& FileName) {
            FileName = dir_.filePath(Name);
            return true;
        });
        Click("AdvSmoothButton5");
    }
    // The memo appears only on completion. A download that is stopped leaves it hidden, so waiting
    // on this would then run into the time limit.
    bool DownloadEnded() { return Named<TMemo>("SDMemo")->Visible(); }
    AnsiString FileText(const QString& Name) { return ReadWholeFile(dir_.filePath(Name)); }

    AnsiString lastStatus_;
    QTemporaryDir dir_;
    // A box nobody expects (a file to replace, say) fails the test instead of waiting.
    TMessageBoxHookScope unexpectedBox_{[](const String& Text, const String&, std::uint32_t) {
        // ADD_FAILURE does not leave the handler, so the box still gets its answer, No, and the
        // test can run to its end.
        ADD_FAILURE() << "message box: " << Text.toStdString();
        return IDNO;
    }};
};

TEST_F(SimStatusTest, TheWindowShowsTheControllersStatus) {
    Open();
    StartPoll();
    for (int tick = 0; tick < 3; ++tick) {
        ASSERT_TRUE(Poll());
    }
    EXPECT_EQ(Link(Form()).PollMissCount, 0);
    EXPECT_EQ(Display("SNDisplay"), QStringLiteral("SN:QV61-000001"));
    EXPECT_EQ(Display("VersionDisplay"), QStringLiteral("V:4.1"));
    EXPECT_EQ(Display("SDCardDisplay"), QStringLiteral("SD Card In"));
    EXPECT_EQ(Display("SerialDisplay"), QStringLiteral("Mon:ModeN;"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SimStatusTest, SetDateTimeShowsInTheNextStatusLine) {
    // The final expectation counts from this time: 09:04:03 here, one second for the first poll,
    // then the set, and one second for the second poll give 09:04:05.
    clock_.SetNow(EncodeDate(2015, 7, 5) + EncodeTime(9, 4, 3, 0));
    StartSimulator();
    // The controller's clock set apart, to 1 January 2001 (a Monday), before the tool opens.
    std::string pending;
    simwire::WriteAll(Sim().SlaveFd(), "*PCCTR0000000101011TLG*22196#\r\n");
    // The acknowledgement is read here so that it is not left on the line for the window to
    // receive as its first answer.
    ASSERT_EQ(simwire::ReadUntil(Sim().SlaveFd(), pending, "\r\n"), "*CPCTR\r\n");
    OpenPort();
    WatchLines(nullptr, nullptr);
    StartPoll();
    ASSERT_TRUE(Poll());
    // The seconds are left out, since the controller's clock has run on since it was set.
    EXPECT_TRUE(Display("RTC_Display").startsWith(QStringLiteral("01/01/01 00:00")))
        << Display("RTC_Display").toStdString();
    ClickAndAwait("SetDateTimeButton");
    EXPECT_EQ(TestLines(), QStringList{"Date/Time Set Successfully"});
    ASSERT_TRUE(Poll());
    EXPECT_EQ(Display("RTC_Display"), QStringLiteral("05/07/15 09:04:05"));
}

TEST_F(SimStatusTest, AnOutputClickShowsInTheNextOutField) {
    Open();
    Click("Out3Switch");
    Click("Out8Switch");
    StartPoll();
    ASSERT_TRUE(Poll());
    // The field has one character per output, counted from the left: outputs 3 and 8 on give
    // "--1----1".
    EXPECT_NE(lastStatus_.find("OUT:--1----1;"), std::string::npos) << lastStatus_;
    // A second click switches the output off again; output 8 must keep its state.
    Click("Out3Switch");
    ASSERT_TRUE(Poll());
    EXPECT_NE(lastStatus_.find("OUT:-------1;"), std::string::npos) << lastStatus_;
    EXPECT_FALSE(Named<TAbToggleSwitch>("Out3Switch")->Checked());
    EXPECT_TRUE(Named<TAbToggleSwitch>("Out8Switch")->Checked());
}

TEST_F(SimStatusTest, CountersAndHourMetersShowTheEightValues) {
    Open();
    // 125 minutes, or 7,500,000 ms, which the hour meters of the inputs that are on show as 2:05.
    // The poll is not started, so the jump sends no status requests.
    clock_.Advance((2 * 60 + 5) * 60000);
    ClickAndAwait("GetCountersButton");
    ClickAndAwait("GetHourmetersButton");
    // Inputs 1 and 3 are on from the start.
    EXPECT_EQ(TestLines(), (QStringList{"Counters:0,0,0,0,0,0,0,0",
                                        "Hourmeters:2:05,0:00,2:05,0:00,0:00,0:00,0:00,0:00"}));
}

TEST_F(SimStatusTest, TheSerialNumberIsSetAfterTheServicePassword) {
    Open();
    {
        // The hook answers the password box and is gone at the end of this block, so it covers the
        // double-click alone.
        const TInputQueryHookScope hook([](const String&, const String&, String& Value) {
            Value = QStringLiteral("mirtalosk");
            return true;
        });
        auto* const bar = Named<TControl>("Sigbar");
        bar->OnDblClick(bar);
    }
    ASSERT_TRUE(Named<TControl>("SetSerialButton")->Visible());
    Named<TAdvEdit>("SNTextEdit")->SetText(QStringLiteral("QV61-424242"));
    ClickAndAwait("SetSerialButton");
    // The text after the colon is the controller's own answer, which repeats the new number. The
    // poll below then shows that the controller kept it.
    EXPECT_EQ(TestLines(), QStringList{"Serial Number Set Successfully:*CPSSPQV61-424242"});
    StartPoll();
    ASSERT_TRUE(Poll());
    EXPECT_EQ(Display("SNDisplay"), QStringLiteral("SN:QV61-424242"));
}

TEST_F(SimStatusTest, TheDataCallPasswordIsCheckedByTheController) {
    Open();
    // The first click sends the password the form starts with, which the controller accepts; the
    // second sends a wrong one.
    ClickAndAwait("AdvSmoothButton1");
    Named<TAdvEdit>("ProgPassword")->SetText(QStringLiteral("11111"));
    ClickAndAwait("AdvSmoothButton1");
    const QStringList expected = {"Ready to control using Data Call", "Wrong Password!!!!"};
    EXPECT_EQ(TestLines(), expected);
    const QStringList datacall = Named<TMemo>("DatacallMemo")
                                     ->Lines()
                                     ->Text()
                                     .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(datacall, expected);
}

TEST_F(SimStatusTest, AMuteControllerMakesThePollGiveUp) {
    Open("mute=2");
    StartPoll();
    ASSERT_TRUE(Poll());
    ASSERT_TRUE(Poll());
    // Two polls were answered, then four go unanswered. The port is still open at the start of
    // each of the four rounds and closed after the last.
    for (int miss = 1; miss <= 4; ++miss) {
        EXPECT_TRUE(Named<TVaComm>("ModemComPort")->Active()) << miss;
        // The short limit is real time spent waiting for an answer that must not come, so each
        // round costs 300 ms.
        EXPECT_FALSE(Poll(std::chrono::milliseconds(300))) << miss;
    }
    EXPECT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    EXPECT_FALSE(PortShownOpen(Form()));
    EXPECT_FALSE(Named<TAbColBitBtn>("StatusRequestButton")->Enabled());
    // Two answered and four unanswered polls make six: the muted controller still receives.
    EXPECT_TRUE(PumpUntil([&] { return Received().size() == 6; })) << Received().size();
}

TEST_F(SimStatusTest, AThreeDayDownloadHoldsThoseDaysRecords) {
    for (const char* faults : {"", "sdfre"}) {
        SCOPED_TRACE(faults);
        Rebuild();
        Open(faults);
        ASSERT_GT(Records(1) + Records(2) + Records(3), 0);
        // The simulators of both rounds log into one buffer.
        const std::size_t before = Received().size();
        // Each round needs its own file name, three.txt and threesdfre.txt. A repeated name would
        // bring up the box about replacing a file, which fails the test.
        const QString name = QStringLiteral("three%1.txt").arg(QString::fromLatin1(faults));
        const String status = LinkStatus(Form());
        StartDownload(name, 1, 3);
        ASSERT_TRUE(PumpUntil([&] { return DownloadEnded(); }));
        EXPECT_EQ(Named<TMemo>("SDMemo")->Lines()->Text(),
                  QStringLiteral("Download Completed\r\n"));
        EXPECT_FALSE(Link(Form()).SDLogFile.IsOpen());
        // A watch left armed after the end would fire within this time and overwrite the status
        // bar.
        clock_.Advance(kChainAnswerWaitMs);
        EXPECT_EQ(LinkStatus(Form()), status) << "the end is the memo's to say";
        EXPECT_EQ(FileText(name), FileLines(1) + FileLines(2) + FileLines(3));
        EXPECT_EQ(
            LogDownloadText(Form()),
            QStringLiteral("Busy Downloading Log - %1").arg(Records(1) + Records(2) + Records(3)));
        EXPECT_FALSE(LogDownloadLabelVisible(Form()));
        const std::vector<std::string> received = Received();
        // One request per day, in order and without repeats, is what the controller must have seen
        // in either round.
        EXPECT_EQ(
            std::vector<std::string>(received.begin() + std::ptrdiff_t(before), received.end()),
            (std::vector<std::string>{"*SDCR150701TLG*22196#", "*SDCR150702TLG*22196#",
                                      "*SDCR150703TLG*22196#"}));
        EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
        // The form goes before the simulator it talks to; Rebuild and Open make both anew for the
        // next round.
        form_.reset();
        simulator_.reset();
    }
}

// The end of the first day lost, the user starts again before the watch ends the download: the
// stalled file is closed whole.
TEST_F(SimStatusTest, AStalledDownloadsFileIsClosedWholeByTheNextStart) {
    ASSERT_GT(Records(1), 0);
    // With N records on the first day, answer N + 1 is the one that ends the day. Dropping it
    // leaves every record delivered but the window waiting.
    Open("drop=" + std::to_string(Records(1) + 1));
    const std::size_t before = Received().size();
    const QString stalled = QStringLiteral("stalled.txt");
    StartDownload(stalled, 1, 3);
    ASSERT_TRUE(PumpUntil([&] { return Link(Form()).SDLogLineCount == Records(1); }));
    // Time for a wrong request for the second day to show up. The fake clock stands still, so the
    // watch cannot end the download meanwhile.
    PumpAWhile();
    EXPECT_EQ(Received().size(), before + 1) << "no second day asked for";
    EXPECT_TRUE(LogDownloadLabelVisible(Form()));
    StartDownload(QStringLiteral("next.txt"), 2, 2);
    // Nothing is pumped between the click and this read, so the old file has to be closed within
    // the click itself.
    EXPECT_EQ(FileText(stalled), FileLines(1));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// A download that its controller leaves mid-day ends by the user's "Close Port", by the port's
// loss, or by the watch after 5 s of silence: the file closed with every record that came, the
// label hidden, the cause and the count in the status bar. Answers that come later find no file.
TEST_F(SimStatusTest, ADownloadCutMidDayEndsWithEveryRecordThatCame) {
    // Tied to the 2 in the fault strings and in the expected status text below; they have to
    // change together. More than two records are needed for the cut to fall inside the day.
    constexpr int kCut = 2;
    ASSERT_GT(Records(1), kCut);
    // The silent controller's download still waits a while later.
    const auto stillRunning = [this] {
        PumpAWhile();
        EXPECT_TRUE(LogDownloadLabelVisible(Form()));
        EXPECT_TRUE(Link(Form()).SDLogFile.IsOpen());
    };
    // Each end function runs once two records are in, and has to return with the download already
    // stopped.
    const struct {
        const char* faults;
        std::function<void()> end;
        const char* cause;
    } cases[] = {
        {"mute=2",
         [&] {
             stillRunning();
             Click("CommsOpenCloseButton");
         },
         "Port closed"},
        {"hangup=2",
         [this] {
             ASSERT_TRUE(PumpUntil([&] { return !Named<TVaComm>("ModemComPort")->Active(); }));
         },
         "Port COM1 lost"},
        {"mute=2",
         [&] {
             stillRunning();
             // Pumping does not move the fake clock, so the silence still counts from the last
             // record: at 4999 ms the download must run, at 5000 ms it must be over.
             clock_.Advance(kChainAnswerWaitMs - 1);
             EXPECT_TRUE(LogDownloadLabelVisible(Form())) << "not before 5 s";
             clock_.Advance(1);
         },
         "No answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        Rebuild();
        Open(c.faults);
        // The cause becomes the file name, such as Port_COM1_lost.txt, which keeps the three cases
        // from meeting each other's files.
        const QString name = QString::fromLatin1(c.cause).replace(u' ', u'_') + ".txt";
        StartDownload(name, 1, 3);
        ASSERT_TRUE(PumpUntil([&] { return Link(Form()).SDLogLineCount == kCut; }));
        c.end();
        EXPECT_FALSE(Link(Form()).SDLogFile.IsOpen());
        EXPECT_EQ(FileText(name), FileLines(1, kCut));
        EXPECT_FALSE(LogDownloadLabelVisible(Form()));
        EXPECT_FALSE(Named<TMemo>("SDMemo")->Visible()) << "not completed";
        const String stopped =
            QString::fromLatin1(c.cause) + QStringLiteral(
                                               ". SD log download stopped after 2 records; the "
                                               "file holds them");
        EXPECT_EQ(LinkStatus(Form()), stopped);
        EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();

        // Late answers: a record and the day's end meet no open file.
        const std::size_t sent = Received().size();
        // The lines go straight to the dispatcher, because the port may be closed by now. Both
        // must raise, and neither may change the count, the file or the requests sent.
        EXPECT_THROW(MessageCaptureModuleMessage(Form(), "*SDREC01/07/15,late\r"), EInOutError);
        EXPECT_THROW(MessageCaptureModuleMessage(Form(), "*SDEND\r"), EInOutError);
        EXPECT_EQ(Link(Form()).SDLogLineCount, kCut);
        EXPECT_EQ(FileText(name), FileLines(1, kCut));
        PumpAWhile();
        EXPECT_EQ(Received().size(), sent) << "no day asked for";
        // A late answer that armed the watch again would show here as a changed status.
        clock_.Advance(kChainAnswerWaitMs);
        EXPECT_EQ(LinkStatus(Form()), stopped);
        form_.reset();
        simulator_.reset();
    }
}

}  // namespace
