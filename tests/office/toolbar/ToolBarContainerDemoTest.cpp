// The "Toolbar container" form of the demo program, as a user opens it.
#include "tools/office-demo/GlowButtonDemo2.h"
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/ToolBarContainerDemo.h"

#include "office/stylers/ContainerAppearance.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarContainer.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace AdvToolBar {
namespace {

using UiPixels::PixelAt;

class ToolBarContainerDemo : public ::testing::Test {
protected:
    ToolBarContainerDemo() : form(CreateToolBarContainerDemo(nullptr)) {
        UiInput::ShowForm(form.get());
    }
    template <typename T>
    T* Find(const char* Name) const {
        return dynamic_cast<T*>(form->FindComponent(QString::fromLatin1(Name)));
    }

    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
};

TEST_F(ToolBarContainerDemo, GradientShowsInsideTheCaptionedFrame) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Toolbar container");
    }));
    auto* const panel = Find<TGlowDemoGradientPanel>("Gradient");
    auto* const toolBar = Find<TAdvToolBar>("ContainerToolBar");
    auto* const container = Find<TAdvToolBarContainer>("Container");
    ASSERT_TRUE(panel != nullptr && toolBar != nullptr && container != nullptr);
    EXPECT_EQ(container->AdvToolBar(), toolBar);
    EXPECT_EQ(container->ControlCount(), 3);

    const QImage panelImage = UiPixels::Render(panel);
    const QImage image = UiPixels::Render(container);
    // The gradient runs top to bottom: a row inside the frame, right of the buttons, has the
    // colour of the same row of the panel left of the container.
    const int offsetY = container->Top();
    for (const int y : {10, 30, 44}) {
        EXPECT_TRUE(
            UiPixels::ColorsNear(PixelAt(image, 90, y), PixelAt(panelImage, 2, offsetY + y), 2))
            << "row " << y;
    }
    const TColor frame = toolBar->CurrentToolBarStyler()->ContainerAppearance()->LineColor();
    EXPECT_TRUE(UiPixels::PixelIs(image, 3, 4, frame)) << "top line before the caption";
    EXPECT_FALSE(UiPixels::PixelIs(image, 12, 4, frame)) << "the caption breaks it";
    EXPECT_TRUE(UiPixels::PixelIs(image, 90, 4, frame)) << "and after it";
}

}  // namespace
}  // namespace AdvToolBar
