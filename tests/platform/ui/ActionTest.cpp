/*
 * Tests how an action drives the menu item and button linked to it, and how list, action and
 * client part when one is freed. A change to the action travels over the client's link, and the
 * change notice that follows can bring a client back into line. The glow-like button supplies its
 * own link, which guards checked state and image index by comparing them with the action.
 * ActionForm builds the linked set, and its form owns the parts.
 */
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MenuItemView.h"
#include "platform/ui/PopupMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

class TGlowLikeButton;

// A button link of the glow style: checked state, group index and image index pass on only
// while the button agrees with the action's old value.
class TGlowLikeLink : public TControlActionLink {
public:
    explicit TGlowLikeLink(TGlowLikeButton* AClient);
    bool IsCheckedLinked() const override;
    bool IsImageIndexLinked() const override;
    void SetChecked(bool Value) override;
    void SetImageIndex(int Value) override;

private:
    // Not owned; the same client that the base class is given, kept with its own type to reach
    // down and imageIndex.
    TGlowLikeButton* button_;
};

class TGlowLikeButton : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    bool down = false;
    int imageIndex = -1;

    // Takes both values from the action without comparing, whatever CheckDefaults says. This
    // restores the agreement that the link's tests require. A sender that is not an action changes
    // neither field.
    void ActionChange(TObject* Sender, bool CheckDefaults) override {
        TCustomControl::ActionChange(Sender, CheckDefaults);
        if (const auto* const action = dynamic_cast<TCustomAction*>(Sender)) {
            down = action->Checked();
            imageIndex = action->ImageIndex();
        }
    }

protected:
    std::unique_ptr<TControlActionLink> CreateActionLink() override {
        return std::make_unique<TGlowLikeLink>(this);
    }
};

TGlowLikeLink::TGlowLikeLink(TGlowLikeButton* AClient)
    : TControlActionLink(AClient), button_(AClient) {}

// Compares with the value the action holds at that moment, so the question has to be put before
// the action stores a new one. With the action at false and down at true the answer is false, and
// SetChecked leaves the button alone.
bool TGlowLikeLink::IsCheckedLinked() const {
    return TControlActionLink::IsCheckedLinked() && CustomAction()->Checked() == button_->down;
}

bool TGlowLikeLink::IsImageIndexLinked() const {
    return TControlActionLink::IsImageIndexLinked() &&
           CustomAction()->ImageIndex() == button_->imageIndex;
}

void TGlowLikeLink::SetChecked(bool Value) {
    if (IsCheckedLinked())
        button_->down = Value;
}

void TGlowLikeLink::SetImageIndex(int Value) {
    if (IsImageIndexLinked())
        button_->imageIndex = Value;
}

// A form with an action, a popup menu item and a glow-style button linked to it.
struct ActionForm {
    // The caption is set before the links are made, so item and button must take it over when
    // SetAction connects them; the first test reads it back from both.
    ActionForm() {
        form = std::make_unique<TForm>(nullptr);
        list = new TActionList(form.get());
        action = new TAction(form.get());
        action->SetActionList(list);
        action->SetCaption(QStringLiteral("&Save"));
        menu = new TPopupMenu(form.get());
        item = new TMenuItem(form.get());
        menu->Items()->Add(item);
        item->SetAction(action);
        button = new TGlowLikeButton(form.get());
        button->SetParent(form.get());
        button->SetAction(action);
    }
    // Owns the components below; the raw pointers are borrowed and go stale when a test deletes
    // one of them.
    std::unique_ptr<TForm> form;
    TActionList* list = nullptr;
    TAction* action = nullptr;
    TPopupMenu* menu = nullptr;
    TMenuItem* item = nullptr;
    TGlowLikeButton* button = nullptr;
};

TEST(ActionLinkTest, ActionChangesReachTheLinkedItemAndButton) {
    ActionForm f;
    EXPECT_EQ(f.item->Caption(), QStringLiteral("&Save"));
    EXPECT_EQ(f.button->Caption(), QStringLiteral("&Save"));

    struct Case {
        const char* property;
        std::function<void(TAction&)> change;
        std::function<bool(const TMenuItem&)> itemFollows;
        std::function<bool(const TGlowLikeButton&)> buttonFollows;
    };
    const Case cases[] = {
        {"Caption", [](TAction& a) { a.SetCaption(QStringLiteral("Store")); },
         [](const TMenuItem& i) { return i.Caption() == QStringLiteral("Store"); },
         [](const TGlowLikeButton& b) { return b.Caption() == QStringLiteral("Store"); }},
        {"Enabled", [](TAction& a) { a.SetEnabled(false); },
         [](const TMenuItem& i) { return !i.Enabled(); },
         [](const TGlowLikeButton& b) { return !b.Enabled(); }},
        {"Checked", [](TAction& a) { a.SetChecked(true); },
         [](const TMenuItem& i) { return i.Checked(); },
         [](const TGlowLikeButton& b) { return b.down; }},
        {"Visible", [](TAction& a) { a.SetVisible(false); },
         [](const TMenuItem& i) { return !i.Visible(); },
         [](const TGlowLikeButton& b) { return !b.Visible(); }},
        {"ImageIndex", [](TAction& a) { a.SetImageIndex(3); },
         [](const TMenuItem& i) { return i.ImageIndex() == 3; },
         [](const TGlowLikeButton& b) { return b.imageIndex == 3; }},
        {"Hint", [](TAction& a) { a.SetHint(QStringLiteral("Saves")); },
         [](const TMenuItem& i) { return i.Hint() == QStringLiteral("Saves"); },
         [](const TGlowLikeButton& b) { return b.Hint() == QStringLiteral("Saves"); }},
        {"ShortCut", [](TAction& a) { a.SetShortCut(ShortCut(VK_F2, 0)); },
         [](const TMenuItem& i) { return i.ShortCut() == ShortCut(VK_F2, 0); },
         [](const TGlowLikeButton&) { return true; }},
        {"HelpContext", [](TAction& a) { a.SetHelpContext(9); },
         [](const TMenuItem& i) { return i.HelpContext() == 9; },
         [](const TGlowLikeButton& b) { return b.HelpContext() == 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // The item must not match beforehand, or the later check would prove nothing. Changes add
        // up on one form, which works because each case touches another property.
        EXPECT_FALSE(c.itemFollows(*f.item));
        c.change(*f.action);
        EXPECT_TRUE(c.itemFollows(*f.item));
        EXPECT_TRUE(c.buttonFollows(*f.button));
    }
}

TEST(ActionLinkTest, SingleValuesPassOnlyWhileTheClientAgreesWithTheAction) {
    ActionForm f;
    // A second link beside the one that SetAction gave the button, so that its answers can be
    // asked directly.
    TGlowLikeLink link(f.button);
    link.SetAction(f.action);
    EXPECT_TRUE(link.IsCheckedLinked());
    f.button->down = true;  // the button differs from the action now
    EXPECT_FALSE(link.IsCheckedLinked());
    // Refused, since down is true and the action is unchecked: the button keeps its own state.
    link.SetChecked(false);
    EXPECT_TRUE(f.button->down);

    TMenuItem& item = *f.item;
    item.SetCaption(QStringLiteral("Other"));
    // The item no longer agrees: the single value does not pass, but the change notice that
    // follows gives the item the action's state again.
    f.action->SetCaption(QStringLiteral("Again"));
    EXPECT_EQ(item.Caption(), QStringLiteral("Again"));
}

TEST(ActionLinkTest, ClickingTheItemExecutesTheActionAndAutoCheckFlipsIt) {
    ActionForm f;
    int executed = 0;
    f.action->OnExecute = [&](TObject*) { ++executed; };
    f.action->SetAutoCheck(true);
    EXPECT_TRUE(f.item->AutoCheck());

    // One click runs the handler once and flips the action from false to true, and the new state
    // reaches both clients.
    f.item->Click();
    EXPECT_EQ(executed, 1);
    EXPECT_TRUE(f.action->Checked());
    EXPECT_TRUE(f.item->Checked());
    EXPECT_TRUE(f.button->down);

    f.item->Click();
    EXPECT_FALSE(f.action->Checked());
    EXPECT_FALSE(f.item->Checked());

    // A checked action of a group stays checked when executed again.
    f.action->SetGroupIndex(1);
    f.action->SetChecked(true);
    // AutoCheck is still on and would turn true into false here; the group index prevents it. The
    // handler runs all the same, which makes three executions.
    f.item->Click();
    EXPECT_TRUE(f.action->Checked());
    EXPECT_EQ(executed, 3);

    // A disabled action does nothing.
    f.action->SetEnabled(false);
    EXPECT_FALSE(f.action->Execute());
    EXPECT_EQ(executed, 3);
}

TEST(ActionLinkTest, CheckingAnActionOfAGroupUnchecksTheOthersOfItsList) {
    ActionForm f;
    auto* const other = new TAction(f.form.get());
    other->SetActionList(f.list);
    f.action->SetGroupIndex(2);
    other->SetGroupIndex(2);
    f.action->SetChecked(true);
    // Checking the second action unchecks the first, as both have group 2 and the same list; the
    // item linked to the first follows.
    other->SetChecked(true);
    EXPECT_FALSE(f.action->Checked());
    EXPECT_FALSE(f.item->Checked());
}

TEST(ActionLinkTest, LinkedItemShowsTheActionsShortCut) {
    ActionForm f;
    f.action->SetShortCut(ShortCut('S', ssCtrl));
    // The short cut follows the caption after a tab, although it was set on the action and not on
    // the item.
    EXPECT_EQ(MenuItemView::CaptionText(f.item), QStringLiteral("&Save\tCtrl+S"));
    EXPECT_EQ(f.menu->FindItemByShortCut(ShortCut('S', ssCtrl)), f.item);
}

TEST(ActionLinkTest, ItemWithoutActionChecksItselfAndUnlinkingKeepsItsState) {
    ActionForm f;
    f.item->SetAction(nullptr);
    EXPECT_EQ(f.item->Action(), nullptr);
    // The link is gone, so the new caption stops at the action and the item keeps the one it had
    // taken over.
    f.action->SetCaption(QStringLiteral("Changed"));
    EXPECT_EQ(f.item->Caption(), QStringLiteral("&Save"));
    f.item->SetAutoCheck(true);
    f.item->Click();
    EXPECT_TRUE(f.item->Checked());
}

TEST(ActionListTest, ListHoldsItsActionsAndWatchesItsImages) {
    ActionForm f;
    ASSERT_EQ(f.list->ActionCount(), 1);
    EXPECT_EQ(f.list->Actions(0), f.action);
    EXPECT_EQ(f.action->Index(), 0);
    // With one action held, 0 is the only valid index.
    EXPECT_THROW(f.list->Actions(1), EListError);

    auto* const images = new TImageList(f.form.get());
    f.list->SetImages(images);
    EXPECT_EQ(f.list->Images(), images);
    // The list does not own the images; it must learn of their end and drop its pointer.
    delete images;
    EXPECT_EQ(f.list->Images(), nullptr);

    f.action->SetActionList(nullptr);
    EXPECT_EQ(f.list->ActionCount(), 0);
    EXPECT_EQ(f.action->ActionList(), nullptr);
}

TEST(ActionListTest, ManagerKeepsItsFourImageListsUntilTheyGo) {
    TForm form(nullptr);
    auto* const manager = new TActionManager(&form);
    auto* const small = new TImageList(&form);
    auto* const large = new TImageList(&form);
    manager->SetImages(small);
    manager->SetDisabledImages(small);
    manager->SetLargeImages(large);
    manager->SetLargeDisabledImages(large);
    EXPECT_EQ(manager->Images(), small);
    EXPECT_EQ(manager->DisabledImages(), small);
    EXPECT_EQ(manager->LargeImages(), large);
    EXPECT_EQ(manager->LargeDisabledImages(), large);

    // Moving one field off a list keeps the other field's watch on it.
    manager->SetDisabledImages(large);
    // Images still refers to small and must be cleared, although DisabledImages, which shared it,
    // has moved on.
    delete small;
    EXPECT_EQ(manager->Images(), nullptr);
    EXPECT_EQ(manager->DisabledImages(), large);
    // Three fields share large by now, and one deletion has to clear them all.
    delete large;
    EXPECT_EQ(manager->DisabledImages(), nullptr);
    EXPECT_EQ(manager->LargeImages(), nullptr);
    EXPECT_EQ(manager->LargeDisabledImages(), nullptr);
}

TEST(ActionLifetimeTest, EitherSideMayBeFreedFirst) {
    {
        ActionForm f;  // the action first: the clients keep their state and lose the link
        delete f.action;
        EXPECT_EQ(f.item->Action(), nullptr);
        EXPECT_EQ(f.button->Action(), nullptr);
        EXPECT_EQ(f.list->ActionCount(), 0);
        f.item->Click();
    }
    {
        ActionForm f;  // the list first: it frees the actions it holds
        // f.action dangles after this, so only the clients are asked.
        delete f.list;
        EXPECT_EQ(f.item->Action(), nullptr);
        EXPECT_EQ(f.button->Action(), nullptr);
    }
    {
        ActionForm f;  // the item and the button first: the action goes on alone
        delete f.item;
        delete f.button;
        // Must not reach the freed item and button through links they left behind.
        f.action->SetCaption(QStringLiteral("Alone"));
        EXPECT_FALSE(f.action->Execute());  // no handler
    }
}

}  // namespace
