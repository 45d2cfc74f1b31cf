// What the menu items offer the owner-drawn menus: handler identities that can be compared,
// separator lines that hide themselves where they would be needless, and the re-measuring of
// the items an open menu window shows.
#include "platform/ui/MenuHandles.h"
#include "platform/ui/Menus.h"

#include "tests/platform/ui/MenuWindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kMeasureRoutine = 0;
const char kDrawRoutine = 0;

TEST(MenuHandlerIdentityTest, AnIdentifiedHandlerRunsAndKeepsItsIdentityThroughCopies) {
    int runs = 0;
    const TMenuHandlerIdentity identity{&runs, &kMeasureRoutine};
    TMenuItem item(nullptr);
    item.OnMeasureItem = IdentifiedMenuHandler<TMenuMeasureItemEvent>(
        [&runs](TObject*, TCanvas*, int& Width, int&) {
            ++runs;
            Width = 42;
        },
        identity);
    const TMenuMeasureItemEvent copy = item.OnMeasureItem;
    EXPECT_EQ(MenuHandlerIdentity(copy), identity);
    int width = 0;
    int height = 0;
    item.DoMeasureItem(nullptr, width, height);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(width, 42);
}

TEST(MenuHandlerIdentityTest, OtherFunctionsAndOtherRoutinesDiffer) {
    int owner = 0;
    TMenuItem item(nullptr);
    EXPECT_EQ(MenuHandlerIdentity(item.OnAdvancedDrawItem), TMenuHandlerIdentity{});
    item.OnAdvancedDrawItem = IdentifiedMenuHandler<TAdvancedMenuDrawItemEvent>(
        [](TObject*, TCanvas*, TRect, TOwnerDrawState) {}, {&owner, &kDrawRoutine});
    EXPECT_NE(MenuHandlerIdentity(item.OnAdvancedDrawItem),
              (TMenuHandlerIdentity{&owner, &kMeasureRoutine}));
    EXPECT_NE(MenuHandlerIdentity(item.OnAdvancedDrawItem),
              (TMenuHandlerIdentity{&item, &kDrawRoutine}));
    // A plain function put in its place carries no identity.
    item.OnAdvancedDrawItem = [](TObject*, TCanvas*, TRect, TOwnerDrawState) {};
    EXPECT_EQ(MenuHandlerIdentity(item.OnAdvancedDrawItem), TMenuHandlerIdentity{});
}

// A list built from a pattern: "-" a line, "a".. an item, "*" an automatic line, "h" a hidden
// item; answers the shown items in the same letters.
class LineReductionTest : public ::testing::Test {
protected:
    std::string Shown(const std::string& Pattern, TMenuAutoFlag ListSetting = maParent) {
        TMenuItem* const list = Add(menu.Items(), "List");
        list->SetAutoLineReduction(ListSetting);
        for (const char letter : Pattern) {
            TMenuItem* const item = Add(list, letter == '*' ? "-" : std::string(1, letter));
            item->SetAutoLineReduction(letter == '*' ? maAutomatic : maParent);
            item->SetVisible(letter != 'h');
            item->Tag = letter;
        }
        std::string shown;
        for (const TMenuItem* const item : list->ShownItems()) {
            shown += char(item->Tag);
        }
        return shown;
    }
    TMenuItem* Add(TMenuItem* Parent, const std::string& Caption) {
        auto* const item = new TMenuItem(nullptr);
        item->SetCaption(QString::fromStdString(Caption));
        Parent->Add(item);
        return item;
    }

    TPopupMenu menu{nullptr};
};

TEST_F(LineReductionTest, AutomaticLinesStandOnlyBetweenShownItems) {
    const struct {
        const char* pattern;
        TMenuAutoFlag list;
        const char* shown;
    } cases[] = {
        {"a*b", maParent, "a*b"},    // between two items
        {"*ab*", maParent, "ab"},    // first and last
        {"a**b", maParent, "a*b"},   // next to another line
        {"a*h*b", maParent, "a*b"},  // a hidden item between them does not count
        {"a*h", maParent, "a"},      // last among the shown items
        {"a-*b", maParent, "a-b"},   // a line kept by hand stays, the automatic one goes
        {"a*-b", maParent, "a-b"},
        {"-a-", maParent, "-a-"},        // the platform's own lines are all kept
        {"-a--b-", maAutomatic, "a-b"},  // the list's setting reaches its lines
        {"-a-", maManual, "-a-"},
        {"", maParent, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.pattern, c.list), c.shown) << c.pattern;
    }
}

TEST_F(LineReductionTest, HandlePositionsCountOnlyTheShownItems) {
    Shown("a*b*");
    TMenuItem* const list = menu.Items()->Items(0);
    EXPECT_EQ(GetMenuItemCount(list->Handle()), 3);
    list->Items(2)->SetVisible(false);  // "b" goes: the line before it would now be last
    EXPECT_EQ(GetMenuItemCount(list->Handle()), 1);
}

class UpdateItemsTest : public MenuWindowFixture {};

TEST_F(UpdateItemsTest, AnOpenWindowMeasuresItsItemsAgain) {
    int width = 100;
    TMenuItem* const item = Add(QStringLiteral("Wide"));
    item->OnMeasureItem = [&width](TObject*, TCanvas*, int& W, int& H) {
        W = width;
        H = 20;
    };
    int before = 0;
    int after = 0;
    PopupWith([&](TMenuLoop& Loop) {
        TMenuWindow* const window = Loop.Window(0);
        UiInput::ProcessEvents();
        before = window->ItemRect(0).Width();
        drawn.clear();
        width = 160;
        menu.UpdateItems();
        UiInput::ProcessEvents();
        after = window->ItemRect(0).Width();
    });
    EXPECT_EQ(before, 100);
    EXPECT_EQ(after, 160);
    EXPECT_EQ(drawn, std::vector<TMenuItem*>{item});  // and painted again
}

}  // namespace
