// Port control: the start state, open and close, a failed open by the mouse, a port error and
// the reopen that follows it, a reopen after a half line, program end with the port open, and
// the port dialog.
#include "comms/ChainRun.h"
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/PortControl.h"
#include "instruments/AbCBitBt.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

namespace {

// Drives the form through its named controls and checks what opening, closing, losing and
// reopening the port do to the buttons, captions, timer and status bar. Two helpers hold the
// expected closed and open pictures, and the tests move between them by clicks or by a peer that
// hangs up. A test that needs a working port calls UsePeer before OpenPort. Messages put before
// the user gather in shown_, so an empty list at the end means the step passed silently.
const char* const kPortButtons[] = {"Read_Button", "Program_Button", "SetDateTimeButton",
                                    "GetCountersButton", "GetHourmetersButton"};

class PortControlTest : public LinkFormFixture {
protected:
    TVaComm* Port() { return Named<TVaComm>("ModemComPort"); }
    TAbColBitBtn* StatusButton() { return Named<TAbColBitBtn>("StatusRequestButton"); }

    void ExpectClosedState() {
        EXPECT_FALSE(PortShownOpen(Form()));
        EXPECT_EQ(PortToggleCaption(Form()), QStringLiteral("Open Port"));
        EXPECT_TRUE(Named<TControl>("CommsSetupButton")->Enabled());
        for (const char* name : kPortButtons) {
            EXPECT_FALSE(Named<TControl>(name)->Enabled()) << name;
        }
        // Checked apart from kPortButtons because opening the port enables those five but leaves
        // this one off.
        EXPECT_FALSE(StatusButton()->Enabled());
        EXPECT_FALSE(StatusButton()->Checked());
    }
    void ExpectOpenState() {
        EXPECT_TRUE(Port()->Active());
        EXPECT_TRUE(PortShownOpen(Form()));
        EXPECT_EQ(PortToggleCaption(Form()), QStringLiteral("Close Port"));
        EXPECT_FALSE(Named<TControl>("CommsSetupButton")->Enabled());
        for (const char* name : kPortButtons) {
            EXPECT_TRUE(Named<TControl>(name)->Enabled()) << name;
        }
        EXPECT_TRUE(Named<TControl>("SetDateTimeButton")->Visible());
    }
    // As a read chain leaves it.
    void StatusPollRunning() {
        // Puts the running state straight into the controls, so that closing has something to
        // undo; on a fresh form the button is already off and ExpectClosedState would prove
        // nothing about it.
        StatusButton()->SetEnabled(true);
        StatusButton()->SetChecked(true);
        Named<TTimer>("Timer1")->SetEnabled(true);
    }
};

TEST_F(PortControlTest, StartState) {
    ExpectClosedState();
    EXPECT_FALSE(Port()->Active());
    EXPECT_EQ(Named<TVaCapture>("MessageCaptureModule")->DataFinish(), "\r\n");
    for (const char* picker : {"FromDateTimePicker", "ToDateTimePicker"}) {
        // Exact equality holds only if the clock stands still between the form's creation and this
        // line.
        EXPECT_EQ(Named<TDateTimePicker>(picker)->DateTime(), Now()) << picker;
    }
}

TEST_F(PortControlTest, OpenThenCloseLeavesTheStatusRequestOff) {
    UsePeer();
    OpenPort();
    ExpectOpenState();
    EXPECT_FALSE(StatusButton()->Enabled()) << "opening does not enable it";
    StatusPollRunning();
    Click("CommsOpenCloseButton");
    EXPECT_FALSE(Port()->Active());
    ExpectClosedState();
}

TEST_F(PortControlTest, AFailedOpenByTheMouseLeavesTheToggleUp) {
    MapCom1("/nonexistent/qv61-port");
    MouseClickToggle();
    EXPECT_FALSE(Port()->Active());
    // ASSERT, not EXPECT: front() on an empty list below would be undefined behaviour.
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_TRUE(shown_.front().contains(QStringLiteral("/nonexistent/qv61-port")))
        << shown_.front().toStdString();
    ExpectClosedState();

    // A click on a port that exists opens it.
    UsePeer();
    OpenPort();
    ExpectOpenState();
}

TEST_F(PortControlTest, APortErrorClosesThePortAndSaysSo) {
    PtyPeer& peer = UsePeer();
    OpenPort();
    StatusPollRunning();
    peer.HangUp();
    // The loss arrives as an event, so the loop has to run before Active() can change.
    ASSERT_TRUE(PumpUntil([&] { return !Port()->Active(); }));
    // Gives a late message or second report time to arrive, so that the checks below see the
    // settled state.
    PumpAWhile();
    EXPECT_FALSE(Named<TTimer>("Timer1")->Enabled());
    ExpectClosedState();
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Port COM1 lost"));
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// The loss stays said until the port is opened again, which says so instead; the port works.
TEST_F(PortControlTest, OpeningThePortReplacesItsLossInTheStatusBar) {
    PtyPeer& lost = UsePeer();
    OpenPort();
    lost.HangUp();
    ASSERT_TRUE(PumpUntil([&] { return !Port()->Active(); }));
    PumpAWhile();
    ASSERT_EQ(LinkStatus(Form()), QStringLiteral("Port COM1 lost"));
    // The first peer has hung up, so the reopen needs a new one, and the request below must be
    // read from that one.
    PtyPeer& peer = UsePeer();
    OpenPort();
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Port COM1 open"));
    Click("GetCountersButton");
    const std::string frame = "*PCCTC" + kFrameEnd;
    EXPECT_EQ(peer.Receive(frame.size()), frame);
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(PortControlTest, AHalfLineBeforeClosingDoesNotHeadTheNextAnswer) {
    PtyPeer& peer = UsePeer();
    OpenPort();
    peer.Send("*CPER00");
    // Lets the unfinished line reach the capture before the port closes. If it stayed there, the
    // next answer would begin "*CPER00*CPER0040" and its address would be read from the wrong
    // characters.
    PumpAWhile();
    Link(Form()).SMSBodyFollows = true;
    Click("CommsOpenCloseButton");
    OpenPort();
    EXPECT_TRUE(Link(Form()).SMSBodyFollows) << "a body due survives the reopen";
    // With the flag still set, the page answer would be taken as an SMS body as well.
    Link(Form()).SMSBodyFollows = false;
    // A "*CPER" line is acted on only while a read chain runs.
    BeginPageChain(Form(), PageChainKind::Read);
    const std::string page(128, '0');
    // The 128 hex digits are 64 bytes, 0x40, so the page after address 0040 is the one at 0080,
    // which the expected request asks for.
    peer.Send("*CPER0040" + page + "\r\n");
    const std::string request = "*PCER0080TLG*22196#\r\n";
    std::string received;
    ASSERT_TRUE(PumpUntil([&] {
        // One read may return only part of the request, so the pieces are joined until its full
        // length is there.
        received += peer.ReceivePending();
        return received.size() >= request.size();
    }));
    EXPECT_EQ(received, request);
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(PortControlTest, ProgramEndClosesAnOpenPort) {
    UsePeer();
    OpenPort();
    bool closed = false;
    // The port cannot be asked once the form is gone, so the handler leaves its mark in a local
    // that outlives the form.
    Port()->OnClose = [&closed](TObject*) { closed = true; };
    form_.reset();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(PortControlTest, SetupShowsThePortDialog) {
    int shownDialogs = 0;
    // The driver plays the user and ends the dialog with Cancel. It captures a local by reference,
    // so the previous driver is put back before the test returns.
    const TModalDriver previous = TCustomForm::SetModalDriver([&](TCustomForm& dialog) {
        ++shownDialogs;
        EXPECT_NE(dynamic_cast<TVaConfigForm*>(&dialog), nullptr);
        dialog.SetModalResult(mrCancel);
    });
    Click("CommsSetupButton");
    TCustomForm::SetModalDriver(previous);
    EXPECT_EQ(shownDialogs, 1);
    EXPECT_FALSE(Port()->Active());
}

}  // namespace
