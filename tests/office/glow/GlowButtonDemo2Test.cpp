// The demo program's "Glow buttons II" sheet: sampled pixels of the transparent button, the
// disabled and the styled buttons, the bottom drop-down part and the key-tip badges.
#include "office/glow/GlowKeyTip.h"
#include "platform/ui/ListBox.h"
#include "tests/office/glow/GlowForm.h"
#include "tools/office-demo/GlowButtonDemo.h"
#include "tools/office-demo/GlowButtonDemo2.h"
#include "tools/office-demo/OfficeDemoWindow.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using UiPixels::PixelAt;
using UiPixels::PixelIs;

class GlowDemo2 : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        demo.reset(CreateGlowButtonDemo2(nullptr));
        UiInput::ShowForm(demo.get());
        UiInput::ProcessEvents();
    }
    void TearDown() override {
        demo.reset();
        GlowForm::TearDown();
    }
    TAdvGlowButton* Button(const QString& name) { return GlowDemoButton(demo.get(), name); }

    std::unique_ptr<TForm> demo;
};

TEST_F(GlowDemo2, IsListed) {
    TOfficeDemoWindow window(nullptr);
    bool listed = false;
    for (int i = 0; i < window.DemoList()->Count(); ++i) {
        listed =
            listed || window.DemoList()->Items()->Strings(i) == QStringLiteral("Glow buttons II");
    }
    EXPECT_TRUE(listed);
}

TEST_F(GlowDemo2, TransparentButtonShowsThePanelsGradient) {
    TAdvGlowButton* clear = Button(QStringLiteral("Transparent"));
    auto* panel = dynamic_cast<TControl*>(demo->FindComponent(QStringLiteral("Gradient")));
    ASSERT_NE(panel, nullptr);
    const QImage face = UiPixels::Render(clear);
    const QImage ground = UiPixels::Render(panel);
    for (const TPoint p : {TPoint(4, 4), TPoint(90, 36)}) {
        EXPECT_EQ(PixelAt(face, p.X, p.Y),
                  PixelAt(ground, clear->Left() + p.X, clear->Top() + p.Y));
    }
    EXPECT_NE(PixelAt(face, 4, 4), PixelAt(face, 4, 36)) << "a gradient, not a flat colour";
}

TEST_F(GlowDemo2, DisabledStyledAndDropDownFaces) {
    TAdvGlowButton* disabled = Button(QStringLiteral("Disabled"));
    EXPECT_TRUE(
        PixelIs(UiPixels::Render(disabled), 100, 3, disabled->Appearance()->ColorDisabled(), 8));
    std::set<TColor> styleFaces;
    for (int i = 0; i < 4; ++i) {
        TAdvGlowButton* button = Button(QStringLiteral("Style%1").arg(i));
        styleFaces.insert(PixelAt(UiPixels::Render(button), 10, 10));
    }
    EXPECT_EQ(styleFaces.size(), 4u) << "four looks";
    TAdvGlowButton* bottom = Button(QStringLiteral("SplitBottom"));
    const QImage image = UiPixels::Render(bottom);
    // The arrow of the 14-pixel part at the bottom.
    const int x = (bottom->Width() - 5) / 2;
    const int y = bottom->Height() - 14 + (14 - 3) / 2 + 1;
    EXPECT_TRUE(PixelIs(image, x + 2, y, clBlack));
}

TEST_F(GlowDemo2, KeyTipsShowOnTheFormsShow) {
    for (int i = 0; i < 8; ++i) {
        TAdvGlowButton* button = Button(QStringLiteral("Layout%1").arg(i));
        ASSERT_NE(button->ShortCutHintWindow(), nullptr);
        EXPECT_TRUE(button->ShortCutHintWindow()->Visible());
        EXPECT_EQ(button->ShortCutHintWindow()->Caption(), QString(QChar(u'1' + i)));
    }
    EXPECT_TRUE(Button(QStringLiteral("SplitRight"))->ShortCutHintWindow()->Visible());
}

}  // namespace
