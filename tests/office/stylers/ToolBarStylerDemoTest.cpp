// The demo program's "Toolbar styler" form as a user sees it: the buttons on the form change
// the shared styler, and both panels and their glow buttons repaint in the new colours.
#include "office/stylers/ToolBarAppearances.h"
#include "platform/core/DbgList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "tests/office/glow/GlowForm.h"
#include "tools/office-demo/OfficeDemoWindow.h"
#include "tools/office-demo/ToolBarStylerDemo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace AdvToolBar {
namespace {

// Adds up the absolute differences of the three low bytes, so 0 means the same colour and 765 is
// the most; the top byte is left out. 0xB08850 against 0xB0904C gives 0 + 8 + 4 = 12.
int ColorDistance(TColor a, TColor b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    }
    return sum;
}

class ToolBarStylerDemo : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        demo.reset(CreateToolBarStylerDemo(nullptr));
        UiInput::ShowForm(demo.get());
    }
    // The demo form goes first, in the reverse order of SetUp, so that it does not outlive what
    // the base fixture holds.
    void TearDown() override {
        demo.reset();
        GlowForm::TearDown();
    }
    template <typename T>
    T* Find(const char* name) {
        // A component of another type than T gives null, just as a missing one does.
        return dynamic_cast<T*>(demo->FindComponent(QString::fromLatin1(name)));
    }
    TColor PixelOf(TControl* control, int x, int y) {
        // A click can leave its repaint waiting in the event queue, so the queue is drained before
        // the picture is taken.
        UiInput::ProcessEvents();
        return UiPixels::PixelAt(UiPixels::Render(control), x, y);
    }
    void ClickButton(const char* name) {
        TButton* const button = Find<TButton>(name);
        // A failed ASSERT leaves this helper only; the test that called it runs on.
        ASSERT_NE(button, nullptr) << name;
        UiInput::Click(button, 10, 10);
        UiInput::ProcessEvents();
    }
    // The colour bands across the control at row (Horizontal) or column Line.
    int BandsAcross(TControl* control, bool horizontal, int line) {
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(control);
        const int length = horizontal ? control->Width() : control->Height();
        // Starts at 1 because n colour changes split the line into n + 1 bands: 15 changes make
        // 16. A colour that comes back after another one counts again.
        int bands = 1;
        for (int i = 1; i < length; ++i) {
            const auto at = [&](int p) {
                return horizontal ? UiPixels::PixelAt(image, p, line)
                                  : UiPixels::PixelAt(image, line, p);
            };
            bands += at(i) != at(i - 1) ? 1 : 0;
        }
        return bands;
    }
    // The glow button's face with the pointer over it, once the hover has faded in.
    TColor HotFace(TAdvGlowButton* glow) {
        UiInput::MouseMove(glow, glow->Width() / 2, glow->Height() / 2);
        for (int tick = 0; tick < 20; ++tick) {
            Tick();
        }
        const TColor face = PixelOf(glow, glow->Width() / 2, 6);
        // Takes the pointer off the button and lets the hover fade out, so that the next reading
        // starts from an unlit button.
        UiInput::MouseMove(demo.get(), 2, 2);
        for (int tick = 0; tick < 20; ++tick) {
            Tick();
        }
        return face;
    }

    std::unique_ptr<TForm> demo;
};

TEST_F(ToolBarStylerDemo, IsListedAndBothPanelsUseOneStyler) {
    TOfficeDemoWindow window(nullptr);
    bool listed = false;
    for (int i = 0; i < window.DemoList()->Count(); ++i) {
        listed =
            listed || window.DemoList()->Items()->Strings(i) == QStringLiteral("Toolbar styler");
    }
    EXPECT_TRUE(listed);
    auto* const styler = Find<TCustomAdvToolBarStyler>("DemoStyler");
    ASSERT_NE(styler, nullptr);
    EXPECT_EQ(styler->ControlList()->Count(), 2);
    EXPECT_EQ(Find<TDemoDockPanel>("DemoDockPanel")->ToolBarStyler(), styler);
    EXPECT_EQ(Find<TDemoToolBar>("DemoToolBar")->Styler(), styler);
}

TEST_F(ToolBarStylerDemo, ColourButtonsRepaintTheGradientsOfBothPanels) {
    auto* const dock = Find<TDemoDockPanel>("DemoDockPanel");
    auto* const toolBar = Find<TDemoToolBar>("DemoToolBar");
    // The dock panel runs white to 0xB08850 left to right in 16 steps; the toolbar white to
    // 0xD0A070 top down in 8.
    EXPECT_EQ(PixelOf(dock, 0, 60), clWhite);
    // White to 0xB08850 is a distance of 79 + 119 + 175 = 373, about 23 for each of 16 steps, so
    // 40 lets the last band stop a step short of the end colour but not two.
    EXPECT_LT(ColorDistance(PixelOf(dock, dock->Width() - 1, 60), 0xB08850), 40);
    EXPECT_EQ(BandsAcross(dock, true, 60), 16);
    EXPECT_EQ(PixelOf(toolBar, 200, 0), clWhite);
    // Here the whole way is 47 + 95 + 143 = 285, about 36 for each of 8 steps, so 40 again leaves
    // room for one step.
    EXPECT_LT(ColorDistance(PixelOf(toolBar, 200, toolBar->Height() - 1), 0xD0A070), 40);
    EXPECT_EQ(BandsAcross(toolBar, false, 200), 8);

    ClickButton("DockColorButton");
    // Column 0 shows the gradient's start colour itself, so this comparison needs no tolerance.
    EXPECT_EQ(PixelOf(dock, 0, 60), TColor(0xF0C890));
    EXPECT_EQ(PixelOf(toolBar, 200, 0), clWhite) << "the toolbar keeps its colour";
    EXPECT_EQ(dock->Color(), TColor(0xF0C890)) << "the dock panel takes DockColor.Color";
    EXPECT_EQ(BandsAcross(dock, true, 60), 16);

    ClickButton("ToolBarColorButton");
    // The second click matters: the colour expected below is the one the button gives after two
    // clicks.
    ClickButton("ToolBarColorButton");
    EXPECT_EQ(PixelOf(toolBar, 200, 0), TColor(0x90D0F0));
    EXPECT_EQ(BandsAcross(toolBar, false, 200), 8);
    EXPECT_EQ(PixelOf(dock, 0, 60), TColor(0xF0C890));
}

TEST_F(ToolBarStylerDemo, GlowHotButtonRecoloursTheHoverOfBothGlowButtons) {
    TAdvGlowButton* const dockGlow = Find<TAdvGlowButton>("DemoDockPanelGlow");
    TAdvGlowButton* const toolBarGlow = Find<TAdvGlowButton>("DemoToolBarGlow");
    ASSERT_NE(dockGlow, nullptr);
    ASSERT_NE(toolBarGlow, nullptr);
    // The dock button's old hover face is the reference for both buttons in the loop below.
    const TColor before = HotFace(dockGlow);
    ClickButton("GlowHotButton");
    // One end of the hot gradient is read through each button, which shows that the change reached
    // both appearances.
    EXPECT_EQ(dockGlow->Appearance()->ColorHot(), TColor(0xF0C890));
    EXPECT_EQ(toolBarGlow->Appearance()->ColorHotTo(), TColor(0xF0C890));
    for (TAdvGlowButton* glow : {dockGlow, toolBarGlow}) {
        const TColor after = HotFace(glow);
        // Both limits are needed: the face must lie close to the new colour and also well away
        // from the old one, or a hover that had looked like this from the start would pass.
        EXPECT_LT(ColorDistance(after, 0xF0C890), 12) << glow->Name().toStdString();
        EXPECT_GT(ColorDistance(after, before), 40) << glow->Name().toStdString();
    }
}

}  // namespace
}  // namespace AdvToolBar
