// A number field holding no number, or a scheduler date or time that is not digits, on the
// shown form, against the simulator: "Write to Quorvan", "Write to file" and the page's SMS,
// clicked with the mouse, stop before anything goes on the wire or to disk; the message names
// the field, whose tab comes up with the focus in it.
#include "comms/LinkIndicators.h"
#include "comms/SmsSender.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "serial/VaComm.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/comms/LinkFormFixture.h"
#include "tests/kit/PageTabs.h"
#include "tests/kit/UiInput.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <vector>

namespace {

class FieldRefusalTest : public LinkFormFixture {
protected:
    void SetUp() override {
        LinkFormFixture::SetUp();
        UiInput::ShowForm(form_.get());
        StartSimulator();
        ClickOn("CommsOpenCloseButton");
        ASSERT_TRUE(Named<TVaComm>("ModemComPort")->Active()) << shown_.join(u'|').toStdString();
    }

    // A left click in the middle of the named control, which the form shows.
    void ClickOn(const char* Name) {
        auto* const control = Named<TControl>(Name);
        ASSERT_TRUE(control->Visible() && control->Parent()->Showing()) << Name;
        UiInput::Click(control, control->Width() / 2, control->Height() / 2);
        UiInput::ProcessEvents();
    }
    // Brings the field's tab up by clicks, clicks into the field, types Text over its text
    // and goes back to the Testing tab, so that the field is out of sight.
    void TypeOver(const char* Name, const QString& Text) {
        auto* const field = Named<TWinControl>(Name);
        ASSERT_TRUE(PageTabs::ClickThroughTo(PageTabs::TabOf(*field)));
        ClickOn(Name);
        UiInput::PressKey(field, 'A', ssCtrl);
        UiInput::TypeText(field, Text);
        ASSERT_EQ(field->Text(), Text);
        ASSERT_TRUE(PageTabs::ClickThroughTo(Named<TAdvSmoothTabPage>("Testing_Tab")));
    }
    // Whether the simulator got a page write or an SMS header.
    bool PageWrittenOrSmsStarted() {
        PumpAWhile();
        for (const std::string& line : Received()) {
            if (line.starts_with("*PCEW") || line.starts_with("AT")) {
                return true;
            }
        }
        return false;
    }
    // Types Typed into Field, then clicks "Write to Quorvan", "Write to file" (whose dialog
    // would name an existing file) and, where given, the SMS button of the field's page: each
    // is refused with Message, the field brought up and focused, nothing sent or written.
    void ExpectRefusedEverywhere(const char* Field, const QString& Typed, const QString& Message,
                                 const char* SmsButton = nullptr) {
        auto* const field = Named<TWinControl>(Field);
        TypeOver(Field, Typed);
        const QString existing = dir_.filePath(QStringLiteral("kept.qxd"));
        TempFolder::Put(existing, "kept\n");
        // A save that got through would ask to replace the file: a failure, not a wait.
        const TMessageBoxHookScope replace([](const String& Text, const String&, std::uint32_t) {
            ADD_FAILURE() << "message box: " << Text.toStdString();
            return IDNO;
        });
        int dialogs = 0;
        const TFileDialogHookScope dialog([&](TOpenDialog&, String& FileName) {
            ++dialogs;
            FileName = existing;
            return true;
        });
        std::vector<const char*> buttons = {"Program_Button", "AdvSmoothButton3"};
        if (SmsButton != nullptr) {
            buttons.push_back(SmsButton);
        }
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            shown_.clear();
            // The buttons off the pages are reached from the Testing tab, out of the field's way.
            TAdvSmoothTabPage* const tab = PageTabs::TabOf(*Named<TControl>(button));
            ASSERT_TRUE(
                PageTabs::ClickThroughTo(tab ? tab : Named<TAdvSmoothTabPage>("Testing_Tab")));
            ClickOn(button);
            EXPECT_EQ(shown_, QStringList{Message});
            EXPECT_TRUE(PageTabs::BroughtUp(*field));
            EXPECT_TRUE(field->Focused());
            EXPECT_EQ(field->Text(), Typed) << "the user's text stays";
        }
        EXPECT_EQ(dialogs, 0) << "no file name is asked for";
        EXPECT_EQ(TempFolder::Bytes(existing), "kept\n");
        EXPECT_FALSE(PageWrittenOrSmsStarted());
        EXPECT_FALSE(SmsBodyPending(Form()));
    }

    QTemporaryDir dir_;
};

TEST_F(FieldRefusalTest, WriteAndSaveStopAtAFieldWithoutANumber) {
    const struct {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"Timer_O1", "12x",
         "Digital Outputs / Out 1 - Output 1 Pulse time [1/2Seconds]: '12x' is not a valid "
         "number"},
        {"GPRS_ServerIP_Edit1", "999",
         "System Setup / GPRS Setup - GPRS SVR IP address: '999' is not a valid address octet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ExpectRefusedEverywhere(c.field, QString::fromLatin1(c.typed),
                                QString::fromLatin1(c.message));
        Named<TWinControl>(c.field)->SetText(QStringLiteral("1"));
    }
}

// A scheduler date or time of its full length with other characters than digits would go out
// packed into nibbles no controller reads: the write, the save and the page's SMS stop at it.
TEST_F(FieldRefusalTest, WriteSaveAndSmsStopAtADateOrTimeThatIsNotDigits) {
    const struct {
        const char* field;
        const char* typed;
        const char* sms;  // "SMS Shedular Config Page1" to "Page3"
    } cases[] = {
        {"DateProg01", "31/12/", "Button86"}, {"TimeProg03", "8:30", "Button86"},
        {"TimeProg12", "08.3", "Button87"},   {"DateProg16", "3112 5", "Button87"},
        {"TimeProg24", " 830", "Button88"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const String good = Named<TWinControl>(c.field)->Text();
        const QString typed = QString::fromLatin1(c.typed);
        const QString column =
            c.field[0] == 'D' ? QStringLiteral("DDMMYY") : QStringLiteral("HHMM");
        ExpectRefusedEverywhere(c.field, typed,
                                QStringLiteral("Additional Functions / Sheduler - %1: '%2' may "
                                               "hold only the digits 0-9")
                                    .arg(column, typed),
                                c.sms);
        Named<TWinControl>(c.field)->SetText(good);
    }

    // Digits pass, and a text of another length is reset as before.
    TypeOver("DateProg01", QStringLiteral("311299"));
    TypeOver("TimeProg03", QStringLiteral("23:"));
    shown_.clear();
    ClickOn("Program_Button");
    ASSERT_TRUE(PumpUntil([&] { return LinkStatus(Form()) == "Write complete: 65 pages"; }))
        << LinkStatus(Form()).toStdString();
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
    EXPECT_EQ(Named<TWinControl>("DateProg01")->Text(), QStringLiteral("311299"));
    EXPECT_EQ(Named<TWinControl>("TimeProg03")->Text(), QStringLiteral("0800"));
}

}  // namespace
