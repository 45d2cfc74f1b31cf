// The icon combo boxes of the customize dialogs: one row per image of the toolbar's images,
// drawn as that image, then the no-icon row, drawn as its text.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Geometry.h"

class TComboBox;
class TCustomImageList;

namespace AdvToolBar {

// Fills the owner-drawn Combo with a row per image of Images (nullptr: none), Images' height + 3
// high, and the no-icon row, whose text is centred by the height of HeightSample; the rows
// draw themselves.
void FillIconCombo(TComboBox* Combo, TCustomImageList* Images, const String& NoIconCaption,
                   const String& HeightSample);

}  // namespace AdvToolBar
