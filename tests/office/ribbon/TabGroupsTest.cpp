// The ribbon's tab groups: a collection that tells its owner about item changes (not about
// adding or removing items), items with their own colours, and the accent colour.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace AdvToolBar {
namespace {

class RibbonTabGroups : public ::testing::Test {
protected:
    // The handler is attached in the body, when all members exist. The owner is declared before
    // the groups, which take its address, and so outlives them.
    RibbonTabGroups() : owner(nullptr), groups(&owner) {
        groups.OnChange = [this](TObject* Sender) { senders.push_back(Sender); };
    }
    // The scenic switch is not part of the fixture, so the parameterised test would otherwise
    // leave it on for later tests.
    ~RibbonTabGroups() override { SetWin7ScenicRibbonFlag(false); }

    int Changes() const { return int(senders.size()); }

    TComponent owner;
    TTabGroups groups;
    std::vector<TObject*> senders;
};

TEST_F(RibbonTabGroups, ANewItemNotifiesThreeTimesCoversNoPageAndUsesTheStylersColours) {
    TTabGroupItem* const item = groups.Add();
    // Writing an equal value is silent, so these three writes to -1 are real changes from what the
    // fields held before.
    EXPECT_EQ(Changes(), 3) << "ImageIndex and the two page indexes written through writers";
    EXPECT_EQ(item->Caption(), QString());
    EXPECT_EQ(item->WideCaption(), QString());
    EXPECT_EQ(item->CaptionAlignment(), taLeftJustify);
    EXPECT_EQ(item->ImageIndex(), -1);
    EXPECT_EQ(item->TabIndexStart(), -1);
    EXPECT_EQ(item->TabIndexEnd(), -1);
    EXPECT_TRUE(item->DefaultAppearance());
    EXPECT_EQ(item->TabExtraXMargin(), 0);
    EXPECT_EQ(item->TabCurrentExtraXMargin(), 0);
    // Fatal on failure, because the next line dereferences the pointer.
    ASSERT_NE(item->GroupAppearance(), nullptr);
    EXPECT_EQ(item->GroupAppearance()->BorderColor(), TColor(0x00A3B8AC));
}

TEST_F(RibbonTabGroups, AddingInsertingAndDeletingTellNobody) {
    groups.Add();
    groups.Add();
    // Drops the six notifications of the two new items, three each.
    senders.clear();
    groups.Delete(0);
    EXPECT_EQ(Changes(), 0);
    TTabGroupItem* const inserted = groups.Insert(0);
    EXPECT_EQ(groups.Items(0), inserted);
    EXPECT_EQ(Changes(), 3) << "only the new item's own writers";
    groups.Clear();
    // Still the three from the insertion: clearing the two remaining items adds none.
    EXPECT_EQ(Changes(), 3);
}

TEST_F(RibbonTabGroups, ItemWritersNotifyTheCollectionWithItAsSender) {
    struct Case {
        const char* property;
        std::function<void(TTabGroupItem&)> write;
        // Writes back the value just read, so it needs no knowledge of the default.
        std::function<void(TTabGroupItem&)> same;
    };
    // Each written value must differ from that of a new item, such as ImageIndex 2 against -1. The
    // last two rows change objects nested inside the item, and such a change must also reach the
    // collection exactly once.
    const std::vector<Case> cases{
        {"Caption", [](TTabGroupItem& i) { i.SetCaption(QStringLiteral("Tools")); },
         [](TTabGroupItem& i) { i.SetCaption(i.Caption()); }},
        {"WideCaption", [](TTabGroupItem& i) { i.SetWideCaption(QStringLiteral("Tools")); },
         [](TTabGroupItem& i) { i.SetWideCaption(i.WideCaption()); }},
        {"CaptionAlignment", [](TTabGroupItem& i) { i.SetCaptionAlignment(taCenter); },
         [](TTabGroupItem& i) { i.SetCaptionAlignment(i.CaptionAlignment()); }},
        {"ImageIndex", [](TTabGroupItem& i) { i.SetImageIndex(2); },
         [](TTabGroupItem& i) { i.SetImageIndex(i.ImageIndex()); }},
        {"TabIndexStart", [](TTabGroupItem& i) { i.SetTabIndexStart(1); },
         [](TTabGroupItem& i) { i.SetTabIndexStart(i.TabIndexStart()); }},
        {"TabIndexEnd", [](TTabGroupItem& i) { i.SetTabIndexEnd(3); },
         [](TTabGroupItem& i) { i.SetTabIndexEnd(i.TabIndexEnd()); }},
        {"DefaultAppearance", [](TTabGroupItem& i) { i.SetDefaultAppearance(false); },
         [](TTabGroupItem& i) { i.SetDefaultAppearance(i.DefaultAppearance()); }},
        {"GroupAppearance.Color",
         [](TTabGroupItem& i) { i.GroupAppearance()->SetColor(TColor(0x123456)); },
         [](TTabGroupItem& i) { i.GroupAppearance()->SetColor(i.GroupAppearance()->Color()); }},
        {"GroupAppearance.TabAppearance.TextColor",
         [](TTabGroupItem& i) { i.GroupAppearance()->TabAppearance()->SetTextColor(clRed); },
         [](TTabGroupItem& i) {
             TCustomTabAppearance& tab = *i.GroupAppearance()->TabAppearance();
             tab.SetTextColor(tab.TextColor());
         }},
    };
    for (const Case& c : cases) {
        // A new item for each row keeps the rows independent; its own three notifications are
        // cleared before the check.
        TTabGroupItem& item = *groups.Add();
        senders.clear();
        c.same(item);
        EXPECT_EQ(Changes(), 0) << c.property << " written unchanged";
        c.write(item);
        // The sender is the collection, not the item or the nested object that changed.
        EXPECT_EQ(senders, std::vector<TObject*>{&groups}) << c.property;
    }
}

TEST_F(RibbonTabGroups, ItemsWriteAndAssignCopyCaptionImageAndPagesOnly) {
    TTabGroupItem& source = *groups.Add();
    source.SetCaption(QStringLiteral("Table tools"));
    source.SetWideCaption(QStringLiteral("Table tools (wide)"));
    source.SetCaptionAlignment(taRightJustify);
    source.SetImageIndex(4);
    source.SetTabIndexStart(2);
    source.SetTabIndexEnd(3);
    source.SetDefaultAppearance(false);
    source.GroupAppearance()->SetColor(TColor(0x0000FF));
    TTabGroupItem& target = *groups.Add();
    senders.clear();

    // Assigns into the item already at index 1, so the reference held in target stays valid.
    groups.SetItems(1, &source);
    EXPECT_EQ(target.Caption(), QStringLiteral("Table tools"));
    EXPECT_EQ(target.ImageIndex(), 4);
    EXPECT_EQ(target.TabIndexStart(), 2);
    EXPECT_EQ(target.TabIndexEnd(), 3);
    // Caption, ImageIndex -1 to 4, TabIndexStart -1 to 2 and TabIndexEnd -1 to 3 give one each.
    EXPECT_EQ(Changes(), 4) << "through the writers";
    EXPECT_EQ(target.WideCaption(), QString());
    EXPECT_EQ(target.CaptionAlignment(), taLeftJustify);
    EXPECT_TRUE(target.DefaultAppearance());
    // White is what a new group holds; the source's other colour would show here if appearances
    // were copied.
    EXPECT_EQ(target.GroupAppearance()->Color(), TColor(0xFFFFFF));

    TComponent stranger(nullptr);
    EXPECT_THROW(target.Assign(&stranger), EConvertError);
}

TEST_F(RibbonTabGroups, TheGroupAppearanceWriterCopiesIntoTheOwnedObject) {
    TTabGroupItem& item = *groups.Add();
    TGroupAppearance colours;
    colours.SetBorderColor(TColor(0x0000C0));
    // Remembered before the write to show that the item keeps its own object. The caller's
    // appearance is only read and stays the caller's, here a local variable.
    TGroupAppearance* const owned = item.GroupAppearance();
    item.SetGroupAppearance(&colours);
    EXPECT_EQ(item.GroupAppearance(), owned);
    EXPECT_EQ(owned->BorderColor(), TColor(0x0000C0));
}

// What SetCustomColor leaves in the group's colours, with the scenic look off and on.
struct CustomColorCase {
    bool scenic;
    bool facesTakeTheColour;
};

class RibbonTabGroupsCustomColor : public RibbonTabGroups,
                                   public ::testing::WithParamInterface<CustomColorCase> {};

TEST_P(RibbonTabGroupsCustomColor, ChangesTheBorderTheLowerEndAndTheTabBorders) {
    // Has to come before SetCustomColor, whose choice of colours depends on it.
    SetWin7ScenicRibbonFlag(GetParam().scenic);
    TTabGroupItem& item = *groups.Add();
    TGroupAppearance& group = *item.GroupAppearance();
    TCustomTabAppearance& tab = *group.TabAppearance();
    // Untouched objects supply the default colours, so the checks for unchanged values need no
    // literals.
    const TGroupAppearance fresh;
    const TCustomTabAppearance freshTab;
    int tabChanges = 0;
    // The handler already in place passes tab changes on towards the collection. The counter below
    // must call it, or the total would come out three short.
    const TNotifyEvent forward = tab.OnChange;
    tab.OnChange = [&](TObject* Sender) {
        ++tabChanges;
        forward(Sender);
    };
    senders.clear();
    const TColor accent = TColor(0x003080E0);

    item.SetCustomColor(accent);
    EXPECT_FALSE(item.DefaultAppearance());
    EXPECT_EQ(group.BorderColor(), accent);
    EXPECT_EQ(group.ColorMirrorTo(), accent);
    // The scenic look adds Color, ColorTo and ColorMirror to the two group colours that change
    // either way. The total at the end is therefore 1 + 2 + 3 = 6 without it and 1 + 5 + 3 = 9
    // with it.
    const bool faces = GetParam().facesTakeTheColour;
    EXPECT_EQ(group.Color(), faces ? accent : fresh.Color());
    EXPECT_EQ(group.ColorTo(), faces ? accent : fresh.ColorTo());
    EXPECT_EQ(group.ColorMirror(), faces ? accent : fresh.ColorMirror());
    EXPECT_EQ(group.Background(), fresh.Background());
    EXPECT_EQ(group.TextColor(), fresh.TextColor());
    EXPECT_EQ(tab.BorderColorSelectedHot(), accent);
    EXPECT_EQ(tab.BorderColorDown(), accent);
    EXPECT_EQ(tab.BorderColorSelected(), accent);
    EXPECT_EQ(tab.BorderColorHot(), accent);
    EXPECT_EQ(tab.BorderColor(), freshTab.BorderColor());
    EXPECT_EQ(tab.BorderColorDisabled(), freshTab.BorderColorDisabled());
    // The three that notify are the selected hot, down and selected borders.
    EXPECT_EQ(tabChanges, 3) << "BorderColorHot is set without notification";
    // DefaultAppearance, the group's changed colours and the three notified tab borders.
    EXPECT_EQ(Changes(), 1 + (faces ? 5 : 2) + 3);
}

// Runs the test body once for each look; without an instantiation it would not run at all.
INSTANTIATE_TEST_SUITE_P(ScenicLook, RibbonTabGroupsCustomColor,
                         ::testing::Values(CustomColorCase{false, false},
                                           CustomColorCase{true, true}));

}  // namespace
}  // namespace AdvToolBar
