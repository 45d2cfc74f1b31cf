// The customizer's layout file: the dialog's writer, the load that rebuilds the toolbar, the
// snapshot of the designed layout and the restore, in a temporary folder.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarLayoutFile.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/CustomizerFixture.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives the customizer through its layout file. The entries stand for the rows of the dialog, and
// Save writes them to section Cust. LoadToolBarLayout rebuilds the toolbar from that section;
// SaveInitialLayout writes the designed layout to CustOrg, from which RestoreInitialLayout brings
// it back.
class ToolBarLayoutFile : public CustomizerForm {
protected:
    // Three designed items: button A, separator S, button B.
    void DesignedItems() {
        a = AddButton("A", "Open");
        s = AddSeparator("S");
        b = AddButton("B", "Save");
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(ItemNames(), Names({"A", "S", "B"}));
    }
    // Snapshot of the designed layout, as the toolbar's loading takes it.
    void LinkAndSnapshot() {
        // Linking comes first, because the snapshot describes the toolbar the customizer is linked
        // to.
        Link();
        customizer->SaveInitialLayout();
    }
    // Writes the entries as the dialog's OK does. The entries are not cleared, so a test that
    // saves a second layout clears them itself.
    void Save(const String& Caption = QStringLiteral("Standard"), int GlyphPosition = 0) {
        AdvToolBar::SaveToolBarItemsToIni(customizer, entries, Caption, GlyphPosition, false);
    }

    // Null until DesignedItems has run. The form's toolbar can detach these items, and a test may
    // free one, so the pointers own nothing.
    AdvToolBar::TAdvToolBarButton* a = nullptr;
    AdvToolBar::TAdvToolBarSeparator* s = nullptr;
    AdvToolBar::TAdvToolBarButton* b = nullptr;
};

// A toolbar's size and its items' places.
struct ToolBarGeometry {
    int width;
    int height;
    std::vector<TRect> items;
    // The defaulted comparison covers the size and the whole item list, so a different number of
    // items or a different order is unequal too.
    bool operator==(const ToolBarGeometry&) const = default;
};

// GoogleTest finds this by its name and argument type, and then prints sizes and places in a
// failed comparison instead of raw bytes.
void PrintTo(const ToolBarGeometry& Geometry, std::ostream* Out) {
    *Out << Geometry.width << "x" << Geometry.height << " items";
    for (const TRect& r : Geometry.items) {
        *Out << " (" << r.Left << "," << r.Top << " " << r.Width() << "x" << r.Height() << ")";
    }
}

ToolBarGeometry GeometryOf(const AdvToolBar::TAdvCustomToolBar& ToolBar) {
    ToolBarGeometry geometry{ToolBar.Width(), ToolBar.Height(), {}};
    // Goes by the toolbar's own item order, not by position on screen, so a swapped pair shows up
    // as a difference.
    for (int i = 0; i < ToolBar.ToolBarControlCount(); ++i) {
        geometry.items.push_back(ToolBar.ToolBarControls(i)->BoundsRect());
    }
    return geometry;
}

// Items follow each other without overlapping and end inside the toolbar.
bool ItemsFitInARow(const ToolBarGeometry& Geometry) {
    for (size_t i = 0; i < Geometry.items.size(); ++i) {
        // The last item is measured against the toolbar's width, the others against the left edge
        // of the next one. An item ending at 40 passes when the next starts at 40 and fails when
        // it starts at 39. An empty toolbar fits.
        const int next =
            i + 1 < Geometry.items.size() ? Geometry.items[i + 1].Left : Geometry.width;
        if (Geometry.items[i].Right > next) {
            return false;
        }
    }
    return true;
}

// After a layout is applied, and after the designed one is brought back, the toolbar is sized
// and its items placed as on a toolbar built with those items.
TEST_F(ToolBarLayoutFile, AppliedLayoutsLeaveTheToolBarAsIfBuiltWithItsItems) {
    DesignedItems();
    LinkAndSnapshot();
    // Taken before any layout is applied; the restore at the end has to come back to exactly this.
    const ToolBarGeometry designed = GeometryOf(*toolBar);
    // A, S and B exist already and are looked up by name. Find_Text does not, so the load has to
    // make it and put it between A and S.
    WriteKeys("Cust", {{"ToolBarItemCount", "4"},
                       {"Name0", "A"},
                       {"Name0.ClassName", "ADVTOOLBARBUTTON"},
                       {"Name1", "Find_Text"},
                       {"Name1.ClassName", "ADVCUSTOMGLOWBUTTON"},
                       {"Name1.Caption", "Find Text"},
                       {"Name1.ShowCaption", "1"},
                       {"Name2", "S"},
                       {"Name2.ClassName", "ADVTOOLBARSEPARATOR"},
                       {"Name3", "B"},
                       {"Name3.ClassName", "ADVTOOLBARBUTTON"}});
    customizer->LoadToolBarLayout();
    ASSERT_EQ(ItemNames(), Names({"A", "Find_Text", "S", "B"}));

    // The reference toolbar gets the same four items by hand, in the same order. The empty caption
    // stands for the separator.
    AdvToolBar::TAdvToolBar* const built = NewToolBar();
    for (const char* caption : {"Open", "Find Text", "", "Save"}) {
        // The std::string makes this a comparison of the text; two plain char pointers would
        // compare addresses.
        if (caption == std::string("Find Text")) {
            auto* const glow = new TAdvGlowButton(form_.get());
            glow->SetCaption(QString::fromLatin1(caption));
            glow->SetShowCaption(true);
            glow->SetBounds(0, 0, 23, 22);
            glow->SetAutoSize(true);
            glow->SetParent(built);
        } else if (*caption == 0) {
            (new AdvToolBar::TAdvToolBarSeparator(form_.get()))->SetAdvToolBar(built);
        } else {
            auto* const button = new AdvToolBar::TAdvToolBarButton(form_.get());
            button->SetCaption(QString::fromLatin1(caption));
            button->SetAdvToolBar(built);
        }
    }
    // Compared before anything is shown, so the load itself has to lay the items out and cannot
    // leave it to the first paint.
    EXPECT_EQ(GeometryOf(*toolBar), GeometryOf(*built));
    // Shown and painted (a glow button sizes itself to its caption as it first paints).
    UiInput::ShowForm(form_.get());
    // Both toolbars are painted before either is measured, so both glow buttons have taken their
    // final size.
    for (AdvToolBar::TAdvToolBar* const painted : {toolBar, built}) {
        UiPixels::Render(painted);
    }
    UiInput::ProcessEvents();
    EXPECT_EQ(GeometryOf(*toolBar).width, GeometryOf(*built).width) << "as painted";
    for (AdvToolBar::TAdvToolBar* const painted : {toolBar, built}) {
        EXPECT_TRUE(ItemsFitInARow(GeometryOf(*painted)))
            << ::testing::PrintToString(GeometryOf(*painted));
    }

    // The made button leaves and the toolbar shrinks back to its designed geometry.
    customizer->RestoreInitialLayout();
    EXPECT_EQ(GeometryOf(*toolBar), designed);
}

TEST_F(ToolBarLayoutFile, SnapshotListsTheDesignedItems) {
    DesignedItems();
    // The file holds the position as a number: gpRight is expected as GlyphPosition 2.
    a->SetGlyphPosition(AdvToolBar::gpRight);
    a->SetImageIndex(4);
    a->SetHint(QStringLiteral("Opens"));
    AddGlow("G", "Glow");
    // Placed far to the right so that it enters last and becomes Name4. It is none of the classes
    // the layout file knows, so its class is written as -1.
    TToolBarItemDouble* const other = AddItem(toolBar, 1000, 30);
    other->SetName(QStringLiteral("Plain"));
    LinkAndSnapshot();
    const struct {
        const char* key;
        const char* value;
    } expected[] = {
        {"ATBCaption", "Standard"},
        {"GlyphPosition", "2"},
        {"LargeIcon", "1"},
        {"ToolBarItemCount", "5"},
        {"Name0", "A"},
        {"Name0.ClassName", "ADVTOOLBARBUTTON"},
        {"Name0.ImageIndex", "4"},
        {"Name0.Visible", "1"},
        {"Name0.ShowCaption", "0"},
        {"Name0.Caption", "Open"},
        {"Name0.Hint", "Opens"},
        {"Name1", "S"},
        {"Name1.ClassName", "ADVTOOLBARSEPARATOR"},
        {"Name3", "G"},
        {"Name3.ClassName", "ADVCUSTOMGLOWBUTTON"},
        {"Name3.Caption", "Glow"},
        {"Name3.ShowCaption", "1"},
        {"Name4", "Plain"},
        {"Name4.ClassName", "-1"},
    };
    // The values are compared as the file holds them, as text: true is 1, and the image index 4 is
    // the string 4.
    for (const auto& e : expected) {
        EXPECT_EQ(Read("CustOrg", e.key), QString::fromLatin1(e.value)) << e.key;
    }
    // A separator has no caption to keep, and an item of unknown class gets no properties, only
    // its name and class. ForceImageIndex is left out of the snapshot, although the dialog's
    // writer does write it.
    for (const char* absent :
         {"Name0.ForceImageIndex", "Name0.CommandID", "Name1.Caption", "Name4.Visible"}) {
        EXPECT_FALSE(Has("CustOrg", absent)) << absent;
    }
}

TEST_F(ToolBarLayoutFile, CountZeroDetachesEveryItemAndResetBringsTheSnapshotBack) {
    DesignedItems();
    LinkAndSnapshot();
    // An item the customizer made earlier (owned by the toolbar) and a nameless glow button
    // the application put on the toolbar after the snapshot.
    auto* const made = new AdvToolBar::TAdvToolBarButton(toolBar);
    // The name has the form the customizer gives its own buttons, and the toolbar is the owner.
    // That separates this item from the nameless one, which the form owns.
    made->SetName(QStringLiteral("ADVTOOLBARBUTTON1"));
    made->SetAdvToolBar(toolBar);
    auto* const nameless = new TAdvGlowButton(form_.get());
    nameless->SetBounds(1000, 0, 23, 22);
    nameless->SetParent(toolBar);
    ASSERT_EQ(toolBar->ToolBarControlCount(), 5);

    // A count of 0 is a valid layout that empties the toolbar; it does not mean that there is no
    // layout.
    WriteKeys("Cust", {{"ToolBarItemCount", "0"}});
    customizer->LoadToolBarLayout();
    EXPECT_EQ(toolBar->ToolBarControlCount(), 0);
    // All five items are detached, not freed, and kept in DeleteItems, so a later restore can take
    // them from there.
    EXPECT_EQ(customizer->DeleteItems().Count(), 5);
    for (TControl* const item : std::initializer_list<TControl*>{a, s, b, made, nameless}) {
        EXPECT_EQ(item->Parent(), nullptr);
    }

    // B would come first if the items entered by position. The restore has to follow the order in
    // the snapshot instead.
    b->SetBounds(0, 0, b->Width(), b->Height());  // re-attached first by position
    customizer->RestoreInitialLayout();
    EXPECT_EQ(ItemNames(), Names({"A", "S", "B"}));
    EXPECT_EQ(toolBar->FindComponent(QStringLiteral("ADVTOOLBARBUTTON1")), nullptr)
        << "the customizer's own item is freed";
    EXPECT_EQ(nameless->Parent(), nullptr) << "the application's item is only taken off";
    EXPECT_EQ(nameless->Owner(), form_.get());
    // Of the five detached items A, S and B went back to the toolbar and the made button was
    // freed, which leaves the nameless one.
    EXPECT_EQ(customizer->DeleteItems().Count(), 1);
    EXPECT_FALSE(Has("Cust", "ToolBarItemCount")) << "the customized layout is forgotten";
    // The form frees the nameless button, once (the sanitizers watch).
}

TEST_F(ToolBarLayoutFile, DetachedItemFreedElsewhereIsNotReattached) {
    DesignedItems();
    LinkAndSnapshot();
    // The class X is unknown, but A is found by its name among the existing items, so its class is
    // not needed to make anything.
    WriteKeys("Cust", {{"ToolBarItemCount", "1"}, {"Name0", "A"}, {"Name0.ClassName", "X"}});
    customizer->LoadToolBarLayout();
    ASSERT_EQ(ItemNames(), Names({"A"}));
    ASSERT_EQ(customizer->DeleteItems().Count(), 2);
    // Freeing a detached item has to strike it from DeleteItems. Otherwise the restore would put a
    // dangling pointer back on the toolbar; instead it skips S and brings back only B.
    delete s;
    EXPECT_EQ(customizer->DeleteItems().Count(), 1);
    customizer->RestoreInitialLayout();
    EXPECT_EQ(ItemNames(), Names({"A", "B"}));
}

TEST_F(ToolBarLayoutFile, LoadReordersExistingItemsAndReadsTheirProperties) {
    DesignedItems();
    // The load reads Name0.Visible only where the settings offer visibility, so it is switched on
    // before loading.
    customizer->ButtonProperties()->SetVisible(true);
    Link();
    const int owned = toolBar->ComponentCount();
    // The names and classes are written in other letter cases than the items have, so this also
    // checks that the lookup ignores case. ForceImageIndex 7 stands for any value other than 0 and
    // 1.
    WriteKeys("Cust", {{"ATBCaption", "Mine"},
                       {"ToolBarItemCount", "2"},
                       {"Name0", "b"},
                       {"Name0.ClassName", "advtoolbarbutton"},
                       {"Name0.Caption", "Store"},
                       {"Name0.Hint", "Stores"},
                       {"Name0.ImageIndex", "3"},
                       {"Name0.ForceImageIndex", "7"},
                       {"Name0.Visible", "0"},
                       {"Name1", "A"},
                       {"Name1.ClassName", "AdvToolBarButton"}});
    customizer->LoadToolBarLayout();
    EXPECT_EQ(ItemNames(), Names({"B", "A"})) << "existing items are found, none is made";
    EXPECT_EQ(toolBar->ComponentCount(), owned) << "nothing is made";
    EXPECT_EQ(toolBar->Caption(), QStringLiteral("Mine"));
    EXPECT_EQ(b->Caption(), QStringLiteral("Store"));
    EXPECT_EQ(b->Hint(), QStringLiteral("Stores"));
    EXPECT_EQ(b->ImageIndex(), 3);
    EXPECT_TRUE(b->ForceImageIndex()) << "any non-zero value is true";
    EXPECT_FALSE(b->Visible());
    EXPECT_EQ(a->Caption(), QStringLiteral("Open")) << "keys that are missing keep the value";
    // S is not named in the layout, so it is taken off the toolbar.
    EXPECT_EQ(s->Parent(), nullptr);
}

TEST_F(ToolBarLayoutFile, BooleansReadLeniently) {
    DesignedItems();
    customizer->ButtonProperties()->SetVisible(true);
    Link();
    struct Case {
        const char* value;
        bool visible;
        bool showCaption;
    };
    // The two keys read the same text differently. Visible is true for any number but 0, while
    // ShowCaption is true for 1 alone, so 2 and -1 show the button without its caption.
    for (const Case& c : {Case{"1", true, true}, Case{"2", true, false}, Case{"-1", true, false},
                          Case{"0", false, false}}) {
        SCOPED_TRACE(c.value);
        WriteKeys("Cust", {{"ToolBarItemCount", "1"},
                           {"Name0", "A"},
                           {"Name0.ClassName", "ADVTOOLBARBUTTON"},
                           {"Name0.Visible", c.value},
                           {"Name0.ShowCaption", c.value}});
        customizer->LoadToolBarLayout();
        EXPECT_EQ(a->Visible(), c.visible);
        EXPECT_EQ(a->ShowCaption(), c.showCaption);
    }
}

TEST_F(ToolBarLayoutFile, NewButtonsGetFreeNamesAndTheirCommands) {
    DesignedItems();
    LinkAndSnapshot();
    // The first command in the list, so entries refer to it by index 0.
    AdvToolBar::TATBCommand* const open = customizer->Commands()->Add();
    open->SetCaption(QStringLiteral("Open File"));
    // The handler does nothing. It only has to be set, so that the made button's OnClick can be
    // seen to be bound.
    open->OnExecute = [](TObject*) {};
    auto* const action = new TAction(form_.get());
    open->SetAction(action);
    ExistingEntry(a);
    NewButtonEntry("Open_File", 0, false);
    NewButtonEntry("Open_File", 0, false);
    // The list holds one command, so index 5 names none. The entry is still saved and its button
    // still made, only without a command.
    NewButtonEntry("Broken", 5, false);
    Save();
    // The two entries with the same caption must not share a name, so the writer counts on within
    // one save as well: 1, 2 and 3.
    EXPECT_EQ(Read("Cust", "Name1"), QStringLiteral("ADVTOOLBARBUTTON1"));
    EXPECT_EQ(Read("Cust", "Name2"), QStringLiteral("ADVTOOLBARBUTTON2"));
    EXPECT_EQ(Read("Cust", "Name3"), QStringLiteral("ADVTOOLBARBUTTON3"));
    EXPECT_EQ(Read("Cust", "Name1.CommandID"), QStringLiteral("0"));

    customizer->LoadToolBarLayout();
    ASSERT_EQ(ItemNames(),
              Names({"A", "ADVTOOLBARBUTTON1", "ADVTOOLBARBUTTON2", "ADVTOOLBARBUTTON3"}));
    // Index 0 is the existing A, so the first made button is at 1.
    auto* const bound = dynamic_cast<AdvToolBar::TAdvToolBarButton*>(toolBar->ToolBarControls(1));
    ASSERT_NE(bound, nullptr);
    // The toolbar owns what the load makes. That keeps the name reserved on the toolbar, also
    // after the item was detached.
    EXPECT_EQ(bound->Owner(), toolBar);
    EXPECT_TRUE(bound->CustomizerCreated());
    EXPECT_EQ(bound->CommandID(), 0);
    EXPECT_EQ(bound->Action(), action);
    EXPECT_TRUE(bound->OnClick);
    // The caption is the one saved with the entry, Open_File, not the command's own Open File.
    EXPECT_EQ(bound->Caption(), QStringLiteral("Open_File"));
    auto* const unbound = dynamic_cast<AdvToolBar::TAdvToolBarButton*>(toolBar->ToolBarControls(3));
    ASSERT_NE(unbound, nullptr);
    EXPECT_EQ(unbound->CommandID(), -1) << "a command outside the list binds nothing";
    EXPECT_EQ(unbound->Action(), nullptr);
    EXPECT_FALSE(unbound->OnClick);

    // A name the toolbar owns is not handed out again, also while its item is detached.
    entries.Clear();
    ExistingEntry(a);
    Save();
    // This layout holds only A, so the three made buttons are detached, but the toolbar still owns
    // them.
    customizer->LoadToolBarLayout();
    ASSERT_EQ(ItemNames(), Names({"A"}));
    entries.Clear();
    NewButtonEntry("Open_File", 0, false);
    Save();
    // Names 1 to 3 still belong to the detached buttons, so the next free one is 4.
    EXPECT_EQ(Read("Cust", "Name0"), QStringLiteral("ADVTOOLBARBUTTON4"));
}

TEST_F(ToolBarLayoutFile, GlowButtonsFromOneCommandSurviveSaveAndLoad) {
    DesignedItems();
    auto* const images = new TImageList(form_.get());
    // Set before the load, because the glow buttons made there take the toolbar's image list.
    toolBar->SetImages(images);
    LinkAndSnapshot();
    customizer->Commands()->Add()->SetCaption(QStringLiteral("Print"));
    NewButtonEntry("Print", 0, true);
    NewButtonEntry("Print", 0, true);
    // The caption cannot be a component name as it stands. Each blank and the ampersand become an
    // underscore, which gives 2_Up___down. A name must not start with a digit, so GlowButton goes
    // in front, and the number 1 ends it.
    NewButtonEntry("2 Up & down", 0, true);
    Save();
    customizer->LoadToolBarLayout();
    EXPECT_EQ(ItemNames(), Names({"Print1", "Print2", "GlowButton2_Up___down1"}));
    auto* const glow = dynamic_cast<TAdvGlowButton*>(toolBar->ToolBarControls(0));
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->CustomizerCreated());
    EXPECT_EQ(glow->CommandID(), 0);
    EXPECT_EQ(glow->Images(), images);
    EXPECT_TRUE(glow->AutoSize());

    // Saved again with the glow buttons as existing items, and loaded again: still two.
    entries.Clear();
    // The flag marks the entries as items the customizer made, as they would be when its dialog is
    // opened again.
    for (int i = 0; i < toolBar->ToolBarControlCount(); ++i) {
        ExistingEntry(toolBar->ToolBarControls(i))->CustomizerCreated = true;
    }
    Save();
    customizer->LoadToolBarLayout();
    // The names have to survive the second round unchanged. If the load did not find the items by
    // them, it would make further buttons.
    EXPECT_EQ(ItemNames(), Names({"Print1", "Print2", "GlowButton2_Up___down1"}));
}

TEST_F(ToolBarLayoutFile, SeparatorNamesAvoidChildrenEntriesAndDetachedSeparators) {
    // Takes the first name as an item standing on the toolbar.
    AddSeparator("AdvToolBarSeparator1");
    Link();
    // A separator an earlier load made and detached: owned by the toolbar, off it.
    auto* const detached = new AdvToolBar::TAdvToolBarSeparator(toolBar);
    detached->SetName(QStringLiteral("AdvToolBarSeparator2"));
    const String first = AdvToolBar::NewSeparatorName(toolBar, entries);
    // The first new separator exists only as an entry so far. The next call must see it there, or
    // it would hand out 3 again.
    NewSeparatorEntry(first);
    const String second = AdvToolBar::NewSeparatorName(toolBar, entries);
    EXPECT_EQ(first, QStringLiteral("AdvToolBarSeparator3"));
    EXPECT_EQ(second, QStringLiteral("AdvToolBarSeparator4"));
    NewSeparatorEntry(second);
    Save();
    customizer->LoadToolBarLayout();
    // Only the two entries were saved, so the designed separator with number 1 is taken off.
    EXPECT_EQ(ItemNames(), Names({"AdvToolBarSeparator3", "AdvToolBarSeparator4"}));
}

TEST_F(ToolBarLayoutFile, WriterWritesTheKeysTheSettingsAllow) {
    DesignedItems();
    auto* const large = new TImageList(form_.get());
    Link();
    struct Case {
        const char* name;
        std::function<void()> adjust;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    AdvToolBar::TButtonProperties& props = *customizer->ButtonProperties();
    AdvToolBar::TDialogSettings& settings = *customizer->DialogSettings();
    // The cases run in this order on one customizer and their settings add up. The third starts
    // with everything the second switched off, so it checks only the two keys it enables itself.
    const Case cases[] = {
        {"defaults",
         [] {},
         {"ATBCaption", "GlyphPosition", "Name0.ImageIndex", "Name0.ForceImageIndex",
          "Name0.ShowCaption", "Name0.Caption", "Name0.Hint"},
         {"LargeIcon", "Name0.Visible", "Name0.CommandID", "Name1.Caption", "Stale"}},
        {"every property off",
         [&] {
             props.SetCaption(false);
             props.SetShowCaption(false);
             props.SetHint(false);
             props.SetGlyph(false);
             settings.EditCaption = false;
             settings.EditGlyphPosition = false;
         },
         {"ToolBarItemCount", "Name0", "Name0.ClassName"},
         {"ATBCaption", "GlyphPosition", "Name0.ImageIndex", "Name0.ForceImageIndex",
          "Name0.ShowCaption", "Name0.Caption", "Name0.Hint"}},
        {"visibility and large icons offered",
         [&] {
             props.SetVisible(true);
             settings.LargeIcon = true;
             // The LargeIcon key needs both the setting and a list of large images; this case
             // supplies the two together.
             customizer->SetLargeImages(large);
         },
         {"Name0.Visible", "LargeIcon"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.adjust();
        // The save has to replace the whole Cust section, so this key must be gone afterwards,
        // while the section Other beside it stays.
        WriteKeys("Cust", {{"Stale", "1"}});
        WriteKeys("Other", {{"Kept", "1"}});
        entries.Clear();
        ExistingEntry(a);
        // The separator becomes Name1, which lets the first case check that no caption is written
        // for it.
        ExistingEntry(s);
        Save();
        for (const char* key : c.present) {
            EXPECT_TRUE(Has("Cust", key)) << key;
        }
        for (const char* key : c.absent) {
            EXPECT_FALSE(Has("Cust", key)) << key;
        }
        EXPECT_TRUE(Has("Other", "Kept"));
    }
}

TEST_F(ToolBarLayoutFile, VisibilityOnlyWhereTheSettingsCarryIt) {
    DesignedItems();
    // Hidden before the snapshot, so CustOrg records 0 although the settings do not offer
    // visibility.
    a->SetVisible(false);
    LinkAndSnapshot();
    EXPECT_EQ(Read("CustOrg", "Name0.Visible"), QStringLiteral("0")) << "the snapshot has it";
    a->SetVisible(true);
    // The entry differs from the button on purpose. The writer has to leave the key out, not write
    // either value.
    ExistingEntry(a)->Visible = false;
    Save();
    EXPECT_FALSE(Has("Cust", "Name0.Visible"));
    // Put in by hand, as the writer does not write it. The load has to pass over the key too, by
    // the same setting.
    WriteKeys("Cust", {{"Name0.Visible", "0"}});
    customizer->LoadToolBarLayout();
    EXPECT_TRUE(a->Visible()) << "the load leaves visibility alone";
    customizer->RestoreInitialLayout();
    EXPECT_FALSE(a->Visible()) << "the restore carries it";
}

TEST_F(ToolBarLayoutFile, GlyphPositionOnlyWhenItCanBeChosen) {
    DesignedItems();
    TAdvGlowButton* const glow = AddGlow("G");
    Link();
    // The locked case comes first, while both buttons still have their left default. After the
    // other pass they would be at the bottom.
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable);
        customizer->DialogSettings()->EditGlyphPosition = editable;
        entries.Clear();
        ExistingEntry(a);
        ExistingEntry(glow);
        Save(QStringLiteral("Standard"), 3);
        EXPECT_EQ(Has("Cust", "GlyphPosition"), editable);
        // Written in both passes, so the locked one checks the load by itself: even a position
        // found in the file is ignored.
        WriteKeys("Cust", {{"GlyphPosition", "3"}});
        customizer->LoadToolBarLayout();
        // The one number 3 is turned into two types: gpBottom for the toolbar button and
        // blGlyphBottom for the glow button.
        EXPECT_EQ(a->GlyphPosition(), editable ? AdvToolBar::gpBottom : AdvToolBar::gpLeft);
        EXPECT_EQ(glow->Layout(), editable ? blGlyphBottom : blGlyphLeft);
    }
}

TEST_F(ToolBarLayoutFile, DamagedEntriesAreSkipped) {
    DesignedItems();
    Link();
    // The number of components before the load. It would rise if a button were made and then left
    // behind because its name could not be set.
    const int owned = toolBar->ComponentCount();
    // A count far beyond the entries is read no further than the file goes.
    WriteKeys("Cust", {{"ToolBarItemCount", "2000000000"},
                       {"Name0", "B"},
                       {"Name0.ClassName", "ADVTOOLBARBUTTON"},
                       {"Name1", "not a name"},
                       {"Name1.ClassName", "ADVTOOLBARBUTTON"},
                       {"Name2", "InternalStyler"},
                       {"Name2.ClassName", "ADVTOOLBARSEPARATOR"},
                       {"Name3", "Missing"},
                       {"Name4", "Unknown"},
                       {"Name4.ClassName", "-1"}});
    // Only Name0 can be applied. The others have a name with blanks, a name that cannot serve for
    // a separator, no class, or the class -1, and each is skipped without stopping the load.
    customizer->LoadToolBarLayout();
    EXPECT_EQ(ItemNames(), Names({"B"}));
    EXPECT_EQ(toolBar->ComponentCount(), owned) << "nothing half-made stays behind";
}

TEST_F(ToolBarLayoutFile, NothingWithoutPersistenceOrFileName) {
    DesignedItems();
    // A count of 0 would empty the toolbar, so a load that went through by mistake would show at
    // once in the item names.
    WriteKeys("Cust", {{"ToolBarItemCount", "0"}});
    // The first pass has a file name but no persistence, the second has persistence but no file
    // name. Either one missing is enough to switch everything off.
    for (const bool persistence : {false, true}) {
        SCOPED_TRACE(persistence);
        customizer->SetEnablePersistence(persistence);
        if (persistence) {
            customizer->SetFileName(String());
        }
        Link();
        customizer->SaveInitialLayout();
        customizer->LoadToolBarLayout();
        ExistingEntry(a);
        Save(QStringLiteral("Other"));
        customizer->RestoreInitialLayout();
        EXPECT_EQ(ItemNames(), Names({"A", "S", "B"}));
        EXPECT_FALSE(Has("CustOrg", "ToolBarItemCount"));
        // The 0 must still be there: a save would have replaced it with the number of entries, and
        // a restore would have removed it.
        EXPECT_EQ(Read("Cust", "ToolBarItemCount"), QStringLiteral("0"));
    }
}

TEST_F(ToolBarLayoutFile, ImagesFollowTheLargeIconChoice) {
    DesignedItems();
    auto* const large = new TImageList(form_.get());
    auto* const small = new TImageList(form_.get());
    customizer->SetLargeImages(large);
    customizer->SetSmallImages(small);
    // The file's LargeIcon key counts only where the dialog offers the choice, so the setting is
    // on before the layouts are loaded.
    customizer->DialogSettings()->LargeIcon = true;
    Link();
    for (const char* choice : {"1", "0"}) {
        SCOPED_TRACE(choice);
        WriteKeys("Cust", {{"LargeIcon", choice}});
        customizer->LoadToolBarLayout();
        // 1 picks the large list and 0 the small one. Loading both in turn also checks that the
        // choice can be taken back.
        EXPECT_EQ(toolBar->Images(), choice[0] == '1' ? large : small);
    }
}

}  // namespace

namespace {

// The dialog's OK and Reset on a full disk: the user is told the layout file could not be
// written, and the file keeps every byte it had.
TEST_F(ToolBarLayoutFile, AFullDiskIsReportedAndKeepsTheLayoutFile) {
    DesignedItems();
    LinkAndSnapshot();
    // B goes before A and S is left out, so the saved layout differs from the designed one and the
    // restore has something to change.
    ExistingEntry(b);
    ExistingEntry(a);
    // Saved while the disk still has room, so the file has contents that a failed write could
    // lose.
    Save();
    const struct {
        const char* what;
        std::function<void()> save;
    } cases[] = {
        {"OK", [this] { Save(QStringLiteral("Renamed")); }},
        {"Reset", [this] { customizer->RestoreInitialLayout(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again for each case, so each is compared with the file as it stood just before its
        // own attempt.
        const AnsiString before = ReadWholeFile(LayoutPath());
        {
            // The disk is full only within this block, so the comparison after it reads the file
            // under normal conditions.
            const FullDisk disk(8);
            // The error has to reach the caller as EIniFileException and name the file, since that
            // is the text the user sees.
            EXPECT_EQ(MessageOf<EIniFileException>(c.save), "Unable to write to " + LayoutPath());
        }
        // Equal bytes mean that the failed write neither shortened the file nor left part of the
        // new layout in it.
        EXPECT_EQ(ReadWholeFile(LayoutPath()), before);
    }
}

}  // namespace
