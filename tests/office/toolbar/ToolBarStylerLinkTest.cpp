// The toolbar's side of its styler: the change broadcast, the look given to items, and the
// colour tones a ribbon pager lends instead.
#include "office/glow/GlowAppearance.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/ToolBarContainer.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Font.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using namespace ToolBarDoubles;

// A styler with a library style, as the office stylers have.
class TStyledStyler : public TCustomAdvToolBarStyler, public IAdvStyle {
public:
    using TCustomAdvToolBarStyler::TCustomAdvToolBarStyler;
    // Stores the style as the styler's own, from where the toolbar reads it when it applies the
    // styler to its controls.
    void SetComponentStyle(TAdvStyle AStyle) override { SetAdvStyle(AStyle); }
};

class TStyledItem : public TGraphicControl, public IAdvStyle {
public:
    using TGraphicControl::TGraphicControl;
    // Keeps each style it is given in order, so a test can tell no call from one call or a
    // repeated one.
    void SetComponentStyle(TAdvStyle AStyle) override { styles.push_back(AStyle); }
    std::vector<TAdvStyle> styles;
};

class TStyledGlowButton : public TAdvGlowButton {
public:
    using TAdvGlowButton::TAdvGlowButton;
    // Lets a test decide whether the button counts as a drop-down, which is what the toolbar goes
    // by when it hands out the library style.
    bool IsDropDown() const override { return dropDown; }
    void SetComponentStyle(TAdvStyle AStyle) override { styles.push_back(AStyle); }
    bool dropDown = false;
    std::vector<TAdvStyle> styles;
};

// A button showing this colour took it from the test's styler, and a font showing the next one
// took it from the tones.
constexpr TColor kStylerButtonColor = TColor(0x00123456);
constexpr TColor kTonesText = TColor(0x00654321);

class ToolBarStylerLink : public ToolBarForm {
protected:
    // Tones also switch the unit's glow animation off; later tests expect it as it was.
    void SetUp() override {
        ToolBarForm::SetUp();
        savedGlowInterval_ = GlowInterval;
    }
    void TearDown() override {
        // Both are globals. An empty TColorTones means there are no tones to apply, so nothing
        // carries over to the next test.
        CurrentColorTones = TColorTones{};
        GlowInterval = savedGlowInterval_;
        ToolBarForm::TearDown();
    }
    TStyledStyler* NewStyler() {
        auto* const styler = new TStyledStyler(form_.get());
        styler->GlowButtonAppearance()->SetColor(kStylerButtonColor);
        return styler;
    }
    // Creates the control with the form as its owner and sets the parent last, so it already has
    // its size when it joins the toolbar. Joining is what gives a glow button its look, its tones
    // and its handlers in the tests below.
    template <typename T>
    T* AddTo(TWinControl* Parent) {
        auto* const control = new T(form_.get());
        control->SetBounds(0, 0, 23, 22);
        control->SetParent(Parent);
        return control;
    }
    int savedGlowInterval_ = 0;

    static TColorTones SomeTones() {
        TColorTones tones;
        // The last of the three is the text colour, which the tests look for in the buttons'
        // fonts. The other tones keep their defaults.
        tones.Background = TColorTone{clSilver, clGray, kTonesText};
        return tones;
    }
};

TEST_F(ToolBarStylerLink, ChangeCodesGiveButtonsTheLookAndEveryCodeTheColour) {
    TAdvToolBar* const toolBar = NewToolBar();
    TStyledStyler* const styler = NewStyler();
    toolBar->SetToolBarStyler(styler);
    auto* const button = AddTo<TAdvGlowButton>(toolBar);
    ASSERT_EQ(button->Appearance()->Color(), kStylerButtonColor);
    struct Case {
        int code;
        bool takesLook;
    };
    for (const Case c :
         {Case{kStylerGeneralChange, true}, Case{kStylerGlowButtonChanged, true},
          Case{kStylerDragGripChanged, false}, Case{kStylerBackGroundChanged, false}}) {
        SCOPED_TRACE(c.code);
        // Red stands for a look the styler didn't give. It must survive the codes that don't
        // concern buttons and be replaced by the others.
        button->Appearance()->SetColor(clRed);
        // The colour differs for each code, so a match shows that this very broadcast set it and
        // not an earlier one.
        styler->Color()->SetColor(TColor(0x00010203 + c.code));
        toolBar->StylerChanged(c.code);
        EXPECT_EQ(button->Appearance()->Color(), c.takesLook ? kStylerButtonColor : clRed);
        EXPECT_EQ(toolBar->Color(), TColor(0x00010203 + c.code));
    }
}

TEST_F(ToolBarStylerLink, DragGripChangeLaysTheItemsOutAgain) {
    TAdvToolBar* const toolBar = NewToolBar();
    TControl* const item = AddItem(toolBar, 0, 23);
    // With the grip the first item starts at 9 and without it at 2, so the grip takes 7 pixels.
    // The new style moves nothing until the change is broadcast and the items are laid out again.
    ASSERT_EQ(item->Left(), 9);
    toolBar->CurrentToolBarStyler()->SetDragGripStyle(dsNone);
    toolBar->StylerChanged(kStylerDragGripChanged);
    EXPECT_EQ(item->Left(), 2);
}

TEST_F(ToolBarStylerLink, LibraryStyleReachesStyledItemsAndDropDownGlowButtons) {
    TAdvToolBar* const toolBar = NewToolBar();
    TStyledStyler* const styler = NewStyler();
    toolBar->SetToolBarStyler(styler);
    auto* const item = AddTo<TStyledItem>(toolBar);
    auto* const dropDown = AddTo<TStyledGlowButton>(toolBar);
    dropDown->dropDown = true;
    auto* const plain = AddTo<TStyledGlowButton>(toolBar);

    // Under tsCustom there is no library style to pass on, so both lists are still empty when the
    // next style is applied and must then hold exactly one entry.
    styler->SetComponentStyle(tsCustom);
    toolBar->ApplyStylerToControls();
    EXPECT_TRUE(item->styles.empty()) << "nothing under tsCustom";
    EXPECT_TRUE(dropDown->styles.empty());

    styler->SetComponentStyle(tsOffice2003Olive);
    toolBar->ApplyStylerToControls();
    EXPECT_EQ(item->styles, std::vector<TAdvStyle>{tsOffice2003Olive});
    EXPECT_EQ(dropDown->styles, std::vector<TAdvStyle>{tsOffice2003Olive});
    EXPECT_TRUE(plain->styles.empty()) << "a plain glow button only takes the appearance";
}

TEST_F(ToolBarStylerLink, FreedStylerGivesTheInternalLookBack) {
    TAdvToolBar* const toolBar = NewToolBar();
    TStyledStyler* const styler = NewStyler();
    toolBar->SetToolBarStyler(styler);
    auto* const button = AddTo<TAdvGlowButton>(toolBar);
    ASSERT_EQ(button->Appearance()->Color(), kStylerButtonColor);
    // The toolbar gets no call from the test after this. It has to notice by itself that its
    // styler is gone, drop the pointer and give its buttons the internal look again.
    delete styler;
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), toolBar->InternalToolBarStyler());
    EXPECT_EQ(button->Appearance()->Color(),
              toolBar->InternalToolBarStyler()->GlowButtonAppearance()->Color());
}

class ToolBarPagerTones : public ToolBarStylerLink {
protected:
    // Builds the chain from the outside in: the page is made on the pager and the toolbar on the
    // page, so the toolbar can find the pager by way of its page.
    void SetUp() override {
        ToolBarStylerLink::SetUp();
        pager = New<TRibbonPagerDouble>();
        page = New<TRibbonPageDouble>(pager);
        toolBar = NewToolBar(page);
    }
    TRibbonPagerDouble* pager = nullptr;
    TRibbonPageDouble* page = nullptr;
    TAdvToolBar* toolBar = nullptr;
};

TEST_F(ToolBarPagerTones, PagerIsFoundThroughThePage) {
    EXPECT_EQ(toolBar->GetToolBarPager(), pager);
    EXPECT_FALSE(toolBar->UsesPagerTones());
    // Having a pager isn't enough. The pager itself must say that it applies tones.
    pager->colorTones = true;
    EXPECT_TRUE(toolBar->UsesPagerTones());
    EXPECT_EQ(NewToolBar()->GetToolBarPager(), nullptr);
}

TEST_F(ToolBarPagerTones, GlowButtonsTakeTheTonesOnlyWhileThePagerAppliesThem) {
    auto* const button = AddTo<TAdvGlowButton>(toolBar);
    auto* const container = AddTo<TAdvToolBarContainer>(toolBar);
    auto* const inner = AddTo<TAdvGlowButton>(container);
    auto* const other = AddTo<TStyledItem>(toolBar);
    const TColor textBefore = button->Font()->Color();

    // Two things are needed before a button changes: the pager applies tones, and there are tones
    // to apply. Each is tried first without the other, and the font must keep its colour both
    // times.
    CurrentColorTones = SomeTones();
    toolBar->UpdateGlowButtonTones();
    EXPECT_EQ(button->Font()->Color(), textBefore) << "the pager applies no tones";

    pager->colorTones = true;
    CurrentColorTones = TColorTones{};
    toolBar->UpdateGlowButtonTones();
    EXPECT_EQ(button->Font()->Color(), textBefore) << "no tones to apply";

    CurrentColorTones = SomeTones();
    toolBar->UpdateGlowButtonTones();
    EXPECT_EQ(button->Font()->Color(), kTonesText);
    EXPECT_EQ(inner->Font()->Color(), kTonesText) << "inside a container too";
    // The item sits on the same toolbar, but updating tones hands out no library style.
    EXPECT_TRUE(other->styles.empty());

    // No further update follows. The button takes the tones as it joins, since both conditions
    // hold by now.
    auto* const joining = AddTo<TAdvGlowButton>(toolBar);
    EXPECT_EQ(joining->Font()->Color(), kTonesText) << "a joining button takes the tones";
}

TEST_F(ToolBarPagerTones, RibbonHandlersAreHookedOnAPageOnly) {
    auto* const button = AddTo<TAdvGlowButton>(toolBar);
    // Joining the toolbar may already have set these handlers. They are cleared so that the check
    // can only pass through the explicit hook call.
    button->OnInternalKeyDown = nullptr;
    button->OnSetButtonSize = nullptr;
    button->OnGetShortCutHintPos = nullptr;
    toolBar->HookGlowButtonEvents();
    EXPECT_TRUE(button->OnInternalKeyDown && button->OnSetButtonSize &&
                button->OnGetShortCutHintPos);

    TAdvToolBar* const onForm = NewToolBar();
    auto* const formButton = AddTo<TAdvGlowButton>(onForm);
    // The same call on a toolbar without a page must leave the handlers unset.
    onForm->HookGlowButtonEvents();
    EXPECT_FALSE(formButton->OnInternalKeyDown || formButton->OnSetButtonSize ||
                 formButton->OnGetShortCutHintPos);
    EXPECT_FALSE(bool(formButton->OnInternalClick));

    TAdvToolBar* const docked = NewToolBar(New<TRecordingDockPanel>());
    // Here the click handler comes with joining a docked toolbar, without a call to
    // HookGlowButtonEvents.
    EXPECT_TRUE(bool(AddTo<TAdvGlowButton>(docked)->OnInternalClick))
        << "a docked toolbar's buttons close its option drop-down";
}

}  // namespace
}  // namespace AdvToolBar
