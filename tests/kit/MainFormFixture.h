// The real main form, headless, for the tests of app/ and of the libraries that work on it.
// BuildForm makes a form of the test's own (shown when asked) with the handlers of the given
// registration functions; bindings whose handler none of them provides are recorded in
// missingHandlers_. SharedForm is one build for all the read-only tests of a test program
// (the form is costly under the sanitizers); it is freed when the program's tests end. GDI+
// runs while either form lives, as the program starts it before its form.
#pragma once

#include "app/EventBinding.h"
#include "app/HandlerTable.h"
#include "app/QV61umM.h"
#include "platform/ui/Application.h"
#include "tests/kit/GdiplusSession.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>
#include <vector>

class MainFormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TQV61umM& BuildForm(const std::vector<HandlerRegistration>& registrations = {},
                        bool shown = false);

    // The one shared build (with no handlers registered) and the bindings it found unserved.
    static TQV61umM& SharedForm();
    static const EventBindings& SharedMissingHandlers();

    GdiplusSession gdiplus_;
    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TQV61umM> form_;
    EventBindings missingHandlers_;
    QStringList shown_;  // texts the application's exception handler would have shown

private:
    TMessageBoxProc previousBox_;
};
