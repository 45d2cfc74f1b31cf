#include "tests/platform/ui/ControlTestParts.h"

#include "platform/core/Exception.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts the notifications a control receives.
class Counting : public TGraphicControl {
public:
    explicit Counting(TComponent* owner) : TGraphicControl(owner) {}
    void WndProc(TMessage& message) override {
        ++counts[message.Msg];
        TGraphicControl::WndProc(message);
    }
    std::map<UINT, int> counts;
};

TEST(ControlMessageTest, SettersNotifyOnlyOnRealChanges) {
    struct Case {
        const char* what;
        UINT message;
        std::function<void(TControl&)> change;
    };
    const Case cases[] = {
        {"text", CM_TEXTCHANGED, [](TControl& c) { c.SetText("Go"); }},
        {"enabled", CM_ENABLEDCHANGED, [](TControl& c) { c.SetEnabled(false); }},
        {"visible", CM_VISIBLECHANGED, [](TControl& c) { c.SetVisible(false); }},
        {"colour", CM_COLORCHANGED, [](TControl& c) { c.SetColor(clRed); }},
        {"cursor", CM_CURSORCHANGED, [](TControl& c) { c.SetCursor(crHandPoint); }},
    };
    for (const Case& c : cases) {
        Counting control(nullptr);
        c.change(control);
        c.change(control);  // the same value again changes nothing
        EXPECT_EQ(control.counts[c.message], 1) << c.what;
    }
}

TEST(ControlMessageTest, FontAndColourFlowToChildrenThatFollowTheirParent) {
    ControlTestParts::OverlapForm f;
    f.panel->Font()->SetName("Arial");
    f.panel->Font()->SetSize(12);
    EXPECT_EQ(f.a->Font()->Name(), "Arial");
    EXPECT_EQ(f.a->Font()->Size(), 12);
    EXPECT_TRUE(f.a->ParentFont());
    // A font of its own ends following, until ParentFont is set again.
    f.b->Font()->SetName("Courier New");
    EXPECT_FALSE(f.b->ParentFont());
    f.panel->Font()->SetSize(14);
    EXPECT_EQ(f.b->Font()->Size(), 12);  // what it had when it stopped following
    f.b->SetParentFont(true);
    EXPECT_EQ(f.b->Font()->Name(), "Arial");
    EXPECT_EQ(f.b->Font()->Size(), 14);
    // A form has a font of its own; its controls take it when placed on it.
    EXPECT_FALSE(f.form->ParentFont());
    EXPECT_EQ(f.panel->Color(), clWhite);
}

// Loading tells each control of its parent's font once for every level above it. A control
// placed while loading has its parent's font already: loading leaves it as it is, rather than
// running the same change through every subtree again and again.
TEST(ControlMessageTest, LoadingLeavesAFontThatIsAlreadyTheParents) {
    TForm form(nullptr);
    form.BeginLoading();
    form.Font()->SetName("Arial");
    TWinControl* parent = &form;
    for (int level = 0; level < 4; ++level) {
        auto* const box = new TCustomControl(&form);
        box->SetParent(parent);
        parent = box;
    }
    auto* const leaf = new Counting(&form);
    leaf->SetParent(parent);
    EXPECT_EQ(leaf->Font()->Name(), "Arial");
    leaf->counts.clear();
    form.EndLoading();
    EXPECT_EQ(leaf->counts[CM_FONTCHANGED], 0);
    // A later change reaches it once.
    form.Font()->SetSize(15);
    EXPECT_EQ(leaf->Font()->Size(), 15);
    EXPECT_EQ(leaf->counts[CM_FONTCHANGED], 1);
}

// A control's font is made when first asked for; until then it follows its parent all the same.
TEST(ControlMessageTest, AFontNotYetAskedForIsTheParentsWhenAsked) {
    TForm form(nullptr);
    auto* const first = new TCustomControl(&form);
    auto* const second = new TCustomControl(&form);
    first->SetParent(&form);
    second->SetParent(&form);
    first->Font()->SetName("Arial");
    auto* const follower = new Counting(&form);
    auto* const stopped = new Counting(&form);
    follower->SetParent(first);
    stopped->SetParent(first);
    first->Font()->SetSize(13);
    // Stopping to follow keeps the font it followed until then.
    stopped->SetParentFont(false);
    first->Font()->SetSize(15);
    EXPECT_EQ(follower->Font()->Size(), 15);
    EXPECT_EQ(follower->Font()->Name(), "Arial");
    EXPECT_EQ(stopped->Font()->Size(), 13);
    // Moved before it was ever asked, it takes its new parent's.
    auto* const moved = new Counting(&form);
    moved->SetParent(first);
    second->Font()->SetName("Courier New");
    moved->SetParent(second);
    EXPECT_EQ(moved->Font()->Name(), "Courier New");
    // Once made, changes of the parent reach it as they always did.
    second->Font()->SetSize(20);
    EXPECT_EQ(moved->Font()->Size(), 20);
    EXPECT_TRUE(moved->ParentFont());
}

TEST(ControlMessageTest, ShowHintFollowsTheParentUnlessSetOnTheControl) {
    ControlTestParts::OverlapForm f;
    f.panel->SetShowHint(true);
    EXPECT_TRUE(f.a->ShowHint());
    f.a->SetShowHint(false);
    EXPECT_FALSE(f.a->ParentShowHint());
    f.panel->SetShowHint(false);
    f.panel->SetShowHint(true);
    EXPECT_FALSE(f.a->ShowHint());
}

TEST(ControlMessageTest, BroadcastStopsAtTheFirstControlThatAnswers) {
    TForm form(nullptr);
    auto* first = new Counting(&form);
    auto* second = new Counting(&form);
    first->SetParent(&form);
    second->SetParent(&form);
    TMessage message{CM_BUTTONPRESSED, 7, 0, 0};
    form.Broadcast(message);
    EXPECT_EQ(first->counts[CM_BUTTONPRESSED], 1);
    EXPECT_EQ(second->counts[CM_BUTTONPRESSED], 1);
    EXPECT_EQ(form.Perform(CM_HITTEST), 1);
}

TEST(ControlMessageTest, ParentLoopsAreRefused) {
    TForm form(nullptr);
    auto* outer = new ControlTestParts::Panel(&form, &form, "Outer", Bounds(0, 0, 50, 50), nullptr);
    auto* inner = new ControlTestParts::Panel(&form, outer, "Inner", Bounds(0, 0, 20, 20), nullptr);
    EXPECT_THROW(outer->SetParent(outer), EInvalidOperation);
    EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
    EXPECT_EQ(outer->Parent(), &form);
}

TEST(ControlMessageTest, ReparentingMovesTheControlBetweenWindows) {
    ControlTestParts::OverlapForm f;
    auto* other = new ControlTestParts::Panel(f.form.get(), f.form.get(), "Other",
                                              Bounds(150, 20, 100, 100), nullptr);
    f.form->Show();
    auto* inner =
        new ControlTestParts::Panel(f.form.get(), f.panel, "Inner", Bounds(0, 0, 20, 20), nullptr);
    ASSERT_TRUE(inner->HandleAllocated());
    inner->SetParent(other);
    EXPECT_EQ(f.panel->ControlCount(), 2);
    EXPECT_EQ(other->ControlCount(), 1);
    EXPECT_EQ(inner->Widget()->parentWidget(), other->Widget());
    EXPECT_TRUE(inner->Showing());
    f.b->SetParent(other);
    EXPECT_EQ(other->Controls(0), f.b);  // windowless children come first
    EXPECT_EQ(other->Controls(1), inner);
    EXPECT_THROW(other->Controls(2), EListError);
}

}  // namespace
