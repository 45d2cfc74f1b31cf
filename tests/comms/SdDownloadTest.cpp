// The SD-card download against a bare peer: the days asked for, the file's lines, the label
// and memo, reversed dates, short records, a cancelled dialog, pickers a few milliseconds
// apart, and the mended ends (a last "*SDFRE", a new start over an open file, the overwrite
// prompt, the no-answer watch, a request refused by a lost port).
#include "comms/ChainWatch.h"
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/ReplyDispatcher.h"
#include "comms/SdLogDownload.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Memo.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Timer.h"
#include "serial/VaComm.h"
#include "tests/comms/LinkFormFixture.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SdLogNames, ProposedNameAndDayRequest) {
    const TDateTime when = EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0);
    const std::pair<const char*, const char*> names[] = {
        {"SN:SiteName;", "SDLog_SiteName_DT20150703_140509.txt"},
        {"sn:Depot;North;", "SDLog_DepotNorth_DT20150703_140509.txt"},
        {"SN:a/b\\c;", "SDLog_a_b_c_DT20150703_140509.txt"},
    };
    for (const auto& [sitename, name] : names) {
        EXPECT_EQ(ProposedSdLogFileName(QString::fromLatin1(sitename), when),
                  QString::fromLatin1(name));
    }
    EXPECT_EQ(SdDayArguments(EncodeDate(2015, 7, 3) + 0.99), QStringLiteral("150703"));
    EXPECT_EQ(SdDayArguments(EncodeDate(2009, 12, 31)), QStringLiteral("091231"));
}

class SdDownloadTest : public LinkFormFixture {
protected:
    void SetUp() override {
        LinkFormFixture::SetUp();
        peer_ = &UsePeer();
        OpenPort();
    }
    void SetDays(TDateTime From, TDateTime To) {
        Named<TDateTimePicker>("FromDateTimePicker")->SetDateTime(From);
        Named<TDateTimePicker>("ToDateTimePicker")->SetDateTime(To);
    }
    // Starts a download into Name (in the test's folder), the dialog answered.
    void Start(const QString& Name, bool Confirm = true) {
        const TFileDialogHookScope hook([&](TOpenDialog& Dialog, String& FileName) {
            proposed_ = FileName;
            title_ = Dialog.Title();
            FileName = dir_.filePath(Name);
            return Confirm;
        });
        Click("AdvSmoothButton5");
    }
    std::string DayRequest(const char* Day) { return std::string("*SDCR") + Day + kFrameEnd; }
    std::string Sent() {
        peer_->Receive(0, std::chrono::milliseconds(30));
        return peer_->ReceivePending();
    }
    void Answer(const std::string& Line) { MessageCaptureModuleMessage(Form(), Line); }
    AnsiString FileText(const QString& Name) { return ReadWholeFile(dir_.filePath(Name)); }
    bool MemoShown() { return Named<TMemo>("SDMemo")->Visible(); }
    String MemoText() { return Named<TMemo>("SDMemo")->Lines()->Text(); }

    PtyPeer* peer_ = nullptr;
    QTemporaryDir dir_;
    // A box nobody expects (a file to replace, say) fails the test instead of waiting.
    TMessageBoxHookScope unexpectedBox_{[](const String& Text, const String&, std::uint32_t) {
        ADD_FAILURE() << "message box: " << Text.toStdString();
        return IDNO;
    }};
    String proposed_;
    String title_;
};

TEST_F(SdDownloadTest, ThreeDaysIntoOneFile) {
    auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
    status->SetEnabled(true);
    status->SetChecked(true);
    Named<TMemo>("SDMemo")->Lines()->Add(QStringLiteral("old"));
    clock_.SetNow(EncodeDate(2015, 7, 4) + EncodeTime(10, 0, 0, 0));
    SetDays(EncodeDate(2015, 7, 1) + 0.25, EncodeDate(2015, 7, 3) + 0.75);
    Start(QStringLiteral("log.txt"));
    EXPECT_EQ(proposed_, QStringLiteral("SDLog_SiteName_DT20150704_100000.txt"));
    EXPECT_EQ(title_, QStringLiteral("Save SD Log to Filename?"));
    EXPECT_FALSE(status->Checked());
    EXPECT_FALSE(Named<TTimer>("Timer1")->Enabled());
    EXPECT_TRUE(LogDownloadLabelVisible(Form()));
    EXPECT_FALSE(MemoShown());
    EXPECT_TRUE(MemoText().isEmpty());
    EXPECT_EQ(Sent(), DayRequest("150701"));

    Answer("*SDREC01/07/15,00:10\r");
    Answer("*SDREC01/07/15,06:00\r");
    Answer("*SDEND\r");
    EXPECT_EQ(Sent(), DayRequest("150702"));
    Answer("*SDEND\r");
    EXPECT_EQ(Sent(), DayRequest("150703"));
    Answer("*SDREC03/07/15,23:59\r");
    EXPECT_EQ(LogDownloadText(Form()), QStringLiteral("Busy Downloading Log - 3"));
    EXPECT_TRUE(MemoText().isEmpty());
    Answer("*SDEND\r");
    EXPECT_EQ(Sent(), "") << "the last day ends it";
    EXPECT_EQ(FileText(QStringLiteral("log.txt")),
              "01/07/15,00:10\r\r\n01/07/15,06:00\r\r\n03/07/15,23:59\r\r\n");
    EXPECT_TRUE(MemoShown());
    EXPECT_EQ(MemoText(), kDownloadCompletedText + QStringLiteral("\r\n"));
    EXPECT_FALSE(LogDownloadLabelVisible(Form()));
    EXPECT_EQ(LogDownloadText(Form()), QStringLiteral("Busy Downloading Log - 3"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SdDownloadTest, ReversedDatesGiveOneDay) {
    const TDateTime from = EncodeDate(2015, 7, 3) + 0.5;
    SetDays(from, EncodeDate(2015, 7, 1) + 0.5);
    Start(QStringLiteral("one.txt"));
    EXPECT_EQ(Named<TDateTimePicker>("ToDateTimePicker")->DateTime(), from);
    EXPECT_EQ(Sent(), DayRequest("150703"));
    Answer("*SDEND\r");
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(MemoShown());
}

TEST_F(SdDownloadTest, PickersAFewMillisecondsApartStillEnd) {
    const TDateTime from = EncodeDate(2015, 7, 3) + EncodeTime(12, 0, 0, 3);
    int run = 0;
    for (const TDateTime to : {from - 3 / 86400000.0, from + 3 / 86400000.0}) {
        SetDays(from, to);
        Start(QStringLiteral("ms%1.txt").arg(++run));
        EXPECT_EQ(Sent(), DayRequest("150703"));
        Answer("*SDEND\r");
        EXPECT_EQ(Sent(), "") << "one day only";
        EXPECT_TRUE(MemoShown());
    }
}

TEST_F(SdDownloadTest, OnlyRecordsOfSixteenCharactersAreWritten) {
    SetDays(EncodeDate(2015, 7, 1), EncodeDate(2015, 7, 1));
    Start(QStringLiteral("len.txt"));
    Answer("*SDREC12345\r");      // 12 characters
    Answer("*SDREC123456789\r");  // 16
    Answer("*SDEND\r");
    EXPECT_EQ(FileText(QStringLiteral("len.txt")), "123456789\r\r\n");
    EXPECT_EQ(LogDownloadText(Form()), QStringLiteral("Busy Downloading Log - 1"));
    EXPECT_TRUE(
        Named<TMemo>("DatacallMemo")->Lines()->Text().contains(QStringLiteral("*SDREC12345")));
}

TEST_F(SdDownloadTest, ACancelledDialogSendsNothingAndKeepsThePollStopped) {
    auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
    status->SetEnabled(true);
    status->SetChecked(true);
    Start(QStringLiteral("never.txt"), false);
    EXPECT_EQ(Sent(), "");
    EXPECT_FALSE(status->Checked());
    EXPECT_FALSE(Named<TTimer>("Timer1")->Enabled());
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("never.txt"))));
    EXPECT_FALSE(LogDownloadLabelVisible(Form()));
}

TEST_F(SdDownloadTest, AFreeEndOnTheLastDayKeepsTheRecords) {
    SetDays(EncodeDate(2015, 7, 1), EncodeDate(2015, 7, 2));
    Start(QStringLiteral("fre.txt"));
    Answer("*SDREC01/07/15,01\r");
    Answer("*SDFRE\r");
    EXPECT_EQ(Sent(), DayRequest("150701") + DayRequest("150702"));
    Answer("*SDREC02/07/15,02\r");
    Answer("*SDFRE\r");
    EXPECT_EQ(FileText(QStringLiteral("fre.txt")), "01/07/15,01\r\r\n02/07/15,02\r\r\n");
    EXPECT_EQ(MemoText(), kDownloadCompletedText + QStringLiteral("\r\n"));
    EXPECT_TRUE(MemoShown());
    EXPECT_FALSE(LogDownloadLabelVisible(Form()));
    EXPECT_FALSE(Link(Form()).SDLogFile.IsOpen());
}

TEST_F(SdDownloadTest, ANewStartClosesTheStalledFileWhole) {
    SetDays(EncodeDate(2015, 7, 1), EncodeDate(2015, 7, 3));
    Start(QStringLiteral("first.txt"));
    Answer("*SDREC01/07/15,first\r");
    // The end of the day is lost; the user starts again.
    Start(QStringLiteral("second.txt"));
    EXPECT_EQ(FileText(QStringLiteral("first.txt")), "01/07/15,first\r\r\n");
    EXPECT_EQ(LogDownloadText(Form()), QStringLiteral("Busy Downloading Log - 0"));
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Restarted. SD log download stopped after 1 "
                                                 "record; the file holds it"));
    Answer("*SDREC01/07/15,again\r");
    EXPECT_EQ(LogDownloadText(Form()), QStringLiteral("Busy Downloading Log - 1"));
    EXPECT_EQ(FileText(QStringLiteral("first.txt")), "01/07/15,first\r\r\n");
}

// The watch counts 5 s from the last day request or record; a download that gets them in time
// goes on however long it takes.
TEST_F(SdDownloadTest, TheWatchCountsFromTheLastRequestOrRecord) {
    SetDays(EncodeDate(2015, 7, 1), EncodeDate(2015, 7, 2));
    Start(QStringLiteral("slow.txt"));
    EXPECT_EQ(Sent(), DayRequest("150701"));
    for (const char* line :
         {"*SDREC01/07/15,01\r", "*SDREC01/07/15,02\r", "*SDEND\r", "*SDREC02/07/15,03\r"}) {
        clock_.Advance(kChainAnswerWaitMs - 1);
        Answer(line);
    }
    EXPECT_EQ(Sent(), DayRequest("150702"));
    clock_.Advance(kChainAnswerWaitMs - 1);
    EXPECT_TRUE(Link(Form()).SDLogFile.IsOpen());
    EXPECT_TRUE(LogDownloadLabelVisible(Form()));
    clock_.Advance(1);
    EXPECT_FALSE(Link(Form()).SDLogFile.IsOpen());
    EXPECT_FALSE(LogDownloadLabelVisible(Form()));
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("No answer. SD log download stopped after 3 "
                                                 "records; the file holds them"));
    EXPECT_EQ(FileText(QStringLiteral("slow.txt")),
              "01/07/15,01\r\r\n01/07/15,02\r\r\n02/07/15,03\r\r\n");
    EXPECT_FALSE(MemoShown());
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// The next day's request written after the line went fails before the port reports the loss
// itself: the download ends as the loss, with its count, and no message shows.
TEST_F(SdDownloadTest, ARequestRefusedByALostPortEndsTheDownloadAsThePortsLoss) {
    SetDays(EncodeDate(2015, 7, 1), EncodeDate(2015, 7, 2));
    Start(QStringLiteral("lost.txt"));
    EXPECT_EQ(Sent(), DayRequest("150701"));
    Answer("*SDREC01/07/15,01\r");
    peer_->HangUp();
    EXPECT_NO_THROW(Answer("*SDEND\r"));
    EXPECT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Port COM1 lost. SD log download stopped after "
                                                 "1 record; the file holds it"));
    EXPECT_FALSE(Link(Form()).SDLogFile.IsOpen());
    EXPECT_FALSE(LogDownloadLabelVisible(Form()));
    EXPECT_EQ(FileText(QStringLiteral("lost.txt")), "01/07/15,01\r\r\n");
    PumpAWhile();  // the port's own report, late, changes nothing
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Port COM1 lost. SD log download stopped after "
                                                 "1 record; the file holds it"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(SdDownloadTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    const QString name = QStringLiteral("kept.txt");
    WriteFileAtomically(dir_.filePath(name), "earlier log\r\n");
    for (const int answer : {IDNO, IDYES}) {
        QStringList asked;
        const TMessageBoxHookScope box([&](const String& Text, const String&, std::uint32_t) {
            asked << Text;
            return answer;
        });
        Start(name);
        EXPECT_EQ(asked.size(), 1);
        if (answer == IDNO) {
            EXPECT_EQ(FileText(name), "earlier log\r\n");
            EXPECT_EQ(Sent(), "");
        } else {
            EXPECT_EQ(FileText(name), "");
            EXPECT_NE(Sent(), "");
        }
    }
}

// A name that a save would refuse is refused for the log too, at once and as a full disk is
// reported (the text file's error, which the application's handler shows): a FIFO (its reader, here
// the test, would get the records; without one the download would wait for ever) and another user's
// link in a sticky folder everyone may write (which would lead root's log over the file it names).
// No day is asked for, no file is left open, and the node or the linked file stays as it was.
TEST_F(SdDownloadTest, ANameASaveWouldRefuseIsReportedAndStartsNothing) {
    const QString target = dir_.filePath(QStringLiteral("system.conf"));
    TempFolder::Put(target, "system\n");
    const struct {
        const char* what;
        QString name;
        std::function<bool(const QString& Path)> make;
        const char* reason;
        bool needsRoot;
    } cases[] = {
        {"a FIFO", QStringLiteral("fifo.txt"),
         [](const QString& Path) {
             return ::mkfifo(QFile::encodeName(Path).constData(), 0666) == 0;
         },
         "Is not a regular file", false},
        {"another user's link in a shared folder", QStringLiteral("shared/log.txt"),
         [&](const QString& Path) {
             const QByteArray folder = QFile::encodeName(dir_.filePath(QStringLiteral("shared")));
             const QByteArray link = QFile::encodeName(Path);
             return ::mkdir(folder.constData(), 0700) == 0 &&
                    ::chmod(folder.constData(), 01777) == 0 &&
                    ::symlink(QFile::encodeName(target).constData(), link.constData()) == 0 &&
                    ::lchown(link.constData(), kOrdinaryUser, kOrdinaryGroup) == 0;
         },
         "Is a link of another user in a shared folder", true},
    };
    SetDays(EncodeDate(2015, 7, 1), EncodeDate(2015, 7, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !RunningAsRoot()) {
            continue;  // only root gives a link to another user
        }
        const QString path = dir_.filePath(c.name);
        ASSERT_TRUE(c.make(path));
        // The user agrees to replace what is there.
        const TMessageBoxHookScope replace(
            [](const String&, const String&, std::uint32_t) { return IDYES; });
        // A reader, so that a writer's open of the FIFO goes through instead of waiting.
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        shown_.clear();
        Start(c.name);
        if (reader >= 0) {
            ::close(reader);
        }
        EXPECT_EQ(shown_, QStringList{QString::fromLatin1(c.reason)});
        EXPECT_EQ(Sent(), "");
        EXPECT_FALSE(Link(Form()).SDLogFile.IsOpen());
        EXPECT_FALSE(LogDownloadLabelVisible(Form()));
        EXPECT_EQ(TempFolder::Bytes(target), "system\n");
    }
}

TEST_F(SdDownloadTest, AnswersOutsideADownloadRaiseInputOutputErrors) {
    EXPECT_THROW(Answer("*SDREC123456789\r"), EInOutError);
    EXPECT_THROW(Answer("*SDEND\r"), EInOutError);
    EXPECT_EQ(Link(Form()).SDLogLineCount, 0);
    SetDays(EncodeDate(2015, 7, 1), EncodeDate(2015, 7, 1));
    Start(QStringLiteral("done.txt"));
    Answer("*SDEND\r");
    EXPECT_THROW(Answer("*SDEND\r"), EInOutError) << "a repeated end";
    EXPECT_THROW(Answer("*SDFRE\r"), EInOutError);
}

}  // namespace
