// The handlers the Office menus give their items, when they give them (hooking, item changes,
// the update count, loading), and what the update count does to the main menu's bar.
#include "office/menus/AdvMainMenu.h"
#include "office/menus/AdvMenuHooks.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvPopupMenu.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tools/office-demo/OfficeMenusDemo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Owner frees the item and Parent shows it. The caption is set before Add because adding is the
// moment at which a menu may give the item its handlers.
TMenuItem* NewItem(TComponent* Owner, TMenuItem* Parent, const char* Caption) {
    auto* const item = new TMenuItem(Owner);
    item->SetCaption(QString::fromUtf8(Caption));
    Parent->Add(item);
    return item;
}

// A template because ExpandItemWidthHandler is given the menu as its concrete type. The measuring
// handler must match completely; for drawing it is enough that the handler's object is this menu.
// The cast to TMenu matters, since a base class pointer may have another address than the menu
// itself.
template <typename Menu>
bool Hooked(Menu& AMenu, const TMenuItem* Item) {
    return MenuHandlerIdentity(Item->OnMeasureItem) ==
               MenuHandlerIdentity(ExpandItemWidthHandler(&AMenu)) &&
           MenuHandlerIdentity(Item->OnAdvancedDrawItem).Object ==
               static_cast<const TMenu*>(&AMenu);
}

TEST(AdvMenuHooks, EveryItemAtAnyDepthKeepingTheItemsOwnHandlers) {
    TAdvPopupMenu menu(nullptr);
    // Without DirectUpdate a popup menu does not hook items added while it is updating. That
    // leaves time to give two items their own handlers before EndUpdate hooks the whole tree.
    menu.BeginUpdate();
    TMenuItem* const file = NewItem(&menu, menu.Items(), "File");
    TMenuItem* const recent = NewItem(&menu, file, "Recent");
    TMenuItem* const deep = NewItem(&menu, recent, "a.txt");
    TMenuItem* const measured = NewItem(&menu, menu.Items(), "Measured");
    TMenuItem* const plainDrawn = NewItem(&menu, menu.Items(), "Drawn");
    int ownMeasures = 0;
    measured->OnMeasureItem = [&ownMeasures](TObject*, TCanvas*, int&, int&) { ++ownMeasures; };
    plainDrawn->OnDrawItem = [](TObject*, TCanvas*, TRect, bool) {};
    menu.EndUpdate();

    // One item from each of three levels, to show that the hooking walks down into submenus.
    for (TMenuItem* const item : {file, recent, deep}) {
        EXPECT_TRUE(Hooked(menu, item)) << item->Caption().toStdString();
    }
    int width = 0;
    int height = 0;
    // No canvas is needed, because the handler called here just counts.
    measured->DoMeasureItem(nullptr, width, height);
    EXPECT_EQ(ownMeasures, 1) << "its own measuring handler stays";
    // The two handlers are decided separately. An item's own measuring handler does not keep the
    // menu's drawing out, and its own drawing handler does not keep the menu's measuring out.
    EXPECT_TRUE(measured->OnAdvancedDrawItem);
    EXPECT_FALSE(plainDrawn->OnAdvancedDrawItem) << "a plain drawing handler keeps it out";
    EXPECT_TRUE(plainDrawn->OnMeasureItem);

    // Again: nothing changes.
    const TMenuHandlerIdentity before = MenuHandlerIdentity(file->OnAdvancedDrawItem);
    menu.HookItems();
    EXPECT_EQ(MenuHandlerIdentity(file->OnAdvancedDrawItem), before);
    measured->DoMeasureItem(nullptr, width, height);
    // One more call and one more count: the second HookItems neither replaced the item's handler
    // nor wrapped it so that it runs twice.
    EXPECT_EQ(ownMeasures, 2);
    EXPECT_FALSE(plainDrawn->OnAdvancedDrawItem);
}

TEST(AdvMenuHooks, AnItemAddedLaterIsHookedAsTheMenuSays) {
    // Main menu: at once with DirectUpdate, else only while updating (the refresh otherwise).
    // Popup menu: with DirectUpdate or when not updating.
    const struct {
        bool main;
        bool directUpdate;
        bool updating;
        bool hooked;
    } cases[] = {
        {true, true, false, true},   {true, true, true, true},    {true, false, true, true},
        {true, false, false, false}, {false, true, false, true},  {false, true, true, true},
        {false, false, true, false}, {false, false, false, true},
    };
    for (const auto& c : cases) {
        // New menus for each case, so neither the update count nor DirectUpdate carries over.
        TAdvMainMenu main(nullptr);
        TAdvPopupMenu popup(nullptr);
        const auto run = [&c](auto& Menu) {
            Menu.SetDirectUpdate(c.directUpdate);
            // There is deliberately no matching EndUpdate. It would hook the item itself and hide
            // what adding alone had done.
            if (c.updating) {
                Menu.BeginUpdate();
            }
            TMenuItem* const item = NewItem(&Menu, Menu.Items(), "Later");
            return Hooked(Menu, item);
        };
        const bool hooked = c.main ? run(main) : run(popup);
        EXPECT_EQ(hooked, c.hooked)
            << "main " << c.main << " direct " << c.directUpdate << " updating " << c.updating;
    }
}

TEST(AdvMenuHooks, LoadingHooksNothingUntilLoaded) {
    TComponent root(nullptr);
    // A menu created under an owner that is loading counts as loading too, until EndLoading below.
    root.BeginLoading();
    auto* const menu = new TAdvPopupMenu(&root);
    menu->SetOwnerDraw(false);
    TAdvMenuStyler styler(nullptr);
    menu->SetMenuStyler(&styler);
    // While loading, the internal styler and the assigned one exist side by side; the internal one
    // goes when loading ends.
    ASSERT_NE(menu->InternalMenuStyler(), nullptr) << "kept while loading";
    TMenuItem* const item = NewItem(menu, menu->Items(), "Open");
    // An explicit call is held back during loading as well, not just the hooking that follows from
    // adding an item.
    menu->HookItems();
    EXPECT_FALSE(item->OnAdvancedDrawItem);
    root.EndLoading();
    EXPECT_TRUE(Hooked(*menu, item));
    // The false written during loading does not last: the finished menu draws its own items.
    EXPECT_TRUE(menu->OwnerDraw());
    EXPECT_EQ(menu->InternalMenuStyler(), nullptr) << "not in force: freed";
    EXPECT_EQ(menu->CurrentMenuStyler(), &styler);
}

TEST(AdvMenuHooks, FreedImagesAreForgotten) {
    TAdvMainMenu menu(nullptr);
    auto images = std::make_unique<TImageList>(nullptr);
    auto disabled = std::make_unique<TImageList>(nullptr);
    menu.SetImages(images.get());
    menu.SetDisabledImages(disabled.get());
    EXPECT_EQ(menu.GetDisabledImages(), disabled.get());
    // The lists are freed before the menu, which must drop both pointers by itself or it would
    // later draw from freed memory.
    images.reset();
    disabled.reset();
    EXPECT_EQ(menu.Images(), nullptr);
    EXPECT_EQ(menu.DisabledImages(), nullptr);
}

// A form whose bar shows a TAdvMainMenu with a red bar.
class AdvMenuUpdates : public ::testing::Test {
protected:
    // The form owns the menu, so freeing the form is enough. Setting the second bar colour to
    // clNone makes the bar plain red, which allows an exact comparison of one pixel.
    AdvMenuUpdates() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(100, 100, 300, 200);
        menu = new TAdvMainMenu(form.get());
        TRootItem* const root = menu->CurrentMenuStyler()->RootItem();
        root->SetColor(clRed);
        root->SetColorTo(clNone);
        AddOfficeMenuItem(*menu, "File");
        form->SetMenu(menu);
        UiInput::ShowForm(form.get());
        UiInput::ProcessEvents();
    }
    // The bar's colour under its first item, near its bottom.
    TColor BarPixel() {
        const QImage image = UiPixels::Render(form.get());
        const TRect r = form->MenuBar().ItemRect(0);
        const TPoint frame = form->FrameOrigin();
        // The point is moved by the frame's origin to get from the item's coordinates to those of
        // the rendered image. It lies two pixels inside the item's left and bottom edges, away
        // from the caption.
        return UiPixels::PixelAt(image, r.Left + 2 - frame.X, r.Bottom - 2 - frame.Y);
    }

    std::unique_ptr<TForm> form;
    TAdvMainMenu* menu = nullptr;
};

TEST_F(AdvMenuUpdates, TheBarIsNotDrawnUntilTheLastEndUpdate) {
    ASSERT_EQ(BarPixel(), clRed);
    menu->BeginUpdate();
    menu->BeginUpdate();
    // Two calls up and one down leave the count at one, so the menu is still updating.
    menu->EndUpdate();
    EXPECT_TRUE(menu->MenuUpdating());
    TMenuItem* const added = NewItem(menu, menu->Items(), "Edit");
    added->OnAdvancedDrawItem = nullptr;  // taken away: the last EndUpdate gives it back
    EXPECT_NE(BarPixel(), clRed) << "undrawn while updating";
    menu->EndUpdate();
    EXPECT_FALSE(menu->MenuUpdating());
    // The last EndUpdate hooks the items again, which restores the handler cleared above, and the
    // bar is drawn once more.
    EXPECT_TRUE(Hooked(*menu, added));
    EXPECT_EQ(BarPixel(), clRed);
}

TEST(AdvPopupMenuUpdates, APopupMenuDrawsWhateverTheCount) {
    TAdvPopupMenu menu(nullptr);
    // Added before the count goes up, so the item already has its drawing handler when it is
    // called directly below.
    TMenuItem* const item = AddOfficeMenuItem(menu, "Open");
    menu.BeginUpdate();
    TBitmap bitmap(120, 24);
    // A black ground makes any drawing visible: without it the pixel could match the icon column
    // by chance.
    bitmap.Canvas()->Brush()->SetColor(clBlack);
    bitmap.Canvas()->FillRect(TRect(0, 0, 120, 24));
    item->OnAdvancedDrawItem(item, bitmap.Canvas(), TRect(0, 0, 120, 24), 0);
    EXPECT_NE(bitmap.Canvas()->Pixels(2, 12), clBlack) << "the icon column";
}

}  // namespace
