/*
 * Works the port configuration dialog with simulated keys and clicks and compares the port's
 * settings with what the choices should give. A test that shows the form hands a port to the
 * fixture's dialog, installs a DialogAnswer and then calls Execute, which runs that answer on the
 * modal form. The answer therefore has to be in place before Execute and stay alive until it
 * returns. What the form showed comes back through captured variables or expectations inside the
 * answer; what it wrote is read from the port afterwards, often as a PortSettings snapshot.
 */
#include "serial/VaConfigDialog.h"

#include "platform/core/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpinEdit.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/PtyPeer.h"
#include "tests/kit/PtyPortMap.h"
#include "tests/kit/UiInput.h"

#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <termios.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// A port that offers a list of ports of the test's own instead of the system's.
class ListedComm : public TVaComm {
public:
    explicit ListedComm(QStringList Ports) : TVaComm(nullptr), ports_(std::move(Ports)) {}

    void GetComPortNames(TStrings* List) override {
        // The caller's list may already hold entries, so it is emptied first: the names replace
        // the old content and are not appended to it.
        List->Clear();
        for (const QString& port : ports_) {
            List->Add(port);
        }
    }

private:
    QStringList ports_;
};

// Answers the dialog's modal form in place of the user for as long as it lives.
class DialogAnswer {
public:
    // Installing the new driver yields the one it replaces, which previous_ keeps for the
    // destructor. The driver holds its own copy of Answer, but variables that Answer captures by
    // reference must outlive this object.
    explicit DialogAnswer(std::function<void(TVaConfigForm&)> Answer)
        : previous_(TCustomForm::SetModalDriver([Answer](TCustomForm& form) {
              // The driver is handed a general form, so the type is checked before use. A failed
              // ASSERT leaves just this lambda: the answer is skipped, and the test itself goes on
              // after Execute.
              auto* const configForm = dynamic_cast<TVaConfigForm*>(&form);
              ASSERT_NE(configForm, nullptr);
              Answer(*configForm);
          })) {}
    // Puts back the driver found at construction. Two answers alive together must be destroyed in
    // reverse order, or an outdated driver would be left installed.
    ~DialogAnswer() { TCustomForm::SetModalDriver(previous_); }
    // A copy would restore the driver a second time, possibly over a newer one.
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

private:
    TModalDriver previous_;
};

// Copies the entries into a value, so that a whole list, including its order, can be compared in
// one expectation.
QStringList ItemsOf(const TStrings* Items) {
    QStringList items;
    for (int i = 0; i < Items->Count(); ++i) {
        items << Items->Get(i);
    }
    return items;
}

// Steps a drop-down list to the item with the arrow keys, as a user would.
void ChooseItem(TComboBox* List, int Index) {
    // The distance is taken once, before the first key, because ItemIndex moves with each press.
    // From 9600 (entry 7) to 57600 (entry 12) it is 5, so Down is pressed five times; from 7 to 0
    // it is -7 and Up is pressed seven times. With nothing selected (-1), entry 0 is one Down
    // away.
    const int steps = Index - List->ItemIndex();
    for (int i = 0; i < std::abs(steps); ++i) {
        UiInput::PressKey(List, steps > 0 ? VK_DOWN : VK_UP);
    }
    // Catches keys that did not move the selection as expected, and names the list, since one
    // answer may work several controls.
    EXPECT_EQ(List->ItemIndex(), Index) << List->Name().toStdString();
}

// Clicks the item's radio button on its indicator.
void ChooseRadio(TRadioGroup* Group, int Index) {
    // geometry() is relative to the radio button's parent widget, which is why the click below can
    // be addressed to the group. Six pixels in from the left edge lies on the indicator, not on
    // the text.
    const QRect button = Group->Button(Index)->geometry();
    UiInput::Click(Group, button.left() + 6, button.center().y());
    EXPECT_EQ(Group->ItemIndex(), Index) << Group->Name().toStdString();
}

// Replaces the field's text by typing.
void TypeValue(TSpinEdit* Field, int Value) {
    // Ctrl+A selects the old text so that typing replaces it; otherwise the digits would be added
    // to those already there, such as the 1000 of a preset user rate.
    UiInput::PressKey(Field, 'A', ssCtrl);
    UiInput::TypeText(Field, QString::number(Value));
    EXPECT_EQ(Field->Value(), Value);
}

// What the dialog may change on a port.
struct PortSettings {
    int portNum;
    // Either the pattern COM%d, which portNum completes, or a device path, beside which portNum
    // does not decide the device.
    String deviceName;
    TVaBaudrate baudrate;
    // Belongs to the brUser rate; after OK with a listed rate the tests expect 0 here.
    int userBaudrate;
    TVaParity parity;
    TVaDatabits databits;
    TVaStopbits stopbits;
    TVaControlDtr dtr;
    TVaControlRts rts;
    bool xonXoffOut;
    bool xonXoffIn;
    bool outCtsFlow;
    bool outDsrFlow;
    bool dsrSensitivity;
    bool txContinueOnXoff;

    // Compares all fields, so a new one joins the snapshot checks by itself. It must also be
    // filled in SettingsOf, or it would be zero on both sides and always match.
    bool operator==(const PortSettings&) const = default;
};

PortSettings SettingsOf(TVaComm& Comm) {
    TVaFlowControl* const flow = Comm.FlowControl();
    // Positional initialisation: neighbouring bools exchanged by mistake would still compile and
    // would put a value under the wrong name.
    return {Comm.PortNum(),      Comm.DeviceName(),      Comm.Baudrate(),
            Comm.UserBaudrate(), Comm.Parity(),          Comm.Databits(),
            Comm.Stopbits(),     flow->ControlDtr(),     flow->ControlRts(),
            flow->XonXoffOut(),  flow->XonXoffIn(),      flow->OutCtsFlow(),
            flow->OutDsrFlow(),  flow->DsrSensitivity(), flow->TxContinueOnXoff()};
}

// Chooses a setting different from the main window's port in every control.
void ChangeEverything(TVaConfigForm& Form) {
    // The last entry differs from the current device as long as the list has two or more entries
    // and the port is not on the last one. Callers arrange their lists for this.
    ChooseItem(Form.COMPORTS, Form.COMPORTS->Items()->Count() - 1);
    ChooseItem(Form.BAUDRATES, br57600);
    ChooseRadio(Form.PARITYSETTING, paEven);
    ChooseRadio(Form.DATABITS, db7);
    ChooseRadio(Form.STOPBITS, sb2);
    // Entry 2 is Xon/Xoff, while a port with RTS enabled starts on entry 1, DTR/RTS.
    ChooseRadio(Form.FLOWSETTING, 2);
}

void ClickOk(TVaConfigForm& Form) {
    // Button1 is the one captioned OK. The answers press it last, once their choices are made.
    UiInput::Click(Form.Button1, 5, 5);
}

// The main window's port: 9600 baud on COM1, DTR off, RTS on.
void SetUpLikeTheMainWindow(TVaComm& Comm) {
    Comm.SetPortNum(1);
    Comm.SetBaudrate(br9600);
    // DTR is not touched and stays at the port's default. RTS alone is enough for the form to show
    // "DTR/RTS".
    Comm.FlowControl()->SetControlRts(rtsEnabled);
}

// Members are built from top to bottom and destroyed in reverse, so the clock and the application
// exist before the dialog and outlive it. Ports are locals of the tests and go before dialog_,
// which must therefore forget a freed port.
class VaConfigDialogTest : public ::testing::Test {
protected:
    FakeClock clock_;  // closing a port sleeps
    TApplication application_;
    PtyPortMap portMap_;
    PtyPeer peer_;
    TVaConfigDialog dialog_{nullptr};

    // Has to follow peer_, whose path it reads while the fixture is being constructed.
    const String ptyPath_ = QString::fromStdString(peer_.DevicePath());
};

TEST_F(VaConfigDialogTest, WithoutAPortExecuteRaisesAndAFreedPortIsForgotten) {
    try {
        dialog_.Execute();
        FAIL() << "no exception";
    } catch (const EVaCommError&) {
        // Handlers are tried in order, so the specific type stands before Exception, which would
        // otherwise take it in without notice.
        FAIL() << "the plain platform exception is expected";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No TVaComm instance assigned."));
    }

    auto comm = std::make_unique<TVaComm>(nullptr);
    dialog_.SetComm(comm.get());
    EXPECT_EQ(dialog_.Comm(), comm.get());
    // Frees the port while the dialog still refers to it; the dialog must then report null and not
    // a dangling pointer.
    comm.reset();
    EXPECT_EQ(dialog_.Comm(), nullptr);
}

// The system's list: COM names of the port map whose devices exist, then device paths.
TEST_F(VaConfigDialogTest, PortListHoldsTheMappedPortsWhoseDevicesExist) {
    portMap_.Map(3, peer_.DevicePath());
    // A mapping alone is not enough: COM40 leads to a path that does not exist and has to be left
    // out.
    portMap_.Map(40, "/nonexistent/ttyX");
    TVaComm comm(nullptr);
    TStringList list;
    // An entry put in beforehand shows that the call replaces the list's content.
    list.Add(QStringLiteral("stale"));
    comm.GetComPortNames(&list);
    const QStringList ports = ItemsOf(&list);
    // Membership is tested, not equality, because the devices of the machine running the test may
    // be listed too.
    EXPECT_TRUE(ports.contains(QStringLiteral("COM3"))) << ports.join(' ').toStdString();
    EXPECT_FALSE(ports.contains(QStringLiteral("COM40")));
    EXPECT_FALSE(ports.contains(QStringLiteral("stale")));
}

// From the form to the device: the PTY mapped as COM3 is listed, and OK makes the port open it
// with the chosen line settings.
TEST_F(VaConfigDialogTest, OkAppliesTheChoicesAndThePortOpensTheChosenDevice) {
    portMap_.Map(3, peer_.DevicePath());
    TVaComm comm(nullptr);
    SetUpLikeTheMainWindow(comm);
    dialog_.SetComm(&comm);
    const DialogAnswer answer([](TVaConfigForm& form) {
        // The position is looked up because the real list depends on the machine.
        const int com3 = form.COMPORTS->Items()->IndexOf(QStringLiteral("COM3"));
        // On failure the answer ends without pressing a button. Execute then returns mrCancel, so
        // the expectation after it fails as well.
        ASSERT_GE(com3, 0);
        ChooseItem(form.COMPORTS, com3);
        ChooseItem(form.BAUDRATES, br57600);
        ChooseRadio(form.PARITYSETTING, paEven);
        ChooseRadio(form.DATABITS, db7);
        ChooseRadio(form.STOPBITS, sb2);
        ChooseRadio(form.FLOWSETTING, 2);
        ClickOk(form);
    });
    EXPECT_EQ(dialog_.Execute(), mrOk);

    PortSettings expected = SettingsOf(comm);
    expected.portNum = 3;
    expected.baudrate = br57600;
    expected.parity = paEven;
    expected.databits = db7;
    expected.stopbits = sb2;
    // Choosing Xon/Xoff takes back the RTS that the setup enabled and turns on flow control in
    // both directions.
    expected.rts = rtsDisabled;
    expected.xonXoffOut = expected.xonXoffIn = true;
    EXPECT_EQ(SettingsOf(comm), expected);

    // A pseudo-terminal always keeps 8 data bits without parity; the rest reaches it.
    comm.Open();
    // The settings are read from the peer's end while the port is still open, so they are those
    // that really reached the device.
    const termios device = peer_.DeviceSettings();
    EXPECT_EQ(peer_.DeviceSpeed(), 57600u);
    // CSTOPB set means two stop bits, matching sb2.
    EXPECT_NE(device.c_cflag & CSTOPB, 0u);
    // Both bits are compared; a mere test for non-zero would also pass with just one direction
    // enabled.
    EXPECT_EQ(device.c_iflag & (IXON | IXOFF), tcflag_t(IXON | IXOFF));
    comm.Close();
}

TEST_F(VaConfigDialogTest, FormIsBuiltWithItsCaptionsAndShowsThePortsSettings) {
    ListedComm comm({QStringLiteral("COM1"), QStringLiteral("COM2")});
    SetUpLikeTheMainWindow(comm);
    // Values away from the usual 8 data bits, no parity and one stop bit, so that a form showing
    // plain defaults would be noticed.
    comm.SetParity(paMark);
    comm.SetDatabits(db5);
    comm.SetStopbits(sb15);
    dialog_.SetComm(&comm);
    const DialogAnswer answer([](TVaConfigForm& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("COM port configuration"));
        EXPECT_EQ(form.Label1->Caption(), QStringLiteral("COM port:"));
        EXPECT_EQ(form.Label2->Caption(), QStringLiteral("Baud rate:"));
        EXPECT_EQ(form.Button1->Caption(), QStringLiteral("OK"));
        EXPECT_EQ(form.Button2->Caption(), QStringLiteral("Cancel"));
        // The order matters as much as the texts, because entry numbers are compared directly with
        // the enumerators: "9600" is entry 7 and must be the one br9600 selects. An entry inserted
        // in the middle would shift all rates after it.
        EXPECT_EQ(ItemsOf(form.BAUDRATES->Items()),
                  QStringList({"user", "110", "300", "600", "1200", "2400", "4800", "9600", "14400",
                               "19200", "38400", "56000", "57600", "115200", "128000", "256000"}));
        EXPECT_EQ(form.PARITYSETTING->Caption(), QStringLiteral("Parity"));
        EXPECT_EQ(ItemsOf(form.PARITYSETTING->Items()),
                  QStringList({"None", "Odd", "Even", "Mark", "Space"}));
        EXPECT_EQ(form.STOPBITS->Caption(), QStringLiteral("Stop bits"));
        EXPECT_EQ(ItemsOf(form.STOPBITS->Items()), QStringList({"1", "1,5", "2"}));
        EXPECT_EQ(form.DATABITS->Caption(), QStringLiteral("Data bits"));
        EXPECT_EQ(ItemsOf(form.DATABITS->Items()), QStringList({"4", "5", "6", "7", "8"}));
        EXPECT_EQ(form.FLOWSETTING->Caption(), QStringLiteral("Flow control"));
        EXPECT_EQ(ItemsOf(form.FLOWSETTING->Items()), QStringList({"None", "DTR/RTS", "Xon/Xoff"}));

        EXPECT_EQ(ItemsOf(form.COMPORTS->Items()), QStringList({"COM1", "COM2"}));
        EXPECT_EQ(form.COMPORTS->ItemIndex(), 0);
        EXPECT_EQ(form.BAUDRATES->ItemIndex(), br9600);
        EXPECT_EQ(form.PARITYSETTING->ItemIndex(), paMark);
        EXPECT_EQ(form.DATABITS->ItemIndex(), db5);
        EXPECT_EQ(form.STOPBITS->ItemIndex(), sb15);
        // RTS is enabled and DTR is not; one enabled line suffices for entry 1.
        EXPECT_EQ(form.FLOWSETTING->ItemIndex(), 1);
        EXPECT_FALSE(form.USERBAUDRATE->Visible());
        EXPECT_FALSE(form.VaComm1->Active());
        ClickOk(form);
    });
    // Taken before the dialog runs, so any setting disturbed by a plain OK shows up. DTR is the
    // one expected difference.
    PortSettings expected = SettingsOf(comm);
    expected.dtr = dtrEnabled;  // "DTR/RTS" stands for both lines enabled
    EXPECT_EQ(dialog_.Execute(), mrOk);
    EXPECT_EQ(SettingsOf(comm), expected) << "OK without a change";
    // The application owns the form while it is shown, so a count of zero afterwards proves that
    // Execute released it.
    EXPECT_EQ(application_.ComponentCount(), 0) << "the form is freed";
}

TEST_F(VaConfigDialogTest, CurrentDevicePreselectsItsEntryOrElseTheFirst) {
    struct Case {
        int portNum;
        String deviceName;
        int expected;
    };
    const QStringList ports{QStringLiteral("COM1"), QStringLiteral("COM3"), ptyPath_};
    // Number 3 completes the pattern to COM3, entry 1, while COM7 is not listed and falls back to
    // entry 0. A path in the device name outranks the number: the PTY path gives entry 2, and an
    // unlisted path gives entry 0 although COM3 is there.
    const Case cases[] = {
        {3, QStringLiteral("COM%d"), 1},
        {7, QStringLiteral("COM%d"), 0},
        {3, ptyPath_, 2},
        {3, QStringLiteral("/dev/ttyUSB9"), 0},
    };
    for (const Case& c : cases) {
        ListedComm comm(ports);
        comm.SetPortNum(c.portNum);
        comm.SetDeviceName(c.deviceName);
        dialog_.SetComm(&comm);
        // -1 already means "nothing selected", so -2 reveals an answer that was not run.
        int shown = -2;
        // Looks without pressing a button, which ends the dialog as cancelled.
        const DialogAnswer answer([&](TVaConfigForm& form) { shown = form.COMPORTS->ItemIndex(); });
        EXPECT_EQ(dialog_.Execute(), mrCancel);
        EXPECT_EQ(shown, c.expected) << c.portNum << " " << c.deviceName.toStdString();
    }
}

TEST_F(VaConfigDialogTest, PathEntrySetsTheDeviceNameAndComEntryRestoresThePortNumber) {
    ListedComm comm({QStringLiteral("COM1"), ptyPath_});
    SetUpLikeTheMainWindow(comm);
    dialog_.SetComm(&comm);
    {
        // The enclosing block removes this answer before the second one is installed, so the
        // drivers are restored in the right order.
        const DialogAnswer answer([](TVaConfigForm& form) {
            ChooseItem(form.COMPORTS, 1);
            ClickOk(form);
        });
        EXPECT_EQ(dialog_.Execute(), mrOk);
    }
    EXPECT_EQ(comm.DeviceName(), ptyPath_);
    // A path is carried by the device name alone; the number keeps its old value.
    EXPECT_EQ(comm.PortNum(), 1);
    comm.Open();
    EXPECT_TRUE(comm.Active());
    // Bytes arriving at the peer prove that Open used the path and not COM1.
    EXPECT_TRUE(comm.WriteText("ping"));
    EXPECT_EQ(peer_.Receive(4), "ping");
    comm.Close();

    const DialogAnswer answer([](TVaConfigForm& form) {
        EXPECT_EQ(form.COMPORTS->ItemIndex(), 1) << "the path is the current device";
        ChooseItem(form.COMPORTS, 0);
        ClickOk(form);
    });
    EXPECT_EQ(dialog_.Execute(), mrOk);
    // The pattern has to come back, because the port number has no effect while a path stands in
    // the name.
    EXPECT_EQ(comm.DeviceName(), QStringLiteral("COM%d"));
    EXPECT_EQ(comm.PortNum(), 1);
}

TEST_F(VaConfigDialogTest, CancelChangesNothing) {
    ListedComm comm({QStringLiteral("COM1"), QStringLiteral("COM2")});
    SetUpLikeTheMainWindow(comm);
    dialog_.SetComm(&comm);
    // Taken before the dialog, so that even a change made while the form is open, and not undone
    // by Cancel, would be found.
    const PortSettings before = SettingsOf(comm);
    const DialogAnswer answer([](TVaConfigForm& form) {
        ChangeEverything(form);
        // Comes after the other choices because the user rate field can be typed into just while
        // "user" is selected.
        ChooseItem(form.BAUDRATES, brUser);
        TypeValue(form.USERBAUDRATE, 31250);
        UiInput::Click(form.Button2, 5, 5);
    });
    EXPECT_EQ(dialog_.Execute(), mrCancel);
    EXPECT_EQ(SettingsOf(comm), before);
}

// An empty list leaves nothing to choose: OK keeps the port and applies the rest.
TEST_F(VaConfigDialogTest, OkWithAnEmptyPortListKeepsThePort) {
    ListedComm comm({});
    SetUpLikeTheMainWindow(comm);
    // A number other than 1 tells "kept" apart from "reset to the first port".
    comm.SetPortNum(4);
    dialog_.SetComm(&comm);
    const DialogAnswer answer([](TVaConfigForm& form) {
        // -1 means no selection, so OK has no entry from which to take a device.
        EXPECT_EQ(form.COMPORTS->ItemIndex(), -1);
        ChooseItem(form.BAUDRATES, br115200);
        ClickOk(form);
    });
    EXPECT_EQ(dialog_.Execute(), mrOk);
    EXPECT_EQ(comm.PortNum(), 4);
    EXPECT_EQ(comm.DeviceName(), QStringLiteral("COM%d"));
    EXPECT_EQ(comm.Baudrate(), br115200);
}

TEST_F(VaConfigDialogTest, UserRateFieldShowsOnlyForUserAndAppliesOnlyThen) {
    struct Case {
        TVaBaudrate finalRate;
        TVaBaudrate expectedRate;
        // With a listed rate the result is 0: the 31250 typed earlier is dropped, and the port's
        // former 1000 is cleared as well.
        int expectedUserRate;
    };
    const Case cases[] = {
        {brUser, brUser, 31250},
        {br19200, br19200, 0},
    };
    for (const Case& c : cases) {
        ListedComm comm({QStringLiteral("COM1")});
        SetUpLikeTheMainWindow(comm);
        // Set after the 9600 of the setup, this switches the port to its user rate, so the form
        // opens with the field visible.
        comm.SetUserBaudrate(1000);
        dialog_.SetComm(&comm);
        const DialogAnswer answer([&](TVaConfigForm& form) {
            EXPECT_TRUE(form.USERBAUDRATE->Visible()) << "the port runs at a user rate";
            EXPECT_EQ(form.USERBAUDRATE->Value(), 1000);
            // Goes away from "user" and back to show that the field follows the selection while
            // the form is open, not just when it is built.
            ChooseItem(form.BAUDRATES, br9600);
            EXPECT_FALSE(form.USERBAUDRATE->Visible());
            ChooseItem(form.BAUDRATES, brUser);
            EXPECT_TRUE(form.USERBAUDRATE->Visible());
            TypeValue(form.USERBAUDRATE, 31250);
            // For the brUser case the entry is already selected, so no key is pressed and the
            // typed rate stands.
            ChooseItem(form.BAUDRATES, c.finalRate);
            EXPECT_EQ(form.USERBAUDRATE->Visible(), c.finalRate == brUser);
            ClickOk(form);
        });
        EXPECT_EQ(dialog_.Execute(), mrOk);
        EXPECT_EQ(comm.Baudrate(), c.expectedRate) << c.finalRate;
        EXPECT_EQ(comm.UserBaudrate(), c.expectedUserRate) << c.finalRate;
    }
}

TEST_F(VaConfigDialogTest, UserRateFieldRefusesANegativeRate) {
    ListedComm comm({QStringLiteral("COM1")});
    comm.SetUserBaudrate(1000);
    dialog_.SetComm(&comm);
    const DialogAnswer answer([](TVaConfigForm& form) {
        // Typed by hand and not through TypeValue, which would expect the field to show exactly
        // the number typed.
        UiInput::PressKey(form.USERBAUDRATE, 'A', ssCtrl);
        UiInput::TypeText(form.USERBAUDRATE, QStringLiteral("-5"));
        ClickOk(form);
    });
    EXPECT_EQ(dialog_.Execute(), mrOk);
    // Leaves open which rate results, as long as it is not negative.
    EXPECT_GE(comm.UserBaudrate(), 0);
}

TEST_F(VaConfigDialogTest, FlowSettingShownPrefersTheLinesOverXonXoff) {
    struct Case {
        TVaControlDtr dtr;
        TVaControlRts rts;
        bool xonXoffOut;
        bool xonXoffIn;
        int expected;
    };
    // One enabled line gives entry 1, even with Xon/Xoff on in both directions. Without such a
    // line, either direction alone gives entry 2. Handshake on DTR and RTS does not count as
    // enabled, so the last case shows entry 0, "None".
    const Case cases[] = {
        {dtrDisabled, rtsDisabled, false, false, 0}, {dtrDisabled, rtsDisabled, false, true, 2},
        {dtrDisabled, rtsDisabled, true, false, 2},  {dtrDisabled, rtsEnabled, true, true, 1},
        {dtrEnabled, rtsDisabled, false, false, 1},  {dtrHandshake, rtsHandshake, false, false, 0},
    };
    for (const Case& c : cases) {
        ListedComm comm({QStringLiteral("COM1")});
        TVaFlowControl* const flow = comm.FlowControl();
        flow->SetControlDtr(c.dtr);
        flow->SetControlRts(c.rts);
        flow->SetXonXoffOut(c.xonXoffOut);
        flow->SetXonXoffIn(c.xonXoffIn);
        dialog_.SetComm(&comm);
        int shown = -1;
        const DialogAnswer answer(
            [&](TVaConfigForm& form) { shown = form.FLOWSETTING->ItemIndex(); });
        dialog_.Execute();
        EXPECT_EQ(shown, c.expected)
            << "dtr " << c.dtr << " rts " << c.rts << " xon " << c.xonXoffOut << c.xonXoffIn;
    }
}

TEST_F(VaConfigDialogTest, FlowSettingWrittenBackKeepsTheOtherFlowFlags) {
    struct Case {
        int setting;
        TVaControlDtr dtr;
        TVaControlRts rts;
        bool xonXoff;
    };
    const Case cases[] = {
        {0, dtrDisabled, rtsDisabled, false},
        {1, dtrEnabled, rtsEnabled, false},
        {2, dtrDisabled, rtsDisabled, true},
    };
    for (const Case& c : cases) {
        ListedComm comm({QStringLiteral("COM1")});
        TVaFlowControl* const flow = comm.FlowControl();
        // Handshake and toggle are results that none of the three entries writes, so a line left
        // untouched by OK cannot pass for a written one.
        flow->SetControlDtr(dtrHandshake);
        flow->SetControlRts(rtsToggle);
        flow->SetXonXoffOut(true);
        flow->SetOutCtsFlow(true);
        flow->SetOutDsrFlow(true);
        flow->SetDsrSensitivity(true);
        flow->SetTxContinueOnXoff(true);
        dialog_.SetComm(&comm);
        const DialogAnswer answer([&](TVaConfigForm& form) {
            ChooseRadio(form.FLOWSETTING, c.setting);
            ClickOk(form);
        });
        EXPECT_EQ(dialog_.Execute(), mrOk);
        EXPECT_EQ(flow->ControlDtr(), c.dtr) << c.setting;
        EXPECT_EQ(flow->ControlRts(), c.rts) << c.setting;
        EXPECT_EQ(flow->XonXoffOut(), c.xonXoff) << c.setting;
        EXPECT_EQ(flow->XonXoffIn(), c.xonXoff) << c.setting;
        // The entries say nothing about these four flags; all were switched on above and must
        // survive each choice.
        EXPECT_TRUE(flow->OutCtsFlow() && flow->OutDsrFlow() && flow->DsrSensitivity() &&
                    flow->TxContinueOnXoff())
            << c.setting;
    }
}

// The port is written first; an open port refuses it before any other setting changes.
TEST_F(VaConfigDialogTest, OkOnAnOpenPortRaisesAndChangesNothing) {
    // The current device comes first in this list, so that ChangeEverything, which takes the last
    // entry, really asks for another port.
    ListedComm comm({ptyPath_, QStringLiteral("COM1")});
    SetUpLikeTheMainWindow(comm);
    comm.SetDeviceName(ptyPath_);
    comm.Open();
    dialog_.SetComm(&comm);
    // Taken with the port already open, the state in which the comparison after the exception is
    // made too.
    const PortSettings before = SettingsOf(comm);
    const DialogAnswer answer([](TVaConfigForm& form) {
        ChangeEverything(form);
        ClickOk(form);
    });
    try {
        dialog_.Execute();
        FAIL() << "no exception";
    } catch (const EVaCommError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Can't perform this operation while port is open"));
    }
    EXPECT_EQ(SettingsOf(comm), before);
    // Checks the way out by exception: the form must be released there just as after a normal end.
    EXPECT_EQ(application_.ComponentCount(), 0) << "the form is freed";
    comm.Close();
}

}  // namespace
