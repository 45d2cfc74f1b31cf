/*
 * Keeps trees of owned components and lists of collection items consistent while their members
 * come, go and are renamed. An owner lists a component in components_ and, if it has a name, in
 * namesIndex_, and the component points back through owner_; the three have to change together.
 * Watch links in freeNotifies_ are stored on both sides, so a destructor can clear them from
 * either end, and removals travel down the tree through Notification. Collections pair items_ with
 * each item's collection_ in the same way, and updateCount_ holds back their change notices while
 * an update is open.
 */
#include "platform/core/Classes.h"

#include "platform/core/Exception.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

// isLetterOrNumber accepts letters of other scripts too, so the bound at 128 keeps names to ASCII:
// "Edit_1" passes, "1Edit" does not.
bool IsValidIdent(const String& name) {
    if (name.isEmpty() || name.front().isDigit()) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c == u'_' || (c.unicode() < 128 && c.isLetterOrNumber());
    });
}

}  // namespace

void RaiseListIndexError(int Index) {
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

void RaiseInvalidCast() {
    throw EInvalidCast(QStringLiteral("Invalid class typecast"));
}

// ---- TObject ----

TObject::~TObject() = default;

String TObject::ClassName() const {
    const char* const mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must go back through std::free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    String name = QString::fromLatin1(status == 0 ? demangled.get() : mangled);
    // Classes in a namespace report their own name only, like the platform.
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    // For "ui::TFont" scope is 2, and mid(4) gives "TFont".
    return scope < 0 ? name : name.mid(scope + 2);
}

// ---- TPersistent ----

void TPersistent::Assign(TPersistent* Source) {
    if (Source != nullptr) {
        Source->AssignTo(this);
        return;
    }
    AssignError(nullptr);
}

// Reached when no override took over the copy. The error is raised on Dest, so that Dest's class
// fills the second place in the message.
void TPersistent::AssignTo(TPersistent* Dest) {
    Dest->AssignError(this);
}

void TPersistent::AssignError(TPersistent* Source) {
    const String sourceName = Source ? Source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(sourceName, ClassName()));
}

// ---- TComponent ----

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr) {
        // Components created while their owner loads take part in its loading.
        if (AOwner->HasState(csLoading)) {
            state_ |= csLoading;
        }
        // This runs before any derived constructor body, so the owner's Notification receives a
        // component that is still only a TComponent and has no name.
        AOwner->InsertComponent(this);
    }
}

// Watchers are told first, while the owner link still stands; then the owned components go, and
// last the owner forgets this one. Derived parts are already gone, so virtual calls on this object
// reach TComponent's own versions.
TComponent::~TComponent() {
    Destroying();
    // Tell everyone who watches this component, then stop watching others.
    while (!freeNotifies_.empty()) {
        // Taken afresh from the end each round, because a watcher's Notification may change
        // freeNotifies_ and would invalidate an iterator.
        TComponent* const watcher = freeNotifies_.back();
        freeNotifies_.pop_back();
        auto& theirs = watcher->freeNotifies_;
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
        watcher->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
    if (owner_ != nullptr) {
        owner_->RemoveComponent(this);
    }
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) {
        RaiseListIndexError(Index);
    }
    return components_[std::size_t(Index)];
}

int TComponent::ComponentIndex() const {
    if (owner_ == nullptr) {
        return -1;
    }
    const auto& siblings = owner_->components_;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? -1 : int(found - siblings.begin());
}

TComponent* TComponent::FindComponent(const String& AName) const {
    // Unnamed components are not indexed. CheckNameFree relies on this answer to let any number of
    // them share one owner.
    if (AName.isEmpty()) {
        return nullptr;
    }
    return namesIndex_.value(NameKey{AName}, nullptr);
}

void TComponent::IndexName(TComponent* component) {
    if (!component->name_.isEmpty()) {
        namesIndex_.insert(NameKey{component->name_}, component);
    }
}

// Must run while name_ still holds the text it was indexed under, since the key is built from it.
void TComponent::UnindexName(TComponent* component) {
    if (!component->name_.isEmpty()) {
        namesIndex_.remove(NameKey{component->name_});
    }
}

void TComponent::ValidateRename(const String& NewName) const {
    if (!NewName.isEmpty() && !IsValidIdent(NewName)) {
        throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(NewName));
    }
    if (owner_ != nullptr) {
        owner_->CheckNameFree(NewName, this);
    }
}

void TComponent::CheckNameFree(const String& AName, const TComponent* AComponent) const {
    const TComponent* const existing = FindComponent(AName);
    // Finding AComponent itself is no clash, so a change of case alone, "edit1" to "Edit1", is
    // allowed.
    if (existing != nullptr && existing != AComponent) {
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(AName));
    }
}

void TComponent::SetName(const String& NewName) {
    if (name_ == NewName) {
        return;
    }
    // Throws before anything has changed, so a refused name leaves both name_ and the owner's
    // index as they were.
    ValidateRename(NewName);
    if (owner_ != nullptr) {
        owner_->UnindexName(this);
    }
    name_ = NewName;
    if (owner_ != nullptr) {
        owner_->IndexName(this);
    }
}

void TComponent::InsertComponent(TComponent* AComponent) {
    // Checked before the component leaves its former owner, so a clash moves nothing. Inserting it
    // again into the same owner passes and puts it last.
    CheckNameFree(AComponent->name_, AComponent);
    if (AComponent->owner_ != nullptr) {
        AComponent->owner_->RemoveComponent(AComponent);
    }
    components_.push_back(AComponent);
    AComponent->owner_ = this;
    IndexName(AComponent);
    Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    // Components mostly go last created first: search from the end.
    const auto found = std::find(components_.rbegin(), components_.rend(), AComponent);
    if (found == components_.rend()) {
        return;
    }
    // base() of a reverse iterator points one past its element, hence the next: for the last of
    // three, found.base() is the end and next(found).base() is index 2.
    components_.erase(std::next(found).base());
    UnindexName(AComponent);
    AComponent->owner_ = nullptr;
    // Destroying has marked the components owned at that time as well, so an owner so marked no
    // longer passes removals on to them.
    if (!HasState(csDestroying)) {
        Notification(AComponent, TOperation::opRemove);
    }
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* const last = components_.back();
        components_.pop_back();
        UnindexName(last);
        // With owner_ cleared, the destructor does not call back into RemoveComponent for a
        // component that has already left the list.
        last->owner_ = nullptr;
        delete last;
    }
}

void TComponent::Destroying() {
    if (HasState(csDestroying)) {
        return;
    }
    state_ |= csDestroying;
    for (TComponent* const component : components_) {
        component->Destroying();
    }
}

void TComponent::SetSubComponent(bool IsSubComponent) {
    if (IsSubComponent) {
        style_ |= csSubComponent;
    } else {
        style_ &= ~TComponentStyle(csSubComponent);
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent == this) {
        return;
    }
    const auto addOnce = [](std::vector<TComponent*>& list, TComponent* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    };
    // Both sides keep the link, so whichever is freed first tells the other.
    addOnce(freeNotifies_, AComponent);
    addOnce(AComponent->freeNotifies_, this);
}

// Drops the link on both sides, however often and by whichever of the two it was asked for.
void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr) {
        return;
    }
    auto& mine = freeNotifies_;
    mine.erase(std::remove(mine.begin(), mine.end(), AComponent), mine.end());
    auto& theirs = AComponent->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::BeginLoading() {
    state_ |= csLoading | csReading;
}

void TComponent::EndLoading() {
    // The root keeps csLoading during this call, so components that a Loaded override creates with
    // the root as owner are marked too and visited in the same pass.
    LoadOwned();
    state_ &= ~csReading;
    Loaded();
}

void TComponent::LoadOwned() {
    // Loaded may create further components; index so that they are visited too. A component
    // that made components of its own while loading (an edit its label) passes it on to them.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        TComponent* const component = components_[i];
        if (component->HasState(csLoading)) {
            component->state_ &= ~csReading;
            component->Loaded();
            component->LoadOwned();
        }
    }
}

void TComponent::Loaded() {
    state_ &= ~csLoading;
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation != TOperation::opRemove) {
        return;
    }
    if (AComponent != nullptr) {
        // Done for a removal as well as a freeing: a component that merely leaves its owner loses
        // its watch links with those told here.
        RemoveFreeNotification(AComponent);
    }
    // Owned components may remove themselves while being told; walk from the end.
    for (std::size_t i = components_.size(); i-- > 0;) {
        // Being told may remove several components at once. If five shrink to two at i = 4, then i
        // = 3 and 2 are skipped and the walk goes on at 1.
        if (i < components_.size()) {
            components_[i]->Notification(AComponent, Operation);
        }
    }
}

// ---- TCollectionItem ----

TCollectionItem::TCollectionItem(TCollection* Collection) {
    SetCollection(Collection);
}

TCollectionItem::~TCollectionItem() {
    if (collection_ != nullptr) {
        collection_->RemoveItem(this);
    }
}

void TCollectionItem::SetCollection(TCollection* Value) {
    if (collection_ == Value) {
        return;
    }
    if (collection_ != nullptr) {
        collection_->RemoveItem(this);
    }
    if (Value != nullptr) {
        // Appends the item under a new ID from Value's counter; neither its old place nor its old
        // ID is carried over.
        Value->InsertItem(this);
    }
}

int TCollectionItem::Index() const {
    if (collection_ == nullptr) {
        return -1;
    }
    const auto& items = collection_->items_;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int Value) {
    const int current = Index();
    // A detached item has index -1 and is left alone, whatever Value is.
    if (current >= 0 && current != Value) {
        collection_->MoveItem(current, Value);
    }
}

String TCollectionItem::DisplayName() const {
    return ClassName();
}

void TCollectionItem::Changed(bool AllItems) {
    if (collection_ != nullptr && collection_->updateCount_ == 0) {
        collection_->Update(AllItems ? nullptr : this);
    }
}

TPersistent* TCollectionItem::GetOwner() {
    return collection_;
}

// ---- TCollection ----

TCollection::TCollection(ItemFactory factory, TPersistent* owner)
    : factory_(std::move(factory)), owner_(owner) {}

TCollection::~TCollection() {
    updateCount_ = 1;  // no change notifications while tearing down
    // Clear's own update takes the count from 1 to 2 and back to 1, so it never reaches 0 and
    // Update is not called.
    Clear();
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
    return items_[std::size_t(Index)];
}

namespace {

// Runs Make between BeginUpdate and EndUpdate, so that its changes are told once, at its end.
template <typename Make>
TCollectionItem* WithinOneUpdate(TCollection& Collection, Make make) {
    Collection.BeginUpdate();
    try {
        TCollectionItem* const item = make();
        Collection.EndUpdate();
        return item;
    } catch (...) {
        // The count must come down after a throw too, or the collection would never tell a change
        // again.
        Collection.EndUpdate();
        throw;
    }
}

}  // namespace

TCollectionItem* TCollection::Add() {
    // The item's base constructor inserts it; the collection's owner hears of the change once
    // the item is whole, not while its own class's members are still unmade.
    return WithinOneUpdate(*this, [this] {
        TCollectionItem* const item = factory_(this);
        // Covers a factory that made its item without handing it the collection.
        if (item->collection_ != this) {
            item->SetCollection(this);
        }
        return item;
    });
}

TCollectionItem* TCollection::Insert(int Index) {
    // Index may equal Count: with three items, 3 is accepted, Add puts the new one at 3 and
    // SetIndex has nothing to move. The check comes before Add, so a bad index creates no item.
    if (Index < 0 || Index > Count()) {
        RaiseListIndexError(Index);
    }
    return WithinOneUpdate(*this, [this, Index] {
        // Add's nested update only brings the count from 2 back to 1, so nothing is told until the
        // item has reached Index.
        TCollectionItem* const item = Add();
        item->SetIndex(Index);
        return item;
    });
}

void TCollection::Delete(int Index) {
    // The item's destructor takes it out of items_ through RemoveItem, which also tells the
    // change.
    delete Items(Index);
}

void TCollection::Clear() {
    if (items_.empty()) {
        return;
    }
    BeginUpdate();
    while (!items_.empty()) {
        // Each delete shortens items_ by way of RemoveItem, which is what ends this loop.
        delete items_.back();
    }
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int ID) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [ID](const TCollectionItem* item) { return item->id_ == ID; });
    return found == items_.end() ? nullptr : *found;
}

void TCollection::BeginUpdate() {
    ++updateCount_;
}

void TCollection::EndUpdate() {
    // The test for a positive count makes a surplus call harmless, such as the second one
    // WithinOneUpdate makes when the first threw out of Changed.
    if (updateCount_ > 0 && --updateCount_ == 0) {
        Changed();
    }
}

void TCollection::Assign(TPersistent* Source) {
    // A null Source and one that is no collection both go to the base Assign, before anything here
    // is cleared.
    auto* const source = dynamic_cast<TCollection*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    BeginUpdate();
    try {
        Clear();
        for (TCollectionItem* const item : source->items_) {
            Add()->Assign(item);
        }
    } catch (...) {
        // The old items are gone by now and those copied so far stay; closing the update keeps the
        // count balanced.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::Update(TCollectionItem*) {
    if (OnChange) {
        OnChange(this);
    }
}

void TCollection::InsertItem(TCollectionItem* Item) {
    items_.push_back(Item);
    Item->collection_ = this;
    // Removing items does not turn the counter back, so a freed ID is not handed out again, while
    // an index is.
    Item->id_ = nextId_++;
    Changed();
}

// Unlinks without freeing: the item is either in its destructor or being moved by SetCollection.
void TCollection::RemoveItem(TCollectionItem* Item) {
    items_.erase(std::remove(items_.begin(), items_.end(), Item), items_.end());
    Item->collection_ = nullptr;
    Changed();
}

void TCollection::MoveItem(int From, int To) {
    if (To < 0 || To >= Count()) {
        RaiseListIndexError(To);
    }
    TCollectionItem* const item = items_[std::size_t(From)];
    // To counts places after the erase: moving 0 to 2 in A, B, C leaves B, C and then gives B, C,
    // A.
    items_.erase(items_.begin() + From);
    items_.insert(items_.begin() + To, item);
    Changed();
}

void TCollection::Changed() {
    if (updateCount_ == 0) {
        Update(nullptr);
    }
}
