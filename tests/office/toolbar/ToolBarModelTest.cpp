// The toolbar's model: its defaults, the state its parent gives it, the styler it takes, and
// the links it drops when a dock panel or the toolbar itself is freed.
#include "gdiplus/GDIPicture.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using namespace ToolBarDoubles;

// Reads back the toolbar's properties after it is created, moved between parents, given stylers or
// cut off from objects that are freed. The base form supplies the helpers that create controls on
// it, and the doubles for panels, pages and pagers record calls or pretend to refuse or to be
// dying. Most expectations concern links held from both sides, such as toolbar and styler or
// toolbar and floating window, where freeing or replacing one end must update the other.
class ToolBarModel : public ToolBarForm {};

TEST_F(ToolBarModel, NewToolBarHasItsDefaults) {
    // Without owner or parent, nothing but the constructor has set these values.
    TAdvToolBar toolBar(nullptr);
    EXPECT_EQ(toolBar.Height(), 26);
    // Minimum and maximum width are equal, so an empty toolbar is held at exactly 60.
    EXPECT_EQ(toolBar.Constraints()->MinWidth(), 60);
    EXPECT_EQ(toolBar.Constraints()->MaxWidth(), 60);
    EXPECT_EQ(toolBar.GetToolBarState(), tsDocked);
    EXPECT_EQ(toolBar.Persistence()->Section(), QStringLiteral("UnDockedAdvToolBars"));
    // With no styler assigned, the toolbar uses one that it creates itself, marked as a
    // sub-component and with the toolbar in its control list.
    TCustomAdvToolBarStyler* const internal = toolBar.CurrentToolBarStyler();
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(internal, toolBar.InternalToolBarStyler());
    EXPECT_EQ(internal->Name(), QStringLiteral("InternalStyler"));
    EXPECT_TRUE(internal->ComponentStyle() & csSubComponent);
    EXPECT_EQ(internal->ControlList()->IndexOf(&toolBar), 0) << "registered with it";
    EXPECT_TRUE(toolBar.ControlStyle() & csAcceptsControls);
    EXPECT_FALSE(toolBar.ControlStyle() & csOpaque);
    // A result of 1 tells Windows that the background has been dealt with, so it is not erased
    // before painting.
    EXPECT_EQ(toolBar.Perform(WM_ERASEBKGND, 0, 0), 1);

    // Keeps the name next to the value, so a failed check says which flag differs.
    struct Default {
        const char* name;
        bool value;
        bool expected;
    };
    const Default flags[] = {
        {"AllowFloating", toolBar.AllowFloating(), true},
        {"AutoArrangeButtons", toolBar.AutoArrangeButtons(), true},
        {"AutoDockOnClose", toolBar.AutoDockOnClose(), false},
        {"AutoOptionMenu", toolBar.AutoOptionMenu(), false},
        {"AutoPositionControls", toolBar.AutoPositionControls(), true},
        {"AutoSize", toolBar.AutoSize(), true},
        {"FullSize", toolBar.FullSize(), false},
        {"Locked", toolBar.Locked(), false},
        {"ParentOptionPicture", toolBar.ParentOptionPicture(), true},
        {"ParentStyler", toolBar.ParentStyler(), true},
        {"ShowCaption", toolBar.ShowCaption(), false},
        {"ShowClose", toolBar.ShowClose(), true},
        {"ShowHint", toolBar.ShowHint(), true},
        {"ShowOptionIndicator", toolBar.ShowOptionIndicator(), true},
        {"ShowRightHandle", toolBar.ShowRightHandle(), true},
        {"HideOnEmpty", toolBar.HideOnEmpty(), false},
        {"Enabled", toolBar.Enabled(), true},
        {"DoubleBuffered", toolBar.DoubleBuffered(), true},
    };
    for (const Default& d : flags) {
        EXPECT_EQ(d.value, d.expected) << d.name;
    }
    EXPECT_EQ(toolBar.AntiAlias(), aaClearType);
    EXPECT_EQ(toolBar.CaptionAlignment(), taLeftJustify);
    EXPECT_EQ(toolBar.CaptionHeight(), 16);
    EXPECT_EQ(toolBar.CaptionPosition(), cpTop);
    EXPECT_EQ(toolBar.DockableTo(), kDockableToAll);
    EXPECT_EQ(toolBar.DockMode(), dmAll);
    EXPECT_EQ(toolBar.ToolBarStyler(), nullptr);
    EXPECT_EQ(toolBar.Images(), nullptr);
    EXPECT_EQ(toolBar.OptionMenu(), nullptr);
    EXPECT_EQ(toolBar.TextAutoOptionMenu, QStringLiteral("Add or Remove Buttons"));
    EXPECT_EQ(toolBar.TextOptionMenu, QStringLiteral("Options"));
    EXPECT_TRUE(toolBar.HintOptionButton.isEmpty());
    EXPECT_TRUE(toolBar.HintCloseButton.isEmpty());
    // The index only has a meaning on a ribbon page; with any other parent, or none, it is -1.
    EXPECT_EQ(toolBar.ToolBarIndex(), -1);
    EXPECT_EQ(toolBar.Position(), daTop);
    EXPECT_EQ(toolBar.Row(), -1);
    EXPECT_EQ(toolBar.SizeAtDock(), 26);
    EXPECT_EQ(toolBar.MaxLength(), 60);
    EXPECT_EQ(toolBar.DragGripWidth(), 7);
    EXPECT_EQ(toolBar.PopupIndicatorWidth(), 14);
    EXPECT_EQ(toolBar.ToolBarControlCount(), 0);
}

TEST_F(ToolBarModel, ParentDecidesTheState) {
    auto* const styler = new TCustomAdvToolBarStyler(form_.get());
    // Placed straight on the form, which is neither a dock panel nor a floating window, so its
    // state is fixed.
    auto* const fixed = NewToolBar();
    fixed->SetToolBarStyler(styler);
    EXPECT_EQ(fixed->GetToolBarState(), tsFixed);
    // Assigning a styler turns ParentStyler off, so a later change of parent does not replace it.
    EXPECT_FALSE(fixed->ParentStyler());
    EXPECT_EQ(fixed->CurrentToolBarStyler(), styler) << "an assigned styler stays";

    auto* const panel = New<TRecordingDockPanel>();
    // Created without a parent so that both handlers are in place before the first docking.
    auto* const toolBar = new TAdvToolBar(form_.get());
    std::vector<TAdvDockPanelBase*> docked;
    int undocked = 0;
    toolBar->OnDocked = [&](TObject* Sender, TAdvDockPanelBase* Panel) {
        EXPECT_EQ(Sender, toolBar);
        docked.push_back(Panel);
    };
    toolBar->OnUnDocked = [&](TObject*) { ++undocked; };
    toolBar->SetParent(panel);
    EXPECT_EQ(toolBar->GetToolBarState(), tsDocked);
    EXPECT_EQ(toolBar->AdvDockPanel(), panel);
    EXPECT_EQ(toolBar->LastDockPanel(), panel);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), panel->CurrentToolBarStyler());
    EXPECT_EQ(docked, std::vector<TAdvDockPanelBase*>{panel});

    auto* const refusing = New<TRecordingDockPanel>();
    // The panel turns the toolbar down. The toolbar keeps its earlier state, and neither event
    // fires.
    refusing->refuse = true;
    toolBar->SetParent(refusing);
    EXPECT_EQ(toolBar->GetToolBarState(), tsDocked) << "the previous state";
    EXPECT_EQ(docked.size(), 1u);
    EXPECT_EQ(undocked, 0);

    toolBar->SetParent(panel);
    // The position is changed to left so that the return to top on floating can be seen.
    toolBar->SetPosition(daLeft);
    // Taken while the toolbar stands upright, to show that floating really changes the height.
    const int height = toolBar->Height();
    auto* const window = new TFloatingWindow(form_.get());
    toolBar->SetParent(window);
    EXPECT_EQ(toolBar->GetToolBarState(), tsFloating);
    EXPECT_EQ(toolBar->Position(), daTop);
    EXPECT_EQ(toolBar->AdvDockPanel(), nullptr);
    // The last panel is remembered while floating, although the current one is null.
    EXPECT_EQ(toolBar->LastDockPanel(), panel);
    // A floating toolbar adds its caption to the docked thickness; with the defaults of 26 and 16
    // that is 42.
    EXPECT_EQ(toolBar->Height(), toolBar->SizeAtDock() + toolBar->CaptionHeight());
    EXPECT_NE(toolBar->Height(), height);
    EXPECT_EQ(undocked, 1);

    toolBar->SetParent(panel);
    EXPECT_EQ(toolBar->GetToolBarState(), tsDocked);
    EXPECT_EQ(toolBar->Height(), toolBar->SizeAtDock()) << "back to its docked thickness";
    // Three dockings were accepted: the first, the return after the refusal, and the return from
    // the floating window. The refused one is not counted.
    EXPECT_EQ(docked.size(), 3u);
}

TEST_F(ToolBarModel, NoEventWhileLoading) {
    auto* const panel = New<TRecordingDockPanel>();
    // Loading starts before the toolbar is created, so its first parent is set while the form is
    // still being loaded.
    form_->BeginLoading();
    auto* const toolBar = new TAdvToolBar(form_.get());
    int events = 0;
    toolBar->OnDocked = [&](TObject*, TAdvDockPanelBase*) { ++events; };
    toolBar->SetParent(panel);
    form_->EndLoading();
    // Docking takes effect, as the state shows, but the event is neither raised during loading nor
    // made up for when loading ends.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(toolBar->GetToolBarState(), tsDocked);
}

TEST_F(ToolBarModel, StylerSelection) {
    auto* const pager = New<TRibbonPagerDouble>();
    auto* const page = New<TRibbonPageDouble>(pager);
    auto* const panel = New<TRecordingDockPanel>();
    auto* const toolBar = NewToolBar(panel);
    toolBar->SetParent(page);
    EXPECT_TRUE(toolBar->ParentStyler()) << "a page on a pager keeps it";
    EXPECT_EQ(toolBar->LastDockPanel(), panel);
    // The flag is already true, and setting it again still runs the selection. The toolbar
    // remembers a dock panel too, yet the pager of its page decides.
    toolBar->SetParentStyler(true);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), pager->internal) << "the page rule wins";

    auto* const current = new TCustomAdvToolBarStyler(form_.get());
    pager->current = current;
    // The pager offers a styler that is being destroyed, so the toolbar must take the pager's
    // internal one and not register with an object about to vanish.
    pager->currentDestroying = true;
    toolBar->SetParentStyler(true);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), pager->internal) << "a dying styler is skipped";
    pager->currentDestroying = false;
    toolBar->SetParentStyler(true);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), current) << "True always selects again";
    // Choosing the styler also registers the toolbar in its control list.
    EXPECT_EQ(current->ControlList()->IndexOf(toolBar), 0);

    auto* const window = New<TMinimizedRibbonWindowDouble>();
    // The page copy sits on a window and not on a pager, so the styler has to be found through the
    // window's pager.
    window->pager = pager;
    auto* const copy = New<TRibbonPageDouble>(window);
    auto* const onCopy = NewToolBar(copy);
    EXPECT_TRUE(onCopy->ParentStyler());
    onCopy->SetParentStyler(true);
    EXPECT_EQ(onCopy->CurrentToolBarStyler(), current);
}

TEST_F(ToolBarModel, ParentStylerFalseTwiceDoesNothing) {
    auto* const toolBar = NewToolBar();
    auto* const styler = new TCustomAdvToolBarStyler(form_.get());
    toolBar->SetToolBarStyler(styler);
    EXPECT_EQ(styler->ControlList()->Count(), 1);
    // Assigning the styler has already turned the flag off, so this call changes nothing and the
    // list stays at one entry.
    toolBar->SetParentStyler(false);
    EXPECT_EQ(styler->ControlList()->Count(), 1) << "no second registration";
    toolBar->SetParentStyler(true);
    toolBar->SetParentStyler(true);
    // If a selection added the toolbar without removing it first, the two calls above could bring
    // the list to three entries.
    EXPECT_EQ(styler->ControlList()->Count(), 1) << "each selection unregisters first";
}

TEST_F(ToolBarModel, FreedStylerFallsBackToTheInternalOne) {
    auto* const toolBar = NewToolBar();
    auto* const styler = new TCustomAdvToolBarStyler(form_.get());
    toolBar->SetToolBarStyler(styler);
    ASSERT_EQ(toolBar->CurrentToolBarStyler(), styler);
    // The styler is freed from outside while in use. Both the assigned and the current styler have
    // to let go of it.
    delete styler;
    EXPECT_EQ(toolBar->ToolBarStyler(), nullptr);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), toolBar->InternalToolBarStyler());
}

TEST_F(ToolBarModel, ToolBarIndexOnAPage) {
    auto* const page = New<TRibbonPageDouble>();
    auto* const first = NewToolBar(page);
    NewToolBar(page);
    NewToolBar(page);
    ASSERT_EQ(first->ToolBarIndex(), 0);
    // Three toolbars have the indices 0 to 2, so 99 is cut down to 2 and the page arranges its
    // toolbars once.
    first->SetToolBarIndex(99);
    EXPECT_EQ(first->ToolBarIndex(), 2);
    EXPECT_EQ(page->arrangements, 1);
    // The toolbar is already at 2, so the page is not asked to arrange again.
    first->SetToolBarIndex(2);
    EXPECT_EQ(page->arrangements, 1) << "no move, no arrangement";

    auto* const panel = New<TRecordingDockPanel>();
    auto* const docked = NewToolBar(panel);
    EXPECT_EQ(docked->ToolBarIndex(), -1);
    // On a dock panel a new index is ignored and the value stays at -1.
    docked->SetToolBarIndex(1);
    EXPECT_EQ(docked->ToolBarIndex(), -1);
}

TEST_F(ToolBarModel, CaptionHeightWithoutCaptionOnlyStores) {
    auto* const toolBar = NewToolBar();
    AddItem(toolBar, 0, 23);
    // Positions and height are saved first. No caption is shown by default, so a new caption
    // height must move nothing until one is.
    const std::vector<TPoint> before = Origins(toolBar);
    const int height = toolBar->Height();
    toolBar->SetCaptionHeight(30);
    EXPECT_EQ(toolBar->CaptionHeight(), 30);
    EXPECT_EQ(Origins(toolBar), before);
    EXPECT_EQ(toolBar->Height(), height);
}

// A floating toolbar outlives the panel it left; freeing the panel leaves no link behind.
TEST_F(ToolBarModel, FreedDockPanelLeavesNoLinks) {
    auto* const panel = New<TRecordingDockPanel>();
    auto* const toolBar = NewToolBar(panel);
    auto* const window = new TFloatingWindow(form_.get());
    // Floating ends the current docking, so the remembered last panel is the link that freeing the
    // panel has to clear.
    toolBar->SetParent(window);
    ASSERT_EQ(toolBar->LastDockPanel(), panel);
    delete panel;
    EXPECT_EQ(toolBar->AdvDockPanel(), nullptr);
    EXPECT_EQ(toolBar->LastDockPanel(), nullptr);
    // Selects the styler again after the panel is gone; with no panel left to take one from, the
    // toolbar falls back to its own.
    toolBar->SetParentStyler(true);
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), toolBar->InternalToolBarStyler());
}

TEST_F(ToolBarModel, FreedFloatingToolBarLeavesItsWindowWithoutLink) {
    auto* const window = new TFloatingWindow(form_.get());
    auto* const toolBar = new TAdvToolBar(form_.get());
    // Window and toolbar point at each other, and the window is the parent as well. Freeing the
    // toolbar has to undo all of this from its side.
    window->SetAdvCustomToolBar(toolBar);
    toolBar->SetFloatingWindow(window);
    toolBar->SetParent(window);
    window->Show();
    delete toolBar;
    EXPECT_EQ(window->AdvCustomToolBar(), nullptr);
    EXPECT_FALSE(window->Visible());
    // Closing and sizing the window afterwards must work with no toolbar attached.
    window->Close();
    window->SetWindowSize();
    EXPECT_EQ(window->AdvCustomToolBar(), nullptr);
}

TEST_F(ToolBarModel, FloatingToolBarFreedWithoutWindowLinkStillLeavesTheWindowClean) {
    auto* const window = new TFloatingWindow(form_.get());
    auto* const toolBar = NewToolBar(window);
    // Only the window knows the toolbar here; SetFloatingWindow is not called. The window's link
    // must be cleared all the same when the toolbar is freed.
    window->SetAdvCustomToolBar(toolBar);
    delete toolBar;
    EXPECT_EQ(window->AdvCustomToolBar(), nullptr);
    // Changes the emptied window once more, which must not reach for the freed toolbar.
    window->SetBorderWidth(4);
}

TEST_F(ToolBarModel, FreedWindowFreesItsToolBar) {
    auto* const window = new TFloatingWindow(form_.get());
    auto* const toolBar = new TAdvToolBar(form_.get());
    window->SetAdvCustomToolBar(toolBar);
    toolBar->SetFloatingWindow(window);
    toolBar->SetParent(window);
    delete window;
    // Form, window and toolbar are tied by ownership: both objects belong to the form, so a count
    // of zero proves that the toolbar went with its window.
    EXPECT_EQ(form_->ComponentCount(), 0);
}

TEST_F(ToolBarModel, VersionIsFixed) {
    TAdvToolBar toolBar(nullptr);
    // Each byte holds one part of the version: 06, 01, 03 and 00 read as 6.1.3.0.
    EXPECT_EQ(TAdvToolBar::GetVersionNr(), 0x06010300);
    EXPECT_EQ(toolBar.Version(), QStringLiteral("6.1.3.0"));
    // The setter accepts a value but leaves the version as it is.
    toolBar.SetVersion(QStringLiteral("1.0"));
    EXPECT_EQ(toolBar.Version(), QStringLiteral("6.1.3.0"));
}

}  // namespace
}  // namespace AdvToolBar
