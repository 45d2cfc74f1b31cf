/*
 * Checks the bond between an application and its forms: the first form created becomes the main
 * form, the application owns the forms it creates, and Run lasts until the main form closes. The
 * fixture makes a new application for each test.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include <memory>

namespace {

class ApplicationFormTest : public ::testing::Test {
protected:
    std::unique_ptr<TApplication> app_ = std::make_unique<TApplication>();
};

TEST_F(ApplicationFormTest, FirstCreatedFormIsTheMainFormAndTheApplicationOwnsIt) {
    TForm* main = nullptr;
    TForm* other = nullptr;
    app_->CreateForm(main);
    app_->CreateForm(other);
    EXPECT_EQ(app_->MainForm(), main);
    EXPECT_EQ(main->Owner(), app_.get());
    EXPECT_EQ(other->Owner(), app_.get());
}

TEST_F(ApplicationFormTest, FreedMainFormIsForgotten) {
    TForm* main = nullptr;
    app_->CreateForm(main);
    delete main;
    EXPECT_EQ(app_->MainForm(), nullptr);
}

TEST_F(ApplicationFormTest, RunShowsTheMainFormAndEndsWhenItCloses) {
    TForm* main = nullptr;
    app_->CreateForm(main);
    bool shownWhileRunning = false;
    // Run blocks, so the look at the form and its closing are queued beforehand; they execute once
    // the loop turns, when the form must be visible.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            shownWhileRunning = main->Visible();
            main->Close();
        },
        Qt::QueuedConnection);
    app_->Run();
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_TRUE(app_->Terminated());
}

}  // namespace
