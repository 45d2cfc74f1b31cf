/*
 * Tests component ownership, naming, loading and notification, then persistent assignment and
 * casts, then collections with their change batching. Small subclasses override the hooks the base
 * classes call (Loaded, Notification, Update) and record what arrives, and the tests compare those
 * records with the expected order. Component probes write to one shared journal, which the fixture
 * empties before each test. The recording collections keep their own lists, so a collection test
 * clears its list after the setup steps to look at one action alone.
 */
#include "platform/core/Classes.h"
#include "platform/core/Exception.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lives outside the probes because their destructors write to it, and those entries are read after
// the probes are gone.
std::vector<std::string> journal;

// Writes what happens to it into the journal.
class TProbe : public TComponent {
public:
    // The base constructor joins the owner before SetName runs, so the owner hears of the
    // insertion while the name is still empty. If SetName throws, the base part is destroyed again
    // but ~TProbe does not run, so no "free" entry is written.
    TProbe(TComponent* owner, const char* name) : TComponent(owner) { SetName(name); }
    ~TProbe() override { journal.push_back("free " + Name().toStdString()); }
    // Holds copies of the names, not pointers, since a component reported with opRemove may be
    // freed before the test looks.
    std::vector<std::pair<std::string, TOperation>> told;

protected:
    void Loaded() override {
        TComponent::Loaded();
        journal.push_back("loaded " + Name().toStdString());
    }
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        told.emplace_back(component->Name().toStdString(), operation);
    }
};

// Does not override Assign, so an assignment ends in the base class's conversion error.
class TPoint3 : public TPersistent {};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(ComponentTest, LoadedRunsInCreationOrderAfterTheBuild) {
    TProbe root(nullptr, "Root");
    // Must come before the children are made: they take on csLoading from an owner that is already
    // loading, and Part gets it through First.
    root.BeginLoading();
    auto* first = new TProbe(&root, "First");
    auto* second = new TProbe(&root, "Second");
    // A part a loading component makes for itself (an edit's label) loads with it.
    auto* part = new TProbe(first, "Part");
    EXPECT_TRUE(first->HasState(csLoading));
    EXPECT_TRUE(part->HasState(csLoading));
    EXPECT_TRUE(journal.empty());
    root.EndLoading();
    // Siblings load in the order they were created, and what a component owns follows directly
    // after it. Part therefore precedes Second although it was created later, and the root comes
    // last.
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded First", "loaded Part", "loaded Second",
                                                 "loaded Root"}));
    EXPECT_FALSE(second->HasState(csLoading));
    EXPECT_FALSE(part->HasState(csLoading));
    EXPECT_FALSE(root.HasState(csLoading));
}

TEST_F(ComponentTest, OwnerFreesLastCreatedFirstAndNamesAreUniqueIgnoringCase) {
    {
        TProbe root(nullptr, "Root");
        new TProbe(&root, "A");
        new TProbe(&root, "B");
        EXPECT_EQ(root.FindComponent("b")->Name(), "B");
        EXPECT_EQ(root.FindComponent("missing"), nullptr);
        // The index ignores case, so "a" clashes with "A". The exception leaves the constructor,
        // so the half-made probe drops out of the root and does not appear among the frees below.
        EXPECT_THROW(new TProbe(&root, "a"), EComponentError);
        EXPECT_EQ(MessageOf<EComponentError>([&] { root.FindComponent("A")->SetName("B"); }),
                  "A component named B already exists");
        // A name may not start with a digit.
        EXPECT_THROW(root.FindComponent("A")->SetName("9lives"), EComponentError);
        journal.clear();
    }
    // The owner's own destructor body runs first, then what it owns goes, last created first.
    EXPECT_EQ(journal, (std::vector<std::string>{"free Root", "free B", "free A"}));
}

TEST_F(ComponentTest, NameIndexFollowsRenamesMovesAndFrees) {
    TProbe root(nullptr, "Root");
    TProbe other(nullptr, "Other");
    auto* a = new TProbe(&root, "A");
    new TComponent(&root);  // unnamed ones never clash
    new TComponent(&root);
    a->SetName("Renamed");
    EXPECT_EQ(root.FindComponent("a"), nullptr);
    EXPECT_EQ(root.FindComponent("RENAMED"), a);
    auto* freshA = new TProbe(&root, "A");  // the old name is free again
    EXPECT_EQ(root.FindComponent("A"), freshA);
    // An empty name takes the component out of the name index but leaves it owned.
    a->SetName("");
    EXPECT_EQ(root.FindComponent("Renamed"), nullptr);
    a->SetName("Back");

    // Moving to another owner takes the name along; a clash there leaves it where it was.
    auto* clash = new TProbe(&other, "back");
    // "Back" clashes with "back" in the new owner, and the message uses the spelling of the
    // component being moved. The check has to come before the old owner lets go, or the failed
    // move would leave the component without an owner.
    EXPECT_EQ(MessageOf<EComponentError>([&] { other.InsertComponent(a); }),
              "A component named Back already exists");
    EXPECT_EQ(a->Owner(), &root);
    EXPECT_EQ(root.FindComponent("Back"), a);
    delete clash;
    other.InsertComponent(a);
    EXPECT_EQ(root.FindComponent("Back"), nullptr);
    EXPECT_EQ(other.FindComponent("Back"), a);
    delete a;
    EXPECT_EQ(other.FindComponent("Back"), nullptr);
    // The two unnamed components and freshA remain; the renamed one left for the other owner
    // before it was freed.
    EXPECT_EQ(root.ComponentCount(), 3);
}

TEST_F(ComponentTest, RemovalsReachTheSiblingsInsertionsTheOwnerOnly) {
    TProbe root(nullptr, "Root");
    auto* sibling = new TProbe(&root, "Sibling");
    auto* added = new TProbe(&root, "Added");
    ASSERT_EQ(root.told.size(), 2u);  // told while the new ones were still unnamed
    EXPECT_EQ(root.told[1].second, TOperation::opInsert);
    EXPECT_TRUE(sibling->told.empty());
    // Removal detaches without freeing, so the test has to delete the component itself below.
    root.RemoveComponent(added);
    ASSERT_EQ(sibling->told.size(), 1u);
    EXPECT_EQ(sibling->told[0], std::make_pair(std::string("Added"), TOperation::opRemove));
    delete added;
}

TEST_F(ComponentTest, FreeNotificationTellsTheWatcherOnce) {
    TProbe root(nullptr, "Root");
    TProbe watcher(nullptr, "Watcher");
    auto* watched = new TProbe(&root, "Watched");
    // The watcher has a different root, so it is told because it registered, not as a sibling.
    // Registering twice must still give a single notice.
    watcher.FreeNotification(watched);
    watcher.FreeNotification(watched);
    delete watched;
    ASSERT_EQ(watcher.told.size(), 1u);
    // The name is still readable when the notice arrives, so the notice has to go out before the
    // base part is torn down.
    EXPECT_EQ(watcher.told[0].first, "Watched");
    EXPECT_EQ(watcher.told[0].second, TOperation::opRemove);
    EXPECT_EQ(root.ComponentCount(), 0);
}

TEST_F(ComponentTest, WatcherFreedFirstIsForgotten) {
    TProbe watched(nullptr, "Watched");
    {
        TProbe watcher(nullptr, "Watcher");
        watcher.FreeNotification(&watched);
    }
    // Freeing `watched` at scope end must not touch the freed watcher (ASan checks).
}

TEST(Persistent, AssignBetweenUnrelatedClassesRaisesTheConversionError) {
    TPoint3 target;
    TPoint3 source;
    EXPECT_EQ(MessageOf<EConvertError>([&] { target.Assign(&source); }),
              "Cannot assign a TPoint3 to a TPoint3");
}

TEST(Persistent, AsCastsOrRaisesTheInvalidCastError) {
    TPoint3 point;
    TObject* object = &point;
    EXPECT_EQ(As<TPersistent>(object), &point);
    // Null passes through as null; the error is kept for an object of the wrong class.
    EXPECT_EQ(As<TPoint3>(nullptr), nullptr);
    EXPECT_EQ(MessageOf<EInvalidCast>([&] { As<TComponent>(object); }), "Invalid class typecast");
}

class TNamedItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    // The cast is to a reference, so a source of another class throws std::bad_cast instead of
    // giving a null to check.
    void Assign(TPersistent* source) override { text = dynamic_cast<TNamedItem&>(*source).text; }
    std::string text;
};

TEST(Collection, AddIndexMoveDeleteAndAssign) {
    TCollection list([](TCollection* owner) { return new TNamedItem(owner); });
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    static_cast<TNamedItem*>(list.Add())->text = "a";
    static_cast<TNamedItem*>(list.Add())->text = "b";
    // The order is now c, a, b, while the IDs follow creation: a is 0, b is 1, c is 2.
    static_cast<TNamedItem*>(list.Insert(0))->text = "c";
    EXPECT_EQ(static_cast<TNamedItem*>(list.Items(0))->text, "c");
    EXPECT_EQ(list.Items(2)->Index(), 2);
    EXPECT_GT(changes, 0);
    EXPECT_THROW(list.Items(3), EListError);

    TCollection copy([](TCollection* owner) { return new TNamedItem(owner); });
    copy.Assign(&list);
    ASSERT_EQ(copy.Count(), 3);
    // The collection knows nothing of the text field, so the text can get across only through the
    // item's Assign.
    EXPECT_EQ(static_cast<TNamedItem*>(copy.Items(1))->text, "a");
    list.Delete(0);
    EXPECT_EQ(list.Count(), 2);
    // Deleting c leaves a, b. ID 1 still means b, now at index 1: IDs stay with their items when
    // positions shift.
    EXPECT_EQ(list.FindItemID(1)->Index(), 1);
}

// Records each Update: the item's text, or "*" for the whole collection.
class TRecordingCollection : public TCollection {
public:
    TRecordingCollection()
        : TCollection([](TCollection* owner) { return new TNamedItem(owner); }) {}
    ~TRecordingCollection() override { recording = false; }
    TNamedItem* AddNamed(const char* text) {
        // The addition is told inside Add, before the text is set, so outside a batch each call
        // leaves one "*" in updates.
        auto* const item = static_cast<TNamedItem*>(Add());
        item->text = text;
        return item;
    }
    std::vector<std::string> updates;
    bool recording = true;

protected:
    void Update(TCollectionItem* Item) override {
        TCollection::Update(Item);
        if (recording) {
            // The cast is unchecked, so this collection must hold nothing but TNamedItem or
            // classes derived from it.
            updates.push_back(Item ? static_cast<TNamedItem*>(Item)->text : "*");
        }
    }
};

// Exposes the item's change notification.
class TChangingItem : public TNamedItem {
public:
    using TCollectionItem::Changed;
    using TNamedItem::TNamedItem;
};

std::vector<std::string> Texts(const TCollection& collection) {
    std::vector<std::string> texts;
    for (int i = 0; i < collection.Count(); ++i) {
        texts.push_back(static_cast<TNamedItem*>(collection.Items(i))->text);
    }
    return texts;
}

using TextList = std::vector<std::string>;

TEST(Collection, ItemChangedTellsTheItemOrTheWholeCollection) {
    TRecordingCollection list;
    // Built directly, because the factory would make a plain TNamedItem. Passing the collection to
    // the constructor is what adds the item to it.
    auto* const item = new TChangingItem(&list);
    item->text = "x";
    list.updates.clear();
    // False reports this item alone; true reports the whole collection, which reaches Update as a
    // null item.
    item->Changed(false);
    item->Changed(true);
    EXPECT_EQ(list.updates, (TextList{"x", "*"}));
}

TEST(Collection, ChangesBetweenBeginAndEndUpdateAreToldOnceAtTheOutermostEnd) {
    TRecordingCollection list;
    int onChange = 0;
    list.OnChange = [&](TObject*) { ++onChange; };
    list.BeginUpdate();
    list.BeginUpdate();
    auto* const item = new TChangingItem(&list);
    item->text = "a";
    // The order goes from a to a, b and then to b, a, so Delete(1) below frees the item that
    // `item` points to. It must not be used after that.
    list.AddNamed("b")->SetIndex(0);
    item->Changed(false);
    list.Delete(1);
    // Closes the inner level only: the count drops from 2 to 1 and nothing is told yet.
    list.EndUpdate();
    EXPECT_TRUE(list.updates.empty());
    list.EndUpdate();
    EXPECT_EQ(list.updates, (TextList{"*"}));
    EXPECT_EQ(onChange, 1);
    EXPECT_EQ(Texts(list), (TextList{"b"}));
    list.EndUpdate();  // an unmatched end is ignored
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(list.updates.size(), 1u);
}

TEST(Collection, InsertAndSetIndexEachTellOneChange) {
    TRecordingCollection list;
    list.AddNamed("a");
    list.AddNamed("b");
    list.updates.clear();
    static_cast<TNamedItem*>(list.Insert(1))->text = "c";
    EXPECT_EQ(list.updates, (TextList{"*"}));
    EXPECT_EQ(Texts(list), (TextList{"a", "c", "b"}));
    list.updates.clear();
    // The index given is the final position: moving a from 0 to 2 turns a, c, b into c, b, a.
    list.Items(0)->SetIndex(2);
    EXPECT_EQ(Texts(list), (TextList{"c", "b", "a"}));
    EXPECT_EQ(list.updates, (TextList{"*"}));
    list.Items(0)->SetIndex(0);
    EXPECT_EQ(list.updates.size(), 1u);  // no move, no change
    EXPECT_EQ(MessageOf<EListError>([&] { list.Items(0)->SetIndex(3); }),
              "List index out of bounds (3)");
    EXPECT_EQ(MessageOf<EListError>([&] { list.Insert(4); }), "List index out of bounds (4)");
    // The refused Insert must leave no stray item behind, and no update level open, as an open
    // level would hold back later notices.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.UpdateCount(), 0);
}

// A collection whose owner looks at the newest item's own class at each change, as a status bar
// repaints its panels: it must never be told of an item that is not made yet.
class TInspectingCollection : public TCollection {
public:
    TInspectingCollection()
        : TCollection([](TCollection* owner) { return new TNamedItem(owner); }) {}
    std::vector<bool> newestWasWhole;

protected:
    void Update(TCollectionItem* Item) override {
        TCollection::Update(Item);
        if (Count() > 0) {
            // While an item's base constructor runs, its dynamic type is not yet TNamedItem and
            // this cast gives null. A notice sent from there would record false.
            newestWasWhole.push_back(dynamic_cast<TNamedItem*>(Items(Count() - 1)) != nullptr);
        }
    }
};

TEST(Collection, AddTellsTheChangeOnceTheItemIsWhole) {
    TInspectingCollection list;
    list.Add();
    list.Insert(0);
    list.Add();
    // The length matters too: one notice for each of the three calls.
    EXPECT_EQ(list.newestWasWhole, (std::vector<bool>{true, true, true}));
}

TEST(Collection, AnItemMovedToAnotherCollectionLeavesTheFirstAndGetsANewId) {
    TRecordingCollection from;
    TRecordingCollection to;
    to.AddNamed("t");
    from.AddNamed("a");
    TNamedItem* const moving = from.AddNamed("b");
    from.updates.clear();
    to.updates.clear();
    moving->SetCollection(&to);
    EXPECT_EQ(Texts(from), (TextList{"a"}));
    EXPECT_EQ(Texts(to), (TextList{"t", "b"}));
    EXPECT_EQ(from.updates, (TextList{"*"}));
    EXPECT_EQ(to.updates, (TextList{"*"}));
    EXPECT_EQ(moving->Collection(), &to);
    // IDs are given by the receiving collection: t already has 0 there, so the newcomer gets 1.
    EXPECT_EQ(moving->ID(), 1);
    EXPECT_EQ(to.FindItemID(1), moving);
    EXPECT_EQ(from.FindItemID(1), nullptr);

    // Detached, the item is the caller's to free.
    moving->SetCollection(nullptr);
    EXPECT_EQ(to.Count(), 1);
    // An item without a collection reports index -1.
    EXPECT_EQ(moving->Index(), -1);
    delete moving;
}

}  // namespace
