/*
 * Keeps pictures in two ways: a cache searched by exact ID, and a container whose collection items
 * are searched by name. Both own their pictures through unique_ptr and hand out raw pointers,
 * which callers must not delete.
 */
#include "edits/PictureContainer.h"

#include "platform/core/StringUtils.h"

namespace PictureContainer {

THTMLPicture* TPictureCacheList::NewPicture() {
    pictures_.push_back(std::make_unique<THTMLPicture>());
    // The pointer survives later growth of the vector, because only the unique_ptr moves, not the
    // picture.
    return pictures_.back().get();
}

THTMLPicture* TPictureCacheList::FindByID(const String& Id) const {
    for (const auto& picture : pictures_) {
        if (picture->ID == Id) {
            return picture.get();
        }
    }
    return nullptr;
}

TPictureItem::TPictureItem(TCollection* Collection)
    : TCollectionItem(Collection), picture_(CreatePicture()) {}

std::unique_ptr<THTMLPicture> TPictureItem::CreatePicture() const {
    return std::make_unique<THTMLPicture>();
}

void TPictureItem::Assign(TPersistent* Source) {
    auto* const item = dynamic_cast<TPictureItem*>(Source);
    if (item == nullptr) {
        // Has to throw, as item is null here and is dereferenced just below.
        RaiseInvalidCast();
    }
    Name = item->Name;
    Tag = item->Tag;
    picture_->Assign(item->picture_.get());
}

TPictureCollection::TPictureCollection(TComponent* AOwner)
    : TCollection([](TCollection* c) { return new TPictureItem(c); }, AOwner) {}

bool TPictureCollection::Animate() {
    bool changed = false;
    for (int i = 0; i < Count(); ++i) {
        // Step stands left of the || so that it runs for each picture; with the operands swapped,
        // the first change would stop the rest from advancing.
        changed = Items(i)->Picture()->Step() || changed;
    }
    return changed;
}

TPictureContainer::TPictureContainer(TComponent* AOwner)
    : TComponent(AOwner), items_(CreateItems()) {}

std::unique_ptr<TPictureCollection> TPictureContainer::CreateItems() {
    return std::make_unique<TPictureCollection>(this);
}

THTMLPicture* TPictureContainer::FindPicture(const String& Name) const {
    const String wanted = UpperCase(Name);
    for (int i = 0; i < items_->Count(); ++i) {
        if (UpperCase(items_->Items(i)->Name) == wanted) {
            return items_->Items(i)->Picture();
        }
    }
    return nullptr;
}

}  // namespace PictureContainer
