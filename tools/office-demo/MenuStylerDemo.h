// The "Menu styler" demo: a menu bar and an opened popup as a default menu styler paints
// them with the menu primitives.
#pragma once

#include "office/menus/AdvMenuStyler.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/CustomControl.h"

class TComponent;
class TForm;

// Where the preview places its parts, in its own coordinates.
struct MenuPreviewLayout {
    static constexpr TRect kMenuBar{0, 0, 300, 24};
    static constexpr TRect kBarItem{4, 2, 50, 22};  // hovered: a mirror box
    static constexpr TRect kPopup{4, 24, 224, 200};
    static constexpr int kSideBarLeft = 5;
    static constexpr int kTop = 25;
    static constexpr int kBottom = 199;
    static constexpr int kItemsRight = 223;
    static constexpr int kItemHeight = 22;
    static constexpr int kSeparatorHeight = 8;
};

class TMenuStylerPreview : public TCustomControl {
public:
    explicit TMenuStylerPreview(TComponent* AOwner);

    TAdvMenuStyler* Styler() const { return styler_; }

    // Parts, from the styler's current sizes.
    TRect SideBarRect() const;
    TRect SplitterRect() const;
    TRect IconColumnRect() const;
    TRect BackgroundRect() const;
    TRect HotItemRect() const;
    TRect CheckBoxRect() const;
    TPoint CheckGlyphOrigin() const;
    TRect SeparatorRect() const;
    TPoint SubMenuGlyphOrigin() const;

protected:
    void Paint() override;

private:
    int ItemsLeft() const;
    TRect ItemRow(int Index) const;

    TAdvMenuStyler* styler_;
};

// The demo form: the preview on a plain form, owned by Owner.
TForm* CreateMenuStylerDemo(TComponent* Owner);
// The preview of a form made by CreateMenuStylerDemo.
TMenuStylerPreview* MenuStylerPreviewOf(TForm* Form);
