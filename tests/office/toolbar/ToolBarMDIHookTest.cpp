// AutoMDIButtons and the owner form's window procedure: when switching on takes effect, the
// hook and its removal (the form's region cleared, other parties' procedures kept in any
// order), one hook per form, the repaint when the form or its children change, a toolbar freed
// while hooked, and the setup after loading.
#include "office/toolbar/ToolBarMDI.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowProcedures.h"
#include "tests/office/toolbar/MdiMenuBarForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// GetWindowLongPtr returns this value while the toolbar's hook is the outermost procedure on a
// form, so comparing with it tells whose procedure is on top.
const LONG_PTR kMDIFormProcedure = reinterpret_cast<LONG_PTR>(&AdvToolBar::MDIFormWndProc);

// A procedure of another party on the form: it counts the window changes it sees.
int mdiPartyWindowChanges = 0;
// What InstallParty displaced. The party's procedure hands each message on to it, so it has to be
// set before the form receives anything more.
WNDPROC mdiPartyPrevious = nullptr;

// Counts first and forwards afterwards, with no message held back, so the procedures below the
// party still hear everything the form is sent.
LRESULT MDIPartyFormProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_WINDOWPOSCHANGED) {
        ++mdiPartyWindowChanges;
    }
    return CallWindowProc(mdiPartyPrevious, Window, Msg, WParam, LParam);
}

// Counts the toolbar's paints.
int mdiToolBarPaints = 0;
WNDPROC mdiToolBarPrevious = nullptr;

// Sits on the toolbar's own window rather than the form's. It counts WM_PAINT and then passes it
// on, because the real procedure still has to do the painting and validate the window.
LRESULT MDIPaintCountingProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_PAINT) {
        ++mdiToolBarPaints;
    }
    return CallWindowProc(mdiToolBarPrevious, Window, Msg, WParam, LParam);
}

// SetUp notes the form's window and its procedure before a test switches anything on, which makes
// ownProcedure the baseline for "not hooked". The tests then stack the toolbar's hook and the
// party's procedure in different orders and read FormProcedure to see which one is on top.
class ToolBarMDIHook : public MdiMenuBarForm {
protected:
    void SetUp() override {
        MdiMenuBarForm::SetUp();
        formWindow = form_->Handle();
        ownProcedure = GetWindowLongPtr(formWindow, GWLP_WNDPROC);
    }
    LONG_PTR FormProcedure() const { return GetWindowLongPtr(formWindow, GWLP_WNDPROC); }
    // SetWindowLongPtr returns the procedure it replaces, and that becomes the party's next in
    // line. There is a single slot for it: installing twice without RemoveParty in between would
    // save the party as its own predecessor, and forwarding would never end.
    void InstallParty() {
        mdiPartyPrevious =
            WNDPROC(SetWindowLongPtr(formWindow, GWLP_WNDPROC, LONG_PTR(&MDIPartyFormProc)));
        mdiPartyWindowChanges = 0;
    }
    // Writes back whatever was on top when the party came, so it fits only while the party is
    // still the outermost procedure.
    void RemoveParty() { SetWindowLongPtr(formWindow, GWLP_WNDPROC, LONG_PTR(mdiPartyPrevious)); }
    // Both offsets are non-zero, so every call really changes the position; the size stays as it
    // was.
    void MoveForm() {
        form_->SetBounds(form_->Left() + 7, form_->Top() + 5, form_->Width(), form_->Height());
    }
    // The toolbar's paints while Step runs and the events after it are processed.
    int PaintsOf(const std::function<void()>& Step) {
        // Paints still pending from earlier steps are worked off before the counter is cleared,
        // otherwise they would be credited to Step.
        UiInput::ProcessEvents();
        mdiToolBarPaints = 0;
        Step();
        UiInput::ProcessEvents();
        return mdiToolBarPaints;
    }

    HWND formWindow = nullptr;
    LONG_PTR ownProcedure = 0;
};

// Each case takes away one condition and then asks for the buttons. The request must be refused:
// the property reads back false and the form keeps its own procedure.
TEST_F(ToolBarMDIHook, WithoutFullSizeMenuOrOwnerFormOrOnAPagerItStaysOff) {
    struct Case {
        const char* name;
        std::function<ToolBar*()> arrange;
    };
    const Case cases[] = {
        {"no FullSize",
         [this] {
             toolBar->SetFullSize(false);
             return toolBar;
         }},
        {"no Menu",
         [this] {
             toolBar->SetMenu(nullptr);
             return toolBar;
         }},
        {"no owner form",
         [this] {
             // The form owns this toolbar, but it is given no parent, so ownership alone must not
             // count as sitting on a form.
             auto* const lone = new ToolBar(form_.get());
             lone->SetMenu(menu);
             lone->SetFullSize(true);
             return lone;
         }},
        {"on a pager",
         [this] {
             auto* const pager = New<AdvToolBar::ToolBarDoubles::TRibbonPagerDouble>();
             ToolBar* const onPager = NewToolBar(pager);
             onPager->SetMenu(menu);
             onPager->SetFullSize(true);
             return onPager;
         }},
    };
    for (const Case& c : cases) {
        ToolBar* const bar = c.arrange();
        bar->SetAutoMDIButtons(true);
        EXPECT_FALSE(bar->AutoMDIButtons()) << c.name;
        EXPECT_EQ(FormProcedure(), ownProcedure) << c.name;
        // The first two cases change the shared toolbar, so its menu and FullSize are put back
        // before the next case.
        toolBar->SetMenu(menu);
        toolBar->SetFullSize(true);
    }
}

TEST_F(ToolBarMDIHook, SwitchingOffRestoresTheFormsProcedureAndClearsItsRegion) {
    toolBar->SetAutoMDIButtons(true);
    EXPECT_TRUE(toolBar->AutoMDIButtons());
    EXPECT_EQ(FormProcedure(), kMDIFormProcedure);
    // After a successful SetWindowRgn the system owns the region, which is why it is not deleted
    // here.
    ASSERT_TRUE(SetWindowRgn(formWindow, CreateRectRgn(0, 0, 100, 100), false));

    toolBar->SetAutoMDIButtons(false);
    EXPECT_FALSE(toolBar->AutoMDIButtons());
    EXPECT_EQ(FormProcedure(), ownProcedure);
    // GetWindowRgn copies into a region that already exists, so an empty one is made for it; this
    // one stays the test's to delete. The result ERROR means that the window has no region.
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(formWindow, region), ERROR);
    DeleteObject(region);

    // Turning FullSize off does not switch it off; the next write does.
    toolBar->SetAutoMDIButtons(true);
    toolBar->SetFullSize(false);
    EXPECT_TRUE(toolBar->AutoMDIButtons());
    toolBar->SetAutoMDIButtons(false);
    EXPECT_EQ(FormProcedure(), ownProcedure);
}

// Here the toolbar has to leave from the middle of the chain. Writing the form's old procedure
// back would cut off the party, so the party must still be on top afterwards.
TEST_F(ToolBarMDIHook, AProcedureInstalledAfterTheToolBarsKeepsReceivingTheFormsMessages) {
    toolBar->SetAutoMDIButtons(true);
    InstallParty();
    toolBar->SetAutoMDIButtons(false);
    EXPECT_EQ(FormProcedure(), LONG_PTR(&MDIPartyFormProc));
    MoveForm();
    // The count has been running since InstallParty, so exactly 1 means that the move arrived once
    // and that switching off added no window change.
    EXPECT_EQ(mdiPartyWindowChanges, 1);
    RemoveParty();
    // The party had saved the toolbar's hook as its predecessor and has just written it back, yet
    // the form must end up with its own procedure because the toolbar is switched off.
    EXPECT_EQ(FormProcedure(), ownProcedure);

    // The other way round: the party leaves first, the toolbar still hears the form.
    toolBar->SetAutoMDIButtons(true);
    InstallParty();
    RemoveParty();
    EXPECT_EQ(FormProcedure(), kMDIFormProcedure);
    toolBar->SetAutoMDIButtons(false);
    EXPECT_EQ(FormProcedure(), ownProcedure);
}

TEST_F(ToolBarMDIHook, ASecondToolBarOnTheSameFormInstallsNothing) {
    toolBar->SetAutoMDIButtons(true);
    // The party serves as a marker: had the second toolbar hooked the form as well, the party
    // would no longer be on top.
    InstallParty();
    ToolBar* const second = MenuBarToolBar(AdvToolBar::daBottom, 400, 26);
    second->SetAutoMDIButtons(true);
    EXPECT_TRUE(second->AutoMDIButtons());
    EXPECT_EQ(FormProcedure(), LONG_PTR(&MDIPartyFormProc)) << "nothing on top of the party";
    second->SetAutoMDIButtons(false);
    RemoveParty();
    EXPECT_EQ(FormProcedure(), kMDIFormProcedure) << "the first toolbar's hook stays";
    toolBar->SetAutoMDIButtons(false);
    EXPECT_EQ(FormProcedure(), ownProcedure);
}

TEST_F(ToolBarMDIHook, TheToolBarRepaintsWhenTheFormOrItsChildrenChange) {
    TForm* const child = AddChild("Doc");
    mdiToolBarPrevious =
        WNDPROC(SetWindowLongPtr(toolBar->Handle(), GWLP_WNDPROC, LONG_PTR(&MDIPaintCountingProc)));
    // The zero shows that moving the form does not repaint the toolbar by itself, so the paints
    // counted below come from the hook.
    EXPECT_EQ(PaintsOf([&] { MoveForm(); }), 0) << "not hooked";

    toolBar->SetAutoMDIButtons(true);
    EXPECT_GE(PaintsOf([&] { MoveForm(); }), 1) << "moved";
    EXPECT_GE(PaintsOf([&] { child->SetWindowState(wsMaximized); }), 1) << "maximized";
    EXPECT_GE(PaintsOf([&] { child->SetWindowState(wsNormal); }), 1) << "restored";
    SetWindowLongPtr(toolBar->Handle(), GWLP_WNDPROC, LONG_PTR(mdiToolBarPrevious));
}

TEST_F(ToolBarMDIHook, AFormThatChangesAfterItsToolBarWasFreedCallsNothingFreed) {
    toolBar->SetAutoMDIButtons(true);
    InstallParty();
    // The fixture's toolBar pointer dangles from here on, so the rest of the test works with a
    // toolbar of its own.
    delete toolBar;
    MoveForm();
    AddChild("Doc")->SetWindowState(wsMaximized);
    EXPECT_GE(mdiPartyWindowChanges, 2);
    RemoveParty();
    EXPECT_EQ(FormProcedure(), ownProcedure);

    // Without a party on top, the destructor alone has to give the form its procedure back.
    ToolBar* const alone = MenuBarToolBar(AdvToolBar::daTop, 400, 26);
    alone->SetAutoMDIButtons(true);
    delete alone;
    EXPECT_EQ(FormProcedure(), ownProcedure);
    MoveForm();
}

TEST_F(ToolBarMDIHook, ALoadedToolBarSetsTheButtonsUpOnceLoadingEnds) {
    const auto frame = std::make_unique<TForm>(nullptr);
    frame->SetFormStyle(fsMDIForm);
    // The window and its procedure are taken before the toolbar exists, to have a value to compare
    // with during and after loading.
    const HWND frameWindow = frame->Handle();
    const LONG_PTR frameProcedure = GetWindowLongPtr(frameWindow, GWLP_WNDPROC);
    // Everything up to EndLoading happens in the loading state: the toolbar accepts the value, but
    // the form must not be hooked yet.
    frame->BeginLoading();
    auto* const loadedMenu = new TMainMenu(frame.get());
    auto* const item = new TMenuItem(loadedMenu);
    loadedMenu->Items()->Add(item);
    auto* const dock = new AdvToolBar::ToolBarDoubles::TRecordingDockPanel(frame.get());
    dock->SetParent(frame.get());
    auto* const loaded = new ToolBar(frame.get());
    loaded->SetParent(dock);
    loaded->SetMenu(loadedMenu);
    loaded->SetFullSize(true);
    loaded->SetAutoMDIButtons(true);
    EXPECT_TRUE(loaded->AutoMDIButtons()) << "stored while loading";
    EXPECT_EQ(GetWindowLongPtr(frameWindow, GWLP_WNDPROC), frameProcedure);
    frame->EndLoading();
    EXPECT_TRUE(loaded->AutoMDIButtons());
    EXPECT_EQ(GetWindowLongPtr(frameWindow, GWLP_WNDPROC), kMDIFormProcedure);
}

}  // namespace
