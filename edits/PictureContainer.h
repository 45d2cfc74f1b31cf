// The named pictures of the canvas mini-HTML text (TPictureContainer) and the cache of pictures
// loaded from addresses (TPictureCacheList). In the unit's namespace: the GDI+ library has a
// picture item and collection of the same names.
#pragma once

#include "edits/HTMLPicture.h"
#include "platform/core/Classes.h"

#include <memory>
#include <vector>

namespace PictureContainer {

// Pictures loaded from addresses, owned by the list.
class TPictureCacheList {
public:
    THTMLPicture* NewPicture();
    // The first picture whose ID is exactly Id (case counts); nil when none.
    THTMLPicture* FindByID(const String& Id) const;
    int Count() const { return int(pictures_.size()); }

private:
    std::vector<std::unique_ptr<THTMLPicture>> pictures_;
};

class TPictureItem : public TCollectionItem {
public:
    explicit TPictureItem(TCollection* Collection);

    // From another item only (Name, Tag, picture); anything else raises EInvalidCast.
    void Assign(TPersistent* Source) override;
    THTMLPicture* Picture() { return picture_.get(); }
    void SetPicture(TGraphic* Value) { picture_->Assign(Value); }
    String Name;
    int Tag = 0;

protected:
    virtual std::unique_ptr<THTMLPicture> CreatePicture() const;

private:
    std::unique_ptr<THTMLPicture> picture_;
};

class TPictureCollection : public TCollection {
public:
    explicit TPictureCollection(TComponent* AOwner);

    TPictureItem* Items(int Index) const {
        return static_cast<TPictureItem*>(TCollection::Items(Index));
    }
    TPictureItem* Add() { return static_cast<TPictureItem*>(TCollection::Add()); }
    // One animation tick for every picture; true when any changed frame.
    bool Animate();
};

class TPictureContainer : public TComponent {
public:
    explicit TPictureContainer(TComponent* AOwner);

    TPictureCollection* Items() { return items_.get(); }
    void SetItems(TPictureCollection* Value) { items_->Assign(Value); }
    String Version() const { return QStringLiteral("2.0.0.0"); }
    void SetVersion(const String&) {}
    // The first item whose name matches, folding a-z only; nil when none.
    THTMLPicture* FindPicture(const String& Name) const;

protected:
    virtual std::unique_ptr<TPictureCollection> CreateItems();

private:
    std::unique_ptr<TPictureCollection> items_;
};

}  // namespace PictureContainer
