// The toolbar button's model and interaction: creation, groups, the check style, the
// drop-down zone, the state table over event sequences, the hot look and its timer, sizing,
// the disabled glyph, the image and action links.
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/graphics/Font.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/MouseInput.h"
#include "tests/kit/FakeClock.h"
#include "tests/office/toolbar/ToolBarButtonTestKit.h"

#include <gtest/gtest.h>

namespace {

using AdvToolBar::TAdvToolBarButton;

// Drives toolbar buttons by direct calls and simulated mouse input, and checks their state,
// grouping, hot look, drop-down and size. The model tests run on a shown form, while the sizing
// tests leave showing it out. Buttons on one toolbar affect one another: members of a group
// release each other, and the toolbar keeps a single hot button and an order of recent use.
// Several tests therefore act on one button and read the result on another.
class ToolBarButtonModel : public ToolBarButtonForm {
protected:
    void SetUp() override {
        ToolBarButtonForm::SetUp();
        UiInput::ShowForm(form_.get());
    }
};

TEST_F(ToolBarButtonModel, CreateSetsStyleFontAndDefaults) {
    // No owner and no toolbar, so the values below are the constructor's own: the size stays 22 x
    // 23 although AutoSize is on.
    TAdvToolBarButton button(nullptr);
    EXPECT_EQ(button.Width(), 22);
    EXPECT_EQ(button.Height(), 23);
    EXPECT_EQ(button.ControlStyle(), csCaptureMouse | csDoubleClicks);
    EXPECT_FALSE(button.ParentFont());
    EXPECT_EQ(button.Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(button.AutoSize());
    EXPECT_EQ(button.Version(), QStringLiteral("6.1.3.0"));
    EXPECT_EQ(button.ImageIndex(), -1);
    EXPECT_EQ(button.Index(), -1);
    EXPECT_EQ(button.State(), AdvToolBar::absUp);
    // Without a host the button never turns hot.
    button.SetHot(true);
    EXPECT_FALSE(button.Hot());
}

TEST_F(ToolBarButtonModel, GroupOfTwoButtons) {
    TAdvToolBarButton* const first = AddButton();
    TAdvToolBarButton* const second = AddButton();
    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    first->SetDown(true);
    // Both buttons have GroupIndex 1 on the same toolbar, so pressing the second releases the
    // first.
    UiInput::Click(second, 5, 5);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());
    // Clicking the down button again leaves it down.
    UiInput::Click(second, 5, 5);
    EXPECT_TRUE(second->Down());
    // AllowAllUp set on one reaches the other through the broadcast.
    first->SetAllowAllUp(true);
    EXPECT_TRUE(second->AllowAllUp());
    // With AllowAllUp, clicking the button that is down releases it, and the group is left with
    // none down.
    UiInput::Click(second, 5, 5);
    EXPECT_FALSE(second->Down());
    EXPECT_FALSE(first->Down());
}

TEST_F(ToolBarButtonModel, StoredDownOfAGroupAppliesInLoaded) {
    TAdvToolBarButton* const partner = AddButton();
    partner->SetGroupIndex(1);
    partner->SetDown(true);
    // Between BeginLoading and EndLoading a group member's Down is only remembered. The partner is
    // therefore still down before EndLoading, and is released when the stored value is applied.
    form_->BeginLoading();
    auto* const loaded = new TAdvToolBarButton(form_.get());
    loaded->SetAdvToolBar(toolBar_);
    loaded->SetGroupIndex(1);
    loaded->SetDown(true);
    EXPECT_TRUE(partner->Down());
    form_->EndLoading();
    EXPECT_TRUE(loaded->Down());
    EXPECT_FALSE(partner->Down());
}

TEST_F(ToolBarButtonModel, CheckButtonTogglesOnClicksReleasedInside) {
    TAdvToolBarButton* const button = AddButton();
    // The button has no GroupIndex, so the toggling below comes from the style alone.
    button->SetStyle(AdvToolBar::tasCheck);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    UiInput::Click(button, 5, 5);
    EXPECT_TRUE(button->Down());
    UiInput::Click(button, 5, 5);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 2);
    // Pressed inside, released outside: nothing changes.
    UiInput::MousePress(button, mbLeft, 5, 5);
    // y 60 is below the button, which is 22 high on this 26 high toolbar. ssLeft keeps the mouse
    // button held, so this is a drag out of the button and not a plain move.
    UiInput::MouseMove(button, 5, 60, ssLeft);
    UiInput::MouseRelease(button, mbLeft, 5, 60);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ToolBarButtonModel, SplitDropDownZone) {
    auto* const menu = new TRecordingDropDownMenu(form_.get());
    struct Case {
        int x;
        bool split;
        bool dropsDown;
    };
    // On a split button 40 wide the drop-down zone is the last 13 pixels: 26 still clicks and 27
    // opens the menu. Without the split even x 5 opens it, and OnClick stays silent.
    for (const Case& c : {Case{26, true, false}, Case{27, true, true}, Case{5, false, true}}) {
        SCOPED_TRACE(c.x);
        TAdvToolBarButton* const button = AddButton();
        // AutoSize could replace the width of 40 from which the zone's edge is counted.
        button->SetAutoSize(false);
        button->SetDropDownButton(true);
        button->SetDropDownSplit(c.split);
        button->SetDropDownMenu(menu);
        button->SetBounds(button->Left(), 0, 40, 22);
        int clicks = 0;
        int dropDowns = 0;
        button->OnClick = [&clicks](TObject*) { ++clicks; };
        button->OnDropDown = [&dropDowns](TObject*) { ++dropDowns; };
        bool selectedWhileOpen = false;
        // MenuSel holds only while the menu is open, so it is read from inside Popup and again
        // after the click has returned. The lambda refers to locals of this pass, so each pass
        // must set a new one before it clicks.
        menu->whileOpen = [&] { selectedWhileOpen = button->MenuSel(); };
        menu->popups = 0;
        UiInput::Click(button, c.x, 5);
        EXPECT_EQ(dropDowns, c.dropsDown ? 1 : 0);
        EXPECT_EQ(clicks, c.dropsDown ? 0 : 1);
        EXPECT_EQ(menu->popups, c.dropsDown ? 1 : 0);
        if (c.dropsDown) {
            EXPECT_EQ(menu->at, button->ClientToScreen(TPoint(0, button->Height())));
            // The styler is recorded when Popup is called, so the button has to hand the menu the
            // toolbar's menu styler before opening it.
            EXPECT_EQ(menu->stylerAtPopup,
                      toolBar_->CurrentToolBarStyler()->CurrentAdvMenuStyler());
            EXPECT_TRUE(selectedWhileOpen);
            EXPECT_FALSE(button->MenuSel());
        }
        // The button's handlers refer to the counters of this pass, so it must not outlive them.
        delete button;
    }
}

// The state after each step of a scripted sequence.
TEST_F(ToolBarButtonModel, StateTableOverEventSequences) {
    TAdvToolBarButton* const plain = AddButton();
    TAdvToolBarButton* const grouped = AddButton();
    grouped->SetGroupIndex(3);
    // Repaints and handles pending events before reading the state. It is used after SetEnabled;
    // the mouse steps are read directly.
    const auto state = [](TAdvToolBarButton* Button) {
        Button->Repaint();
        UiInput::ProcessEvents();
        return Button->State();
    };
    UiInput::MouseMove(plain, 5, 5);
    EXPECT_TRUE(plain->Hot());
    UiInput::MousePress(plain, mbLeft, 5, 5);
    EXPECT_EQ(plain->State(), AdvToolBar::absDown);
    // With the mouse button held, leaving raises the button and coming back lowers it again; the
    // release then ends in absUp because a plain button does not stay down.
    UiInput::MouseMove(plain, 5, 80, ssLeft);
    EXPECT_EQ(plain->State(), AdvToolBar::absUp);
    UiInput::MouseMove(plain, 5, 5, ssLeft);
    EXPECT_EQ(plain->State(), AdvToolBar::absDown);
    UiInput::MouseRelease(plain, mbLeft, 5, 5);
    EXPECT_EQ(plain->State(), AdvToolBar::absUp);

    UiInput::Click(grouped, 5, 5);
    // A click leaves a group member in absExclusive, its resting state while Down, where the plain
    // button went back to absUp.
    EXPECT_EQ(grouped->State(), AdvToolBar::absExclusive);
    // Hot is refused outside absUp.
    grouped->SetHot(true);
    EXPECT_FALSE(grouped->Hot());
    // Pressed again and released outside: it stays held down.
    UiInput::MousePress(grouped, mbLeft, 5, 5);
    UiInput::MouseMove(grouped, 5, 80, ssLeft);
    UiInput::MouseRelease(grouped, mbLeft, 5, 80);
    EXPECT_EQ(grouped->State(), AdvToolBar::absExclusive);
    EXPECT_TRUE(grouped->Down());

    grouped->SetEnabled(false);
    EXPECT_EQ(state(grouped), AdvToolBar::absDisabled);
    grouped->SetEnabled(true);
    // Enabling brings back the state that fits Down: absExclusive here, and absUp for the plain
    // button below.
    EXPECT_EQ(state(grouped), AdvToolBar::absExclusive);
    plain->SetEnabled(false);
    EXPECT_EQ(state(plain), AdvToolBar::absDisabled);
    plain->SetEnabled(true);
    EXPECT_EQ(state(plain), AdvToolBar::absUp);

    // Down from code: a plain button stays up, a group member goes down.
    plain->SetDown(true);
    EXPECT_FALSE(plain->Down());
    TAdvToolBarButton* const other = AddButton();
    other->SetGroupIndex(3);
    // The new button joins group 3 and takes Down over from the grouped one, which goes back to
    // absUp without any mouse input.
    other->SetDown(true);
    EXPECT_EQ(other->State(), AdvToolBar::absExclusive);
    EXPECT_EQ(grouped->State(), AdvToolBar::absUp);
}

TEST_F(ToolBarButtonModel, UnHotTimerEndsTheHotLookWithoutLeave) {
    // The fake clock has to be in place before the mouse move makes the button hot, so that
    // Advance drives the timer.
    FakeClock clock;
    TAdvToolBarButton* const button = AddButton();
    int leaves = 0;
    UiInput::MouseMove(button, 5, 5);
    button->OnMouseLeave = [&leaves](TObject*) { ++leaves; };
    ASSERT_TRUE(button->Hot());
    // The cursor is still over the button here, so the passing of time alone does not end the hot
    // look.
    clock.Advance(50);
    EXPECT_TRUE(button->Hot());
    // The cursor is elsewhere, but no CM_MOUSELEAVE came.
    MouseInput::SetCursorPos(button->ClientToScreen(TPoint(5, 300)));
    clock.Advance(10);
    EXPECT_FALSE(button->Hot());
    EXPECT_FALSE(button->MouseInControl());
    // The timer clears both Hot and MouseInControl, yet OnMouseLeave is not called.
    EXPECT_EQ(leaves, 0);
}

TEST_F(ToolBarButtonModel, OneHotButtonOnAToolBar) {
    TAdvToolBarButton* const first = AddButton();
    TAdvToolBarButton* const second = AddButton();
    // The result tells whether the hot button changed: setting nullptr returns true while a button
    // is hot and false once none is.
    EXPECT_TRUE(toolBar_->SetHotMenuButton(first));
    EXPECT_EQ(toolBar_->HotButton(), first);
    // SetHot on a button also updates the toolbar, which takes the hot look from the first button.
    second->SetHot(true);
    EXPECT_FALSE(first->Hot());
    EXPECT_EQ(toolBar_->HotButton(), second);
    EXPECT_TRUE(toolBar_->SetHotMenuButton(nullptr));
    EXPECT_EQ(toolBar_->HotButton(), nullptr);
    EXPECT_FALSE(toolBar_->SetHotMenuButton(nullptr));
    second->SetHot(true);
    // The toolbar must forget a hot button that is deleted, or HotButton would point to freed
    // memory.
    delete second;
    EXPECT_EQ(toolBar_->HotButton(), nullptr);
}

TEST_F(ToolBarButtonModel, ClickPromotesTheButtonAndHidesNothingElse) {
    TAdvToolBarButton* const first = AddButton();
    TAdvToolBarButton* const second = AddButton();
    UiInput::Click(second, 5, 5);
    ASSERT_GE(toolBar_->RUControls().Count(), 2);
    // RUControls holds the button clicked last at index 0, so each click moves its button to the
    // front.
    EXPECT_EQ(toolBar_->RUControls().Items(0), second);
    UiInput::Click(first, 5, 5);
    EXPECT_EQ(toolBar_->RUControls().Items(0), first);
}

class ToolBarButtonSizing : public ToolBarButtonForm {};

TEST_F(ToolBarButtonSizing, WidthsOnAToolBarAndOnTheQuickAccessToolBar) {
    TImageList* const images = NewImages(2);
    auto* const quickAccess = New<AdvToolBar::ToolBarDoubles::TQuickAccessToolBarDouble>();
    quickAccess->SetBounds(0, 100, 300, 26);
    quickAccess->images = images;
    struct Case {
        const char* name;
        bool onQuickAccess;
        bool images;
        bool dropDown;
        int width;
    };
    // The drop-down section adds 12 to the bare width: 15 + 12 = 27. An image 16 wide gives 16 + 8
    // = 24, and the quick access toolbar adds 8 more, which makes 32.
    for (const Case& c :
         {Case{"bare", false, false, false, 15}, Case{"drop-down", false, false, true, 27},
          Case{"image", false, true, false, 24},
          Case{"image, quick access", true, true, false, 32}}) {
        SCOPED_TRACE(c.name);
        toolBar_->SetImages(c.images ? images : nullptr);
        auto* const button = new TAdvToolBarButton(form_.get());
        if (c.onQuickAccess) {
            // On the quick access toolbar the button is tied by its parent alone and uses that
            // toolbar's image list.
            button->SetParent(quickAccess);
        } else {
            button->SetAdvToolBar(toolBar_);
        }
        button->SetDropDownButton(c.dropDown);
        button->SetImageIndex(c.images ? 0 : -1);
        EXPECT_EQ(button->Width(), c.width);
        delete button;
    }
}

TEST_F(ToolBarButtonSizing, HeightFloors) {
    TAdvToolBarButton* const plain = AddButton();
    EXPECT_EQ(plain->Height(), 22);  // 26 - 4
    toolBar_->SetShowCaption(true);
    toolBar_->SetBounds(0, 0, 400, 50);
    // The caption takes its height out of the room for buttons, so it is subtracted along with the
    // margin of 4.
    plain->AdjustSize();
    EXPECT_EQ(plain->Height(), 50 - toolBar_->CaptionHeight() - 4);
    auto* const quickAccess = New<AdvToolBar::ToolBarDoubles::TQuickAccessToolBarDouble>();
    quickAccess->buttonsRect = TRect(0, 2, 300, 30);
    auto* const onQuickAccess = new TAdvToolBarButton(form_.get());
    onQuickAccess->SetParent(quickAccess);
    // The buttons' rectangle runs from 2 to 30, which is 28 high, and the button is one less.
    EXPECT_EQ(onQuickAccess->Height(), 27);
}

TEST_F(ToolBarButtonSizing, VerticalButtonLengthAndBreadth) {
    toolBar_->SetPosition(AdvToolBar::daLeft);
    TImageList* const images = NewImages(1);
    toolBar_->SetImages(images);
    TAdvToolBarButton* const button = AddButton();
    button->SetImageIndex(0);
    button->SetDropDownButton(true);
    // Length 16 + 8, with the section 36; breadth max("gh", 16) + 8.
    EXPECT_EQ(button->Height(), 36);
    EXPECT_EQ(button->Width(), 24);
    // The extent is measured across the toolbar, so on a vertical one it is the button's Width of
    // 24 and not its Height of 36.
    EXPECT_EQ(toolBar_->GetMaxButtonExtent(), 24);
}

TEST_F(ToolBarButtonSizing, DisabledGlyphIsMadeGrey) {
    TAdvToolBarButton* const button = AddButton();
    TBitmap glyph(2, 1);
    glyph.Canvas()->SetPixels(0, 0, clWhite);
    glyph.Canvas()->SetPixels(1, 0, clBlack);
    button->SetGlyph(&glyph);
    // Both results agree with half the brightness plus 96: 255 / 2 + 96 = 223 for white and 0 + 96
    // = 96 for black.
    EXPECT_EQ(button->GlyphDisabled()->Canvas()->Pixels(0, 0), TColor(RGB(223, 223, 223)));
    EXPECT_EQ(button->GlyphDisabled()->Canvas()->Pixels(1, 0), TColor(RGB(96, 96, 96)));
    // The grey copy is a bitmap of its own, so the glyph keeps its colours.
    EXPECT_EQ(button->Glyph()->Canvas()->Pixels(0, 0), clWhite);
}

TEST_F(ToolBarButtonSizing, ShadeIsAGreySilhouetteOnTheKeyColour) {
    TAdvToolBarButton* const button = AddButton();
    TBitmap glyph(3, 3);
    glyph.Canvas()->Brush()->SetColor(clFuchsia);
    glyph.Canvas()->FillRect(TRect(0, 0, 3, 3));
    glyph.Canvas()->SetPixels(1, 1, clBlue);
    button->SetGlyph(&glyph);
    button->GenerateShade();
    // The blue centre differs from the fuchsia around it and turns mid grey; the corner is
    // background and keeps the key colour.
    EXPECT_EQ(button->GlyphShade()->Canvas()->Pixels(1, 1), TColor(0x808080));
    EXPECT_EQ(button->GlyphShade()->Canvas()->Pixels(0, 2), clFuchsia);
}

TEST_F(ToolBarButtonSizing, FreeingTheToolBarImagesClearsImageIndex) {
    TImageList* const images = NewImages(2);
    toolBar_->SetImages(images);
    TAdvToolBarButton* const button = AddButton();
    button->SetImageIndex(1);
    // The list belongs to the toolbar's settings, not the button's, yet the button must drop its
    // index, which would otherwise refer to a list that is gone.
    delete images;
    EXPECT_EQ(button->ImageIndex(), -1);
}

TEST_F(ToolBarButtonSizing, ActionKeepsGroupImageAndDownInStep) {
    auto* const actions = new TActionList(form_.get());
    auto* const action = new TAction(form_.get());
    action->SetActionList(actions);
    action->SetGroupIndex(2);
    action->SetImageIndex(4);
    TAdvToolBarButton* const button = AddButton();
    button->SetAction(action);
    EXPECT_EQ(button->GroupIndex(), 2);
    EXPECT_EQ(button->ImageIndex(), 4);
    // The GroupIndex taken from the action matters here, since a plain button refuses Down from
    // code. Later changes of the action reach the button without setting it again.
    action->SetChecked(true);
    EXPECT_TRUE(button->Down());
    action->SetImageIndex(5);
    EXPECT_EQ(button->ImageIndex(), 5);
}

}  // namespace
