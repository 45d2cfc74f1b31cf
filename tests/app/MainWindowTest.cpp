#include "platform/graphics/Font.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

namespace {

using MainWindowTest = MainFormFixture;

TEST_F(MainWindowTest, ShowsTheProgramCaptionCentredAt1024By768) {
    TQV61umM& form = BuildForm({}, true);
    EXPECT_EQ(form.Handle()->windowTitle(),
              QStringLiteral("QV61K7u-M Configuration Tool - Quorvan Version: 3 July 2015"));
    EXPECT_EQ(form.Width(), 1024);
    EXPECT_EQ(form.Height(), 768);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_EQ(form.Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(form.Font()->Height(), -11);
}

}  // namespace
