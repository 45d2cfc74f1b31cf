// The option drop-down's panel on its own: geometry with fake text metrics, the painted
// separator line, the control list when controls leave it, and the form's hiding.
#include "office/toolbar/OptionSelector.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarForm.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <gtest/gtest.h>

namespace {

// Five pixels a character: the entries' captions fit into the least width, as in Tahoma.
class NarrowTextMetrics final : public TextMetricsProvider {
public:
    static constexpr int kCharWidth = 5;
    FontMeasures Measures(const QFont& Font) const override { return wide.Measures(Font); }
    int Width(const QFont&, const QString& Text) const override {
        return kCharWidth * int(Text.size());
    }

private:
    FakeTextMetrics wide;
};

class OptionSelectorPanel : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        window = new AdvToolBar::TOptionSelectorWindow(form_.get());
        panel = new AdvToolBar::TControlSelectorPanel(window);
        panel->SetParent(window);
        window->SetOptionsPanel(panel);
        menu = new TPopupMenu(form_.get());
    }
    void Entries(bool AddAndRemove, bool Options) {
        panel->SetShowAddAndRemoveBtn(AddAndRemove);
        panel->SetOptionsMenu(Options ? menu : nullptr);
        panel->UpdateItemWidths();
    }

    NarrowTextMetrics fake;
    ScopedTextMetrics metrics{fake};
    AdvToolBar::TOptionSelectorWindow* window = nullptr;
    AdvToolBar::TControlSelectorPanel* panel = nullptr;
    TPopupMenu* menu = nullptr;
};

TEST_F(OptionSelectorPanel, ArrangeControlsGeometry) {
    Entries(false, false);
    panel->ArrangeControls();
    EXPECT_TRUE(panel->IsEmpty());

    Entries(true, true);
    panel->ArrangeControls();
    EXPECT_FALSE(panel->IsEmpty());
    EXPECT_EQ(TPoint(panel->Width(), panel->Height()), TPoint(136, 46));
    EXPECT_EQ(panel->OptionsBtn().BRect, TRect(3, 3, 133, 23));
    EXPECT_EQ(panel->AddAndRemoveBtn().BRect, TRect(3, 23, 133, 43));
    EXPECT_EQ(panel->OptionsBtn().BRect.Top - 4, -1) << "the separator line lies outside";

    TToolBarItemDouble* const control = AddItem(form_.get(), 0, 50, 22);
    EXPECT_EQ(panel->AddControl(control), 0);
    EXPECT_EQ(panel->AddControl(control), 0) << "listed once";
    EXPECT_EQ(panel->AddControl(nullptr), -1);
    panel->ArrangeControls();
    EXPECT_EQ(panel->Height(), 76);
    EXPECT_EQ(control->BoundsRect(), TRect(3, 3, 53, 25));
    const QImage image = UiPixels::PaintIntoMemory(panel);
    EXPECT_TRUE(UiPixels::PixelIs(image, 60, 29, clGray));
    EXPECT_TRUE(UiPixels::PixelIs(image, 0, 10, clGray)) << "the frame";

    Entries(true, false);
    panel->ArrangeControls();
    EXPECT_EQ(panel->Height(), 3 + 22 + 8 + 20 + 3) << "one entry";
    EXPECT_EQ(panel->OptionsBtn().BRect, TRect(0, 0, 0, 0));
}

TEST_F(OptionSelectorPanel, LongCaptionsWidenBothEntries) {
    Entries(true, true);
    const String longText = QStringLiteral("Add or Remove Many More Buttons");
    panel->SetTextAutoOptionMenu(longText);
    const int wide = int(longText.size()) * NarrowTextMetrics::kCharWidth + 15;
    EXPECT_EQ(panel->AddAndRemoveBtn().Width, wide);
    EXPECT_EQ(panel->OptionsBtn().Width, wide);
    panel->ArrangeControls();
    EXPECT_EQ(panel->Width(), wide + 6);
    panel->SetTextAutoOptionMenu(QStringLiteral("Short"));
    EXPECT_EQ(panel->AddAndRemoveBtn().Width, 130);
}

TEST_F(OptionSelectorPanel, ControlsFlowInLinesAndUnlistedChildrenLeaveSight) {
    Entries(false, false);
    TToolBarItemDouble* const unlisted = AddItem(panel, 0, 20, 10);
    TToolBarItemDouble* const wide = AddItem(form_.get(), 0, 150, 22);
    TToolBarItemDouble* const first = AddItem(form_.get(), 0, 100, 20);
    TToolBarItemDouble* const second = AddItem(form_.get(), 0, 60, 24);
    for (TControl* const control : {static_cast<TControl*>(wide), static_cast<TControl*>(first),
                                    static_cast<TControl*>(second)}) {
        panel->AddControl(control);
    }
    panel->ArrangeControls();
    EXPECT_EQ(unlisted->Top(), -12);
    EXPECT_EQ(wide->BoundsRect().TopLeft(), TPoint(3, 3));
    EXPECT_EQ(first->BoundsRect().TopLeft(), TPoint(3, 25));
    EXPECT_EQ(second->BoundsRect().TopLeft(), TPoint(3, 45)) << "no room beside the first";
    EXPECT_EQ(panel->Width(), 156);
    EXPECT_EQ(panel->Height(), 72);
}

// The platform removes a control from its parent without the panel's RemoveControl: a control
// that moves elsewhere or is freed must still leave the list.
TEST_F(OptionSelectorPanel, ControlsLeavingThePanelLeaveTheList) {
    AdvToolBar::ToolBarDoubles::TQuickAccessToolBarDouble quickAccess(nullptr);
    panel->SetAdvQuickAccessToolBar(&quickAccess);
    TToolBarItemDouble* const moved = AddItem(form_.get(), 0, 20);
    TToolBarItemDouble* const freed = AddItem(form_.get(), 0, 20);
    TToolBarItemDouble* const removed = AddItem(form_.get(), 0, 20);
    panel->AddControl(moved);
    panel->AddControl(freed);
    panel->AddControl(removed);
    const int cleansBefore = quickAccess.CleanHiddenCtrlListCalls;
    moved->SetParent(form_.get());
    delete freed;
    EXPECT_EQ(panel->ControlCount(), 1);
    EXPECT_EQ(panel->ListedControl(0), removed);
    EXPECT_EQ(quickAccess.CleanHiddenCtrlListCalls, cleansBefore + 2);
    panel->RemoveControl(removed);
    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_EQ(removed->Parent(), nullptr);
    panel->ArrangeControls();  // touches nothing that left
    panel->SetAdvQuickAccessToolBar(nullptr);
}

TEST_F(OptionSelectorPanel, SeparatorCopiesAreFreedWhenTheFormHides) {
    auto* const source = new AdvToolBar::TAdvToolBarSeparator(form_.get());
    source->SetLineColor(0x00123456);
    AdvToolBar::TAdvToolBarSeparator* const copy = panel->AddSeparator(source);
    EXPECT_EQ(copy->Parent(), panel);
    EXPECT_EQ(copy->Owner(), panel);
    EXPECT_EQ(copy->LineColor(), TColor(0x00123456));
    EXPECT_EQ(panel->ControlCount(), 1);
    window->Show();
    window->Hide();
    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_EQ(panel->ComponentCount(), 0);
    panel->ArrangeControls();
}

TEST_F(OptionSelectorPanel, FormHidesOnDeactivationAtTheNextTick) {
    FakeClock clock;
    Entries(true, false);
    panel->ArrangeControls();
    window->SetWindowSize();
    EXPECT_EQ(TPoint(window->Width(), window->Height()), TPoint(panel->Width(), panel->Height()));
    UiInput::ShowForm(window);
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_TRUE(window->Visible());
    clock.Advance(20);
    EXPECT_FALSE(window->Visible());

    window->SetHideOnDeActivate(false);
    UiInput::ShowForm(window);
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_TRUE(window->Visible());
}

// The window system may report the activation of the click that opened the drop-down after
// the drop-down's own: the form that has the activation again before the tick stays.
TEST_F(OptionSelectorPanel, FormActivatedAgainBeforeTheTickStays) {
    FakeClock clock;
    Entries(true, false);
    panel->ArrangeControls();
    window->SetWindowSize();
    UiInput::ShowForm(window);
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    window->Perform(WM_ACTIVATE, WA_ACTIVE);
    clock.Advance(20);
    EXPECT_TRUE(window->Visible());
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_FALSE(window->Visible()) << "a later deactivation still hides it";
}

// Opening the drop-down makes the window system report the activation of the window clicked to
// open it before its word on the drop-down, whenever the hide tick comes: none of it hides the
// drop-down. A deactivation after the window system's word hides it at the tick, and so does
// another window taking the activation, or the program giving it back to the form, before that
// word.
TEST_F(OptionSelectorPanel, ActivationChangesOfItsOwnOpeningNeverHideTheForm) {
    enum class Next { TickThenWord, WordThenTick, AnotherWindow, ProgramGivesItBack };
    struct Case {
        const char* name;
        Next next;
    };
    const Case cases[] = {
        {"the tick before the window system's word", Next::TickThenWord},
        {"the window system's word before the tick", Next::WordThenTick},
        {"another window activated before the word", Next::AnotherWindow},
        {"the program activates the form before the word", Next::ProgramGivesItBack},
    };
    FakeClock clock;
    Entries(true, false);
    panel->ArrangeControls();
    window->SetWindowSize();
    TForm other(nullptr);
    UiInput::ShowForm(&other);
    UiInput::ShowForm(form_.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Show();  // activated; the window system's word on it is still to come
        if (c.next == Next::ProgramGivesItBack) {
            form_->Activate();
            clock.Advance(20);
            EXPECT_FALSE(window->Visible());
            UiInput::ProcessEvents();
            continue;
        }
        // The window system reports the form clicked to open the drop-down.
        QEvent reported(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form_->Widget(), &reported);
        EXPECT_FALSE(window->Active());
        if (c.next == Next::AnotherWindow) {
            clock.Advance(20);
            EXPECT_TRUE(window->Visible()) << "it waits for the word";
            other.Activate();
            clock.Advance(20);
            EXPECT_FALSE(window->Visible());
            UiInput::ProcessEvents();
            form_->Activate();
            continue;
        }
        if (c.next == Next::TickThenWord) {
            clock.Advance(20);
        }
        UiInput::ProcessEvents();  // the window system activates the drop-down
        clock.Advance(20);
        EXPECT_TRUE(window->Visible());
        EXPECT_TRUE(window->Active());
        form_->Activate();  // the user activates another window
        clock.Advance(20);
        EXPECT_FALSE(window->Visible()) << "a real deactivation still hides it";
        UiInput::ProcessEvents();
    }
}

// The window system's word on the drop-down never comes (the user clicked the form it was
// opened from first): the drop-down waits half a second for it, no longer.
TEST_F(OptionSelectorPanel, TheWaitForTheWindowSystemsWordEnds) {
    FakeClock clock;
    Entries(true, false);
    panel->ArrangeControls();
    window->SetWindowSize();
    UiInput::ShowForm(form_.get());
    window->Show();
    QEvent reported(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form_->Widget(), &reported);
    clock.Advance(400);
    EXPECT_TRUE(window->Visible()) << "it waits for the word";
    clock.Advance(200);
    EXPECT_FALSE(window->Visible());
}

TEST_F(OptionSelectorPanel, FormWithoutPanelOnlyHides) {
    FakeClock clock;
    auto* const bare = new AdvToolBar::TOptionSelectorWindow(form_.get());
    bare->SetBounds(10, 10, 30, 20);
    bare->SetWindowSize();
    EXPECT_EQ(bare->Width(), 30);
    UiInput::ShowForm(bare);
    bare->Perform(WM_ACTIVATE, WA_ACTIVE);
    bare->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_FALSE(bare->Visible());
}

}  // namespace
