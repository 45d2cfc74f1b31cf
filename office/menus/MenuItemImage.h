// Which picture an owner-drawn item shows in its icon column: an image of its menu's list, an
// image of its action's list, its own bitmap, or (a checked popup item) only the check mark;
// and the list and look the image is drawn from.
#pragma once

class TCustomImageList;
class TMenuItem;

struct TMenuItemPicture {
    bool Image = false;        // the menu's list has the item's image
    bool ActionImage = false;  // the action's list has it
    bool Bitmap = false;       // the item's own bitmap, when there is no image
    bool CheckOnly = false;    // a checked popup item with neither
    // The list the image is drawn from and whether it draws in its enabled look.
    TCustomImageList* List = nullptr;
    bool ListEnabled = true;

    bool Any() const { return Image || ActionImage || Bitmap || CheckOnly; }
};

// DisabledImages: the menu's images for disabled items (none for none).
TMenuItemPicture MenuItemPicture(TMenuItem* Item, bool Bar, TCustomImageList* DisabledImages);
