#include "app/QV61umM.h"
#include "platform/ui/Application.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <memory>

namespace {

TEST(MainWindowTest, ShowsTheProgramCaptionInItsTitleBar) {
    const auto application = std::make_unique<TApplication>();
    TQV61umM* mainForm = nullptr;
    application->CreateForm(mainForm);
    ASSERT_EQ(application->MainForm(), mainForm);
    UiInput::ShowForm(mainForm);
    EXPECT_EQ(mainForm->Handle()->windowTitle(),
              QStringLiteral("QV61K7u-M Configuration Tool - Quorvan Version: 3 July 2015"));
}

}  // namespace
