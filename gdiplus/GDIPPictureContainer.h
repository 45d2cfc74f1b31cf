// TGDIPPictureContainer: named pictures that the GDI+ text renderer and the button painter
// look up by name.
#pragma once

#include "gdiplus/AdvGDIPPicture.h"
#include "platform/core/Classes.h"

class TPictureItem : public TCollectionItem {
public:
    explicit TPictureItem(TCollection* Collection);

    // Raises EInvalidCast for a source other than a picture item.
    void Assign(TPersistent* Source) override;

    TAdvGDIPPicture* Picture() { return &picture_; }
    void SetPicture(TAdvGDIPPicture* Value) { picture_.Assign(Value); }
    int Tag = 0;
    String Name;

private:
    TAdvGDIPPicture picture_;
};

class TPictureCollection : public TCollection {
public:
    explicit TPictureCollection(TComponent* AOwner);

    TPictureItem* Items(int Index) const {
        return static_cast<TPictureItem*>(TCollection::Items(Index));
    }
    // Assigns into the existing item.
    void SetItem(int Index, TPictureItem* Value) { Items(Index)->Assign(Value); }
    TPictureItem* Add() { return static_cast<TPictureItem*>(TCollection::Add()); }
    TPictureItem* Insert(int Index) {
        return static_cast<TPictureItem*>(TCollection::Insert(Index));
    }
};

class TGDIPPictureContainer : public TComponent {
public:
    explicit TGDIPPictureContainer(TComponent* AOwner);

    TPictureCollection* Items() { return &items_; }
    void SetItems(TPictureCollection* Value) { items_.Assign(Value); }
    String Version() const { return QStringLiteral("1.0.0.0"); }
    // The version is the code's own; a stored one is ignored.
    void SetVersion(const String&) {}

    // The first item's picture whose name matches, ignoring case; nil when none does.
    virtual TAdvGDIPPicture* FindPicture(const String& s);
    // A new item named PictureName with the program's RCDATA resource ResourceName (left
    // empty when there is no such resource).
    void AddFromResource(const String& ResourceName, const String& PictureName);

private:
    TPictureCollection items_;
};
