// What the window relies on of the link's handlers: each is registered under its name with
// its event's signature, and the program's form, built with the program's registrations,
// leaves none of them unserved and starts and ends cleanly before its pages join it.
#include "comms/CommsHandlers.h"
#include "serial/VaCapture.h"
#include "serial/VaTypes.h"
#include "tests/comms/LauncherComponents.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

TEST(CommsContract, EveryHandlerIsRegisteredWithItsSignature) {
    HandlerTable table;
    RegisterCommsHandlers(table);
    QStringList names = {"FormCreate",
                         "FormDestroy",
                         "CommsOpenCloseButtonClick",
                         "CommsSetupButtonClick",
                         "Read_ButtonClick",
                         "Program_ButtonClick",
                         "StatusRequestButtonStatusChanged",
                         "Timer1Timer",
                         "SetDateTimeButtonClick",
                         "GetCountersButtonClick",
                         "GetHourmetersButtonClick",
                         "AdvSmoothButton1Click",
                         "SetSerialButtonClick",
                         "SigbarDblClick",
                         "Button1Click",
                         "AdvSmoothButton5Click",
                         "SendSMSTimerTimer",
                         "Timer2Timer",
                         "AdvSmoothButton10Click",
                         "AdvSmoothButton4Click",
                         "AdvSmoothButton9Click",
                         "AdvSmoothButton7Click",
                         "AdvSmoothButton8Click",
                         "AdvSmoothButton12Click",
                         "AdvSmoothButton6Click"};
    for (int output = 1; output <= 8; ++output) {
        names << QStringLiteral("Out%1SwitchClick").arg(output);
    }
    // The SMS launchers: each component's handler, partners sharing one.
    for (const LauncherComponent& launcher : LauncherComponents()) {
        if (!names.contains(QLatin1String(launcher.handler))) {
            names << QString::fromLatin1(launcher.handler);
        }
    }
    EXPECT_EQ(names.size(), 24 + 2 + 7 + 134);
    for (const QString& name : names) {
        EXPECT_NE(table.Find<TNotifyEvent>(name), nullptr) << name.toStdString();
    }
    EXPECT_NE(table.Find<TVaCaptureMsgEvent>(QStringLiteral("MessageCaptureModuleMessage")),
              nullptr);
    EXPECT_NE(table.Find<TVaCommErrorEvent>(QStringLiteral("ModemComPortError")), nullptr);
    EXPECT_EQ(table.Count(), names.size() + 2);
}

class CommsFormContract : public MainFormFixture {};

TEST_F(CommsFormContract, TheProgramsFormIsServedAndStartsAndEndsCleanly) {
    BuildForm(ProgramRegistrations());
    // Bindings whose handlers later steps bring may be missing; none of these.
    for (const char* served :
         {"FormCreate", "FormDestroy", "ModemComPortError", "MessageCaptureModuleMessage",
          "SendSMSTimerTimer", "Timer2Timer", "SMSCellNumbers141Click", "RequestNames13161Click",
          "Button2Click", "Button33Click"}) {
        for (const EventBinding& missing : missingHandlers_) {
            EXPECT_NE(missing.handler, QLatin1String(served));
        }
    }
    form_.reset();
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

}  // namespace
