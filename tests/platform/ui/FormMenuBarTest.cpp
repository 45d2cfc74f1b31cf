// The form's menu bar: its rows and the client area under it, the item states its paint draws,
// the drop-downs opened from it by the mouse and the keyboard, and the menu's short cuts.
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WindowPlacement.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using TPopupDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;
using TMenuWindowDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Differs from the three state colours used by the drawing handler, so a pixel of it can only come
// from the last item's fill.
constexpr TColor kRightFill = clFuchsia;

// A 400-pixel-wide single-frame form (frame 3, caption 25) with an owner-drawn main menu of
// five items measuring 60, 80, 120, 90 and 70 wide: File, Edit and View have sub-items, Help
// and Quit do not. The drawing handler fills each item and notes the states it drew.
class FormMenuBarTest : public ::testing::Test {
protected:
    FormMenuBarTest() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBorderStyle(bsSingle);
        form->SetBounds(100, 100, 400, 300);
        // The form owns the menu, but it is not attached until Show(), which leaves a test free to
        // measure the bare form or change the menu first.
        menu = new TMainMenu(form.get());
        menu->SetOwnerDraw(true);
        const int widths[] = {60, 80, 120, 90, 70};
        const char* captions[] = {"&File", "&Edit", "&View", "&Help", "&Quit"};
        for (int i = 0; i < 5; ++i) {
            // Only the five bar items go into this list. The sub-items added below stay out of it,
            // so items.back() remains Quit.
            items.push_back(AddItem(menu->Items(), captions[i], widths[i]));
        }
        save = AddItem(items[0], "&Save", 100);
        save->SetShortCut(ShortCut('S', ssCtrl));
        AddItem(items[1], "&Copy", 100);
        AddItem(items[2], "&Zoom", 100);
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 200, 24);
    }

    TMenuItem* AddItem(TMenuItem* Parent, const char* Caption, int Width) {
        auto* const item = new TMenuItem(form.get());
        item->SetCaption(QString::fromUtf8(Caption));
        // The bar adds 12 to the width reported here: File measures 60 and takes up 72.
        item->OnMeasureItem = [Width](TObject*, TCanvas*, int& W, int&) { W = Width; };
        item->OnAdvancedDrawItem = [this, item](TObject*, TCanvas* Canvas, const TRect& Rect,
                                                TOwnerDrawState State) {
            // A later paint overwrites an earlier one, so the map holds the state each item was
            // last drawn with.
            drawn[item] = State;
            // Selected is tested before hot, so an item with both states would be filled red.
            Canvas->Brush()->SetColor((State & odSelected)   ? clRed
                                      : (State & odHotLight) ? clYellow
                                                             : clSilver);
            TRect fill = Rect;
            // Looked up when painting, not when the item is added, so the test holds for Quit
            // alone once the fixture is built.
            if (item == items.back()) {
                fill.Right = form->Width();  // past the item, to the window's right edge
                Canvas->Brush()->SetColor(kRightFill);
            }
            Canvas->FillRect(fill);
        };
        // An item with sub-items is clicked as its drop-down opens (its popup notification).
        item->OnClick = [this, item](TObject*) {
            (item->Count() > 0 ? popups : clicks).push_back(item);
        };
        Parent->Add(item);
        return item;
    }

    void Show() {
        // Attaching the menu is what creates the bar's rows and moves the client area down, so
        // positions on the bar mean nothing before this call.
        form->SetMenu(menu);
        UiInput::ShowForm(form.get());
        // Key presses in the tests are sent to this edit, which shows that the menu gets to them
        // although another control has the focus.
        edit->SetFocus();
        UiInput::ProcessEvents();
    }

    // Where the client area starts in window coordinates.
    TPoint ClientOffset() const {
        const TPoint origin = form->ClientToScreen(TPoint());
        return TPoint(origin.X - form->Left(), origin.Y - form->Top());
    }
    // A point of the bar (window coordinates) as the form's client coordinates.
    TPoint ClientOf(TPoint Window) const {
        // The bar lies above the client area, so Y comes out negative. With two rows the client
        // area starts at 65, and the middle of File at window Y 35 becomes -30.
        return TPoint(Window.X - ClientOffset().X, Window.Y - ClientOffset().Y);
    }
    TPoint CentreOf(int Index) const {
        const TRect r = form->MenuBar().ItemRect(Index);
        return ClientOf(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    void HoverItem(int Index) {
        const TPoint at = CentreOf(Index);
        UiInput::MouseMove(form.get(), at.X, at.Y);
    }
    void ClickItem(int Index) {
        const TPoint at = CentreOf(Index);
        UiInput::Click(form.get(), at.X, at.Y);
    }
    // The states of the latest paint of the bar.
    void Repaint() {
        // Emptied first, so that an item missing from the next paint is missing from the map too.
        // Pending events run before the render, so the paint shows their effect.
        drawn.clear();
        UiInput::ProcessEvents();
        UiPixels::Render(form.get());
    }
    // The bar item whose drop-down is open.
    int OpenIndex() const { return form->MenuBar().SelectedIndex(); }

    // Owns the menu, the menu items and the edit, which the raw pointers below merely refer to.
    std::unique_ptr<TForm> form;
    TMainMenu* menu = nullptr;
    std::vector<TMenuItem*> items;
    TMenuItem* save = nullptr;
    TEdit* edit = nullptr;
    // Reading a missing item with [] adds it with state 0, so a test that expects 0 should check
    // the map's size first.
    std::map<const TMenuItem*, TOwnerDrawState> drawn;
    // Clicked items that have no sub-items, in order.
    std::vector<TMenuItem*> clicks;
    // Items whose drop-down opened, in order; they are kept apart from real choices.
    std::vector<TMenuItem*> popups;
};

TEST_F(FormMenuBarTest, ItemsFillRowsAboveTheClientAreaWhichGetsSmaller) {
    // Taken while the form has no menu, as the measure for both the loss of height and its return
    // at the end.
    const TRect clientBefore = form->ClientRect();
    const TPoint offsetBefore = ClientOffset();
    Show();
    const TFormMenuBar& bar = form->MenuBar();

    // Padded widths 72, 92, 132 | 102, 82 from the frame's inner edge (3, 25); 394 px fit a row.
    const TRect expected[] = {TRect(3, 25, 75, 45), TRect(75, 25, 167, 45), TRect(167, 25, 299, 45),
                              TRect(3, 45, 105, 65), TRect(105, 45, 187, 65)};
    // File, Edit and View end at 3 + 72 + 92 + 132 = 299. Help's 102 would bring the row to 398
    // pixels, more than 394, so Help starts a second row 20 lower.
    ASSERT_EQ(bar.ItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar.ItemRect(i), expected[i]) << "item " << i;
        RECT screen;
        ASSERT_TRUE(GetMenuItemRect(form->Handle(), menu->Handle(), UINT(i), &screen));
        TRect onScreen = expected[i];
        // The form stands at (100, 100), so that shift turns window coordinates into screen
        // coordinates.
        OffsetRect(&onScreen, 100, 100);
        EXPECT_EQ(screen, onScreen) << "screen rectangle " << i;
    }
    EXPECT_EQ(bar.Height(), 40);
    EXPECT_EQ(form->Width(), 400) << "the outer size stays";
    EXPECT_EQ(form->ClientHeight(), clientBefore.Height() - 40);
    EXPECT_EQ(ClientOffset().Y, offsetBefore.Y + 40);
    // Form top 100, caption 25, two rows of 20, the edit's top of 10, and 2 from the edit's outer
    // edge to its own client area.
    EXPECT_EQ(edit->ClientToScreen(TPoint()).Y, 100 + 25 + 40 + 10 + 2)
        << "the client's windows move down with it";
    EXPECT_EQ(GetMenu(form->Handle()), menu->Handle());
    EXPECT_EQ(menu->WindowHandle(), form->Handle());

    // Later items move up one index, so ItemRect(1) is now View, from 75 to 75 + 132 = 207. The
    // four widths come to 72 + 132 + 102 + 82 = 388, which fits in one row.
    items[1]->SetVisible(false);
    EXPECT_EQ(bar.ItemCount(), 4);
    EXPECT_EQ(bar.ItemRect(1), TRect(75, 25, 207, 45)) << "a hidden item takes no room";
    EXPECT_EQ(bar.ItemRect(2), TRect(207, 25, 309, 45));

    form->SetMenu(nullptr);
    EXPECT_EQ(bar.Height(), 0);
    EXPECT_EQ(form->ClientRect(), clientBefore);
    EXPECT_EQ(GetMenu(form->Handle()), nullptr);
}

TEST_F(FormMenuBarTest, FreeingTheMenuTakesTheBarAway) {
    Show();
    // Deleted while still attached: the form has to drop its pointer to the menu and give up the
    // rows by itself.
    delete menu;
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_EQ(form->MenuBar().Height(), 0);
}

TEST_F(FormMenuBarTest, HoverDrawsOnlyThatItemHot) {
    Show();
    HoverItem(2);
    Repaint();
    // Makes sure that every item was painted, since the lookups below would read an unpainted one
    // as 0 and pass.
    ASSERT_EQ(drawn.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Masked to the two bits under test, so other state flags the bar may pass do not matter.
        EXPECT_EQ(drawn[items[i]] & (odHotLight | odSelected), i == 2 ? odHotLight : 0u)
            << "item " << i;
    }
    const QImage image = UiPixels::Render(form.get());
    const TRect hot = form->MenuBar().ItemRect(2);
    // The rendered widget starts at the frame's inner corner (3, 25).
    EXPECT_TRUE(UiPixels::PixelIs(image, hot.Left - 3 + 5, hot.Top - 25 + 5, clYellow));

    UiInput::LeaveWindow(form.get());
    Repaint();
    EXPECT_EQ(drawn[items[2]] & odHotLight, 0u);
}

TEST_F(FormMenuBarTest, TheLastItemsFillToTheRightEdgeShows) {
    Show();
    const QImage image = UiPixels::Render(form.get());
    const TRect last = form->MenuBar().ItemRect(4);
    const int y = last.Top - 25 + 5;
    // Quit ends at window X 187, so this looks at 187 - 3 + 20 = 204, past the item; the next
    // check takes the last column of the image. Both hold only if the bar does not clip a handler
    // to its item's rectangle.
    EXPECT_TRUE(UiPixels::PixelIs(image, last.Right - 3 + 20, y, kRightFill));
    EXPECT_TRUE(UiPixels::PixelIs(image, image.width() - 1, y, kRightFill));
}

TEST_F(FormMenuBarTest, APressOpensTheDropDownUnderItsItemSelected) {
    Show();
    std::vector<int> opened;
    RECT shownAt;
    HWND parent = nullptr;
    TOwnerDrawState stateWhileOpen = 0;
    // The driver runs while the drop-down is open, and ClickItem returns after it has closed.
    // Whatever needs the open window is therefore read in here and compared afterwards.
    const TMenuWindowDriverScope driver([&](TMenuLoop& Loop) {
        opened.push_back(OpenIndex());
        GetWindowRect(Loop.Window(0)->Handle(), &shownAt);
        parent = GetParent(Loop.Window(0)->Handle());
        Repaint();
        stateWhileOpen = drawn[items[1]];
    });
    ClickItem(1);
    ASSERT_EQ(opened, std::vector<int>{1});
    const TRect item = form->MenuBar().ItemRect(1);
    // Edit occupies (75, 25) to (167, 45) in the window, so its drop-down belongs at (175, 145) on
    // the screen.
    EXPECT_EQ(TPoint(shownAt.Left, shownAt.Top), TPoint(100 + item.Left, 100 + item.Bottom))
        << "a menu window at the bottom-left";
    EXPECT_EQ(parent, form->Handle()) << "a drop-down's parent window is the form";
    // The mouse is still over the item, yet selected replaces hot and the two are not combined.
    EXPECT_EQ(stateWhileOpen & (odSelected | odHotLight), odSelected);
    Repaint();
    EXPECT_EQ(drawn[items[1]] & (odSelected | odHotLight), 0u) << "closed again";
}

TEST_F(FormMenuBarTest, MovingOverAnotherItemOrLeftAndRightSwitchDropDowns) {
    Show();
    std::vector<int> opened;
    int open = 0;
    int mostOpen = 0;
    const TMenuWindowDriverScope driver([&](TMenuLoop&) {
        // Raised on entry and lowered on exit, so it would reach 2 if a drop-down were opened from
        // inside the driver call of another.
        ++open;
        mostOpen = std::max(mostOpen, open);
        opened.push_back(OpenIndex());
        if (opened.size() == 1) {
            // Each step causes the next driver call: hovering goes from File to View (2), Left to
            // Edit (1) and Right back to View (2). The fourth call does nothing, which ends the
            // chain.
            HoverItem(2);  // the mouse goes on to View's place on the bar
        } else if (opened.size() == 2) {
            UiInput::PressKey(edit, VK_LEFT);
        } else if (opened.size() == 3) {
            UiInput::PressKey(edit, VK_RIGHT);
        }
        UiInput::ProcessEvents();
        --open;
    });
    ClickItem(0);
    EXPECT_EQ(opened, (std::vector<int>{0, 2, 1, 2}));
    EXPECT_EQ(mostOpen, 1) << "never two open";
    EXPECT_EQ(popups, (std::vector<TMenuItem*>{items[0], items[2], items[1], items[2]}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FormMenuBarTest, APlainMenusDropDownIsAQtMenuAndSwitchesAsWell) {
    menu->SetOwnerDraw(false);
    for (TMenuItem* const item : items) {
        for (int i = 0; i < item->Count(); ++i) {
            // The sub-items lose their drawing handlers as well as the menu its owner-draw
            // setting, so the drop-down is a QMenu and the popup driver is called instead of the
            // menu window driver.
            item->Items(i)->OnAdvancedDrawItem = nullptr;
        }
    }
    Show();
    std::vector<int> opened;
    const TPopupDriverScope driver([&](QMenu& Menu) {
        opened.push_back(OpenIndex());
        if (opened.size() == 1) {
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            // Sent straight to the QMenu of File. The driver is then called again for Edit's menu,
            // where the first action, Copy, is clicked.
            QCoreApplication::sendEvent(&Menu, &right);
        } else {
            UiInput::ClickMenuAction(Menu, Menu.actions().first());
        }
    });
    ClickItem(0);
    UiInput::ProcessEvents();
    EXPECT_EQ(opened, (std::vector<int>{0, 1}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->Parent(), items[1]) << "Copy, chosen in Edit's drop-down";
}

TEST_F(FormMenuBarTest, ChoosingInADropDownAndClickingAPlainItemClickOnce) {
    Show();
    const TMenuWindowDriverScope driver([](TMenuLoop& Loop) {
        const TRect first = Loop.Window(0)->ItemRect(0);
        UiInput::Click(Loop.Window(0), first.Left + 5, first.Top + 5);
    });
    ClickItem(0);
    // The choice is only queued while the drop-down closes, so the handler has not run until the
    // events are processed.
    EXPECT_TRUE(clicks.empty()) << "after the drop-down has closed, from the queue";
    UiInput::ProcessEvents();
    EXPECT_EQ(clicks, std::vector<TMenuItem*>{save});

    clicks.clear();
    // Help has no sub-items, so this click chooses it directly and opens nothing.
    ClickItem(3);
    UiInput::ProcessEvents();
    EXPECT_EQ(clicks, std::vector<TMenuItem*>{items[3]});
}

// Press on the bar, drag, release: the item under the release is chosen; a release on no item
// keeps the drop-down open, as one where the press was does.
TEST_F(FormMenuBarTest, ADragFromTheBarChoosesTheItemUnderTheRelease) {
    Show();
    const TPoint bar = CentreOf(0);
    // A point below both rows, in the client area, where there is no menu item.
    const TPoint off = ClientOf(TPoint(300, 200));
    const struct {
        const char* gesture;
        bool ontoSave;
        bool releasedOff;
        bool chosen;
    } cases[] = {
        {"released where it was pressed", false, false, false},
        {"dragged onto Save", true, false, true},
        {"dragged onto Save and off the menu", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        clicks.clear();
        bool runningAfterRelease = false;
        const TMenuWindowDriverScope driver([&](TMenuLoop& Loop) {
            TPoint at = bar;
            if (c.ontoSave) {
                const TRect first = Loop.Window(0)->ItemRect(0);
                // The press was on the form, so the form goes on receiving the mouse. The middle
                // of Save is taken from the drop-down's coordinates through the screen into the
                // form's.
                at = form->ScreenToClient(Loop.Window(0)->ClientToScreen(
                    TPoint((first.Left + first.Right) / 2, (first.Top + first.Bottom) / 2)));
                // A small move with the button held, still on File (window Y 37 of 25 to 45),
                // comes before the jump to Save, so the drag starts on the bar.
                UiInput::MouseMove(form.get(), bar.X, bar.Y + 2, ssLeft);
                UiInput::MouseMove(form.get(), at.X, at.Y, ssLeft);
            }
            if (c.releasedOff) {
                at = off;
                UiInput::MouseMove(form.get(), at.X, at.Y, ssLeft);
            }
            UiInput::MouseRelease(form.get(), mbLeft, at.X, at.Y);
            // Read straight after the release, before the driver returns: a choice has already
            // ended the loop, while a release elsewhere leaves it running.
            runningAfterRelease = Loop.Running();
        });
        // This press opens the drop-down, so the driver above, with its moves and release, runs
        // before the call returns.
        UiInput::MousePress(form.get(), mbLeft, bar.X, bar.Y);
        UiInput::ProcessEvents();
        EXPECT_EQ(runningAfterRelease, !c.chosen);
        EXPECT_EQ(clicks, c.chosen ? std::vector<TMenuItem*>{save} : std::vector<TMenuItem*>{});
    }
}

TEST_F(FormMenuBarTest, TheKeyboardHighlightsAndOpensItems) {
    Show();
    std::vector<int> opened;
    const TMenuWindowDriverScope driver([&](TMenuLoop&) { opened.push_back(OpenIndex()); });

    // Alt pressed and released alone highlights the first item; Right moves, Escape leaves.
    UiInput::KeyDown(edit, VK_MENU, ssAlt);
    // With no other key between press and release, this counts as Alt alone and turns on keyboard
    // mode.
    UiInput::KeyUp(edit, VK_MENU);
    UiInput::ProcessEvents();
    EXPECT_EQ(form->MenuBar().SelectedIndex(), 0);
    UiInput::PressKey(edit, VK_RIGHT);
    EXPECT_EQ(form->MenuBar().SelectedIndex(), 1);
    UiInput::PressKey(edit, VK_LEFT);
    // The first Left goes from 1 to 0, the second from 0 round to 4.
    UiInput::PressKey(edit, VK_LEFT);
    EXPECT_EQ(form->MenuBar().SelectedIndex(), 4) << "round to the last";
    UiInput::PressKey(edit, VK_ESCAPE);
    EXPECT_EQ(form->MenuBar().SelectedIndex(), -1);
    EXPECT_FALSE(form->MenuBar().KeyboardMode());
    EXPECT_EQ(edit->Text(), String()) << "the keys never reached the edit";

    // F10 does the same; Down opens the highlighted item's drop-down.
    UiInput::PressKey(edit, VK_F10);
    UiInput::ProcessEvents();
    EXPECT_EQ(form->MenuBar().SelectedIndex(), 0);
    UiInput::PressKey(edit, VK_RIGHT);
    UiInput::PressKey(edit, VK_DOWN);
    EXPECT_EQ(opened, std::vector<int>{1});
    // Opening the drop-down and closing it again also ends keyboard mode; no Escape is needed.
    EXPECT_FALSE(form->MenuBar().KeyboardMode());

    // Alt with an item's accelerator opens it.
    UiInput::PressKey(edit, 'V', ssAlt, QStringLiteral("v"));
    UiInput::ProcessEvents();
    // The 1 is left from the Down key; the accelerator V adds View's index 2.
    EXPECT_EQ(opened, (std::vector<int>{1, 2}));
}

TEST_F(FormMenuBarTest, AShortCutOfTheMenuGoesBeforeTheFocusedEdit) {
    Show();
    edit->SetText(QStringLiteral("abc"));
    UiInput::PressKey(edit, 'S', ssCtrl);
    UiInput::ProcessEvents();
    // No drop-down is opened for this: the key goes from the edit to the attached menu, which
    // clicks Save, and the edit's text stays as it was.
    EXPECT_EQ(clicks, std::vector<TMenuItem*>{save});
    EXPECT_EQ(edit->Text(), QStringLiteral("abc"));
}

}  // namespace
