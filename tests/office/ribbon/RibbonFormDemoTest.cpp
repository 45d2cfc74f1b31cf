// The "Ribbon" demo form as a ribbon form: no window caption, the ribbon's caption band at the
// top with its buttons, the flat look's border and size grip under "Tones", and the swap of
// ribbon and dock panel.
#include "tools/office-demo/RibbonDemo.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Button.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using UiPixels::PixelAt;

class RibbonFormDemo : public ::testing::Test {
protected:
    RibbonFormDemo() : form(CreateRibbonDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        pager = RibbonDemoPager(form.get());
        ribbonForm = dynamic_cast<AdvToolBar::TAdvToolBarForm*>(form.get());
    }
    // The tones and the glow speed are the whole program's: they are put back afterwards.
    ~RibbonFormDemo() override {
        form.reset();
        GlowTimerInterval = glowInterval;
        AdvToolBar::CurrentColorTones = currentTones;
    }

    GdiplusSession gdiplus;
    const int glowInterval = GlowTimerInterval;
    const TColorTones currentTones = AdvToolBar::CurrentColorTones;
    std::unique_ptr<TForm> form;
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    AdvToolBar::TAdvToolBarForm* ribbonForm = nullptr;
};

TEST_F(RibbonFormDemo, TheRibbonsCaptionBandTakesThePlaceOfTheWindowCaption) {
    ASSERT_NE(ribbonForm, nullptr);
    EXPECT_EQ(form->ClientWidth(), form->Width()) << "no frame";
    EXPECT_EQ(form->ClientHeight(), form->Height()) << "no caption";
    EXPECT_EQ(pager->Parent(), form.get());
    EXPECT_EQ(pager->Top(), 0);
    EXPECT_TRUE(pager->CaptionCloseButton()->Visible());

    form->SetLeft(0);  // wholly on the test screen, so the pointer finds the button
    UiInput::Click(pager->CaptionCloseButton(), 8, 8);
    UiInput::ProcessEvents();
    EXPECT_FALSE(form->Visible()) << "closed";
}

TEST_F(RibbonFormDemo, TonesGiveTheFormItsBorderAndSizeGrip) {
    UiInput::Click(RibbonDemoButton(form.get(), "Tones"), 10, 10);
    ASSERT_TRUE(ribbonForm->TonesLook());
    const TColor selected = RibbonDemoTones().Selected.BrushColor;
    const QImage image = UiPixels::Render(form.get());
    const int w = image.width();
    const int h = image.height();
    EXPECT_EQ(PixelAt(image, 0, h / 2), selected);
    EXPECT_EQ(PixelAt(image, 1, h / 2), selected);
    EXPECT_NE(PixelAt(image, 2, h / 2), selected) << "a 2-px border";
    EXPECT_EQ(PixelAt(image, w - 4, h - 4), selected) << "the grip's corner square";
    EXPECT_NE(PixelAt(image, w - 6, h - 4), selected) << "a gap";
    EXPECT_EQ(PixelAt(image, w - 7, h - 4), selected);
    EXPECT_EQ(PixelAt(image, w - 4, h - 13), selected) << "the top row's one square";
    EXPECT_NE(PixelAt(image, w - 7, h - 13), selected);
}

TEST_F(RibbonFormDemo, DockPanelSwapsTheRibbonAndTheDockPanel) {
    AdvToolBar::TAdvDockPanel* const dock = RibbonDemoDockPanel(form.get());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->Parent(), nullptr) << "the ribbon is in first";
    TButton* const swap = RibbonDemoButton(form.get(), "DockPanel");
    UiInput::Click(swap, 10, 10);
    EXPECT_EQ(dock->Parent(), form.get());
    EXPECT_EQ(pager->Parent(), nullptr);
    EXPECT_FALSE(ribbonForm->SubclassAsRibbon());
    UiInput::Click(swap, 10, 10);
    EXPECT_EQ(pager->Parent(), form.get());
    EXPECT_EQ(dock->Parent(), nullptr);
    EXPECT_TRUE(ribbonForm->SubclassAsRibbon());
}

}  // namespace
