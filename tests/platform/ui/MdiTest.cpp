// MDI frames and children: the client window and the parent chain, the children's order and
// activation, WM_MDIREFRESHMENU and the default Window list, arranging, maximising with the
// child's icon and buttons on the frame's bar, the children's own captions, and menu merging.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MdiCaptionButtons.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowPos.h"
#include "platform/ui/WindowProcedures.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The refreshes a procedure subclassing the client window saw.
int mdiRefreshCount = 0;
// Kept outside the test because a window procedure is a plain function and can capture nothing.
WNDPROC mdiPreviousProc = nullptr;

// Counts the message and still passes it on, so the client window goes on working as before while
// it is watched.
LRESULT CountingClientProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_MDIREFRESHMENU) {
        ++mdiRefreshCount;
    }
    return CallWindowProc(mdiPreviousProc, Window, Msg, WParam, LParam);
}

// A 600 x 400 sizeable frame with a main menu of File (group 1), Edit (2) and Window (3),
// the Window item as its WindowMenu; children are added as 200 x 150 forms it owns.
class MdiTest : public ::testing::Test {
protected:
    // The frame owns the menu and the menu owns its items, so freeing the frame frees them and the
    // raw pointers here need no care. The frame is shown last, with its style and menu already in
    // place.
    MdiTest() : frame(std::make_unique<TForm>(nullptr)) {
        frame->SetCaption(QStringLiteral("Frame"));
        frame->SetBounds(40, 40, 600, 400);
        frame->SetFormStyle(fsMDIForm);
        menu = new TMainMenu(frame.get());
        file = AddBarItem(menu, "&File", 1);
        edit = AddBarItem(menu, "&Edit", 2);
        window = AddBarItem(menu, "&Window", 3);
        frame->SetMenu(menu);
        frame->SetWindowMenu(window);
        UiInput::ShowForm(frame.get());
    }

    static TMenuItem* AddBarItem(TMainMenu* Menu, const char* Caption, std::uint8_t Group) {
        auto* const item = new TMenuItem(Menu);
        item->SetCaption(QString::fromUtf8(Caption));
        item->SetGroupIndex(Group);
        Menu->Items()->Add(item);
        return item;
    }

    // The events are run before returning, so the new child is shown and active when the test goes
    // on. In a shown frame the child added last is therefore the active one, and tests choose
    // their starting state by the order of their calls.
    TForm* AddChild(const char* Caption, int Left = 10, int Top = 10) {
        auto* const child = new TForm(frame.get());
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(QString::fromUtf8(Caption));
        child->SetBounds(Left, Top, 200, 150);
        child->Show();
        UiInput::ProcessEvents();
        return child;
    }

    // Lists the children from front to back, as MDIChildren counts them: index 0 is the active
    // child while one is active.
    std::vector<TCustomForm*> Children() const {
        std::vector<TCustomForm*> children;
        for (int i = 0; i < frame->MDIChildCount(); ++i) {
            children.push_back(frame->MDIChildren(i));
        }
        return children;
    }

    // The items after the Window menu's own: their captions, a checked one marked with "*".
    QStringList WindowList() const {
        QStringList list;
        for (int i = 0; i < window->Count(); ++i) {
            const TMenuItem* const item = window->Items(i);
            // An active third child "C" reads "&3 C*", and a separator reads "-".
            list.append(item->Caption() + (item->Checked() ? QStringLiteral("*") : QString()));
        }
        return list;
    }

    // Looks the item up by pointer, since merging and a maximised child's icon change what stands
    // where on the bar. An item that is not on the bar gives an empty rectangle.
    TRect BarItemRect(const TMenuItem* Item) const {
        const TFormMenuBar& bar = frame->MenuBar();
        for (int i = 0; i < bar.ItemCount(); ++i) {
            if (bar.Item(i) == Item) {
                return bar.ItemRect(i);
            }
        }
        return TRect();
    }

    // A window-coordinate point of the frame as its client coordinates.
    TPoint FrameClientOf(TPoint Window) const {
        // The client origin on the screen less the frame's position is the offset of the client
        // area inside the window. Were the frame at (40, 40) and its client origin at (44, 90),
        // the window point (10, 30) would become (6, -20). A negative result is right for a point
        // above the client area.
        const TPoint origin = frame->ClientToScreen(TPoint());
        return TPoint(Window.X - (origin.X - frame->Left()), Window.Y - (origin.Y - frame->Top()));
    }

    std::unique_ptr<TForm> frame;
    TMainMenu* menu = nullptr;
    TMenuItem* file = nullptr;
    TMenuItem* edit = nullptr;
    TMenuItem* window = nullptr;
};

TEST_F(MdiTest, ChildrenCountInStackingOrderAfterTheActiveOne) {
    std::vector<QString> activations;
    TForm* const b = AddChild("B", 10, 10);
    TForm* const a = AddChild("A", 60, 60);
    TForm* const c = AddChild("C", 110, 110);
    // The handlers are set after the children are added, so the activations made by showing them
    // are not in the list.
    for (TForm* const child : {a, b, c}) {
        child->OnActivate = [&activations, child](TObject*) {
            activations.push_back(child->Caption());
        };
    }

    EXPECT_EQ(frame->MDIChildCount(), 3);
    EXPECT_EQ(frame->ActiveMDIChild(), c);
    // Each new child goes to the front, so the order is the reverse of the order of creation,
    // whatever the captions.
    EXPECT_EQ(Children(), (std::vector<TCustomForm*>{c, a, b}));
    EXPECT_TRUE(c->Active());
    EXPECT_FALSE(a->Active());

    // The message goes to the client window, not to the frame, and names the child to activate in
    // WParam.
    const LRESULT answer = frame->MDIClient()->Perform(WM_MDIACTIVATE, WPARAM(a->Handle()));
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(frame->ActiveMDIChild(), a);
    // Only the activated child moves: A comes to the front, while C and B keep their order behind
    // it.
    EXPECT_EQ(Children(), (std::vector<TCustomForm*>{a, c, b}));
    EXPECT_TRUE(a->Active());
    EXPECT_FALSE(c->Active());
    // One entry, for the child that gained the activation. C, which lost it, must not report
    // OnActivate.
    EXPECT_EQ(activations, std::vector<QString>{QStringLiteral("A")});
    EXPECT_EQ(frame->MDIChildren(1), c) << "the one active before is next in the stack";
    // Three children have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(frame->MDIChildren(3), EListError);

    // A click on a child that is not active activates it.
    UiInput::Click(b, 5, 5);
    EXPECT_EQ(frame->ActiveMDIChild(), b);
}

TEST_F(MdiTest, TheParentChainRunsChildClientFrame) {
    TForm* const child = AddChild("Child");
    const HWND client = frame->ClientHandle();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(GetParent(child->Handle()), client);
    EXPECT_EQ(GetParent(client), frame->Handle());
    // The frame is a top-level window, so the chain ends here.
    EXPECT_EQ(GetParent(frame->Handle()), nullptr);
    EXPECT_TRUE(IsChild(frame->Handle(), child->Handle()));

    // The client fills the frame's client area beside an aligned control.
    auto* const bar = new TPanel(frame.get());
    bar->SetParent(frame.get());
    bar->SetAlign(alTop);
    bar->SetHeight(30);
    RECT clientRect;
    ASSERT_TRUE(GetWindowRect(client, &clientRect));
    // The panel takes the top 30 pixels of the frame's client area, so the client window starts
    // right below it and keeps the full width.
    EXPECT_EQ(clientRect.Top, frame->ClientToScreen(TPoint(0, 30)).Y);
    EXPECT_EQ(TRect(clientRect).Width(), frame->ClientWidth());
}

TEST_F(MdiTest, AChildNeedsAnMdiFrame) {
    TForm plain(nullptr);
    // Having an owner is not enough: this one is a plain form and not an MDI frame. The orphan
    // below has no owner at all.
    auto* const owned = new TForm(&plain);
    EXPECT_THROW(owned->SetFormStyle(fsMDIChild), EInvalidOperation);
    TForm orphan(nullptr);
    EXPECT_THROW(orphan.SetFormStyle(fsMDIChild), EInvalidOperation);
    // A refused style must leave no trace, so a caller that catches the exception still has an
    // ordinary form.
    EXPECT_EQ(orphan.FormStyle(), fsNormal) << "the form stays what it was";
}

TEST_F(MdiTest, EveryChangeOfTheChildrenRefreshesTheWindowMenuThroughTheClient) {
    // The client window is hooked before the first child exists, so the steps without children are
    // watched as well.
    mdiPreviousProc = WNDPROC(
        SetWindowLongPtr(frame->ClientHandle(), GWLP_WNDPROC, LONG_PTR(&CountingClientProc)));
    mdiRefreshCount = 0;
    // Each of these calls would refresh the menu if there were a child, as the end of this test
    // shows. Without children they must stay silent.
    frame->SetMenu(nullptr);
    frame->SetMenu(menu);
    frame->SetWindowMenu(edit);
    frame->SetWindowMenu(window);
    EXPECT_EQ(mdiRefreshCount, 0) << "no refresh before the first child";
    TForm* const b = AddChild("B");
    const int afterCreate = mdiRefreshCount;
    // Creating a child may refresh the menu more than once, as it is also shown and activated, so
    // a lower bound is checked here. The exact counts below are for steps that make a single
    // change.
    EXPECT_GE(afterCreate, 1) << "created";
    TForm* const a = AddChild("A");
    mdiRefreshCount = 0;
    // B becomes the active child here, so the child deleted further down is one that is not
    // active. Its going must refresh the menu too.
    frame->MDIClient()->Perform(WM_MDIACTIVATE, WPARAM(b->Handle()));
    EXPECT_GE(mdiRefreshCount, 1) << "activated";
    mdiRefreshCount = 0;
    a->SetCaption(QStringLiteral("Renamed"));
    EXPECT_EQ(mdiRefreshCount, 1) << "renamed";
    mdiRefreshCount = 0;
    delete a;
    EXPECT_GE(mdiRefreshCount, 1) << "destroyed";
    mdiRefreshCount = 0;
    frame->SetWindowMenu(file);
    EXPECT_EQ(mdiRefreshCount, 1) << "the Window menu changed";
    mdiRefreshCount = 0;
    frame->SetMenu(nullptr);
    EXPECT_EQ(mdiRefreshCount, 1) << "the frame's menu changed";
    SetWindowLongPtr(frame->ClientHandle(), GWLP_WNDPROC, LONG_PTR(&CountingClientProc));
}

TEST_F(MdiTest, TheDefaultWindowListNumbersTheChildrenAndChecksTheActiveOne) {
    EXPECT_TRUE(WindowList().isEmpty()) << "no children, no separator";
    TForm* const b = AddChild("B");
    AddChild("A");
    AddChild("C");
    // The numbers follow the order of creation and not the stacking order, in which C would come
    // first.
    EXPECT_EQ(WindowList(), QStringList({"-", "&1 B", "&2 A", "&3 C*"}));

    // Item 0 is the separator, so the first child stands at index 1.
    window->Items(1)->Click();  // "&1 B"
    EXPECT_EQ(frame->ActiveMDIChild(), b);
    // Activating B moves just the check mark. The numbers stay, so a child keeps its key while the
    // activation goes round.
    EXPECT_EQ(WindowList(), QStringList({"-", "&1 B*", "&2 A", "&3 C"}));

    delete b;
    // With B gone the numbers close up: A goes from 2 to 1 and C from 3 to 2. C is checked again
    // because it was next in the stack behind B.
    EXPECT_EQ(WindowList(), QStringList({"-", "&1 A", "&2 C*"}))
        << "the list is made again, not added to";
}

TEST_F(MdiTest, TheDefaultWindowListGoesOnlyIntoTheFramesOwnBar) {
    AddChild("A");
    ASSERT_FALSE(WindowList().isEmpty());
    // The Window item of a menu shown elsewhere (a toolbar standing in for the bar).
    TMainMenu other(nullptr);
    auto* const otherWindow = new TMenuItem(&other);
    other.Items()->Add(otherWindow);
    // The item belongs to a menu that is not the frame's, so it gets no list. The list also has to
    // leave the old Window menu, or it would stay there and no longer be kept up to date.
    frame->SetWindowMenu(otherWindow);
    EXPECT_EQ(otherWindow->Count(), 0);
    EXPECT_TRUE(WindowList().isEmpty()) << "the old Window menu gave its list back";

    // The frame's own Window item is put back first, so the empty list that follows can come only
    // from the missing bar.
    frame->SetWindowMenu(window);
    frame->SetMenu(nullptr);
    EXPECT_TRUE(WindowList().isEmpty()) << "without its bar the frame lists nothing";
    frame->SetMenu(menu);
    // Giving the frame its menu back is enough to have the list made again, with no change among
    // the children.
    EXPECT_EQ(WindowList(), QStringList({"-", "&1 A*"}));
}

TEST_F(MdiTest, FocusingAChildActivatesItInItsFrame) {
    TForm* const b = AddChild("B");
    TForm* const a = AddChild("A");
    std::vector<QString> activations;
    for (TForm* const child : {a, b}) {
        child->OnActivate = [&activations, child](TObject*) {
            activations.push_back(child->Caption());
        };
    }
    // The test needs A to be active at the start, or focusing B would change nothing.
    ASSERT_EQ(frame->ActiveMDIChild(), a);
    b->SetFocus();
    EXPECT_EQ(frame->ActiveMDIChild(), b);
    EXPECT_TRUE(b->Active());
    EXPECT_FALSE(a->Active());
    EXPECT_EQ(Children(), (std::vector<TCustomForm*>{b, a})) << "brought to the front";
    EXPECT_EQ(WindowList(), QStringList({"-", "&1 B*", "&2 A"}));
    // Focusing the child that is already active must not activate it again, so OnActivate has
    // still run just once.
    b->SetFocus();
    EXPECT_EQ(activations, std::vector<QString>{"B"}) << "the active child stays as it is";

    // Hiding the active child passes the activation to A, and the failed SetFocus must not take it
    // back.
    b->Hide();
    EXPECT_THROW(b->SetFocus(), EInvalidOperation) << "a hidden child cannot take the focus";
    EXPECT_EQ(frame->ActiveMDIChild(), a);
}

// The frame-change notices a procedure hooking the frame saw.
int mdiFrameChanges = 0;
// Apart from the client's procedure above, so that the frame and the client window can each be
// hooked with their own way back.
WNDPROC mdiPreviousFrameProc = nullptr;

// LParam points to a WINDOWPOS only for WM_WINDOWPOSCHANGED, so the message has to be tested
// before the flags are read.
LRESULT CountingFrameProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(LParam)->flags & SWP_FRAMECHANGED) != 0) {
        ++mdiFrameChanges;
    }
    return CallWindowProc(mdiPreviousFrameProc, Window, Msg, WParam, LParam);
}

TEST_F(MdiTest, TheFrameIsToldOfEveryChangeOfItsBarForTheChildren) {
    TForm* const b = AddChild("B");
    TForm* const a = AddChild("A");
    mdiPreviousFrameProc =
        WNDPROC(SetWindowLongPtr(frame->Handle(), GWLP_WNDPROC, LONG_PTR(&CountingFrameProc)));
    const TRect bounds = frame->BoundsRect();
    // Sets the counter to zero, runs one step and returns the notices that step caused, so that no
    // step is credited with those of another.
    const auto changesOf = [](const std::function<void()>& Step) {
        mdiFrameChanges = 0;
        Step();
        return mdiFrameChanges;
    };
    EXPECT_GE(changesOf([&] { a->SetWindowState(wsMaximized); }), 1) << "maximised";
    // B takes the maximised state over from A as it is activated, so the bar now shows B's icon
    // and buttons. That is why the next step restores B and not A.
    EXPECT_GE(changesOf([&] { b->SetFocus(); }), 1) << "another child activated";
    EXPECT_GE(changesOf([&] { b->SetWindowState(wsNormal); }), 1) << "restored";
    EXPECT_GE(changesOf([&] { delete b; }), 1) << "the active child went";
    // A frame change has the border and the bar worked out again. It must not move or resize the
    // frame.
    EXPECT_EQ(frame->BoundsRect(), bounds) << "the frame's window stays where it is";
    // The frame gets its own procedure back, so its destruction no longer runs through the
    // counting one.
    SetWindowLongPtr(frame->Handle(), GWLP_WNDPROC, LONG_PTR(mdiPreviousFrameProc));
}

TEST_F(MdiTest, ClosingTheActiveChildActivatesTheNext) {
    AddChild("B");
    TForm* const a = AddChild("A");
    TForm* const c = AddChild("C");
    bool destroyed = false;
    c->OnDestroy = [&destroyed](TObject*) { destroyed = true; };
    // Closing a child frees it, perhaps not before the events are run, so the checks wait for
    // them. The pointer c must not be used after this.
    c->Close();
    UiInput::ProcessEvents();
    EXPECT_TRUE(destroyed) << "a closed child is freed";
    EXPECT_EQ(frame->MDIChildCount(), 2);
    EXPECT_EQ(frame->ActiveMDIChild(), a);

    // B is the one child still shown, so the activation has somewhere to go.
    a->Hide();
    EXPECT_NE(frame->ActiveMDIChild(), a) << "a hidden child passes the activation on";
}

TEST_F(MdiTest, CascadeTileAndNextArrangeTheShownChildren) {
    TForm* const b = AddChild("B", 300, 200);
    TForm* const a = AddChild("A", 300, 200);
    TForm* const c = AddChild("C", 300, 200);
    TMDIClient* const client = frame->MDIClient();

    frame->Tile();  // rows: one row of three for three children
    const int w = client->ClientWidth();
    const int h = client->ClientHeight();
    // The places go from left to right in stacking order: C, A, B.
    EXPECT_EQ(c->BoundsRect(), TRect(0, 0, w / 3, h)) << "the active child takes the first place";
    EXPECT_EQ(a->BoundsRect(), TRect(w / 3, 0, 2 * w / 3, h));
    // Multiplying before dividing spreads the remainder and lets the last child end exactly at w.
    // For a width of 592 the edges are 0, 197, 394 and 592.
    EXPECT_EQ(b->BoundsRect(), TRect(2 * w / 3, 0, w, h));

    frame->Cascade();
    // The cascade runs from the back to the front, so each child lies further down and to the
    // right and leaves the captions behind it in view.
    EXPECT_EQ(b->Left(), 0) << "the bottom child first";
    EXPECT_LT(b->Left(), a->Left());
    EXPECT_LT(a->Top(), c->Top());
    // A cascaded child takes three quarters of the client's width: 444 pixels of 592.
    EXPECT_EQ(c->Width(), w * 3 / 4);

    frame->Next();
    EXPECT_EQ(frame->ActiveMDIChild(), a);
    // Next sends the active child to the back instead of just changing places with the one behind
    // it, so repeated calls go round the children: C, A, B becomes A, B, C.
    EXPECT_EQ(Children().back(), c) << "the child active before goes to the bottom";
}

TEST_F(MdiTest, MaximisingPutsTheChildsIconAndButtonsOnTheFramesBar) {
    TForm* const child = AddChild("Child");
    // An icon of one plain colour can be recognised on the bar by a single pixel.
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    TIcon icon;
    icon.SetImage(red);
    child->SetIcon(&icon);
    const TFormMenuBar& bar = frame->MenuBar();
    // Kept to show that the first item moves over for the icon and later returns to exactly this
    // place.
    const TRect fileBefore = BarItemRect(file);
    EXPECT_TRUE(bar.IconRect().IsEmpty());
    EXPECT_EQ(bar.ButtonCount(), 0);

    child->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    EXPECT_EQ(frame->WindowTitle(), QStringLiteral("Frame - [Child]"));
    EXPECT_EQ(frame->Widget()->windowTitle(), QStringLiteral("Frame - [Child]"));
    // The child's name goes into the window's title alone. The Caption property keeps what was
    // set, so the title can be put together again when the child changes.
    EXPECT_EQ(frame->Caption(), QStringLiteral("Frame"));
    const int room = GetSystemMetrics(SM_CXMENUSIZE);
    // The items move right by the width of one menu button, and the icon stands in the room this
    // makes.
    EXPECT_EQ(BarItemRect(file).Left, fileBefore.Left + room);
    EXPECT_GE(BarItemRect(file).Left, 16) << "room for the 16-pixel icon before the first item";
    EXPECT_FALSE(bar.IconRect().IsEmpty());
    EXPECT_LE(bar.IconRect().Right, BarItemRect(file).Left);
    ASSERT_EQ(bar.ButtonCount(), 3);
    const TCaptionButton kinds[] = {TCaptionButton::Minimize, TCaptionButton::Restore,
                                    TCaptionButton::Close};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.Button(i), kinds[i]);
        EXPECT_EQ(bar.ButtonRect(i).Width(), 19);
        EXPECT_EQ(bar.ButtonRect(i).Height(), 19);
    }
    // The bar's rectangles count from the window's corner, not from the client area, so the right
    // end is the frame's width less its side border.
    EXPECT_EQ(bar.ButtonRect(2).Right, frame->Width() - frame->FrameOrigin().X)
        << "at the bar's right end";
    // Only the child's client area shows: it fills the client window.
    EXPECT_EQ(child->ClientToScreen(TPoint()), frame->MDIClient()->ClientToScreen(TPoint()));
    EXPECT_EQ(child->ClientWidth(), frame->MDIClient()->ClientWidth());
    EXPECT_EQ(child->ClientHeight(), frame->MDIClient()->ClientHeight());

    // The buttons are drawn: the close glyph's black crosses the middle of its face.
    const QImage image = UiPixels::Render(frame.get());
    // The picture starts at the frame origin while the bar's rectangles start at the window's
    // corner, so the origin is taken off each point looked at.
    const TPoint origin = frame->FrameOrigin();
    const TRect close = bar.ButtonRect(2);
    const int cx = (close.Left + close.Right) / 2 - origin.X;
    const int cy = (close.Top + close.Bottom) / 2 - origin.Y;
    EXPECT_TRUE(UiPixels::PixelIs(image, cx, cy, clBtnText));
    // Three pixels in from the corner the glyph does not reach, so the button's face shows.
    EXPECT_TRUE(
        UiPixels::PixelIs(image, close.Left + 3 - origin.X, close.Top + 3 - origin.Y, clBtnFace));
    const TRect iconRect = bar.IconRect();
    EXPECT_TRUE(UiPixels::PixelIs(image, (iconRect.Left + iconRect.Right) / 2 - origin.X,
                                  (iconRect.Top + iconRect.Bottom) / 2 - origin.Y, clRed))
        << "the child's small icon";

    // The restore button on the bar restores the child.
    const TRect restore = bar.ButtonRect(1);
    // The rectangle is in window coordinates but Click takes client ones, so the point has to be
    // converted first.
    const TPoint at = FrameClientOf(TPoint(restore.Left + 5, restore.Top + 5));
    UiInput::Click(frame.get(), at.X, at.Y);
    UiInput::ProcessEvents();
    EXPECT_EQ(child->WindowState(), wsNormal);
    // Maximising must have kept the child's normal bounds, as restoring returns to them and not to
    // some default place.
    EXPECT_EQ(child->BoundsRect(), Bounds(10, 10, 200, 150)) << "back where it was";
    EXPECT_EQ(frame->Widget()->windowTitle(), QStringLiteral("Frame"));
    EXPECT_EQ(BarItemRect(file), fileBefore);
    EXPECT_TRUE(bar.IconRect().IsEmpty());
    EXPECT_EQ(bar.ButtonCount(), 0);
}

// The client window's sunken frame stays whole whatever its children cover: a child reaching
// past the client area is cut at it, as a window clips its children to its client area, also
// behind a maximised child after the frame was narrowed.
TEST_F(MdiTest, ChildrenAreCutAtTheClientWindowsFrame) {
    // The child reaches from 300 to 500, which is more than the client is wide once the frame has
    // been narrowed to 400. Its lime colour makes any pixel drawn out of place easy to count.
    TForm* const behind = AddChild("Behind", 300, 40);
    behind->SetColor(clLime);
    TForm* const front = AddChild("Front");
    front->SetWindowState(wsMaximized);
    frame->SetWidth(400);
    UiInput::ProcessEvents();
    const TMDIClient& client = *frame->MDIClient();
    // Without this the test would pass without a child crossing the edge.
    ASSERT_GT(behind->Left() + behind->Width(), client.ClientWidth()) << "reaching past it";
    EXPECT_EQ(front->Width(), client.ClientWidth());

    const QImage image = UiPixels::Render(frame->MDIClient());
    const int w = client.Width();
    const int h = client.Height();
    // The last two columns of the client window are its sunken frame. The rest, up to them, is
    // checked next, where the maximised child has to hide the lime one.
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(w - 2, 0, w, h), clLime), 0) << "right edge";
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(0, 0, w - 2, h), clLime), 0)
        << "the maximised child in front";
    EXPECT_TRUE(UiPixels::PixelIs(image, w - 1, h / 2, clBtnHighlight)) << "the sunken edge";
}

TEST_F(MdiTest, TheBarShowsOneButtonPerBorderIconOfTheChild) {
    TForm* const child = AddChild("Child");
    // With the system menu alone, the child has neither a minimise nor a maximise button, so the
    // bar must not offer minimise or restore for it.
    child->SetBorderIcons(biSystemMenu);
    child->SetWindowState(wsMaximized);
    ASSERT_EQ(frame->MenuBar().ButtonCount(), 1);
    EXPECT_EQ(frame->MenuBar().Button(0), TCaptionButton::Close);

    // Another child activated takes the maximised state over.
    TForm* const other = AddChild("Other");
    EXPECT_EQ(other->WindowState(), wsMaximized);
    EXPECT_EQ(child->WindowState(), wsNormal);
    // The bar now follows the new child, whose border icons were left as they are by default, so
    // it shows three buttons again.
    EXPECT_EQ(frame->MenuBar().ButtonCount(), 3);
    EXPECT_EQ(frame->WindowTitle(), QStringLiteral("Frame - [Other]"));
}

TEST_F(MdiTest, TheChildsFrameAnswersTheHitTestByPart) {
    TForm* const child = AddChild("Child", 250, 100);
    // This point hides the fixture's frame for the rest of the test.
    const TPoint frame = child->FrameOrigin();  // sizeable: 4-pixel sides, caption to 22
    const auto hitAt = [&](int X, int Y) {
        // The cases count from the child's window corner. The frame origin is taken off to get
        // client coordinates, and these are turned into screen ones because WM_NCHITTEST takes a
        // screen position.
        const TPoint screen = child->ClientToScreen(TPoint(X - frame.X, Y - frame.Y));
        return child->Perform(WM_NCHITTEST, 0, MakeMousePos(screen.X, screen.Y));
    };
    struct Case {
        TPoint window;
        LRESULT code;
    };
    // The child is 200 x 150 with 4-pixel sides, so x 198 is on the right border and y 148 on the
    // bottom one. (10, 1) still counts as the corner though it is on the top border. The button
    // points are centres: close is at 200 - 4 - 2 - 8 = 186, maximise 18 further left at 168, and
    // minimise, which touches maximise, at 152.
    const Case cases[] = {
        {{100, 1}, HTTOP},           {{1, 100}, HTLEFT},       {{198, 100}, HTRIGHT},
        {{100, 148}, HTBOTTOM},      {{2, 2}, HTTOPLEFT},      {{10, 1}, HTTOPLEFT},
        {{198, 148}, HTBOTTOMRIGHT}, {{100, 12}, HTCAPTION},   {{10, 12}, HTSYSMENU},
        {{186, 13}, HTCLOSE},        {{168, 13}, HTMAXBUTTON}, {{152, 13}, HTMINBUTTON},
        {{100, 80}, HTCLIENT},       {{-3, 80}, HTNOWHERE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitAt(c.window.X, c.window.Y), c.code)
            << "at " << c.window.X << ", " << c.window.Y;
    }
    child->SetWindowState(wsMaximized);
    EXPECT_EQ(child->FrameOrigin(), TPoint()) << "maximised, it is all client";
    // The same spot was part of the resizing corner in the normal state. Now it must belong to the
    // client, so that a maximised child cannot be resized by its edge.
    const TPoint corner = child->ClientToScreen(TPoint(1, 1));
    EXPECT_EQ(child->Perform(WM_NCHITTEST, 0, MakeMousePos(corner.X, corner.Y)), HTCLIENT);
}

TEST_F(MdiTest, AMinimisedChildLinesUpAtTheBottomAndRestoresFromItsCaption) {
    TForm* const child = AddChild("Child", 30, 40);
    child->SetWindowState(wsMinimized);
    const TPoint edge = child->FrameOrigin();
    // With the 4-pixel sides and the caption down to 22, this gives 26.
    const int height = edge.Y + edge.X;  // the caption band and the frame round it
    EXPECT_EQ(child->BoundsRect(),
              Bounds(0, frame->MDIClient()->ClientHeight() - height, 160, height));
    EXPECT_EQ(frame->ActiveMDIChild(), child) << "it stays the active child";

    // Its first caption button (16 x 14, before maximise and, 2 pixels apart, close) restores.
    const TPoint restore(160 - edge.X - 2 - 16 - 2 - 16 - 8, edge.X + 2 + 7);
    // Click takes client coordinates, and the caption lies above the client area, so y is negative
    // here: 13 - 22 = -9.
    UiInput::Click(child, restore.X - edge.X, restore.Y - edge.Y);
    EXPECT_EQ(child->WindowState(), wsNormal);
    EXPECT_EQ(child->BoundsRect(), Bounds(30, 40, 200, 150));
}

TEST_F(MdiTest, AChildDrawsItsCaptionAndFrameAndRunsItsButtons) {
    TForm* const a = AddChild("A");
    TForm* const b = AddChild("B", 250, 100);
    const TPoint offset = b->FrameOrigin();
    // The frame stands on both sides: 200 less twice 4 leaves 192.
    EXPECT_EQ(b->ClientWidth(), 200 - 2 * offset.X);
    EXPECT_EQ(b->ClientToScreen(TPoint()),
              frame->MDIClient()->ClientToScreen(TPoint(250 + offset.X, 100 + offset.Y)));

    // The active caption's band starts in the active colour, the other's in the inactive one.
    const QImage image = UiPixels::Render(frame->MDIClient());
    // The picture takes in the client window's own edge, while the children are placed from inside
    // it, so the edge is added to each position.
    const int frameEdge = 2;  // the client's sunken edge
    const int band = offset.X;
    // The first pixel of B's caption band, just inside its border: 250 + 2 + 4 across and 100 + 2
    // + 4 down.
    EXPECT_TRUE(
        UiPixels::PixelIs(image, 250 + frameEdge + band, 100 + frameEdge + band, clActiveCaption));
    EXPECT_TRUE(
        UiPixels::PixelIs(image, 10 + frameEdge + band, 10 + frameEdge + band, clInactiveCaption));

    // A press on the caption moves the child inside the client.
    EXPECT_EQ(b->Perform(WM_NCHITTEST, 0,
                         MakeMousePos(b->ClientToScreen(TPoint(60, -8)).X,
                                      b->ClientToScreen(TPoint(60, -8)).Y)),
              HTCAPTION);
    UiInput::MousePress(b, mbLeft, 60, -8);
    UiInput::MouseMove(b, 80, 2);
    UiInput::MouseRelease(b, mbLeft, 80, 2);
    // The pointer went from (60, -8) to (80, 2), which is 20 across and 10 down, and the child
    // moves from (250, 100) by just as much. Its size stays.
    EXPECT_EQ(b->BoundsRect(), Bounds(270, 110, 200, 150));

    // The caption's maximise button (16 x 14, the middle one, 2 pixels before the close
    // button at the band's right end) activates and maximises the child.
    const TPoint maximize(200 - offset.X - 2 - 16 - 2 - 8, offset.X + 2 + 7);
    // A is not the active child, so this one click has to do both: activate it and press the
    // button under the pointer.
    UiInput::Click(a, maximize.X - offset.X, maximize.Y - offset.Y);
    EXPECT_EQ(a->WindowState(), wsMaximized);
    EXPECT_EQ(frame->ActiveMDIChild(), a);
}

TEST_F(MdiTest, TheActiveChildsMenuIsMergedIntoTheFramesBarByGroup) {
    // The frame owns this menu, so it outlives the child that uses it and is still there after the
    // child is deleted.
    auto* const childMenu = new TMainMenu(frame.get());
    TMenuItem* const own1 = AddBarItem(childMenu, "&Document", 1);
    TMenuItem* const own3 = AddBarItem(childMenu, "&Tools", 3);
    std::vector<TMenuItem*> clicked;
    own3->OnClick = [&clicked, own3](TObject*) { clicked.push_back(own3); };
    // Measured through its own handler: the child's menu draws its items itself.
    childMenu->SetOwnerDraw(true);
    // Sets a width of its own that the caption would hardly give by chance, so the check below can
    // tell whether this handler was asked even though the item stands on the frame's bar.
    own1->OnMeasureItem = [](TObject*, TCanvas*, int& Width, int&) { Width = 100; };

    TForm* const withMenu = AddChild("With menu");
    withMenu->SetMenu(childMenu);
    EXPECT_EQ(withMenu->MenuBar().Height(), 0) << "a child shows no bar of its own";
    const TFormMenuBar& bar = frame->MenuBar();
    ASSERT_EQ(bar.ItemCount(), 3);
    // The child's items of groups 1 and 3 take the places of File and Window. Edit, in group 2,
    // has no counterpart and stays between them.
    EXPECT_EQ(bar.Item(0), own1);
    EXPECT_EQ(bar.Item(1), edit);
    EXPECT_EQ(bar.Item(2), own3);
    EXPECT_EQ(bar.ItemRect(0).Width(), 100 + kMenuBarItemPadding);

    // A merged item's click runs through its own menu.
    const TRect tools = bar.ItemRect(2);
    const TPoint at = FrameClientOf(TPoint(tools.Left + 5, tools.Top + 5));
    UiInput::Click(frame.get(), at.X, at.Y);
    UiInput::ProcessEvents();
    EXPECT_EQ(clicked, std::vector<TMenuItem*>{own3});

    // The new child becomes active and has no menu, so the frame's own items must return.
    AddChild("Without menu");
    ASSERT_EQ(bar.ItemCount(), 3);
    EXPECT_EQ(bar.Item(0), file);
    EXPECT_EQ(bar.Item(1), edit);
    EXPECT_EQ(bar.Item(2), window);

    // Merged once more, so that the child is deleted while its menu is still on the bar.
    frame->MDIClient()->Perform(WM_MDIACTIVATE, WPARAM(withMenu->Handle()));
    EXPECT_EQ(bar.Item(0), own1);
    delete withMenu;
    EXPECT_EQ(bar.Item(0), file) << "the frame's items come back when the child goes";
    // The menu object still exists, so the link to it has to be undone by the child's going and
    // not by the menu's.
    EXPECT_EQ(menu->MergedMenu(), nullptr);
}

TEST(MdiHiddenFrameTest, ChildrenShownBeforeTheFrameAllShowWithIt) {
    TForm frame(nullptr);
    frame.SetFormStyle(fsMDIForm);
    frame.SetBounds(40, 40, 500, 400);
    std::vector<TForm*> children;
    for (int i = 0; i < 3; ++i) {
        auto* const child = new TForm(&frame);
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(20 * i, 20 * i, 150, 100);
        // The child is marked as visible while its frame is still hidden, so it can appear only
        // when the frame does.
        child->Show();
        children.push_back(child);
    }
    EXPECT_EQ(frame.ActiveMDIChild(), nullptr) << "nothing is active in a hidden frame";
    UiInput::ShowForm(&frame);
    // Each child that shows comes to the front as it is activated: none may be passed over.
    for (TForm* const child : children) {
        EXPECT_TRUE(child->Showing());
    }
    // The children are activated in the order they were made, so the last one ends up active and
    // in front.
    EXPECT_EQ(frame.ActiveMDIChild(), children.back());
    EXPECT_EQ(frame.MDIChildren(0), children.back());
}

// As an application usually starts: the application owns the frame and the children alike, so
// the frame can go first. Its children go with its client window, whoever owns them, each one
// told while the client still knows its children.
TEST(MdiFrameFreedFirstTest, ChildrenOfAnyOwnerGoWithTheFrame) {
    // An application of its own makes it possible to count at the end what it still owns.
    TApplication app;
    TForm* frame = nullptr;
    app.CreateForm(frame);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(40, 40, 500, 400);
    UiInput::ShowForm(frame);
    const auto addChild = [](TForm* Child, TWindowState State, bool Shown) {
        Child->SetFormStyle(fsMDIChild);
        Child->SetBounds(10, 10, 150, 100);
        Child->SetVisible(Shown);
        Child->SetWindowState(State);
        UiInput::ProcessEvents();
    };
    // Covers a shown, maximised child and a hidden one in the normal state, since the frame has to
    // take both with it.
    for (const bool shown : {true, false}) {
        TForm* child = nullptr;
        app.CreateForm(child);
        addChild(child, shown ? wsMaximized : wsNormal, shown);
    }
    // The third child belongs to the frame, so the frame goes with children of two different
    // owners at once.
    addChild(new TForm(frame), wsNormal, true);
    ASSERT_EQ(frame->MDIChildCount(), 3);
    delete frame;
    // The application owned the frame and two of the children. A count of zero means that each was
    // also taken off its owner's list, so it cannot be freed a second time when the application
    // goes.
    EXPECT_EQ(app.ComponentCount(), 0) << "the children the application owned went too";
}

TEST(MainMenuMergeTest, MergedItemsReplaceTheirGroupAndStandInGroupOrder) {
    TMainMenu frameMenu(nullptr);
    TMainMenu childMenu(nullptr);
    const auto add = [](TMainMenu& Menu, std::uint8_t Group) {
        auto* const item = new TMenuItem(&Menu);
        item->SetGroupIndex(Group);
        Menu.Items()->Add(item);
        return item;
    };
    TMenuItem* const f0 = add(frameMenu, 0);
    TMenuItem* const f2 = add(frameMenu, 2);
    add(frameMenu, 2);
    TMenuItem* const f5 = add(frameMenu, 5);
    TMenuItem* const c2 = add(childMenu, 2);
    TMenuItem* const c3 = add(childMenu, 3);
    TMenuItem* const c9 = add(childMenu, 9);
    // A hidden item of the merged menu must not appear on the bar, even though no other item has
    // its group.
    c9->SetVisible(false);

    frameMenu.Merge(&childMenu);
    // Groups 0, 2, 2, 5 and 2, 3, 9 give 0, 2, 3, 5: the child's one item of group 2 replaces both
    // of the frame's, 3 goes in between, and 9 is hidden.
    EXPECT_EQ(frameMenu.BarItems(), (std::vector<TMenuItem*>{f0, c2, c3, f5}))
        << "both items of group 2 give way; a hidden item shows nowhere";
    EXPECT_EQ(frameMenu.MergedMenu(), &childMenu);
    frameMenu.Unmerge(&childMenu);
    // The frame's four items are back in their old order, so merging had only covered them and not
    // removed them.
    EXPECT_EQ(frameMenu.BarItems().size(), 4u);
    EXPECT_EQ(frameMenu.BarItems()[1], f2);

    {
        TMainMenu gone(nullptr);
        add(gone, 0);
        // This menu is destroyed at the end of the block while still merged, with no call to
        // Unmerge.
        frameMenu.Merge(&gone);
    }
    EXPECT_EQ(frameMenu.MergedMenu(), nullptr) << "a freed menu leaves the bar it was merged into";
}

}  // namespace
