// When a chosen menu item runs, what ends an open menu, and the window's system menu.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SystemMenu.h"

#include "tests/kit/UiInput.h"

#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using TMenuDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;
using TRequestHookScope = TDialogHookScope<TWindowManagerRequestHook, SetWindowManagerRequestHook>;

// A form that records the messages its WndProc sees.
class SysCommandForm : public TForm {
public:
    SysCommandForm() : TForm(nullptr) { SetBounds(100, 100, 320, 200); }
    void WndProc(TMessage& Message) override {
        // Recorded before the base class acts on it, so a message is in the list even if handling
        // it changes the form or brings in further messages.
        messages.push_back(Message);
        TForm::WndProc(Message);
    }
    // WParam must match exactly, so a system command with extra low bits set is not counted as the
    // plain command.
    int Count(UINT Msg, WPARAM WParam) const {
        int count = 0;
        for (const TMessage& message : messages) {
            count += message.Msg == Msg && message.WParam == WParam ? 1 : 0;
        }
        return count;
    }
    std::vector<TMessage> messages;
};

// ---- click order ----

enum class MenuKind { Popup, BarDropDown };
// What happens to the menu between the choice and the moment the queue runs the click.
enum class Fate { Kept, MenuFreed, ItemFreed };

// A popup menu or a form's main menu whose bar drop-down holds "One" and "Two"; choosing works
// as the user's choice does, through the menu driver.
struct ClickOrderFixture {
    // After this, root is the item whose list holds One and Two: the popup's own Items, or the
    // File entry of the main menu. The tests can then reach both kinds of menu the same way.
    explicit ClickOrderFixture(MenuKind Kind) : kind(Kind) {
        if (kind == MenuKind::Popup) {
            popup = std::make_unique<TPopupMenu>(&owner);
            root = popup->Items();
        } else {
            form = std::make_unique<TForm>(nullptr);
            mainMenu = std::make_unique<TMainMenu>(&owner);
            auto* const file = new TMenuItem(&owner);
            file->SetCaption(QStringLiteral("&File"));
            mainMenu->Items()->Add(file);
            root = file;
        }
        for (const char* caption : {"One", "Two"}) {
            auto* const item = new TMenuItem(&owner);
            item->SetCaption(QString::fromLatin1(caption));
            // The handler keeps a pointer to this fixture, so the fixture must stay where it was
            // built and must not be copied or moved.
            item->OnClick = [this](TObject* sender) {
                clicked.push_back(static_cast<TMenuItem*>(sender)->Caption());
            };
            root->Add(item);
        }
    }

    // Chooses "Two"; true when the click had not run by the time the choice returned.
    bool ChooseSecond() {
        // The driver is handed the open Qt menu and clicks the action at index 1, which is Two.
        const TMenuDriverScope scope(
            [](QMenu& menu) { UiInput::ClickMenuAction(menu, menu.actions().at(1)); });
        if (kind == MenuKind::Popup) {
            popup->Popup(50, 50);
        } else {
            form->SetMenu(mainMenu.get());
            // The drop-down opens through a press two pixels inside the first bar entry, so the
            // rectangle is asked for only after SetMenu has given the form its menu.
            const TRect file = form->MenuBar().ItemRect(0);
            form->MenuBar().MousePress(TPoint(file.Left + 2, file.Top + 2));
        }
        return clicked.empty();
    }

    // Only one of the two pointers is set for a given kind; resetting the other does nothing.
    void FreeMenu() {
        popup.reset();
        mainMenu.reset();
    }

    MenuKind kind;
    // Declared before the menus and the form so that it outlives them. Members are destroyed in
    // reverse order: form, mainMenu, popup, then owner.
    TComponent owner{nullptr};
    std::unique_ptr<TPopupMenu> popup;
    std::unique_ptr<TMainMenu> mainMenu;
    std::unique_ptr<TForm> form;
    TMenuItem* root = nullptr;
    std::vector<String> clicked;
};

TEST(MenuClickOrderTest, TheChosenItemRunsOnceFromTheQueueAndOnlyWhileItsMenuHoldsIt) {
    struct Case {
        const char* name;
        MenuKind kind;
        Fate fate;
        std::vector<String> expected;
    };
    // Two is expected only where both the menu and the item are kept. Freeing either one before
    // the queue runs must cancel the waiting click, for the popup and the bar alike.
    const Case cases[] = {
        {"popup", MenuKind::Popup, Fate::Kept, {QStringLiteral("Two")}},
        {"popup freed", MenuKind::Popup, Fate::MenuFreed, {}},
        {"popup item freed", MenuKind::Popup, Fate::ItemFreed, {}},
        {"bar", MenuKind::BarDropDown, Fate::Kept, {QStringLiteral("Two")}},
        {"bar menu freed", MenuKind::BarDropDown, Fate::MenuFreed, {}},
        {"bar item freed", MenuKind::BarDropDown, Fate::ItemFreed, {}},
    };
    for (const Case& c : cases) {
        ClickOrderFixture f(c.kind);
        EXPECT_TRUE(f.ChooseSecond()) << c.name << ": the menu returns before the click";
        if (c.fate == Fate::MenuFreed) {
            f.FreeMenu();
        } else if (c.fate == Fate::ItemFreed) {
            // Index 1 is Two, the very item whose click is still waiting in the queue.
            delete f.root->Items(1);
        }
        // The second round would expose a click that was queued twice, as Two would then be listed
        // twice.
        UiInput::ProcessEvents();
        UiInput::ProcessEvents();
        EXPECT_EQ(f.clicked, c.expected) << c.name;
    }
}

TEST(MenuClickOrderTest, AShortCutClicksAtOnce) {
    ClickOrderFixture f(MenuKind::Popup);
    f.root->Items(0)->SetShortCut(ShortCut('O', ssCtrl));
    // No events are processed between this call and the next check, so the click must have run
    // inside IsShortCut itself, unlike a choice made from an open menu.
    EXPECT_TRUE(f.popup->IsShortCut('O', ssCtrl));
    EXPECT_EQ(f.clicked, std::vector<String>{QStringLiteral("One")});
}

// ---- a press ends the menu ----

TEST(MenuClickOrderTest, APressOnOneOfTheProgramsWindowsClosesTheMenuAndReachesTheWindow) {
    enum class Route { Posted, User };
    // Both routes press the same point inside the form. One posts a button message and lets the
    // queue deliver it while the menu is open; the other goes through the simulated mouse input.
    for (const Route route : {Route::Posted, Route::User}) {
        const char* const name = route == Route::Posted ? "posted" : "user";
        TForm form(nullptr);
        form.SetBounds(0, 0, 300, 200);
        UiInput::ShowForm(&form);
        std::vector<TPoint> presses;
        form.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
            presses.push_back(TPoint(X, Y));
        };
        TPopupMenu menu(nullptr);
        auto* const item = new TMenuItem(&menu);
        item->SetCaption(QStringLiteral("Item"));
        menu.Items()->Add(item);
        bool closedByPress = false;
        const TMenuDriverScope scope([&](QMenu& qmenu) {
            if (route == Route::Posted) {
                PostMessage(&form, WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(200, 150));
                UiInput::ProcessEvents();
            } else {
                UiInput::MousePress(&form, mbLeft, 200, 150);
                UiInput::MouseRelease(&form, mbLeft, 200, 150);
            }
            // Read while the driver is still running, before Popup returns, so it shows that the
            // press closed the menu and not the end of the driver.
            closedByPress = !qmenu.isVisible();
        });
        menu.Popup(20, 20);
        UiInput::ProcessEvents();
        EXPECT_TRUE(closedByPress) << name;
        // Exactly one press must arrive: none would mean the menu swallowed it, two that it was
        // delivered again after the menu closed.
        ASSERT_EQ(presses.size(), 1u) << name;
        EXPECT_EQ(presses[0], TPoint(200, 150)) << name;
    }
}

// ---- the system menu ----

constexpr UINT kSystemCommands[] = {SC_RESTORE,  SC_MOVE,     SC_SIZE,
                                    SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};

// The state of each item of kSystemCommands, read back through EnableMenuItem's answer.
std::vector<UINT> ItemStates(HMENU Menu) {
    std::vector<UINT> states;
    for (const UINT command : kSystemCommands) {
        // EnableMenuItem answers the state an item had before the call, so the only way to read it
        // is to change it. A greyed Size answers MF_GRAYED here and is enabled for a moment; the
        // next call greys it again, leaving the menu as it was found.
        const UINT state = EnableMenuItem(Menu, command, MF_BYCOMMAND | MF_ENABLED);
        EnableMenuItem(Menu, command, MF_BYCOMMAND | state);
        states.push_back(state);
    }
    return states;
}

TEST(SystemMenuTest, ItemsAreEnabledByTheWindowStateBorderAndIcons) {
    constexpr UINT on = MF_ENABLED;
    constexpr UINT off = MF_GRAYED;
    struct Case {
        const char* name;
        TWindowState state;
        TFormBorderStyle border;
        TBorderIcons icons;
        std::vector<UINT> expected;  // Restore, Move, Size, Minimize, Maximize, Close
    };
    const TBorderIcons all = biSystemMenu | biMinimize | biMaximize;
    // Each row lists its states in the order of kSystemCommands. The fixed frame differs from the
    // normal row in Size alone. The dialog row asks for every icon and still has Minimize and
    // Maximize greyed, so the border style overrides the icons.
    const Case cases[] = {
        {"normal", wsNormal, bsSizeable, all, {off, on, on, on, on, on}},
        {"maximised", wsMaximized, bsSizeable, all, {on, off, off, on, off, on}},
        {"minimised", wsMinimized, bsSizeable, all, {on, off, off, off, on, on}},
        {"fixed frame", wsNormal, bsSingle, all, {off, on, off, on, on, on}},
        {"no boxes", wsNormal, bsSizeable, biSystemMenu, {off, on, on, off, off, on}},
        {"dialog", wsNormal, bsDialog, all, {off, on, off, off, off, on}},
    };
    for (const Case& c : cases) {
        SysCommandForm form;
        form.SetBorderStyle(c.border);
        form.SetBorderIcons(c.icons);
        // The window is made before its state is set, so the menu has to follow a state change on
        // an existing window.
        form.HandleNeeded();
        form.SetWindowState(c.state);
        const HMENU menu = GetSystemMenu(form.Handle(), false);
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_EQ(ItemStates(menu), c.expected) << c.name;
    }
}

TEST(SystemMenuTest, AWindowWithoutASystemMenuHasNone) {
    SysCommandForm form;
    // The minimize and maximize icons are not enough: without biSystemMenu there is no menu
    // handle.
    form.SetBorderIcons(biMinimize | biMaximize);
    EXPECT_EQ(GetSystemMenu(form.Handle(), false), nullptr);
    EXPECT_EQ(GetSystemMenu(nullptr, false), nullptr);
}

TEST(SystemMenuTest, TrackingAnswersTheChosenCommandOrPostsIt) {
    SysCommandForm form;
    UiInput::ShowForm(&form);
    const HMENU menu = GetSystemMenu(form.Handle(), false);
    QStringList shown;
    QString choice;
    // The driver runs for each menu tracked below and holds shown and choice by reference, so
    // setting choice decides what the next menu does. An empty choice clicks nothing. In shown, a
    // dash stands for a separator and a leading x for a disabled item.
    const TMenuDriverScope scope([&](QMenu& qmenu) {
        shown.clear();
        for (QAction* action : qmenu.actions()) {
            shown << (action->isSeparator() ? QStringLiteral("-")
                                            : (action->isEnabled() ? "" : "x") + action->text());
        }
        if (!choice.isEmpty()) {
            UiInput::ClickMenuItem(qmenu, choice);
        }
    });

    choice = QStringLiteral("Ma&ximize");
    // With TPM_RETURNCMD the result is the chosen command itself and no message is sent to the
    // form.
    EXPECT_EQ(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 120, 120, 0, form.Handle(), nullptr),
        int(SC_MAXIMIZE));
    // Restore is disabled because the window is in its normal state.
    EXPECT_EQ(shown, (QStringList{"x&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-",
                                  "&Close\tAlt+F4"}));
    UiInput::ProcessEvents();
    EXPECT_EQ(form.Count(WM_SYSCOMMAND, SC_MAXIMIZE), 0) << "answered, not posted";

    choice.clear();
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 120, 120, 0, form.Handle(), nullptr), 0)
        << "closed without a choice";

    choice = QStringLiteral("Mi&nimize");
    // Without TPM_RETURNCMD the command goes to the form as a posted WM_SYSCOMMAND, so it is
    // counted only after the events have run.
    EXPECT_NE(TrackPopupMenu(menu, 0, 120, 120, 0, form.Handle(), nullptr), 0);
    EXPECT_EQ(form.Count(WM_SYSCOMMAND, SC_MINIMIZE), 0) << "posted: not there yet";
    UiInput::ProcessEvents();
    EXPECT_EQ(form.Count(WM_SYSCOMMAND, SC_MINIMIZE), 1);
    EXPECT_EQ(form.WindowState(), wsMinimized);

    choice = QStringLiteral("&Restore");
    // The form is minimized by now, so Restore would normally be available. Greying it by hand
    // must hold when the menu opens again.
    EnableMenuItem(menu, SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
    // The result is nonzero although nothing could be chosen; here it does not tell whether a
    // command was picked.
    EXPECT_NE(TrackPopupMenu(menu, 0, 120, 120, 0, form.Handle(), nullptr), 0);
    UiInput::ProcessEvents();
    EXPECT_EQ(form.Count(WM_SYSCOMMAND, SC_RESTORE), 0) << "a greyed item cannot be chosen";
    EXPECT_EQ(form.WindowState(), wsMinimized);
}

TEST(SystemMenuTest, FormsCarryOutTheSystemCommands) {
    struct Case {
        const char* name;
        TWindowState before;
        UINT command;
        TWindowState after;
        bool visibleAfter;
    };
    // A minimized form still counts as visible. Closing hides the form and leaves its window state
    // at normal.
    const Case cases[] = {
        {"minimise", wsNormal, SC_MINIMIZE, wsMinimized, true},
        {"maximise", wsNormal, SC_MAXIMIZE, wsMaximized, true},
        {"restore", wsMaximized, SC_RESTORE, wsNormal, true},
        {"restore from minimised", wsMinimized, SC_RESTORE, wsNormal, true},
        {"close", wsNormal, SC_CLOSE, wsNormal, false},
    };
    for (const Case& c : cases) {
        SysCommandForm form;
        UiInput::ShowForm(&form);
        form.SetWindowState(c.before);
        // Perform hands the message straight to the form, so the result can be checked without
        // running the queue.
        form.Perform(WM_SYSCOMMAND, c.command);
        EXPECT_EQ(form.WindowState(), c.after) << c.name;
        EXPECT_EQ(form.Visible(), c.visibleAfter) << c.name;
    }
}

TEST(SystemMenuTest, MovesAndSizesGoToTheWindowManagerWithTheirHitCode) {
    SysCommandForm form;
    UiInput::ShowForm(&form);
    std::vector<std::pair<HWND, UINT>> requests;
    // The hook takes the place of the window manager and records what would have been asked of it.
    const TRequestHookScope scope(
        [&](HWND window, UINT command) { requests.emplace_back(window, command); });
    const TRect before = form.BoundsRect();
    // The low digit added to the command must reach the hook unchanged: SC_MOVE is 0xF010, so
    // adding 2 gives 0xF012, and SC_SIZE is 0xF000, so adding 8 gives 0xF008. The plain SC_MOVE
    // goes through as it is.
    form.Perform(WM_SYSCOMMAND, SC_MOVE + 2);
    form.Perform(WM_SYSCOMMAND, SC_SIZE + 8);
    form.Perform(WM_SYSCOMMAND, SC_MOVE);
    const std::vector<std::pair<HWND, UINT>> expected = {
        {form.Handle(), 0xF012}, {form.Handle(), 0xF008}, {form.Handle(), 0xF010}};
    EXPECT_EQ(requests, expected);
    UiInput::ProcessEvents();
    EXPECT_EQ(form.BoundsRect(), before) << "offscreen nothing else happens";
    EXPECT_EQ(form.WindowState(), wsNormal);
}

TEST(SystemMenuTest, AHandleIsRefusedOnceItsWindowIsGone) {
    auto form = std::make_unique<SysCommandForm>();
    const HMENU menu = GetSystemMenu(form->Handle(), false);
    EXPECT_TRUE(IsMenu(menu));
    // The answer is the state before the call, so it is still enabled although the item is now
    // greyed.
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, 0x1234, MF_BYCOMMAND | MF_GRAYED), 0xFFFFFFFFu)
        << "no such item";
    // Positions start at 0 and count the separator: Restore is 0, Maximize 4, the separator 5 and
    // Close 6. The answer is greyed because of the call by command above.
    EXPECT_EQ(EnableMenuItem(menu, 6, MF_BYPOSITION | MF_DISABLED), MF_GRAYED)
        << "the seventh entry is Close";
    EXPECT_EQ(GetSystemMenu(form->Handle(), false), menu) << "one menu per window";

    // The menu value is kept past the end of its window on purpose; each call below must refuse
    // it, and driven stays 0 only if no menu is opened.
    form.reset();
    int driven = 0;
    const TMenuDriverScope scope([&](QMenu&) { ++driven; });
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED), 0xFFFFFFFFu);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(driven, 0);
}

}  // namespace
