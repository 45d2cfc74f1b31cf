/*
 * Decides in two steps what stands in an item's icon column. First it sets flags for the sources
 * that have a picture, then it picks the list to draw from, with the action's list ahead of the
 * menu's. More than one flag can be set, so the drawing code settles the final order. Nothing is
 * drawn or changed here.
 */
#include "office/menus/MenuItemImage.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"

namespace {

bool HasIndex(const TCustomImageList* List, int Index) {
    return List != nullptr && Index >= 0 && Index < List->Count();
}

// Answers null both for an item without an action and for an action that is not a TCustomAction.
const TCustomActionList* ActionListOf(const TMenuItem* Item) {
    const auto* const action = dynamic_cast<const TCustomAction*>(Item->Action());
    return action != nullptr ? action->ActionList() : nullptr;
}

void ChooseActionList(TMenuItemPicture& Picture, const TCustomActionList& Actions, bool Enabled,
                      TCustomImageList* DisabledImages) {
    const auto* const manager = dynamic_cast<const TActionManager*>(&Actions);
    // An action manager's own disabled images come before the menu's. They already have the
    // disabled look, so they are marked to be drawn as enabled.
    if (manager != nullptr && !Enabled && manager->DisabledImages() != nullptr) {
        Picture.List = manager->DisabledImages();
        Picture.ListEnabled = true;
    } else if (!Enabled && DisabledImages != nullptr) {
        Picture.List = DisabledImages;
        Picture.ListEnabled = Enabled;
    } else {
        Picture.List = Actions.Images();
        Picture.ListEnabled = Enabled;
    }
}

}  // namespace

TMenuItemPicture MenuItemPicture(TMenuItem* Item, bool Bar, TCustomImageList* DisabledImages) {
    TMenuItemPicture picture;
    TCustomImageList* const images = Item->GetParentMenu()->Images();
    const int index = Item->ImageIndex();
    const TCustomActionList* const actions = ActionListOf(Item);
    picture.Image = HasIndex(images, index);
    // Can be true together with Image; the action's list is then the one drawn from.
    picture.ActionImage = actions != nullptr && HasIndex(actions->Images(), index);
    picture.Bitmap = !picture.Image && Item->HasBitmap() && !Item->Bitmap()->Empty();
    picture.CheckOnly = Item->Checked() && !Bar && !picture.Image && !picture.Bitmap;

    const bool enabled = Item->Enabled();
    // List is filled in even when no flag is set and may then be null, so the flags have to be
    // read first.
    if (picture.ActionImage) {
        ChooseActionList(picture, *actions, enabled, DisabledImages);
    } else if (enabled || DisabledImages == nullptr) {
        picture.List = images;
        picture.ListEnabled = enabled;
    } else {
        picture.List = DisabledImages;
        picture.ListEnabled = true;
    }
    return picture;
}
