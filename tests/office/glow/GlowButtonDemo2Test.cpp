// The demo program's "Glow buttons II" sheet: sampled pixels of the transparent button, the
// disabled and the styled buttons, the bottom drop-down part and the key-tip badges.
#include "office/glow/GlowKeyTip.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Messages.h"
#include "tests/office/glow/GlowForm.h"
#include "tools/office-demo/GlowButtonDemo.h"
#include "tools/office-demo/GlowButtonDemo2.h"
#include "tools/office-demo/OfficeDemoWindow.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using UiPixels::PixelAt;
using UiPixels::PixelIs;

// The tests run the real demo form and look its buttons up by component name, so renaming a
// component on the sheet breaks them. Some read rendered pixels and compare them with the sheet's
// own colours or with the panel behind, while the key-tip test sends dialog keys to the form and
// follows the badge windows. The form is made without an owner and held by the fixture, which
// destroys it before the base class tears down.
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
        // The earlier result comes first in the condition, so a later entry with another name
        // cannot reset it.
        listed =
            listed || window.DemoList()->Items()->Strings(i) == QStringLiteral("Glow buttons II");
    }
    EXPECT_TRUE(listed);
}

TEST_F(GlowDemo2, TransparentButtonShowsThePanelsGradient) {
    TAdvGlowButton* clear = Button(QStringLiteral("Transparent"));
    auto* panel = dynamic_cast<TControl*>(demo->FindComponent(QStringLiteral("Gradient")));
    // The lookup goes by name and the cast by type; if either fails, the test must stop before the
    // panel is used.
    ASSERT_NE(panel, nullptr);
    const QImage face = UiPixels::Render(clear);
    const QImage ground = UiPixels::Render(panel);
    // Button pixels are shifted by the button's position to find the same spot on the panel: (4,
    // 4) on the button is (Left + 4, Top + 4) on the panel. The points lie near opposite corners.
    for (const TPoint p : {TPoint(4, 4), TPoint(90, 36)}) {
        EXPECT_EQ(PixelAt(face, p.X, p.Y),
                  PixelAt(ground, clear->Left() + p.X, clear->Top() + p.Y));
    }
    // Without this a panel of one colour would pass the loop above even if the button's place on
    // it were ignored.
    EXPECT_NE(PixelAt(face, 4, 4), PixelAt(face, 4, 36)) << "a gradient, not a flat colour";
}

TEST_F(GlowDemo2, DisabledStyledAndDropDownFaces) {
    TAdvGlowButton* disabled = Button(QStringLiteral("Disabled"));
    EXPECT_TRUE(
        PixelIs(UiPixels::Render(disabled), 100, 3, disabled->Appearance()->ColorDisabled(), 8));
    // A set drops duplicates, so four entries mean that no two styles share the sampled colour.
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
    // The arrow is taken as 5 wide and 3 high, centred in the part. (14 - 3) / 2 is 5 in whole
    // numbers, so this is the arrow's second row, 8 above the lower edge, and x + 2 below is its
    // middle column.
    const int y = bottom->Height() - 14 + (14 - 3) / 2 + 1;
    EXPECT_TRUE(PixelIs(image, x + 2, y, clBlack));
}

// The badges a user calls up with Alt: one per button with a key tip, beside its button
// wherever the form goes, and gone with Alt again, Escape or the form.
TEST_F(GlowDemo2, AltShowsTheKeyTipsWhichFollowTheFormAndGoWithIt) {
    TAdvGlowButton* const first = Button(QStringLiteral("Layout0"));
    EXPECT_EQ(first->ShortCutHintWindow(), nullptr) << "none before Alt";
    // Measures the badge from the button's corner on the screen, so the result stays equal when
    // form and badge move together and changes when only one does.
    const auto badgeOffset = [](TAdvGlowButton* Button) {
        const TPoint corner = Button->ClientToScreen(TPoint(0, 0));
        return TPoint(Button->ShortCutHintWindow()->Left() - corner.X,
                      Button->ShortCutHintWindow()->Top() - corner.Y);
    };
    // A result of 1 means the form took the key.
    EXPECT_EQ(demo->Perform(CM_DIALOGKEY, VK_MENU, 0), 1);
    for (int i = 0; i < 8; ++i) {
        TAdvGlowButton* const button = Button(QStringLiteral("Layout%1").arg(i));
        ASSERT_NE(button->ShortCutHintWindow(), nullptr);
        EXPECT_TRUE(button->ShortCutHintWindow()->Visible());
        // The captions count up from the character 1, so Layout0 shows 1 and Layout7 shows 8.
        EXPECT_EQ(button->ShortCutHintWindow()->Caption(), QString(QChar(u'1' + i)));
    }
    EXPECT_TRUE(Button(QStringLiteral("SplitRight"))->ShortCutHintWindow()->Visible());
    const TPoint offset = badgeOffset(first);

    // The form moves by 70 and 30 and keeps its size, so the buttons stay where they are within
    // it.
    demo->SetBounds(demo->Left() + 70, demo->Top() + 30, demo->Width(), demo->Height());
    UiInput::ProcessEvents();
    EXPECT_EQ(badgeOffset(first), offset) << "the badge moved with its button";

    EXPECT_EQ(demo->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 1);
    // The badge is hidden but its window still exists, since Visible is read through it; the next
    // Alt shows it again.
    EXPECT_FALSE(first->ShortCutHintWindow()->Visible());
    EXPECT_EQ(demo->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 0) << "Escape is not taken without tips";
    demo->Perform(CM_DIALOGKEY, VK_MENU, 0);
    EXPECT_TRUE(first->ShortCutHintWindow()->Visible());
    demo->Perform(CM_DIALOGKEY, VK_MENU, 0);
    EXPECT_FALSE(first->ShortCutHintWindow()->Visible()) << "Alt again";
    // The tips have to be up once more, or hiding the form would have nothing to prove.
    demo->Perform(CM_DIALOGKEY, VK_MENU, 0);
    demo->Hide();
    EXPECT_FALSE(first->ShortCutHintWindow()->Visible()) << "hidden with the form";
}

}  // namespace
