// The coloured groups of adjacent tabs on the ribbon: each item covers a range of pages, with
// its caption above their tabs and its own colours or the styler's.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/String.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Edit.h"

#include <memory>

namespace AdvToolBar {

class TGroupAppearance;
class TAdvToolBarPager;
class TTabGroups;

class TTabGroupItem : public TCollectionItem {
public:
    // A new item covers no page and notifies its collection as its writers set it up.
    explicit TTabGroupItem(TCollection* Collection);
    ~TTabGroupItem() override;

    String Caption() const { return caption_; }
    void SetCaption(const String& Value);
    String WideCaption() const { return wideCaption_; }
    void SetWideCaption(const String& Value);
    TAlignment CaptionAlignment() const { return captionAlignment_; }
    void SetCaptionAlignment(TAlignment Value);
    // The image of the group caption in the pager's images; -1 none.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    // The first and last page index covered; -1 none.
    int TabIndexStart() const { return tabIndexStart_; }
    void SetTabIndexStart(int Value);
    int TabIndexEnd() const { return tabIndexEnd_; }
    void SetTabIndexEnd(int Value);
    // Drawn with the styler's group appearance instead of the item's own.
    bool DefaultAppearance() const { return defaultAppearance_; }
    void SetDefaultAppearance(bool Value);
    // Owned; the writer copies into it, and a change inside it notifies the collection.
    TGroupAppearance* GroupAppearance() const { return groupAppearance_.get(); }
    void SetGroupAppearance(TGroupAppearance* Value);

    // The extra side margin the pager gives each tab of the group when the group caption is
    // wider than its tabs.
    int TabExtraXMargin() const { return tabExtraXMargin_; }
    void SetTabExtraXMargin(int Value) { tabExtraXMargin_ = Value; }
    int TabCurrentExtraXMargin() const { return tabCurrentExtraXMargin_; }
    void SetTabCurrentExtraXMargin(int Value) { tabCurrentExtraXMargin_ = Value; }

    // Gives the group one accent colour: its own appearance, with the border, the lower end
    // colour and the tab borders in Value (in the scenic look the face colours as well).
    void SetCustomColor(TColor Value);

    // From a group item: Caption, ImageIndex and the page range through their writers; the
    // alignment, appearance and wide caption stay. Any other source raises the conversion
    // error.
    void Assign(TPersistent* Source) override;

private:
    void NotifyGroups();
    template <typename T>
    void Store(T& Field, const T& Value);

    String caption_;
    String wideCaption_;
    TAlignment captionAlignment_ = taLeftJustify;
    // Zero until the constructor writes -1 through the writers.
    int imageIndex_ = 0;
    int tabIndexStart_ = 0;
    int tabIndexEnd_ = 0;
    bool defaultAppearance_ = true;
    std::unique_ptr<TGroupAppearance> groupAppearance_;
    int tabExtraXMargin_ = 0;
    int tabCurrentExtraXMargin_ = 0;
};

// Adding, inserting and deleting items tell nobody: the pager shows them at its next layout.
class TTabGroups : public TCollection {
public:
    explicit TTabGroups(TComponent* AOwner);

    TTabGroupItem* Add();
    TTabGroupItem* Insert(int Index);
    TTabGroupItem* Items(int Index) const;
    // Copies Value into the item at Index.
    void SetItems(int Index, TTabGroupItem* Value);

    // Fires OnChange with the collection as sender.
    void Changed();
    // The pager the groups belong to; none for another owner.
    TAdvToolBarPager* AdvToolBarPager();

protected:
    void Update(TCollectionItem* Item) override;
};

}  // namespace AdvToolBar
