// The customize dialog's item list: each entry drawn with the icon its item shows (the
// button's own glyph or picture, or the image its record names) before its text.
#pragma once

#include "platform/ui/ListBox.h"

namespace AdvToolBar {

class ROdeVavaZirUrezivedez;

class TCustomizerItemList : public TListBox {
public:
    using TListBox::TListBox;

    void SetToolBarCustomizer(ROdeVavaZirUrezivedez* Value) { customizer_ = Value; }

protected:
    void DrawItem(int Index, TRect Rect, bool Selected) override;

private:
    // Draws the entry's icon at Left + 2, Top + 2; the text's offset from Left.
    int DrawIcon(int Index, const TRect& Rect);

    ROdeVavaZirUrezivedez* customizer_ = nullptr;
};

}  // namespace AdvToolBar
