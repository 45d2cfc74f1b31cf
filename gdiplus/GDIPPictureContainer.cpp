/*
 * Keeps named pictures in a collection that the component holds by value and finds one with a
 * linear scan from index 0. The collection makes its items through the factory given to its base,
 * and the header's typed accessors rely on that when they cast without a check.
 */
#include "gdiplus/GDIPPictureContainer.h"

#include "platform/core/StringUtils.h"

TPictureItem::TPictureItem(TCollection* Collection) : TCollectionItem(Collection) {}

void TPictureItem::Assign(TPersistent* Source) {
    auto* item = dynamic_cast<TPictureItem*>(Source);
    // A null Source ends here too, since the cast then gives null.
    if (item == nullptr) {
        RaiseInvalidCast();
    }
    Name = item->Name;
    Tag = item->Tag;
    picture_.Assign(&item->picture_);
}

TPictureCollection::TPictureCollection(TComponent* AOwner)
    : TCollection([](TCollection* c) { return new TPictureItem(c); }, AOwner) {}

TGDIPPictureContainer::TGDIPPictureContainer(TComponent* AOwner)
    : TComponent(AOwner), items_(this) {}

TAdvGDIPPicture* TGDIPPictureContainer::FindPicture(const String& s) {
    const String wanted = UpperCase(s);
    for (int i = 0; i < items_.Count(); ++i) {
        if (UpperCase(items_.Items(i)->Name) == wanted) {
            return items_.Items(i)->Picture();
        }
    }
    return nullptr;
}

void TGDIPPictureContainer::AddFromResource(const String& ResourceName, const String& PictureName) {
    TPictureItem* item = items_.Add();
    item->Picture()->LoadFromResourceName(ResourceName);
    item->Name = PictureName;
}
