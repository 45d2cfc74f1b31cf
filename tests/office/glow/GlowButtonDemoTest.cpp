// The demo program's "Glow buttons I" form as a user sees it: the hover fading in tick by tick,
// the group's exclusive click and the split button's menu under the button.
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tests/office/glow/GlowForm.h"
#include "tools/office-demo/GlowButtonDemo.h"
#include "tools/office-demo/OfficeDemoWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using UiPixels::PixelAt;

// Adds up the absolute differences of the three low bytes, so equal colours give 0 and the
// greatest result is 3 * 255 = 765. For example, 0x000000 against 0x404040 gives 3 * 64 = 192.
int Distance(TColor a, TColor b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        sum += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
    }
    return sum;
}

// Each test gets a demo form of its own, already shown, and reaches its buttons by component name.
class GlowDemo : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        demo.reset(CreateGlowButtonDemo(nullptr));
        UiInput::ShowForm(demo.get());
    }
    // The reverse of SetUp: the demo form has to go while what GlowForm set up still stands.
    void TearDown() override {
        demo.reset();
        GlowForm::TearDown();
    }
    // The listing test checks these names for null. The other tests use the result unchecked, so a
    // renamed button has to be changed there too.
    TAdvGlowButton* Button(const char* name) {
        return GlowDemoButton(demo.get(), QString::fromLatin1(name));
    }
    // Pending events are handled first, so that the rendered face reflects the input just sent.
    // The sample is taken halfway across and 8 pixels below the top.
    TColor FacePixel(TAdvGlowButton* button) {
        UiInput::ProcessEvents();
        return PixelAt(UiPixels::Render(button), button->Width() / 2, 8);
    }
    // Lets every animation run out.
    void Settle() {
        // Twenty ticks leave a wide margin: the hover test finds the glow timer stopped after six.
        for (int tick = 0; tick < 20; ++tick) {
            Tick();
        }
    }

    std::unique_ptr<TForm> demo;
};

TEST_F(GlowDemo, IsListedByTheDemoWindow) {
    TOfficeDemoWindow window(nullptr);
    bool listed = false;
    for (int i = 0; i < window.DemoList()->Count(); ++i) {
        // The or keeps an earlier match when later entries differ.
        listed =
            listed || window.DemoList()->Items()->Strings(i) == QStringLiteral("Glow buttons I");
    }
    EXPECT_TRUE(listed);
    for (const char* name : {"AlignLeft", "AlignCenter", "AlignRight", "WordWrap", "Paste"}) {
        EXPECT_NE(Button(name), nullptr) << name;
    }
    // The group test relies on this start state: it takes AlignLeft as its sample of a pressed
    // face.
    EXPECT_TRUE(Button("AlignLeft")->Down());
    EXPECT_EQ(Button("WordWrap")->Style(), bsCheck);
    EXPECT_TRUE(Button("Paste")->DropDownButton());
}

TEST_F(GlowDemo, HoverMovesTheFaceFromNormalToHotTickByTick) {
    TAdvGlowButton* button = Button("WordWrap");
    // Has to be sampled before the mouse moves, as the fade starts from this colour.
    const TColor normal = FacePixel(button);
    UiInput::MouseMove(button, button->Width() / 2, 20);
    std::vector<TColor> faces;
    // The hot face is due on the fifth tick. The sixth gives the timer room to stop, which the
    // assertion after the loop requires before the last sample may count as final.
    for (int tick = 0; tick < 6; ++tick) {
        Tick();
        faces.push_back(FacePixel(button));
    }
    ASSERT_FALSE(button->GlowTimerRunning());
    const TColor hot = faces.back();
    EXPECT_GT(Distance(normal, hot), 40) << "the hot face differs from the normal one";
    // Starting from the whole distance means that the first tick must already bring the face
    // nearer.
    int last = Distance(normal, hot);
    for (int tick = 0; tick < 4; ++tick) {
        // Strictly less on each of the first four ticks: a tick that repeats a colour or steps
        // back fails.
        const int d = Distance(faces[std::size_t(tick)], hot);
        EXPECT_LT(d, last) << "tick " << tick + 1 << " is nearer the hot face";
        last = d;
    }
    // Index 4 is the fifth tick, since the samples count from 0.
    EXPECT_EQ(faces[4], hot) << "step 100 is the hot face";
}

TEST_F(GlowDemo, ClickingTheSecondOfTheGroupShowsItDownAndTheFirstUp) {
    TAdvGlowButton* left = Button("AlignLeft");
    TAdvGlowButton* center = Button("AlignCenter");
    TAdvGlowButton* right = Button("AlignRight");
    // Any animation still running would put a passing colour into the two reference samples.
    Settle();
    const TColor down = FacePixel(left);
    const TColor up = FacePixel(center);
    // If both references were equal, the colour checks at the end could not tell a pressed button
    // from a released one.
    ASSERT_NE(down, up);
    UiInput::Click(center, 30, 20);
    // The pointer leaves the clicked button, because a hovered face would not match the
    // references, which were sampled with no button hovered.
    UiInput::MouseMove(right, 30, 100);
    Settle();
    EXPECT_TRUE(center->Down());
    EXPECT_FALSE(left->Down());
    EXPECT_EQ(FacePixel(center), down);
    EXPECT_EQ(FacePixel(left), up);
    EXPECT_EQ(FacePixel(right), up);
}

TEST_F(GlowDemo, DropDownPartOpensTheMenuUnderTheButton) {
    TAdvGlowButton* paste = Button("Paste");
    // An Office popup menu: it opens in menu windows of its own.
    RECT shownAt;
    int items = 0;
    // While the scope lives, this driver runs in place of a user at the menu. It writes to locals
    // declared before the scope, so they outlive it.
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> scope([&](TMenuLoop& Loop) {
        // Position and item count are read inside the driver, while the menu loop still has its
        // window 0.
        GetWindowRect(Loop.Window(0)->Handle(), &shownAt);
        items = Loop.Window(0)->ItemCount();
    });
    // Six pixels in from the right edge hits the drop-down part and not the main face.
    UiInput::Click(paste, paste->Width() - 6, 20);
    // The button's bottom left corner, turned into screen coordinates because GetWindowRect
    // reports those.
    const TPoint expected = paste->ClientToScreen(TPoint(0, paste->Height()));
    EXPECT_EQ(TPoint(shownAt.Left, shownAt.Top), expected);
    EXPECT_EQ(items, 3);
}

// The keys a user tries on the form: Tab goes round the buttons, Space and Enter press the focused
// one, F4 drops the split button's menu, Alt and a letter click, and from the edit Enter is
// the OK button's and Escape the Cancel button's.
TEST_F(GlowDemo, TheButtonsFollowTheDialogKeys) {
    // The cast gives null for a missing component as well as for one of another type, and the
    // assertions below end the test in both cases.
    auto* const edit = dynamic_cast<TWinControl*>(demo->FindComponent(QStringLiteral("Note")));
    auto* const clicked = dynamic_cast<TLabel*>(demo->FindComponent(QStringLiteral("Clicked")));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(clicked, nullptr);
    int menus = 0;
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> scope(
        [&](TMenuLoop&) { ++menus; });

    // Focus is set first because Tab moves on from the focused button. The Space press then goes
    // to the button that Tab has just reached.
    Button("AlignLeft")->SetFocus();
    UiInput::PressKey(Button("AlignLeft"), VK_TAB);
    EXPECT_EQ(UiInput::KeyboardTarget(demo.get()), Button("AlignCenter"));
    UiInput::PressKey(Button("AlignCenter"), VK_SPACE, 0, QStringLiteral(" "));
    EXPECT_TRUE(Button("AlignCenter")->Down());
    EXPECT_EQ(clicked->Caption(), QStringLiteral("Clicked: Center"));
    Button("WordWrap")->SetFocus();
    UiInput::PressKey(Button("WordWrap"), VK_RETURN, 0, QStringLiteral("\r"));
    EXPECT_EQ(clicked->Caption(), QStringLiteral("Clicked: Word wrap"));
    Button("Paste")->SetFocus();
    UiInput::PressKey(Button("Paste"), VK_F4);
    // Exactly one: neither Space nor Enter before it may have opened a menu.
    EXPECT_EQ(menus, 1);

    const struct {
        std::uint16_t key;
        TShiftState shift;
        const char* text;
        const char* clicked;
    } fromTheEdit[] = {
        {VK_RETURN, 0, "\r", "Clicked: OK"},
        {VK_ESCAPE, 0, "\x1b", "Clicked: Cancel"},
        {'R', ssAlt, "r", "Clicked: Right"},
    };
    for (const auto& press : fromTheEdit) {
        SCOPED_TRACE(press.clicked);
        // Resetting the caption keeps the text of the previous row from passing for this one.
        clicked->SetCaption(QStringLiteral("Clicked: none"));
        // Every row starts from the edit again, wherever the previous key left the focus.
        edit->SetFocus();
        UiInput::PressKey(edit, press.key, press.shift, QString::fromLatin1(press.text));
        EXPECT_EQ(clicked->Caption(), QString::fromLatin1(press.clicked));
    }
}

}  // namespace
