/*
 * Holds the caption, page range and colours of each tab group and passes changes on to whoever
 * listens to the collection. A property writer goes through Store, which calls NotifyGroups when
 * the value changed; the collection's Changed then fires OnChange. Edits inside an item's own
 * appearance take the same route through that appearance's OnChange. SetCustomColor also looks the
 * other way, from the item through the collection to the pager, to fetch the current styler.
 */
#include "office/ribbon/TabGroups.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/core/SettingChange.h"

namespace AdvToolBar {

// ---- TTabGroupItem ----

TTabGroupItem::TTabGroupItem(TCollection* Collection)
    : TCollectionItem(Collection), groupAppearance_(std::make_unique<TGroupAppearance>()) {
    // Capturing this is sound because the item owns the appearance.
    groupAppearance_->OnChange = [this](TObject*) { NotifyGroups(); };
    SetCaption(String());
    SetImageIndex(-1);
    // The index fields start at 0, so these writes count as changes. A handler called from this
    // one still sees TabIndexEnd at 0.
    SetTabIndexStart(-1);
    SetTabIndexEnd(-1);
}

TTabGroupItem::~TTabGroupItem() = default;

void TTabGroupItem::NotifyGroups() {
    // An item without a collection, or in one of another type, notifies nobody.
    if (auto* const groups = dynamic_cast<TTabGroups*>(Collection())) {
        groups->Changed();
    }
}

template <typename T>
void TTabGroupItem::Store(T& Field, const T& Value) {
    if (StoreChanged(Field, Value)) {
        NotifyGroups();
    }
}

void TTabGroupItem::SetCaption(const String& Value) {
    Store(caption_, Value);
}

void TTabGroupItem::SetWideCaption(const String& Value) {
    Store(wideCaption_, Value);
}

void TTabGroupItem::SetCaptionAlignment(TAlignment Value) {
    Store(captionAlignment_, Value);
}

void TTabGroupItem::SetImageIndex(int Value) {
    Store(imageIndex_, Value);
}

void TTabGroupItem::SetTabIndexStart(int Value) {
    Store(tabIndexStart_, Value);
}

void TTabGroupItem::SetTabIndexEnd(int Value) {
    Store(tabIndexEnd_, Value);
}

void TTabGroupItem::SetDefaultAppearance(bool Value) {
    Store(defaultAppearance_, Value);
}

void TTabGroupItem::SetGroupAppearance(TGroupAppearance* Value) {
    groupAppearance_->Assign(Value);
}

void TTabGroupItem::SetCustomColor(TColor Value) {
    // Switches to the item's own appearance, since the colours written below would not show while
    // the styler's is in use.
    SetDefaultAppearance(false);
    TGroupAppearance& group = *groupAppearance_;
    // The accent colours go over the look of the styler the pager draws with.
    auto* const groups = dynamic_cast<TTabGroups*>(Collection());
    if (const TAdvToolBarPager* const pager =
            groups != nullptr ? groups->AdvToolBarPager() : nullptr;
        pager != nullptr && pager->CurrentToolBarStyler() != nullptr) {
        // Must come before the colour writers, as it overwrites the whole appearance. Without a
        // pager or styler the accent goes over the look the item already has.
        group.Assign(pager->CurrentToolBarStyler()->GroupAppearance());
    }
    group.SetBorderColor(Value);
    // In the scenic look all four face colours become Value; otherwise only ColorMirrorTo does,
    // and the other three keep the copied look.
    if (GetWin7ScenicRibbonFlag()) {
        group.SetColor(Value);
        group.SetColorTo(Value);
        group.SetColorMirror(Value);
    }
    group.SetColorMirrorTo(Value);
    TCustomTabAppearance& tab = *group.TabAppearance();
    tab.SetBorderColorSelectedHot(Value);
    tab.SetBorderColorDown(Value);
    tab.SetBorderColorSelected(Value);
    tab.SetBorderColorHot(Value);
}

void TTabGroupItem::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TTabGroupItem*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    // Each writer may notify separately. Copying pages 2 to 4 onto a new item passes through start
    // 2 and end -1, so a handler can see a half-copied range.
    SetCaption(source->Caption());
    SetImageIndex(source->ImageIndex());
    SetTabIndexStart(source->TabIndexStart());
    SetTabIndexEnd(source->TabIndexEnd());
}

// ---- TTabGroups ----

TTabGroups::TTabGroups(TComponent* AOwner)
    : TCollection([](TCollection* groups) { return new TTabGroupItem(groups); }, AOwner) {}

TAdvToolBarPager* TTabGroups::AdvToolBarPager() {
    return dynamic_cast<TAdvToolBarPager*>(GetOwner());
}

TTabGroupItem* TTabGroups::Add() {
    // The cast relies on the factory given to the base constructor, which creates TTabGroupItem
    // objects.
    return static_cast<TTabGroupItem*>(TCollection::Add());
}

TTabGroupItem* TTabGroups::Insert(int Index) {
    return static_cast<TTabGroupItem*>(TCollection::Insert(Index));
}

TTabGroupItem* TTabGroups::Items(int Index) const {
    return static_cast<TTabGroupItem*>(TCollection::Items(Index));
}

void TTabGroups::SetItems(int Index, TTabGroupItem* Value) {
    Items(Index)->Assign(Value);
}

void TTabGroups::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

// Does nothing, so the base collection's update hook never reaches OnChange; only Changed fires
// it.
void TTabGroups::Update(TCollectionItem*) {}

}  // namespace AdvToolBar
