/*
 * Drives popup menus the way a user would and checks what they show and which items they click. A
 * test opens a menu by a right click or by Popup, and a driver callback, hooked in beforehand
 * through a scope object, inspects the open menu and acts on it. PopupForm supplies the form,
 * edit, menu and record of clicks shared by the tests that go through a Qt menu. A choice made
 * inside the driver reaches OnClick after the menu has closed, so tests process events before they
 * read that record. Radio groups, shortcuts and ownership are checked on menus that are never
 * opened.
 */
#include "tests/platform/ui/EditTestForm.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace {

using TPopupDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// sendEvent delivers before it returns and does not take ownership, so the event can live on the
// stack and the menu has handled the key by the next statement. No release follows the press.
void SendKey(QMenu& Menu, Qt::Key Key) {
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QCoreApplication::sendEvent(&Menu, &press);
}

// A form with an edit whose popup menu has the items "&Open", "-", "&Save".
struct PopupForm : EditTestForm<> {
    PopupForm() {
        menu = new TPopupMenu(form.get());
        open = AddItem(QStringLiteral("&Open"));
        AddItem(QStringLiteral("-"));
        save = AddItem(QStringLiteral("&Save"));
        edit->SetPopupMenu(menu);
    }
    // The handler captures this, so a PopupForm must stay where it was built as long as its items
    // can be clicked. The line gets the same handler, so a click on it would show up in clicked
    // too.
    TMenuItem* AddItem(const String& caption) {
        auto* item = new TMenuItem(form.get());
        item->SetCaption(caption);
        item->OnClick = [this](TObject* sender) { clicked << static_cast<TMenuItem*>(sender); };
        menu->Items()->Add(item);
        return item;
    }

    TPopupMenu* menu = nullptr;
    TMenuItem* open = nullptr;
    TMenuItem* save = nullptr;
    // One entry per OnClick call, in order. Comparing the whole list therefore also catches an
    // item that ran twice or a second item that ran along.
    QList<TMenuItem*> clicked;
};

TEST(MenuPopupTest, RightClickOpensTheControlsMenuAndChoosingAnItemClicksIt) {
    PopupForm f;
    int popups = 0;
    f.menu->OnPopup = [&](TObject*) { ++popups; };
    TComponent* componentWhileOpen = nullptr;
    QStringList shown;
    // The scope has to exist before the click, because the driver runs while the menu is open and
    // has finished when UiInput::Click returns.
    const TPopupDriverScope scope([&](QMenu& menu) {
        componentWhileOpen = f.menu->PopupComponent();
        for (QAction* action : menu.actions()) {
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        // Nothing is selected when the menu opens, so one Down lands on the first item and Return
        // chooses it.
        SendKey(menu, Qt::Key_Down);
        SendKey(menu, Qt::Key_Return);
        EXPECT_TRUE(f.clicked.isEmpty()) << "the item runs after the menu has closed";
    });
    UiInput::Click(f.edit, 20, 10, mbRight);
    // Lets the postponed click run; without it clicked could still be empty below.
    UiInput::ProcessEvents();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(componentWhileOpen, f.edit);
    // The component is still answered after closing, so an item's handler, which runs later, can
    // ask which control the menu was opened for.
    EXPECT_EQ(f.menu->PopupComponent(), f.edit);
    EXPECT_EQ(shown, (QStringList{"&Open", "-", "&Save"}));
    EXPECT_EQ(f.clicked, QList<TMenuItem*>{f.open});
}

TEST(MenuPopupTest, MouseChoiceClicksTheItemUnderTheCursorOnly) {
    PopupForm f;
    const TPopupDriverScope scope(
        [&](QMenu& menu) { UiInput::ClickMenuAction(menu, menu.actions().at(2)); });
    f.menu->Popup(100, 100);
    UiInput::ProcessEvents();
    EXPECT_EQ(f.clicked, QList<TMenuItem*>{f.save});
}

TEST(MenuPopupTest, ClosingWithoutAChoiceClicksNothing) {
    PopupForm f;
    const TPopupDriverScope scope([](QMenu& menu) { SendKey(menu, Qt::Key_Escape); });
    f.menu->Popup(100, 100);
    UiInput::ProcessEvents();
    EXPECT_TRUE(f.clicked.isEmpty());
}

TEST(MenuPopupTest, ItemsShowTheirCaptionShortCutStateAndBitmap) {
    PopupForm f;
    // A shortcut is the key's code with modifier bits added. The menu shows it after a tab behind
    // the caption, hence "&Open\tCtrl+O" below.
    f.open->SetShortCut(scCtrl | 'O');
    f.open->SetDefault(true);
    f.save->SetChecked(true);
    // A size alone makes the bitmap count as an image: nothing is painted on it, yet the action
    // gets an icon.
    f.save->Bitmap()->SetSize(16, 16);
    struct Shown {
        String text;
        bool separator, bold, checkable, checked, icon;
    };
    // Holds copied values, not QAction pointers, because the expectations run when the menu is no
    // longer open.
    QList<Shown> shown;
    const TPopupDriverScope scope([&](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            shown << Shown{action->text(),        action->isSeparator(), action->font().bold(),
                           action->isCheckable(), action->isChecked(),   !action->icon().isNull()};
        }
    });
    UiInput::Click(f.edit, 20, 10, mbRight);
    // Stops the test here on a wrong count, since the lines below index up to shown[2].
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].text, QStringLiteral("&Open\tCtrl+O"));
    EXPECT_TRUE(shown[0].bold) << "the default item";
    EXPECT_FALSE(shown[0].checkable);
    EXPECT_TRUE(shown[1].separator) << "\"-\" is a line";
    EXPECT_TRUE(shown[2].checkable && shown[2].checked);
    EXPECT_TRUE(shown[2].icon);
    EXPECT_FALSE(shown[0].icon);
}

TEST(MenuPopupTest, ItemsShowTheImageOfTheirIndexInTheMenusImages) {
    PopupForm f;
    auto* const images = new TImageList(f.form.get());
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage cell(16, 16, QImage::Format_ARGB32);
        cell.fill(colour);
        images->AddImage(cell);
    }
    f.menu->SetImages(images);
    f.open->SetImageIndex(1);
    f.save->SetImageIndex(7);  // not in the list: the bitmap shows
    f.save->Bitmap()->SetSize(16, 16);
    f.save->Bitmap()->Canvas()->Brush()->SetColor(clLime);
    f.save->Bitmap()->Canvas()->FillRect(TRect(0, 0, 16, 16));
    // Each call hooks its own driver, opens the menu once and unhooks again, so the menu can be
    // compared before and after the list is deleted.
    const auto iconColours = [&] {
        QList<QRgb> colours;
        const TPopupDriverScope scope([&](QMenu& menu) {
            for (const QAction* action : menu.actions()) {
                const QImage icon = action->icon().pixmap(16, 16).toImage();
                // The centre pixel stands for the icon. The mask drops the alpha byte, so opaque
                // blue 0xFF0000FF becomes 0x0000FF; an action without an icon gives 0.
                colours << (icon.isNull() ? 0 : icon.pixel(8, 8) & 0xFFFFFF);
            }
        });
        UiInput::Click(f.edit, 20, 10, mbRight);
        return colours;
    };
    EXPECT_EQ(iconColours(), (QList<QRgb>{0x0000FF, 0, 0x00FF00}));

    // Deleted ahead of the form it was created with. The first item keeps image index 1 but has no
    // bitmap to fall back on, so its colour goes from blue to 0, while the third keeps its lime
    // bitmap.
    delete images;  // the menu forgets the list: only the bitmap is left
    EXPECT_EQ(f.menu->Images(), nullptr);
    EXPECT_EQ(iconColours(), (QList<QRgb>{0, 0, 0x00FF00}));
}

TEST(MenuPopupTest, HiddenDisabledAndAutoPopupRules) {
    PopupForm f;
    f.open->SetEnabled(false);
    f.save->SetVisible(false);
    int opened = 0;
    QList<bool> enabled;
    const TPopupDriverScope scope([&](QMenu& menu) {
        ++opened;
        for (QAction* action : menu.actions()) {
            enabled << action->isEnabled();
        }
        UiInput::ClickMenuAction(menu, menu.actions().at(0));
    });
    UiInput::Click(f.edit, 20, 10, mbRight);
    UiInput::ProcessEvents();
    EXPECT_EQ(enabled.size(), 2) << "the hidden item is left out";
    // value(0) answers false for an empty list as well, so this line means something only together
    // with the size check above it.
    EXPECT_FALSE(enabled.value(0));
    EXPECT_TRUE(f.clicked.isEmpty()) << "a disabled item cannot be chosen";

    f.menu->SetAutoPopup(false);
    UiInput::Click(f.edit, 20, 10, mbRight);
    // The counter runs on from the first click, so 1 means that the second click added nothing.
    EXPECT_EQ(opened, 1) << "without AutoPopup a right click opens nothing";
}

TEST(MenuPopupTest, RadioItemsOfAGroupExcludeEachOther) {
    TPopupMenu menu(nullptr);
    TMenuItem* items[4];
    const std::uint8_t groups[] = {1, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        items[i] = new TMenuItem(&menu);
        items[i]->SetRadioItem(true);
        items[i]->SetGroupIndex(groups[i]);
        menu.Items()->Add(items[i]);
    }
    // Checking item 0, then 3, then 1 leaves 1 and 3 checked: item 1 clears item 0 of its own
    // group 1, and item 3 is alone in group 2.
    items[0]->SetChecked(true);
    items[3]->SetChecked(true);
    items[1]->SetChecked(true);
    EXPECT_FALSE(items[0]->Checked());
    EXPECT_TRUE(items[1]->Checked());
    EXPECT_FALSE(items[2]->Checked());
    EXPECT_TRUE(items[3]->Checked()) << "another group is left alone";

    // AutoCheck lets a click check the item, and the group rule then clears item 1 just as
    // SetChecked would.
    items[2]->SetAutoCheck(true);
    items[2]->Click();
    EXPECT_TRUE(items[2]->Checked());
    EXPECT_FALSE(items[1]->Checked());
}

TEST(MenuPopupTest, ShortCutsFindTheEnabledItem) {
    TPopupMenu menu(nullptr);
    auto* parent = new TMenuItem(&menu);
    auto* save = new TMenuItem(&menu);
    parent->Add(save);
    menu.Items()->Add(parent);
    save->SetShortCut(ShortCut('S', ssCtrl));
    int clicks = 0;
    save->OnClick = [&](TObject*) { ++clicks; };

    EXPECT_EQ(ShortCutToText(save->ShortCut()), QStringLiteral("Ctrl+S"));
    // A match does more than answer true: it also clicks the item, at once. The search reaches
    // items below the top level, as save sits under parent.
    EXPECT_TRUE(menu.IsShortCut('S', ssCtrl));
    EXPECT_FALSE(menu.IsShortCut('S', ssShift));
    save->SetEnabled(false);
    EXPECT_FALSE(menu.IsShortCut('S', ssCtrl));
    // Of the three IsShortCut calls only the first matched; the wrong modifier and the disabled
    // item clicked nothing.
    EXPECT_EQ(clicks, 1);
}

TEST(MenuPopupTest, OwnerDrawnItemsAreMeasuredAndPaintedByTheirHandlersInMenuWindows) {
    TPopupMenu menu(nullptr);
    menu.SetOwnerDraw(true);
    for (int i = 0; i < 2; ++i) {
        auto* item = new TMenuItem(&menu);
        item->SetCaption(QStringLiteral("Item"));
        item->OnMeasureItem = [](TObject*, TCanvas*, int& width, int& height) {
            width = 120;
            height = 30;
        };
        item->OnAdvancedDrawItem = [](TObject*, TCanvas* canvas, TRect rect,
                                      TOwnerDrawState state) {
            canvas->Brush()->SetColor((state & odSelected) != 0 ? clBlue : clRed);
            canvas->FillRect(rect);
        };
        menu.Items()->Add(item);
    }
    bool qtMenu = false;
    // Both kinds of driver are hooked, so the test can tell which kind of menu opened; this one
    // must not run.
    const TPopupDriverScope qtScope([&](QMenu&) { qtMenu = true; });
    QImage before;
    QImage hovered;
    TRect second;
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> scope([&](TMenuLoop& loop) {
        TMenuWindow* const window = loop.Window(0);
        second = window->ItemRect(1);
        before = UiPixels::Render(window);
        // The first image is taken before this move, so the two differ only by the item under the
        // mouse.
        UiInput::MouseMove(window, second.Left + 5, second.Top + 5);
        hovered = UiPixels::Render(window);
    });
    menu.Popup(50, 50);
    EXPECT_FALSE(qtMenu) << "an owner-drawn menu is not a Qt menu";
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(second, TRect(0, 30, 120, 60)) << "the measured size";
    // Window pixels: the client area lies inside the 3-pixel frame.
    const int x = second.Left + 3 + 60;
    // With second at (0, 30), x is 63 and y is 48, the middle of the 120 x 30 item; y - 30 = 18 is
    // the middle of the first item.
    const int y = second.Top + 3 + 15;
    EXPECT_TRUE(UiPixels::PixelIs(before, x, y, clRed));
    EXPECT_TRUE(UiPixels::PixelIs(hovered, x, y, clBlue)) << "drawn selected";
    EXPECT_TRUE(UiPixels::PixelIs(hovered, x, y - 30, clRed));
}

// The items can be reached both through their owner and through the menu's tree. Deleting the menu
// must free them and take them off the owner's list, or deleting the owner would free them again.
// The count of 3 is the menu, parent and child; the menu's own root item is not in it.
TEST(MenuPopupTest, FreeingTheMenuFreesItsItemsOnce) {
    auto* owner = new TComponent(nullptr);
    auto* menu = new TPopupMenu(owner);
    auto* parent = new TMenuItem(owner);
    auto* child = new TMenuItem(owner);
    parent->Add(child);
    menu->Items()->Add(parent);
    EXPECT_EQ(owner->ComponentCount(), 3);
    delete menu;
    EXPECT_EQ(owner->ComponentCount(), 0) << "the items went with their menu";
    delete owner;
}

}  // namespace
