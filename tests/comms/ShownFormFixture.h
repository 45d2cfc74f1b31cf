// The program's form shown, with the simulator on COM1, driven by mouse clicks as a user
// drives it. A message box nobody expects fails the test instead of waiting.
#pragma once

#include "platform/ui/MessageBox.h"
#include "tests/comms/ChainExpectations.h"

class ShownFormFixture : public ChainFixture {
protected:
    void SetUp() override;

    // A left click in the middle of the named control, which the form shows.
    void ClickOn(const char* Name);
    void OpenPortByClick();

    TMessageBoxHookScope unexpectedBox_{[](const String& Text, const String&, std::uint32_t) {
        ADD_FAILURE() << "message box: " << Text.toStdString();
        return IDNO;
    }};
};
