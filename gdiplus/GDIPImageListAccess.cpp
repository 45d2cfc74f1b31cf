// Kept out of the unity batches: see the header.
#include "gdiplus/GDIPImageListAccess.h"

#include "platform/graphics/ImageList.h"

int ImageListCount(const TCustomImageList* List) {
    return List->Count();
}

QImage ImageListImage(const TCustomImageList* List, int Index) {
    return List->Image(Index);
}

TComponent* ImageListComponent(TCustomImageList* List) {
    return List;
}
