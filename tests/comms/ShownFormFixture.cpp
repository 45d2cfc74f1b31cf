/*
 * Shows the form once the base fixture's set-up is done, then clicks named controls at their
 * centre and processes the resulting events before returning.
 */
#include "tests/comms/ShownFormFixture.h"

#include "serial/VaComm.h"
#include "tests/kit/UiInput.h"

void ShownFormFixture::SetUp() {
    ChainFixture::SetUp();
    UiInput::ShowForm(form_.get());
}

void ShownFormFixture::ClickOn(const char* Name) {
    auto* const control = Named<TControl>(Name);
    // A failed check leaves only this helper; the calling test runs on.
    ASSERT_TRUE(control->Visible() && control->Parent()->Showing()) << Name;
    UiInput::Click(control, control->Width() / 2, control->Height() / 2);
    UiInput::ProcessEvents();
}

void ShownFormFixture::OpenPortByClick() {
    ClickOn("CommsOpenCloseButton");
    ASSERT_TRUE(Named<TVaComm>("ModemComPort")->Active()) << shown_.join(u'|').toStdString();
}
