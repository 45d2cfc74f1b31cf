// The object model the component libraries are written on: TObject, TPersistent (Assign),
// TComponent (ownership, names, loading state, free notification) and TCollection.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QHash>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TObject {
public:
    virtual ~TObject();
    // The class's own name (e.g. "TFont"), as used in the platform's error messages.
    String ClassName() const;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TPersistent : public TObject {
public:
    // Copies Source into this object; raises EConvertError "Cannot assign a %s to a %s"
    // when neither side knows how.
    virtual void Assign(TPersistent* Source);

protected:
    // Lets Source's class copy itself into Dest when Dest's Assign does not know Source.
    virtual void AssignTo(TPersistent* Dest);
    virtual TPersistent* GetOwner() { return nullptr; }

private:
    [[noreturn]] void AssignError(TPersistent* Source);
};

enum class TOperation { opInsert, opRemove };

// ComponentState bits.
enum TComponentStateFlag : std::uint32_t {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csWriting = 1u << 2,
    csDestroying = 1u << 3,
    csDesigning = 1u << 4,
    csUpdating = 1u << 5,
};
using TComponentState = std::uint32_t;

// ComponentStyle bits. A sub-component is a part of its owner (an internal styler), not a
// component stored in its own right.
enum TComponentStyleFlag : std::uint32_t {
    csInheritable = 1u << 0,
    csCheckPropAvail = 1u << 1,
    csSubComponent = 1u << 2,
    csTransient = 1u << 3,
};
using TComponentStyle = std::uint32_t;

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const String& Name() const { return name_; }
    // Raises EComponentError for an invalid identifier or a name the owner already has.
    virtual void SetName(const String& NewName);
    std::intptr_t Tag = 0;

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int Index) const;
    int ComponentIndex() const;
    // Case-insensitive search among the owned components; nullptr when absent. Constant
    // time: the owner keeps its named components in an index.
    TComponent* FindComponent(const String& AName) const;

    TComponentState ComponentState() const { return state_; }
    bool HasState(TComponentState flags) const { return (state_ & flags) != 0; }
    TComponentStyle ComponentStyle() const { return style_; }
    // Sets or clears csSubComponent.
    void SetSubComponent(bool IsSubComponent);

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Frees every owned component, last created first. A derived destructor may call it
    // early, while its own members still exist.
    void DestroyComponents();
    // Marks the component (and what it owns) as being destroyed; idempotent.
    void Destroying();

    // Asks to be told (Notification with opRemove) when AComponent is freed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // The loading protocol of a form built in code: BeginLoading marks the root and
    // every component created with it (or with a loading component) as owner as csLoading;
    // EndLoading calls Loaded on each owned component in creation order, each followed by
    // the loading components it owns, then on the root itself.
    void BeginLoading();
    void EndLoading();

protected:
    // Called once loading has ended; clears csLoading. Overrides call the base first.
    virtual void Loaded();
    // Told of components inserted into or removed from the owner, and of freed components
    // this one asked to watch. The base passes removals on to every owned component, so
    // siblings drop their references; an insertion is told to the owner alone (no sibling
    // acts on one, and telling them all would make building N components cost N squared).
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    void SetComponentState(TComponentState state) { state_ = state; }
    TPersistent* GetOwner() override { return owner_; }

private:
    void LoadOwned();
    void ValidateRename(const String& NewName) const;
    // Raises when another owned component than AComponent has the name.
    void CheckNameFree(const String& AName, const TComponent* AComponent) const;
    // A name as the index knows it: without regard to case, sharing the name's own text (a
    // form holds thousands of names, each looked up by every codec).
    struct NameKey {
        String name;
        // Names are nearly always looked up as they were written: the exact comparison
        // settles those without folding.
        friend bool operator==(const NameKey& a, const NameKey& b) {
            return a.name == b.name || a.name.compare(b.name, Qt::CaseInsensitive) == 0;
        }
        // The hash of the case-folded text, folded as it is read.
        friend size_t qHash(const NameKey& key, size_t seed) noexcept {
            size_t hash = seed;
            const String& text = key.name;
            for (qsizetype i = 0; i < text.size(); ++i) {
                char32_t code = text[i].unicode();
                if (text[i].isHighSurrogate() && i + 1 < text.size() &&
                    text[i + 1].isLowSurrogate()) {
                    code = QChar::surrogateToUcs4(text[i], text[i + 1]);
                    ++i;
                }
                // ASCII, which every name of the forms is, folds without the tables.
                const char32_t folded = code < 0x80
                                            ? (code >= U'A' && code <= U'Z' ? code + 32 : code)
                                            : QChar::toCaseFolded(code);
                hash = hash * 31 + folded;
            }
            return qHash(hash, seed);
        }
    };
    void IndexName(TComponent* component);
    void UnindexName(TComponent* component);

    TComponent* owner_ = nullptr;
    String name_;
    TComponentState state_ = 0;
    TComponentStyle style_ = csInheritable;
    std::vector<TComponent*> components_;     // owned, creation order
    QHash<NameKey, TComponent*> namesIndex_;  // the named ones among them
    std::vector<TComponent*> freeNotifies_;
};

class TCollection;

class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection* Collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return collection_; }
    // Moves the item to another owner collection (nullptr detaches it, transferring
    // ownership to the caller).
    void SetCollection(TCollection* Value);
    int Index() const;
    // Moves the item within its collection (one whole-collection change); EListError for an
    // index outside 0..Count-1.
    void SetIndex(int Value);
    int ID() const { return id_; }
    virtual String DisplayName() const;

protected:
    // Tells the collection that this item (AllItems false) or every item changed.
    void Changed(bool AllItems);
    TPersistent* GetOwner() override;

private:
    friend class TCollection;
    TCollection* collection_ = nullptr;
    int id_ = 0;
};

class TCollection : public TPersistent {
public:
    using ItemFactory = std::function<TCollectionItem*(TCollection*)>;

    TCollection(ItemFactory factory, TPersistent* owner = nullptr);
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    int Count() const { return int(items_.size()); }
    // Raises EListError "List index out of bounds (%d)" outside 0..Count-1.
    TCollectionItem* Items(int Index) const;
    // Creates an item through the factory; the change is told once the item is fully made.
    TCollectionItem* Add();
    // Adds an item at Index (0..Count) with a single change notification.
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    TCollectionItem* FindItemID(int ID) const;
    // Changes between BeginUpdate and the matching EndUpdate are told once, as a change of
    // the whole collection, when the outermost EndUpdate is reached.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // Clears, then adds one item per item of Source and assigns it.
    void Assign(TPersistent* Source) override;
    TNotifyEvent OnChange;

protected:
    // Item is the changed item, or nullptr when the whole collection changed.
    virtual void Update(TCollectionItem* Item);
    TPersistent* GetOwner() override { return owner_; }

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void MoveItem(int From, int To);
    void Changed();

    ItemFactory factory_;
    TPersistent* owner_;
    std::vector<TCollectionItem*> items_;  // owned
    int nextId_ = 0;
    int updateCount_ = 0;
};

// The platform's list-index error, "List index out of bounds (%d)".
[[noreturn]] void RaiseListIndexError(int Index);

// The platform's failed class cast, EInvalidCast "Invalid class typecast".
[[noreturn]] void RaiseInvalidCast();

// The platform's checked cast ("Object as T"): nullptr stays nullptr, an object of another
// class raises the invalid-cast error.
template <typename T>
T* As(TObject* Object) {
    if (Object == nullptr) {
        return nullptr;
    }
    if (T* cast = dynamic_cast<T*>(Object)) {
        return cast;
    }
    RaiseInvalidCast();
}
