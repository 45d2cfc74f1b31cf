// What the face painter reads of an image list. The image list's header cannot meet the GDI+
// types in one translation unit (both declare a TImageType), so this reaches it from a file
// compiled on its own.
#pragma once

#include <QtGui/QImage>

class TComponent;
class TCustomImageList;

TComponent* ImageListComponent(TCustomImageList* List);

int ImageListCount(const TCustomImageList* List);
// The image at Index; a null image outside the list.
QImage ImageListImage(const TCustomImageList* List, int Index);
