// The ribbon's caption band as the form's title bar: the system menu on a right click, the
// window manager's move on a left press, the restore of a maximized form by dragging, the
// maximize on a double click, and the same through the glass caption layer.
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeTones.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/PagerButtonProbes.h"
#include "tests/office/ribbon/PagerMouseFixture.h"

#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using TMenuDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;
using TRequestHookScope = TDialogHookScope<TWindowManagerRequestHook, SetWindowManagerRequestHook>;

// Simulated mouse input goes to the caption, and the tests look at what comes out at the form, the
// window manager and the system menu. A move is seen as a command recorded in moves, not as a
// window that changed place; menus are caught by a driver that a test installs for itself, and the
// size of the desktop is set through a work area hook. Window state, mouse capture and the
// recorded lists outlast a single case, so the loops put back what their checks depend on.
constexpr UINT kMoveByMouse = 0xF011;

// The hook is in place from SetUp to TearDown, and a request has to name the form's window
// although the press lands on the ribbon.
class PagerCaptionMoves : public PagerMouseFixture {
protected:
    void SetUp() override {
        PagerMouseFixture::SetUp();
        // The scope installs the hook when it is constructed and takes it away when destroyed; the
        // optional lets that happen inside SetUp and TearDown instead of with the fixture object.
        requests_.emplace([this](HWND Window, UINT Command) {
            EXPECT_EQ(Window, form_->Handle());
            moves.push_back(Command);
        });
    }
    void TearDown() override {
        // The hook goes before the base fixture is torn down, because its lambda reads form_.
        requests_.reset();
        PagerMouseFixture::TearDown();
    }

    // A press and release of the left button at the point.
    void PressCaption(TPoint At) {
        UiInput::MouseMove(pager, At.X, At.Y);
        // The button is still down when this returns, so a test can check the mouse capture or
        // drag on, and then sends the release itself.
        UiInput::MousePress(pager, mbLeft, At.X, At.Y);
    }
    void SetOffice2013Look() {
        AdvToolBar::TOfficeTones tones;
        // The tones hold a pointer, so the colours are a member that lives as long as the test and
        // not a local of this call.
        tones.App = &appColor_;
        pager->SetOfficeTones(tones, AdvToolBar::gsOffice2013);
    }
    // A desktop of one monitor whose work area is Width wide.
    static std::vector<TMonitorLayout> Desktop(int Width) {
        // The tests vary just the width, as that is what decides whether a maximized form may be
        // moved.
        return {{TRect(0, 0, Width, 1000), TRect(0, 0, Width, 960)}};
    }

    std::vector<UINT> moves;

private:
    std::optional<TRequestHookScope> requests_;
    AdvToolBar::TAppColor appColor_;
};

TEST_F(PagerCaptionMoves, ARightClickOnTheCaptionTracksTheSystemMenu) {
    struct Case {
        const char* name;
        bool scenic;
        TPoint at;
        bool shown;
    };
    // The scenic flag makes the free part of the tab strip act as caption, but not the tabs on it.
    const Case cases[] = {
        {"caption", false, CaptionPoint(), true},
        {"strip", false, StripGap(), false},
        {"scenic strip", true, StripGap(), true},
        {"scenic tab", true, TabCenter(kInsert), false},
    };
    for (const Case& c : cases) {
        // Set on each pass, off as well as on, so that no case runs under the flag of the one
        // before.
        SetWin7ScenicRibbonFlag(c.scenic);
        // A case that showed the menu has left the form maximized.
        form_->SetWindowState(wsNormal);
        std::vector<TPoint> shownAt;
        // Plays the user: notes where the menu's corner opened, then picks the command, so that
        // the window state shows whether the command reached the form.
        const TMenuDriverScope driver([&](QMenu& Menu) {
            const QPoint corner = Menu.mapToGlobal(QPoint(0, 0));
            shownAt.push_back(TPoint(corner.x(), corner.y()));
            UiInput::ClickMenuItem(Menu, QStringLiteral("Ma&ximize"));
        });
        // Taken before the chosen command maximizes the form.
        const std::vector<TPoint> expected =
            c.shown ? std::vector<TPoint>{pager->ClientToScreen(c.at)} : std::vector<TPoint>{};
        UiInput::Click(pager, c.at.X, c.at.Y, mbRight);
        // Lets the chosen command take effect before the window state is read.
        UiInput::ProcessEvents();
        // Comparing the whole list also checks that the menu opened just once, with its corner at
        // the point clicked.
        EXPECT_EQ(shownAt, expected) << c.name;
        EXPECT_EQ(form_->WindowState(), c.shown ? wsMaximized : wsNormal) << c.name;
    }
}

TEST_F(PagerCaptionMoves, TheSystemMenuBelongsToTheApplicationOnWindowsXP) {
    TForm* mainForm = nullptr;
    app_->CreateForm(mainForm);
    // The rule is not simply major version 5: 5.1 and 5.2 give the menu to the application's main
    // form, while 5.0 goes with 6.1 and gives it to the ribbon's form.
    const struct {
        int major;
        int minor;
        bool application;
    } cases[] = {{6, 1, false}, {5, 1, true}, {5, 2, true}, {5, 0, false}};
    for (const auto& c : cases) {
        winapi::ScopedVersionProfile profile;
        profile.SetVersion(c.major, c.minor);
        EXPECT_EQ(pager->SystemMenuOwner(), c.application ? mainForm->Handle() : form_->Handle())
            << c.major << "." << c.minor;
    }
}

TEST_F(PagerCaptionMoves, ALeftPressOnTheCaptionStartsAMoveByMouse) {
    struct Case {
        const char* name;
        TWindowState state;
        int workWidth;  // 0: the form's width
        bool moves;
    };
    // A maximized form moves only if the work area is more than 10 px wider than it, so 10 and 11
    // sit on either side of the limit.
    const Case cases[] = {
        {"normal", wsNormal, 2000, true},
        {"maximized, as wide as the work area", wsMaximized, 0, false},
        {"maximized, within 10 px of it", wsMaximized, 10, false},
        {"maximized, narrower", wsMaximized, 11, true},
    };
    for (const Case& c : cases) {
        form_->SetWindowState(c.state);
        // Maximizing changes the form's width, so it has to be finished before the width is read
        // below.
        UiInput::ProcessEvents();
        // Values above 100 are a width in themselves, smaller ones are added to the form's: 11
        // with a form 800 wide gives a work area of 811.
        const int width = c.workWidth > 100 ? c.workWidth : form_->Width() + c.workWidth;
        const TWorkAreaHookScope desktop(Desktop(width));
        moves.clear();
        PressCaption(CaptionPoint());
        EXPECT_EQ(moves, c.moves ? std::vector<UINT>{kMoveByMouse} : std::vector<UINT>{}) << c.name;
        // Once the window manager takes over the drag the ribbon must not hold the mouse; without
        // a move it keeps the capture until the release.
        EXPECT_EQ(pager->MouseCapture(), !c.moves) << c.name;
        UiInput::MouseRelease(pager, mbLeft, CaptionPoint().X, CaptionPoint().Y);
    }
}

TEST_F(PagerCaptionMoves, APressOverATabGroupOrATabMovesNothing) {
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    group->SetTabIndexStart(kInsert);
    group->SetTabIndexEnd(kView);
    pager->Update();
    bool leftVisible = true;
    bool rightVisible = true;
    TRect groupRect;
    pager->GetTabGroupRect(0, leftVisible, groupRect, rightVisible);
    // One point 3 px below the top of the group, one on a tab and one on the free strip, with the
    // scenic flag not set here.
    for (const TPoint at : {TPoint((groupRect.Left + groupRect.Right) / 2, groupRect.Top + 3),
                            TabCenter(kHome), StripGap()}) {
        PressCaption(at);
        UiInput::MouseRelease(pager, mbLeft, at.X, at.Y);
    }
    EXPECT_TRUE(moves.empty());
    // moves is still empty at this point, so the second check needs no clearing before it.
    pager->SetCanMove(false);
    PressCaption(CaptionPoint());
    UiInput::MouseRelease(pager, mbLeft, CaptionPoint().X, CaptionPoint().Y);
    EXPECT_TRUE(moves.empty()) << "nor a press on the caption of a ribbon that cannot move";
}

TEST_F(PagerCaptionMoves, DraggingAMaximizedOffice2013CaptionRestoresTheForm) {
    SetOffice2013Look();
    // The drag starts at 3 px in either direction; 2 px both ways is not enough, and without the
    // left button held no distance counts.
    const struct {
        const char* name;
        int dx;
        int dy;
        TShiftState held;
        TWindowState after;
    } cases[] = {
        {"2 px", 2, 2, ssLeft, wsMaximized},
        {"3 px across", 3, 0, ssLeft, wsNormal},
        {"3 px down", 0, 3, ssLeft, wsNormal},
        {"3 px with the button up", 3, 0, 0, wsMaximized},
    };
    for (const auto& c : cases) {
        form_->SetWindowState(wsMaximized);
        UiInput::ProcessEvents();
        // With a work area exactly as wide as the form, the press does not start a window manager
        // move, which leaves the drag to the ribbon.
        const TWorkAreaHookScope desktop(Desktop(form_->Width()));
        const TPoint at = CaptionPoint();
        PressCaption(at);
        // For this case the button goes up before the mouse moves, so the ribbon must have
        // forgotten the press.
        if (c.held == 0) {
            UiInput::MouseRelease(pager, mbLeft, at.X, at.Y);
        }
        UiInput::MouseMove(pager, at.X + c.dx, at.Y + c.dy, c.held);
        EXPECT_EQ(form_->WindowState(), c.after) << c.name;
        UiInput::MouseRelease(pager, mbLeft, at.X + c.dx, at.Y + c.dy);
    }
}

TEST_F(PagerCaptionMoves, ADoubleClickOnTheCaptionMaximizesAndRestores) {
    const struct {
        const char* name;
        AdvToolBar::TCaptionButtons buttons;
        TWindowState afterOne;
    } cases[] = {
        {"with a maximize button", AdvToolBar::kAllCaptionButtons, wsMaximized},
        {"without", 1u << AdvToolBar::cbClose, wsNormal},
    };
    for (const auto& c : cases) {
        pager->SetCaptionButtons(c.buttons);
        form_->SetWindowState(wsNormal);
        // With just the close button in the set the maximize button is hidden but still exists, so
        // its picture can be read in both cases.
        const auto maxGlyph = [this] {
            return PagerButtonProbes::PictureImage(*pager->CaptionMaxButton()->Picture());
        };
        const QImage before = maxGlyph();
        UiInput::DoubleClick(pager, CaptionPoint().X, CaptionPoint().Y);
        EXPECT_EQ(form_->WindowState(), c.afterOne) << c.name;
        // The glyph has to change exactly when the form was maximized, so it must also stay as it
        // was in the second case.
        EXPECT_EQ(maxGlyph() != before, c.afterOne == wsMaximized)
            << c.name << ": the restore glyph";
        // Restores the form in the first case; in the second it must again do nothing.
        UiInput::DoubleClick(pager, CaptionPoint().X, CaptionPoint().Y);
        EXPECT_EQ(form_->WindowState(), wsNormal) << c.name;
    }
    // Drops what the double clicks on the caption recorded, so the count is for the tab alone.
    events.clear();
    UiInput::DoubleClick(pager, TabCenter(kView).X, TabCenter(kView).Y);
    EXPECT_EQ(std::count(events.begin(), events.end(), "dblClick 2"), 1);
}

TEST_F(PagerCaptionMoves, TheCaptionLayerActsForTheCaptionOnGlass) {
    const TRect groupRect = AddGroupOverInsertAndView();
    auto* const layer = new TCustomControl(form_.get());
    layer->SetParent(pager);
    // The layer covers the height of the caption but starts at x = 10, so its coordinates differ
    // from the ribbon's.
    layer->SetBounds(10, 0, 500, pager->GetCaptionRect().Bottom);
    // The layer's handlers take its own coordinates: x = 50 on the ribbon is 40 on the layer, and
    // y is the same.
    const auto onLayer = [layer](TPoint At) { return TPoint(At.X - 10, At.Y); };
    const TPoint overGroup =
        onLayer(TPoint((groupRect.Left + groupRect.Right) / 2, groupRect.Top + 3));
    const TPoint caption = onLayer(CaptionPoint());
    int menus = 0;
    // Counts the menu without choosing from it, so the window state below can come only from the
    // double click.
    const TMenuDriverScope driver([&](QMenu&) { ++menus; });

    // The same calls run twice: off glass the layer must do nothing, on glass it must do what the
    // caption does.
    for (const bool aero : {false, true}) {
        pager->SetIsAeroVista(aero);
        pager->SetActivePageIndex(kHome);
        form_->SetWindowState(wsNormal);
        events.clear();
        moves.clear();
        menus = 0;
        pager->CaptionLayerMouseUp(layer, mbLeft, 0, overGroup.X, overGroup.Y);
        pager->CaptionLayerMouseDown(layer, mbLeft, 0, caption.X, caption.Y);
        pager->CaptionLayerMouseDown(layer, mbRight, 0, caption.X, caption.Y);
        pager->CaptionLayerMouseDown(layer, mbRight, 0, overGroup.X, overGroup.Y);
        // The double click handler is given no position, so the cursor has to be over the caption
        // before the call.
        PlaceCursor(CaptionPoint());
        pager->CaptionLayerDblClick(layer);
        if (!aero) {
            EXPECT_EQ(pager->ActivePageIndex(), kHome);
            EXPECT_TRUE(moves.empty());
            EXPECT_EQ(menus, 0);
            EXPECT_EQ(form_->WindowState(), wsNormal);
            continue;
        }
        EXPECT_EQ(pager->ActivePageIndex(), kView);
        EXPECT_EQ(std::count(events.begin(), events.end(), "groupClick 0"), 1);
        // One command from three presses: neither of the right presses may start a move.
        EXPECT_EQ(moves, std::vector<UINT>{kMoveByMouse});
        EXPECT_EQ(menus, 1) << "not over the tab group";
        EXPECT_EQ(form_->WindowState(), wsMaximized);
    }

    // The layer maximizes only a form that offers it.
    form_->SetWindowState(wsNormal);
    // Takes the maximize icon away; glass is still on and the cursor still over the caption, so
    // this is the one thing that can stop the double click.
    form_->SetBorderIcons(biSystemMenu | biMinimize);
    pager->CaptionLayerDblClick(layer);
    EXPECT_EQ(form_->WindowState(), wsNormal);
}

}  // namespace
