// A number field holding no number on the shown form, against the simulator: "Write to
// Quorvan" and "Write to file", clicked with the mouse, stop before anything goes on the wire
// or to disk; the message names the field, whose tab comes up with the focus in it.
#include "platform/ui/FileDialogs.h"
#include "serial/VaComm.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/comms/LinkFormFixture.h"
#include "tests/kit/PageTabs.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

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
    // Whether the simulator got a page write.
    bool PageWritten() {
        PumpAWhile();
        for (const std::string& line : Received()) {
            if (line.starts_with("*PCEW")) {
                return true;
            }
        }
        return false;
    }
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
        auto* const field = Named<TWinControl>(c.field);
        const QString typed = QString::fromLatin1(c.typed);
        TypeOver(c.field, typed);
        int dialogs = 0;
        const TFileDialogHookScope dialog([&](TOpenDialog&, String&) {
            ++dialogs;
            return false;
        });
        for (const char* button : {"Program_Button", "AdvSmoothButton3"}) {
            SCOPED_TRACE(button);
            shown_.clear();
            ASSERT_TRUE(PageTabs::ClickThroughTo(Named<TAdvSmoothTabPage>("Testing_Tab")));
            ClickOn(button);
            EXPECT_EQ(shown_, QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(PageTabs::BroughtUp(*field));
            EXPECT_TRUE(field->Focused());
            EXPECT_EQ(field->Text(), typed) << "the user's text stays";
        }
        EXPECT_EQ(dialogs, 0) << "no file name is asked for";
        EXPECT_FALSE(PageWritten());
        field->SetText(QStringLiteral("1"));
    }
}

}  // namespace
